#include "terminal/bildschirm.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/abbruch.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "terminal/menue.h"
#include "terminal/terminalart.h"

Boolean Terminal = false;
Boolean Terminalfehler = false;
Boolean Abbrechbar = false;
Boolean EndeT = false;
Boolean Aufgabe_ungespeichert = false;
WINDOW* win = nullptr;
WINDOW* winAusgabe = nullptr;
WINDOW* neww = nullptr;
int32_t AusEnde = 0;
int32_t CurrentPos = 0;
char* Abr = nullptr;
const char* const Enterweiter = "ENTER  Weiter";

namespace {

SCREEN* Schirm = nullptr;  // der Curses-Bildschirm, solange Curses laeuft
Boolean CursesAn = false;  // Curses ist aktiv (auch waehrend des Groessenhinweises)
Boolean ZuKlein = false;   // das Terminal wurde im Lauf zu klein; nur der Hinweis steht
int FehlTasten = 0;        // so oft in Folge lieferte das Lesen keine Taste
// Der Text, den ActionMessage zuletzt in die Statuszeile schrieb ("" nach Blanks); ein fester
// Puffer, damit die Statuszeile nie Speicher anfordert.
char Statustext[128] = "";

// Die Ausgabe seit Beginn (gekuerzt auf ihr Ende): nach einer Groessenaenderung wird das Pad
// in der neuen Breite daraus neu gefuellt. Der Puffer wird einmal angelegt, damit die
// Ausgabe selbst nie Speicher anfordert (auch nicht die Meldung bei Speichermangel).
constexpr size_t VERLAUFGROESSE = 1 << 18;
char* Verlauf = nullptr;
size_t VerlaufLaenge = 0;

// Text fuer das Pad, der waehrend einer Analyse auf die naechste Anzeige wartet (siehe
// Ausgabe_Bildschirm); ebenso einmal angelegt. 1 MiB haelt AUSGABEZEILEN Zeilen bis zu 1 KiB.
constexpr size_t AUSSTEHENDGROESSE = 1 << 20;
char* Ausstehend = nullptr;
size_t AusstehendLaenge = 0;
Boolean Pad_ersetzen = false;  // Ausstehend allein fuellt das Pad (alles davor ist hinaus)

// ESC hat die laufende Analyse abgebrochen, und Abbruchmeldung steht schon im Ausgabebereich;
// Abbruch_melden schreibt sie dann nur noch ins Protokoll.
Boolean Abbruchmeldung_gezeigt = false;
// Solange wahr, nimmt der Ausgabebereich nichts an (Abbruch_melden).
Boolean Ausgabe_stumm = false;

// Nach so vielen Fehlschlaegen in Folge gilt die Eingabe als verloren (Terminal weg).
constexpr int MAXFEHLTASTEN = 1000;

// Die Signale, nach denen das Terminal wiederhergestellt wird, bevor das Programm endet.
const int EndeSignale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                           SIGBUS, SIGFPE,  SIGILL, SIGABRT};

