#include "foundation/bericht.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"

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

namespace {

// Jenseits der Grenze eines Abschnitts erreicht eine Zeile das Ziel nicht mehr (der Bildschirm
// sieht dort am Zeilenende nach ESC); Schreibe sieht dann selbst nach: eine Schleife, die nur
// noch gezaehlte Zeilen schreibt, laesst sich anhalten.
int Nachgesehen = 0;
void Zaehle_Nachsehen() {
  Nachgesehen++;
}
void Nichts_zeigen(const char*, uint64_t, uint64_t) {}
void Nichts_wegnehmen() {}

TEST_F(BerichtTest, AusgelasseneZeilenSehenNachDemAbbruch) {
  const Fortschrittsanzeige Anzeige = {Nichts_zeigen, Nichts_wegnehmen, Zaehle_Nachsehen};
  Fortschritt_anzeigen(&Anzeige);
  Fortschritt_beginnen("Test");
  {
    Berichtsabschnitt Abschnitt("Der Test");
    for (uint64_t i = 0; i < BERICHTSZEILEN; i++) {
      Schreibe("Zeile\n");
    }
    ASSERT_TRUE(Abschnitt.Voll());
    Nachgesehen = 0;
    // Hoechstens alle 20 ms wird nachgesehen; die Schleife laeuft, bis es geschah (oder 10 s).
    auto Ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Nachgesehen == 0 && std::chrono::steady_clock::now() < Ende) {
      Schreibe("ausgelassen\n");
    }
    Abbrechen(Abbruchgrund::Taste);
  }
  Fortschritt_beenden();
  Fortschritt_anzeigen(nullptr);
  EXPECT_GT(Nachgesehen, 0);
}

}  // namespace
