/*
 * Builds the menu tree of the dialogue, sets its locks and runs the key loop that leads from a key
 * to Actionaufruf. The tree hangs on global list pointers: first the lists are created, then the
 * points appended, then the bar entries, which take over the lists. Terminalaktion moves the focus
 * along the bar, scrolls the output area or opens a popup through Submenuaufruf. If a popup is
 * left with an arrow key, that key is returned and played again, so that the neighbouring popup
 * opens. The lookups and the scroll arithmetic draw nothing and also work without a screen.
 */
#include "terminal/menue.h"

#include <curses.h>

#include <cassert>
#include <cstring>
#include <string>

#include "foundation/mystring.h"
#include "task/diagnose.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "terminal/aktion.h"
#include "terminal/bildschirm.h"

// The seven pointers are set together and cleared together; Menuebaum_loeschen takes MenuListe
// alone as the sign that a tree exists.
List* MenuListe = nullptr;
List* DateiListe = nullptr;
List* ModusListe = nullptr;
List* EingabeListe = nullptr;
List* AnalyseListe = nullptr;
List* ProtokollListe = nullptr;
List* HilfeListe = nullptr;

// Both texts are copied, but SubMenus is taken over: the destructor deletes the list, so the same
// list must not hang on two entries.
MenuZeile::MenuZeile(const char* MName, const char* MText, int Kurz, int Pos, int Pos2,
                     List* SubMenus)
    : XPos(Pos),
      MPos(Pos2),
      Name(neuerText(MName)),
      Text(neuerText(MText)),
      Kurzruf(Kurz),
      SubMenu(SubMenus) {}

MenuZeile::~MenuZeile() {
  delete[] Name;
  delete[] Text;
  delete SubMenu;
}

MenuSub::MenuSub(const char* MName, int Kurz, Boolean Akt)
    : Name(neuerText(MName)), Kurzruf(Kurz), Aktiv(Akt) {}

MenuSub::~MenuSub() {
  delete[] Name;
}

// ---------------------------------------------------------------------------------------
// Der Menuebaum. Die Kurzrufe sind die Schluessel der Aktionstabelle in aktion.cc; wer hier
// einen Punkt aendert, aendert dort seine Zeile mit.
// ---------------------------------------------------------------------------------------

namespace {

struct Punkt {
  const char* Name;
  int Kurzruf;
};

// Shortcuts are lower-case letters and differ within a table, because Punkt_zur_Taste derives the
// capital by subtracting 32 and returns the first match. " Speichern ~a~ls " uses 'a' because 's'
// already belongs to " ~S~peichern ".
const Punkt DateiPunkte[] = {{" ~L~aden ", 'l'}, {" ~N~eu ", 'n'},           {" ~S~peichern ", 's'},
                             {" ~I~nfo ", 'i'},  {" Speichern ~a~ls ", 'a'}, {" ~E~nde ", 'e'}};
// The position in this table is the mode number: Modusmenue_setzen counts from 0 and locks the
// point whose index equals the mode. Reordering the rows would lock the wrong point.
const Punkt ModusPunkte[] = {
    {" ~K~RT Begriffslogik ", 'k'}, {" ~S~WD Begriffslogik ", 's'}, {" ~A~ussagenlogik ", 'a'}};
const Punkt EingabePunkte[] = {{" ~G~rundelemente ", 'g'},
                               {" ~P~raemissen ", 'p'},
                               {" ~K~onklusionen ", 'k'},
                               {" K~o~mmentar ", 'o'}};
const Punkt AnalysePunkte[] = {{" ~K~onklusionentest ", 'k'},
                               {" ~A~usfuehrliche Analyse ", 'a'},
                               {" ~D~eduktion ", 'd'},
                               {" ~W~idersprueche ", 'w'},
                               {" ~U~eberfluessiges ", 'u'},
                               {" ~G~egenbeispiele ", 'g'},
                               {" ~B~ild ", 'b'},
                               {" Ku~r~zbeweis ", 'r'},
                               {" Wahrheits~t~afel ", 't'}};
// The first two rows must keep their places, since Protokollmenue_setzen reaches them by position
// and not by shortcut.
const Punkt ProtokollPunkte[] = {
    {" ~O~effnen ", 'o'}, {" ~S~chliessen ", 's'}, {" S~e~hen ", 'e'}, {" ~L~oeschen ", 'l'}};

// N is deduced from the array, so a new table row needs no count to be adjusted. Appending after
// Last keeps the table order, on which the lock functions rely; each point starts out free.
template <size_t N>
void Punkte_anhaengen(List* Liste, const Punkt (&Punkte)[N]) {
  for (const Punkt& P : Punkte) {
    Liste->Append(new MenuSub(P.Name, P.Kurzruf, true), Liste->Last);
  }
}

void Eintrag_anhaengen(const char* Name, const char* Text, int Kurz, int XPos, int MPos,
                       List* Punkte) {
  MenuListe->Append(new MenuZeile(Name, Text, Kurz, XPos, MPos, Punkte), MenuListe->Last);
}

}  // namespace

