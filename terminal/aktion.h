// Ausfuehrung der Menuepunkte.
//
// Actionaufruf macht aus dem gewaehlten Punkt die Arbeit des Programms: Dateioperationen,
// Moduswechsel, Bearbeiten der vier Teile der Aufgabe, die Analysen (mit ihrem Namen in der
// Statuszeile, solange sie laufen), die Protokollpunkte und die Hilfe. Die Aktionstabelle in
// aktion.cc haengt an den Kurzrufen des Menuebaums in menue.cc (beide gehoeren zusammen).
// Baut auf: mystring, katalog, aufgabe, protokoll, start, konklusionentest, die Analysen,
// ausfuehrlich, bildschirm, menue, editor, dateidialog, betrachter.

#ifndef ORBEL_TERMINAL_AKTION_H_
#define ORBEL_TERMINAL_AKTION_H_

#include <string>

#include "foundation/typen.h"

class MenuZeile;
class MenuSub;

// Fuehrt den Punkt des Eintrags Menu aus (nach dem Kurzruf beider); eine Kombination ohne
// Zeile in der Tabelle tut nichts. Fuer " ~H~ilfe " ist Punkt null.
void Actionaufruf(MenuZeile* Menu, MenuSub* Punkt);

// Nimmt das Protokoll nicht mehr auf, was geschrieben wird (die Datei liess sich nicht
// schreiben oder nach dem Betrachten nicht wieder oeffnen), schaltet es aus und sagt es in
// einem Meldungsfenster. Actionaufruf ruft es nach jeder Aktion, der Dialog einmal zu Beginn
// (Start: das Protokoll, das "/c" einschaltete, liess sich nicht anlegen).
void Protokoll_ueberwachen(Boolean Start);

// Eine Nachricht, die die Hauptschleife bis zur naechsten Taste statt des Hilfetexts in die
// Statuszeile schreibt (nach " ~B~ild ": wo das Bild liegt); leer, wenn keine wartet. Nehmen
// gibt sie zurueck und vergisst sie.
std::string Statusnachricht_nehmen();

// Wechselt nach Rueckfrage in den Modus m (0 KRT, 1 SWD, 2 Aussagenlogik) und leert dabei die
// Aufgabe; im Modus m selbst geschieht nichts.
void Moduswechsel(int m);

// Der Text des Infofensters (Programm, Version, Datum).
const char* Infotext();

#endif  // ORBEL_TERMINAL_AKTION_H_
