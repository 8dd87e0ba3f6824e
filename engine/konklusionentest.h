// Der Konklusionentest.
//
// Entscheidet, ob ein Urteil aus den Praemissen folgt (Diagramm, bei partikulaeren Urteilen
// auch die Sterne der partikulaeren und individuellen Praemissen selbst), und schreibt den
// Bericht "Konklusionentest:".
// Baut auf: liste, katalog, protokoll, zustand, regionen, diagramm, urteilsausgabe.

#ifndef ORBEL_ENGINE_KONKLUSIONENTEST_H_
#define ORBEL_ENGINE_KONKLUSIONENTEST_H_

#include "foundation/typen.h"
#include "model/urteil.h"

// Wahr, wenn das Urteil der Art mit diesen Termen folgt.
Boolean Konklusiontest(const Term& Subjekt, const Term& Praedikat, Urteilsart Art);
Boolean Konklusiontest(const Urteil& U);
// Die Analyse ueber die Konklusionen von Aufgabenmodell.
void Konklusionentest();

#endif  // ORBEL_ENGINE_KONKLUSIONENTEST_H_
