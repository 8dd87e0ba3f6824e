#include "terminal/betrachter.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Die Zeilen als Texte mit ihrer Breite, je mit '|' abgeschlossen.
std::string Zeilen(const std::string& Text) {
  std::string S;
  for (const Textzeile& Z : Zeilen_teilen(Text)) {
    S += Text.substr(Z.Anfang, Z.Laenge) + ":" + std::to_string(Z.Spalten) + "|";
  }
  return S;
}

// Zeilen enden nur am Zeilenende, nie an der Breite des Fensters.
TEST(Betrachter, ZeilenEndenAmZeilenende) {
  struct Fall {
    std::string Text;
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"", ""},
      {"\n", ":0|"},
      {"abc\ndef\n", "abc:3|def:3|"},
      {"abc\n\n", "abc:3|:0|"},
      {"abc\r\nx\r", "abc:3|x\r:2|"},  // CR vor LF gehoert zum Zeilenende
      // Die letzte Zeile ohne Zeilenende zaehlt mit, eine leere nicht.
      {"abc\nxy", "abc:3|xy:2|"},
      {std::string(200, 'x') + "\n", nullptr},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll != nullptr ? F.Soll : std::string(200, 'x') + ":200|", Zeilen(F.Text))
        << F.Text;
  }
}

// Ein Ausschnitt ab Spalte Links: breite Zeichen zaehlen doppelt, eines halb links hinaus
// hinterlaesst Leerraum, eines, das rechts nicht ganz passt, fehlt.
TEST(Betrachter, AusschnittNachSpalten) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "kein UTF-8-Gebietsschema";
  }
  struct Fall {
    const char* Zeile;
    int Links;
    int Breite;
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"abcdefghij", 0, 4, "abcd"},
      {"abcdefghij", 4, 4, "efgh"},
      {"abcdefghij", 8, 4, "ij"},
      {"abc", 5, 4, ""},
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", 1, 2, "\xc3\xb6\xc3\xbc"},
      {"a\xe6\x97\xa5"
       "b",
       2, 3, " b"},  // 日 ragt links halb herein
      {"a\xe6\x97\xa5"
       "b",
       0, 2, "a"},  // 日 passt rechts nicht ganz
      {"a\tb\x01\xff", 0, 10, "a b??"},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Ausschnitt(F.Zeile, F.Links, F.Breite)) << F.Zeile << " ab " << F.Links;
  }
  EXPECT_EQ(
      "a\xe6\x97\xa5"
      "b:4|",
      Zeilen("a\xe6\x97\xa5"
             "b"));
  std::setlocale(LC_CTYPE, "C");
}

// Seitwaerts um eine halbe Fensterbreite, bis die breiteste Zeile am rechten Rand endet.
TEST(Betrachter, SeitwaertsInDenGrenzen) {
  struct Fall {
    int taste;
    int Links;
    int Breitester;
    int Soll;
  };
  const Fall Faelle[] = {
      {KEY_RIGHT, 0, 200, 37}, {6, 37, 200, 74},        {KEY_RIGHT, 111, 200, 126},
      {6, 126, 200, 126},      {KEY_LEFT, 74, 200, 37}, {2, 20, 200, 0},
      {KEY_LEFT, 0, 200, 0},   {KEY_RIGHT, 0, 74, 0},   {KEY_RIGHT, 0, 75, 1},
      {KEY_DOWN, 37, 200, 37},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Seitwaertsposition(F.taste, F.Links, F.Breitester, 74))
        << "Taste " << F.taste << " bei " << F.Links;
  }
}

TEST(Betrachter, RollenInDenGrenzen) {
  // 30 Zeilen, 19 sichtbar: Anfang 0 bis 11.
  struct Fall {
    int taste;
    int Anfang;
    int Zeilen;
    int Soll;
  };
  const Fall Faelle[] = {
      {KEY_DOWN, 0, 30, 1},   {14, 11, 30, 11},    {KEY_UP, 5, 30, 4},     {16, 0, 30, 0},
      {KEY_NPAGE, 0, 30, 11}, {22, 11, 30, 11},    {KEY_PPAGE, 11, 30, 0}, {24, 0, 30, 0},
      {KEY_HOME, 7, 30, 0},   {18, 7, 30, 0},      {KEY_END, 0, 30, 11},   {25, 3, 30, 11},
      {KEY_NPAGE, 0, 19, 0},  {KEY_END, 0, 19, 0}, {KEY_DOWN, 0, 19, 0},   {'q', 5, 30, 5},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Betrachterposition(F.taste, F.Anfang, F.Zeilen, 19))
        << "Taste " << F.taste << " bei " << F.Anfang;
  }
  EXPECT_TRUE(Betrachterende(27));
  EXPECT_TRUE(Betrachterende(KEY_CANCEL));
  EXPECT_TRUE(Betrachterende(23));  // Ctrl-W
  EXPECT_FALSE(Betrachterende(10));
  EXPECT_FALSE(Betrachterende('q'));
}

