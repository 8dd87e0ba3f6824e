#include "analyses/ueberfluessig.h"

#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/bitvektor.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "proof/beweissuche.h"
#include "task/protokoll.h"
#include "task/start.h"

namespace {

// Die weggelassenen Bits der laufenden Suche; jede Ebene setzt ihr Bit und nimmt es wieder.
Bit_Vektor* TestVektor = nullptr;

// Je Sternbit seine unverstrichenen Regionen; fuer die ganze Suche einmal berechnet.
std::vector<Regionen> Freie_Sterne;

int Streichende() {
  return AllgemPrae + IndiviPrae;
}

int Sternende() {
  return AllgemPrae + IndiviPrae + PartikPrae;
}

// Allgemeiner Test: jede gestrichene Region bleibt durch ein behaltenes Streichbit
// gestrichen.
Boolean Streichungen_bleiben(Bit_Vektor* Test) {
  Regionen Behalten(Diagramm->Anz_Elemente());
  for (int j = 0; j < Streichende(); j++) {
    if (Test->BVWert(j) == 0) {
      Behalten |= Diagramm->Spalten[j];
    }
  }
  return Diagramm->Gestrichen.Teilmenge_von(Behalten);
}

// Wahr, wenn das Sternbit q noch gilt: weder q selbst noch (beim Existenzbit eines
// Individuums) dessen Ausschlussbit ist weggelassen; wer ein Individuum weglaesst, laesst
// beide Bits weg.
Boolean Stern_behalten(int q, Bit_Vektor* Test) {
  if (Test->BVWert(q) != 0) {
    return false;
  }
  if (q >= Sternende()) {
    return Test->BVWert(AllgemPrae + (q - Sternende())) == 0;
  }
  return true;
}

// Sterntest: der Existenzanspruch des Sternbits b folgt aus einem behaltenen Stern q mit
// unverstrichenen Regionen, die alle in den Sternregionen von b liegen. Es zaehlen die
// partikulaeren Praemissen, mit mitIndividuen auch die Existenzbits der Individuen.
Boolean Stern_getragen(int b, Boolean mitIndividuen, Bit_Vektor* Test) {
  int Ende = mitIndividuen ? Bit_Vektor_Laenge : Sternende();
  for (int q = Streichende(); q < Ende; q++) {
    const Regionen& Frei = Freie_Sterne[q - Streichende()];
    if (Stern_behalten(q, Test) && !Frei.Leer() && Frei.Teilmenge_von(Diagramm->Spalten[b])) {
      return true;
    }
  }
  return false;
}

// Der Sterntest einer individuellen Praemisse (Ausschlussbit b): waehrend des Tests steht ihr
// Existenzbit statt ihres Ausschlussbits in Test.
Boolean Individuum_getragen(int b, Bit_Vektor* Test) {
  int Existenz = Sternende() + (b - AllgemPrae);
  *Test -= b;
  *Test += Existenz;
  Boolean getragen = Stern_getragen(Existenz, true, Test);
  *Test -= Existenz;
  *Test += b;
  return getragen;
}

// Wahr, wenn Bit b zusaetzlich zu den weggelassenen entbehrlich ist; b steht schon in Test.
Boolean Entbehrlich(int b, Bit_Vektor* Test) {
  if (b < Streichende()) {
    if (!Streichungen_bleiben(Test)) {
      return false;
    }
    return b < AllgemPrae || Individuum_getragen(b, Test);
  }
  return Stern_getragen(b, false, Test);
}

// Je Sternbit seine unverstrichenen Regionen aus dem aktuellen Diagramm.
void Sterne_vorbereiten() {
  Freie_Sterne.clear();
  for (int q = Streichende(); q < Bit_Vektor_Laenge; q++) {
    Regionen Frei = Diagramm->Spalten[q];
    Frei.Ohne(Diagramm->Gestrichen);
    Freie_Sterne.push_back(Frei);
  }
}

}  // namespace

void Ueberfluess(int zaehler, int spaces, Bit_Vektor* Test) {
  if (Freie_Sterne.size() != static_cast<size_t>(Bit_Vektor_Laenge - Streichende())) {
    Sterne_vorbereiten();
  }
  for (int b = zaehler; b < Sternende(); b++) {
    *Test += b;
    if (Entbehrlich(b, Test)) {
      Urteile* U = Urteil_such(b);
      Schreibe(std::string(static_cast<size_t>(spaces), ' ').c_str());
      if (U != nullptr) {
        PrintUrteil(U->Subjekt, U->Praedikat, U->Nummer);
      }
      Schreibe("\n");
      Ueberfluess(b + 1, spaces + 2, Test);
    }
    *Test -= b;
  }
}

void Ueberfluessiges() {
  if (!Analysevorspiel(false)) {
    return;
  }
  Schreibe(UeberfluessigeStr);
  Schreibe("\n");
  Schreibe(UeberfluessigeStr2);
  Schreibe("\n\n");
  if (Beganz > 0) {
    Sterne_vorbereiten();
    TestVektor = new Bit_Vektor(0);
    Ueberfluess(0, 0, TestVektor);
    delete TestVektor;
    TestVektor = nullptr;
    Freie_Sterne.clear();
  }
  Schreibe("\n");
}
