/*
 * Checks the wording of judgements made from cubes, in each of the three modes, by comparing fixed
 * strings and by reading the written text back. A cube goes through UrteilsAusgabe: the general
 * judgement is taken from the captured run output, the particular one is collected in a list and
 * then dumped to that output. The syntax check turns such a line into a conclusion again, and its
 * region set must equal the set computed directly from the cubes. The mode and the elements live
 * in the shared Laufstand, so they must be set up before any cube is written.
 */
#include "engine/urteilsausgabe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// A bit equal in both numbers is fixed to that value; a bit set only in Nummer2 is free. With A =
// 1, B = 2, C = 4, the pair (1, 5) means A present, B absent, C either way.
struct Wuerfel {
  uint32_t Nummer1;
  uint32_t Nummer2;
};

class UrteilsausgabeTest : public OrbelTest {
 protected:
  // Grundelemente A, B, C in dieser Reihenfolge, ueber die Syntaxpruefung.
  void Elemente_ABC(int m) {
    Modus(m);
    // Indexed by the mode, so m must be 0, 1 or 2. Each premise names A, B and C in the syntax of
    // its mode.
    const char* Praemisse[] = {"Alle A sind B oder C", "A < B + C", "A => B + C"};
    Aufgabe("A\nB\nC", Praemisse[m]);
    // A failing ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Analysevorspiel(false));
    ASSERT_EQ(3, Laufstand.Diagrammelemente);
    Ausgabe_leeren();
  }

  // Die Zeile (ohne Zeilenende) des allgemeinen Urteils, dass der Wuerfel leer ist.
  std::string Allgemein(Wuerfel W, Boolean Nullform = false, long BNum = 0) {
    List L;
    L.Append(new Feldklammer(W.Nummer1, W.Nummer2, false), L.Last);
    // Emptied directly before the call, so that what is read back is this one judgement.
    Ausgabe_leeren();
    UrteilsAusgabe(&L, true, Nullform, BNum);
    std::string A = Ausgabe();
    if (!A.empty() && A.back() == '\n') {
      A.pop_back();
    }
    return A;
  }

  // Das partikulaere Urteil ueber die Wuerfel, wie PrintUrteil es schreibt ("" wenn keines).
  std::string Partikulaer(const std::vector<Wuerfel>& Ws, Boolean Nullform = false) {
    List L;
    for (const Wuerfel& W : Ws) {
      L.Append(new Feldklammer(W.Nummer1, W.Nummer2, false), L.Last);
    }
    List Partikulaere;
    // Without Allgem nothing is written as a line; the judgement lands in the list as a node. The
    // list stays empty when no cube has a fixed element, and the result is then "".
    UrteilsAusgabe(&L, false, Nullform, 0, &Partikulaere);
    Ausgabe_leeren();
    for (Node* N = Partikulaere.First(); N != nullptr; N = Partikulaere.Next(N)) {
      N->Dump(Laufausgabe());
    }
    std::string A = Ausgabe();
    return A;
  }

  // Die Regionen, die das geschriebene Urteil wieder eingelesen meint: die Syntaxpruefung
  // zerlegt die Zeile als Konklusion, die Maschine rechnet die Menge des Urteils.
  Regionen Eingelesen(const std::string& Zeile) {
    Laufstand.KlListe->Delete();
    Laufstand.KlListe->Append(new Zeilenknoten(Zeile.c_str()), Laufstand.KlListe->Last);
    Laufstand.Fehler = 0;
    EXPECT_EQ(0, KonklusionenSyntaxcheck()) << Zeile;
    Laufstand.Fehler = 0;
    // EXPECT_EQ above does not stop the function, so front() must be guarded against an empty
    // list.
    if (Laufstand.Aufgabenmodell.Konklusionen.empty()) {
      return Regionen(8);
    }
    const Urteil& U = Laufstand.Aufgabenmodell.Konklusionen.front();
    Regionen S = Generate_Menge(U.Subjekt);
    Regionen P = Generate_Menge(U.Praedikat);
    return Generate_Urteil_Menge(S, P, U.Art);
  }

  static Regionen Menge(const std::vector<Wuerfel>& Ws) {
    Regionen M(8);
    for (const Wuerfel& W : Ws) {
      for (uint32_t r = 0; r < 8; r++) {
        // Region r lies in the cube if it has every bit of Nummer1 and none outside Nummer2. For
        // (1, 5) these are r = 1 and r = 5; r = 3 fails because 3 | 5 = 7.
        if ((r & W.Nummer1) == W.Nummer1 && (r | W.Nummer2) == W.Nummer2) {
          M.Setze(r);
        }
      }
    }
    return M;
  }
};

