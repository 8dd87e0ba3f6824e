#include "terminal/editor.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/liste.h"

namespace {

// Tasten in Textform: jedes Zeichen wird getippt; in spitzen Klammern stehen benannte
// Tasten (<L> <R> <U> <D> <BS> <DC> <ENTER> ...), Steuertasten als <^K>, und rohe Codes als
// <K321>.
std::vector<int> Tasten(const std::string& Text) {
  struct Name {
    const char* Wort;
    int Code;
  };
  const Name Namen[] = {
      {"L", KEY_LEFT},        {"R", KEY_RIGHT}, {"U", KEY_UP},
      {"D", KEY_DOWN},        {"BS", 8},        {"DEL", 127},
      {"KBS", KEY_BACKSPACE}, {"DC", KEY_DC},   {"ENTER", 10},
      {"KENTER", KEY_ENTER},  {"TAB", 9},       {"IC", KEY_IC},
      {"HOME", KEY_HOME},     {"END", KEY_END}, {"PGDN", KEY_NPAGE},
      {"PGUP", KEY_PPAGE},    {"ESC", 27},      {"ERR", ERR},
      {"CANCEL", KEY_CANCEL},
  };
  std::vector<int> T;
  for (size_t i = 0; i < Text.size(); i++) {
    if (Text[i] != '<') {
      T.push_back(static_cast<unsigned char>(Text[i]));
      continue;
    }
    size_t Ende = Text.find('>', i);
    std::string Wort = Text.substr(i + 1, Ende - i - 1);
    i = Ende;
    if (Wort[0] == '^') {
      T.push_back(Wort[1] & 0x1F);
    } else if (Wort[0] == 'K' && Wort.size() > 1 && Wort[1] >= '0' && Wort[1] <= '9') {
      T.push_back(std::atoi(Wort.c_str() + 1));
    } else {
      const Name* Gefunden = nullptr;
      for (const Name& N : Namen) {
        if (Wort == N.Wort) {
          Gefunden = &N;
        }
      }
      EXPECT_NE(nullptr, Gefunden) << "unbekannte Taste <" << Wort << ">";
      T.push_back(Gefunden != nullptr ? Gefunden->Code : 0);
    }
  }
  return T;
}

// Zeilen in Textform: jede Zeile endet mit '|'; "" ist eine leere Liste, "|" eine leere Zeile.
void Zeilen_setzen(List* L, const std::string& Text) {
  size_t Anfang = 0;
  for (size_t i = Anfang; i < Text.size(); i++) {
    if (Text[i] == '|') {
      L->Append(new Zeilenknoten(Text.substr(Anfang, i - Anfang).c_str()), L->Last);
      Anfang = i + 1;
    }
  }
}

std::string Zeilen_von(const List* L) {
  std::string S;
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    S += static_cast<Zeilenknoten*>(N)->Name;
    S += '|';
  }
  return S;
}

// Nummer der Cursorzeile ab 0, -1 an der Endposition.
int Zeilenindex(const Editorzustand& Z) {
  int i = 0;
  for (Node* N = Z.TextListe->First(); N != nullptr; N = Z.TextListe->Next(N), i++) {
    if (N == Z.AktZeile) {
      return i;
    }
  }
  return -1;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_CTYPE, "C"); }
  void TearDown() override {
    if (Z.TextListe != nullptr) {
      Editor_beenden(Z);
    }
    std::setlocale(LC_CTYPE, "C");
  }
  // Beginnt mit den Zeilen Text und fuehrt die Tasten aus; gibt das Ende der letzten zurueck.
  Editorende Lauf(const std::string& Text, int W, int H, const std::string& T) {
    List Quelle;
    Zeilen_setzen(&Quelle, Text);
    Editor_anfangen(Z, &Quelle, W, H);
    Editorende Ende = Editorende::Weiter;
    for (int t : Tasten(T)) {
      Ende = Editortaste(Z, t);
    }
    return Ende;
  }
  Editorzustand Z;
};

const std::string X74(74, 'x');
const std::string X100 = std::string(74, 'a') + std::string(26, 'b');

TEST_F(EditorTest, TastenfolgenTextUndCursor) {
  struct Fall {
    const char* Name;
    std::string Text;
    int W;
    int H;
    std::string Tasten;
    std::string Soll;
    int Zeile;  // -1: Endposition
    int Spalte;
    int cury;
    int curx;
  };
  const Fall Faelle[] = {
      // Leerer Text: nur die Endposition; das erste Zeichen legt die erste Zeile an.
      {"leer", "", 74, 20, "", "", -1, 0, 0, 0},
      {"leer tippen", "", 74, 20, "a", "a|", 0, 1, 0, 1},
      // Eine Zeile von genau W Zeichen belegt zwei Zeilen; hinter ihr Spalte 0 der zweiten.
      {"74 Zeichen", "", 74, 20, X74, X74 + "|", 0, 74, 1, 0},
      {"Umbruch beim Tippen", "abc|", 4, 5, "<^E>d", "abcd|", 0, 4, 1, 0},
      // Backspace.
      {"BS verbindet Zeilen", "abc|def|", 74, 20, "<D><BS>", "abcdef|", 0, 3, 0, 3},
      {"BS in der Zeile", "abc|", 74, 20, "<R><R><BS>", "ac|", 0, 1, 0, 1},
      {"BS an der Endposition", "ab|", 74, 20, "<END><BS>", "ab|", 0, 2, 0, 2},
      {"BS am Textanfang", "ab|", 74, 20, "<BS>", "ab|", 0, 0, 0, 0},
      {"BS als 127 und KEY_BACKSPACE", "abc|", 74, 20, "<^E><DEL><KBS>", "a|", 0, 1, 0, 1},
      {"BS an Zeilenanfang oben", "abcdef|gh|", 4, 2, "<D><D><BS>", "abcdefgh|", 0, 6, 0, 2},
      // Entf und Ctrl-D.
      {"DC in der Zeile", "abc|", 74, 20, "<R><DC>", "ac|", 0, 1, 0, 1},
      {"Ctrl-D holt Folgezeile", "ab|cd|", 74, 20, "<^E><^D>", "abcd|", 0, 2, 0, 2},
      {"DC leere letzte Zeile", "ab||", 74, 20, "<D><DC>", "ab|", -1, 0, 1, 0},
      {"DC Ende letzter Zeile", "ab|", 74, 20, "<^E><DC>", "ab|", 0, 2, 0, 2},
      {"DC an der Endposition", "ab|", 74, 20, "<END><DC>", "ab|", -1, 0, 1, 0},
      // Ctrl-K: lange Zeilen verlieren W Zeichen, kurze verschwinden.
      {"Ctrl-K 100 Zeichen", X100 + "|", 74, 20, "<^K>", std::string(26, 'b') + "|", 0, 0, 0, 0},
      {"Ctrl-K 20 Zeichen", std::string(20, 'c') + "|x|", 74, 20, "<^K>", "x|", 0, 0, 0, 0},
      {"Ctrl-K Spalte bleibt", "abcd|xy|", 5, 20, "<R><R><R><^K>", "xy|", 0, 2, 0, 2},
      {"Ctrl-K letzte Zeile", "ab|", 74, 20, "<^K>", "", -1, 0, 0, 0},
      {"Ctrl-K genau W", "abcd|e|", 4, 20, "<^K>", "e|", 0, 0, 0, 0},
      {"Ctrl-K zweite Reihe", "abcdefghij|", 4, 20, "<R><R><R><R><R><^K>", "efghij|", 0, 5, 1, 1},
      // Einfuegen und Ueberschreiben.
      {"Tab ueberschreibt", "abc|", 74, 20, "<TAB>X", "Xbc|", 0, 1, 0, 1},
      {"Ueberschreiben am Ende", "ab|", 74, 20, "<^E><IC>X", "abX|", 0, 3, 0, 3},
      {"Tab zweimal fuegt ein", "abc|", 74, 20, "<TAB><TAB>X", "Xabc|", 0, 1, 0, 1},
      {"Tippen an der Endposition", "ab|", 74, 20, "<END>x", "ab|x|", 1, 1, 1, 1},
      // Funktionstaste: ihre unteren 8 Bit sind das Zeichen; NUL und Zeilenvorschub nicht.
      {"Funktionstaste", "", 74, 20, "<K321>", "A|", 0, 1, 0, 1},
      {"Taste ohne Zeichen", "ab|", 74, 20, "<K256><K266>", "ab|", 0, 0, 0, 0},
      // Links und rechts.
      {"Links an der Endposition", "ab|cd|", 74, 20, "<END><L>", "ab|cd|", 1, 2, 1, 2},
      {"Links an Zeilenanfang", "ab|cd|", 74, 20, "<D><L>", "ab|cd|", 0, 2, 0, 2},
      {"Links am Textanfang", "ab|", 74, 20, "<L><^B>", "ab|", 0, 0, 0, 0},
      {"Links im leeren Text", "", 74, 20, "<L>", "", -1, 0, 0, 0},
      {"Rechts in die naechste Reihe", "abcdef|", 4, 20, "<R><R><R><R>", "abcdef|", 0, 4, 1, 0},
      {"Rechts in die naechste Zeile", "ab|cd|", 74, 20, "<^E><^F>", "ab|cd|", 1, 0, 1, 0},
      {"Rechts zur Endposition", "ab|", 74, 20, "<^E><R><R>", "ab|", -1, 0, 1, 0},
      // Hoch und runter.
      {"Hoch in derselben Zeile", "abcdefgh|", 4, 20, "<R><R><R><R><R><U>", "abcdefgh|", 0, 1, 0,
       1},
      {"Hoch in kuerzere Zeile", "ab|cdefg|", 4, 20, "<D><^E><^P>", "ab|cdefg|", 0, 2, 0, 2},
      {"Hoch in letzte Reihe", "abcdef|gh|", 4, 20, "<D><D><R><U>", "abcdef|gh|", 0, 5, 1, 1},
      {"Hoch von der Endposition", "abcdef|", 4, 20, "<END><U>", "abcdef|", 0, 4, 1, 0},
      {"Hoch in erster Reihe", "ab|", 74, 20, "<R><U>", "ab|", 0, 1, 0, 1},
      {"Runter in kuerzere Zeile", "abcdef|xy|", 10, 20, "<^E><D>", "abcdef|xy|", 1, 2, 1, 2},
      {"Runter hoechstens ans Ende", "abcdef|", 4, 20, "<R><R><R><D>", "abcdef|", 0, 6, 1, 2},
      {"Runter zur Endposition", "ab|", 74, 20, "<D><^N><D>", "ab|", -1, 0, 1, 0},
      // Anfang und Ende der Reihe.
      {"Ctrl-A", "abcdefgh|", 4, 20, "<R><R><R><R><R><R><^A>", "abcdefgh|", 0, 4, 1, 0},
      {"Ctrl-E mitten", "abcdefgh|", 4, 20, "<^E>", "abcdefgh|", 0, 3, 0, 3},
      {"Ctrl-E volle Reihe am Ende", "abcd|", 4, 20, "<^E>", "abcd|", 0, 4, 1, 0},
      // Enter.
      {"Enter teilt 13 Zeichen", "abcdefghijklm|", 74, 20, "<R><R><R><R><R><R><ENTER>",
       "abcdef|ghijklm|", 1, 0, 1, 0},
      {"Enter am Zeilenanfang", "ab|", 74, 20, "<KENTER>", "|ab|", 1, 0, 1, 0},
      {"Enter an der Endposition", "ab|", 74, 20, "<END><ENTER>", "ab||", -1, 0, 2, 0},
      {"Enter im leeren Text", "", 74, 20, "<ENTER><ENTER>", "||", -1, 0, 2, 0},
  };
  for (const Fall& F : Faelle) {
    Lauf(F.Text, F.W, F.H, F.Tasten);
    EXPECT_EQ(F.Soll, Zeilen_von(Z.TextListe)) << F.Name;
    EXPECT_EQ(F.Zeile, Zeilenindex(Z)) << F.Name;
    EXPECT_EQ(F.Spalte, Z.AktSpalte) << F.Name;
    EXPECT_EQ(F.cury, Editorzeile(Z)) << F.Name;
    EXPECT_EQ(F.curx, Editorspalte(Z)) << F.Name;
    Editor_beenden(Z);
  }
}

