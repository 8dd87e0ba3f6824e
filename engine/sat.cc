#include "engine/sat.h"

#include <cadical.hpp>

#include "foundation/abbruch.h"

namespace {

// Beendet eine laufende Frage, sobald ein Abbruch anliegt.
class Abbruchwaechter : public CaDiCaL::Terminator {
 public:
  bool terminate() override { return Abgebrochen(); }
};

Abbruchwaechter Waechter;

}  // namespace

Satsitzung::Satsitzung(Schaltung& S) : Kreis(S), Loeser(std::make_unique<CaDiCaL::Solver>()) {
  // Entscheidungen zuerst "falsch": kleine Modelle (siehe Kleinste).
  Loeser->set("phase", 0);
  Loeser->set("quiet", 1);
  if (Kreis.Elemente() > 0) {
    Loeser->reserve(Kreis.Elemente());
  }
  Loeser->connect_terminator(&Waechter);
}

Satsitzung::~Satsitzung() {
  Loeser->disconnect_terminator();
}

void Satsitzung::Hinzufuegen(const std::vector<int>& Klauseln) {
  Boolean Leer = true;  // die laufende Klausel hat noch kein Literal
  for (int l : Klauseln) {
    if (l == 0 && Leer) {
      Leere_Klausel = true;
      continue;
    }
    Loeser->add(l);
    Leer = l == 0;
  }
}

void Satsitzung::Nachlesen() {
  const std::vector<int>& D = Kreis.Definitionen();
  for (; Gelesen < D.size(); Gelesen++) {
    Loeser->add(D[Gelesen]);
  }
}

void Satsitzung::Behaupten(Kante a) {
  Puffer.clear();
  Kreis.Behauptung(a, Puffer);
  Nachlesen();
  Hinzufuegen(Puffer);
}

Boolean Satsitzung::Erfuellbar(const std::vector<Kante>& Annahmen) {
  if (Leere_Klausel) {
    return false;
  }
  Puffer.clear();
  for (Kante a : Annahmen) {
    if (a == Schaltung::Falsch) {
      return false;
    }
    if (a != Schaltung::Wahr) {
      Puffer.push_back(Kreis.Literal(a));
    }
  }
  Nachlesen();
  for (int l : Puffer) {
    Loeser->assume(l);
  }
  Zahl_der_Fragen++;
  int Ergebnis = Loeser->solve();
  if (Ergebnis == 0) {
    Unterbrochen = true;
  }
  return Ergebnis == 10;
}

// Von oben nach unten: jedes Bit so klein wie moeglich, solange der Rest erfuellbar bleibt.
// Ein Modell mit einer 0 an der Stelle beweist das schon; gefragt wird nur bei einer 1.
Boolean Satsitzung::Kleinste(std::vector<Kante> Annahmen, std::vector<uint8_t>& M) {
  if (!Erfuellbar(Annahmen)) {
    return false;
  }
  M = Modell();
  for (int k = Kreis.Elemente() - 1; k >= 0 && !Unterbrochen; k--) {
    Kante Null = Schaltung::Nicht(Kreis.Element(k));
    Annahmen.push_back(Null);
    if (M[static_cast<size_t>(k)] == 0) {
      continue;
    }
    if (Erfuellbar(Annahmen)) {
      M = Modell();
    } else {
      Annahmen.back() = Kreis.Element(k);
    }
  }
  return !Unterbrochen;
}

Boolean Satsitzung::Wert(int k) const {
  return Loeser->val(k + 1) > 0;
}

std::vector<uint8_t> Satsitzung::Modell() const {
  std::vector<uint8_t> M(static_cast<size_t>(Kreis.Elemente()));
  for (int k = 0; k < Kreis.Elemente(); k++) {
    M[static_cast<size_t>(k)] = Wert(k) ? 1 : 0;
  }
  return M;
}