void Menuelisten_anlegen() {
  MenuListe = new List;
  DateiListe = new List;
  ModusListe = new List;
  EingabeListe = new List;
  AnalyseListe = new List;
  ProtokollListe = new List;
  HilfeListe = new List;
}

void Menuepunkte_anhaengen() {
  Punkte_anhaengen(DateiListe, DateiPunkte);
  Punkte_anhaengen(ModusListe, ModusPunkte);
  Punkte_anhaengen(EingabeListe, EingabePunkte);
  Punkte_anhaengen(AnalyseListe, AnalysePunkte);
  Punkte_anhaengen(ProtokollListe, ProtokollPunkte);
  // The locks come last because both functions change points that must already be in their lists.
  Modusmenue_setzen(Laufstand.Modusnummer);
  Protokollmenue_setzen(Laufstand.Protokoll_offen);
}

void Menueleiste_anhaengen() {
  // The popup starts one column left of the name, so its frame takes that column and the points
  // stand right under the entry. The columns are laid out by hand with one blank between names: "
  // Datei " fills columns 2 to 8, so " Modus " starts at 10. A longer name means shifting all
  // entries after it.
  Eintrag_anhaengen(" ~D~atei ", "Dateioperationen", 'd', 2, 1, DateiListe);
  Eintrag_anhaengen(" ~M~odus ", "Modus aendern", 'm', 10, 9, ModusListe);
  Eintrag_anhaengen(" ~E~ingaben ", "Praemissen, ... eingeben/aendern/sehen", 'e', 18, 17,
                    EingabeListe);
  Eintrag_anhaengen(" ~A~nalyse ", "Analysen durchfuehren", 'a', 29, 28, AnalyseListe);
  Eintrag_anhaengen(" ~P~rotokoll ", "Protokolloperationen", 'p', 39, 38, ProtokollListe);
  Eintrag_anhaengen(" ~H~ilfe ", "Hilfedatei lesen", 'h', 51, 50, HilfeListe);
}

void Menuebaum_loeschen() {
  if (MenuListe == nullptr) {
    return;
  }
  // Jeder Eintrag loescht seine Punkteliste mit; noch nicht eingehaengte Listen extra.
  List* Listen[] = {DateiListe, ModusListe, EingabeListe, AnalyseListe, ProtokollListe, HilfeListe};
  for (List* L : Listen) {
    // A list that hangs on an entry is deleted by that entry; deleting it here as well would free
    // it twice. If only Menuelisten_anlegen has run, no list hangs yet and all six are deleted
    // here.
    Boolean eingehaengt = false;
    for (Node* N = MenuListe->First(); N != nullptr; N = MenuListe->Next(N)) {
      eingehaengt = eingehaengt || static_cast<MenuZeile*>(N)->SubMenu == L;
    }
    if (!eingehaengt) {
      delete L;
    }
  }
  delete MenuListe;
  MenuListe = nullptr;
  DateiListe = nullptr;
  ModusListe = nullptr;
  EingabeListe = nullptr;
  AnalyseListe = nullptr;
  ProtokollListe = nullptr;
  HilfeListe = nullptr;
}

