// Was die Beweise der ausfuehrlichen Analyse bekommen.
//
// Die ausfuehrliche Analyse reicht ihren Beweisen und Vorschlaegen (beweis, partbeweis,
// abduktion) in einem Beweiskontext, was sie aus ihrem Analysekontext lesen: das Modell, das
// Regionendiagramm, die Ausgabe fuer den Bericht und das Zeichen, auf das sie aufhoeren; dazu
// zaehlt er die geschriebenen Schritte des laufenden Beweises. Er besitzt nichts ausser dem
// Zaehler. Baut auf: abbruch.

#ifndef ORBEL_PROOF_BEWEISKONTEXT_H_
#define ORBEL_PROOF_BEWEISKONTEXT_H_

#include <cstdint>

#include "foundation/abbruch.h"

class Ausgabe;
class Regionendiagramm;
struct Modell;

struct Beweiskontext {
  const Modell& Aufgabenmodell;      // die gepruefte Aufgabe mit ihren Praemissen
  const Regionendiagramm* Diagramm;  // das Diagramm der Praemissen; null: keines
  Ausgabe& Bericht;                  // wohin Beweise und Vorschlaege gehen
  const Abbruch& Halt;               // die Beweise hoeren auf, sobald es abgebrochen ist
  // Die Nummer des zuletzt geschriebenen Schritts; jeder Beweis beginnt bei 0.
  int32_t Schritt = 0;

  Boolean Abgebrochen() const { return Halt.Abgebrochen(); }
};

#endif  // ORBEL_PROOF_BEWEISKONTEXT_H_
