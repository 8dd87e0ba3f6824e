#include "proof/beweissuche.h"

#include "foundation/liste.h"
#include "task/start.h"

namespace {

// Die Klassen in der Reihenfolge der Bits: allgemein, individuell (Ausschluss), partikulaer,
// individuell (Existenz).
Boolean Passt(int Durchgang, int Art) {
  switch (Durchgang) {
  case 0:
    return Art < 16;
  case 2:
    return Art > 8 && Art < 256;
  default:
    return Art == 256;
  }
}

}  // namespace

// Vier Durchgaenge ueber PraemissenListe, je vom ersten Knoten an; die Praemisse, bei der der
// laufende Zaehler zaehler + 1 erreicht, besitzt das Bit.
Urteile* Urteil_such(int zaehler) {
  int Zahl = 0;
  for (int Durchgang = 0; Durchgang < 4; Durchgang++) {
    for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
      Urteile* U = static_cast<Urteile*>(N);
      if (Passt(Durchgang, U->Nummer) && ++Zahl == zaehler + 1) {
        return U;
      }
    }
  }
  return nullptr;
}