void Modusmenue_setzen(int m) {
  int i = 0;
  for (Node* N = ModusListe->First(); N != nullptr; N = ModusListe->Next(N), i++) {
    // Each point is written, so the old lock is lifted in the same pass that sets the new one: m =
    // 1 gives free, locked, free. An m outside 0 to 2 would lock nothing.
    static_cast<MenuSub*>(N)->Aktiv = i != m;
  }
}

void Protokollmenue_setzen(Boolean an) {
  // NPos counts from 1, unlike the index in Modusmenue_setzen. The other points are not touched.
  static_cast<MenuSub*>(ProtokollListe->NPos(1))->Aktiv = !an;
  static_cast<MenuSub*>(ProtokollListe->NPos(2))->Aktiv = an;
}

// ---------------------------------------------------------------------------------------
// Auswahl ohne Bildschirm: naechster freier Punkt, Kurzrufe, Rollen des Ausgabebereichs.
// ---------------------------------------------------------------------------------------

MenuSub* Naechster_Punkt(List* Punkte, MenuSub* Akt, Boolean vorwaerts) {
  // Null stands for a popup that has just been opened. Only this branch can return null, namely
  // when the list is empty or wholly locked.
  if (Akt == nullptr) {
    for (Node* N = Punkte->First(); N != nullptr; N = Punkte->Next(N)) {
      if (static_cast<MenuSub*>(N)->Aktiv) {
        return static_cast<MenuSub*>(N);
      }
    }
    return nullptr;
  }
  Node* N = Akt;
  // There are as many steps as points, so the last step lands on Akt again and the search ends
  // even if everything is locked. With the first of three points locked, forward from the third
  // goes to the first, skips it and returns the second.
  for (uint32_t i = 0; i < Punkte->Eintraege; i++) {
    if (vorwaerts) {
      N = N == Punkte->Last ? Punkte->First() : Punkte->Next(N);
    } else {
      N = N == Punkte->First() ? Punkte->Last : Punkte->Prev(N);
    }
    if (static_cast<MenuSub*>(N)->Aktiv) {
      return static_cast<MenuSub*>(N);
    }
  }
  return Akt;
}

MenuSub* Punkt_zur_Taste(List* Punkte, int taste) {
  for (Node* N = Punkte->First(); N != nullptr; N = Punkte->Next(N)) {
    MenuSub* S = static_cast<MenuSub*>(N);
    // Subtracting 32 turns a lower-case ASCII letter into its capital: 'k' is 107, 'K' is 75.
    // Aktiv plays no part here, so Submenuaufruf passes a locked point on to Actionaufruf as well.
    if (S->Kurzruf == taste || S->Kurzruf - 32 == taste) {
      return S;
    }
  }
  return nullptr;
}

MenuZeile* Eintrag_zur_Taste(int taste) {
  for (Node* N = MenuListe->First(); N != nullptr; N = MenuListe->Next(N)) {
    MenuZeile* M = static_cast<MenuZeile*>(N);
    if (M->Kurzruf == taste || M->Kurzruf - 32 == taste) {
      return M;
    }
  }
  return nullptr;
}

int Rollposition(int taste, int Pos, int Ende, int Zeilen) {
  // The smallest position is one full page, not 0. With 25 rows Seite is 21: paging down from 50
  // with Ende 60 would reach 71 and stops at 60, paging up from 30 would reach 9 and stops at 21.
  // Ende must not lie below Seite, or the two limits contradict each other.
  int Seite = Zeilen - 4;  // Zeilen des Ausgabebereichs
  switch (taste) {
  case KEY_DOWN:
  case 14:  // Ctrl-N
    return Pos + 1 < Ende ? Pos + 1 : Ende;
  case KEY_UP:
  case 16:  // Ctrl-P
    return Pos - 1 > Seite ? Pos - 1 : Seite;
  case KEY_NPAGE:
  case 22:  // Ctrl-V
    return Pos + Seite < Ende ? Pos + Seite : Ende;
  case KEY_PPAGE:
  case 24:  // Ctrl-X
    return Pos - Seite > Seite ? Pos - Seite : Seite;
  case KEY_HOME:
  case 18:  // Ctrl-R
    return Seite;
  case KEY_END:
  case 25:  // Ctrl-Y
    return Ende;
  default:
    return -1;
  }
}

