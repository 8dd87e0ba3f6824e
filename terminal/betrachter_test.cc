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

// Die Zeilen als Texte, je mit '|' abgeschlossen.
std::string Zeilen(const std::string& Text, int Breite) {
  std::string S;
  for (const Textzeile& Z : Zeilen_umbrechen(Text, Breite)) {
    S += Text.substr(Z.Anfang, Z.Laenge) + "|";
  }
  return S;
}

TEST(Betrachter, ZeilenNachBreiteUndZeilenende) {
  struct Fall {
    const char* Text;
    int Breite;
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"", 10, ""},
      {"\n", 10, "|"},
      {"abc\ndef\n", 10, "abc|def|"},
      {"abc\n\n", 10, "abc||"},
      // Eine volle Zeile endet; das folgende Zeilenende ergibt eine leere Zeile.
      {"abcd\n", 4, "abcd||"},
      {"abcde\n", 4, "abcd|e|"},
      {"abc\n", 4, "abc|"},
      // Die letzte Zeile ohne Zeilenende zaehlt mit, eine leere nicht.
      {"abc\nxy", 10, "abc|xy|"},
      {"abcd", 4, "abcd|"},
      {"abcdefghij", 4, "abcd|efgh|ij|"},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Zeilen(F.Text, F.Breite)) << F.Text;
  }
}

TEST(Betrachter, AchtzigSpalten) {
  // 80 Spalten: Breite 74. 73 Zeichen sind eine Zeile, 74 zwei, 75 zwei.
  const int W = 74;
  EXPECT_EQ(1u, Zeilen_umbrechen(std::string(73, 'x') + "\n", W).size());
  EXPECT_EQ(2u, Zeilen_umbrechen(std::string(74, 'x') + "\n", W).size());
  EXPECT_EQ(2u, Zeilen_umbrechen(std::string(75, 'x') + "\n", W).size());
}

TEST(Betrachter, ZeichenStattBytesInUtf8) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "kein UTF-8-Gebietsschema";
  }
  EXPECT_EQ("äöü|ß|", Zeilen("äöüß", 3));
  // Ein breites Zeichen, das nicht mehr passt, beginnt die naechste Zeile.
  EXPECT_EQ("abc|日|", Zeilen("abc日", 4));
  EXPECT_EQ("ab日|本|", Zeilen("ab日本", 4));
  // Ungueltige Bytes zaehlen je eine Spalte.
  EXPECT_EQ("a\xff|b|", Zeilen("a\xff"
                               "b",
                               2));
  std::setlocale(LC_CTYPE, "C");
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

// Jede Zeile der mitgelieferten Hilfe passt bei 80 Spalten in den Betrachter (74 Spalten):
// hoechstens 73 Zeichen, denn eine volle Zeile hinterliesse eine leere darunter.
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
    EXPECT_EQ(1u, Zeilen_umbrechen(Zeile + "\n", 74).size())
        << "Zeile " << Nummer << " hat " << Zeile.size() << " Zeichen: " << Zeile;
    Anfang = Ende + 1;
  }
  EXPECT_GT(Nummer, 200);
}

}  // namespace
