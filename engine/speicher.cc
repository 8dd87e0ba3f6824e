#include "engine/speicher.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/seitenvorrat.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "model/zustand.h"

namespace {

constexpr uint64_t Unbegrenzt = uint64_t{1} << 40;

// Liest die Datei Name (hoechstens Groesse - 1 Bytes) nach Puffer; false, wenn das misslingt.
// Ohne Speicheranforderung: das Lesen geschieht auch dann, wenn der Speicher knapp ist.
bool Lies_Datei(const char* Name, char* Puffer, size_t Groesse) {
  int fd = ::open(Name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  size_t Gelesen = 0;
  while (Gelesen + 1 < Groesse) {
    ssize_t n = ::read(fd, Puffer + Gelesen, Groesse - 1 - Gelesen);
    if (n <= 0) {
      break;
    }
    Gelesen += static_cast<size_t>(n);
  }
  ::close(fd);
  Puffer[Gelesen] = '\0';
  return Gelesen > 0;
}

// Die Zahl hinter Schluessel in Text (etwa "MemAvailable:"), mal Faktor; false ohne sie.
bool Zahl_hinter(const char* Text, const char* Schluessel, uint64_t Faktor, uint64_t& Wert) {
  const char* p = std::strstr(Text, Schluessel);
  if (p == nullptr) {
    return false;
  }
  char* Ende = nullptr;
  unsigned long long z = std::strtoull(p + std::strlen(Schluessel), &Ende, 10);
  if (Ende == p + std::strlen(Schluessel)) {
    return false;
  }
  Wert = static_cast<uint64_t>(z) * Faktor;
  return true;
}

// Was von Grenze uebrig ist, wenn Belegt schon belegt ist.
uint64_t Rest(uint64_t Grenze, uint64_t Belegt) {
  return Grenze > Belegt ? Grenze - Belegt : 0;
}

// Der freie Speicher der Maschine (MemAvailable, sonst MemFree).
uint64_t Frei_auf_der_Maschine() {
  char Text[4096];
  uint64_t Wert = 0;
  if (!Lies_Datei("/proc/meminfo", Text, sizeof Text)) {
    return Unbegrenzt;
  }
  if (Zahl_hinter(Text, "MemAvailable:", 1024, Wert) || Zahl_hinter(Text, "MemFree:", 1024, Wert)) {
    return Wert;
  }
  return Unbegrenzt;
}

// Was RLIMIT_AS und RLIMIT_DATA dem Prozess noch lassen (Adressraum und Datensegment aus
// /proc/self/statm).
uint64_t Frei_im_Prozess() {
  uint64_t Frei = Unbegrenzt;
  char Text[256];
  unsigned long long Seiten[7] = {0, 0, 0, 0, 0, 0, 0};
  bool gelesen = Lies_Datei("/proc/self/statm", Text, sizeof Text);
  if (gelesen) {
    char* p = Text;
    for (int i = 0; i < 7; i++) {
      Seiten[i] = std::strtoull(p, &p, 10);
    }
  }
  uint64_t Seite = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  struct rlimit Grenze;
  if (::getrlimit(RLIMIT_AS, &Grenze) == 0 && Grenze.rlim_cur != RLIM_INFINITY) {
    Frei = std::min(Frei, Rest(Grenze.rlim_cur, gelesen ? Seiten[0] * Seite : 0));
  }
  if (::getrlimit(RLIMIT_DATA, &Grenze) == 0 && Grenze.rlim_cur != RLIM_INFINITY) {
    Frei = std::min(Frei, Rest(Grenze.rlim_cur, gelesen ? Seiten[5] * Seite : 0));
  }
  return Frei;
}

// Eine Ebene einer cgroup: die Dateien ihrer Grenze und ihres Verbrauchs.
struct Gruppenebene {
  std::string Grenze;
  std::string Verbrauch;
};

// Die Ebenen der cgroup des Prozesses, von ihr bis zur Wurzel, fuer cgroup v2 ("0::/pfad")
// und den Speicherregler von v1 ("n:memory:/pfad"); einmal je Prozess ermittelt. Sieht der
// Prozess nur seine eigene Gruppe als Wurzel (ein Container), zaehlt die Wurzel.
const std::vector<Gruppenebene>& Gruppenebenen() {
  static const std::vector<Gruppenebene> Ebenen = [] {
    std::vector<Gruppenebene> E;
    char Text[4096];
    if (!Lies_Datei("/proc/self/cgroup", Text, sizeof Text)) {
      return E;
    }
    for (char* Zeile = std::strtok(Text, "\n"); Zeile != nullptr;
         Zeile = std::strtok(nullptr, "\n")) {
      std::string Z = Zeile;
      size_t a = Z.find(':');
      size_t b = a == std::string::npos ? a : Z.find(':', a + 1);
      if (b == std::string::npos) {
        continue;
      }
      std::string Regler = "," + Z.substr(a + 1, b - a - 1) + ",";
      std::string Pfad = Z.substr(b + 1);
      std::string Wurzel, Max, Aktuell;
      if (Regler == ",,") {
        Wurzel = "/sys/fs/cgroup";
        Max = "/memory.max";
        Aktuell = "/memory.current";
      } else if (Regler.find(",memory,") != std::string::npos) {
        Wurzel = "/sys/fs/cgroup/memory";
        Max = "/memory.limit_in_bytes";
        Aktuell = "/memory.usage_in_bytes";
      } else {
        continue;
      }
      while (!Pfad.empty() && Pfad.back() == '/') {
        Pfad.pop_back();
      }
      for (;;) {
        E.push_back({Wurzel + Pfad + Max, Wurzel + Pfad + Aktuell});
        size_t Schnitt = Pfad.rfind('/');
        if (Pfad.empty() || Schnitt == std::string::npos) {
          break;
        }
        Pfad.erase(Schnitt);
      }
    }
    return E;
  }();
  return Ebenen;
}

// Was die cgroup-Grenzen noch lassen; Ebenen ohne lesbare Dateien oder mit "max" zaehlen nicht.
uint64_t Frei_in_der_Gruppe() {
  uint64_t Frei = Unbegrenzt;
  for (const Gruppenebene& G : Gruppenebenen()) {
    char Grenze[64];
    char Verbrauch[64];
    if (!Lies_Datei(G.Grenze.c_str(), Grenze, sizeof Grenze) ||
        !Lies_Datei(G.Verbrauch.c_str(), Verbrauch, sizeof Verbrauch) ||
        std::strncmp(Grenze, "max", 3) == 0) {
      continue;
    }
    Frei = std::min(
        Frei, Rest(std::strtoull(Grenze, nullptr, 10), std::strtoull(Verbrauch, nullptr, 10)));
  }
  return Frei;
}

// Belegter Speicher des Prozesses (die residente Menge aus /proc/self/statm); 0 ohne sie.
uint64_t Belegt_jetzt() {
  char Text[256];
  if (!Lies_Datei("/proc/self/statm", Text, sizeof Text)) {
    return 0;
  }
  char* p = Text;
  std::strtoull(p, &p, 10);
  return std::strtoull(p, nullptr, 10) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

using Uhr = std::chrono::steady_clock;
constexpr std::chrono::milliseconds Leseabstand{5};
Uhr::time_point Gelesen_um;
bool Je_gelesen = false;
uint64_t Zuletzt_frei = 0;  // beim letzten Lesen, weniger was seitdem gewaehrt wurde

// Die laufende Wache: die Analyse, was der Prozess bei ihrem Beginn belegte, was seit der
// letzten Pruefung angefordert wurde, und (nach einem Abbruch) die Zahlen der Meldung.
const char* Laufende_Analyse = nullptr;
uint64_t Belegt_beim_Beginn = 0;
std::atomic<uint64_t> Seit_Pruefung{0};
bool Pruefend = false;
uint64_t Fehlend_noetig = 0;
uint64_t Fehlend_frei = 0;
bool Abgebrochen_mangels_Speicher = false;

// Die Meldung ueber den fehlenden Speicher; mehr_als: Noetig ist eine Untergrenze.
void Zu_wenig(uint64_t Bytes, uint64_t Frei, const char* Wofuer, bool mehr_als) {
  std::string Meldung = std::string("Zu wenig Speicher fuer ") + Wofuer + ": " +
                        (mehr_als ? "mehr als " : "") +
                        std::to_string((Bytes + (1 << 20) - 1) >> 20) + " MiB waeren noetig, " +
                        std::to_string(Frei >> 20) + " MiB sind frei!\n\n";
  Zeile_abschliessen();
  Schreibe(Meldung.c_str());
  Laufstand.Speicher_verweigert = true;
}

// Reicht der Rest fuer Bytes und fuer das, was die Analyse schon zusaetzlich belegt? Sonst
// der Abbruch mit den Zahlen fuer die Meldung.
bool Bedarf_pruefen(uint64_t Bytes) {
  uint64_t Frei = Verfuegbarer_Speicher_jetzt();
  uint64_t Zuwachs = Rest(Belegt_jetzt(), Belegt_beim_Beginn);
  if (Frei < std::max(Bytes, Zuwachs) && Seitenvorrat_leeren()) {
    Frei = Verfuegbarer_Speicher_jetzt();
  }
  if (Frei >= std::max(Bytes, Zuwachs)) {
    return true;
  }
  Fehlend_noetig = Zuwachs + Bytes;
  Fehlend_frei = Frei;
  Abbrechen(Abbruchgrund::Speicher);
  return false;
}

const std::thread::id Hauptfaden = std::this_thread::get_id();

}  // namespace

uint64_t Verfuegbarer_Speicher_jetzt() {
  uint64_t Frei = std::min({Frei_auf_der_Maschine(), Frei_im_Prozess(), Frei_in_der_Gruppe()});
  Gelesen_um = Uhr::now();
  Je_gelesen = true;
  Zuletzt_frei = Rest(Frei, SPEICHERRESERVE);
  return Zuletzt_frei;
}

uint64_t Verfuegbarer_Speicher() {
  if (!Je_gelesen || Uhr::now() - Gelesen_um >= Leseabstand) {
    return Verfuegbarer_Speicher_jetzt();
  }
  return Zuletzt_frei;
}

Boolean Speicher_reicht(uint64_t Bytes, const char* Wofuer) {
  uint64_t Frei = Verfuegbarer_Speicher();
  if (Bytes > Frei) {
    // Vielleicht ist inzwischen Speicher frei geworden, oder der Vorrat an Seiten gibt welchen.
    Seitenvorrat_leeren();
    Frei = Verfuegbarer_Speicher_jetzt();
  }
  if (Bytes <= Frei) {
    Zuletzt_frei -= std::min(Zuletzt_frei, Bytes);
    return true;
  }
  Zu_wenig(Bytes, Frei, Wofuer, false);
  return false;
}

Speicherwache::Speicherwache(const char* Wofuer) : Vorher(Laufende_Analyse) {
  Gruppenebenen();  // einmal hier, denn operator new darf nichts anfordern
  Laufende_Analyse = Wofuer;
  Belegt_beim_Beginn = Belegt_jetzt();
  Seit_Pruefung.store(0, std::memory_order_relaxed);
}

Speicherwache::~Speicherwache() {
  const char* Wofuer = Laufende_Analyse;
  Laufende_Analyse = Vorher;
  if (Abbruch_grund() != Abbruchgrund::Speicher) {
    return;
  }
  Abbruch_zuruecksetzen();
  Abgebrochen_mangels_Speicher = true;
  Zu_wenig(Fehlend_noetig, Fehlend_frei, Wofuer, true);
}

Boolean Speicherabbruch_nehmen() {
  bool War = Abgebrochen_mangels_Speicher;
  Abgebrochen_mangels_Speicher = false;
  return War;
}

Boolean Speicher_nachfordern(uint64_t Bytes) {
  if (Abbruch_grund() != Abbruchgrund::Keiner) {
    return false;
  }
  return Laufende_Analyse == nullptr || Bedarf_pruefen(Bytes);
}

// Ohne Speicheranforderung und ohne Meldung (das geschieht am Ende der Wache); nur der
// Hauptfaden prueft, und eine Pruefung ruft sich nicht selbst.
void Speicher_angefordert(uint64_t Bytes) {
  uint64_t Summe = Seit_Pruefung.fetch_add(Bytes, std::memory_order_relaxed) + Bytes;
  if (Laufende_Analyse == nullptr || Pruefend ||
      (Summe < SPEICHERSCHRITT && Bytes < SPEICHERSCHRITT) ||
      std::this_thread::get_id() != Hauptfaden || Abbruch_grund() != Abbruchgrund::Keiner) {
    return;
  }
  Pruefend = true;
  Seit_Pruefung.store(0, std::memory_order_relaxed);
  Bedarf_pruefen(Bytes);
  Pruefend = false;
}

#if defined(__SANITIZE_ADDRESS__)
#define ORBEL_EIGENES_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBEL_EIGENES_NEW 0
#endif
#endif
#ifndef ORBEL_EIGENES_NEW
#define ORBEL_EIGENES_NEW 1
#endif

#if ORBEL_EIGENES_NEW
// Jede Anforderung geht ueber die Pruefung; scheitert malloc, ruft sie die Behandlung des
// Speichermangels, wie es das Standard-new tut. (Unter AddressSanitizer verwaltet dessen
// Laufzeit den Speicher selbst, und die Pruefung bleibt den ausdruecklichen Fragen.)
void* operator new(std::size_t Bytes) {
  Speicher_angefordert(Bytes);
  for (;;) {
    void* p = std::malloc(Bytes == 0 ? 1 : Bytes);
    if (p != nullptr) {
      return p;
    }
    std::new_handler Behandlung = std::get_new_handler();
    if (Behandlung == nullptr) {
      std::abort();
    }
    Behandlung();
  }
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif
