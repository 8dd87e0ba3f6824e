// Die Laengen der kurzen Beweise: die 24 gueltigen Syllogismen in KRT und SWD in jeder
// Reihenfolge der Praemissen (die 15 unbedingten in genau drei Schritten, der letzte mit dem
// Namen des Modus; die 9 bedingten mit der Existenzpraemisse in hoechstens fuenf, mit ihrem
// Namen), Ketten allgemeiner Urteile (k Praemissen und k - 1 Kettenschritte), die Schlussformen
// der Aussagenlogik in einem Schritt mit ihrem Namen; dazu der Bericht Wort fuer Wort, die
// Speichergrenze und das Individuum.

#include "proof/kurzbeweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/abbruch.h"
#include "language/syntaxcheck.h"
#include "proof/kurzsuche.h"
#include "tests/beweisbericht.h"
#include "tests/testhilfe.h"

namespace {

class KurzbeweisTabellenTest : public OrbelTest {
 protected:
  // Der Abschnitt der einen Konklusion im Bericht der kurzen Beweise.
  Kurzabschnitt Beweis(int m, const std::string& Elemente, const std::vector<std::string>& P,
                       const std::string& K) {
    Modus(m);
    std::string Zeilen;
    for (const std::string& Z : P) {
      Zeilen += (Zeilen.empty() ? "" : "\n") + Z;
    }
    Aufgabe(Elemente.c_str(), Zeilen.c_str(), K.c_str());
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Kurzbeweis);
    std::vector<Kurzabschnitt> A = Kurz_zerlegen(Ausgabe());
    EXPECT_EQ(1U, A.size()) << Ausgabe();
    return A.empty() ? Kurzabschnitt() : A[0];
  }

  // Die Regeln aller Schritte eines Abschnitts, fuer Meldungen.
  static std::string Regeln_von(const Kurzabschnitt& A) {
    std::string R;
    for (const Kurzschritt_gelesen& S : A.Schritte) {
      R += "(" + std::to_string(S.Nummer) + ") " + S.Urteil + " [" +
           (S.G.Praemisse ? "Praemisse" : S.G.Regel) + "] ";
    }
    return R;
  }
};

// Alle Reihenfolgen der Praemissen.
std::vector<std::vector<std::string>> Reihenfolgen(std::vector<std::string> P) {
  std::vector<std::vector<std::string>> R;
  std::sort(P.begin(), P.end());
  do {
    R.push_back(P);
  } while (std::next_permutation(P.begin(), P.end()));
  return R;
}

struct Modus_ {
  const char* Name;
  int Figur;
  char Ober;
  char Unter;
  char Schluss;
  char Existenz;  // 0 oder der Term, der existieren muss
};

const Modus_ Modi_[] = {
    {"Barbara", 1, 'A', 'A', 'A', 0},     {"Celarent", 1, 'E', 'A', 'E', 0},
    {"Darii", 1, 'A', 'I', 'I', 0},       {"Ferio", 1, 'E', 'I', 'O', 0},
    {"Cesare", 2, 'E', 'A', 'E', 0},      {"Camestres", 2, 'A', 'E', 'E', 0},
    {"Festino", 2, 'E', 'I', 'O', 0},     {"Baroco", 2, 'A', 'O', 'O', 0},
    {"Disamis", 3, 'I', 'A', 'I', 0},     {"Datisi", 3, 'A', 'I', 'I', 0},
    {"Bocardo", 3, 'O', 'A', 'O', 0},     {"Ferison", 3, 'E', 'I', 'O', 0},
    {"Camenes", 4, 'A', 'E', 'E', 0},     {"Dimaris", 4, 'I', 'A', 'I', 0},
    {"Fresison", 4, 'E', 'I', 'O', 0},    {"Barbari", 1, 'A', 'A', 'I', 'S'},
    {"Celaront", 1, 'E', 'A', 'O', 'S'},  {"Cesaro", 2, 'E', 'A', 'O', 'S'},
    {"Camestros", 2, 'A', 'E', 'O', 'S'}, {"Darapti", 3, 'A', 'A', 'I', 'M'},
    {"Felapton", 3, 'E', 'A', 'O', 'M'},  {"Bamalip", 4, 'A', 'A', 'I', 'P'},
    {"Calemos", 4, 'A', 'E', 'O', 'S'},   {"Fesapo", 4, 'E', 'A', 'O', 'M'},
};

