// Text in Spalten: das Umbrechen an Blanks mit Anfang und Einzug, auch wenn ein Wort allein
// nicht in eine Zeile passt; Breiten in Zeichen, in UTF-8 wie in Latin-1.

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

// Ein Umlaut in UTF-8 ist ein Zeichen aus zwei Bytes, in Latin-1 eines aus einem: beide nehmen
// eine Spalte ein, und kein Zeichen wird geteilt.
TEST(SpaltenTest, UmlauteNehmenEineSpalteEin) {
  const std::string Utf8 = "n\xc3\xa4sse";  // "naesse" mit einem Umlaut, 5 Zeichen
  const std::string Latin1 = "n\xe4sse";
  for (const std::string& T : {Utf8, Latin1}) {
    EXPECT_EQ(5U, Spaltenbreite(T)) << T;
    EXPECT_EQ(7U, Spaltenbreite(Mittig(T, 7)));
    EXPECT_EQ(" " + T + " ", Mittig(T, 7)) << T;
    EXPECT_EQ("   " + T, Rechtsbuendig(T, 8)) << T;
    EXPECT_EQ(T.substr(0, T.size() - 3), Auf_Spalten(T, 2)) << T;
    EXPECT_EQ(T + "  ", Auf_Spalten(T, 7)) << T;
  }
  // Ein Wort, das nicht in die Zeile passt, wird hinter dem Umlaut geteilt, nicht in ihm.
  std::vector<std::string> Zeilen = Umbrochen("", {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4"}, 0, 3);
  EXPECT_EQ((std::vector<std::string>{"\xc3\xa4\xc3\xb6\xc3\xbc", "\xc3\xa4"}), Zeilen);
  Zeilen = Umbrochen("> ", {"x", "\xc3\xa4\xc3\xa4\xc3\xa4"}, 2, 5);
  EXPECT_EQ((std::vector<std::string>{"> x", "  \xc3\xa4\xc3\xa4\xc3\xa4"}), Zeilen);
}

}  // namespace