// Die Ansicht folgt dem Cursor um so wenige Zeilen wie noetig; Seitentasten, Pos1 und Ende
// setzen sie.
TEST_F(EditorTest, AnsichtUndSeiten) {
  struct Fall {
    const char* Name;
    std::string Text;
    int W;
    int H;
    std::string Tasten;
    int Zeile;
    int Spalte;
    int Oben;
  };
  const std::string Acht = "a|b|c|d|e|f|g|h|";
  const Fall Faelle[] = {
      {"runter rollt eine Zeile", "a|b|c|d|e|", 74, 3, "<D><D><D>", 3, 0, 1},
      {"hoch rollt zurueck", "a|b|c|d|e|", 74, 3, "<D><D><D><U><U><U>", 0, 0, 0},
      {"links rollt in lange Zeile", "abcdefghij|k|", 4, 2, "<D><D><D><L>", 0, 10, 2},
      {"Tippen in letzter Spalte", "", 4, 2, "abcdefgh", 0, 8, 1},
      // Genau 2H Zeilen: die erste Seite zeigt H+1 .. 2H mit dem Cursor auf H+1, die
      // zweite setzt den Cursor an die Endposition und rollt eine Zeile weiter.
      {"Bild runter", "a|b|c|d|e|f|", 74, 3, "<PGDN>", 3, 0, 3},
      {"Bild runter zweimal", "a|b|c|d|e|f|", 74, 3, "<PGDN><^V>", -1, 0, 4},
      {"Bild runter Spalte", "abc|d|efg|hij|", 10, 2, "<^E><PGDN>", 2, 3, 2},
      {"Bild runter alles sichtbar", "a|b|", 74, 5, "<PGDN>", -1, 0, 0},
      {"Ende", "a|b|c|d|e|", 74, 3, "<END>", -1, 0, 3},
      {"Ende passt", "a|b|c|d|e|", 74, 10, "<^Y>", -1, 0, 0},
      {"Ende leer", "", 74, 3, "<END>", -1, 0, 0},
      {"Bild hoch", Acht, 74, 3, "<END><PGUP>", 5, 0, 3},
      {"Bild hoch zweimal", Acht, 74, 3, "<END><PGUP><^X>", 2, 0, 0},
      {"Bild hoch am Anfang", Acht, 74, 3, "<END><PGUP><PGUP><PGUP>", 0, 0, 0},
      {"Bild hoch Spalte", "abc|d|efg|hij|", 10, 2, "<D><D><^E><PGUP>", 0, 3, 0},
      {"Pos1", Acht, 74, 3, "<END><HOME>", 0, 0, 0},
      {"Ctrl-K am Ansichtsanfang", "a|b|c|d|e|", 74, 2, "<D><D><U><^K>", 1, 0, 1},
  };
  for (const Fall& F : Faelle) {
    Lauf(F.Text, F.W, F.H, F.Tasten);
    EXPECT_EQ(F.Zeile, Zeilenindex(Z)) << F.Name;
    EXPECT_EQ(F.Spalte, Z.AktSpalte) << F.Name;
    EXPECT_EQ(F.Oben, Z.Oben) << F.Name;
    EXPECT_GE(Editorzeile(Z), 0) << F.Name;
    EXPECT_LT(Editorzeile(Z), F.H) << F.Name;
    Editor_beenden(Z);
  }
}

