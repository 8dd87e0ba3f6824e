// Text in Spalten: das Umbrechen an Blanks mit Anfang und Einzug, auch wenn ein Wort allein
// nicht in eine Zeile passt.

#include "foundation/spalten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SpaltenTest, UmbrechenMitAnfangUndEinzug) {
  struct Fall {
    const char* Name;
    std::string Anfang;
    std::string Text;
    size_t Einzug;
    size_t Breite;
    std::vector<std::string> Soll;
  };
  const Fall Faelle[] = {
      {"passt", "  K1 = ", "a => b", 7, 20, {"  K1 = a => b"}},
      {"genau voll", "", "abc def", 0, 7, {"abc def"}},
      {"umbrochen mit Einzug",
       "1. Konklusion: ",
       "p & q => r + s",
       15,
       24,
       {"1. Konklusion: p & q =>", "               r + s"}},
      {"Blanks im Text zaehlen nicht", "> ", "  a   b  ", 2, 10, {"> a b"}},
      {"Wort laenger als die Zeile",
       "  ",
       "kurz abcdefghijkl x",
       2,
       8,
       {"  kurz", "  abcdef", "  ghijkl", "  x"}},
      {"ohne Text", "  * ", "", 2, 10, {"  *"}},
  };
  for (const Fall& F : Faelle) {
    std::vector<std::string> Ist = Umbrochen(F.Anfang, Woerter(F.Text), F.Einzug, F.Breite);
    EXPECT_EQ(F.Soll, Ist) << F.Name;
    for (const std::string& Z : Ist) {
      EXPECT_LE(Z.size(), F.Breite) << F.Name << ": " << Z;
    }
  }
}

}  // namespace
