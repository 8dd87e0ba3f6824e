// Der Zeileneditor fuer die vier Teile der Aufgabe.
//
// Bearbeitet eine Liste von GElemente-Zeilen in einem Fenster ueber dem Ausgabebereich;
// Ctrl-W uebernimmt die Arbeitskopie, ESC verwirft sie. Noch nicht eingebaut: der Aufruf
// kehrt sofort zurueck und laesst Liste und Aenderungsschalter, wie sie sind.
// Baut auf: liste, mystring, bildschirm.

#ifndef ORBEL_TERMINAL_EDITOR_H_
#define ORBEL_TERMINAL_EDITOR_H_

#include "foundation/typen.h"

typedef struct _win_st WINDOW;
class List;

// Bearbeitet EditListe; CEffekt: Aenderungen machen das Diagramm ungueltig (changes).
void Editor(WINDOW* wi, List* EditListe, Boolean CEffekt, const char* Title);

#endif  // ORBEL_TERMINAL_EDITOR_H_
