// Ein Urteil der Aufgabe als Wert.
//
// Art, Subjekt und Praedikat, beide als Programm (model/term) mit ihrem normalisierten Text.
// Ein Individualbegriff hat als Praedikat eine Kopie des Subjekts; eine Formel der
// Aussagenlogik (Urteilsart::Formel) ebenso. Baut auf: urteilsart, term.

#ifndef ORBEL_MODEL_URTEIL_H_
#define ORBEL_MODEL_URTEIL_H_

#include "model/term.h"
#include "model/urteilsart.h"

struct Urteil {
  Urteilsart Art = Urteilsart::Alle_sind;
  Term Subjekt;
  Term Praedikat;
  bool operator==(const Urteil&) const = default;
};

#endif  // ORBEL_MODEL_URTEIL_H_