void Signal_Ende(int sig) {
  Terminal_Notende();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Die Behandlung der Signale vor dem Start, je Eintrag von EndeSignale.
struct sigaction AlteSignale[sizeof EndeSignale / sizeof EndeSignale[0]];

// Vor dem Start von Curses, damit Curses fuer SIGINT und SIGTERM keine eigenen Behandler setzt.
// Ein schon ignoriertes Signal (etwa unter nohup) bleibt ignoriert.
void Signale_setzen() {
  for (size_t i = 0; i < sizeof EndeSignale / sizeof EndeSignale[0]; i++) {
    sigaction(EndeSignale[i], nullptr, &AlteSignale[i]);
    if (AlteSignale[i].sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction Neu;
    std::memset(&Neu, 0, sizeof Neu);
    Neu.sa_handler = Signal_Ende;
    sigemptyset(&Neu.sa_mask);
    Neu.sa_flags = SA_RESETHAND;
    sigaction(EndeSignale[i], &Neu, nullptr);
  }
}

void Signale_zuruecksetzen() {
  for (size_t i = 0; i < sizeof EndeSignale / sizeof EndeSignale[0]; i++) {
    sigaction(EndeSignale[i], &AlteSignale[i], nullptr);
  }
}

// Haengt text an den Verlauf; ist er voll, bleibt seine zweite Haelfte ab einem Zeilenanfang.
void Verlauf_anhaengen(const char* text) {
  if (Verlauf == nullptr) {
    return;
  }
  size_t n = std::strlen(text);
  if (n >= VERLAUFGROESSE / 2) {
    text += n - VERLAUFGROESSE / 2;
    n = VERLAUFGROESSE / 2;
  }
  if (VerlaufLaenge + n > VERLAUFGROESSE) {
    size_t Schnitt = VerlaufLaenge - VERLAUFGROESSE / 2;
    while (Schnitt < VerlaufLaenge && Verlauf[Schnitt - 1] != '\n') {
      Schnitt++;
    }
    std::memmove(Verlauf, Verlauf + Schnitt, VerlaufLaenge - Schnitt);
    VerlaufLaenge -= Schnitt;
  }
  std::memcpy(Verlauf + VerlaufLaenge, text, n);
  VerlaufLaenge += n;
}

// Liest eine Taste; bleibt das blockierende Lesen immer wieder ohne Taste, ist die Eingabe
// am Ende (Terminal geschlossen), und das Programm endet, statt endlos zu warten.
int Rohe_Taste(WINDOW* w) {
  int t = wgetch(w);
  if (t != ERR) {
    FehlTasten = 0;
    return t;
  }
  if (++FehlTasten >= MAXFEHLTASTEN) {
    Terminal_Notende();
    std::fprintf(stderr, "Die Eingabe des Terminals ist beendet.\n");
    std::exit(1);
  }
  return t;
}

// Liegt eine Taste an, liest sie alle anliegenden: ESC setzt Abbruch, jede andere kommt wieder
// zurueck in die Eingabe (sie gilt nach der Analyse, wie vorher auch). Nur das Pad wird
// gelesen: wgetch zeichnet es nicht neu.
void Abbruch_pruefen() {
  struct pollfd Eingabe = {STDIN_FILENO, POLLIN, 0};
  if (::poll(&Eingabe, 1, 0) <= 0) {
    return;
  }
  keypad(winAusgabe, true);
  nodelay(winAusgabe, true);
  // Ein ESC gilt sofort, ohne ESCDELAY auf eine Tastenfolge zu warten: die Bytes einer
  // Pfeiltaste liegen zusammen an und werden trotzdem als eine Taste gelesen.
  int Verzoegerung = get_escdelay();
  set_escdelay(0);
  int Andere[64];
  int n = 0;
  Boolean Neu_abgebrochen = false;
  for (int t = wgetch(winAusgabe); t != ERR; t = wgetch(winAusgabe)) {
    if (t == 27) {
      Neu_abgebrochen = Neu_abgebrochen || Abbruch_grund() == Abbruchgrund::Keiner;
      Abbrechen(Abbruchgrund::Taste);
    } else if (n < 64) {
      Andere[n++] = t;
    }
  }
  nodelay(winAusgabe, false);
  set_escdelay(Verzoegerung);
  while (n > 0) {
    ungetch(Andere[--n]);
  }
  // Die Meldung steht sofort da, nicht erst, wenn die Analyse abgebaut hat, was sie baute
  // (Millionen von Beweisschritten freizugeben dauert Zehntelsekunden).
  if (Neu_abgebrochen) {
    Abbruchmeldung_gezeigt = true;
    Ausgabe_Bildschirm(Abbruchmeldung);
    Ausgabe_nachziehen();
  }
}

// Beendet Curses ganz: Bildschirm wiederherstellen und freigeben, Signale wie vorher.
void Curses_beenden() {
  Terminal_Notende();
  if (Schirm != nullptr) {
    delscreen(Schirm);
    Schirm = nullptr;
  }
  Signale_zuruecksetzen();
}

// Das Dateifeld der Statuszeile: Dateiname rechtsbuendig, endet zwei Spalten vor dem
// Protokollfeld und beginnt fruehestens zwei Spalten hinter dem Statustext.
void Dateifeld_zeichnen() {
  int Ende = COLS - 28;  // eins hinter dem Feld; die Spalte davor bleibt frei
  int Textlaenge = static_cast<int>(std::strlen(Statustext));
  int Von = 2 + Textlaenge;
  if (Von >= Ende) {
    return;
  }
  wattrset(stdscr, A_REVERSE);
  mvwhline(stdscr, LINES - 1, Von, ' ' | A_REVERSE, Ende - Von);
  int Beginn = Textlaenge > 0 ? Von + 2 : Von;
  std::string Name = Dateifeldtext(Laufstand.Dateiname, Ende - Beginn);
  if (!Name.empty()) {
    mvwaddstr(stdscr, LINES - 1, Ende - Anzeigebreite(Name), Name.c_str());
  }
  wattrset(stdscr, A_NORMAL);
}

// Der Groessenhinweis mit den Mindestmassen.
void Groessenhinweis(char* Puffer, size_t Laenge, int minY, int minX) {
  std::snprintf(Puffer, Laenge, "Das Terminal muss mindestens %d Zeilen und %d Spalten haben!",
                minY, minX);
}

// Schritt 6 und 7 des Aufbaus: Statuszeile und Menueleiste.
void Leisten_zeichnen() {
  wattrset(stdscr, A_NORMAL);
  myWerase(stdscr);
  wattrset(stdscr, A_REVERSE);
  mvwhline(stdscr, LINES - 1, 0, ' ' | A_REVERSE, COLS);
  DisplayModus();
  DisplayProtokoll();
  Dateifeld_zeichnen();
  wattrset(stdscr, A_REVERSE);
  mvwhline(stdscr, 0, 0, ' ' | A_REVERSE, COLS);
  wrefresh(stdscr);
  for (Node* N = MenuListe->First(); N != nullptr; N = MenuListe->Next(N)) {
    MenuZeile* M = static_cast<MenuZeile*>(N);
    wmove(stdscr, 0, M->XPos);
    SchreibeMenupunkt(stdscr, M->Name, true);
  }
  wrefresh(stdscr);
  wattrset(stdscr, A_NORMAL);
}

// Schritt 8: der Ausgaberahmen mit Titel und Rollspur.
void Rahmen_zeichnen() {
  win = subwin(stdscr, LINES - 2, COLS, 1, 0);
  wattrset(win, A_NORMAL);
  myWerase(win);
  box(win, 0, 0);
  mvwaddstr(win, 0, (COLS - 9) / 2, " Ausgabe ");
  leaveok(win, true);
  wattrset(win, A_REVERSE);
  for (int Zeile = 1; Zeile <= LINES - 4; Zeile++) {
    mvwaddch(win, Zeile, COLS - 1, ' ');
  }
  wattrset(win, A_NORMAL);
  wrefresh(win);
}

// Schritt 9: das Ausgabepad, gefuellt mit dem Verlauf, und seine Ansicht am Ende.
void Ausgabepad_anlegen() {
  // Der Verlauf enthaelt auch, was noch auf die Anzeige wartete.
  AusstehendLaenge = 0;
  Pad_ersetzen = false;
  winAusgabe = newpad(AUSGABEZEILEN, COLS - 2);
  wattrset(winAusgabe, A_NORMAL);
  myWerase(winAusgabe);
  leaveok(winAusgabe, true);
  scrollok(winAusgabe, true);
  wmove(winAusgabe, 0, 0);
  if (VerlaufLaenge > 0) {
    waddnstr(winAusgabe, Verlauf, static_cast<int>(VerlaufLaenge));
  }
  AusEnde = getcury(winAusgabe) > LINES - 4 ? getcury(winAusgabe) : LINES - 4;
  CurrentPos = AusEnde;
  prefresh(winAusgabe, CurrentPos - LINES + 4, 0, 2, 1, LINES - 3, COLS - 2);
  MarkerUpdate();
}

// Zeichnet den festen Bildschirm in der aktuellen Groesse neu; der Inhalt des
// Ausgabebereichs bleibt, seine Ansicht steht danach am Ende.
void Bildschirm_neu() {
  // Was das Terminal beim Umbruch stehen liess, ist unbekannt: alles neu ausgeben.
  clearok(curscr, true);
  if (winAusgabe != nullptr) {
    delwin(winAusgabe);
    winAusgabe = nullptr;
  }
  if (win != nullptr) {
    delwin(win);
    win = nullptr;
  }
  Leisten_zeichnen();
  if (Statustext[0] != '\0') {
    wattrset(stdscr, A_REVERSE);
    mvwaddstr(stdscr, LINES - 1, 2, Statustext);
    wattrset(stdscr, A_NORMAL);
    wrefresh(stdscr);
  }
  Rahmen_zeichnen();
  Ausgabepad_anlegen();
}

// Nach einer Groessenaenderung: solange das Terminal zu klein ist, steht nur der
// Groessenhinweis da und jede andere Taste wird uebergangen; dann der feste Bildschirm neu.
void Groesse_anpassen() {
  int minY = 0;
  int minX = 0;
  while (!Terminal_valid(minY, minX)) {
    ZuKlein = true;
    char Hinweis[100];
    Groessenhinweis(Hinweis, sizeof Hinweis, minY, minX);
    wattrset(stdscr, A_NORMAL);
    myWerase(stdscr);
    std::vector<std::string> Zeilen = Hinweis_umbrechen(Hinweis, COLS);
    for (size_t i = 0; i < Zeilen.size() && static_cast<int>(i) < LINES; i++) {
      mvwaddstr(stdscr, static_cast<int>(i), 0, Zeilen[i].c_str());
    }
    clearok(curscr, true);
    wrefresh(stdscr);
    while (Rohe_Taste(stdscr) != KEY_RESIZE) {
    }
  }
  ZuKlein = false;
  Bildschirm_neu();
}

}  // namespace

Boolean Terminal_valid(int& minY, int& minX) {
  minY = 20;  // feste Mindesthoehe des Bildschirms
  minX = 0;
  for (Node* N = MenuListe->First(); N != nullptr; N = MenuListe->Next(N)) {
    MenuZeile* M = static_cast<MenuZeile*>(N);
    int Breite = 0;
    for (Node* S = M->SubMenu->First(); S != nullptr; S = M->SubMenu->Next(S)) {
      Breite = maxi(Breite, mystrlen(static_cast<MenuSub*>(S)->Name));
    }
    minX = maxi(minX, M->XPos + mystrlen(M->Name));
    minX = maxi(minX, M->MPos + Breite + 2);
  }
  return LINES >= minY && COLS >= minX;
}

void Terminalinit() {
  Bildschirm_anmelden(Ausgabe_Bildschirm, Terminal_Notende);
  // 1. und 2.: Menuebaum und Tastenhinweis.
  Menuelisten_anlegen();
  Menuepunkte_anhaengen();
  Menueleiste_anhaengen();
  Abr = neuerText("ENTER  Weiter   ESC  Abbruch");

  // 3. Curses starten; fehlt ein brauchbares Terminal, gibt es keinen Dialog. Das
  // Gebietsschema der Umgebung gilt fuer die Zeichen (UTF-8 in Aufgabentexten), nicht fuer
  // die Schreibweise von Zahlen.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  Signale_setzen();
  // Ein Terminal ohne Cursorpositionierung (etwa "dumb") kann den festen Bildschirm nicht
  // zeigen; es zaehlt wie ein unbekanntes.
  Schirm = Terminal_brauchbar() ? newterm(nullptr, stdout, stdin) : nullptr;
  if (Schirm == nullptr) {
    Terminalfehler = true;
    const char* Art = std::getenv("TERM");
    std::fprintf(stderr, "Das Terminal (TERM=%s) laesst sich nicht einrichten!\n",
                 Art == nullptr ? "" : Art);
    Signale_zuruecksetzen();
    Menuebaum_loeschen();
    delete[] Abr;
    Abr = nullptr;
    return;
  }
  CursesAn = true;
  Aufgabe_ungespeichert = false;

  // 4. Groesse pruefen.
  int minY = 0;
  int minX = 0;
  if (!Terminal_valid(minY, minX)) {
    // Wie ein unbrauchbares Terminal: der Dialog kam nicht zustande.
    Terminalfehler = true;
    Curses_beenden();
    char Hinweis[100];
    Groessenhinweis(Hinweis, sizeof Hinweis, minY, minX);
    std::fprintf(stderr, "%s\n", Hinweis);
    Menuebaum_loeschen();
    delete[] Abr;
    Abr = nullptr;
    return;
  }

  // 5. Eingabe Zeichen fuer Zeichen ohne Echo, kein sichtbarer Cursor. Eine einzelne
  // ESC-Taste soll nicht eine Sekunde auf Folgezeichen warten (ausser der Benutzer stellt
  // ESCDELAY selbst ein).
  Terminal = true;
  cbreak();
  noecho();
  curs_set(0);
  keypad(stdscr, true);
  leaveok(stdscr, true);
  if (std::getenv("ESCDELAY") == nullptr) {
    set_escdelay(100);
  }
  Verlauf = new char[VERLAUFGROESSE];
  VerlaufLaenge = 0;
  Ausstehend = new char[AUSSTEHENDGROESSE];
  AusstehendLaenge = 0;
  FehlTasten = 0;

  // 6. bis 9.
  Leisten_zeichnen();
  Rahmen_zeichnen();
  Ausgabepad_anlegen();
}

void Terminalexit() {
  Menuebaum_loeschen();
  delete[] Abr;
  Abr = nullptr;
  if (Terminal) {
    delwin(winAusgabe);
    winAusgabe = nullptr;
    delwin(win);
    win = nullptr;
    wattrset(stdscr, A_NORMAL);
    myWerase(stdscr);
    wrefresh(stdscr);
    Terminal = false;
  }
  Curses_beenden();
  delete[] Verlauf;
  Verlauf = nullptr;
  VerlaufLaenge = 0;
  delete[] Ausstehend;
  Ausstehend = nullptr;
  AusstehendLaenge = 0;
}

void Terminal_Notende() {
  if (!CursesAn) {
    return;
  }
  CursesAn = false;
  endwin();
  if (Laufstand.Speicherfehler) {
    // Die Meldung stand nur kurz auf dem Bildschirm, der jetzt verschwunden ist.
    ssize_t Geschrieben = write(STDERR_FILENO, SpeicherStr, std::strlen(SpeicherStr));
    (void)Geschrieben;
  }
}

void myWerase(WINDOW* w) {
  attr_t Attribut = getattrs(w);
  int Zeilen = getmaxy(w);
  int Spalten = getmaxx(w);
  for (int Zeile = 0; Zeile < Zeilen; Zeile++) {
    mvwhline(w, Zeile, 0, ' ' | Attribut, Spalten);
  }
  wmove(w, 0, 0);
}

void DisplayModus() {
  static const char* const Modustexte[] = {"Modus KRT", "Modus SWD", "Modus ALG"};
  int m = Laufstand.Modusnummer >= 0 && Laufstand.Modusnummer <= 2 ? Laufstand.Modusnummer : 0;
  wattrset(stdscr, A_REVERSE);
  mvwaddstr(stdscr, LINES - 1, COLS - 11, Modustexte[m]);
  wattrset(stdscr, A_NORMAL);
  wrefresh(stdscr);
}

void DisplayProtokoll() {
  wattrset(stdscr, A_REVERSE);
  mvwaddstr(stdscr, LINES - 1, COLS - 27,
            Laufstand.Protokoll_offen ? "Protokoll EIN" : "Protokoll AUS");
  wattrset(stdscr, A_NORMAL);
  wrefresh(stdscr);
}

void ActionMessage(const char* text) {
  wattrset(stdscr, A_REVERSE);
  mvwaddstr(stdscr, LINES - 1, 2, text);
  wattrset(stdscr, A_NORMAL);
  wrefresh(stdscr);
  // Auf schmalen Terminals reichen lange Texte bis in die Felder; das Loeschen mit Blanks
  // stellt die Felder wieder her.
  size_t n = std::strlen(text);
  if (n > 0 && std::strspn(text, " ") == n && 2 + static_cast<int>(n) > COLS - 27) {
    DisplayProtokoll();
    DisplayModus();
  }
  if (std::strspn(text, " ") == n) {
    Statustext[0] = '\0';
  } else {
    std::snprintf(Statustext, sizeof Statustext, "%s", text);
  }
  Dateifeld_zeichnen();
  wrefresh(stdscr);
}

int Anzeigebreite(const std::string& Text) {
  int Breite = 0;
  for (char c : Text) {
    Breite += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return Breite;
}

std::string Dateifeldtext(const char* Name, int Breite) {
  std::string Text = Name != nullptr ? Name : "";
  // Steuerzeichen kaemen als Steuerfolgen beim Terminal an.
  for (char& c : Text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      c = '?';
    }
  }
  if (Anzeigebreite(Text) <= Breite) {
    return Text;
  }
  // Weniger als so viele Zeichen des Namens sagen nichts mehr ("....orb").
  const int MINDESTENS = 8;
  const std::string Kuerzung = "...";
  if (Breite < static_cast<int>(Kuerzung.size()) + MINDESTENS) {
    return "";
  }
  // Das Ende des Namens unterscheidet Dateien eines Verzeichnisses; es bleibt.
  size_t Ab = 0;
  while (Anzeigebreite(Text.substr(Ab)) > Breite - static_cast<int>(Kuerzung.size())) {
    Ab++;
    while (Ab < Text.size() && (static_cast<unsigned char>(Text[Ab]) & 0xC0) == 0x80) {
      Ab++;
    }
  }
  return Kuerzung + Text.substr(Ab);
}

void Ausgabe_neu(const char* Kopf) {
  if (!Terminal || winAusgabe == nullptr) {
    return;
  }
  VerlaufLaenge = 0;
  AusstehendLaenge = 0;
  Pad_ersetzen = false;
  MarkerDelete();
  wattrset(winAusgabe, A_NORMAL);
  myWerase(winAusgabe);
  wmove(winAusgabe, 0, 0);
  AusEnde = CurrentPos = LINES - 4;
  Ausgabe_Bildschirm(Kopf);
}

std::string Aufgabenkopf(const char* Name) {
  std::string Titel =
      *Name == '\0' ? std::string("Neue Aufgabe") : "Aufgabe " + Dateifeldtext(Name, INT32_MAX);
  int Striche = Anzeigebreite(Titel);
  int Hoechstens = COLS - 3;  // eine Zeile des Ausgabebereichs, ohne Umbruch
  return Titel + "\n" + std::string(Striche < Hoechstens ? Striche : Hoechstens, '-') + "\n\n";
}

std::vector<std::string> Hinweis_umbrechen(const std::string& text, int Breite) {
  const size_t B = Breite > 0 ? static_cast<size_t>(Breite) : 1;
  std::vector<std::string> Zeilen;
  std::string Zeile;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      pos++;
      continue;
    }
    size_t Ende = text.find(' ', pos);
    if (Ende == std::string::npos) {
      Ende = text.size();
    }
    std::string Wort = text.substr(pos, Ende - pos);
    pos = Ende;
    if (!Zeile.empty() && Zeile.size() + 1 + Wort.size() <= B) {
      Zeile += " " + Wort;
      continue;
    }
    if (!Zeile.empty()) {
      Zeilen.push_back(Zeile);
    }
    while (Wort.size() > B) {
      Zeilen.push_back(Wort.substr(0, B));
      Wort.erase(0, B);
    }
    Zeile = Wort;
  }
  if (!Zeile.empty()) {
    Zeilen.push_back(Zeile);
  }
  return Zeilen;
}

