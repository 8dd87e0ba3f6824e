/*
 * Runs whole tasks through the conclusion test and compares the verdicts with results worked out
 * by hand, with the list of valid syllogisms and with a truth table. The usual path is
 * Urteile_der, which enters a task, runs the analysis and lets Verdikte turn the report back into
 * one Boolean per conclusion, in report order. Tests that look at the report text, at errors or at
 * the build state of the diagram drive the same steps themselves. They share the global Laufstand,
 * so the mode must be set and the old output emptied before the run whose report is read.
 */
#include "engine/konklusionentest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class KonklusionentestTest : public OrbelTest {
 protected:
  // Laesst den Konklusionentest laufen und gibt je Konklusion true fuer "<FOLGT>" zurueck.
  std::vector<Boolean> Urteile_der(const char* Grundelemente, const char* Praemissenzeilen,
                                   const char* Konklusionenzeilen) {
    Aufgabe(Grundelemente, Praemissenzeilen, Konklusionenzeilen);
    // Emptied after the task is entered and before the run, so that Verdikte reads the report of
    // this run alone.
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Konklusionentest);
    // The result is empty when the report holds no conclusion line, so callers that index it check
    // its size first.
    return Verdikte(Ausgabe());
  }

  // Die 256 Syllogismusformen mit diesen Namen fuer Unter-, Mittel- und Oberbegriff.
  void Syllogismen_pruefen(const std::string& UnterT, const std::string& MitteT,
                           const std::string& OberT);

  // Finds each conclusion line by the text after its number and judges it by its ending alone, so
  // the wording of the conclusion and the blanks before the verdict play no part.
  static std::vector<Boolean> Verdikte(const std::string& Bericht) {
    std::vector<Boolean> V;
    size_t p = 0;
    while ((p = Bericht.find(". Konklusion: ", p)) != std::string::npos) {
      size_t e = Bericht.find('\n', p);
      std::string Zeile = Bericht.substr(p, e - p);
      // The last seven characters decide: a line with "<FOLGT NICHT>" ends in " NICHT>", also
      // seven characters, and so counts as false. The size check comes first because the
      // subtraction would wrap around on a shorter line.
      V.push_back(Zeile.size() >= 7 && Zeile.compare(Zeile.size() - 7, 7, "<FOLGT>") == 0);
      // Goes on at the line end. If the last line has no line end, e is npos, the next find
      // returns npos as well and the loop stops.
      p = e;
    }
    return V;
  }
};

// Fixes headings, blank lines and the gap before the verdict exactly. The second conclusion does
// not follow because "Alle A sind B" also holds when there is no A at all.
TEST_F(KonklusionentestTest, BerichtWortFuerWort) {
  Aufgabe("A\nB", "Alle A sind B", "Alle A sind B\nEinige A sind B");
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Konklusionentest);
  EXPECT_EQ(
      "Die Praemissen:\n---------------\n\n1. Praemisse: Alle A sind B\n\n"
      "Konklusionentest:\n-----------------\n\n"
      "1. Konklusion: Alle A sind B                   <FOLGT>\n"
      "2. Konklusion: Einige A sind B                   <FOLGT NICHT>\n\n",
      Ausgabe());
  // Ohne Konklusionen: nur die Kopfzeilen und die Leerzeile; die Aufgabe ist unveraendert.
  Laufstand.KlListe->Delete();
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Konklusionentest);
  EXPECT_EQ("Konklusionentest:\n-----------------\n\n\n", Ausgabe());
}

// Q is not among the Grundelemente A and B. The run must then report the unknown element and leave
// out the whole report, even its heading.
TEST_F(KonklusionentestTest, SyntaxfehlerSchreibtKeinenBericht) {
  Aufgabe("A\nB", "Alle A sind B", "Alle A sind Q");
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Konklusionentest);
  std::string A = Ausgabe();
  EXPECT_EQ(std::string::npos, A.find("Konklusionentest:")) << A;
  EXPECT_NE(std::string::npos, A.find("Unbekanntes Grundelement")) << A;
}

