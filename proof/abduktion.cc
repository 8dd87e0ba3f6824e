#include "proof/abduktion.h"

#include <cstdint>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "proof/beweissuche.h"
#include "proof/partbeweis.h"

namespace {

// Die noch offenen (unverstrichenen) Regionen von R als Primimplikanten, je ein allgemeines
// Urteil auf einer Zeile " -  ...".
void Benoetigte_Beziehungen(Regionen R) {
  R.Ohne(Laufstand.Diagramm->Gestrichen);
  List* Implikanten = Primwuerfel_der_Menge(R, UINT32_MAX);
  UrteilsAusgabe(Implikanten, true, false, 0);
  delete Implikanten;
}

// Die Existenzaussage selbst: eine Region von L ist bewohnt. Gestrichene Regionen ausserhalb
// L koennen nichts enthalten und duerfen die Implikanten vergroessern. Laesst jeder Implikant
// alle Elemente frei, steht die Aussage ueber den ganzen Raum da ("Einige M sind nicht W").
void Existenzaussage(const Regionen& L) {
  Regionen R = Laufstand.Diagramm->Gestrichen;
  R |= L;
  List* Implikanten = Primwuerfel_der_Menge(R, UINT32_MAX);
  List Partikulaere;
  UrteilsAusgabe(Implikanten, false, false, 0, &Partikulaere);
  if (Partikulaere.Empty() && !Implikanten->Empty()) {
    Partikulaere.Append(new Urteilsknoten(Sprache.EinsStr, Sprache.NullStr, 32), Partikulaere.Last);
  }
  Urteilszeilen(&Partikulaere);
  delete Implikanten;
}

// Je Praemisse, deren Sternmenge Q L in einer unverstrichenen Region trifft (am Sternbit
// geprueft, Stueck fuer Stueck), was von Q ausserhalb L noch leer werden muss; hilft keine, die
// Existenzaussage.
void Partikulaere_Abduktion(const Regionen& L) {
  const std::vector<Urteil>& Praemissen = Laufstand.Aufgabenmodell.Praemissen;
  std::vector<int> Bits = Sternbits();
  Boolean geholfen = false;
  for (size_t p = 0; p < Praemissen.size(); p++) {
    const Urteil& U = Praemissen[p];
    if (!Sternpraemisse(U)) {
      continue;
    }
    Boolean Innen = false;
    Boolean Aussen = false;
    Stern_pruefen(U, Bits[p], L, Innen, Aussen);
    if (!Innen) {
      continue;
    }
    Regionen Q = Urteil_Regionen(U);
    if (geholfen) {
      Schreibe(OderStr);
      Schreibe("\n");
    }
    geholfen = true;
    Q.Ohne(L);
    Benoetigte_Beziehungen(Q);
  }
  if (!geholfen) {
    Existenzaussage(L);
  }
}

// Je individuelle Praemisse (Term Y) die Regionen, in denen sich X und Y unterscheiden; jede
// Liste ist fuer sich eine Alternative.
void Individuelle_Abduktion(const Term& X) {
  Boolean erste = true;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    if (!Individuelle_Art(U.Art)) {
      continue;
    }
    if (!erste) {
      Schreibe(OderStr);
      Schreibe("\n");
    }
    erste = false;
    Regionen R = Urteil_Regionen(X, U.Subjekt, Urteilsart::Alle_sind);
    R |= Urteil_Regionen(X, U.Subjekt, Urteilsart::Alles_an_ist_an);
    Benoetigte_Beziehungen(R);
  }
}

}  // namespace

void Abduktion(const Urteil& K) {
  Schreibe("\n");
  Schreibe(Fehlende_Beziehungen);
  Schreibe("\n\n");
  if (Laufstand.Diagramm == nullptr) {
    return;
  }
  if (Allgemeine_Art(K.Art)) {
    Benoetigte_Beziehungen(Urteil_Regionen(K));
  } else if (Partikulaere_Art(K.Art)) {
    Partikulaere_Abduktion(Urteil_Regionen(K));
  } else if (Individuelle_Art(K.Art)) {
    Individuelle_Abduktion(K.Subjekt);
  }
}