int Markerzeile(int Zeilen, int Pos, int Ende) {
  int c = Pos - Zeilen + 5;
  int e = Ende - Zeilen + 5;
  if (e < 1) {
    e = 1;
  }
  double Anteil = static_cast<double>(c) / static_cast<double>(e);
  return 1 + static_cast<int>((Zeilen - 5) * Anteil);
}

void MarkerUpdate() {
  if (win == nullptr) {
    return;
  }
  wattrset(win, A_NORMAL);
  mvwaddch(win, Markerzeile(LINES, CurrentPos, AusEnde), COLS - 1, ' ');
  wrefresh(win);
}

void MarkerDelete() {
  if (win == nullptr) {
    return;
  }
  wattrset(win, A_REVERSE);
  mvwaddch(win, Markerzeile(LINES, CurrentPos, AusEnde), COLS - 1, ' ');
  wattrset(win, A_NORMAL);
  wrefresh(win);
}

void Lineforce(WINDOW* w, const char* text) {
  for (const char* p = text; *p != '\0'; p++) {
    if (*p == ' ') {
      waddch(w, ACS_HLINE);
    } else {
      waddch(w, static_cast<unsigned char>(*p));
    }
  }
}

// Gemeinsamer Teil der beiden Maler: die erste Tilde schaltet auf das Kurzrufattribut (nur bei
// Akt), die zweite zurueck auf das Grundattribut. Ein gesperrter Punkt steht ganz matt da: fett
// saehe er wichtiger aus als die waehlbaren.
static void Menutext(WINDOW* w, const char* Punkt, Boolean Akt, attr_t Basis) {
  if (!Akt) {
    Basis = A_DIM;
  }
  wattrset(w, Basis);
  Boolean Kurzruf = false;
  for (const char* p = Punkt; *p != '\0'; p++) {
    if (*p == '~') {
      Kurzruf = !Kurzruf;
      wattrset(w, Kurzruf && Akt ? A_BOLD : Basis);
    } else {
      waddch(w, static_cast<unsigned char>(*p));
    }
  }
}

