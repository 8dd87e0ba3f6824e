#include "task/protokoll.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "language/katalog.h"
#include "model/zustand.h"

// Was der Bildschirm angemeldet hat; null, solange es keinen gibt.
static void (*Bildschirmausgabe)(const char* text) = nullptr;
static void (*Bildschirmnotende)() = nullptr;

void Bildschirm_anmelden(void (*Ausgabe)(const char* text), void (*Notende)()) {
  Bildschirmausgabe = Ausgabe;
  Bildschirmnotende = Notende;
}

namespace {

// So oft kommt, was gepuffert ist, am Ende einer Zeile in die Datei: ein langer Lauf zeigt
// seinen Fortschritt in "orbel.pro", und ein Signal oder Absturz nimmt wenig mit. Was danach
// noch im Puffer liegt, schreibt Ausstehendes_schreiben, das lange Rechnungen nebenher rufen.
constexpr std::chrono::milliseconds Schreibabstand{200};
std::chrono::steady_clock::time_point Zuletzt_geschrieben;
Boolean Ausstehend = false;  // seit dem letzten Ausschreiben kam eine Zeile dazu

void Ausstehendes_schreiben() {
  if (Laufstand.Protokoll_offen && Ausstehend && Laufstand.Protokollstrom.is_open()) {
    Ausstehend = false;
    Zuletzt_geschrieben = std::chrono::steady_clock::now();
    Laufstand.Protokollstrom.flush();
  }
}

// Das Ziel von Schreibe (foundation/bericht). Der Bildschirmzweig tut nichts, solange es keinen
// Bildschirm gibt.
void Protokollziel(const char* text, Boolean Zeilenende) {
  if (!Laufstand.Stapelbetrieb && Bildschirmausgabe != nullptr) {
    Bildschirmausgabe(text);
  }
  if (Laufstand.Protokoll_offen) {
    Laufstand.Protokollstrom << text;
    if (Zeilenende) {
      Ausstehend = true;
      if (std::chrono::steady_clock::now() - Zuletzt_geschrieben >= Schreibabstand) {
        Ausstehendes_schreiben();
      }
    }
    if (!Laufstand.Protokollstrom) {
      Laufstand.Protokollverlust = true;
    }
  }
}

// Angemeldet, sobald das Protokoll zum Programm gehoert: ohne dieses Modul gaebe es weder
// Bildschirm noch Protokoll, in die Schreibe schreiben koennte.
[[maybe_unused]] const Boolean Ziel_angemeldet = (Berichtsziel_anmelden(Protokollziel), true);

}  // namespace

