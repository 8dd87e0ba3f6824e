/*
 * Runs Hinweis_umbrechen over a table of texts and widths and compares the lines it returns with
 * the expected ones.
 */
#include "terminal/bildschirm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Der Groessenhinweis bricht an Blanks um; nur ein Wort, das fuer keine Zeile reicht, wird
// geteilt.
TEST(Bildschirm, HinweisBrichtAnBlanksUm) {
  const std::string Hinweis = "Das Terminal muss mindestens 20 Zeilen und 58 Spalten haben!";
  struct Fall {
    std::string Text;
    int Breite;
    std::vector<std::string> Soll;
  };
  // The hint has 60 characters, so width 61 keeps it whole and 57 pushes the last word down. At
  // width 20, "mindestens 20 Zeilen" fills its line exactly.
  const Fall Faelle[] = {
      {Hinweis, 80, {Hinweis}},
      {Hinweis, 61, {Hinweis}},
      {Hinweis, 57, {"Das Terminal muss mindestens 20 Zeilen und 58 Spalten", "haben!"}},
      {Hinweis, 20, {"Das Terminal muss", "mindestens 20 Zeilen", "und 58 Spalten", "haben!"}},
      {"ab  Terminal x", 4, {"ab", "Term", "inal", "x"}},
      {"abcd efgh", 4, {"abcd", "efgh"}},
      {"  ", 10, {}},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Hinweis_umbrechen(F.Text, F.Breite)) << F.Text << " / " << F.Breite;
  }
}

}  // namespace
