// Der Konklusionentest.
//
// Entscheidet, ob ein Urteil aus den Praemissen folgt (Diagramm, bei partikulaeren Urteilen
// auch die Sterne der partikulaeren und individuellen Praemissen selbst), und schreibt den
// Bericht "Konklusionentest:".
// Baut auf: liste, katalog, bericht, zustand, regionen, diagramm, urteilsausgabe.

#ifndef ORBEL_ENGINE_KONKLUSIONENTEST_H_
#define ORBEL_ENGINE_KONKLUSIONENTEST_H_

#include <cstddef>

#include "foundation/typen.h"
#include "model/urteil.h"

class Ausgabe;
struct Analysekontext;

// Wahr, wenn das Urteil der Art mit diesen Termen folgt.
Boolean Konklusiontest(const Term& Subjekt, const Term& Praedikat, Urteilsart Art);
Boolean Konklusiontest(const Urteil& U);
// Die Zeile einer Konklusion in den Berichten: ihre Nummer, ". Konklusion: ", das Urteil, 19
// Blanks, "<FOLGT>" oder "<FOLGT NICHT>" und das Zeilenende, in A (ohne A: in den Lauf).
void Konklusionszeile(Ausgabe& A, size_t Nummer, const Urteil& K, Boolean Folgt);
void Konklusionszeile(size_t Nummer, const Urteil& K, Boolean Folgt);
// "Konklusionentest:" und je Konklusion ihre Zeile mit "<FOLGT>" oder "<FOLGT NICHT>".
void Konklusionentest(const Analysekontext& K);

#endif  // ORBEL_ENGINE_KONKLUSIONENTEST_H_