// A = Bit 1, B = Bit 2, C = Bit 4. Wuerfel (Nummer1, Nummer2).
TEST_F(UrteilsausgabeTest, AllgemeineUrteileAllerModi) {
  struct Fall {
    int Modus;
    Wuerfel W;
    Boolean Nullform;
    const char* Zeile;
  };
  // Fixed ones form the subject, fixed zeros the predicate, and an empty side takes the mode's
  // word for one or zero. In mode 0, (0, 6) fixes only A to zero, giving "Alle M sind A". With two
  // zeros and no ones, as in (0, 4), the first zero becomes the subject and the kind changes to 1.
  // Nullform moves all literals into the subject.
  const Fall Faelle[] = {
      {0, {1, 5}, false, " -  Alle A sind B"},
      {0, {3, 7}, false, " -  Alle B sind nicht A"},
      {0, {0, 4}, false, " -  Alles an A ist nicht an B"},
      {0, {0, 6}, false, " -  Alle M sind A"},
      {0, {1, 7}, false, " -  Alle A sind W"},
      {0, {0, 7}, false, " -  Alle M sind W"},
      {0, {1, 5}, true, " -  Alle A UND NICHT- B sind W"},
      {0, {0, 0}, false, " -  Alles an A ist nicht an B ODER C"},
      {1, {1, 5}, false, " -  A < B"},
      {1, {0, 7}, false, " -  1 < 0"},
      {1, {3, 3}, false, " -  A & B < C"},
      {2, {1, 5}, false, " -  A => B"},
      {2, {0, 4}, false, " -  A + B"},
      {2, {3, 7}, false, " -  - ( A & B )"},
      {2, {1, 7}, false, " -  - A"},
      {2, {0, 7}, false, " -  T => F"},
      {2, {0, 7}, true, " -  T => F"},
      {2, {1, 5}, true, " -  A & - B => F"},
  };
  for (const Fall& F : Faelle) {
    Elemente_ABC(F.Modus);
    EXPECT_EQ(F.Zeile, Allgemein(F.W, F.Nullform)) << F.Zeile;
  }
  Elemente_ABC(0);
  // A number other than 0 replaces the " -  " prefix.
  EXPECT_EQ("(3): Alle A sind B", Allgemein({1, 5}, false, 3));
}

TEST_F(UrteilsausgabeTest, PartikulaereUrteile) {
  struct Fall {
    int Modus;
    std::vector<Wuerfel> Ws;
    const char* Urteil;
  };
  // In mode 0 a single cube moves negated literals into the predicate while more than one literal
  // remains: (0, 4) moves A and stops, leaving "NICHT- B" as subject. Without negated literals the
  // first name becomes the predicate, as in (3, 7). Several cubes stay a disjunction in brackets.
  const Fall Faelle[] = {
      {0, {{1, 5}}, "Einige A sind nicht B"},
      {0, {{3, 7}}, "Einige B sind A"},
      {0, {{1, 7}, {0, 5}}, "Einige ( A ) ODER ( NICHT- B ) sind nicht W"},
      {0, {{0, 4}}, "Einige NICHT- B sind nicht A"},
      {0, {{1, 7}}, "Einige A sind nicht W"},
      {0, {{5, 5}}, "Einige A UND C sind nicht B"},
      {0, {{0, 7}}, ""},
      {1, {{1, 7}}, "A /< 0"},
      {1, {{1, 5}}, "A & - B /< 0"},
  };
  for (const Fall& F : Faelle) {
    Elemente_ABC(F.Modus);
    EXPECT_EQ(F.Urteil, Partikulaer(F.Ws)) << F.Urteil;
  }
}

TEST_F(UrteilsausgabeTest, GleichesPartikulaeresUrteilEinmal) {
  Elemente_ABC(0);
  List Partikulaere;
  List L;
  L.Append(new Feldklammer(3, 7, false), L.Last);
  UrteilsAusgabe(&L, false, false, 0, &Partikulaere);
  // The second call finds the same kind, subject and predicate in the list and appends nothing.
  UrteilsAusgabe(&L, false, false, 0, &Partikulaere);
  EXPECT_EQ(1u, Partikulaere.Eintraege);
}

TEST_F(UrteilsausgabeTest, PrintUrteilJeModusUndArt) {
  struct Fall {
    int Modus;
    int Art;
    const char* Text;
  };
  // An empty text is expected where the mode has no form for the kind. Kinds 256 and 5 leave the
  // predicate out.
  const Fall Faelle[] = {
      {0, 1, "Alles an S ist nicht an P"},
      {0, 2, "Alles an S ist an P"},
      {0, 4, "Alle S sind P"},
      {0, 8, "Alle S sind nicht P"},
      {0, 16, "Einige S sind P"},
      {0, 32, "Einige S sind nicht P"},
      {0, 64, "Etwas an S ist nicht an P"},
      {0, 128, "Etwas an S ist an P"},
      {0, 256, "S ist ein Individualbegriff"},
      {0, 5, ""},
      {1, 4, "S < P"},
      {1, 32, "S /< P"},
      {1, 256, "S ^I"},
      {1, 16, ""},
      {2, 4, "S => P"},
      {2, 6, "S <=> P"},
      {2, 5, "S"},
      {2, 32, ""},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    Ausgabe_leeren();
    PrintUrteil("S", "P", F.Art);
    EXPECT_EQ(F.Text, Ausgabe()) << F.Modus << "/" << F.Art;
  }
}

