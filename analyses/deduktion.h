// Die Deduktion: alles, was aus den Praemissen folgt.
//
// In drei Teilen: die allgemeinen Urteile, die die gestrichenen Regionen zusammenfassen (ihre
// Primwuerfel), je Stern ein partikulaeres Urteil ueber seine unverstrichenen Regionen (gleiche
// Urteile einmal) und die Grundelemente, die dieselben unverstrichenen Regionen decken wie der
// Term einer individuellen Praemisse. Beginnt mit dem Vorspiel der Analysen.
// Baut auf: liste, katalog, bericht, zustand, regionen, diagramm, konklusionentest,
// urteilsausgabe, primwuerfel.

#ifndef ORBEL_ANALYSES_DEDUKTION_H_
#define ORBEL_ANALYSES_DEDUKTION_H_

struct Analysekontext;

// "Die Deduktion:".
void Deduktion(const Analysekontext& K);

#endif  // ORBEL_ANALYSES_DEDUKTION_H_