// ---------------------------------------------------------------------------------------
// Das Aufklappmenue.
// ---------------------------------------------------------------------------------------

namespace {

// 2 and 6 are Ctrl-B and Ctrl-F. The codes must agree with the arrow branch in Terminalaktion; one
// added only here would be returned from the popup without moving the focus.
Boolean Pfeiltaste(int taste) {
  return taste == KEY_LEFT || taste == KEY_RIGHT || taste == 2 || taste == 6;
}

// Wie in anderen Curses-Programmen: F1 zeigt die Hilfe, F10 oeffnet die Menueleiste (und
// schliesst ein offenes Aufklappmenue wieder).
const int HILFETASTE = KEY_F(1);
const int MENUETASTE = KEY_F(10);

// Die Hilfe, wie " ~H~ilfe " sie zeigt.
void Hilfe_zeigen() {
  // Calls the action without a point, just as Submenuaufruf does for an entry whose list is empty.
  MenuZeile* Hilfe = Eintrag_zur_Taste('h');
  if (Hilfe != nullptr) {
    Actionaufruf(Hilfe, nullptr);
  }
}

// Zeile (ab 1) des Punktes S in seiner Liste.
int Punktzeile(List* Punkte, MenuSub* S) {
  // Row 0 of the popup window is the upper frame line, so the first point stands in row 1.
  int Zeile = 1;
  for (Node* N = Punkte->First(); N != nullptr && N != S; N = Punkte->Next(N)) {
    Zeile++;
  }
  return Zeile;
}

// Das Fenster des Aufklappmenues mit allen Punkten in schlichter Form.
WINDOW* Aufklappfenster(MenuZeile* AktMenu, int Breite) {
  List* Punkte = AktMenu->SubMenu;
  // Two extra rows and columns hold the frame, and the window starts right under the bar: nine
  // points give 11 rows, screen rows 1 to 11.
  WINDOW* w = newwin(static_cast<int>(Punkte->Eintraege) + 2, Breite + 2, 1, AktMenu->MPos);
  wattrset(w, A_NORMAL);
  myWerase(w);
  box(w, 0, 0);
  // With keypad on, curses reports arrow and function keys as one code. Otherwise their sequences
  // would usually begin with 27, which Submenuaufruf takes as cancel.
  keypad(w, true);
  leaveok(w, true);
  wrefresh(w);
  int Zeile = 1;
  for (Node* N = Punkte->First(); N != nullptr; N = Punkte->Next(N), Zeile++) {
    MenuSub* S = static_cast<MenuSub*>(N);
    wmove(w, Zeile, 1);
    // In the popup SchreibeAktMenupunkt draws the points at rest and SchreibeMenupunkt the current
    // one; in the bar it is the other way round, see Fokus_zeichnen.
    SchreibeAktMenupunkt(w, S->Name, S->Aktiv);
  }
  wrefresh(w);
  return w;
}

// Nach einer Groessenaenderung: Fokus in der Menueleiste und das Aufklappmenue neu (das alte
// Fenster kann die Bibliothek beim Verkleinern beschnitten haben).
WINDOW* Aufklappmenue_erneuern(MenuZeile* AktMenu, WINDOW* w, int Breite) {
  wmove(stdscr, 0, AktMenu->XPos);
  SchreibeAktMenupunkt(stdscr, AktMenu->Name, true);
  wattrset(stdscr, A_NORMAL);
  wrefresh(stdscr);
  // w is invalid from here on; the caller must go on with the returned window.
  delwin(w);
  return Aufklappfenster(AktMenu, Breite);
}

}  // namespace