void SchreibeMenupunkt(WINDOW* w, const char* Punkt, Boolean Akt) {
  Menutext(w, Punkt, Akt, A_REVERSE);
}

void SchreibeAktMenupunkt(WINDOW* w, const char* Punkt, Boolean Akt) {
  Menutext(w, Punkt, Akt, A_NORMAL);
}

int Message(WINDOW* wi, const char* text, const char* tasten) {
  (void)wi;  // immer der Ausgabebereich; er wird danach wieder gezeigt
  int n = static_cast<int>(std::strlen(text));
  int t = 0;
  do {
    neww = newwin(5, n + 4, (LINES - 5) / 2, (COLS - n - 4) / 2);
    wattrset(neww, A_REVERSE);
    leaveok(neww, true);
    keypad(neww, true);
    myWerase(neww);
    box(neww, 0, 0);
    wmove(neww, 4, 2);
    Lineforce(neww, tasten);
    mvwaddstr(neww, 2, 2, text);
    wrefresh(neww);
    wattrset(neww, A_NORMAL);
    t = Taste(neww);
    delwin(neww);
    neww = nullptr;
  } while (t == KEY_RESIZE);
  Ausgabe_zeigen();
  return t;
}

void Ausgabe_zeigen() {
  if (!Terminal || ZuKlein) {
    return;
  }
  touchwin(stdscr);
  wnoutrefresh(stdscr);
  pnoutrefresh(winAusgabe, CurrentPos - LINES + 4, 0, 2, 1, LINES - 3, COLS - 2);
  doupdate();
}

