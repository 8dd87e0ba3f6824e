#include "foundation/bericht.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/abbruch.h"

namespace {

// Was beim Ziel ankam: je Aufruf der Text und ob er mit einem Zeilenende endete.
std::vector<std::pair<std::string, Boolean>> Angekommen;

void Sammeln(const char* text, Boolean Zeilenende) {
  Angekommen.emplace_back(text, Zeilenende);
}

// Meldet fuer einen Fall das Sammelziel an und danach das bisherige Ziel wieder.
class BerichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Angekommen.clear();
    Abbruch_zuruecksetzen();
    Bisher = Berichtsziel_anmelden(Sammeln);
  }
  void TearDown() override {
    Zeile_abschliessen();
    Berichtsziel_anmelden(Bisher);
    Abbruch_zuruecksetzen();
  }
  Berichtsziel Bisher = nullptr;
};

TEST_F(BerichtTest, SchreibeGibtJedenTextAnsZiel) {
  Schreibe("Die Deduktion:");
  Schreibe("\n");
  Schreibe("");
  Schreibe(nullptr);
  Laufausgabe().Schreibe("ab\ncd\n");
  ASSERT_EQ(3u, Angekommen.size());
  EXPECT_EQ("Die Deduktion:", Angekommen[0].first);
  EXPECT_FALSE(Angekommen[0].second);
  EXPECT_EQ("\n", Angekommen[1].first);
  EXPECT_TRUE(Angekommen[1].second);
  EXPECT_EQ("ab\ncd\n", Angekommen[2].first);
  EXPECT_TRUE(Angekommen[2].second);
}

TEST_F(BerichtTest, ZeileAbschliessenNurBeiOffenerZeile) {
  Schreibe("offen");
  Zeile_abschliessen();
  Zeile_abschliessen();
  ASSERT_EQ(2u, Angekommen.size());
  EXPECT_EQ("\n", Angekommen[1].first);
}

TEST_F(BerichtTest, NachDemAbbruchKommtNichtsAn) {
  Abbrechen(Abbruchgrund::Taste);
  Schreibe("weg\n");
  EXPECT_TRUE(Angekommen.empty());
}

TEST_F(BerichtTest, OhneZielGehtNichtsHin) {
  Berichtsziel_anmelden(nullptr);
  Schreibe("nirgends\n");
  EXPECT_TRUE(Angekommen.empty());
}

}  // namespace
