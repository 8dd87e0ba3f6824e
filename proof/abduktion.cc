#include "proof/abduktion.h"

#include <cstdint>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/ausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "model/modell.h"
#include "proof/beweiskontext.h"
#include "proof/beweissuche.h"
#include "proof/partbeweis.h"

namespace {

// Die noch offenen (unverstrichenen) Regionen von R als Primimplikanten, je ein allgemeines
// Urteil auf einer Zeile " -  ...".
void Benoetigte_Beziehungen(Beweiskontext& B, Regionen R) {
  R.Ohne(B.Diagramm->Gestrichen);
  List* Implikanten = Primwuerfel_der_Menge(R, UINT32_MAX);
  UrteilsAusgabe(B.Bericht, Implikanten, true, false, 0);
  delete Implikanten;
}

// Die Existenzaussage selbst: eine Region von L ist bewohnt. Gestrichene Regionen ausserhalb
// L koennen nichts enthalten und duerfen die Implikanten vergroessern. Laesst jeder Implikant
// alle Elemente frei, steht die Aussage ueber den ganzen Raum da ("Einige M sind nicht W").
void Existenzaussage(Beweiskontext& B, const Regionen& L) {
  Regionen R = B.Diagramm->Gestrichen;
  R |= L;
  List* Implikanten = Primwuerfel_der_Menge(R, UINT32_MAX);
  List Partikulaere;
  UrteilsAusgabe(B.Bericht, Implikanten, false, false, 0, &Partikulaere);
  if (Partikulaere.Empty() && !Implikanten->Empty()) {
    Partikulaere.Append(new Urteilsknoten(Sprache.EinsStr, Sprache.NullStr, 32), Partikulaere.Last);
  }
  Urteilszeilen(B.Bericht, &Partikulaere);
  delete Implikanten;
}

// Je Praemisse, deren Sternmenge Q L in einer unverstrichenen Region trifft (am Sternbit
// geprueft, Stueck fuer Stueck), was von Q ausserhalb L noch leer werden muss; hilft keine, die
// Existenzaussage.
void Partikulaere_Abduktion(Beweiskontext& B, const Regionen& L) {
  const std::vector<Urteil>& Praemissen = B.Aufgabenmodell.Praemissen;
  std::vector<int> Bits = Sternbits();
  Boolean geholfen = false;
  for (size_t p = 0; p < Praemissen.size(); p++) {
    const Urteil& U = Praemissen[p];
    if (!Sternpraemisse(U)) {
      continue;
    }
    Boolean Innen = false;
    Boolean Aussen = false;
    Stern_pruefen(*B.Diagramm, U, Bits[p], L, Innen, Aussen);
    if (!Innen) {
      continue;
    }
    Regionen Q = Urteil_Regionen(U);
    if (geholfen) {
      B.Bericht.Schreibe(OderStr);
      B.Bericht.Schreibe("\n");
    }
    geholfen = true;
    Q.Ohne(L);
    Benoetigte_Beziehungen(B, Q);
  }
  if (!geholfen) {
    Existenzaussage(B, L);
  }
}

// Je individuelle Praemisse (Term Y) die Regionen, in denen sich X und Y unterscheiden; jede
// Liste ist fuer sich eine Alternative.
void Individuelle_Abduktion(Beweiskontext& B, const Term& X) {
  Boolean erste = true;
  for (const Urteil& U : B.Aufgabenmodell.Praemissen) {
    if (!Individuelle_Art(U.Art)) {
      continue;
    }
    if (!erste) {
      B.Bericht.Schreibe(OderStr);
      B.Bericht.Schreibe("\n");
    }
    erste = false;
    Regionen R = Urteil_Regionen(X, U.Subjekt, Urteilsart::Alle_sind);
    R |= Urteil_Regionen(X, U.Subjekt, Urteilsart::Alles_an_ist_an);
    Benoetigte_Beziehungen(B, R);
  }
}

}  // namespace

void Abduktion(Beweiskontext& B, const Urteil& K) {
  B.Bericht.Schreibe("\n");
  B.Bericht.Schreibe(Fehlende_Beziehungen);
  B.Bericht.Schreibe("\n\n");
  if (B.Diagramm == nullptr) {
    return;
  }
  if (Allgemeine_Art(K.Art)) {
    Benoetigte_Beziehungen(B, Urteil_Regionen(K));
  } else if (Partikulaere_Art(K.Art)) {
    Partikulaere_Abduktion(B, Urteil_Regionen(K));
  } else if (Individuelle_Art(K.Art)) {
    Individuelle_Abduktion(B, K.Subjekt);
  }
}
