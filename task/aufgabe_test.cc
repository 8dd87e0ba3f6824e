#include "task/aufgabe.h"

#include <gtest/gtest.h>

#include "tests/testhilfe.h"

namespace {

class AufgabeTest : public OrbelTest {};

TEST_F(AufgabeTest, Geruest) {
  Aufgabe("A\nB", "Alle A sind B");
  EXPECT_EQ("A\nB\n", Zeilen_von(GrListe));
  Schreibe("x");
  EXPECT_EQ("x", Ausgabe());
}

}  // namespace