TEST_F(KonklusionentestTest, Grenzfaelle) {
  struct Fall {
    int Modus;
    const char* Grundelemente;
    const char* Praemissen;
    const char* Konklusionen;
    std::vector<Boolean> Soll;
  };
  // Each row gives mode, Grundelemente, premises, conclusions and the expected verdict per
  // conclusion. For example, "Einige A sind B" with "Alle B sind C" puts a star in A and B, and
  // striking B without C leaves it only regions inside C, so "Einige A sind C" follows. Without
  // the second premise the star may lie outside C, and the same conclusion fails.
  const Fall Faelle[] = {
      {0, "A\nB", "Alle A sind B", "Alle A sind B\nAlle B sind A", {true, false}},
      {0, "A", "", "Alle A sind A", {true}},
      {0, "A\nB\nC", "Einige A sind B\nAlle B sind C", "Einige A sind C", {true}},
      {0, "A\nB\nC", "Einige A sind B", "Einige A sind C\nEinige B sind A", {false, true}},
      // Ein Individuum existiert: sein Term ist ein Stern wie bei "Einige X sind X".
      {0,
       "X",
       "X ist ein Individualbegriff",
       "Einige X sind X\nX ist ein Individualbegriff",
       {true, true}},
      {0,
       "Sokrates\nMenschen\nSterbliche",
       "Sokrates ist ein Individualbegriff\nAlle Sokrates sind Menschen\n"
       "Alle Menschen sind Sterbliche",
       "Einige Menschen sind Sterbliche\nEinige Sterbliche sind Sokrates\n"
       "Einige Menschen sind nicht Sokrates",
       {true, true, false}},
      {1, "X\nB", "X ^I\nX < B", "X /< -B\nX /< B\nB /< -X", {true, false, true}},
      {0, "A\nB", "Alle A sind B", "Einige A sind B\nEtwas an A ist an B", {false, false}},
      // Ein Stern, dessen Regionen alle gestrichen sind, entscheidet nichts.
      {0, "A\nB", "Einige A sind B\nAlle A sind nicht B", "Einige A sind B", {false}},
      // Die erste passende partikulaere Praemisse genuegt, auch wenn eine fruehere nicht passt.
      {0, "A\nB\nC", "Einige C sind C\nEinige A sind B", "Einige B sind A", {true}},
      {0,
       "A\nB",
       "Alles an A ist an B",
       "Alle nicht-A sind nicht B\nAlle B sind A\nAlle A sind B",
       {true, true, false}},
      {0, "A\nB\nC", "Alle A sind B\nAlle B sind C", "Alle A sind C\nAlle C sind A", {true, false}},
      {0,
       "X\nY\nB",
       "X ist ein Individualbegriff\nAlle X sind Y\nAlle Y sind X",
       "Y ist ein Individualbegriff",
       {true}},
      {1, "A\nB", "A < B\nA /< -B", "A /< 0\n-B < -A\nA ^I", {true, true, false}},
      {2, "A\nB\nC", "A => B => C", "A & B => C\n( A => B ) => C", {true, false}},
      {2, "A\nB", "A <=> B\nA", "B\n-B\nA + B", {true, false, true}},
      {2, "A\nB", "", "A + -A\nA => A\nA & B => A", {true, true, true}},
  };
  for (const Fall& F : Faelle) {
    // The rows write their judgements in the notation of their mode: sentences in 0, "<" and "/<"
    // in 1, formulas with "=>" and "<=>" in 2.
    Modus(F.Modus);
    EXPECT_EQ(F.Soll, Urteile_der(F.Grundelemente, F.Praemissen, F.Konklusionen))
        << F.Praemissen << " / " << F.Konklusionen;
  }
}

// Names that start with or consist of digits must be read as Grundelemente, not as numbers. The
// chain 12 < 2x < 3 gives 12 < 3 but not its converse, and 12 & 3 < 2x holds because 12 alone
// already lies in 2x.
TEST_F(KonklusionentestTest, NamenMitZiffernImGanzenLauf) {
  Modus(1);
  EXPECT_EQ((std::vector<Boolean>{true, false, true}),
            Urteile_der("12\n2x\n3", "12 < 2x\n2x < 3", "12 < 3\n3 < 12\n12 & 3 < 2x"));
}

