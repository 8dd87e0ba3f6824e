// Menues und Hauptschleife.
//
// Die Menueleiste hat sechs Eintraege (MenuZeile), jeder mit einer Liste von Punkten
// (MenuSub) fuer sein Aufklappmenue. Menuepunkte_anhaengen haengt alle Punkte an,
// Menueleiste_anhaengen danach die Eintraege der Leiste; der ganze Baum gehoert MenuListe und wird
// in Terminalexit geloescht. Die Texte, Kurzruftasten und Positionen stehen in menue.cc; was jeder
// Punkt tut, steht in der Aktionstabelle von aktion.cc (beide Tabellen gehoeren zusammen).
// Invarianten: in ModusListe ist genau der Punkt des aktuellen Modus gesperrt; in
// ProtokollListe ist " ~O~effnen " frei und " ~S~chliessen " gesperrt, solange das Protokoll
// aus ist, umgekehrt, solange es an ist. Baut auf: liste, mystring, protokoll, diagnose, start,
// bildschirm, aktion.

#ifndef ORBEL_TERMINAL_MENUE_H_
#define ORBEL_TERMINAL_MENUE_H_

#include <cstdint>

#include "foundation/liste.h"
#include "foundation/typen.h"

// Ein Eintrag der Menueleiste.
class MenuZeile : public Node {
 public:
  int32_t XPos;     // Spalte des Namens in der Menueleiste
  int32_t MPos;     // Spalte des linken Rands seines Aufklappmenues
  char* Name;       // Menuetext, Kurzruftaste zwischen Tilden; eigene Kopie
  char* Text;       // Hilfetext der Statuszeile, solange der Eintrag den Fokus hat
  int32_t Kurzruf;  // Code des kleinen Kurzrufbuchstabens
  List* SubMenu;    // die Punkte (MenuSub); gehoert dem Eintrag

  MenuZeile(const char* MName, const char* MText, int Kurz, int Pos, int Pos2, List* SubMenus);
  ~MenuZeile() override;
};

// Ein Punkt eines Aufklappmenues.
class MenuSub : public Node {
 public:
  char* Name;       // Menuetext, Kurzruftaste zwischen Tilden; eigene Kopie
  int32_t Kurzruf;  // Code des kleinen Kurzrufbuchstabens
  Boolean Aktiv;    // der Punkt ist waehlbar

  MenuSub(const char* MName, int Kurz, Boolean Akt);
  ~MenuSub() override;
};

extern List* MenuListe;       // die Eintraege der Menueleiste; besitzt den ganzen Baum
extern List* DateiListe;      // Punkte von " ~D~atei "
extern List* ModusListe;      // Punkte von " ~M~odus "
extern List* EingabeListe;    // Punkte von " ~E~ingaben "
extern List* AnalyseListe;    // Punkte von " ~A~nalyse "
extern List* ProtokollListe;  // Punkte von " ~P~rotokoll "
extern List* HilfeListe;      // " ~H~ilfe " hat keine Punkte

// Legt die sieben Listen an (noch leer); Terminalinit ruft es vor Menuepunkte_anhaengen.
void Menuelisten_anlegen();
// Haengt alle Punkte an; die Sperren folgen Modusnummer und Protokoll.
void Menuepunkte_anhaengen();
// Haengt die Eintraege der Menueleiste an, jeder mit seiner Liste.
void Menueleiste_anhaengen();
// Loescht den ganzen Baum (MenuListe mit allem); die Listenzeiger werden null.
void Menuebaum_loeschen();

// Sperrt in ModusListe den Punkt des Modus m und gibt die anderen frei.
void Modusmenue_setzen(int m);
// Setzt die beiden ersten Protokollpunkte nach dem Zustand an (Protokoll).
void Protokollmenue_setzen(Boolean an);

// Der naechste freie Punkt nach (vorwaerts) bzw. vor (rueckwaerts) Akt, ringfoermig; Akt
// selbst, wenn kein anderer frei ist. Akt null: der erste freie Punkt (oder null).
MenuSub* Naechster_Punkt(List* Punkte, MenuSub* Akt, Boolean vorwaerts);
// Der erste Punkt, dessen Kurzruf taste ist, klein oder gross geschrieben, ob frei oder nicht.
MenuSub* Punkt_zur_Taste(List* Punkte, int taste);
// Der erste Eintrag der Leiste mit diesem Kurzruf (klein oder gross), sonst null.
MenuZeile* Eintrag_zur_Taste(int taste);
// Neue Position des Ausgabebereichs fuer eine Rolltaste der Hauptschleife, oder -1, wenn
// taste keine Rolltaste ist. Zeilen = LINES.
int Rollposition(int taste, int Pos, int Ende, int Zeilen);

// Das Aufklappmenue von AktMenu: waehlen lassen, fuer den gewaehlten Punkt Actionaufruf.
// Gibt die Pfeiltaste zurueck, mit der es verlassen wurde (KEY_LEFT, KEY_RIGHT, 2, 6), sonst 0.
int Submenuaufruf(MenuZeile* AktMenu);

// Der Dialog: Terminalinit, Hauptschleife, Terminalexit.
void Terminalaktion();

#endif  // ORBEL_TERMINAL_MENUE_H_
