// Mengen auf Teilraeumen gegen Probieren aller Regionen: Projektionen, Abhaengigkeit,
// Ueberdeckung durch Primwuerfel (auch ueber den Stellen eines Wortes hinaus) und die
// Auswertung von Termen gegen die Regionenmengen der Maschine.

#include "proof/teilraum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/regionen.h"
#include "language/syntaxcheck.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// Eine zufaellige Menge ueber k Stellen, die nur von den Stellen in Maske abhaengt.
Menge Zufallsmenge(int k, uint32_t Maske, Zufall& Z) {
  Menge M(k, false);
  std::vector<uint8_t> Wert(uint64_t{1} << std::popcount(Maske));
  for (uint8_t& w : Wert) {
    w = Z.Unter(3) == 0 ? 1 : 0;
  }
  for (uint64_t r = 0; r < M.Regionenzahl(); r++) {
    uint64_t i = 0;
    int b = 0;
    for (int j = 0; j < k; j++) {
      if ((Maske >> j) & 1U) {
        i |= ((r >> j) & 1U) << b++;
      }
    }
    if (Wert[i] != 0) {
      M.Setze(r);
    }
  }
  return M;
}

Boolean In_Wuerfel(uint64_t r, Wuerfel w) {
  return (r & w.Eins) == w.Eins && (r & w.Null) == 0;
}

TEST(TeilraumTest, ProjektionenUndTraegerWieProbieren) {
  Zufall Z(7);
  for (int k : {1, 3, 6, 7, 9}) {
    for (int Fall = 0; Fall < 40; Fall++) {
      uint32_t Maske = static_cast<uint32_t>(Z.Naechste()) & ((uint32_t{1} << k) - 1);
      Menge M = Zufallsmenge(k, Maske, Z);
      uint32_t j = static_cast<uint32_t>(Z.Unter(k));
      uint64_t b = uint64_t{1} << j;
      Menge E = M.Es_gibt(uint32_t{1} << j);
      Menge A = M.Fuer_alle(uint32_t{1} << j);
      uint32_t Traeger = 0;
      for (uint64_t r = 0; r < M.Regionenzahl(); r++) {
        Boolean a = M.Enthaelt(r);
        Boolean n = M.Enthaelt(r ^ b);
        EXPECT_EQ(a || n, E.Enthaelt(r)) << k << " " << r;
        EXPECT_EQ(a && n, A.Enthaelt(r)) << k << " " << r;
        for (int i = 0; i < k; i++) {
          Traeger |= M.Enthaelt(r) != M.Enthaelt(r ^ (uint64_t{1} << i)) ? uint32_t{1} << i : 0;
        }
      }
      EXPECT_EQ(Traeger, M.Traeger()) << k;
      EXPECT_EQ(0U, E.Traeger() & ((uint32_t{1} << j) | ~Traeger)) << k;
    }
  }
}

// Die Wuerfel liegen in der Menge, bedecken sie ganz, lassen sich um keine Stelle vergroessern
// und sind nicht ueberfluessig; die leere Menge hat keinen, die volle den leeren Wuerfel.
TEST(TeilraumTest, UeberdeckungDurchPrimwuerfel) {
  EXPECT_TRUE(Ueberdeckung(Menge(4, false)).empty());
  ASSERT_EQ(1U, Ueberdeckung(Menge(4, true)).size());
  EXPECT_EQ((Wuerfel{0, 0}), Ueberdeckung(Menge(4, true))[0]);
  Zufall Z(11);
  for (int k : {2, 5, 8}) {
    for (int Fall = 0; Fall < 30; Fall++) {
      uint32_t Maske = static_cast<uint32_t>(Z.Naechste()) & ((uint32_t{1} << k) - 1);
      Menge M = Zufallsmenge(k, Maske, Z);
      std::vector<Wuerfel> U = Ueberdeckung(M);
      Menge Bedeckt(k, false);
      for (size_t i = 0; i < U.size(); i++) {
        Menge W = Wuerfelmenge(k, U[i]);
        EXPECT_TRUE(W.Teilmenge_von(M)) << k;
        for (int j = 0; j < k; j++) {
          uint32_t b = uint32_t{1} << j;
          if (((U[i].Eins | U[i].Null) & b) != 0) {
            Wuerfel Groesser{U[i].Eins & ~b, U[i].Null & ~b};
            EXPECT_FALSE(Wuerfelmenge(k, Groesser).Teilmenge_von(M)) << k << " Stelle " << j;
          }
        }
        Menge Andere(k, false);
        for (size_t j = 0; j < U.size(); j++) {
          Andere |= j != i ? Wuerfelmenge(k, U[j]) : Menge(k, false);
        }
        EXPECT_FALSE(W.Teilmenge_von(Andere)) << k;
        Bedeckt |= W;
      }
      EXPECT_TRUE(Bedeckt == M) << k;
      for (uint64_t r = 0; r < M.Regionenzahl(); r++) {
        Boolean drin = false;
        for (const Wuerfel& w : U) {
          drin = drin || In_Wuerfel(r, w);
        }
        EXPECT_EQ(M.Enthaelt(r), drin) << k << " " << r;
      }
    }
  }
}

class TeilraumAufgabeTest : public OrbelTest {};

// Ein Term, auf einem Teilraum aus einigen Grundelementen ausgewertet, nennt dieselben
// Regionen wie die Menge der Maschine auf dem ganzen Diagramm (auf den Stellen des Teilraums).
TEST_F(TeilraumAufgabeTest, AuswertungWieDieMaschine) {
  for (int m = 0; m < 3; m++) {
    for (unsigned Saat = 1; Saat <= 20; Saat++) {
      Lade(m, Erzeuge_Aufgabe(m, 7, 6, 4, Saat), true);
      ASSERT_TRUE(Analysevorspiel(true));
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        Termprogramm P(U.Subjekt);
        uint32_t Elemente = Genannte_Elemente(P) | 1U;  // dazu eine fremde Stelle
        Teilraum R(Elemente);
        Menge T = R.Auswerten(P);
        Regionen Ganz = Generate_Menge(U.Subjekt);
        for (uint64_t r = 0; r < T.Regionenzahl(); r++) {
          uint64_t g = R.Aufgaben_Maske(static_cast<uint32_t>(r));
          EXPECT_EQ(Ganz.Enthaelt(g), T.Enthaelt(r)) << U.Subjekt.Text << " " << r;
        }
      }
    }
  }
}

}  // namespace
