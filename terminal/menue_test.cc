#include "terminal/menue.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "task/protokoll.h"
#include "task/start.h"
#include "terminal/bildschirm.h"

namespace {

// Baut den Menuebaum wie Terminalinit (ohne Bildschirm) fuer einen Modus und ein Protokoll.
class MenueTest : public ::testing::Test {
 protected:
  void Baue(int Modus, Boolean ProtokollAn) {
    Modusnummer = Modus;
    Protokoll = ProtokollAn;
    Menuelisten_anlegen();
    GenerateStruktur();
    GenerateStruktur2();
  }
  void TearDown() override {
    Menuebaum_loeschen();
    Modusnummer = 0;
    Protokoll = false;
  }
  static std::vector<MenuSub*> Punkte(List* L) {
    std::vector<MenuSub*> V;
    for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
      V.push_back(static_cast<MenuSub*>(N));
    }
    return V;
  }
  static std::string Freie(List* L) {
    std::string S;
    for (MenuSub* P : Punkte(L)) {
      S += P->Aktiv ? '+' : '-';
    }
    return S;
  }
};

TEST_F(MenueTest, MenueleisteWieTabelliert) {
  Baue(0, false);
  struct Eintrag {
    const char* Name;
    const char* Text;
    int Kurzruf;
    int XPos;
    int MPos;
    List* Punkte;
    unsigned Anzahl;
  };
  const Eintrag Soll[] = {
      {" ~D~atei ", "Dateioperationen", 'd', 2, 1, DateiListe, 6},
      {" ~M~odus ", "Modus aendern", 'm', 10, 9, ModusListe, 3},
      {" ~E~ingaben ", "Praemissen, ... eingeben/aendern/sehen", 'e', 18, 17, EingabeListe, 4},
      {" ~A~nalyse ", "Analysen durchfuehren", 'a', 29, 28, AnalyseListe, 5},
      {" ~P~rotokoll ", "Protokolloperationen", 'p', 39, 38, ProtokollListe, 4},
      {" ~H~ilfe ", "Hilfedatei lesen", 'h', 51, 50, HilfeListe, 0},
  };
  ASSERT_EQ(6u, MenuListe->Eintraege);
  Node* N = MenuListe->First();
  for (const Eintrag& E : Soll) {
    MenuZeile* M = static_cast<MenuZeile*>(N);
    EXPECT_STREQ(E.Name, M->Name);
    EXPECT_STREQ(E.Text, M->Text) << E.Name;
    EXPECT_EQ(E.Kurzruf, M->Kurzruf) << E.Name;
    EXPECT_EQ(E.XPos, M->XPos) << E.Name;
    EXPECT_EQ(E.MPos, M->MPos) << E.Name;
    EXPECT_EQ(E.Punkte, M->SubMenu) << E.Name;
    EXPECT_EQ(E.Anzahl, M->SubMenu->Eintraege) << E.Name;
    N = MenuListe->Next(N);
  }
}

TEST_F(MenueTest, PunkteWieTabelliert) {
  Baue(0, false);
  struct Punkt {
    List* Liste;
    std::vector<std::pair<const char*, int>> Punkte;
  };
  const Punkt Soll[] = {
      {DateiListe,
       {{" ~L~aden ", 'l'},
        {" ~N~eu ", 'n'},
        {" ~S~peichern ", 's'},
        {" ~I~nfo ", 'i'},
        {" Speichern ~a~ls ", 'a'},
        {" ~E~nde ", 'e'}}},
      {ModusListe,
       {{" ~K~RT Begriffslogik ", 'k'},
        {" ~S~WD Begriffslogik ", 's'},
        {" ~A~ussagenlogik ", 'a'}}},
      {EingabeListe,
       {{" ~G~rundelemente ", 'g'},
        {" ~P~raemissen ", 'p'},
        {" ~K~onklusionen ", 'k'},
        {" K~o~mmentar ", 'o'}}},
      {AnalyseListe,
       {{" ~K~onklusionentest ", 'k'},
        {" ~A~usfuehrliche Analyse ", 'a'},
        {" ~D~eduktion ", 'd'},
        {" ~W~idersprueche ", 'w'},
        {" ~U~eberfluessiges ", 'u'}}},
      {ProtokollListe,
       {{" ~O~effnen ", 'o'}, {" ~S~chliessen ", 's'}, {" S~e~hen ", 'e'}, {" ~L~oeschen ", 'l'}}},
  };
  for (const Punkt& P : Soll) {
    std::vector<MenuSub*> Ist = Punkte(P.Liste);
    ASSERT_EQ(P.Punkte.size(), Ist.size()) << P.Punkte[0].first;
    for (size_t i = 0; i < Ist.size(); i++) {
      EXPECT_STREQ(P.Punkte[i].first, Ist[i]->Name);
      EXPECT_EQ(P.Punkte[i].second, Ist[i]->Kurzruf) << P.Punkte[i].first;
    }
  }
  EXPECT_EQ("++++++", Freie(DateiListe));
  EXPECT_EQ("++++", Freie(EingabeListe));
  EXPECT_EQ("+++++", Freie(AnalyseListe));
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
    EXPECT_EQ(F.Modi, Freie(ModusListe)) << F.Modus;
    // Reihenfolge der Punkte: Oeffnen, Schliessen, Sehen, Loeschen; frei heisst '+'.
    std::string Soll = F.ProtokollAn ? "-+++" : "+-++";
    EXPECT_EQ(Soll, Freie(ProtokollListe)) << F.Modus;
    Menuebaum_loeschen();
  }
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
  EXPECT_EQ(nullptr, Eintrag_zur_Taste(KEY_F(1)));
}

TEST_F(MenueTest, MindestgroesseAusDemMenuebaum) {
  Baue(0, false);
  struct Fall {
    int Zeilen;
    int Spalten;
    Boolean gueltig;
  };
  const Fall Faelle[] = {{20, 58, true}, {19, 58, false}, {20, 57, false}, {25, 80, true}};
  for (const Fall& F : Faelle) {
    LINES = F.Zeilen;
    COLS = F.Spalten;
    int minY = 0;
    int minX = 0;
    EXPECT_EQ(F.gueltig, Terminal_valid(minY, minX)) << F.Zeilen << "x" << F.Spalten;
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
