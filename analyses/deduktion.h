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
struct Modell;

// Hoechstens so viele Elemente legt ein allgemeines Urteil fest, das die Deduktion durch
// Teilen findet: so viele, wie die groesste Elementmaske einer allgemeinen Praemisse von Mo
// hat, mit einer individuellen Praemisse alle n.
int Hoechstens_feste_Bits(const Modell& Mo, int n);

// "Die Deduktion:".
void Deduktion(const Analysekontext& K);

#endif  // ORBEL_ANALYSES_DEDUKTION_H_
