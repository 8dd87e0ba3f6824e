// Grundtypen des Programms.
//
// Boolean ist der Typ jedes Schalters und jedes Ja/Nein-Ergebnisses (ein Byte, false = 0,
// true = 1).

#ifndef ORBEL_FOUNDATION_TYPEN_H_
#define ORBEL_FOUNDATION_TYPEN_H_

using Boolean = bool;

#endif  // ORBEL_FOUNDATION_TYPEN_H_
