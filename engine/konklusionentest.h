// Der Konklusionentest.
//
// Entscheidet, ob ein Urteil aus den Praemissen folgt (Diagramm, bei partikulaeren Urteilen
// auch die Sterne der partikulaeren und individuellen Praemissen selbst), und schreibt den
// Bericht "Konklusionentest:".
// Baut auf: liste, katalog, protokoll, zustand, regionen, diagramm, urteilsausgabe.

#ifndef ORBEL_ENGINE_KONKLUSIONENTEST_H_
#define ORBEL_ENGINE_KONKLUSIONENTEST_H_

#include "foundation/typen.h"

// Wahr, wenn das Urteil der Art Nummer mit diesen normalisierten Termen folgt. Die Texte
// bleiben unveraendert.
Boolean Konklusiontest(char*& Subjekt, char*& Praedikat, int Nummer);
// Die Analyse ueber KonklusionenListe.
void Konklusionentest();

#endif  // ORBEL_ENGINE_KONKLUSIONENTEST_H_
