// Die Arten der Urteile.
//
// Jedes Urteil sagt ueber eine Regionenmenge, die aus den Mengen S und P seiner beiden Terme
// entsteht, dass sie leer ist (allgemeine Arten) oder dass eine ihrer Regionen bewohnt ist
// (partikulaere Arten); ein Individualbegriff sagt, dass sein Term genau ein Ding nennt. Die
// Werte sind die Nummern, unter denen die Arten in Tabellen und Tests stehen (Zweierpotenzen
// ausser den beiden Arten der Aussagenlogik, 5 und 6); die Klassen fragt man nur mit den drei
// Praedikaten unten ab. Baut auf: typen.

#ifndef ORBEL_MODEL_URTEILSART_H_
#define ORBEL_MODEL_URTEILSART_H_

#include <cstdint>

#include "foundation/typen.h"

enum class Urteilsart : int32_t {
  Alles_an_ist_nicht_an = 1,   // "Alles an S ist nicht an P": nicht-S und nicht-P leer
  Alles_an_ist_an = 2,         // "Alles an S ist an P": nicht-S und P leer
  Alle_sind = 4,               // "Alle S sind P", "S < P", "S => P": S und nicht-P leer
  Formel = 5,                  // eine Formel der Aussagenlogik: nicht-S leer (S = P)
  Aequivalenz = 6,             // "S <=> P": S und nicht-P oder nicht-S und P leer
  Alle_sind_nicht = 8,         // "Alle S sind nicht P": S und P leer
  Einige_sind = 16,            // "Einige S sind P": S und P bewohnt
  Einige_sind_nicht = 32,      // "Einige S sind nicht P", "S /< P": S und nicht-P bewohnt
  Etwas_an_ist_nicht_an = 64,  // "Etwas an S ist nicht an P": nicht-S und P bewohnt
  Etwas_an_ist_an = 128,       // "Etwas an S ist an P": nicht-S und nicht-P bewohnt
  Individualbegriff = 256,     // "S ist ein Individualbegriff", "S ^I" (P = S)
};

// Die Nummer der Art (ihr Wert).
constexpr int32_t Artnummer(Urteilsart Art) {
  return static_cast<int32_t>(Art);
}

// Die drei Klassen: allgemein 1, 2, 4, 5, 6, 8; partikulaer 16, 32, 64, 128; individuell 256.
constexpr Boolean Allgemeine_Art(Urteilsart Art) {
  return Artnummer(Art) < 16;
}
constexpr Boolean Partikulaere_Art(Urteilsart Art) {
  return Artnummer(Art) > 8 && Artnummer(Art) < 256;
}
constexpr Boolean Individuelle_Art(Urteilsart Art) {
  return Art == Urteilsart::Individualbegriff;
}
// Dieselben fuer eine Artnummer, wie sie die Textknoten (Urteilsknoten, Textschritt) tragen.
constexpr Boolean Allgemeine_Art(int32_t Nummer) {
  return Allgemeine_Art(static_cast<Urteilsart>(Nummer));
}
constexpr Boolean Partikulaere_Art(int32_t Nummer) {
  return Partikulaere_Art(static_cast<Urteilsart>(Nummer));
}
constexpr Boolean Individuelle_Art(int32_t Nummer) {
  return Individuelle_Art(static_cast<Urteilsart>(Nummer));
}

// Wie die Regionenmenge einer Art aus S und P entsteht: Und (die beiden, wo verlangt
// verneint, geschnitten), Entweder (die Regionen, in denen genau einer gilt), Nur_Subjekt
// (nicht-S) oder Keine (der Individualbegriff hat keine solche Menge).
enum class Verknuepfung : uint8_t { Und, Entweder, Nur_Subjekt, Keine };
struct Urteilsmenge {
  Verknuepfung Wie;
  Boolean Subjekt_verneint;    // bei Und
  Boolean Praedikat_verneint;  // bei Und
};

// 1, 128: nicht-S und nicht-P    2, 64: nicht-S und P    4, 32: S und nicht-P
// 8, 16: S und P                 5: nicht-S              6: S entweder P
constexpr Urteilsmenge Menge_der_Art(Urteilsart Art) {
  switch (Art) {
  case Urteilsart::Alles_an_ist_nicht_an:
  case Urteilsart::Etwas_an_ist_an:
    return {Verknuepfung::Und, true, true};
  case Urteilsart::Alles_an_ist_an:
  case Urteilsart::Etwas_an_ist_nicht_an:
    return {Verknuepfung::Und, true, false};
  case Urteilsart::Alle_sind:
  case Urteilsart::Einige_sind_nicht:
    return {Verknuepfung::Und, false, true};
  case Urteilsart::Alle_sind_nicht:
  case Urteilsart::Einige_sind:
    return {Verknuepfung::Und, false, false};
  case Urteilsart::Formel:
    return {Verknuepfung::Nur_Subjekt, true, false};
  case Urteilsart::Aequivalenz:
    return {Verknuepfung::Entweder, false, false};
  case Urteilsart::Individualbegriff:
    break;
  }
  return {Verknuepfung::Keine, false, false};
}

// Die Art mit der Nummer n, oder false, wenn n keine ist.
constexpr Boolean Art_der_Nummer(int32_t n, Urteilsart& Art) {
  switch (n) {
  case 1:
  case 2:
  case 4:
  case 5:
  case 6:
  case 8:
  case 16:
  case 32:
  case 64:
  case 128:
  case 256:
    Art = static_cast<Urteilsart>(n);
    return true;
  default:
    return false;
  }
}

#endif  // ORBEL_MODEL_URTEILSART_H_
