#include "engine/klauseln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/sat.h"
#include "foundation/liste.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

using Kante = Schaltung::Kante;

// Die Belegung der Region r ueber n Grundelementen: Bit k von r ist das Grundelement k.
std::vector<uint8_t> Belegung(uint64_t r, int n) {
  std::vector<uint8_t> W(static_cast<size_t>(n));
  for (int k = 0; k < n; k++) {
    W[static_cast<size_t>(k)] = (r >> k) & 1U;
  }
  return W;
}

// Die Annahmen, die genau die Region r festlegen.
std::vector<Kante> Region(const Schaltung& S, uint64_t r) {
  std::vector<Kante> A;
  for (int k = 0; k < S.Elemente(); k++) {
    A.push_back(((r >> k) & 1U) != 0 ? S.Element(k) : Schaltung::Nicht(S.Element(k)));
  }
  return A;
}

class KlauselnTest : public OrbelTest {
 protected:
  // Die Regionenmenge eines Programms im aktuellen Diagramm.
  static Regionen Menge(const Termprogramm& P) {
    Regionen M(Laufstand.Diagramm->Regionenzahl);
    for (Blockauswertung B(P); B.Naechster();) {
      std::copy(B.Worte(), B.Worte() + B.Laenge(), M.Worte.begin() + B.Anfang());
    }
    return M;
  }

  // Alle Praemissen und Konklusionen der geladenen Aufgabe, ein Individuum als "Einige S sind
  // S" (die Regionen seines Terms).
  static std::vector<Urteil> Urteile() {
    std::vector<Urteil> U;
    for (const std::vector<Urteil>* L :
         {&Laufstand.Aufgabenmodell.Praemissen, &Laufstand.Aufgabenmodell.Konklusionen}) {
      for (Urteil V : *L) {
        if (Individuelle_Art(V.Art)) {
          V.Art = Urteilsart::Einige_sind;
        }
        U.push_back(V);
      }
    }
    return U;
  }
};

TEST_F(KlauselnTest, VereinfachtUndTeiltKnoten) {
  Schaltung S(3);
  Kante A = S.Element(0);
  Kante B = S.Element(1);
  EXPECT_EQ(A, S.Und(A, Schaltung::Wahr));
  EXPECT_EQ(Schaltung::Falsch, S.Und(A, Schaltung::Falsch));
  EXPECT_EQ(Schaltung::Falsch, S.Und(A, Schaltung::Nicht(A)));
  EXPECT_EQ(A, S.Und(A, A));
  EXPECT_EQ(Schaltung::Falsch, S.Xor(A, A));
  EXPECT_EQ(Schaltung::Wahr, S.Xor(A, Schaltung::Nicht(A)));
  EXPECT_EQ(Schaltung::Nicht(B), S.Xor(B, Schaltung::Wahr));
  size_t Vorher = S.Knotenzahl();
  Kante AB = S.Und(A, B);
  EXPECT_EQ(AB, S.Und(B, A));
  EXPECT_EQ(S.Xor(A, B), Schaltung::Nicht(S.Xor(Schaltung::Nicht(A), B)));
  EXPECT_EQ(Vorher + 2, S.Knotenzahl());
  EXPECT_EQ(Schaltung::Wahr, S.Und_aller({}));
  EXPECT_EQ(Schaltung::Falsch, S.Oder_aller({}));
}

// Jede Kante einer Schaltung aus erzeugten Urteilen aller Modi bezeichnet genau die Regionen,
// die die Regionenmaschine aus demselben Urteil rechnet: ausgewertet, als Literal unter den
// Annahmen einer Region und behauptet.
TEST_F(KlauselnTest, KantenWieRegionenmengen) {
  for (int m = 0; m < 3; m++) {
    for (unsigned Saat = 1; Saat <= 4; Saat++) {
      int n = 3 + static_cast<int>(Saat) % 4;
      Lade(m, Erzeuge_Aufgabe(m, n, 6, 4, Saat), false);
      ASSERT_TRUE(Analysevorspiel(true));
      Schaltung S(Laufstand.Diagrammelemente);
      Satsitzung Frei(S);
      for (const Urteil& U : Urteile()) {
        Regionen M = Menge(Urteilsprogramm(U));
        Kante q = S.Urteil_von(U);
        Satsitzung Behauptet(S);
        Behauptet.Behaupten(q);
        for (uint64_t r = 0; r < M.Anzahl(); r++) {
          SCOPED_TRACE("Modus " + std::to_string(m) + ", Saat " + std::to_string(Saat) +
                       ", Region " + std::to_string(r));
          EXPECT_EQ(M.Enthaelt(r), S.Auswerten(q, Belegung(r, Laufstand.Diagrammelemente)));
          std::vector<Kante> A = Region(S, r);
          EXPECT_EQ(M.Enthaelt(r), Behauptet.Erfuellbar(A));
          A.push_back(q);
          EXPECT_EQ(M.Enthaelt(r), Frei.Erfuellbar(A));
          A.back() = Schaltung::Nicht(q);
          EXPECT_EQ(!M.Enthaelt(r), Frei.Erfuellbar(A));
        }
      }
    }
  }
}

