#include "engine/sat.h"

#include <algorithm>
#include <bit>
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
  // Der Loeser misst die Zeit jeder Frage; die Prozesszeit (getrusage, ein Systemaufruf) kostet
  // bei Tausenden kleiner Fragen mehr als das Loesen, die Uhrzeit nicht.
  Loeser->set("realtime", 1);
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
  Zeugen_auswerten();
  Gueltige &= Schaltung::Wort(Zeugen, a);
}

void Satsitzung::Zeugen_auswerten() {
  if (Zeugen.empty()) {
    Zeugen.assign(static_cast<size_t>(Kreis.Elemente()) + 1, 0);
    Zeugen[0] = ~uint64_t{0};
  }
  Kreis.Worte_auswerten(Zeugen);
}

// Die Grundelemente des Modells gehen in Bit Naechster_Platz ihrer Worte; die Knoten darueber
// werden neu ausgewertet (fuer alle Zeugen, das kostet einen Gang ueber die Schaltung).
void Satsitzung::Zeuge_aufnehmen() {
  Zeuge = Naechster_Platz;
  Naechster_Platz = (Naechster_Platz + 1) % 64;
  uint64_t Bit = uint64_t{1} << Zeuge;
  Zeugen.resize(static_cast<size_t>(Kreis.Elemente()) + 1);
  for (int k = 0; k < Kreis.Elemente(); k++) {
    uint64_t& W = Zeugen[static_cast<size_t>(k) + 1];
    W = Loeser->val(k + 1) > 0 ? (W | Bit) : (W & ~Bit);
  }
  Zeugen_auswerten();
  Gueltige |= Bit;
}

Boolean Satsitzung::Erfuellbar(const std::vector<Kante>& Annahmen) {
  if (Leere_Klausel) {
    return false;
  }
  Zeugen_auswerten();
  uint64_t Passend = Gueltige;
  for (Kante a : Annahmen) {
    if (a == Schaltung::Falsch) {
      return false;
    }
    Passend &= Schaltung::Wort(Zeugen, a);
  }
  if (Passend != 0) {
    Zeuge = std::countr_zero(Passend);
    return true;
  }
  Puffer.clear();
  for (Kante a : Annahmen) {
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
  if (Ergebnis == 10) {
    Zeuge_aufnehmen();
  }
  return Ergebnis == 10;
}

// Von oben nach unten: jedes Bit so klein wie moeglich, solange der Rest erfuellbar bleibt.
// Bei wenigen Grundelementen Bit fuer Bit: ein Modell mit einer 0 an der Stelle beweist das
// schon, gefragt wird nur bei einer 1. Bei vielen sucht eine Halbierung die naechste 1 des
// Minimums: die kleinste Stelle j, ab der bis zur Grenze alles 0 sein kann (darunter steht dann
// bei j-1 eine 1); so kostet jede 1 des Minimums etwa log2(n) Fragen statt einer je Stelle.
Boolean Satsitzung::Kleinste(std::vector<Kante> Annahmen, std::vector<uint8_t>& M, int Bis) {
  if (!Erfuellbar(Annahmen)) {
    return false;
  }
  M = Modell();
  int Oben = Bis < 0 ? Kreis.Elemente() : std::min(Bis, Kreis.Elemente());
  auto Null = [&](int k) { return Schaltung::Nicht(Kreis.Element(k)); };
  if (Oben <= 64) {
    for (int k = Oben - 1; k >= 0 && !Unterbrochen; k--) {
      Annahmen.push_back(Null(k));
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
  // Nullen ab j bis unter Oben, zu den festen Annahmen.
  auto Nullen_ab = [&](int j) {
    std::vector<Kante> A = Annahmen;
    for (int k = Oben - 1; k >= j; k--) {
      A.push_back(Null(k));
    }
    return A;
  };
  while (Oben > 0 && !Unterbrochen) {
    int h = Oben - 1;
    while (h >= 0 && M[static_cast<size_t>(h)] == 0) {
      h--;
    }
    if (h < 0) {
      break;  // unter Oben ist alles 0
    }
    int Unten = 0;
    int Ab = h + 1;  // ab hier bis Oben alles 0: erfuellbar (M)
    while (Unten < Ab && !Unterbrochen) {
      int Mitte = Unten + (Ab - Unten) / 2;
      if (Erfuellbar(Nullen_ab(Mitte))) {
        Ab = Mitte;
        M = Modell();
      } else {
        Unten = Mitte + 1;
      }
    }
    if (Ab == 0) {
      break;
    }
    // Jedes Modell mit Nullen ab Ab hat bei Ab-1 eine 1, auch M.
    Annahmen = Nullen_ab(Ab);
    Annahmen.push_back(Kreis.Element(Ab - 1));
    Oben = Ab - 1;
  }
  return !Unterbrochen;
}

Boolean Satsitzung::Wert(int k) const {
  return ((Zeugen[static_cast<size_t>(k) + 1] >> Zeuge) & 1U) != 0;
}

std::vector<uint8_t> Satsitzung::Modell() const {
  std::vector<uint8_t> M(static_cast<size_t>(Kreis.Elemente()));
  for (int k = 0; k < Kreis.Elemente(); k++) {
    M[static_cast<size_t>(k)] = Wert(k) ? 1 : 0;
  }
  return M;
}
