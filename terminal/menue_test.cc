/*
 * Checks the menu tree, its locks, the key lookups and the scroll arithmetic without opening a
 * screen. One fixture builds the tree for a given mode and log state and compares locks and
 * neighbours; the other sends shortcuts through the tree to Actionaufruf and searches the captured
 * output for the report. Both delete the tree in TearDown, since it hangs on global pointers that
 * the next build would overwrite. The last two tests need no tree and run tables of limits against
 * functions that get their values as arguments.
 */
#include "terminal/menue.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "task/protokoll.h"
#include "task/start.h"
#include "terminal/aktion.h"
#include "terminal/bildschirm.h"
#include "tests/testhilfe.h"

namespace {

// Baut den Menuebaum wie Terminalinit (ohne Bildschirm) fuer einen Modus und ein Protokoll.
class MenueTest : public ::testing::Test {
 protected:
  // Laufstand must be set first, because Menuepunkte_anhaengen takes the locks from it. Between
  // two calls the tree has to be deleted, or the first one is lost.
  void Baue(int Modus, Boolean ProtokollAn) {
    Laufstand.Modusnummer = Modus;
    Laufstand.Protokoll_offen = ProtokollAn;
    Menuelisten_anlegen();
    Menuepunkte_anhaengen();
    Menueleiste_anhaengen();
  }
  void TearDown() override {
    // Returns at once if the test has already deleted its tree. Laufstand is global too, so mode
    // and log state are put back for the tests that follow.
    Menuebaum_loeschen();
    Laufstand.Modusnummer = 0;
    Laufstand.Protokoll_offen = false;
  }
  static std::vector<MenuSub*> Punkte(List* L) {
    std::vector<MenuSub*> V;
    for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
      V.push_back(static_cast<MenuSub*>(N));
    }
    return V;
  }
  // One sign per point in list order, '+' for free and '-' for locked; the mode list in mode 0
  // reads "-++".
  static std::string Freie(List* L) {
    std::string S;
    for (MenuSub* P : Punkte(L)) {
      S += P->Aktiv ? '+' : '-';
    }
    return S;
  }
};

// Die Analysepunkte gehen durch Menuebaum und Aktionstabelle: Kurzruf des Eintrags, Kurzruf
// des Punktes, dann der Bericht genau dieser Analyse (ohne Terminal; das Protokoll faengt auf).
class MenueAktionTest : public OrbelTest {
 protected:
  void TearDown() override {
    // Removes the tree that stays behind when an ASSERT leaves the test in the middle of its loop.
    Menuebaum_loeschen();
    OrbelTest::TearDown();
  }
};

TEST_F(MenueAktionTest, AnalysepunkteSchreibenIhrenBericht) {
  struct Zeile {
    int Modus;
    int Menue;
    int Punkt;
    const char* Titel;
  };
  // Some rows use capitals, so both spellings pass through the lookup. The point 'w' has a
  // different title in each mode: Widerspruchstest in 0, Tautologietest in 2.
  const Zeile Tabelle[] = {
      {0, 'a', 'k', "Konklusionentest:"}, {0, 'a', 'd', "Die Deduktion:"},
      {0, 'a', 'w', "Widerspruchstest:"}, {0, 'a', 'u', "Ueberfluessige Praemissen:"},
      {2, 'A', 'K', "Konklusionentest:"}, {2, 'a', 'd', "Die Deduktion:"},
      {2, 'a', 'w', "Tautologietest:"},   {2, 'a', 'u', "Ueberfluessige Praemissen:"},
      {0, 'a', 'g', "Gegenbeispiele:"},   {0, 'a', 'b', "Das Diagramm:"},
      {2, 'a', 'G', "Gegenbeispiele:"},   {2, 'a', 'b', "Das Diagramm:"},
      {2, 'a', 't', "Wahrheitstafel:"},   {0, 'a', 'T', "Wahrheitstafel:"},
      {0, 'a', 'r', "Kurze Beweise:"},    {2, 'a', 'R', "Kurze Beweise:"},
  };
  // The full set of headings, so that each row can also check that the other eight are absent.
  const char* const Titel[] = {"Konklusionentest:",
                               "Die Deduktion:",
                               "Widerspruchstest:",
                               "Tautologietest:",
                               "Ueberfluessige Praemissen:",
                               "Gegenbeispiele:",
                               "Das Diagramm:",
                               "Wahrheitstafel:",
                               "Kurze Beweise:"};
  for (const Zeile& Z : Tabelle) {
    std::string Fall = std::string(1, static_cast<char>(Z.Menue)) + static_cast<char>(Z.Punkt) +
                       " im Modus " + std::to_string(Z.Modus);
    Modus(Z.Modus);
    // Mode 2 gets formulas such as a => b, the other mode in the table sentences such as "Alle A
    // sind B".
    if (Z.Modus == 2) {
      Aufgabe("a\nb", "a => b\nb", "a");
    } else {
      Aufgabe("A\nB\nC", "Alle A sind B\nAlle C sind A", "Alle C sind B");
    }
    Menuelisten_anlegen();
    Menuepunkte_anhaengen();
    Menueleiste_anhaengen();
    MenuZeile* M = Eintrag_zur_Taste(Z.Menue);
    // ASSERT and not EXPECT, because the next line dereferences M.
    ASSERT_NE(nullptr, M) << Fall;
    MenuSub* P = Punkt_zur_Taste(M->SubMenu, Z.Punkt);
    ASSERT_NE(nullptr, P) << Fall;
    // Emptied before the action, so that a heading from an earlier row cannot count for this one.
    Ausgabe_leeren();
    Actionaufruf(M, P);
    std::string Bericht = Ausgabe();
    for (const char* T : Titel) {
      // A heading is the title, a line of equally many dashes and an empty line; "Das Diagramm:"
      // has 13 dashes. Searching for the whole block keeps a mere mention of the title from
      // counting.
      std::string Kopf = std::string(T) + "\n" + std::string(std::strlen(T), '-') + "\n\n";
      // Compares two truth values: the heading must be there exactly when T is the title of this
      // row.
      EXPECT_EQ(std::strcmp(T, Z.Titel) == 0, Bericht.find(Kopf) != std::string::npos)
          << Fall << ": " << T << "\n"
          << Bericht;
    }
    EXPECT_TRUE(Laufstand.Protokoll_offen) << Fall;
    Menuebaum_loeschen();
  }
}

