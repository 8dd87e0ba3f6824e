// Terminalart: ob das Terminal aus TERM den festen Bildschirm zeigen kann.
//
// Eigene Quelle, weil term.h Makros fuer jede Faehigkeit definiert (lines, columns, ...), die
// sonst mit Namen der Bildschirmteile zusammenstiessen. Baut auf: typen.

#ifndef ORBEL_TERMINAL_TERMINALART_H_
#define ORBEL_TERMINAL_TERMINALART_H_

#include "foundation/typen.h"

// Wahr, wenn es zu TERM eine Terminalbeschreibung gibt und das Terminal den Cursor an eine
// Stelle setzen kann (Faehigkeit "cup"); falsch ohne TERM, bei einer unbekannten Art und bei
// "dumb". Fragt nur die Beschreibung ab, gibt sie wieder frei und schreibt nichts.
Boolean Terminal_brauchbar();

#endif  // ORBEL_TERMINAL_TERMINALART_H_
