#include "terminal/betrachter.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <sstream>

#include "foundation/datei.h"
#include "model/zustand.h"
#include "task/protokoll.h"
#include "terminal/bildschirm.h"

#ifndef ORBEL_HILFE_VERZEICHNIS
#define ORBEL_HILFE_VERZEICHNIS "/usr/local/share/orbel"
#endif

namespace {

// Ein Zeichen des Texts ab Byte pos: seine Laenge in Bytes und seine Spaltenbreite. Ungueltige
// Bytes und Steuerzeichen sind ein Byte breit und zeigen sich als eine Spalte.
struct Zeichen {
  size_t Bytes;
  int Spalten;
  Boolean darstellbar;  // sonst wird es als Ersatzzeichen gezeigt
};

// Needs pos < text.size(). At least one byte is consumed per call, so loops advancing by Bytes
// always end. Each call starts with a fresh conversion state, so a bad sequence cannot affect
// later characters.
Zeichen Zeichen_bei(const std::string& text, size_t pos) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) {
    return {1, 1, c >= 0x20 && c != 0x7f};
  }
  std::mbstate_t Zustand{};
  wchar_t wc = 0;
  size_t n = std::mbrtowc(&wc, text.data() + pos, text.size() - pos, &Zustand);
  // An invalid sequence, or one cut off by the end of the text, gives up only its first byte;
  // decoding resumes at the next.
  if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
    return {1, 1, false};
  }
  int Breite = wcwidth(wc);
  // wcwidth gives -1 for unprintable and 0 for combining characters. Both take one column as a
  // replacement, but the whole sequence is consumed.
  if (Breite < 1) {
    return {n, 1, false};
  }
  return {n, Breite, true};
}

}  // namespace

std::vector<Textzeile> Zeilen_teilen(const std::string& text) {
  std::vector<Textzeile> Zeilen;
  size_t Anfang = 0;
  int Spalte = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '\n') {
      // Ein CR direkt vor dem Zeilenvorschub gehoert zum Zeilenende (Dateien mit CR LF).
      size_t Ende = pos > Anfang && text[pos - 1] == '\r' ? pos - 1 : pos;
      Zeilen.push_back({Anfang, Ende - Anfang, Ende < pos ? Spalte - 1 : Spalte});
      pos++;
      Anfang = pos;
      Spalte = 0;
      continue;
    }
    Zeichen Z = Zeichen_bei(text, pos);
    pos += Z.Bytes;
    Spalte += Z.Spalten;
  }
  if (pos > Anfang) {
    Zeilen.push_back({Anfang, pos - Anfang, Spalte});
  }
  return Zeilen;
}

std::string Ausschnitt(const std::string& Zeile, int Links, int Breite) {
  std::string Text;
  int Spalte = 0;  // Spalte des naechsten Zeichens in der ganzen Zeile
  size_t pos = 0;
  while (pos < Zeile.size() && Spalte < Links + Breite) {
    Zeichen Z = Zeichen_bei(Zeile, pos);
    int Ende = Spalte + Z.Spalten;
    if (Ende > Links + Breite) {
      break;  // ein breites Zeichen, das rechts nicht mehr ganz passt
    }
    if (Spalte < Links) {
      // Links hinaus; von einem breiten Zeichen, das halb hereinragt, bleibt Leerraum.
      Text.append(Ende > Links ? Ende - Links : 0, ' ');
    } else if (Z.darstellbar) {
      Text.append(Zeile, pos, Z.Bytes);
    } else {
      Text += Z.Bytes == 1 && Zeile[pos] == '\t' ? ' ' : '?';
    }
    pos += Z.Bytes;
    Spalte = Ende;
  }
  return Text;
}

int Seitwaertsposition(int taste, int Links, int Breitester, int Breite) {
  int Letzte = Breitester > Breite ? Breitester - Breite : 0;  // groesstes Links
  int Schritt = Breite / 2 > 0 ? Breite / 2 : 1;
  switch (taste) {
  case KEY_RIGHT:
  case 6:  // Ctrl-F
    return Links + Schritt < Letzte ? Links + Schritt : Letzte;
  case KEY_LEFT:
  case 2:  // Ctrl-B
    return Links - Schritt > 0 ? Links - Schritt : 0;
  default:
    return Links;
  }
}

