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

// Der Name der Aufgabe in der Statuszeile: passt er nicht, bleibt sein Ende, an einer
// Zeichengrenze; Steuerzeichen erscheinen als "?".
TEST(Bildschirm, DateifeldZeigtDasEndeDesNamens) {
  struct Fall {
    const char* Name;
    int Breite;
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"barbara.orb", 11, "barbara.orb"},
      {"barbara.orb", 10, ""},
      {"examples/aussagenlogik.orb", 16, "...agenlogik.orb"},
      {"\xc3\xbc"
       "bung/b\xc3\xa4ume.orb",
       12, "...b\xc3\xa4ume.orb"},
      {"b\xc3\xa4ume.orb", 9, "b\xc3\xa4ume.orb"},
      {"a\x1b]0;x.orb", 20, "a?]0;x.orb"},
      {"baum.orb", 7, ""},
      {"lange_aufgabe.orb", 10, ""},
      {"", 20, ""},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Dateifeldtext(F.Name, F.Breite)) << F.Name << " / " << F.Breite;
  }
}

}  // namespace
