// Terminal und feste Bildschirmaufteilung.
//
// Baut auf: liste, mystring, menue.

#ifndef ORBEL_TERMINAL_BILDSCHIRM_H_
#define ORBEL_TERMINAL_BILDSCHIRM_H_

#include "foundation/typen.h"

extern Boolean Terminal;  // Terminalinit hat den Bildschirm aufgebaut

// Haengt text an den Ausgabebereich und zeigt dessen Ende; tut nichts, solange kein
// Bildschirm besteht. Der Bildschirmzweig von Schreibe.
void Ausgabe_Bildschirm(const char* text);

// Stellt das Terminal wieder her, falls es im Bildschirmmodus ist (Speichermangel, Signale).
void Terminal_Notende();

#endif  // ORBEL_TERMINAL_BILDSCHIRM_H_