int Taste(WINDOW* w) {
  int t = Rohe_Taste(w);
  if (t == KEY_RESIZE && Terminal) {
    Groesse_anpassen();
  }
  return t;
}

namespace {

// Waehrend einer Analyse zeigt der Ausgabebereich sein Ende hoechstens an jedem Zeilenende und
// hoechstens alle 30 ms (etwa die Bildfolge eines Terminals); sonst kostete jedes Stueck Text,
// das der Schreiber bekommt, Schreibzugriffe auf das Terminal. Bis dahin sammelt sich der Text
// in Ausstehend und kommt erst bei der Anzeige ins Pad: jede Zeile am Ende des Pads schiebt
// alle seine AUSGABEZEILEN Zeilen, und von einem langen Stueck bleiben ohnehin nur die letzten.
// Am Ende der Analyse wird nachgezogen (Ausgabe_nachziehen), so dass Inhalt, Ansicht und Marke
// dieselben sind wie bei sofortiger Anzeige.
constexpr std::chrono::milliseconds Anzeigeabstand{30};
std::chrono::steady_clock::time_point Letzte_Anzeige;

// Wo in Ausstehend die letzten AUSGABEZEILEN Zeilen anfangen (nach dem Zeilenende davor), oder
// 0, wenn es nicht mehr Zeilen hat.
size_t Anfang_der_letzten_Zeilen() {
  size_t Zeilen = 0;
  for (size_t i = AusstehendLaenge; i > 0; i--) {
    if (Ausstehend[i - 1] == '\n' && ++Zeilen > static_cast<size_t>(AUSGABEZEILEN)) {
      return i;
    }
  }
  return 0;
}

// Bringt Ausstehend ins Pad. Hat es mehr als AUSGABEZEILEN Zeilen, fuellen seine letzten
// AUSGABEZEILEN Zeilen (ab einem Zeilenanfang, also wie im ganzen Strom umbrochen) das Pad
// allein: alles davor waere ohnehin hinausgeschoben.
void Ausstehendes_eintragen() {
  size_t Ab = Anfang_der_letzten_Zeilen();
  if (Ab > 0 || Pad_ersetzen) {
    myWerase(winAusgabe);
    wmove(winAusgabe, 0, 0);
  }
  if (AusstehendLaenge > Ab) {
    waddnstr(winAusgabe, Ausstehend + Ab, static_cast<int>(AusstehendLaenge - Ab));
  }
  AusstehendLaenge = 0;
  Pad_ersetzen = false;
}

// Haengt text an Ausstehend. Ist kein Platz, bleiben von mehr als AUSGABEZEILEN Zeilen nur die
// letzten; reicht auch das nicht, kommt das Bisherige ins Pad, und ein Text, der allein nicht
// passt, gleich mit.
void Ausstehend_anhaengen(const char* text) {
  size_t n = std::strlen(text);
  if (AusstehendLaenge + n > AUSSTEHENDGROESSE) {
    size_t Ab = Anfang_der_letzten_Zeilen();
    if (Ab > 0) {
      std::memmove(Ausstehend, Ausstehend + Ab, AusstehendLaenge - Ab);
      AusstehendLaenge -= Ab;
      Pad_ersetzen = true;
    }
  }
  if (AusstehendLaenge + n > AUSSTEHENDGROESSE) {
    Ausstehendes_eintragen();
  }
  if (n > AUSSTEHENDGROESSE) {
    waddstr(winAusgabe, text);
    return;
  }
  std::memcpy(Ausstehend + AusstehendLaenge, text, n);
  AusstehendLaenge += n;
}

// Der Ausgabebereich bei seinem Ende, mit der Marke.
void Ende_anzeigen() {
  Ausstehendes_eintragen();
  MarkerDelete();
  AusEnde = getcury(winAusgabe) > LINES - 4 ? getcury(winAusgabe) : LINES - 4;
  CurrentPos = AusEnde;
  prefresh(winAusgabe, AusEnde - (LINES - 4), 0, 2, 1, LINES - 3, COLS - 2);
  MarkerUpdate();
  Letzte_Anzeige = std::chrono::steady_clock::now();
}

}  // namespace

