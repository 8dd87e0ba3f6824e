// Primwuerfel von Regionenmengen.
//
// Ein Wuerfel ist ein Feldklammer-Knoten (Nummer1 die festen Einsen, Nummer2 die festen
// Einsen und die freien Bits); er bezeichnet die Regionen r mit Nummer1 <= r <= Nummer2
// bitweise. Die Primwuerfel einer Menge sind die groessten Wuerfel, die ganz in ihr liegen.
// Zwei Suchen finden sie: die verschmelzende von den einzelnen Regionen aufwaerts
// (BottomUpDeduktion) und die teilende vom ganzen Raum abwaerts bis zu einer Tiefe, die die
// Praemissen begrenzen (TopDownDeduktion); NormDeduktion waehlt zwischen beiden. Muessten sie
// sehr viele Wuerfel bilden (die teilende alle, die teilweise in der Menge liegen, bis hinab
// zu einzelnen Regionen; die verschmelzende jeden Wuerfel in einem grossen Stern), holen sie
// die Primwuerfel aus der Zerlegung der Menge (analyses/zerlegung) und ordnen sie, wie sie
// selbst sie gefunden haetten.
//
// Beide Suchen liefern ihre Wuerfel in einer festen Reihenfolge, die die Ausgabe der
// Deduktion bestimmt. Sie vergleichen die Wuerfel nicht paarweise, sondern schlagen Nachbarn
// in Tabellen nach und zaehlen Regionen in Bitfeldern. Die Fassungen mit paarweisem Vergleich
// (..._paarweise) sind ihr Rueckfallweg fuer Eingaben, die die schnellen Wege nicht nehmen
// (die verschmelzende: ungueltige oder doppelte Wuerfel; die teilende: Wuerfel statt
// einzelner Regionen, Bits jenseits von Beganz, doppelte Regionen, mehr als 30 Elemente), und
// der Massstab, an dem Tests und Benchmarks die schnellen Wege messen; sie liefern dieselben
// Listen in derselben Reihenfolge.
//
// Alle gelieferten Listen sind neu und gehoeren dem Aufrufer; die Eingaben bleiben
// unveraendert. Gelesen werden nur die untersten Beganz Bits.
// Baut auf: liste, syntaxcheck (Aufgabenmodell: Praemissen, Masken), diagramm (Beganz),
// urteilsausgabe, zerlegung.

#ifndef ORBEL_ANALYSES_PRIMWUERFEL_H_
#define ORBEL_ANALYSES_PRIMWUERFEL_H_

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/typen.h"

class List;
class Regionen;
struct Duenne_Regionen;

// Zahl der 0-Bits bzw. 1-Bits unter den untersten Beganz Bits von Num.
int Null(unsigned long Num);
int Eins(unsigned long Num);

// Wahr, wenn die Wuerfel (ANum1, ANum2) und (ANum3, ANum4) verschmelzen: sie haben dieselben
// freien Bits und unterscheiden sich in genau einem festen Bit. Dann ist (Num1, Num2) der
// verschmolzene Wuerfel; sonst stehen in Num1 und Num2 die beiden Unterschiede.
Boolean Quine(unsigned long ANum1, unsigned long ANum2, unsigned long ANum3, unsigned long ANum4,
              unsigned long& Num1, unsigned long& Num2);

// Beganz + 1 leere Gruppen (Zwischenergebnis mit Nummer 0 .. Beganz), fuer die verschmelzenden
// Suchen.
List* Neue_Gruppen();
// Die Listen der Gruppen, nach Nummer.
std::vector<List*> Gruppenfeld(List* Gruppen);
// Die Liste der Gruppe mit der Nummer Gruppe in der Gruppenliste Liste5 (Zwischenergebnis), oder
// nullptr, wenn es sie nicht gibt.
List* Gruppenliste(List* Liste5, int Gruppe);
// Fuegt den Wuerfel (Num1, Num2) in Gruppe Null(Num2) der Gruppenliste Liste5 (Zwischenergebnis mit
// Nummer 0 .. Beganz) ein, wenn er dort noch nicht steht.
void Neuer_Eintrag(unsigned long Num1, unsigned long Num2, List* Liste5);

// Alle Primwuerfel der Regionen, die die Wuerfel von Pliste bilden (meist einzelne Regionen).
// Reihenfolge: nach Durchgang (kleinste Wuerfel zuerst), dann nach Gruppe, dann in der
// Reihenfolge ihrer Entstehung.
List* BottomUpDeduktion(List* Pliste);