namespace {

// Die Datei, die dieser Lauf als Protokoll angelegt hat, als eigener Deskriptor (-1 = keine):
// fortgesetzt wird nur sie, nie ein altes Protokoll, das sich beim Start nicht loeschen liess.
// Der offene Deskriptor haelt ihre Inode fest, so kann keine spaeter angelegte Datei dieselbe
// bekommen.
int Angelegt = -1;

// Wahr, wenn Info dieselbe Datei beschreibt wie Angelegt.
Boolean Ist_angelegt(const struct stat& Info) {
  struct stat Eigen;
  return Angelegt >= 0 && ::fstat(Angelegt, &Eigen) == 0 && Eigen.st_dev == Info.st_dev &&
         Eigen.st_ino == Info.st_ino;
}

// Vergisst die angelegte Datei.
void Angelegt_vergessen() {
  if (Angelegt >= 0) {
    ::close(Angelegt);
    Angelegt = -1;
  }
}

// Oeffnet eine bestehende Datei zum Anhaengen, ohne einem Verweis zu folgen und ohne an einer
// Pipe zu warten; nur die gewoehnliche Datei, die dieser Lauf angelegt hat und die dem Benutzer
// gehoert. -1 sonst.
int Zum_Anhaengen_oeffnen(const char* Name) {
  int fd = ::open(Name, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat Info;
  int Flaggen = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_uid != ::geteuid() ||
      !Ist_angelegt(Info) || Flaggen < 0 || ::fcntl(fd, F_SETFL, Flaggen & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Merkt sich die eben angelegte Datei fd als die des Protokolls.
void Angelegt_merken(int fd) {
  Angelegt_vergessen();
  Angelegt = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int Sperre = -1;  // der gesperrte Deskriptor des Arbeitsverzeichnisses, -1 = keiner

}  // namespace

// Eine neue Datei beginnt mit dem Banner (Leerzeile, Bannerzeile, Leerzeile); die dieses Laufs,
// etwa nach erneutem Einschalten, wird fortgesetzt. Angelegt wird nur, wo kein Eintrag ist
// (O_EXCL, O_NOFOLLOW): ein gepflanzter Verweis fuehrt so nirgends hin, und ein altes
// Protokoll bekommt keinen neuen Bericht ohne Banner angehaengt. Was sich nicht oeffnen
// laesst, merkt sich Protokollverlust; der Stapellauf meldet es am Ende.
Boolean Protokoll_aktivieren() {
  if (Laufstand.Protokoll_offen) {
    return true;
  }
  int fd =
      ::open(ProtokollDatei, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  Boolean neu = fd >= 0;
  if (fd < 0 && errno == EEXIST) {
    fd = Zum_Anhaengen_oeffnen(ProtokollDatei);
  }
  if (fd >= 0) {
    Laufstand.Protokollstrom.Anbinden(fd);
    if (neu) {
      Angelegt_merken(fd);
      Laufstand.Protokollstrom << "\n" << AnalysisStr << "\n";
    }
  }
  Boolean offen = fd >= 0 && Laufstand.Protokollstrom.good();
  if (!offen) {
    Laufstand.Protokollverlust = true;
  }
  Laufstand.Protokoll_offen = true;
  Fortschritt_nebenher(Ausstehendes_schreiben);
  return offen;
}

void Protokoll_beenden() {
  if (!Laufstand.Protokoll_offen) {
    return;
  }
  Laufstand.Protokollstrom.close();
  if (Laufstand.Protokollstrom.fail()) {
    Laufstand.Protokollverlust = true;
  }
  Laufstand.Protokollstrom.clear();
  Laufstand.Protokoll_offen = false;
}

// unlink statt remove: ein Verzeichnis dieses Namens bleibt stehen, ein Verweis verschwindet
// selbst (nicht, worauf er zeigt).
void Protokolldatei_loeschen() {
  if (::unlink(ProtokollDatei) == 0) {
    Angelegt_vergessen();
  }
}

Boolean Altes_Protokoll_liegt() {
  struct stat Info;
  return ::lstat(ProtokollDatei, &Info) == 0 && !S_ISDIR(Info.st_mode);
}

void Protokoll_unterbrechen() {
  if (!Laufstand.Protokoll_offen) {
    return;
  }
  Laufstand.Protokollstrom.close();
  if (Laufstand.Protokollstrom.fail()) {
    Laufstand.Protokollverlust = true;
  }
  Laufstand.Protokollstrom.clear();
}

void Protokoll_fortsetzen() {
  if (!Laufstand.Protokoll_offen || Laufstand.Protokollstrom.is_open()) {
    return;
  }
  int fd = Zum_Anhaengen_oeffnen(ProtokollDatei);
  if (fd < 0) {
    Laufstand.Protokollverlust = true;
    return;
  }
  Laufstand.Protokollstrom.Anbinden(fd);
}

// Die Sperre liegt auf dem Verzeichnis selbst, so entsteht keine weitere Datei; sie gilt fuer
// das offene Verzeichnis und endet spaetestens mit dem Prozess.
Sperrergebnis Lauf_sperren() {
  int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return Sperrergebnis::Unmoeglich;
  }
  constexpr int Schritt_ms = 50;
  for (int Gewartet = 0;; Gewartet += Schritt_ms) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      Sperre = fd;
      return Sperrergebnis::Gesperrt;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      ::close(fd);
      return Sperrergebnis::Unmoeglich;
    }
    if (Gewartet >= SPERRWARTEZEIT_MS) {
      ::close(fd);
      return Sperrergebnis::Belegt;
    }
    ::usleep(Schritt_ms * 1000);
  }
}

void Lauf_freigeben() {
  if (Sperre >= 0) {
    ::close(Sperre);
    Sperre = -1;
  }
}

Boolean Protokollfehler() {
  return Laufstand.Protokollverlust;
}

Boolean Protokoll_in_Ordnung() {
  if (!Laufstand.Protokoll_offen) {
    return true;
  }
  if (Laufstand.Protokollstrom.is_open()) {
    Laufstand.Protokollstrom.flush();
  }
  if (Laufstand.Protokollstrom.is_open() && Laufstand.Protokollstrom.good()) {
    return true;
  }
  Laufstand.Protokollverlust = true;
  return false;
}

// exit(-1) sieht die Shell als 255; exit schliesst die Stroeme, das Protokoll behaelt die
// Meldung.
void Speicherfehlerbehandlung() {
  // Keine neue Anforderung mehr: der Text steht schon im Katalog. Hat die Speicherwache die
  // Analyse eben abgebrochen, schriebe Schreibe nichts mehr; die Meldung muss aber stehen.
  std::set_new_handler(nullptr);
  Abbruch_zuruecksetzen();
  Schreibe(SpeicherStr);
  Laufstand.Speicherfehler = true;
  if (Laufstand.Protokoll_offen) {
    Laufstand.Protokollstrom.flush();
  }
  if (Bildschirmnotende != nullptr) {
    Bildschirmnotende();
  }
  std::exit(-1);
}
