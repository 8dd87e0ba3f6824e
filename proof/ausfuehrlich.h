// Die ausfuehrliche Analyse: zu jeder Konklusion ein Beweis oder die fehlenden Beziehungen.
//
// Baut auf: katalog, protokoll, start, konklusionentest.

#ifndef ORBEL_PROOF_AUSFUEHRLICH_H_
#define ORBEL_PROOF_AUSFUEHRLICH_H_

// "Ausfuehrliche Analyse:". Beweise und Abduktion sind noch nicht eingebaut; bis dahin
// schreibt die Analyse nichts.
void Ausfuehrliche_Analyse();

#endif  // ORBEL_PROOF_AUSFUEHRLICH_H_