void Ausgabe_Bildschirm(const char* text) {
  if (!Terminal || winAusgabe == nullptr || Ausgabe_stumm) {
    return;
  }
  Verlauf_anhaengen(text);
  if (ZuKlein) {
    Ausstehendes_eintragen();
    waddstr(winAusgabe, text);
    return;
  }
  Ausstehend_anhaengen(text);
  Boolean Zeilenende = std::strchr(text, '\n') != nullptr;
  if (!Abbrechbar) {
    Ende_anzeigen();
    return;
  }
  if (Zeilenende && std::chrono::steady_clock::now() - Letzte_Anzeige >= Anzeigeabstand) {
    Ende_anzeigen();
  }
  // Am Ende jeder Zeile einer Analyse: hat der Benutzer ESC gedrueckt?
  if (Zeilenende) {
    Abbruch_pruefen();
  }
}

void Abbruch_nachsehen() {
  if (Terminal && winAusgabe != nullptr && Abbrechbar) {
    Abbruch_pruefen();
  }
}

void Abbruchmeldung_vergessen() {
  Abbruchmeldung_gezeigt = false;
}

void Abbruch_melden() {
  Ausgabe_stumm = Abbruchmeldung_gezeigt;
  Schreibe(Abbruchmeldung);
  Ausgabe_stumm = false;
  Abbruchmeldung_gezeigt = false;
}

void Ausgabe_nachziehen() {
  if (!Terminal || winAusgabe == nullptr || ZuKlein || AusstehendLaenge == 0) {
    return;
  }
  Ende_anzeigen();
}