// C occurs only in the conclusions, so the first analysis builds a diagram of A and B. The
// conclusion test must notice that this is too small and build one with three elements; a reused
// diagram would have no regions for C.
TEST_F(KonklusionentestTest, NeuesGrundelementDerKonklusionBautDiagrammNeu) {
  Aufgabe("A\nB\nC", "Alle A sind B", "Alle A sind C oder B\nAlle C sind A");
  ASSERT_TRUE(Analysevorspiel(false));  // eine Analyse ohne Konklusionen zuerst
  EXPECT_EQ(2, Laufstand.Diagrammelemente);
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Konklusionentest);
  EXPECT_EQ(3, Laufstand.Diagrammelemente);
  EXPECT_EQ((std::vector<Boolean>{true, false}), Verdikte(Ausgabe()));
}

// Without a diagram the answer is false for every kind asked here, even for "Alle M sind M", which
// would hold in any diagram.
TEST_F(KonklusionentestTest, OhneDiagrammFolgtNichts) {
  Diagramm_loeschen();
  Term M = Term::Konstante(true, "M");
  EXPECT_FALSE(Konklusiontest(M, M, Urteilsart::Alle_sind));
  EXPECT_FALSE(Konklusiontest(M, M, Urteilsart::Einige_sind));
  EXPECT_FALSE(Konklusiontest(M, M, Urteilsart::Individualbegriff));
}

// Von den 256 Formen zweier kategorischer Praemissen und einer kategorischen Konklusion
// (vier Figuren, ohne Existenzvoraussetzung) gelten genau die 15 unbedingt gueltigen, auch
// mit Namen, in denen Operatorwoerter stecken (Hunde, Grund, Oderbruch).
TEST_F(KonklusionentestTest, DieFuenfzehnGueltigenSyllogismen) {
  struct Begriffe {
    const char* Unter;
    const char* Mitte;
    const char* Ober;
  };
  for (const Begriffe& B :
       {Begriffe{"Unter", "Mitte", "Ober"}, Begriffe{"Hunde", "Tiere", "Lebewesen"},
        Begriffe{"Kunden", "Grund", "Oderbruch"}}) {
    // Names the triple of terms in the failure message, since the mood codes compared later are
    // the same for all three.
    SCOPED_TRACE(B.Unter);
    Syllogismen_pruefen(B.Unter, B.Mitte, B.Ober);
  }
}

void KonklusionentestTest::Syllogismen_pruefen(const std::string& UnterT, const std::string& MitteT,
                                               const std::string& OberT) {
  const char* Form[4] = {"Alle %1 sind %2", "Alle %1 sind nicht %2", "Einige %1 sind %2",
                         "Einige %1 sind nicht %2"};
  const char* Buchstabe = "AEIO";
  // Puts X in the subject place and Y in the predicate place of form f. Both marks are looked up
  // by text, so the names themselves must not contain "%1" or "%2".
  auto Urteil = [&](int f, const std::string& X, const std::string& Y) {
    std::string T = Form[f];
    T.replace(T.find("%1"), 2, X);
    T.replace(T.find("%2"), 2, Y);
    return T;
  };
  // Two premise letters, the conclusion letter and the figure. Forms that need the existence of a
  // term, such as AAI1, are left out on purpose: an empty subject makes "Alle" true and "Einige"
  // false.
  const std::set<std::string> Gueltig = {"AAA1", "EAE1", "AII1", "EIO1", "EAE2",
                                         "AEE2", "EIO2", "AOO2", "IAI3", "AII3",
                                         "OAO3", "EIO3", "AEE4", "IAI4", "EIO4"};
  std::set<std::string> Gefunden;
  for (int Figur = 1; Figur <= 4; Figur++) {
    for (int a = 0; a < 4; a++) {
      for (int b = 0; b < 4; b++) {
        // The figure fixes where the middle term stands. In the first premise it is the subject in
        // figures 1 and 3, in the second premise the predicate in figures 1 and 2.
        std::string Ober =
            (Figur == 1 || Figur == 3) ? Urteil(a, MitteT, OberT) : Urteil(a, OberT, MitteT);
        std::string Unter =
            (Figur == 1 || Figur == 2) ? Urteil(b, UnterT, MitteT) : Urteil(b, MitteT, UnterT);
        std::string Konklusionen;
        // The four conclusions of a pair of premises are asked in one run, so 4 figures times 16
        // pairs make 64 runs for the 256 forms.
        for (int c = 0; c < 4; c++) {
          Konklusionen += Urteil(c, UnterT, OberT) + "\n";
        }
        // Removes the last line end, so that no empty conclusion line follows.
        Konklusionen.pop_back();
        std::string Grundelemente = UnterT + "\n" + MitteT + "\n" + OberT;
        std::vector<Boolean> V =
            Urteile_der(Grundelemente.c_str(), (Ober + "\n" + Unter).c_str(), Konklusionen.c_str());
        ASSERT_EQ(4u, V.size());
        for (int c = 0; c < 4; c++) {
          if (V[static_cast<size_t>(c)]) {
            // For example, a = 0, b = 0, c = 0 in figure 1 asks whether "Alle Mitte sind Ober" and
            // "Alle Unter sind Mitte" give "Alle Unter sind Ober", and enters "AAA1".
            Gefunden.insert(std::string{Buchstabe[a], Buchstabe[b], Buchstabe[c]} +
                            std::to_string(Figur));
          }
        }
      }
    }
  }
  // Comparing the sets catches both errors: a valid form that was not found and an invalid one
  // that was.
  EXPECT_EQ(Gueltig, Gefunden);
}

