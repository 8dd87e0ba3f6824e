// Primwuerfel einer Regionenmenge durch Zerlegung nach dem hoechsten Element.
//
// Die Menge f ueber m Elementen zerfaellt am Element m in die Haelfte ohne es (f0) und die mit
// ihm (f1). Ihre Primwuerfel sind die Primwuerfel von f0 UND f1 (das Element frei), dazu jeder
// Primwuerfel von f0, der nicht in f1 liegt, mit dem Element fest 0 und jeder von f1, der
// nicht in f0 liegt, mit ihm fest 1. Gleiche Teilmengen kommen in einer Menge mit Ordnung
// haeufig vor (leer, voll, dieselbe Haelfte unter verschiedenen Vorgaben); die Zerlegung
// fasst sie zu einem Graphen zusammen und rechnet jede nur einmal. Die Arbeit waechst so mit
// der Zahl verschiedener Teilmengen und Primwuerfel, nicht mit der Zahl der Regionen oder
// der Wuerfel, die teilweise in der Menge liegen.
// Baut auf: nichts ausser der Standardbibliothek.

#ifndef ORBEL_ANALYSES_ZERLEGUNG_H_
#define ORBEL_ANALYSES_ZERLEGUNG_H_

#include <cstddef>
#include <cstdint>
#include <vector>

// Ein Wuerfel als feste Bits und ihre Werte (Eins liegt in Fest).
struct Festwuerfel {
  uint32_t Fest;
  uint32_t Eins;
  bool operator==(const Festwuerfel&) const = default;
};

// Vorbedingung: 0 <= n <= 30; Worte haelt die Menge ueber n Elementen (Bit r%64 von Wort r/64
// ist Region r; max(1, 2^n/64) Worte, bei n < 6 nur die untersten 2^n Bits gueltig).
// Nachbedingung: alle Primwuerfel der Menge mit hoechstens MaxFest festen Bits, ohne
// bestimmte Reihenfolge. Hoechstens Grenze Eintraege im Zwischenspeicher (je Teilmenge zwei,
// je Schnitt zweier Teilmengen einer, je gemerkte Liste einer und einer je Wuerfel darin, jeder
// bis zu 64 Bytes); waechst die Rechnung darueber, ist das Ergebnis leer und Erschoepft wahr.
std::vector<Festwuerfel> Primwuerfel_zerlegt(const uint64_t* Worte, int n, int MaxFest,
                                             uint64_t Grenze, bool& Erschoepft);

// Dasselbe fuer eine duenne Menge: die k Worte, die nicht 0 sind, mit ihren Wortnummern
// (aufsteigend, jede kleiner als max(1, 2^n/64)); die uebrigen Worte sind 0. Die Arbeit waechst
// mit k, nicht mit 2^n.
std::vector<Festwuerfel> Primwuerfel_zerlegt_duenn(const uint64_t* Nummern, const uint64_t* Worte,
                                                   size_t k, int n, int MaxFest, uint64_t Grenze,
                                                   bool& Erschoepft);

#endif  // ORBEL_ANALYSES_ZERLEGUNG_H_