int Submenuaufruf(MenuZeile* AktMenu) {
  List* Punkte = AktMenu->SubMenu;
  // Stays 0 for an empty list, which step 1 uses as its test for an entry without points.
  int Breite = 0;
  for (Node* N = Punkte->First(); N != nullptr; N = Punkte->Next(N)) {
    Breite = maxi(Breite, mystrlen(static_cast<MenuSub*>(N)->Name));
  }
  // 1. Ohne Punkte (" ~H~ilfe ") gleich die Aktion.
  if (Breite == 0) {
    Actionaufruf(AktMenu, nullptr);
    return 0;
  }
  // 2. und 3. Fenster; der erste freie Punkt ist der aktuelle.
  WINDOW* w = Aufklappfenster(AktMenu, Breite);
  MenuSub* Akt = Naechster_Punkt(Punkte, nullptr, true);
  assert(Akt != nullptr);  // jedes Aufklappmenue behaelt einen freien Punkt
  MenuSub* Gewaehlt = nullptr;
  // Declared outside the loop because the key that closed the popup still decides on the help and
  // the return value afterwards.
  int taste = 0;
  // 4. Tasten bis zur Wahl oder zum Abbruch.
  while (true) {
    // Each pass marks the current point anew, so the branches below only have to put the old point
    // back to rest or, after a resize, fetch the new window.
    wmove(w, Punktzeile(Punkte, Akt), 1);
    SchreibeMenupunkt(w, Akt->Name, Akt->Aktiv);
    wrefresh(w);
    taste = Taste(w);
    if (taste == KEY_RESIZE) {
      w = Aufklappmenue_erneuern(AktMenu, w, Breite);
      continue;
    }
    if (taste == KEY_UP || taste == 16 || taste == KEY_DOWN || taste == 14) {
      wmove(w, Punktzeile(Punkte, Akt), 1);
      SchreibeAktMenupunkt(w, Akt->Name, Akt->Aktiv);
      Akt = Naechster_Punkt(Punkte, Akt, taste == KEY_DOWN || taste == 14);
      continue;
    }
    if (taste == KEY_ENTER || taste == 10) {
      Gewaehlt = Akt;
      break;
    }
    if (taste == 27 || taste == KEY_CANCEL || taste == MENUETASTE || taste == HILFETASTE ||
        Pfeiltaste(taste)) {
      break;
    }
    MenuSub* S = Punkt_zur_Taste(Punkte, taste);
    if (S != nullptr) {
      // The highlight is moved here because the loop ends without reaching its top again.
      wmove(w, Punktzeile(Punkte, Akt), 1);
      SchreibeAktMenupunkt(w, Akt->Name, Akt->Aktiv);
      wmove(w, Punktzeile(Punkte, S), 1);
      SchreibeMenupunkt(w, S->Name, S->Aktiv);
      wrefresh(w);
      Gewaehlt = S;
      break;
    }
  }
  // 5. Aufklappmenue entfernen, Ausgabebereich wieder zeigen.
  wattrset(w, A_NORMAL);
  // delwin frees the window but does not wipe its picture from the terminal, so the output area is
  // shown again before the action starts.
  delwin(w);
  Ausgabe_zeigen();
  // 6. und 7.; F1 schliesst das Aufklappmenue und zeigt die Hilfe.
  if (Gewaehlt != nullptr) {
    Actionaufruf(AktMenu, Gewaehlt);
  }
  if (taste == HILFETASTE) {
    Hilfe_zeigen();
  }
  return Pfeiltaste(taste) ? taste : 0;
}

// ---------------------------------------------------------------------------------------
// Die Hauptschleife.
// ---------------------------------------------------------------------------------------

namespace {

void Fokus_zeichnen(MenuZeile* M, Boolean Fokus) {
  wmove(stdscr, 0, M->XPos);
  if (Fokus) {
    SchreibeAktMenupunkt(stdscr, M->Name, true);
  } else {
    SchreibeMenupunkt(stdscr, M->Name, true);
  }
  // Text written to stdscr later must not take on the look of the entry. There is no refresh here;
  // that is left to the caller.
  wattrset(stdscr, A_NORMAL);
}

// Rollt den Ausgabebereich auf Pos; die Marke wird vorher geloescht und danach neu gesetzt.
void Rollen(int Pos) {
  MarkerDelete();
  CurrentPos = Pos;
  Ausgabe_zeigen();
  MarkerUpdate();
}

// 39 Blanks: laenger als der laengste Hilfetext der Menueleiste (38 Zeichen).
const char* const HilfetextWeg = "                                       ";

}  // namespace