// Aussagenlogische Argumente aus zufaelligen Formeln: der Konklusionentest stimmt mit einer
// Wahrheitstafel ueberein, die der Test selbst ueber den Formelbaum rechnet.
class Formel {
 public:
  // Draws a random formula over the variables 0 to n-1. At depth 0 only leaves are drawn, which
  // ends the recursion; above that, two of seven choices are leaves and five are operators. A
  // formula of depth 2 thus has at most four leaves.
  explicit Formel(Zufall& Z, int Tiefe, int n) {
    int Wahl = Tiefe <= 0 ? Z.Unter(2) : Z.Unter(7);
    if (Wahl <= 1) {
      Art = Wahl == 0 ? 'v' : 'n';
      Variable = Z.Unter(n);
      return;
    }
    const char Arten[] = {'&', '+', '>', '=', '-'};
    // Choices 2 to 6 map to the five operators, so the draw above must stay below 7.
    Art = Arten[Wahl - 2];
    Links.emplace_back(Z, Tiefe - 1, n);
    if (Art != '-') {
      Links.emplace_back(Z, Tiefe - 1, n);
    }
  }

  // Bit i of Belegung is the truth value of variable i. With Belegung 5, binary 0101, V0 and V2
  // are true and V1 and V3 are false.
  Boolean Wert(unsigned Belegung) const {
    switch (Art) {
    case 'v':
      return (Belegung >> Variable) & 1U;
    case 'n':
      return !((Belegung >> Variable) & 1U);
    case '-':
      return !Links[0].Wert(Belegung);
    case '&':
      return Links[0].Wert(Belegung) && Links[1].Wert(Belegung);
    case '+':
      return Links[0].Wert(Belegung) || Links[1].Wert(Belegung);
    case '>':
      return !Links[0].Wert(Belegung) || Links[1].Wert(Belegung);
    default:
      return Links[0].Wert(Belegung) == Links[1].Wert(Belegung);
    }
  }

  // Puts brackets around every two-place operation, so the text has the same structure as the tree
  // whatever precedence the parser gives the operators.
  std::string Text() const {
    switch (Art) {
    case 'v':
      return "V" + std::to_string(Variable);
    case 'n':
      return "-V" + std::to_string(Variable);
    case '-':
      return "-(" + Links[0].Text() + ")";
    default: {
      const char* Op = Art == '&' ? " & " : Art == '+' ? " + " : Art == '>' ? " => " : " <=> ";
      return "(" + Links[0].Text() + Op + Links[1].Text() + ")";
    }
    }
  }

  // 'v' is a variable, 'n' a negated one, '-' the negation of a subformula; '&', '+', '>' and '='
  // stand for and, or, implication and equivalence.
  char Art;
  // Set for the leaves 'v' and 'n' only.
  int Variable = 0;
  // The operands from left to right: none for a leaf, one for '-', two otherwise. Wert and Text
  // index it by Art without checking the size.
  std::vector<Formel> Links;
};