// Ein kategorisches Urteil in KRT (m = 0) oder SWD (m = 1).
std::string Satz(int m, char Form, const std::string& S, const std::string& P) {
  if (m == 0) {
    switch (Form) {
    case 'A':
      return "Alle " + S + " sind " + P;
    case 'E':
      return "Alle " + S + " sind nicht " + P;
    case 'I':
      return "Einige " + S + " sind " + P;
    default:
      return "Einige " + S + " sind nicht " + P;
    }
  }
  switch (Form) {
  case 'A':
    return S + " < " + P;
  case 'E':
    return S + " < - " + P;
  case 'I':
    return S + " /< - " + P;
  default:
    return S + " /< " + P;
  }
}

TEST_F(KurzbeweisTabellenTest, SyllogismenInJederReihenfolge) {
  const std::string S = "Griechen";
  const std::string M = "Menschen";
  const std::string P = "Sterbliche";
  for (int m = 0; m < 2; m++) {
    for (const Modus_& Y : Modi_) {
      // Figur 1: M-P, S-M; 2: P-M, S-M; 3: M-P, M-S; 4: P-M, M-S.
      Boolean M_vorn_oben = Y.Figur == 1 || Y.Figur == 3;
      Boolean M_vorn_unten = Y.Figur == 3 || Y.Figur == 4;
      std::vector<std::string> Praemissen = {
          M_vorn_oben ? Satz(m, Y.Ober, M, P) : Satz(m, Y.Ober, P, M),
          M_vorn_unten ? Satz(m, Y.Unter, M, S) : Satz(m, Y.Unter, S, M)};
      if (Y.Existenz != 0) {
        const std::string& T = Y.Existenz == 'S' ? S : (Y.Existenz == 'M' ? M : P);
        Praemissen.push_back(Satz(m, 'I', T, T));
      }
      std::string Schluss = Satz(m, Y.Schluss, S, P);
      for (const std::vector<std::string>& R : Reihenfolgen(Praemissen)) {
        Kurzabschnitt A = Beweis(m, "Menschen\nSterbliche\nGriechen", R, Schluss);
        std::string Fall =
            std::string(Y.Name) + " in Modus " + std::to_string(m) + ": " + Regeln_von(A);
        ASSERT_TRUE(A.folgt) << Fall;
        ASSERT_FALSE(A.Schritte.empty()) << Fall;
        if (Y.Existenz == 0) {
          EXPECT_EQ(3U, A.Schritte.size()) << Fall;
          EXPECT_EQ(Y.Name, A.Schritte.back().G.Regel) << Fall;
          continue;
        }
        EXPECT_LE(A.Schritte.size(), 5U) << Fall;
        EXPECT_TRUE(std::any_of(A.Schritte.begin(), A.Schritte.end(),
                                [&](const Kurzschritt_gelesen& G) { return G.G.Regel == Y.Name; }))
            << Fall;
        EXPECT_FALSE(A.Hinweis) << Fall;
      }
    }
  }
}

// Ketten von k allgemeinen Urteilen ueber k + 1 Termen in mehreren Reihenfolgen: k Praemissen
// und k - 1 Kettenschritte; lautet die Konklusion als Kontraposition oder mit "nicht" am
// Ende, kommt hoechstens ein Schritt dazu.
TEST_F(KurzbeweisTabellenTest, KettenInJederReihenfolge) {
  for (int m = 0; m < 3; m++) {
    for (int k = 2; k <= 7; k++) {
      std::string Elemente;
      std::vector<std::string> Kette;
      auto T = [](int i) { return "T" + std::string(1, static_cast<char>('a' + i)); };
      for (int i = 0; i <= k; i++) {
        Elemente += (i == 0 ? "" : "\n") + T(i);
      }
      for (int i = 0; i < k; i++) {
        Kette.push_back(m == 0 ? "Alle " + T(i) + " sind " + T(i + 1)
                               : T(i) + (m == 1 ? " < " : " => ") + T(i + 1));
      }
      struct Ziel {
        std::string Konklusion;
        size_t Hoechstens;
      };
      const std::string Nicht = m == 0 ? "NICHT- " : "- ";
      std::vector<Ziel> Ziele = {
          {m == 0 ? "Alle " + T(0) + " sind " + T(k) : T(0) + (m == 1 ? " < " : " => ") + T(k),
           static_cast<size_t>(2 * k - 1)},
          {m == 0 ? "Alle " + Nicht + T(k) + " sind " + Nicht + T(0)
                  : Nicht + T(k) + (m == 1 ? " < " : " => ") + Nicht + T(0),
           static_cast<size_t>(2 * k)}};
      // Die Reihenfolgen: vorwaerts, rueckwaerts und gemischt (jedes zweite nach vorn).
      std::vector<std::vector<std::string>> Ordnungen = {Kette, Kette, {}};
      std::reverse(Ordnungen[1].begin(), Ordnungen[1].end());
      for (size_t i = 0; i < Kette.size(); i += 2) {
        Ordnungen[2].push_back(Kette[i]);
      }
      for (size_t i = 1; i < Kette.size(); i += 2) {
        Ordnungen[2].insert(Ordnungen[2].begin(), Kette[i]);
      }
      for (const Ziel& Z : Ziele) {
        for (const std::vector<std::string>& O : Ordnungen) {
          Kurzabschnitt A = Beweis(m, Elemente, O, Z.Konklusion);
          std::string Fall =
              "Modus " + std::to_string(m) + ", k = " + std::to_string(k) + ": " + Regeln_von(A);
          ASSERT_TRUE(A.folgt) << Fall;
          EXPECT_LE(A.Schritte.size(), Z.Hoechstens) << Fall;
          EXPECT_GE(A.Schritte.size(), static_cast<size_t>(2 * k - 1)) << Fall;
          EXPECT_FALSE(A.Hinweis) << Fall;
        }
      }
    }
  }
}

