#include "terminal/betrachter.h"

#include <curses.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <sstream>

#include "foundation/datei.h"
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

Zeichen Zeichen_bei(const std::string& text, size_t pos) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) {
    return {1, 1, c >= 0x20 && c != 0x7f};
  }
  std::mbstate_t Zustand{};
  wchar_t wc = 0;
  size_t n = std::mbrtowc(&wc, text.data() + pos, text.size() - pos, &Zustand);
  if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
    return {1, 1, false};
  }
  int Breite = wcwidth(wc);
  if (Breite < 1) {
    return {n, 1, false};
  }
  return {n, Breite, true};
}

}  // namespace

std::vector<Textzeile> Zeilen_umbrechen(const std::string& text, int Breite) {
  std::vector<Textzeile> Zeilen;
  if (Breite < 2) {
    Breite = 2;  // Platz fuer ein breites Zeichen
  }
  size_t Anfang = 0;
  int Spalte = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '\n') {
      Zeilen.push_back({Anfang, pos - Anfang});
      pos++;
      Anfang = pos;
      Spalte = 0;
      continue;
    }
    Zeichen Z = Zeichen_bei(text, pos);
    if (Spalte + Z.Spalten > Breite) {
      // Ein breites Zeichen passt nicht mehr: es beginnt die naechste Zeile.
      Zeilen.push_back({Anfang, pos - Anfang});
      Anfang = pos;
      Spalte = 0;
    }
    pos += Z.Bytes;
    Spalte += Z.Spalten;
    if (Spalte == Breite) {
      Zeilen.push_back({Anfang, pos - Anfang});
      Anfang = pos;
      Spalte = 0;
    }
  }
  if (pos > Anfang) {
    Zeilen.push_back({Anfang, pos - Anfang});
  }
  return Zeilen;
}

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
  int R = 0;      // Zeilen des Texts, mindestens Hoehe
  int Hoehe = 0;  // sichtbare Zeilen: LINES-6
};

void Ansicht_aufbauen(Ansicht& A, const std::string& Inhalt, const char* Title) {
  A.Hoehe = LINES - 6;
  A.Zeilen = Zeilen_umbrechen(Inhalt, COLS - 6);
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
  Lineforce(A.Rahmen, "ESC  Ende");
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

// Schreibt die Bildschirmzeilen ab Anfang ins Textfenster.
void Ansicht_zeigen(const Ansicht& A, const std::string& Inhalt, int Anfang) {
  myWerase(A.Text);
  for (int i = 0; i < A.Hoehe && Anfang + i < static_cast<int>(A.Zeilen.size()); i++) {
    const Textzeile& Z = A.Zeilen[Anfang + i];
    wmove(A.Text, i, 0);
    size_t pos = Z.Anfang;
    while (pos < Z.Anfang + Z.Laenge) {
      // Ein CR direkt vor dem Zeilenvorschub gehoert zum Zeilenende (Dateien mit CR LF).
      if (Inhalt[pos] == '\r' && pos + 1 < Inhalt.size() && Inhalt[pos + 1] == '\n') {
        pos++;
        continue;
      }
      Zeichen C = Zeichen_bei(Inhalt, pos);
      if (C.darstellbar) {
        waddnstr(A.Text, Inhalt.data() + pos, static_cast<int>(C.Bytes));
      } else {
        waddch(A.Text, C.Bytes == 1 && Inhalt[pos] == '\t' ? ' ' : '?');
      }
      pos += C.Bytes;
    }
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
  Boolean Protokolldatei = Protokoll && std::strcmp(dat, ProtokollDatei) == 0;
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
    // 6. Rollen bis ESC, KEY_CANCEL oder Ctrl-W.
    while (true) {
      Ansicht_zeigen(A, Inhalt, Anfang);
      int taste = Taste(A.Text);
      if (Betrachterende(taste)) {
        break;
      }
      if (taste == KEY_RESIZE) {
        Ansicht_abbauen(A);
        Ansicht_aufbauen(A, Inhalt, Title);
        Anfang =
            Betrachterposition(0, Anfang < A.R - A.Hoehe ? Anfang : A.R - A.Hoehe, A.R, A.Hoehe);
        continue;
      }
      Anfang = Betrachterposition(taste, Anfang, A.R, A.Hoehe);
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