TEST_F(KonklusionentestTest, AussagenlogikWieDieWahrheitstafel) {
  Modus(2);
  const int n = 4;
  std::string Grundelemente;
  for (int i = 0; i < n; i++) {
    Grundelemente += "V" + std::to_string(i) + "\n";
  }
  // The fixed seed gives the same formulas in each run, so a failure can be repeated.
  Zufall Z(4242);
  int Folgt = 0;
  for (int Fall = 0; Fall < 150; Fall++) {
    // Jede Praemisse ist eine Formel (Art 5), eine Implikation oder eine Aequivalenz auf
    // oberster Ebene; dazu eine Praemisse, die jedes Element nennt, damit alle im Diagramm sind.
    std::vector<Formel> Praemissen;
    // This line holds under every assignment, since V0 + -V0 is always true. It therefore excludes
    // nothing and can be missing from Praemissen, which the truth table uses.
    std::string Zeilen = "V0 + V1 + V2 + V3 + -V0\n";
    int m = 1 + Z.Unter(3);
    for (int i = 0; i < m; i++) {
      Praemissen.emplace_back(Z, 2, n);
      Zeilen += Praemissen.back().Text() + "\n";
    }
    std::vector<Formel> Konklusionen;
    std::string KZeilen;
    for (int i = 0; i < 6; i++) {
      Konklusionen.emplace_back(Z, 2, n);
      std::string T = Konklusionen.back().Text();
      // Die aeussere Klammer weglassen, damit "=>" und "<=>" auf oberster Ebene stehen.
      if (T.front() == '(' && Konklusionen.back().Art != '-') {
        // "(V0 => V1)" becomes "V0 => V1". The first and last characters are a matching pair here,
        // because Text puts the brackets around the whole operation.
        T = T.substr(1, T.size() - 2);
      }
      KZeilen += T + "\n";
    }
    Zeilen.pop_back();
    KZeilen.pop_back();
    std::vector<Boolean> Ist = Urteile_der(Grundelemente.c_str(), Zeilen.c_str(), KZeilen.c_str());
    // Stops before Ist is indexed if the run gave fewer verdicts, for example after a syntax
    // error, and shows the output.
    ASSERT_EQ(6u, Ist.size()) << Ausgabe();
    for (size_t k = 0; k < Konklusionen.size(); k++) {
      // Stays true until a counterexample turns up. Premises that no assignment satisfies
      // therefore entail every conclusion, as they must in the program.
      Boolean Soll = true;
      for (unsigned b = 0; b < (1u << n); b++) {
        Boolean Alle = true;
        for (const Formel& P : Praemissen) {
          Alle = Alle && P.Wert(b);
        }
        // A counterexample is an assignment that makes all premises true and the conclusion false;
        // one among the 16 is enough.
        if (Alle && !Konklusionen[k].Wert(b)) {
          Soll = false;
        }
      }
      Folgt += Soll ? 1 : 0;
      EXPECT_EQ(Soll, Ist[k]) << Zeilen << "\n=> " << Konklusionen[k].Text();
    }
  }
  EXPECT_GT(Folgt, 50);  // die Faelle pruefen beide Urteile
}

// Die erzeugten Aufgaben der Benchmarks bestehen die Syntaxpruefung und nutzen alle n
// Grundelemente, in jedem Modus.
TEST_F(KonklusionentestTest, ErzeugteAufgabenSindGueltig) {
  // Covers no premises and a single element as well. With no premises, the n elements of the
  // diagram can only come from the four conclusions.
  for (int m = 0; m < 3; m++) {
    for (int n : {1, 5, 12}) {
      for (int Praemissen : {0, 1, 20}) {
        std::string Text = Erzeuge_Aufgabe(m, n, Praemissen, 4, 9);
        Datei_schreiben("t.orb", Text);
        Aufgabe_loeschen();
        Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, "t.orb", AUFGABE_HOECHSTGROESSE);
        ASSERT_TRUE(Lade_Aufgabe());
        Laufstand.Aufgabeneingabe.clear();
        Modus(m);
        // The task is read from a file here instead of being entered through Aufgabe, so the test
        // sets the mode and marks the task as changed itself.
        Laufstand.Aufgabe_geaendert = true;
        Ausgabe_leeren();
        Analyse_ausfuehren(Analyse::Konklusionentest);
        EXPECT_EQ(0, Laufstand.Fehler) << Text << Ausgabe();
        EXPECT_EQ(n, Laufstand.Diagrammelemente) << Text;
        EXPECT_EQ(4u, Verdikte(Ausgabe()).size()) << Text;
      }
    }
  }
}

