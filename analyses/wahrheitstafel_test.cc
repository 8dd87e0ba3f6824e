// Die Wahrheitstafel: auf erzeugten Aufgaben der Aussagenlogik sagt sie von jeder Konklusion
// dasselbe wie der Konklusionentest, ihre markierten Zeilen sind genau die Belegungen des
// Tautologietests, und jede Zeile ist eine andere Belegung; dazu die Modusregel.

#include "analyses/wahrheitstafel.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class WahrheitstafelTest : public OrbelTest {};

// Die Zeilen eines Berichts ab seiner Ueberschrift bis zur naechsten Ueberschrift.
std::vector<std::string> Zeilen_nach(const std::string& Text, const std::string& Kopf) {
  std::vector<std::string> Z;
  size_t Pos = Text.find(Kopf + "\n");
  if (Pos == std::string::npos) {
    return Z;
  }
  std::istringstream Ein(Text.substr(Pos));
  for (std::string L; std::getline(Ein, L);) {
    Z.push_back(L);
  }
  return Z;
}

TEST_F(WahrheitstafelTest, WieKonklusionentestUndTautologietest) {
  for (int Saat = 1; Saat <= 80; Saat++) {
    int n = 1 + Saat % 7;
    Lade(2,
         Erzeuge_Aufgabe(2, n, Saat % 5, 1 + Saat % 3, static_cast<unsigned>(Saat),
                         "WAHRHEITSTAFEL"),
         false);
    Ausgabe_leeren();
    Wahrheitstafel();
    ASSERT_EQ(0, Fehler) << Saat;
    std::vector<std::string> Tafel = Zeilen_nach(Ausgabe(), "Wahrheitstafel:");
    ASSERT_GT(Tafel.size(), 4U) << Saat;
    // Zeilen der Tafel: "  Nr  W  F | ... *"; die Nummer zaehlt von 1 ohne Luecke.
    uint64_t Zeilen = uint64_t{1} << Beganz;
    std::set<std::string> Markiert;
    std::set<std::string> Belegungen;
    for (uint64_t z = 0; z < Zeilen; z++) {
      const std::string& L = Tafel[4 + z];
      std::istringstream Ein(L);
      uint64_t Nr = 0;
      Ein >> Nr;
      ASSERT_EQ(z + 1, Nr) << Saat << ": " << L;
      uint64_t r = 0;
      for (int k = 0; k < Beganz; k++) {
        std::string W;
        Ein >> W;
        ASSERT_TRUE(W == "W" || W == "F") << L;
        r |= W == "W" ? uint64_t{1} << k : 0;
      }
      std::string Text = Belegungstext(r);
      EXPECT_TRUE(Belegungen.insert(Text).second) << Saat << ": zweimal " << Text;
      if (L.back() == '*') {
        Markiert.insert(" -  " + Text);
      }
    }
    // Die Urteile je Konklusion gegen den Konklusionentest.
    std::vector<std::string> Urteile_der_Tafel;
    for (const std::string& L : Tafel) {
      if (L.rfind("   folgt", 0) == 0) {
        Urteile_der_Tafel.push_back(L);
      }
    }
    ASSERT_EQ(Aufgabenmodell.Konklusionen.size(), Urteile_der_Tafel.size()) << Saat;
    for (size_t i = 0; i < Aufgabenmodell.Konklusionen.size(); i++) {
      Boolean folgt = Konklusiontest(Aufgabenmodell.Konklusionen[i]);
      EXPECT_EQ(folgt, Urteile_der_Tafel[i].rfind("   folgt:", 0) == 0)
          << "Saat " << Saat << ", " << i + 1 << ". Konklusion: " << Urteile_der_Tafel[i];
    }
    // Die markierten Zeilen gegen den Tautologietest.
    Ausgabe_leeren();
    Tautologietest();
    std::set<std::string> Tautologie;
    for (const std::string& L : Zeilen_nach(Ausgabe(), "Tautologietest:")) {
      if (L.rfind(" -  ", 0) == 0 && L != " -  Keine Moeglichkeit") {
        Tautologie.insert(L);
      }
    }
    EXPECT_EQ(Tautologie, Markiert) << "Saat " << Saat;
  }
}

// Ausserhalb der Aussagenlogik sagt eine Zeile, dass es keine Tafel gibt.
TEST_F(WahrheitstafelTest, NurInDerAussagenlogik) {
  for (int m = 0; m < 2; m++) {
    Modus(m);
    Aufgabe("A\nB", m == 0 ? "Alle A sind B" : "A < B");
    Ausgabe_leeren();
    Wahrheitstafel();
    EXPECT_EQ(
        "Wahrheitstafel:\n---------------\n\nEine Wahrheitstafel gibt es nur in der "
        "Aussagenlogik.\n\n",
        Ausgabe());
  }
}

}  // namespace