TEST_F(UrteilsausgabeTest, IndividualbegriffInSwdWirdWiederGelesen) {
  Modus(1);
  Aufgabe("Sokrates\nMenschen", "Sokrates ^I\nSokrates < Menschen");
  ASSERT_TRUE(Analysevorspiel(false));
  Ausgabe_leeren();
  // The sign's trailing blanks are cut when it is written, hence no blank after "^I".
  PrintUrteil(Laufstand.Aufgabenmodell.Praemissen.front());
  std::string Text = Ausgabe();
  EXPECT_EQ("Sokrates ^I", Text);
  Laufstand.KlListe->Append(new Zeilenknoten(Text.c_str()), Laufstand.KlListe->Last);
  ASSERT_EQ(0, KonklusionenSyntaxcheck());
  const Urteil& K = Laufstand.Aufgabenmodell.Konklusionen.front();
  EXPECT_EQ(Urteilsart::Individualbegriff, K.Art);
  EXPECT_EQ("Sokrates", K.Subjekt.Text);
}

// Jedes geschriebene Urteil meint, wieder eingelesen, genau die Regionen seiner Wuerfel: das
// allgemeine den leeren Wuerfel, das partikulaere die Vereinigung, von der eine Region
// bewohnt ist. Alle 27 Wuerfel ueber drei Elemente, in jedem Modus, mit und ohne Nullform.
TEST_F(UrteilsausgabeTest, GeschriebenesUrteilBedeutetWasAbgeleitetWurde) {
  std::vector<Wuerfel> Alle;
  // The base-3 digits of a choose each element's state: 0 fixed zero, 1 fixed one, 2 free. So a =
  // 7 has the digits 1, 2, 0 from the lowest up and gives (1, 3).
  for (int a = 0; a < 27; a++) {
    uint32_t N1 = 0, N2 = 0;
    for (int k = 0, x = a; k < 3; k++, x /= 3) {
      uint32_t Bit = 1u << k;
      if (x % 3 == 1) {
        N1 |= Bit;
        N2 |= Bit;
      } else if (x % 3 == 2) {
        N2 |= Bit;
      }
    }
    Alle.push_back({N1, N2});
  }
  for (int m = 0; m < 3; m++) {
    Elemente_ABC(m);
    for (const Wuerfel& W : Alle) {
      for (Boolean Nullform : {false, true}) {
        // Drops the four characters " -  ", which belong to the report line and not to the
        // judgement.
        std::string Zeile = Allgemein(W, Nullform).substr(4);
        EXPECT_EQ(Menge({W}), Eingelesen(Zeile)) << "Modus " << m << ": " << Zeile;
      }
    }
    if (m == 2) {
      continue;  // die Aussagenlogik hat keine partikulaeren Urteile
    }
    Zufall Z(77);
    for (int i = 0; i < 200; i++) {
      std::vector<Wuerfel> Ws;
      int Zahl = 1 + Z.Unter(3);
      for (int j = 0; j < Zahl; j++) {
        // Index 26 is (0, 7), which has no literals and would be left out of the disjunction, so
        // the text could not mean the union. A cube drawn twice does no harm, as the union stays
        // the same.
        Ws.push_back(Alle[static_cast<size_t>(Z.Unter(26))]);  // ohne den ganzen Raum
      }
      std::string Urteil = Partikulaer(Ws);
      EXPECT_EQ(Menge(Ws), Eingelesen(Urteil)) << "Modus " << m << ": " << Urteil;
    }
  }
}

// Ein Urteilsknoten haelt eigene Kopien seiner Terme und schreibt sich wie PrintUrteil.
TEST_F(UrteilsausgabeTest, UrteilsknotenKopiertSeineTerme) {
  const char* Subjekt = "A";
  Urteilsknoten U(Subjekt, "B", 8);
  // Compares addresses, while the STREQ checks below compare contents. The node frees both terms
  // with delete[], so it must own them.
  EXPECT_NE(Subjekt, U.Subjekt);
  EXPECT_STREQ("A", U.Subjekt);
  EXPECT_STREQ("B", U.Praedikat);
  EXPECT_EQ(8, U.Nummer);
  Ausgabe_leeren();
  U.Dump(Laufausgabe());
  EXPECT_EQ(Urteilstext("A", "B", 8), Ausgabe());
}

}  // namespace