// Jede Bearbeitung setzt den Schalter, auch eine, die nichts aendert (Backspace am
// Textanfang); Bewegungen und Taste ohne Zeichen nicht.
TEST_F(EditorTest, Aenderungsschalter) {
  struct Fall {
    std::string Text;
    std::string Tasten;
    Boolean geaendert;
  };
  const Fall Faelle[] = {
      {"ab|", "<L><R><U><D><^A><^E><HOME><END><PGDN><PGUP><TAB><IC>", false},
      {"ab|", "<END><DC><^K>", false},
      {"ab|", "<K256>", false},
      {"ab|", "<ERR>", false},
      {"", "<BS>", true},
      {"ab|", "<BS>", true},
      {"ab|", "<^E><DC>", true},
      {"ab|", "<^K>", true},
      {"ab|", "<END><ENTER>", true},
      {"", "x", true},
  };
  for (const Fall& F : Faelle) {
    Lauf(F.Text, 74, 20, F.Tasten);
    EXPECT_EQ(F.geaendert, Z.geaendert) << F.Text << " " << F.Tasten;
    Editor_beenden(Z);
  }
}

// ESC und KEY_CANCEL verwerfen, Ctrl-W uebernimmt; die Quelle bleibt bis zum Uebernehmen, wie
// sie war, und bekommt dann alle Zeilen, leere eingeschlossen.
TEST_F(EditorTest, VerwerfenUndUebernehmen) {
  List Quelle;
  Zeilen_setzen(&Quelle, "alt|");
  Editor_anfangen(Z, &Quelle, 74, 20);
  for (int t : Tasten("<^K>neu<ENTER><ENTER>x")) {
    EXPECT_EQ(Editorende::Weiter, Editortaste(Z, t));
  }
  EXPECT_EQ("alt|", Zeilen_von(&Quelle));
  EXPECT_EQ(Editorende::Verwerfen, Editortaste(Z, 27));
  EXPECT_EQ(Editorende::Verwerfen, Editortaste(Z, KEY_CANCEL));
  EXPECT_EQ(Editorende::Uebernehmen, Editortaste(Z, 23));
  Editor_uebernehmen(Z, &Quelle);
  EXPECT_EQ("neu||x|", Zeilen_von(&Quelle));
}