// With 100 lines and Hoehe 20 the largest start is 80: a page down from 65 stops at 80, a page up
// from 15 stops at 0.
int Betrachterposition(int taste, int Anfang, int Zeilen, int Hoehe) {
  int Letzte = Zeilen - Hoehe;  // groesster Anfang
  if (Letzte < 0) {
    Letzte = 0;
  }
  switch (taste) {
  case KEY_DOWN:
  case 14:  // Ctrl-N
    return Anfang < Letzte ? Anfang + 1 : Anfang;
  case KEY_UP:
  case 16:  // Ctrl-P
    return Anfang > 0 ? Anfang - 1 : Anfang;
  case KEY_NPAGE:
  case 22:  // Ctrl-V
    return Anfang + Hoehe < Letzte ? Anfang + Hoehe : Letzte;
  case KEY_PPAGE:
  case 24:  // Ctrl-X
    return Anfang - Hoehe > 0 ? Anfang - Hoehe : 0;
  case KEY_HOME:
  case 18:  // Ctrl-R
    return 0;
  case KEY_END:
  case 25:  // Ctrl-Y
    return Letzte;
  default:
    return Anfang;
  }
}

Boolean Betrachterende(int taste) {
  return taste == 27 || taste == KEY_CANCEL || taste == 23;
}

// For "/opt/x/bin/orbel" the middle two are "/opt/x/bin/orbel.hlp" and
// "/opt/x/share/orbel/orbel.hlp". The ".." is resolved purely textually.
std::vector<std::string> Hilfeorte(const std::string& Programmpfad) {
  namespace fs = std::filesystem;
  std::vector<std::string> Orte;
  Orte.push_back("orbel.hlp");
  if (!Programmpfad.empty()) {
    fs::path Ordner = fs::path(Programmpfad).parent_path();
    Orte.push_back((Ordner / "orbel.hlp").string());
    Orte.push_back((Ordner / ".." / "share" / "orbel" / "orbel.hlp").lexically_normal().string());
  }
  Orte.push_back((fs::path(ORBEL_HILFE_VERZEICHNIS) / "orbel.hlp").string());
  return Orte;
}

std::string Hilfedatei() {
  std::error_code ec;
  // With ec given, a failed lookup does not throw; the places derived from the program path are
  // then left out.
  std::string Programm = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  for (const std::string& Ort : Hilfeorte(ec ? std::string() : Programm)) {
    Dateistrom Probe;
    if (Lesedatei_oeffnen(Probe, Ort.c_str(), UINT64_MAX) == Oeffnung::Offen) {
      return Ort;
    }
  }
  return "";
}

// ---------------------------------------------------------------------------------------
// Das Fenster.
// ---------------------------------------------------------------------------------------

namespace {

// Rahmen, Textfenster und Zerlegung des Texts fuer die aktuelle Terminalgroesse.
struct Ansicht {
  WINDOW* Rahmen = nullptr;
  WINDOW* Text = nullptr;
  std::vector<Textzeile> Zeilen;
  int R = 0;           // Zeilen des Texts, mindestens Hoehe
  int Hoehe = 0;       // sichtbare Zeilen: LINES-6
  int Breite = 0;      // sichtbare Spalten: COLS-6
  int Breitester = 0;  // Spalten der breitesten Zeile
};

// Der Tastenhinweis im unteren Rand; ist eine Zeile breiter als das Fenster, nennt er auch die
// Pfeile, die seitwaerts rollen.
const char* Betrachterhinweis(const Ansicht& A) {
  return A.Breitester > A.Breite ? "ESC  Ende   <- ->  seitwaerts" : "ESC  Ende";
}

void Ansicht_aufbauen(Ansicht& A, const std::string& Inhalt, const char* Title) {
  A.Hoehe = LINES - 6;
  A.Breite = COLS - 6;
  A.Zeilen = Zeilen_teilen(Inhalt);
  A.Breitester = 0;
  for (const Textzeile& Z : A.Zeilen) {
    A.Breitester = Z.Spalten > A.Breitester ? Z.Spalten : A.Breitester;
  }
  long Anzahl = static_cast<long>(A.Zeilen.size());
  A.R = Anzahl > A.Hoehe ? static_cast<int>(Anzahl < INT_MAX ? Anzahl : INT_MAX) : A.Hoehe;
  curs_set(0);
  A.Rahmen = newwin(LINES - 4, COLS - 4, 2, 2);
  leaveok(A.Rahmen, true);
  wattrset(A.Rahmen, A_REVERSE);
  myWerase(A.Rahmen);
  box(A.Rahmen, 0, 0);
  mvwaddstr(A.Rahmen, 0, (COLS - 4 - static_cast<int>(std::strlen(Title))) / 2, Title);
  wmove(A.Rahmen, LINES - 5, 2);
  Lineforce(A.Rahmen, Betrachterhinweis(A));
  wrefresh(A.Rahmen);
  A.Text = derwin(A.Rahmen, A.Hoehe, COLS - 6, 1, 1);
  keypad(A.Text, true);
  leaveok(A.Text, true);
  wattrset(A.Text, A_REVERSE);
}

void Ansicht_abbauen(Ansicht& A) {
  if (A.Text != nullptr) {
    wattrset(A.Text, A_NORMAL);
    delwin(A.Text);
    A.Text = nullptr;
  }
  if (A.Rahmen != nullptr) {
    delwin(A.Rahmen);
    A.Rahmen = nullptr;
  }
}

// Schreibt die Zeilen ab Anfang ins Textfenster, jede ab ihrer Spalte Links.
void Ansicht_zeigen(const Ansicht& A, const std::string& Inhalt, int Anfang, int Links) {
  myWerase(A.Text);
  for (int i = 0; i < A.Hoehe && Anfang + i < static_cast<int>(A.Zeilen.size()); i++) {
    const Textzeile& Z = A.Zeilen[Anfang + i];
    std::string Teil = Ausschnitt(Inhalt.substr(Z.Anfang, Z.Laenge), Links, A.Breite);
    mvwaddstr(A.Text, i, 0, Teil.c_str());
  }
  wrefresh(A.Text);
}

}  // namespace

