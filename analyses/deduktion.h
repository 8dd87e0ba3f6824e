// Die Deduktion: alles, was aus den Praemissen folgt.
//
// Baut auf: katalog, protokoll, start, diagramm, konklusionentest, urteilsausgabe,
// primwuerfel.

#ifndef ORBEL_ANALYSES_DEDUKTION_H_
#define ORBEL_ANALYSES_DEDUKTION_H_

// "Die Deduktion:".
void Deduktion();

#endif  // ORBEL_ANALYSES_DEDUKTION_H_
