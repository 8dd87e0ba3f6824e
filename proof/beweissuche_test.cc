#include "proof/beweissuche.h"

#include <gtest/gtest.h>

#include "foundation/liste.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

class BeweissucheTest : public OrbelTest {};

// Die Bits folgen den Klassen: allgemeine, individuelle (Ausschluss), partikulaere,
// individuelle (Existenz), je in Listenreihenfolge, auch wenn die Liste sie mischt.
TEST_F(BeweissucheTest, UrteilSuchFolgtDerBitordnung) {
  const struct {
    const char* Subjekt;
    int Art;
  } Praemissen[] = {{"P1", 16},  {"A1", 4},   {"I1", 256}, {"A2", 8},
                    {"P2", 128}, {"I2", 256}, {"A3", 5}};
  for (const auto& P : Praemissen) {
    PraemissenListe->Append(new Urteile(P.Subjekt, P.Subjekt, P.Art), PraemissenListe->Last);
  }
  const char* Erwartet[] = {"A1", "A2", "A3", "I1", "I2", "P1", "P2", "I1", "I2"};
  for (int b = 0; b < 9; b++) {
    Urteile* U = Urteil_such(b);
    ASSERT_NE(nullptr, U) << b;
    EXPECT_STREQ(Erwartet[b], U->Subjekt) << b;
  }
  EXPECT_EQ(nullptr, Urteil_such(9));
  EXPECT_EQ(nullptr, Urteil_such(-1));
  PraemissenListe->Delete();
  EXPECT_EQ(nullptr, Urteil_such(0));
}

}  // namespace