std::string Lesefehlermeldung(const char* dat) {
  if (std::strcmp(dat, ProtokollDatei) != 0) {
    return "Datei liess sich nicht oeffnen!";
  }
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(dat, ec))) {
    return std::string("Kein Protokoll: die Datei ") + ProtokollDatei + " fehlt!";
  }
  return std::string("Die Datei ") + ProtokollDatei + " liess sich nicht lesen!";
}

Boolean Textdatei_lesen(const char* dat, std::string& Inhalt) {
  Dateistrom Ein;
  if (Lesedatei_oeffnen(Ein, dat, UINT64_MAX) != Oeffnung::Offen) {
    return false;
  }
  std::ostringstream Puffer;
  Puffer << Ein.rdbuf();
  // Asked of the input, not of Puffer: inserting an empty file sets Puffer's failbit although
  // nothing went wrong.
  Boolean gelesen = !Ein.Lesefehler();
  Ein.close();
  if (gelesen) {
    Inhalt = Puffer.str();
  }
  return gelesen;
}

void Protokoll_sehen(const char* dat, WINDOW* wi, const char* Title) {
  (void)wi;  // immer der Ausgabebereich; Ausgabe_zeigen zeigt ihn wieder
  // 1. Das Protokoll schliessen, damit die Datei alles enthaelt.
  Boolean Protokolldatei = Laufstand.Protokoll_offen && std::strcmp(dat, ProtokollDatei) == 0;
  if (Protokolldatei) {
    Protokoll_unterbrechen();
  }
  // 2. bis 5. Lesen, zerlegen, Rahmen und Text zeigen.
  std::string Inhalt;
  if (!Textdatei_lesen(dat, Inhalt)) {
    Message(winAusgabe, Lesefehlermeldung(dat).c_str(), Enterweiter);
  } else {
    Ansicht A;
    Ansicht_aufbauen(A, Inhalt, Title);
    int Anfang = 0;
    int Links = 0;  // die erste gezeigte Spalte
    // 6. Rollen bis ESC, KEY_CANCEL oder Ctrl-W; Pfeil links und rechts rollen seitwaerts.
    while (true) {
      Ansicht_zeigen(A, Inhalt, Anfang, Links);
      int taste = Taste(A.Text);
      if (Betrachterende(taste)) {
        break;
      }
      if (taste == KEY_RESIZE) {
        Ansicht_abbauen(A);
        Ansicht_aufbauen(A, Inhalt, Title);
        Anfang =
            Betrachterposition(0, Anfang < A.R - A.Hoehe ? Anfang : A.R - A.Hoehe, A.R, A.Hoehe);
        Links = std::min(Links, std::max(0, A.Breitester - A.Breite));
        continue;
      }
      Anfang = Betrachterposition(taste, Anfang, A.R, A.Hoehe);
      Links = Seitwaertsposition(taste, Links, A.Breitester, A.Breite);
    }
    // 7. Fenster weg, Ausgabebereich wieder zeigen.
    Ansicht_abbauen(A);
    Ausgabe_zeigen();
  }
  // 8. Das Protokoll weiterschreiben.
  if (Protokolldatei) {
    Protokoll_fortsetzen();
  }
}
