// Die Dateidialoge: Aufgabe laden und unter neuem Namen speichern.
//
// Noch nicht eingebaut: beide Aufrufe kehren sofort zurueck, ohne etwas zu laden oder zu
// speichern. Baut auf: liste, mystring, aufgabe, start, bildschirm, menue.

#ifndef ORBEL_TERMINAL_DATEIDIALOG_H_
#define ORBEL_TERMINAL_DATEIDIALOG_H_

typedef struct _win_st WINDOW;

// Fragt nach einem Dateinamen (Vorschlag DateiName2), speichert die Aufgabe darunter und
// macht ihn zum Namen der aktuellen Aufgabe.
void Speichern_als(WINDOW* wi, char*& DateiName2, const char* Title);
// Zeigt die Aufgabendateien des Arbeitsverzeichnisses und laedt die gewaehlte.
void Aufgabe_laden(WINDOW* wi, const char* DateiName3, const char* Title);

#endif  // ORBEL_TERMINAL_DATEIDIALOG_H_
