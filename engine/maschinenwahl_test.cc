/*
 * Checks which engine Maschine_fuer picks for tasks described by their sizes alone, without
 * solving anything. Aufgabe_mit builds such a model, one test runs a table of sizes through the
 * cost estimate, and the other sets ORBEL_ENGINE, which overrides the estimate. That variable
 * belongs to the whole process, so the fixture removes it after each test.
 */
#include "engine/maschinenwahl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/regionen.h"

namespace {

// Ein Modell mit n Elementen und den Zahlen der Praemissen und Konklusionen.
Modell Aufgabe_mit(int n, int Allgemeine, int Partikulaere, int Individuelle, int Konklusionen,
                   Modus Logik = Modus::Begriffslogik_KRT) {
  Modell M;
  M.Logik = Logik;
  for (int i = 0; i < n; i++) {
    // The choice takes n from the length of this list, so it needs real entries; their names do
    // not matter.
    M.Elemente.push_back("E" + std::to_string(i));
  }
  M.Allgemeine = Allgemeine;
  M.Partikulaere = Partikulaere;
  M.Individuelle = Individuelle;
  // Default conclusions are enough, because only their number enters the estimate.
  M.Konklusionen.resize(static_cast<size_t>(Konklusionen));
  return M;
}

class MaschinenwahlTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("ORBEL_ENGINE"); }
};

// Kleine Diagramme rechnen die Regionen, grosse der Loeser; ueber der Grenze des
// Regionendiagramms immer der Loeser.
TEST_F(MaschinenwahlTest, NachDerSchaetzung) {
  struct Fall {
    Entscheidung A;
    int n, Allgemeine, Partikulaere, Individuelle, Konklusionen;
    Modus Logik;
    Maschine Soll;
  };
  const Modus KRT = Modus::Begriffslogik_KRT;
  const Modus ALG = Modus::Aussagenlogik;
  // Row 1 has one word and 2 + 1 = 3 passes, about 3 ns against 3000 ns for one solver question:
  // Regionen. Row 3 has 2^24 words and 124 passes, about 2 s, against 174 questions, about 0.5 ms:
  // Sat. With 20 stars, 2^21 classes exceed the limit of 100000 and force Regionen, but only up to
  // MaxGrundelemente, which is checked earlier.
  const Fall Faelle[] = {
      {Entscheidung::Konklusionentest, 3, 2, 0, 0, 1, KRT, Maschine::Regionen},
      {Entscheidung::Konklusionentest, 12, 30, 5, 1, 10, KRT, Maschine::Regionen},
      {Entscheidung::Konklusionentest, 30, 30, 5, 1, 10, KRT, Maschine::Sat},
      {Entscheidung::Konklusionentest, 30, 81, 0, 0, 2, ALG, Maschine::Sat},  // Schubfach
      {Entscheidung::Widerspruchstest, 8, 10, 0, 0, 0, ALG, Maschine::Regionen},
      {Entscheidung::Widerspruchstest, 30, 10, 0, 0, 0, ALG, Maschine::Sat},
      {Entscheidung::Ueberfluessiges, 12, 30, 5, 2, 0, KRT, Maschine::Regionen},
      {Entscheidung::Ueberfluessiges, 26, 30, 5, 2, 0, KRT, Maschine::Sat},
      {Entscheidung::Gegenbeispiele, 10, 30, 5, 1, 10, KRT, Maschine::Regionen},
      {Entscheidung::Gegenbeispiele, 30, 30, 5, 1, 10, KRT, Maschine::Sat},
      // Mehr Sterne, als die Suche des Loesers Klassen bildet: die Regionen.
      {Entscheidung::Gegenbeispiele, 30, 10, 20, 0, 10, KRT, Maschine::Regionen},
      {Entscheidung::Gegenbeispiele, MaxGrundelemente + 1, 10, 20, 0, 10, KRT, Maschine::Sat},
      {Entscheidung::Konklusionentest, MaxGrundelemente + 1, 1, 0, 0, 1, KRT, Maschine::Sat},
  };
  for (const Fall& F : Faelle) {
    Modell M =
        Aufgabe_mit(F.n, F.Allgemeine, F.Partikulaere, F.Individuelle, F.Konklusionen, F.Logik);
    EXPECT_EQ(F.Soll, Maschine_fuer(F.A, M))
        << "Analyse " << static_cast<int>(F.A) << ", n = " << F.n;
  }
}

TEST_F(MaschinenwahlTest, FestgelegtDurchDieUmgebung) {
  Modell Klein = Aufgabe_mit(3, 2, 0, 0, 1);
  Modell Gross = Aufgabe_mit(MaxGrundelemente + 5, 2, 0, 0, 1);
  Maschine M = Maschine::Regionen;
  EXPECT_FALSE(Maschine_festgelegt(M));
  setenv("ORBEL_ENGINE", "sat", 1);
  EXPECT_EQ(Maschine::Sat, Maschine_fuer(Entscheidung::Konklusionentest, Klein));
  setenv("ORBEL_ENGINE", "regionen", 1);
  // The fixed choice is returned before the number of elements is looked at, so it holds even
  // above MaxGrundelemente.
  EXPECT_EQ(Maschine::Regionen, Maschine_fuer(Entscheidung::Konklusionentest, Gross));
  // Ein anderer Wert legt nichts fest.
  setenv("ORBEL_ENGINE", "SAT", 1);
  // The comparison is case-sensitive, so "SAT" counts as not set and the estimate decides again.
  EXPECT_FALSE(Maschine_festgelegt(M));
  EXPECT_EQ(Maschine::Regionen, Maschine_fuer(Entscheidung::Konklusionentest, Klein));
}

}  // namespace