// Die Sperren folgen beim Aufbau dem Modus (einer Aufgabe der Befehlszeile) und dem Protokoll
// (das /c vor /t schon einschaltete), danach den Umschaltern.
TEST_F(MenueTest, SperrenFolgenModusUndProtokoll) {
  struct Fall {
    int Modus;
    Boolean ProtokollAn;
    const char* Modi;
    const char* Protokollpunkte;
  };
  const Fall Faelle[] = {
      {0, false, "-++", "-+++"}, {1, false, "+-+", "-+++"}, {2, true, "++-", "+-++"}};
  for (const Fall& F : Faelle) {
    Baue(F.Modus, F.ProtokollAn);
    // These three lists stay wholly free in each case; the length of the string also pins down the
    // number of points.
    EXPECT_EQ("++++++", Freie(DateiListe));
    EXPECT_EQ("++++", Freie(EingabeListe));
    EXPECT_EQ("+++++++++", Freie(AnalyseListe));
    EXPECT_EQ(F.Modi, Freie(ModusListe)) << F.Modus;
    // Reihenfolge der Punkte: Oeffnen, Schliessen, Sehen, Loeschen; frei heisst '+'.
    std::string Soll = F.ProtokollAn ? "-+++" : "+-++";
    EXPECT_EQ(Soll, Freie(ProtokollListe)) << F.Modus;
    Menuebaum_loeschen();
  }
  // From here on the setters change a finished tree. Mode 0 had locked the first point, so "++-"
  // also shows that the old lock is lifted.
  Baue(0, false);
  Modusmenue_setzen(2);
  EXPECT_EQ("++-", Freie(ModusListe));
  Protokollmenue_setzen(true);
  EXPECT_EQ("-+++", Freie(ProtokollListe));
  Protokollmenue_setzen(false);
  EXPECT_EQ("+-++", Freie(ProtokollListe));
}

TEST_F(MenueTest, NaechsterFreierPunktUeberspringtGesperrteRingfoermig) {
  Baue(0, false);
  std::vector<MenuSub*> M = Punkte(ModusListe);  // KRT gesperrt
  EXPECT_EQ(M[1], Naechster_Punkt(ModusListe, nullptr, true));
  EXPECT_EQ(M[2], Naechster_Punkt(ModusListe, M[1], true));
  EXPECT_EQ(M[1], Naechster_Punkt(ModusListe, M[2], true));   // ueber KRT hinweg
  EXPECT_EQ(M[2], Naechster_Punkt(ModusListe, M[1], false));  // rueckwaerts ebenso
  std::vector<MenuSub*> D = Punkte(DateiListe);
  EXPECT_EQ(D[5], Naechster_Punkt(DateiListe, D[0], false));  // vom ersten zum letzten
  EXPECT_EQ(D[0], Naechster_Punkt(DateiListe, D[5], true));
  // Ist nur ein Punkt frei, bleibt es bei ihm.
  for (MenuSub* P : M) {
    P->Aktiv = P == M[2];
  }
  // The search passes the two locked points and returns to M[2] on its third and last step.
  EXPECT_EQ(M[2], Naechster_Punkt(ModusListe, M[2], true));
}