TEST_F(KurzbeweisTabellenTest, SchlussformenDerAussagenlogik) {
  struct Fall {
    const char* Regel;
    std::vector<std::string> Praemissen;
    const char* Konklusion;
  };
  const Fall Faelle[] = {
      {"Modus ponens", {"p => q", "p"}, "q"},
      {"Modus tollens", {"p => q", "- q"}, "- p"},
      {"Kettenschluss", {"p => q", "q => r"}, "p => r"},
      {"disjunktiver Syllogismus", {"p + q", "- p"}, "q"},
      {"Kontraposition", {"p => q"}, "- q => - p"},
      {"Fallunterscheidung", {"p + q", "p => r", "q => r"}, "r"},
  };
  for (const Fall& F : Faelle) {
    for (const std::vector<std::string>& R : Reihenfolgen(F.Praemissen)) {
      Kurzabschnitt A = Beweis(2, "p\nq\nr", R, F.Konklusion);
      std::string Wo = std::string(F.Regel) + ": " + Regeln_von(A);
      ASSERT_TRUE(A.folgt) << Wo;
      EXPECT_EQ(R.size() + 1, A.Schritte.size()) << Wo;
      EXPECT_EQ(F.Regel, A.Schritte.back().G.Regel) << Wo;
    }
  }
}

// Klammern um einen ganzen Term oder eine ganze Formel, doppelte Verneinung und die Formen
// "Alles an" und "Etwas an" aendern nicht, was ein Urteil sagt: der Schritt heisst, wie er in der
// einfachen Form hiesse; ebenso der Widerspruch, aus dem ein Schritt folgt.
TEST_F(KurzbeweisTabellenTest, RegelnUnabhaengigVonDerSchreibweise) {
  struct Fall {
    int Modus;
    const char* Regel;
    std::vector<std::string> Praemissen;
    const char* Konklusion;
  };
  const Fall Faelle[] = {
      {0, "Barbara", {"Alle (B) sind (C)", "Alle ((A)) sind B"}, "Alle A sind C"},
      {0, "Celarent", {"Alle B sind nicht (C)", "Alle A sind (B)"}, "Alle A sind nicht C"},
      {0, "Camestres", {"Alle C sind B", "Alle A sind NICHT- (B)"}, "Alle A sind nicht C"},
      {0, "Umkehrung", {"Einige (A) sind B"}, "Einige B sind A"},
      {1, "Barbara", {"(B) < (C)", "A < (B)"}, "(A) < C"},
      {2, "Modus ponens", {"(p => q)", "p"}, "q"},
      {2, "Modus ponens", {"((p) => q)", "(p)"}, "q"},
      {2, "Modus tollens", {"(p => q)", "(- q)"}, "- p"},
      {2, "Modus tollens", {"p => q", "- (q)"}, "- p"},
      {2, "Kettenschluss", {"(p => q)", "(q => r)"}, "p => r"},
      {2, "disjunktiver Syllogismus", {"(p + q)", "(- p)"}, "q"},
      {0,
       "Barbara",
       {"Alle NICHT- NICHT- B sind C", "Alle A sind NICHT- (NICHT- B)"},
       "Alle A sind C"},
      {2, "Modus tollens", {"p => q", "- - - q"}, "- p"},
      {2, "Modus ponens", {"- (- p) => q", "p"}, "q"},
      // Was alles leer erklaert, ist ein Widerspruch, mit einem Zitat wie mit zweien.
      {2, "Widerspruch", {"F"}, "q"},
      {2, "Widerspruch", {"(p & - p)"}, "q"},
      {2, "Widerspruch", {"p", "- p"}, "q"},
      {0, "Widerspruch", {"Alle M sind W"}, "Alle A sind B"},
      // "Alles an A ist an C" ist "Alle C sind A", "Etwas an C ist nicht an B" "Einige B sind
      // nicht C".
      {0, "Barbara", {"Alles an C ist an B", "Alle A sind B"}, "Alles an C ist an A"},
      {0, "Barbara", {"Alles an C ist an B", "Alles an B ist an A"}, "Alle A sind C"},
      {0, "Bocardo", {"Einige A sind nicht C", "Alles an B ist an A"}, "Etwas an C ist nicht an B"},
  };
  const char* Elemente[] = {"A\nB\nC", "A\nB\nC", "p\nq\nr"};
  for (const Fall& F : Faelle) {
    for (const std::vector<std::string>& R : Reihenfolgen(F.Praemissen)) {
      Kurzabschnitt A = Beweis(F.Modus, Elemente[F.Modus], R, F.Konklusion);
      std::string Wo = std::string(F.Regel) + ": " + Regeln_von(A);
      ASSERT_TRUE(A.folgt) << Wo;
      EXPECT_EQ(R.size() + 1, A.Schritte.size()) << Wo;
      EXPECT_EQ(F.Regel, A.Schritte.back().G.Regel) << Wo;
    }
  }
}

