/*
 * Drives the file dialogs' name field, file list and task loading without opening a screen. Key
 * sequences written as text become curses key codes, which are fed one by one into a fresh name
 * field; afterwards its text, cursor, scroll offset and last result are compared with a table. The
 * list tests work on generated names and follow selection and scrolling across the edges of the
 * visible window. The fixture tests at the end create real files, read them through the directory
 * scan and the loader, and inspect the shared state in Laufstand after failed and successful
 * loads.
 */
#include "terminal/dateidialog.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/testhilfe.h"

namespace {

// Tasten in Textform wie beim Editortest: Zeichen werden getippt, <L> <R> <BS> <DEL> <DC>
// <TAB> <IC> <ENTER> <ESC> benannt, Steuertasten als <^B>, rohe Codes als <K195>.
std::vector<int> Tasten(const std::string& Text) {
  struct Name {
    const char* Wort;
    int Code;
  };
  const Name Namen[] = {
      {"L", KEY_LEFT},        {"R", KEY_RIGHT}, {"BS", 8},      {"DEL", 127},
      {"DC", KEY_DC},         {"TAB", 9},       {"IC", KEY_IC}, {"ENTER", 10},
      {"KENTER", KEY_ENTER},  {"ESC", 27},      {"U", KEY_UP},  {"D", KEY_DOWN},
      {"CANCEL", KEY_CANCEL},
  };
  std::vector<int> T;
  for (size_t i = 0; i < Text.size(); i++) {
    if (Text[i] != '<') {
      // The cast keeps bytes above 127 positive where char is signed, so they arrive as key codes
      // from 128 to 255.
      T.push_back(static_cast<unsigned char>(Text[i]));
      continue;
    }
    // Every '<' needs a closing '>', so a literal '<' cannot be typed this way. For "<^B>" at i,
    // Ende is i + 3 and Wort is "^B"; setting i to Ende lets the loop go on behind the bracket.
    size_t Ende = Text.find('>', i);
    std::string Wort = Text.substr(i + 1, Ende - i - 1);
    i = Ende;
    if (Wort[0] == '^') {
      // The low five bits turn a letter into its control code: 'B' is 0x42 and gives 2, 'D' is
      // 0x44 and gives 4.
      T.push_back(Wort[1] & 0x1F);
    } else if (Wort[0] == 'K' && Wort.size() > 1 && Wort[1] >= '0' && Wort[1] <= '9') {
      // The digit required after 'K' keeps "KENTER" out of this branch, so it still reaches the
      // table; "K195" yields 195.
      T.push_back(std::atoi(Wort.c_str() + 1));
    } else {
      int Code = -1;
      for (const Name& N : Namen) {
        if (Wort == N.Wort) {
          Code = N.Code;
        }
      }
      // An unknown name fails the test but does not end it: -1 is still pushed, and Feldtaste
      // ignores it as an invalid character.
      EXPECT_NE(-1, Code) << "unbekannte Taste <" << Wort << ">";
      T.push_back(Code);
    }
  }
  return T;
}

TEST(Dateidialog, ValidChar) {
  // The range runs past one byte because curses key codes lie there. A check that cut the code to
  // a char would take 321 (256 + 65) for 'A'.
  for (int c = 0; c < 512; c++) {
    Boolean Soll = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '_' || c == '-';
    EXPECT_EQ(Soll, Valid_Char(c)) << c;
  }
}

TEST(Dateidialog, NamensfeldTastenfolgen) {
  // Exactly NAMENSLAENGE characters, so the field is full from the start.
  const std::string L79(79, 'x');
  struct Fall {
    const char* Name;
    std::string Vorschlag;
    std::string Tasten;
    std::string Soll;
    int Counter;
    int Anfang;
    Boolean First;
    Feldende Ende;
  };
  // Counter and Anfang follow from the 13 visible columns: a proposal of 16 characters puts the
  // cursor at 16 and the scroll offset at 16 - 12 = 4, and one of 79 gives 67. The cases with a
  // full field move left first, because that clears First; otherwise the typed 'y' would replace
  // the whole proposal instead of meeting the length limit.
  const Fall Faelle[] = {
      {"Vorschlag bleibt", "test.orb", "", "test.orb", 8, 0, true, Feldende::Weiter},
      // Das erste angenommene Zeichen ersetzt den Vorschlag; eine Bewegung vorher nicht.
      {"erstes Zeichen ersetzt", "test.orb", "neu<ENTER>", "neu", 3, 0, false,
       Feldende::Angenommen},
      {"links, dann ueberschreiben", "test.orb", "<L>x", "test.orx", 8, 0, false, Feldende::Weiter},
      {"Tab laesst den Vorschlag", "test.orb", "<TAB>x", "x", 1, 0, false, Feldende::Weiter},
      {"einfuegen", "test.orb", "<L><L><L><L><IC>ab", "testab.orb", 6, 0, false, Feldende::Weiter},
      // Ungueltige Zeichen (Blank, ':', '\', ae in UTF-8) zaehlen nicht, auch nicht als erstes.
      {"ungueltige Zeichen", "test.orb", " :\\<K195><K164>", "test.orb", 8, 0, true,
       Feldende::Weiter},
      {"Backspace", "abc", "<BS><DEL>", "a", 1, 0, false, Feldende::Weiter},
      {"Backspace am Anfang", "abc", "<^B><^B><^B><BS>", "abc", 0, 0, false, Feldende::Weiter},
      {"Entf", "abc", "<L><L><DC><^D>", "a", 1, 0, false, Feldende::Weiter},
      {"Entf am Ende", "abc", "<DC>", "abc", 3, 0, true, Feldende::Weiter},
      {"rechts am Ende", "abc", "<R><^F>", "abc", 3, 0, false, Feldende::Weiter},
      {"ESC", "abc", "x<ESC>", "x", 1, 0, false, Feldende::Abgebrochen},
      {"KEY_CANCEL", "abc", "<CANCEL>", "abc", 3, 0, true, Feldende::Abgebrochen},
      {"KEY_ENTER", "abc", "<KENTER>", "abc", 3, 0, true, Feldende::Angenommen},
      // Der Cursor hinter Spalte 12 rollt das Feld; der Vorschlag steht hinten sichtbar.
      {"langer Vorschlag", "abcdefghijklmnop", "", "abcdefghijklmnop", 16, 4, true,
       Feldende::Weiter},
      {"rollen beim Tippen", "", "abcdefghijkl", "abcdefghijkl", 12, 0, false, Feldende::Weiter},
      {"rollen ab 13", "", "abcdefghijklm", "abcdefghijklm", 13, 1, false, Feldende::Weiter},
      {"zurueckrollen", "abcdefghijklmnop", "<L><L><L><L><L>", "abcdefghijklmnop", 11, 4, false,
       Feldende::Weiter},
      {"links vor die Ansicht", "abcdefghijklmnop", "<L><L><L><L><L><L><L><L><L><L><L><L><L>",
       "abcdefghijklmnop", 3, 3, false, Feldende::Weiter},
      {"ersetzen rollt zurueck", "abcdefghijklmnop", "x", "x", 1, 0, false, Feldende::Weiter},
      // Das 80. Zeichen wird in beiden Modi abgewiesen.
      {"80. Zeichen am Ende", L79, "<L><R>y", L79, 79, 67, false, Feldende::Weiter},
      {"80. Zeichen einfuegen", L79, "<L><IC>y", L79, 78, 67, false, Feldende::Weiter},
      {"79. Zeichen ueberschreiben", L79, "<L>y", std::string(78, 'x') + "y", 79, 67, false,
       Feldende::Weiter},
  };
  for (const Fall& F : Faelle) {
    Namensfeld N;
    Feld_setzen(N, F.Vorschlag);
    Feldende Ende = Feldende::Weiter;
    for (int t : Tasten(F.Tasten)) {
      // Only the result of the last key is kept, so a key that ends the dialog has to stand last
      // in its sequence.
      Ende = Feldtaste(N, t);
    }
    EXPECT_EQ(F.Soll, N.Text) << F.Name;
    EXPECT_EQ(F.Counter, N.Counter) << F.Name;
    EXPECT_EQ(F.Anfang, N.Anfang) << F.Name;
    EXPECT_EQ(F.First, N.First) << F.Name;
    EXPECT_TRUE(F.Ende == Ende) << F.Name;
    // Whatever the keys did, the cursor must stay within the visible columns, 0 to 12 relative to
    // Anfang.
    EXPECT_LE(N.Anfang, N.Counter) << F.Name;
    EXPECT_LT(N.Counter - N.Anfang, FELDBREITE) << F.Name;
  }
}

TEST(Dateidialog, NameVervollstaendigen) {
  EXPECT_EQ("neu.orb", Name_vervollstaendigen("neu"));
  EXPECT_EQ("a.b", Name_vervollstaendigen("a.b"));
  EXPECT_EQ(".orb", Name_vervollstaendigen(""));
  // A dot anywhere suppresses the suffix, even one at the very end.
  EXPECT_EQ("x.", Name_vervollstaendigen("x."));
}

// Counting from 101 keeps the numbers at three digits, so the names are already in sorted order;
// "a120.orb" has index 19.
std::vector<std::string> Namen(int n) {
  std::vector<std::string> V;
  for (int i = 1; i <= n; i++) {
    V.push_back("a" + std::to_string(100 + i) + ".orb");
  }
  return V;
}

// 30 Dateien, die aktuelle ist die 20.: sie steht in der letzten sichtbaren Zeile.
TEST(Dateidialog, ListeBeginntBeiDerAktuellenDatei) {
  Dateiliste L;
  Liste_anfangen(L, Namen(30), "a120.orb");
  EXPECT_EQ(19, L.Zeile);
  // 19 - (LISTENZEILEN - 1) = 9, so rows 9 to 19 are shown.
  EXPECT_EQ(9, L.Anfang2);
  Liste_anfangen(L, Namen(30), "fehlt.orb");
  EXPECT_EQ(0, L.Zeile);
  EXPECT_EQ(0, L.Anfang2);
  Liste_anfangen(L, Namen(30), "a111.orb");
  EXPECT_EQ(10, L.Zeile);
  // Index 10 is the last row that fits without scrolling.
  EXPECT_EQ(0, L.Anfang2);
}

TEST(Dateidialog, ListeRollt) {
  Dateiliste L;
  Liste_anfangen(L, Namen(13), "");
  EXPECT_FALSE(Listentaste(L, KEY_UP));  // schon oben
  for (int i = 0; i < 10; i++) {
    EXPECT_TRUE(Listentaste(L, i % 2 == 0 ? KEY_DOWN : 14));
  }
  EXPECT_EQ(10, L.Zeile);
  EXPECT_EQ(0, L.Anfang2);
  EXPECT_TRUE(Listentaste(L, KEY_DOWN));
  EXPECT_TRUE(Listentaste(L, KEY_DOWN));
  EXPECT_EQ(12, L.Zeile);
  EXPECT_EQ(2, L.Anfang2);
  EXPECT_FALSE(Listentaste(L, KEY_DOWN));  // schon unten
  EXPECT_FALSE(Listentaste(L, 'x'));
  for (int i = 0; i < 10; i++) {
    EXPECT_TRUE(Listentaste(L, 16));
  }
  // From row 12, ten steps up reach the top visible row without scrolling; only the next one pulls
  // Anfang2 along.
  EXPECT_EQ(2, L.Zeile);
  EXPECT_EQ(2, L.Anfang2);
  EXPECT_TRUE(Listentaste(L, KEY_UP));
  EXPECT_EQ(1, L.Anfang2);

  Liste_anfangen(L, {}, "");
  EXPECT_FALSE(Listentaste(L, KEY_DOWN));
  EXPECT_FALSE(Listentaste(L, KEY_UP));
}

class DateidialogTest : public OrbelTest {};

// Nur regulaere Dateien (auch ueber einen Verweis) auf ".orb" oder ".ORB", sortiert.
TEST_F(DateidialogTest, Aufgabendateien) {
  namespace fs = std::filesystem;
  // Mixed case, a name shorter than the suffix and a suffix in the middle must all be left out.
  for (const char* Name : {"b.orb", "A.ORB", "c.Orb", "d.txt", "orb", "e.orb.bak"}) {
    Datei_schreiben(Name, "x\n");
  }
  fs::create_directory("verzeichnis.orb");
  fs::create_symlink("b.orb", "verweis.orb");
  // The dangling link has the right ending, but its target is no regular file, so it is skipped
  // without an exception.
  fs::create_symlink("fehlt", "kaputt.orb");
  // Sorting compares bytes, so the capital 'A' comes before 'b'.
  std::vector<std::string> Soll = {"A.ORB", "b.orb", "verweis.orb"};
  EXPECT_EQ(Soll, Aufgabendateien("."));
  EXPECT_TRUE(Aufgabendateien("gibt-es-nicht").empty());
}

const char* const Barbara =
    "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (SWD)-\n-ANALYSE: DEDUKTION-\n-KOMMENTAR:-\nNotiz\n"
    "-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\nA < B\n-KONKLUSIONEN:-\nA < B\n-ENDE-\n";

// Laden ersetzt die Aufgabe ganz; eine Datei, die sich nicht lesen laesst, laesst sie stehen.
TEST_F(DateidialogTest, AufgabeEinlesen) {
  Aufgabe("X\nY", "Alle X sind Y", "Alle Y sind X");
  // Fills the fourth list too, so the checks below would notice a loss in any of them.
  Zeilen_anhaengen(Laufstand.KoListe, "alt");
  std::filesystem::create_directory("ordner.orb");
  for (const char* Name : {"ordner.orb", "fehlt.orb", ""}) {
    // Cleared before each attempt, so the check at the end of the loop shows that a failed load
    // does not set it.
    Laufstand.Aufgabe_geaendert = false;
    EXPECT_FALSE(Aufgabe_einlesen(Name)) << Name;
    EXPECT_EQ("X\nY\n", Zeilen_von(Laufstand.GrListe)) << Name;
    EXPECT_EQ("Alle X sind Y\n", Zeilen_von(Laufstand.PrListe)) << Name;
    EXPECT_EQ("Alle Y sind X\n", Zeilen_von(Laufstand.KlListe)) << Name;
    EXPECT_EQ("alt\n", Zeilen_von(Laufstand.KoListe)) << Name;
    EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", Laufstand.Moduszeile) << Name;
    EXPECT_FALSE(Laufstand.Aufgabe_geaendert) << Name;
  }

  Datei_schreiben("barbara.orb", Barbara);
  ASSERT_TRUE(Aufgabe_einlesen("barbara.orb"));
  EXPECT_EQ("A\nB\n", Zeilen_von(Laufstand.GrListe));
  EXPECT_EQ("A < B\n", Zeilen_von(Laufstand.PrListe));
  EXPECT_EQ("A < B\n", Zeilen_von(Laufstand.KlListe));
  EXPECT_EQ("Notiz\n", Zeilen_von(Laufstand.KoListe));
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (SWD)-", Laufstand.Moduszeile);
  EXPECT_STREQ("-ANALYSE: DEDUKTION-", Laufstand.Analysezeile);
  // The flag was still false after the last failed attempt, so the successful load must have set
  // it.
  EXPECT_TRUE(Laufstand.Aufgabe_geaendert);

  // Die geladene Aufgabe laeuft: das Vorspiel prueft sie in ihrem Modus.
  Modus_aus_Moduszeile();
  // Needs the mode just taken from the loaded mode line; Aufgabe_laden keeps the same order.
  Moduseinstellung();
  EXPECT_EQ(1, Laufstand.Modusnummer);
  EXPECT_TRUE(Analysevorspiel(true)) << Ausgabe();
}

}  // namespace