TEST_F(EditorTest, TextLineBreite) {
  EXPECT_EQ(1, TextLineBreite("", 74));
  EXPECT_EQ(1, TextLineBreite(std::string(73, 'x').c_str(), 74));
  EXPECT_EQ(2, TextLineBreite(std::string(74, 'x').c_str(), 74));
  EXPECT_EQ(2, TextLineBreite(std::string(75, 'x').c_str(), 74));
  EXPECT_EQ(3, TextLineBreite(std::string(148, 'x').c_str(), 74));
}

// Bei neuer Breite bleiben Text und Cursor; die Ansicht folgt ihm.
TEST_F(EditorTest, Groessenwechsel) {
  Lauf(std::string(20, 'a') + "|b|", 10, 3, "<END>");
  ASSERT_EQ(-1, Zeilenindex(Z));
  EXPECT_EQ(2, Z.Oben);
  Editorgroesse(Z, 5, 3);  // die lange Zeile hat jetzt 5 Reihen, die Endposition ist Reihe 6
  EXPECT_EQ(-1, Zeilenindex(Z));
  EXPECT_EQ(4, Z.Oben);
  EXPECT_EQ(2, Editorzeile(Z));
  for (int t : Tasten("<HOME><R><R><R><R><R><R><R>")) {
    Editortaste(Z, t);
  }
  Editorgroesse(Z, 74, 20);
  EXPECT_EQ(0, Z.Oben);
  EXPECT_EQ(0, Editorzeile(Z));
  EXPECT_EQ(7, Editorspalte(Z));
}

// In UTF-8 ist ein Zeichen eine ganze Bytefolge: Cursor, Umbruch und Loeschen zaehlen es
// einmal, und Ueberschreiben ersetzt ein Zeichen durch eines.
TEST_F(EditorTest, ZeichenInUtf8) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "kein UTF-8-Gebietsschema";
  }
  const std::string ae = "\xC3\xA4";  // ae als ein Zeichen
  Lauf("ab|", 74, 20, "<R><K195><K164>");
  EXPECT_EQ("a" + ae + "b|", Zeilen_von(Z.TextListe));
  EXPECT_EQ(2, Z.AktSpalte);
  Editor_beenden(Z);

  Lauf("abc|", 74, 20, "<TAB><K195><K164><K195><K164>");
  EXPECT_EQ(ae + ae + "c|", Zeilen_von(Z.TextListe));
  EXPECT_EQ(2, Z.AktSpalte);
  Editor_beenden(Z);

  Lauf(ae + ae + ae + "|", 74, 20, "<R><DC><BS>");
  EXPECT_EQ(ae + "|", Zeilen_von(Z.TextListe));
  EXPECT_EQ(0, Z.AktSpalte);
  Editor_beenden(Z);

  EXPECT_EQ(1, TextLineBreite((ae + ae + ae).c_str(), 4));
  EXPECT_EQ(2, TextLineBreite((ae + ae + ae + ae).c_str(), 4));
  Lauf(ae + ae + ae + ae + "x|", 4, 20, "<^E>");
  EXPECT_EQ(3, Z.AktSpalte);
}

}  // namespace