// Der Bericht Wort fuer Wort: Kopf, Konklusionszeilen mit Leerzeile, Schritte mit Begruendung,
// der Schritt ohne Praemisse und die Konklusion, die wie eine Praemisse lautet.
TEST_F(KurzbeweisTabellenTest, BerichtWortFuerWort) {
  Aufgabe("A\nB\nC", "Alle A sind B\nAlle B sind C",
          "Alle A sind C\nAlle C sind A\nAlle A sind A\nAlle B sind C");
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Kurzbeweis);
  EXPECT_EQ(
      "Die Praemissen:\n---------------\n\n1. Praemisse: Alle A sind B\n"
      "2. Praemisse: Alle B sind C\n\n"
      "Kurze Beweise:\n--------------\n\n"
      "1. Konklusion: Alle A sind C                   <FOLGT>\n\n"
      "(1): Alle A sind B\nPraemisse 1\n\n(2): Alle B sind C\nPraemisse 2\n\n"
      "(3): Alle A sind C\nAUS 1 UND 2 (Barbara)\n\n"
      "2. Konklusion: Alle C sind A                   <FOLGT NICHT>\n\n"
      "3. Konklusion: Alle A sind A                   <FOLGT>\n\n"
      "(1): Alle A sind A\nAllgemeingueltig\n\n"
      "4. Konklusion: Alle B sind C                   <FOLGT>\n\n"
      "(1): Alle B sind C\nPraemisse 2\n\n"
      "\n",
      Ausgabe());
}

// Die Suche prueft den Speicher, bevor sie Mengen anlegt, und fragt zwischen ihren Proben, ob
// sie weiter darf.
TEST_F(KurzbeweisTabellenTest, SpeicherUndAbbruchVorDerArbeit) {
  Aufgabe("A\nB\nC\nD", "Alle A sind B\nAlle B sind C\nAlle C sind D", "Alle A sind D");
  ASSERT_TRUE(Analysevorspiel(true));
  std::vector<Kernurteil> P;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    P.push_back(Kernurteil_von(U));
  }
  Kernurteil K = Kernurteil_von(Laufstand.Aufgabenmodell.Konklusionen[0]);
  Kurzbeweis B;
  uint64_t Noetig = 0;
  Suchrahmen Knapp;
  Knapp.Speicher = 100;
  EXPECT_EQ(Suchergebnis::Zu_wenig_Speicher, Kurzbeweis_suchen(P, K, -1, Knapp, B, Noetig));
  EXPECT_GT(Noetig, 100U);
  Suchrahmen Halt;
  Halt.Weiter = []() -> Boolean { return false; };
  EXPECT_EQ(Suchergebnis::Abgebrochen, Kurzbeweis_suchen(P, K, -1, Halt, B, Noetig));
  Suchrahmen Frei;
  ASSERT_EQ(Suchergebnis::Gefunden, Kurzbeweis_suchen(P, K, -1, Frei, B, Noetig));
  EXPECT_EQ(5U, B.Schritte.size());
  // Nach einem Abbruch (ESC) schreibt die Analyse nichts mehr und hoert auf.
  Ausgabe_leeren();
  Abbrechen(Abbruchgrund::Taste);
  Analyse_ausfuehren(Analyse::Kurzbeweis);
  Abbruch_zuruecksetzen();
  EXPECT_EQ("", Ausgabe());
}

}  // namespace
