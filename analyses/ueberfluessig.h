// Suche nach ueberfluessigen Praemissen.
//
// Baut auf: bitvektor, katalog, protokoll, start, diagramm, urteilsausgabe, beweissuche.

#ifndef ORBEL_ANALYSES_UEBERFLUESSIG_H_
#define ORBEL_ANALYSES_UEBERFLUESSIG_H_

// "Ueberfluessige Praemissen:".
void Ueberfluessiges();

#endif  // ORBEL_ANALYSES_UEBERFLUESSIG_H_