// Die kleinste Region einer Menge ist ihre erste; ohne Region keine.
TEST_F(KlauselnTest, KleinsteRegion) {
  for (unsigned Saat = 1; Saat <= 6; Saat++) {
    Lade(2, Erzeuge_Aufgabe(2, 7, 5, 3, Saat), false);
    ASSERT_TRUE(Analysevorspiel(true));
    Schaltung S(Laufstand.Diagrammelemente);
    Satsitzung L(S);
    for (const Urteil& U : Urteile()) {
      Regionen M = Menge(Urteilsprogramm(U));
      std::vector<uint8_t> Modell;
      Boolean Gefunden = L.Kleinste({S.Urteil_von(U)}, Modell);
      ASSERT_EQ(!M.Leer(), Gefunden);
      if (Gefunden) {
        EXPECT_EQ(Belegung(M.Naechste(0), Laufstand.Diagrammelemente), Modell);
      }
    }
  }
}

// Ueber 64 Grundelementen sucht Kleinste die Einsen durch Halbierung; das Ergebnis ist
// dasselbe wie Bit fuer Bit von oben. Zufaellige Klauseln ueber 200 Grundelementen, teils
// unter Annahmen, die die oberen Bits festlegen.
TEST_F(KlauselnTest, KleinsteUeberVielenGrundelementen) {
  const int n = 200;
  Zufall Z(7);
  for (int Runde = 0; Runde < 20; Runde++) {
    Schaltung S(n);
    Satsitzung L(S);
    for (int c = 0; c < 60; c++) {
      Kante K = Schaltung::Falsch;
      for (int i = 0; i < 3; i++) {
        Kante x = S.Element(Z.Unter(n));
        K = S.Oder(K, Z.Unter(3) == 0 ? Schaltung::Nicht(x) : x);
      }
      L.Behaupten(K);
    }
    std::vector<Kante> Annahmen;
    int Bis = n;
    if (Runde % 2 == 1) {
      Bis = n - 20;
      for (int k = n - 1; k >= Bis; k--) {
        Annahmen.push_back(Z.Unter(4) == 0 ? S.Element(k) : Schaltung::Nicht(S.Element(k)));
      }
    }
    // Die Vergleichsrechnung: von oben jedes Bit auf 0, wenn das erfuellbar bleibt.
    std::vector<Kante> Weg = Annahmen;
    Boolean Erfuellbar = L.Erfuellbar(Weg);
    std::vector<uint8_t> Soll;
    for (int k = Bis - 1; k >= 0 && Erfuellbar; k--) {
      Weg.push_back(Schaltung::Nicht(S.Element(k)));
      if (!L.Erfuellbar(Weg)) {
        Weg.back() = S.Element(k);
      }
    }
    if (Erfuellbar) {
      ASSERT_TRUE(L.Erfuellbar(Weg));
      Soll = L.Modell();
    }
    std::vector<uint8_t> Ist;
    ASSERT_EQ(Erfuellbar, L.Kleinste(Annahmen, Ist, Runde % 2 == 1 ? Bis : -1)) << Runde;
    if (Erfuellbar) {
      EXPECT_EQ(Soll, Ist) << Runde;
    }
  }
}

// Behauptete Kanten gelten in jeder weiteren Frage; Falsch macht alles unerfuellbar.
TEST_F(KlauselnTest, SitzungBehaeltBehauptetes) {
  Schaltung S(2);
  Kante A = S.Element(0);
  Kante B = S.Element(1);
  Satsitzung L(S);
  L.Behaupten(S.Oder(A, B));
  EXPECT_TRUE(L.Erfuellbar({Schaltung::Nicht(A)}));
  EXPECT_TRUE(L.Wert(1));
  EXPECT_FALSE(L.Erfuellbar({Schaltung::Nicht(A), Schaltung::Nicht(B)}));
  EXPECT_TRUE(L.Erfuellbar({}));
  L.Behaupten(S.Xor(A, B));
  EXPECT_FALSE(L.Erfuellbar({A, B}));
  EXPECT_TRUE(L.Erfuellbar({A}));
  EXPECT_FALSE(L.Wert(1));
  L.Behaupten(Schaltung::Falsch);
  EXPECT_FALSE(L.Erfuellbar({}));
  EXPECT_GE(5U, L.Fragen());  // Zeugen frueherer Fragen beantworten manche ohne Loeser
}

// Ein tief verschachtelter Term braucht keinen Aufrufstapel: X & ( Y + ( X & ( Y + ... ) ) ).
TEST_F(KlauselnTest, TiefeTermeOhneRekursion) {
  Termbauer T;
  const int Tiefe = 100000;
  for (int i = 0; i < Tiefe; i++) {
    T.Element(static_cast<uint32_t>(i % 2));
    T.Operator(i % 2 == 0 ? Term::Art::Und : Term::Art::Oder);
    T.Auf();
  }
  T.Element(0);
  for (int i = 0; i < Tiefe; i++) {
    T.Zu();
  }
  Schaltung S(2);
  Kante q = S.Term_von(T.Fertig(""));
  Satsitzung L(S);
  L.Behaupten(q);
  std::vector<uint8_t> Modell;
  ASSERT_TRUE(L.Kleinste({}, Modell));
  EXPECT_EQ(Belegung(1, 2), Modell);
  EXPECT_FALSE(L.Erfuellbar({Schaltung::Nicht(S.Element(0))}));
  EXPECT_TRUE(S.Auswerten(q, Belegung(3, 2)));
}

}  // namespace
