// Die Primwuerfelsuchen durch paarweisen Vergleich: der Massstab der schnellen Suchen.
//
// So, wie man die Suchen von Hand fuehrt: beim Verschmelzen jeder Wuerfel einer Gruppe mit
// jedem der naechsten, beim Teilen jeder Kandidat gegen jede Region der Menge gezaehlt und
// gegen jedes fruehere Ergebnis geprueft. Langsam, aber ohne Tabellen, Bitfelder und Zerlegung
// leicht nachzupruefen. Tests und Benchmarks messen an ihnen die schnellen Suchen
// (analyses/primwuerfel, das Verschmelzen mit Zitaten in proof/beweissuche): gleiche Ergebnisse
// in gleicher Reihenfolge. Alle Listen sind neu und gehoeren dem Aufrufer, die Eingaben bleiben
// unveraendert; gelesen werden nur die untersten n Bits. Nur fuer Tests und Benchmarks
// (Bibliothek orbel_referenz). Baut auf: liste, beweissuche, beweisschritt.

#ifndef ORBEL_TESTS_REFERENZSUCHEN_H_
#define ORBEL_TESTS_REFERENZSUCHEN_H_

#include <cstdint>
#include <span>

#include "foundation/typen.h"

class List;

// Neue Liste der Regionen als einzelne Wuerfel (Feldklammer r, r), in ihrer Reihenfolge: die
// Eingabe der paarweisen Suchen.
List* Regionsliste(std::span<const uint32_t> Regionen);

// Wahr, wenn die Wuerfel (a1, a2) und (b1, b2) verschmelzen: sie haben dieselben freien Bits
// und unterscheiden sich in genau einem festen Bit. Dann ist (m1, m2) der verschmolzene
// Wuerfel; sonst stehen in m1 und m2 die beiden Unterschiede.
Boolean Quine(uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2, uint32_t& m1, uint32_t& m2);

// Fuegt den Wuerfel (m1, m2) in die Gruppe seiner festen Nullen unter n Elementen ein (Gruppen
// ist eine Liste von Zwischenergebnis mit den Nummern 0 .. n), wenn er dort noch nicht steht.
void Neuer_Eintrag(uint32_t m1, uint32_t m2, List* Gruppen, int n);

// Jeder Wuerfel von LetzteEbene in Wuerfel einer Ebene tiefer geteilt: fuer jedes freie Bit
// oberhalb des hoechsten festen Bits, das in Vergleich nicht gesetzt ist, von unten nach oben
// je der Wuerfel mit dem Bit fest 0 und der mit dem Bit fest 1.
List* NeueEbene(List* LetzteEbene, uint32_t Vergleich, int n);

// Alle Primwuerfel der Wuerfel von Wuerfel (Feldklammer, meist einzelne Regionen) durch
// Verschmelzen: je Durchgang jeder Wuerfel der Gruppe i (i feste Nullen) mit jedem der Gruppe
// i+1. Reihenfolge: nach Durchgang (kleinste Wuerfel zuerst), dann nach Gruppe, dann wie sie
// entstehen.
List* Verschmelzen_paarweise(List* Wuerfel, int n);

// Die Primwuerfel mit hoechstens Hoechstens_fest festen Bits der Regionen von Regionen
// (einzelne Regionen ohne Doppelte) durch Teilen vom ganzen Raum abwaerts: groessere Wuerfel
// zuerst, innerhalb einer Ebene in Teilungsreihenfolge.
List* Teilen_paarweise(List* Regionen, int n, int Hoechstens_fest);

// Dieselben Ebenen und Endschritte wie BottomUpBeweis (proof/beweissuche) fuer Wuerfelschritte
// ueber n Elementen, durch Vergleich aller Paare benachbarter Gruppen.
List* BottomUpBeweis_paarweise(List* Pliste, List*& EndListe, Boolean Allgem, int n);

#endif  // ORBEL_TESTS_REFERENZSUCHEN_H_