// Jeder Wuerfel von LetzteEbene in Wuerfel einer Ebene tiefer geteilt: fuer jedes freie Bit
// oberhalb des hoechsten festen Bits, das in Vergleich nicht gesetzt ist, von unten nach oben
// je der Wuerfel mit dem Bit fest 0 und der mit dem Bit fest 1.
List* NeueEbene(List* LetzteEbene, unsigned long Vergleich);

// Die Elementmaske mit den meisten Einsen unter den allgemeinen Praemissen (Allgemein wahr;
// eine individuelle Praemisse zaehlt dann als alle Elemente) oder unter den Praemissen mit
// Art ueber 8 (Allgemein falsch). Bei gleicher Zahl bleibt die erste.
unsigned long MaximumMaske(Boolean Allgemein);

// Die groessten Wuerfel in der Regionenmenge AnfangsListe (einzelne Regionen ohne
// Doppelte), hoechstens so viele feste Bits wie die groesste Praemissenmaske hat. Groessere
// Wuerfel zuerst, innerhalb einer Ebene in Teilungsreihenfolge. Mit Direkte_Ausgabe wird
// jeder Wuerfel geschrieben, sobald er gefunden ist (UrteilsAusgabe, Allgem = Allgemein).
List* TopDownDeduktion(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein);

// Teilende Suche bei mehr als 2^(Beganz/3) Eintraegen, sonst die verschmelzende; dann wird
// Direkte_Ausgabe falsch, denn die verschmelzende Suche schreibt nichts.
List* NormDeduktion(List* AnfangsListe, Boolean& Direkte_Ausgabe, Boolean Allgemein);

// Dieselben Suchen auf einer Regionenmenge des Diagramms statt einer Liste einzelner Regionen:
// gleiche Ergebnisse in gleicher Reihenfolge, aber ohne einen Listenknoten je Region. Die
// teilende Suche liest die Worte der Menge selbst.
List* BottomUpDeduktion_Menge(const Regionen& M);
// Dasselbe auf einer duennen Menge (engine/regionen), mit gleichem Ergebnis.
List* BottomUpDeduktion_duenn(const Duenne_Regionen& M);
List* TopDownDeduktion_Menge(const Regionen& M, Boolean Direkte_Ausgabe, Boolean Allgemein);
List* NormDeduktion_Menge(const Regionen& M, Boolean& Direkte_Ausgabe, Boolean Allgemein);
// Bis zu so vielen Regionen verschmilzt BottomUpDeduktion_Menge sie wirklich; groessere Mengen
// zerlegt sie (analyses/zerlegung) und ordnet die Primwuerfel, wie das Verschmelzen sie
// liefern wuerde. Das Verschmelzen bildet jeden Wuerfel in der Menge, und schon 2^k Regionen
// koennen 3^k davon bilden; die Zerlegung liest jedes Wort der Menge einmal.
constexpr uint64_t Verschmelzungsgrenze = 64;
// Wahr, wenn die Worte einer Menge mehr als Verschmelzungsgrenze gesetzte Bits haben (gezaehlt
// wird nur bis dahin): dann zerlegen die Suchen die Menge, statt zu verschmelzen.
Boolean Zerlegen_lohnt(std::span<const uint64_t> Worte);
// Hoechstens so viele Eintraege (Teilmengen, Schnitte und Wuerfel, je bis zu 64 Bytes) haelt
// eine Zerlegung: bis 2^24 (1 GiB), soweit der Speicher reicht (Verfuegbarer_Speicher).
// Braucht sie mehr, gehen die Suchen ihren eigenen Weg.
uint64_t Zerlegungsgrenze();
// Obergrenze der Bytes, die die verschmelzende Suche fuer Zahl einzelne Regionen braucht.
uint64_t Verschmelzungsbytes(uint64_t Zahl);
// Bytes, die die teilende Suche auf einer Menge ueber Beganz Elementen fuer ihre
// Zusammenfassung der Worte braucht (ohne die Kandidaten, deren Zahl vorher niemand kennt).
uint64_t Teilungsbytes();

// Die teilende Suche ohne die Zerlegung, die TopDownDeduktion fuer Mengen waehlt, in denen sie
// sehr viele Wuerfel pruefen muesste (analyses/zerlegung): ihr Massstab in Tests und
// Benchmarks; gleiche Ergebnisse in gleicher Reihenfolge.
List* TopDownDeduktion_teilend(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein);

// Die Fassungen mit paarweisem Vergleich der Wuerfel: der Rueckfallweg der beiden Suchen oben
// und ihr Massstab in Tests und Benchmarks; gleiche Ergebnisse in gleicher Reihenfolge.
List* BottomUpDeduktion_paarweise(List* Pliste);
List* TopDownDeduktion_paarweise(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein);

#endif  // ORBEL_ANALYSES_PRIMWUERFEL_H_
