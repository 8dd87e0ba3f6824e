// Die ausfuehrliche Analyse: zu jeder Konklusion, ob sie folgt, und dann ihr Beweis oder die
// Beziehungen, die noch fehlen.
//
// Baut auf: liste, fortschritt, katalog, bericht, analysekontext, diagramm, konklusionentest,
// beweiskontext, beweis, abduktion.

#ifndef ORBEL_PROOF_AUSFUEHRLICH_H_
#define ORBEL_PROOF_AUSFUEHRLICH_H_

struct Analysekontext;

// "Ausfuehrliche Analyse:" mit Unterstrich, dann je Konklusion (ab 1 nummeriert) die Zeile
// "n. Konklusion: ", das Urteil, 19 Blanks, "<FOLGT>" oder "<FOLGT NICHT>", darauf der Beweis
// oder die fehlenden Beziehungen und eine Leerzeile; am Ende eine Leerzeile. Nach einem
// Syntaxfehler schreibt die Analyse nichts.
void Ausfuehrliche_Analyse(const Analysekontext& K);

#endif  // ORBEL_PROOF_AUSFUEHRLICH_H_
