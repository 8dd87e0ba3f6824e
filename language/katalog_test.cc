/*
 * Pins down the text catalogue in three respects: what the active language table holds before,
 * during and after a mode is set, that headings match their underlines, and which keywords each
 * mode activates. The first two tests call InitStrings and DeleteStrings themselves, while the
 * mode test relies on its fixture. The fixed texts are constants, but Sprache and Laufstand are
 * shared global state, so the order of the calls decides what the checks see.
 */
#include "language/katalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

// Vor der ersten Moduseinstellung sind die aktiven Tabellen leer und die Wahrheitskonstanten
// haben keinen Puffer; DeleteStrings raeumt alles ab.
TEST(KatalogTest, AktiveTabellenLeerBisZurModuseinstellung) {
  InitStrings();
  for (int i = 0; i < 9; i++) {
    // The streamed index names the failing slot. An empty string is required here, not null,
    // because the tokenizer reads the first character of an entry without testing the pointer.
    EXPECT_STREQ("", Sprache.Events[i]) << i;
    EXPECT_STREQ("", Sprache.EventsU[i]) << i;
    EXPECT_STREQ("", Sprache.Sub[i]) << i;
    EXPECT_STREQ("", Sprache.SubU[i]) << i;
  }
  EXPECT_EQ(nullptr, Sprache.EinsStr);
  EXPECT_EQ(nullptr, Sprache.NullStr);
  // The starting texts carry the first entries of Modi and Analysennamen, so reordering those
  // arrays affects these expectations.
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", Laufstand.Moduszeile);
  EXPECT_STREQ("-ANALYSE: KONKLUSIONENTEST-", Laufstand.Analysezeile);
  EXPECT_STREQ("", Laufstand.Dateiname);
  EXPECT_STREQ("", Laufstand.Naechster_Dateiname);
  // Fills the table before the teardown. EinsStr and NullStr are null up to here, so without this
  // step their null checks below would pass even if DeleteStrings cleared nothing.
  Laufstand.Modusnummer = 0;
  Moduseinstellung();
  DeleteStrings();
  EXPECT_EQ(nullptr, Laufstand.Moduszeile);
  EXPECT_EQ(nullptr, Sprache.Events[0]);
  EXPECT_EQ(nullptr, Sprache.EinsStr);
  EXPECT_EQ(nullptr, Sprache.NullStr);
}

// Jede Unterstreichung ist genau so lang wie ihre Ueberschrift; keine Ueberschrift endet mit
// einem Zeilenende, das Banner schon.
TEST(KatalogTest, UeberschriftenUndBanner) {
  InitStrings();
  const struct {
    const char* Ueberschrift;
    const char* Strich;
  } Paare[] = {
      {Praemstr, Praemissenlinie},
      {Konklstr, Konklusionenlinie},
      {Ausfuehrstr, Ausfuehrlinie},
      {Dedukstr, Deduktionslinie},
      {WiderspruchStr, Widerspruchslinie},
      {TautologieStr, Tautologielinie},
      {UeberfluessigeStr, Ueberfluessigenlinie},
  };
  for (const auto& P : Paare) {
    EXPECT_EQ(std::strlen(P.Ueberschrift), std::strlen(P.Strich)) << P.Ueberschrift;
    // strspn counts the leading dashes, so equality with the full length means the line holds
    // nothing else. "Die Praemissen:" has 15 characters and needs 15 dashes.
    EXPECT_EQ(std::strlen(P.Strich), std::strspn(P.Strich, "-")) << P.Ueberschrift;
    // strlen would count a line end too, and the underline would then be one dash longer than the
    // visible heading.
    EXPECT_EQ(nullptr, std::strchr(P.Ueberschrift, '\n')) << P.Ueberschrift;
  }
  std::string Banner(AnalysisStr);
  EXPECT_EQ(std::string(26, ' ') + "O R B E L  -  A N A L Y S E\n", Banner);
  EXPECT_STREQ(" konnte nicht geoeffnet werden!\n", Nicht_geoeffnet);
  EXPECT_STREQ("Heapspeicher voll !\n", SpeicherStr);
  DeleteStrings();
}

class ModusTest : public OrbelTest {};

// Die Schluesselworte, die jeder Modus aktiv macht; ein Moduswechsel ersetzt alle.
TEST_F(ModusTest, ModuswechselSetztAlleAktivenTabellen) {
  struct Fall {
    int Modus;
    const char* Oder;
    const char* OderU;
    const char* Nicht;
    const char* Implikation;
    const char* Sub0;
    const char* SubU1;
    const char* Sub8;
    const char* Widerspruch;
    const char* Eins;
    const char* Null;
  };
  // Neighbouring rows always differ in mode, and mode 0 returns at the end, so leftovers show up.
  // "=>" in Events[6] from mode 2 must be empty again in mode 1, and Sub[8], filled in mode 0,
  // must be empty in mode 2.
  const Fall Faelle[] = {
      {0, "ODER", " ODER ", "NICHT-", "", "Alles an ", "ALLE", " ist ein Individualbegriff",
       "WIDERSPRUECHE", "M", "W"},
      {2, "+", " + ", "-", "=>", " => ", "<=>", "", "TAUTOLOGIETEST", "T", "F"},
      {1, "+", " + ", "-", "", " < ", "/<", "", "WIDERSPRUECHE", "1", "0"},
      {0, "ODER", " ODER ", "NICHT-", "", "Alles an ", "ALLE", " ist ein Individualbegriff",
       "WIDERSPRUECHE", "M", "W"},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    EXPECT_STREQ(F.Oder, Sprache.Events[2]) << F.Modus;
    EXPECT_STREQ(F.OderU, Sprache.EventsU[2]) << F.Modus;
    EXPECT_STREQ(F.Nicht, Sprache.Events[4]) << F.Modus;
    EXPECT_STREQ(F.Implikation, Sprache.Events[6]) << F.Modus;
    // Index 5 doubles as the tokenizer's role for the end of the text. A non-empty entry would be
    // matched inside a line and end the reading of a term early.
    EXPECT_STREQ("", Sprache.Events[5]) << F.Modus;
    // The word boundary tests compare against this entry, so "UND" and "ODER" in mode 0 depend on
    // it being one blank.
    EXPECT_STREQ(" ", Sprache.Events[8]) << F.Modus;
    EXPECT_STREQ(F.Sub0, Sprache.Sub[0]) << F.Modus;
    EXPECT_STREQ(F.SubU1, Sprache.SubU[1]) << F.Modus;
    EXPECT_STREQ(F.Sub8, Sprache.Sub[8]) << F.Modus;
    // Only this analysis name varies with the mode: Widersprueche[1] in mode 2, Widersprueche[0]
    // otherwise.
    EXPECT_STREQ(F.Widerspruch, Sprache.Names[3]) << F.Modus;
    EXPECT_STREQ(F.Eins, Sprache.EinsStr) << F.Modus;
    EXPECT_STREQ(F.Null, Sprache.NullStr) << F.Modus;
  }
  EXPECT_STREQ("WIDERSPRUECHE", Widersprueche[0]);
  EXPECT_STREQ("TAUTOLOGIETEST", Widersprueche[1]);
}

}  // namespace