// Der Konklusionentest rechnet die gestrichenen Regionen Stueck fuer Stueck, ohne sie zu
// bauen; ab 17 Grundelementen aus vorberechneten Mustern, oft ganze Stuecke auf einmal. Er muss
// dasselbe sagen wie mit den gebauten Regionen, die eine folgende Analyse braucht.
TEST_F(KonklusionentestTest, UngebauteStreichungenWieGebaute) {
  setenv("ORBEL_ENGINE", "regionen", 1);  // das Regionendiagramm, auch wo der Loeser waehlte
  for (int m = 0; m < 3; m++) {
    for (int n : {17, 20}) {
      for (int Praemissen : {8, 30}) {
        std::string Text = Erzeuge_Aufgabe(m, n, Praemissen, 10, static_cast<unsigned>(n + m));
        Lade(m, Text, true);
        Analyse_ausfuehren(Analyse::Konklusionentest);
        ASSERT_NE(nullptr, Laufstand.Diagramm) << Text;
        EXPECT_FALSE(Laufstand.Diagramm->Streichungen_gebaut()) << Text;
        std::string Bericht = Ausgabe();
        // Only the part from the heading on is compared, because the second run on an unchanged
        // task no longer prints the premises that precede it.
        Bericht = Bericht.substr(Bericht.find("Konklusionentest:"));
        // Builds the struck regions of the same diagram, so the next run takes the other path on
        // the same task. The two checks of Streichungen_gebaut prove that the paths really differ.
        ASSERT_TRUE(Analysevorspiel(false)) << Text;
        EXPECT_TRUE(Laufstand.Diagramm->Streichungen_gebaut()) << Text;
        Ausgabe_leeren();
        Analyse_ausfuehren(Analyse::Konklusionentest);
        EXPECT_EQ(Bericht, Ausgabe()) << Text;
      }
    }
  }
  unsetenv("ORBEL_ENGINE");
}

TEST_F(KonklusionentestTest, VieleUndLangePraemissen) {
  // 10.000 Praemissen und eine Praemisse von einem Megabyte laufen durch (ohne Zeitmessung:
  // ein quadratisches Verfahren liefe hier in die Zeitgrenze des Testlaufs).
  Modus(1);
  // The two premises alternate, so the 10,000 lines state just A < B and B & C < A. The first
  // gives A & C < B; B < A fails for a B that is not C.
  std::string Viele;
  for (int i = 0; i < 10000; i++) {
    Viele += i % 2 == 0 ? "A < B\n" : "B & C < A\n";
  }
  Viele.pop_back();
  EXPECT_EQ((std::vector<Boolean>{true, false}),
            Urteile_der("A\nB\nC", Viele.c_str(), "A & C < B\nB < A"));
  // However often the bracket is repeated, the subject means A & (B + -C). Its part in B lies in B
  // anyway, so the premise says no more than A & -C < B, and A < B stays open for an A that is C.
  std::string Lang = "A";
  while (Lang.size() < (1u << 20)) {
    Lang += " & ( B + - C )";
  }
  Lang += " < B";
  // Each layer turns x into -A + -x, so B becomes -A + -B, then -A + B, and from there the two
  // forms alternate. After 5000 layers it is -A + B, which leaves A without B free to lie outside
  // C.
  std::string Tief;
  for (int i = 0; i < 5000; i++) {
    Tief += "-(A & ";
  }
  Tief += "B";
  Tief += std::string(5000, ')');
  Tief += " < C";
  // -(A & -(A & ... B)) ist bei gerader Tiefe -A + B: alle B und alle -A sind C.
  EXPECT_EQ((std::vector<Boolean>{true, true, false}),
            Urteile_der("A\nB\nC", Tief.c_str(), "B < C\n-A < C\nA < C"));
  EXPECT_EQ((std::vector<Boolean>{false, true}),
            Urteile_der("A\nB\nC", Lang.c_str(), "A < B\nA & -C < B"));
}

}  // namespace
