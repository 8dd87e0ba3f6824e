// Beweissuche: welche Praemissen die Regionen eines Urteils leer machen.
//
// Die Bits des Diagramms gehoeren den Praemissen in dieser Reihenfolge: die allgemeinen
// Praemissen, die Ausschlussbits der individuellen, die partikulaeren Praemissen, die
// Existenzbits der individuellen (je in der Reihenfolge von PraemissenListe).
// Baut auf: liste, start (PraemissenListe).

#ifndef ORBEL_PROOF_BEWEISSUCHE_H_
#define ORBEL_PROOF_BEWEISSUCHE_H_

class Urteile;

// Die Praemisse (Knoten von PraemissenListe), der das Diagrammbit zaehler gehoert, oder null,
// wenn das Bit hinter der letzten Praemisse liegt.
Urteile* Urteil_such(int zaehler);

#endif  // ORBEL_PROOF_BEWEISSUCHE_H_
