// Text in Spalten.
//
// Die Berichte mit Tafeln (das Bild des Diagramms, die Wahrheitstafel) setzen Zellen in
// Spalten fester Breite: mittig, rechtsbuendig, ohne Blanks am Zeilenende. Baut auf: typen.

#ifndef ORBEL_FOUNDATION_SPALTEN_H_
#define ORBEL_FOUNDATION_SPALTEN_H_

#include <cstddef>
#include <string>

#include "foundation/typen.h"

// So breit soll eine Tafel eines Berichts hoechstens sein: ein Terminal von 80 Spalten.
constexpr size_t Terminalbreite = 80;

// T in der Mitte einer Spalte der Breite Breite, mit Blanks aufgefuellt (ein laengeres T bleibt
// ganz). Bei ungeradem Rest steht T eine Stelle weiter links, mit rechtslastig weiter rechts.
std::string Mittig(const std::string& T, size_t Breite, Boolean rechtslastig = false);
// T am rechten Rand einer Spalte der Breite Breite.
std::string Rechtsbuendig(const std::string& T, size_t Breite);
// Z ohne die Blanks an seinem Ende.
std::string Ohne_Blanks_am_Ende(std::string Z);

#endif  // ORBEL_FOUNDATION_SPALTEN_H_
