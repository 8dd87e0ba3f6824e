// Welche Maschine eine Analyse rechnet: das Regionendiagramm oder das Satdiagramm.
//
// Die Analysen, die nur entscheiden (Konklusionentest, Widerspruchs- und Tautologietest,
// Ueberfluessiges, Gegenbeispiele), laufen auf beiden Maschinen mit denselben Berichten. Die
// Deduktion, der ausfuehrliche Test und das Bild brauchen das Regionendiagramm, also
// hoechstens MaxGrundelemente (30) Grundelemente. Die Wahl: die Umgebungsvariable
// ORBEL_ENGINE ("regionen" oder "sat") legt die Maschine fest; sonst rechnet ueber
// MaxGrundelemente die SAT-Maschine und darunter, was die Schaetzung der Kosten billiger
// findet (maschinenwahl.cc sagt, wie sie schaetzt). Baut auf: regionen (MaxGrundelemente),
// modell.

#ifndef ORBEL_ENGINE_MASCHINENWAHL_H_
#define ORBEL_ENGINE_MASCHINENWAHL_H_

#include <cstdint>

#include "model/modell.h"

enum class Maschine : uint8_t { Regionen, Sat };

// Die Analysen, die auf beiden Maschinen laufen.
enum class Entscheidung : uint8_t {
  Konklusionentest,
  Widerspruchstest,
  Ueberfluessiges,
  Gegenbeispiele
};

// Hoechste Zahl von Grundelementen der SAT-Maschine. Der Loeser zaehlt Variablen in 32 Bit; die
// Grenze haelt eine Aufgabe, die der Loeser noch fasst, aber kein Mensch mehr liest, von den
// Analysen fern, deren Berichte mit den Grundelementen wachsen (eine Belegung je Zeile).
constexpr int MaxSatGrundelemente = 100000;

// Die Maschine, die ORBEL_ENGINE festlegt; sonst false.
bool Maschine_festgelegt(Maschine& M);
// Die Maschine fuer die Analyse A auf der Aufgabe M (siehe oben).
Maschine Maschine_fuer(Entscheidung A, const Modell& M);

#endif  // ORBEL_ENGINE_MASCHINENWAHL_H_