void Terminalaktion() {
  // 1.
  Terminalinit();
  if (!Terminal) {
    return;
  }
  // Meldungen des Starts (etwa eine Aufgabendatei, die sich nicht oeffnen liess) zeigt der
  // Ausgabebereich; ins Protokoll gingen sie schon, falls es lief.
  std::string Startmeldungen = Startmeldungen_nehmen();
  if (!Startmeldungen.empty()) {
    Ausgabe_Bildschirm(Startmeldungen.c_str());
  }
  // "/c /t": das Protokoll wurde schon beim Lesen der Befehlszeile eingeschaltet.
  Protokoll_ueberwachen(true);
  // 2.
  EndeT = false;
  // Points into the tree that Terminalinit has built, and is valid until Terminalexit deletes it.
  MenuZeile* Fokus = static_cast<MenuZeile*>(MenuListe->First());
  // The arrow key with which a popup was left, or 0. The next pass uses it instead of waiting for
  // input.
  int xwert = 0;
  // 3.
  while (!EndeT) {
    Fokus_zeichnen(Fokus, true);
    std::string Nachricht = Statusnachricht_nehmen();
    ActionMessage(Nachricht.empty() ? Fokus->Text : Nachricht.c_str());
    wmove(stdscr, 0, 0);
    wrefresh(stdscr);
    int taste = xwert != 0 ? xwert : Taste(stdscr);
    // Must be noted before xwert is cleared; without the clearing, the same arrow would be played
    // again in the next pass.
    Boolean Nachgespielt = xwert != 0;
    xwert = 0;
    // The blanks must cover whichever text was shown: normally 39, for a message of 50 characters
    // 50. The temporary string lives until ActionMessage has returned, so its c_str() is valid
    // during the call.
    ActionMessage(Nachricht.size() < std::strlen(HilfetextWeg)
                      ? HilfetextWeg
                      : std::string(Nachricht.size(), ' ').c_str());
    if (taste == KEY_RESIZE || taste == ERR) {
      continue;
    }
    if (taste == KEY_LEFT || taste == 2 || taste == KEY_RIGHT || taste == 6) {
      Fokus_zeichnen(Fokus, false);
      wrefresh(stdscr);
      if (taste == KEY_LEFT || taste == 2) {
        Node* Vorher = MenuListe->Prev(Fokus);
        Fokus = static_cast<MenuZeile*>(Vorher != nullptr ? Vorher : MenuListe->Last);
      } else {
        Node* Nachher = MenuListe->Next(Fokus);
        Fokus = static_cast<MenuZeile*>(Nachher != nullptr ? Nachher : MenuListe->First());
      }
      // Right in the popup of Datei arrives here as a replayed key, moves the focus to Modus and
      // opens its popup, which may yield the next arrow. From Protokoll it leads to Hilfe, where
      // the action runs at once and the 0 returned ends the chain. An arrow typed in the bar only
      // moves the focus.
      if (Nachgespielt) {
        Fokus_zeichnen(Fokus, true);
        wrefresh(stdscr);
        xwert = Submenuaufruf(Fokus);
      }
      continue;
    }
    if (taste == KEY_ENTER || taste == 10 || taste == MENUETASTE) {
      xwert = Submenuaufruf(Fokus);
      continue;
    }
    if (taste == HILFETASTE) {
      Hilfe_zeigen();
      continue;
    }
    int Pos = Rollposition(taste, CurrentPos, AusEnde, LINES);
    if (Pos >= 0) {
      Rollen(Pos);
      continue;
    }
    MenuZeile* Gefunden = Eintrag_zur_Taste(taste);
    if (Gefunden != nullptr) {
      // The bar is redrawn first, because Submenuaufruf does not return until its popup is closed.
      // A key without an entry merely starts a new pass.
      Fokus_zeichnen(Fokus, false);
      Fokus = Gefunden;
      Fokus_zeichnen(Fokus, true);
      wmove(stdscr, 0, 0);
      wrefresh(stdscr);
      xwert = Submenuaufruf(Fokus);
    }
  }
  // 4.
  Terminalexit();
}
