#include "analyses/bildinhalt.h"

#include <cassert>

#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/zustand.h"

std::string Bildinhalt::Literal(size_t k, Boolean ein) const {
  return ein ? Namen[k] : Verneinung + " " + Namen[k];
}

std::vector<const Bildstern*> Bildinhalt::Sterne_in(uint64_t r) const {
  std::vector<const Bildstern*> In;
  for (const Bildstern& S : Sterne) {
    for (uint64_t f : S.Frei) {
      if (f == r) {
        In.push_back(&S);
        break;
      }
    }
  }
  return In;
}

std::string Widerspruchshinweis(const Bildstern& S) {
  std::string Nummer = std::to_string(S.Praemisse);
  return (S.Individuum ? "Das Individuum " + S.Name + " der " + Nummer + ". Praemisse liegt"
                       : "Der Stern der " + Nummer + ". Praemisse liegt") +
         " ganz in gestrichenen Regionen: die Praemissen widersprechen einander.";
}

// Die Sternbits liegen in der Reihenfolge der Praemissen: erst die der partikulaeren ab
// Streichgrenze, dann die Existenzbits der Individuen ab Sterngrenze (diagramm.h).
Bildinhalt Bildinhalt_lesen() {
  assert(Diagramm != nullptr && Beganz <= Hoechstelemente);
  Bildinhalt B;
  B.Modus = Modusnummer;
  B.Modusname = Modi[Modusnummer];
  B.Verneinung = Events[4];
  if (KoListe != nullptr && KoListe->First() != nullptr) {
    B.Titel = static_cast<GElemente*>(KoListe->First())->Name;
  }
  for (int k = 0; k < Beganz; k++) {
    B.Namen.push_back(static_cast<GElemente*>(GrundelementeListe->NPos(k + 1))->Name);
  }
  for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
    B.Gestrichen.push_back(Diagramm->Region_gestrichen(r));
  }
  int Sternbit = Diagramm->Streichgrenze();
  int Existenzbit = Diagramm->Sterngrenze();
  int Nummer = 0;
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    Nummer++;
    B.Praemissen.push_back(Urteilstext(U->Subjekt, U->Praedikat, U->Nummer));
    if (U->Nummer <= 8) {
      continue;
    }
    Bildstern S;
    S.Praemisse = Nummer;
    S.Individuum = U->Nummer == 256;
    int bit = S.Individuum ? Existenzbit++ : Sternbit++;
    if (S.Individuum) {
      S.Name = U->Subjekt;
    }
    for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
      if (Diagramm->Hat(bit, r)) {
        S.Regionen.push_back(r);
        if (!B.Gestrichen[r]) {
          S.Frei.push_back(r);
        }
      }
    }
    B.Sterne.push_back(S);
  }
  return B;
}