TEST_F(MenueTest, KurzrufeKleinUndGrossAuchGesperrt) {
  Baue(0, false);
  std::vector<MenuSub*> M = Punkte(ModusListe);
  EXPECT_EQ(M[0], Punkt_zur_Taste(ModusListe, 'k'));  // gesperrt, trotzdem gefunden
  EXPECT_EQ(M[0], Punkt_zur_Taste(ModusListe, 'K'));
  EXPECT_EQ(M[2], Punkt_zur_Taste(ModusListe, 'A'));
  EXPECT_EQ(nullptr, Punkt_zur_Taste(ModusListe, 'x'));
  EXPECT_EQ(nullptr, Punkt_zur_Taste(ModusListe, 27));
  std::vector<MenuSub*> D = Punkte(DateiListe);
  EXPECT_EQ(D[4], Punkt_zur_Taste(DateiListe, 'a'));  // " Speichern ~a~ls "
  EXPECT_EQ(D[2], Punkt_zur_Taste(DateiListe, 'S'));  // der erste mit 's'
  MenuZeile* P = Eintrag_zur_Taste('p');
  ASSERT_NE(nullptr, P);
  EXPECT_STREQ(" ~P~rotokoll ", P->Name);
  EXPECT_EQ(P, Eintrag_zur_Taste('P'));
  EXPECT_EQ(nullptr, Eintrag_zur_Taste('x'));
  // F1 belongs to no entry; the main loop handles it before it looks for one.
  EXPECT_EQ(nullptr, Eintrag_zur_Taste(KEY_F(1)));
}

TEST_F(MenueTest, MindestgroesseAusDemMenuebaum) {
  Baue(0, false);
  struct Fall {
    int Zeilen;
    int Spalten;
    Boolean gueltig;
  };
  // The first case lies exactly on the limit, the next two fall short by one row and by one
  // column.
  const Fall Faelle[] = {{20, 58, true}, {19, 58, false}, {20, 57, false}, {25, 80, true}};
  for (const Fall& F : Faelle) {
    // LINES and COLS are globals of curses and are set by hand, as no screen is opened here to
    // fill them.
    LINES = F.Zeilen;
    COLS = F.Spalten;
    int minY = 0;
    int minX = 0;
    EXPECT_EQ(F.gueltig, Terminal_valid(minY, minX)) << F.Zeilen << "x" << F.Spalten;
    // The minimum is reported whether or not the size suffices.
    EXPECT_EQ(20, minY);
    EXPECT_EQ(58, minX);  // " ~H~ilfe " ab Spalte 51, sieben Zeichen breit
  }
  LINES = 0;
  COLS = 0;
}

TEST(Rollposition, GrenzenDesAusgabebereichs) {
  // 25 Zeilen: der Bereich zeigt 21 Zeilen; CurrentPos liegt zwischen 21 und AusEnde.
  struct Fall {
    int taste;
    int Pos;
    int Ende;
    int Soll;
  };
  // A page is 21 lines: 30 + 21 = 51 and 50 - 21 = 29. Where a step would go too far, the limit
  // holds: 71 becomes 60, 9 becomes 21. With Pos and Ende both 21 there is nothing to scroll. The
  // last two keys do not scroll and give -1.
  const Fall Faelle[] = {
      {KEY_DOWN, 30, 60, 31},  {14, 60, 60, 60}, {KEY_UP, 30, 60, 29},    {16, 21, 60, 21},
      {KEY_NPAGE, 30, 60, 51}, {22, 50, 60, 60}, {KEY_PPAGE, 50, 60, 29}, {24, 30, 60, 21},
      {KEY_HOME, 50, 60, 21},  {18, 50, 60, 21}, {KEY_END, 21, 60, 60},   {25, 21, 21, 21},
      {'x', 30, 60, -1},       {10, 30, 60, -1},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Rollposition(F.taste, F.Pos, F.Ende, 25))
        << "Taste " << F.taste << " bei " << F.Pos << "/" << F.Ende;
  }
}

TEST(Markerzeile, NachDerPosition) {
  struct Fall {
    int Zeilen;
    int Pos;
    int Ende;
    int Soll;
  };
  // c is Pos minus the page length plus 1, e the same for Ende: with 21 lines, 42 gives 22 and 63
  // gives 43. At the end c equals e, so the marker stands in the last row: 1 + 20 = 21, or 1 + 15
  // = 16 with 20 rows.
  const Fall Faelle[] = {
      {25, 21, 21, 21},  // vor jeder Ausgabe: unten in der Spur
      {25, 63, 63, 21},  // am Ende
      {25, 21, 63, 1},   // c = 1, e = 43: 1 + trunc(20/43)
      {25, 42, 63, 11},  // c = 22: 1 + trunc(20 * 22/43) = 1 + 10
      {20, 16, 16, 16},  // kleinstes Terminal
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Soll, Markerzeile(F.Zeilen, F.Pos, F.Ende)) << F.Pos << "/" << F.Ende;
  }
}

}  // namespace