TEST(Betrachter, HilfeErstImArbeitsverzeichnisDannBeimProgramm) {
  std::vector<std::string> Orte = Hilfeorte("/opt/orbel/bin/orbel");
  ASSERT_EQ(4u, Orte.size());
  EXPECT_EQ("orbel.hlp", Orte[0]);
  EXPECT_EQ("/opt/orbel/bin/orbel.hlp", Orte[1]);
  EXPECT_EQ("/opt/orbel/share/orbel/orbel.hlp", Orte[2]);
  EXPECT_EQ(std::string(ORBEL_HILFE_VERZEICHNIS) + "/orbel.hlp", Orte[3]);
  EXPECT_EQ(2u, Hilfeorte("").size());
}

TEST(Betrachter, HilfedateiImArbeitsverzeichnisGehtVor) {
  namespace fs = std::filesystem;
  std::string Muster = (fs::temp_directory_path() / "orbel-hilfe.XXXXXX").string();
  ASSERT_NE(nullptr, mkdtemp(Muster.data()));
  fs::path Alt = fs::current_path();
  fs::current_path(Muster);
  fs::create_directory("orbel.hlp");  // ein Verzeichnis taugt nicht
  EXPECT_NE("orbel.hlp", Hilfedatei());
  fs::remove("orbel.hlp");
  ASSERT_EQ(0, mkfifo("orbel.hlp", 0600));  // eine Pipe auch nicht, und sie haelt nicht auf
  EXPECT_NE("orbel.hlp", Hilfedatei());
  fs::remove("orbel.hlp");
  std::ofstream("orbel.hlp") << "Hilfe\n";
  EXPECT_EQ("orbel.hlp", Hilfedatei());
  fs::current_path(Alt);
  fs::remove_all(Muster);
}

// Fehlt das Protokoll, nennt die Meldung die Datei, die der Betrachter suchte.
TEST(Betrachter, MeldungNenntDasFehlendeProtokoll) {
  namespace fs = std::filesystem;
  std::string Muster = (fs::temp_directory_path() / "orbel-protokoll.XXXXXX").string();
  ASSERT_NE(nullptr, mkdtemp(Muster.data()));
  fs::path Alt = fs::current_path();
  fs::current_path(Muster);
  EXPECT_EQ("Kein Protokoll: die Datei orbel.pro fehlt!", Lesefehlermeldung("orbel.pro"));
  fs::create_directory("orbel.pro");
  EXPECT_EQ("Die Datei orbel.pro liess sich nicht lesen!", Lesefehlermeldung("orbel.pro"));
  EXPECT_EQ("Datei liess sich nicht oeffnen!", Lesefehlermeldung("orbel.hlp"));
  fs::current_path(Alt);
  fs::remove_all(Muster);
}

// Der Betrachter zeigt nur gewoehnliche Dateien: ein Verzeichnis, eine benannte Pipe ohne
// Schreiber (sie blockierte das Oeffnen) und ein Geraet ohne Ende werden abgewiesen, ohne zu
// warten, und der Inhalt bleibt.
TEST(Betrachter, NurGewoehnlicheDateienWerdenGelesen) {
  namespace fs = std::filesystem;
  std::string Muster = (fs::temp_directory_path() / "orbel-sehen.XXXXXX").string();
  ASSERT_NE(nullptr, mkdtemp(Muster.data()));
  fs::path Verzeichnis(Muster);
  std::ofstream(Verzeichnis / "text") << "eins\nzwei";
  fs::create_directory(Verzeichnis / "ordner");
  ASSERT_EQ(0, mkfifo((Verzeichnis / "pipe").c_str(), 0600));
  struct Fall {
    std::string Name;
    bool gelesen;
  };
  const Fall Faelle[] = {
      {(Verzeichnis / "text").string(), true},   {(Verzeichnis / "ordner").string(), false},
      {(Verzeichnis / "pipe").string(), false},  {"/dev/zero", false},
      {(Verzeichnis / "fehlt").string(), false},
  };
  for (const Fall& F : Faelle) {
    std::string Inhalt = "vorher";
    EXPECT_EQ(F.gelesen, Textdatei_lesen(F.Name.c_str(), Inhalt)) << F.Name;
    EXPECT_EQ(F.gelesen ? "eins\nzwei" : "vorher", Inhalt) << F.Name;
  }
  fs::remove_all(Verzeichnis);
}

// Jede Zeile der mitgelieferten Hilfe passt bei 80 Spalten in den Betrachter (74 Spalten),
// ohne seitwaerts zu rollen.
TEST(Betrachter, HilfezeilenPassenBei80Spalten) {
  std::ifstream Hilfe(std::string(ORBEL_QUELLEN) + "/orbel.hlp", std::ios::binary);
  ASSERT_TRUE(Hilfe.is_open());
  std::string Text((std::istreambuf_iterator<char>(Hilfe)), std::istreambuf_iterator<char>());
  int Nummer = 0;
  size_t Anfang = 0;
  while (Anfang < Text.size()) {
    size_t Ende = Text.find('\n', Anfang);
    if (Ende == std::string::npos) {
      Ende = Text.size();
    }
    std::string Zeile = Text.substr(Anfang, Ende - Anfang);
    Nummer++;
    EXPECT_GE(74, Zeilen_teilen(Zeile + "\n")[0].Spalten)
        << "Zeile " << Nummer << " hat " << Zeile.size() << " Zeichen: " << Zeile;
    Anfang = Ende + 1;
  }
  EXPECT_GT(Nummer, 200);
}

}  // namespace
