/*
 * Runs small tasks through the syntax check and compares error code, message text and resulting
 * model with fixed expectations. The table-driven tests switch the mode, call Pruefe, then read
 * Laufstand.Aufgabenmodell through Praemisse, Konklusion and Masken. Laufstand is shared by these
 * steps, so the mode has to be set before the check and the model read before the next one. Other
 * tests call Event directly, or call Praemissen_pruefen and Konklusionen_pruefen on a local task
 * to show that errors come back as values without any output. The last tests feed very long, deep
 * or numerous input.
 */
#include "language/syntaxcheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/abbruch.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

// Bundles the check of a whole task with read access to its result. The accessors look into the
// global model, so they describe the latest Pruefe call and nothing earlier.
class SyntaxcheckTest : public OrbelTest {
 protected:
  // Ersetzt die Aufgabe und prueft sie wie das Vorspiel: Grundelemente und Praemissen, dann
  // die Konklusionen. Gibt Fehler zurueck.
  int Pruefe(const char* Grundelemente, const char* Praemissenzeilen,
             const char* Konklusionenzeilen = "") {
    Aufgabe(Grundelemente, Praemissenzeilen, Konklusionenzeilen);
    // Syntaxcheck does nothing while Fehler is set. Without this reset, the first failing row of a
    // table would hand its code on to all rows after it.
    Laufstand.Fehler = 0;
    Syntaxcheck();
    // Conclusions are checked against the elements the premises collected, so they are skipped
    // when the premises failed. The returned code then belongs to the first error in the order
    // elements, premises, conclusions.
    if (Laufstand.Fehler == 0) {
      KonklusionenSyntaxcheck();
    }
    return Laufstand.Fehler;
  }

  // Ein Urteil des Modells mit Art als Nummer und seinen Texten.
  struct Sicht {
    // The number from Artnummer, so that tables can state the form as a plain integer such as 4 or
    // 256.
    int Nummer;
    // Points into the string held by the model and not into a copy. The next Pruefe rebuilds the
    // model, after which an older Sicht must not be read.
    const char* Subjekt;
    const char* Praedikat;
  };
  // Takes the Urteil by reference because the returned pointers come from its strings. With a
  // parameter passed by value they would dangle as soon as the function returned.
  static Sicht Sicht_von(const ::Urteil& U) {
    return {Artnummer(U.Art), U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str()};
  }
  // Die n-te Praemisse bzw. Konklusion (ab 1) von Aufgabenmodell.
  static Sicht Praemisse(size_t n) {
    // n counts from 1, so n = 0 would wrap to the largest size_t. Tests assert success first,
    // since a rejected first line leaves no premise to read.
    return Sicht_von(Laufstand.Aufgabenmodell.Praemissen.at(n - 1));
  }
  static Sicht Konklusion(size_t n) {
    return Sicht_von(Laufstand.Aufgabenmodell.Konklusionen.at(n - 1));
  }

  // Reduces each premise mask to 32 bits so that a whole list can be compared at once. Bit i
  // stands for position i in Aufgabenmodell.Elemente; positions from 32 on do not show up here.
  static std::vector<uint32_t> Masken() {
    std::vector<uint32_t> M;
    for (const Elementmenge& E : Laufstand.Aufgabenmodell.Masken) {
      M.push_back(E.Maske32());
    }
    return M;
  }
};

// Checks which form a line takes and where it is split. "Alle A sind nicht-B" is form 4 with a
// negated predicate, while "Alle A sind nicht B" is form 8 with predicate B: the hyphen decides.
// In mode 2 the first arrow outside brackets splits, so "A => B => C" gives A and "B => C". A
// formula without such an arrow is form 5 and stands on both sides.
TEST_F(SyntaxcheckTest, UrteilsformenAllerModi) {
  struct Fall {
    int Modus;
    const char* Zeile;
    int Art;
    const char* Subjekt;
    const char* Praedikat;
  };
  const Fall Faelle[] = {
      {0, "Alles an A ist nicht an B", 1, "A", "B"},
      {0, "Alles an A ist an B", 2, "A", "B"},
      {0, "Alle A sind B", 4, "A", "B"},
      {0, "Alle A sind nicht-B", 4, "A", "NICHT- B"},
      {0, "Alle A sind nicht B", 8, "A", "B"},
      {0, "Alle A sind nicht", 8, "A", nullptr},  // leeres Praedikat: Code 2
      {0, "Einige A sind B", 16, "A", "B"},
      {0, "Einige A sind nicht B", 32, "A", "B"},
      {0, "Einige A sind nicht-B", 16, "A", "NICHT- B"},
      {0, "Etwas an A ist nicht an B", 64, "A", "B"},
      {0, "Etwas an A ist an B", 128, "A", "B"},
      {0, "A ist ein Individualbegriff", 256, "A", "A"},
      {0, "a und b ist ein Individualbegriff", 256, "A UND B", "A UND B"},
      {0, "alle m sind w", 4, "M", "W"},
      {1, "A /< B", 32, "A", "B"},
      {1, "A < -B", 4, "A", "- B"},
      {1, "A^I", 256, "A", "A"},
      {1, "(a&-b)+c < 1", 4, "( A & - B ) + C", "1"},
      {2, "A & B", 5, "A & B", "A & B"},
      {2, "(A => B) => C", 4, "( A => B )", "C"},
      {2, "A <=> B", 6, "A", "B"},
      {2, "(a & b) => -c", 4, "( A & B )", "- C"},
      {2, "A => B => C", 4, "A", "B => C"},
      {2, "A <=> B => C", 6, "A", "B => C"},
      {2, "(A <=> B)", 5, "( A <=> B )", "( A <=> B )"},
      {2, "t + f", 5, "T + F", "T + F"},
  };
  for (const Fall& F : Faelle) {
    // The mode selects the keyword tables the check reads, so it has to be in place before Pruefe.
    Modus(F.Modus);
    int Code = Pruefe("A\nB\nC", F.Zeile);
    // A null predicate marks the row whose line must fail. It leaves the loop body here because a
    // rejected line adds no premise that Praemisse(1) could show.
    if (F.Praedikat == nullptr) {
      EXPECT_EQ(2, Code) << F.Zeile;
      continue;
    }
    // Asserts instead of expecting, because the lines below read the premise. A failure ends the
    // whole test, so later rows are then not run.
    ASSERT_EQ(0, Code) << F.Zeile << "\n" << Ausgabe();
    Sicht U = Praemisse(1);
    EXPECT_EQ(F.Art, U.Nummer) << F.Zeile;
    EXPECT_STREQ(F.Subjekt, U.Subjekt) << F.Zeile;
    EXPECT_STREQ(F.Praedikat, U.Praedikat) << F.Zeile;
  }
}

// Covers the rewriting of terms: operators come out in upper case between single blanks, element
// names as they were declared. Both "ROSEN" and "rosen" therefore become "Rosen", and "  a   und
// b  " becomes "A UND B".
TEST_F(SyntaxcheckTest, NormalisierteTerme) {
  struct Fall {
    int Modus;
    const char* Grundelemente;
    const char* Term;  // als Subjekt von "Alle ... sind B" (KRT) oder "... < B" (SWD)
    const char* Normal;
  };
  const Fall Faelle[] = {
      {0, "A\nB", "nicht-(a oder b)", "NICHT- ( A ODER B )"},
      {0, "A\nB", "  a   und  b  ", "A UND B"},
      {0, "A\nB", "nicht-nicht-a", "NICHT- NICHT- A"},
      {0, "A\nB", "((a))", "( ( A ) )"},
      {0, "Rosen\nB", "ROSEN", "Rosen"},
      {0, "Rosen\nB", "rosen", "Rosen"},
      {0, "A\nB", "a x", "A"},  // ein unbekanntes Wort nach einem Term faellt weg
      {0, "A\nB", "(a) x oder b", "( A ) ODER B"},
      {0, "Undine\nOderbruch\nB", "undine oder oderbruch", "Undine ODER Oderbruch"},
      // Operatorwoerter in Namen: nur als eigenes Wort ein Operator.
      {0, "Hunde\nKunden\nB", "(hunde)und(kunden)", "( Hunde ) UND ( Kunden )"},
      {0, "Hunde\nKunden\nB", "nicht-nicht-hunde oder kunden", "NICHT- NICHT- Hunde ODER Kunden"},
      {0, "Grund\nOderbruch\nB", "nicht-(grund)oder oderbruch", "NICHT- ( Grund ) ODER Oderbruch"},
      {1, "A\nB", "-(a+b)&a", "- ( A + B ) & A"},
      {1, "12\n2x\nB", "12 & 2x", "12 & 2x"},  // Namen, die mit Ziffern beginnen
      {1, "A\nB", "0 + a", "0 + A"},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    // Wraps the bare term in the smallest valid line for its mode, with the term as subject. B has
    // to be declared in every row for this, and modes other than 0 get the "<" form.
    std::string Zeile =
        F.Modus == 0 ? std::string("Alle ") + F.Term + " sind B" : std::string(F.Term) + " < B";
    ASSERT_EQ(0, Pruefe(F.Grundelemente, Zeile.c_str())) << Zeile << "\n" << Ausgabe();
    EXPECT_STREQ(F.Normal, Praemisse(1).Subjekt) << Zeile;
  }
}

// In der Begriffslogik sind die Operatoren Woerter: Namen, die sie enthalten, sind Namen.
TEST_F(SyntaxcheckTest, OperatorwoerterInNamen) {
  // "Hunde" and "Kunden" both contain UND, and both stand next to real operators here. Cutting at
  // the inner UND would leave pieces that are not declared elements.
  ASSERT_EQ(0, Pruefe("Hunde\nKunden", "Alle Hunde und Kunden sind nicht-Hunde oder Kunden"))
      << Ausgabe();
  Sicht U = Praemisse(1);
  EXPECT_EQ(4, U.Nummer);
  EXPECT_STREQ("Hunde UND Kunden", U.Subjekt);
  EXPECT_STREQ("NICHT- Hunde ODER Kunden", U.Praedikat);
  // Ein angeklebter Operator gehoert zum Wort: "AUND" ist kein Grundelement.
  Ausgabe_leeren();
  // AUND is read as one word and is not declared, hence code 5, although A and B both are.
  EXPECT_EQ(5, Pruefe("A\nB\nC", "Alle AUND B sind C"));
  EXPECT_EQ("\nUnbekanntes Grundelement in ALLE AUND B SIND C\n\n", Ausgabe());
  // "NICHT-" mitten im Wort ist kein Operator, "NICHT-" vor "UND" beginnt ein Wort.
  EXPECT_EQ(5, Pruefe("A\nB\nC", "Alle ANICHT-B sind C"));
  // NICHT- is taken as a prefix and leaves UND as a word of its own. An operator where an operand
  // is due gives code 1, as in "Alle oder A sind B".
  EXPECT_EQ(1, Pruefe("A\nB\nC", "Alle nicht-und B sind C"));
}

// Jeder Fehlercode einer Praemissen- oder Konklusionszeile mit seiner Meldung.
TEST_F(SyntaxcheckTest, FehlerInUrteilen) {
  // An empty Konklusion means that the error is expected in the premise. Rows with both texts need
  // a valid premise, otherwise the conclusion would not be reached.
  struct Fall {
    int Modus;
    const char* Praemisse;
    const char* Konklusion;
    int Code;
    const char* Meldung;
  };
  // Two bracket codes are kept apart. Code 4 is a bracket at a place where it cannot stand, as in
  // "A (B)" or "()"; code 7 is a count that does not come out even. "(A < B)" gives 7 because the
  // split at "<" leaves "(A" and "B)", each unbalanced. Code 6 is a known element or constant
  // directly after a finished term, as in "A B".
  const Fall Faelle[] = {
      {0, "Alle oder A sind B", "", 1, "\nSyntaxfehler in ALLE ODER A SIND B\n\n"},
      {0, "Alle A nicht-B sind C", "", 1, "\nSyntaxfehler in ALLE A NICHT-B SIND C\n\n"},
      {0, "Alle sind B", "", 2, "\nEtwas muss schon da sein in ALLE SIND B\n\n"},
      {0, "Alle A oder sind B", "", 2, "\nEtwas muss schon da sein in ALLE A ODER SIND B\n\n"},
      {0, "Alle nicht- sind B", "", 2, "\nEtwas muss schon da sein in ALLE NICHT- SIND B\n\n"},
      {2, "(=> A) & B", "", 3, "\nSyntaxfehler in (=> A) & B\n\n"},
      {2, "A => (<=> B)", "", 3, "\nSyntaxfehler in A => (<=> B)\n\n"},
      {0, "Alle ) A sind B", "", 4, "\nKlammerfehler in ALLE ) A SIND B\n\n"},
      {0, "Alle A (B) sind C", "", 4, "\nKlammerfehler in ALLE A (B) SIND C\n\n"},
      {0, "Alle () sind C", "", 4, "\nKlammerfehler in ALLE () SIND C\n\n"},
      {0, "Alle X sind B", "", 5, "\nUnbekanntes Grundelement in ALLE X SIND B\n\n"},
      // Ein unbekanntes Wort mit einem Operatorwort darin faellt nach einem Term nicht weg:
      // sonst hiesse "A UNDB" still "A".
      {0, "Alle A undB sind C", "", 5, "\nUnbekanntes Grundelement in ALLE A UNDB SIND C\n\n"},
      {0, "Alle A odernicht-B sind C", "", 5,
       "\nUnbekanntes Grundelement in ALLE A ODERNICHT-B SIND C\n\n"},
      {0, "Alle (A)oderB sind C", "", 5, "\nUnbekanntes Grundelement in ALLE (A)ODERB SIND C\n\n"},
      {0, "Alle A xund B sind C", "", 5, "\nUnbekanntes Grundelement in ALLE A XUND B SIND C\n\n"},
      {0, "Alle A Hunde sind C", "", 5, "\nUnbekanntes Grundelement in ALLE A HUNDE SIND C\n\n"},
      {0, "Alle A xnicht-B sind C", "", 5,
       "\nUnbekanntes Grundelement in ALLE A XNICHT-B SIND C\n\n"},
      {0, "Alle A B sind C", "", 6, "\nSyntaxfehler in ALLE A B SIND C\n\n"},
      {1, "(A) 1 < B", "", 6, "\nSyntaxfehler in (A) 1 < B\n\n"},
      {0, "Alle ( A sind B", "", 7, "\nKlammerfehler in ALLE ( A SIND B\n\n"},
      {0, "Alle A ) sind B", "", 7, "\nKlammerfehler in ALLE A ) SIND B\n\n"},
      {0, "Alle A und ( sind B", "", 7, "\nKlammerfehler in ALLE A UND ( SIND B\n\n"},
      {0, "Alle ((A) sind B", "", 7, "\nKlammerfehler in ALLE ((A) SIND B\n\n"},
      {1, "(A < B)", "", 7, "\nKlammerfehler in (A < B)\n\n"},
      {2, "(A => B", "", 7, "\nKlammerfehler in (A => B\n\n"},
      {2, "A) & (B", "", 7, "\nKlammerfehler in A) & (B\n\n"},
      {0, "Manche A sind B", "", 9, "\nUnbekanntes Urteil in MANCHE A SIND B\n\n"},
      {0, "REM", "", 9, "\nUnbekanntes Urteil in REM\n\n"},
      {0, "Alles an A ist B", "", 9, "\nUnbekanntes Urteil in ALLES AN A IST B\n\n"},
      {1, "A = B", "", 9, "\nUnbekanntes Urteil in A = B\n\n"},
      // Konklusionen melden ihre Fehler in derselben Form.
      {0, "Alle A sind B", "Alle A sind (B", 7, "\nKlammerfehler in ALLE A SIND (B\n\n"},
      {0, "Alle A sind B", "Alle A sind B oderC", 5,
       "\nUnbekanntes Grundelement in ALLE A SIND B ODERC\n\n"},
      {1, "A < B", "A ist B", 9, "\nUnbekanntes Urteil in A IST B\n\n"},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    // The message is compared with the entire output, so text from the previous row has to go
    // first.
    Ausgabe_leeren();
    EXPECT_EQ(F.Code, Pruefe("A\nB\nC", F.Praemisse, F.Konklusion)) << F.Praemisse;
    EXPECT_EQ(F.Meldung, Ausgabe()) << F.Praemisse;
  }
}

// Element errors share code 8 and a message without surrounding blank lines. The name keeps its
// spelling, with blanks shown as underscores: "rote Rosen" is reported as "rote_Rosen". "Gesindel"
// fails because SIND is forbidden anywhere in a name in mode 0.
TEST_F(SyntaxcheckTest, FehlerInGrundelementen) {
  struct Fall {
    int Modus;
    const char* Zeile;
    const char* Meldung;
  };
  const Fall Faelle[] = {
      {0, "rote Rosen", "Schluesselwort in Grundelement enthalten in rote_Rosen\n"},
      {0, "Gesindel", "Schluesselwort in Grundelement enthalten in Gesindel\n"},
      {0, "und", "Schluesselwort in Grundelement enthalten in und\n"},
      {0, "Oder", "Schluesselwort in Grundelement enthalten in Oder\n"},
      {0, "alle", "Schluesselwort in Grundelement enthalten in alle\n"},
      {0, "Alles", "Schluesselwort in Grundelement enthalten in Alles\n"},
      {0, "Einige", "Schluesselwort in Grundelement enthalten in Einige\n"},
      {0, "etwas", "Schluesselwort in Grundelement enthalten in etwas\n"},
      {0, "Sind", "Schluesselwort in Grundelement enthalten in Sind\n"},
      {0, "A-nicht-B", "Schluesselwort in Grundelement enthalten in A-nicht-B\n"},
      {0, "A(B", "Schluesselwort in Grundelement enthalten in A(B\n"},
      {0, "A)", "Schluesselwort in Grundelement enthalten in A)\n"},
      {0, "m", "Schluesselwort in Grundelement enthalten in m\n"},
      {0, "W", "Schluesselwort in Grundelement enthalten in W\n"},
      {1, "1", "Schluesselwort in Grundelement enthalten in 1\n"},
      {1, "A-B", "Schluesselwort in Grundelement enthalten in A-B\n"},
      {1, "a^i", "Schluesselwort in Grundelement enthalten in a^i\n"},
      {1, "A<B", "Schluesselwort in Grundelement enthalten in A<B\n"},
      {2, "t", "Schluesselwort in Grundelement enthalten in t\n"},
      {2, "A=>B", "Schluesselwort in Grundelement enthalten in A=>B\n"},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    Ausgabe_leeren();
    // The bad name sits between two good ones, so the model can show that the check accepted A and
    // stopped before B.
    std::string Grundelemente = std::string("A\n") + F.Zeile + "\nB";
    // The same premise serves all three modes although it is written for mode 0. Element names are
    // checked first, so code 8 comes back before the premise is read.
    EXPECT_EQ(8, Pruefe(Grundelemente.c_str(), "Alle A sind B")) << F.Zeile;
    EXPECT_EQ(F.Meldung, Ausgabe()) << F.Zeile;
    // Die Zeile davor ist angenommen, die danach und die Praemissen sind nicht geprueft.
    EXPECT_EQ("A\n", Zeilen_von(Laufstand.Aufgabenmodell.Deklariert)) << F.Zeile;
    EXPECT_TRUE(Laufstand.Aufgabenmodell.Praemissen.empty()) << F.Zeile;
  }
  // Andere Modi, andere Schluesselworte: dieselben Namen sind dort erlaubt.
  Modus(1);
  // None of these names holds a keyword of mode 1, though "m" and "und" are refused in mode 0.
  EXPECT_EQ(0, Pruefe("Halle\nKunde\nm\nund", "Halle < Kunde & und"));
  Modus(0);
  // The reverse case: "A-B" and "1" are refused in mode 1 and "t" in mode 2, yet in mode 0 they
  // are ordinary names.
  EXPECT_EQ(0, Pruefe("A-B\n1\nt", "Alle A-B sind 1"));
}

// In der Begriffslogik stecken Operator- und Praefixwoerter in vielen Namen; sie sind
// erlaubt, nur ganz oder mit Blank, Klammer, "NICHT-" oder "SIND" nicht.
TEST_F(SyntaxcheckTest, BegriffslogischeNamenMitOperatorwoertern) {
  // Each name tests a near miss: UND inside "Hunde", ALLE inside "Halle", EINIGE at the start of
  // "Einigel", IST inside "Christen". "Nichts" lacks the hyphen of NICHT-, and "A-B" has a hyphen
  // without NICHT.
  const char* Erlaubt[] = {"Hunde",   "Kunden", "Freunde", "Stunden",   "Grund",
                           "Mund",    "Halle",  "Alleen",  "Oderbruch", "Einigel",
                           "Etwasig", "Undine", "Nichts",  "A-B",       "Christen"};
  for (const char* Name : Erlaubt) {
    Ausgabe_leeren();
    std::string Zeile = std::string("Alle ") + Name + " sind B";
    // The name is also used in a premise, since being accepted as a declaration does not yet prove
    // that the term reader keeps it in one piece.
    ASSERT_EQ(0, Pruefe((std::string(Name) + "\nB").c_str(), Zeile.c_str())) << Name << "\n"
                                                                             << Ausgabe();
    EXPECT_STREQ(Name, Praemisse(1).Subjekt) << Name;
  }
}

TEST_F(SyntaxcheckTest, ErsterFehlerBeendetDiePruefung) {
  // The second premise fails on X. The third, with the equally unknown Y, and the valid conclusion
  // are not looked at, so one premise and one mask remain.
  EXPECT_EQ(5, Pruefe("A\nB", "Alle A sind B\nAlle X sind B\nAlle Y sind B", "Alle A sind B"));
  EXPECT_EQ("\nUnbekanntes Grundelement in ALLE X SIND B\n\n", Ausgabe());
  EXPECT_EQ(1u, Laufstand.Aufgabenmodell.Praemissen.size());
  EXPECT_EQ(1u, Laufstand.Aufgabenmodell.Masken.size());
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Konklusionen.empty());
}

TEST_F(SyntaxcheckTest, Zeilenfilter) {
  // Blank lines and lines starting with REM and a blank, in either case, are skipped in all three
  // sections. "REM ALLE" would otherwise end in code 9.
  ASSERT_EQ(0, Pruefe("rem kein Element\nA\n\nB", "rem Hinweis\n\nAlle A sind B\nREM ALLE",
                      "Rem noch einer\n\nEinige A sind B"));
  EXPECT_EQ("A\nB\n", Zeilen_von(Laufstand.Aufgabenmodell.Deklariert));
  EXPECT_EQ(1u, Laufstand.Aufgabenmodell.Praemissen.size());
  EXPECT_EQ(1u, Laufstand.Aufgabenmodell.Konklusionen.size());
  // Ohne den Blank ist es kein Kommentar.
  EXPECT_EQ(9, Pruefe("A", "Remis"));
  // Read as a comment, this line would give 0. It is taken as a name instead and fails on its
  // blanks with code 8.
  EXPECT_EQ(8, Pruefe("Remus und Romulus", ""));
}

TEST_F(SyntaxcheckTest, NamenWieDeklariert) {
  // Gross und klein gleich; der Text nimmt den deklarierten Namen. Ein doppelter Name ist
  // zweimal angenommen; die Praemissen nehmen den ersten.
  ASSERT_EQ(0, Pruefe("Rosen\nDornen\nROSEN", "Alle rosen sind DORNEN", "Alle ROSEN sind rosen"));
  EXPECT_EQ("Rosen\nDornen\nROSEN\n", Zeilen_von(Laufstand.Aufgabenmodell.Deklariert));
  // Deklariert keeps the duplicate, whereas Elemente holds a name once: "rosen" and "ROSEN" both
  // resolve to the first declaration.
  EXPECT_EQ("Rosen\nDornen\n", Zeilen_von(Laufstand.Aufgabenmodell.Elemente));
  EXPECT_STREQ("Rosen", Praemisse(1).Subjekt);
  EXPECT_STREQ("Dornen", Praemisse(1).Praedikat);
  EXPECT_STREQ("Rosen", Konklusion(1).Praedikat);
}

TEST_F(SyntaxcheckTest, NamenMitZiffernBleibenGrundelemente) {
  ASSERT_EQ(0, Pruefe("12\n2x\n3", "Alle 12 sind 2x\nEinige 3 sind nicht 12"));
  EXPECT_EQ("12\n2x\n3\n", Zeilen_von(Laufstand.Aufgabenmodell.Elemente));
  EXPECT_STREQ("12", Praemisse(1).Subjekt);
  EXPECT_STREQ("2x", Praemisse(1).Praedikat);
  Modus(1);
  // Mode 1 has 1 as a constant. A name that starts with that digit must still be read whole, while
  // the 1 standing alone on the right stays the constant.
  ASSERT_EQ(0, Pruefe("12\n2x", "-12 & 2x < 1"));
  EXPECT_STREQ("- 12 & 2x", Praemisse(1).Subjekt);
  EXPECT_STREQ("1", Praemisse(1).Praedikat);
}

TEST_F(SyntaxcheckTest, ReihenfolgeDerGrundelemente) {
  // Erste Benutzung zaehlt, Subjekt vor Praedikat; Konstanten kommen nicht hinein; Elemente
  // nur der Konklusionen stehen hinter denen der Praemissen.
  ASSERT_EQ(0, Pruefe("A\nB\nC\nD\nE", "Alle C sind M oder A\nEinige A sind nicht B",
                      "Alle E sind D\nAlle A sind W"));
  // Traced: "C", then M as a constant adds nothing, then A, then B from the second premise. The
  // conclusions append E and D; A is already there and W is a constant.
  EXPECT_EQ("C\nA\nB\nE\nD\n", Zeilen_von(Laufstand.Aufgabenmodell.Elemente));
  EXPECT_EQ("A\nB\nC\nD\nE\n", Zeilen_von(Laufstand.Aufgabenmodell.Deklariert));
  // Ein zweiter Konklusionenlauf (wie bei jeder Konklusionenanalyse) traegt nichts doppelt ein.
  ASSERT_EQ(0, KonklusionenSyntaxcheck());
  EXPECT_EQ("C\nA\nB\nE\nD\n", Zeilen_von(Laufstand.Aufgabenmodell.Elemente));
  // Still two and not four, because each run replaces the conclusions instead of appending to
  // them.
  EXPECT_EQ(2u, Laufstand.Aufgabenmodell.Konklusionen.size());
}

TEST_F(SyntaxcheckTest, MaskenUndZaehler) {
  // The positions come out as B=0, C=1, A=2, AB=3. "Einige A sind nicht B" sets bits 2 and 0,
  // giving 0b0101, and the line with AB alone gives 0b1000.
  ASSERT_EQ(0, Pruefe("A\nB\nC\nAB",
                      "Alle B sind C\nEinige A sind nicht B\nA ist ein Individualbegriff\n"
                      "Alle AB sind M\nAlles an W ist an C",
                      "Alle A sind C\nEinige A sind C"));
  // Bits nach der Stelle in Aufgabenmodell.Elemente (B, C, A, AB); ein Name zaehlt nur als ganzes
  // Wort, nicht als Teil eines anderen (A und B in AB). Art 256 legt jedes Element fest: alle
  // Bits.
  EXPECT_EQ((std::vector<uint32_t>{0b0011, 0b0101, UINT32_MAX, 0b1000, 0b0010}), Masken());
  // Lines one, four and five count as universal. "Alles an W ist an C" is among them although its
  // form differs from "Alle ... sind", and the individual line has its own counter.
  EXPECT_EQ(3, Laufstand.Aufgabenmodell.Allgemeine);
  EXPECT_EQ(1, Laufstand.Aufgabenmodell.Partikulaere);
  EXPECT_EQ(1, Laufstand.Aufgabenmodell.Individuelle);
  EXPECT_EQ(2u, Laufstand.Aufgabenmodell.Konklusionen.size());
  EXPECT_EQ(5u, Laufstand.Aufgabenmodell.Masken.size());  // Konklusionen haben keine Maske
}

TEST_F(SyntaxcheckTest, MaskeNurFuerDieErsten32Elemente) {
  std::string Grundelemente;
  std::string Term;
  // The trailing X keeps one name from being the beginning of another: without it, E1 would also
  // start E10.
  for (int i = 0; i < 34; i++) {
    std::string Name = "E" + std::to_string(i) + "X";
    Grundelemente += Name + "\n";
    Term += (i == 0 ? "" : " oder ") + Name;
  }
  // The first line uses all 34 elements in order and so fixes their positions 0 to 33. The second
  // then names positions 33 and 32, outside the 32 bits, and yields 0; the third names 31 and 0
  // and yields 0x80000001.
  std::string Praemissen = "Alle " + Term + " sind E0X\nAlle E33X sind E32X\nAlle E31X sind E0X";
  ASSERT_EQ(0, Pruefe(Grundelemente.c_str(), Praemissen.c_str()));
  EXPECT_EQ((std::vector<uint32_t>{UINT32_MAX, 0, 0x80000001u}), Masken());
}

// Splits text completely into tokens and compares the sequence. Each blank is a token of its own,
// so "AB  C" has two between the words. "A<=B" stays whole in mode 2, because "<=" is not the
// complete "<=>".
TEST_F(SyntaxcheckTest, EventZerlegtVonVorn) {
  struct Fall {
    int Modus;
    const char* Text;
    const char* Token;  // durch "|" getrennt
  };
  const Fall Faelle[] = {
      {0, "KUNDE", "KUNDE"},
      {0, "NICHT-(A ODER B)", "NICHT-|(|A| |ODER| |B|)"},
      {0, "(A)UND(B)", "(|A|)|UND|(|B|)"},
      {0, "AUND B ODER", "AUND| |B| |ODER"},
      {0, "NICHT-NICHT-ODERBRUCH", "NICHT-|NICHT-|ODERBRUCH"},
      {0, "ANICHT-B UNDC", "ANICHT-B| |UNDC"},
      {0, "NICHT-UND", "NICHT-|UND"},
      {0, "AB  C", "AB| | |C"},
      {0, "", ""},
      {1, "-A&B+C", "-|A|&|B|+|C"},
      {2, "A<=>B=>C", "A|<=>|B|=>|C"},
      {2, "A<=B", "A<=B"},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    // Event takes both pointers by reference and may change them. The test owns whatever they hold
    // at the end and frees it with delete[].
    char* Rest = neuerText(F.Text);
    char* SEvent = neuerText("");
    std::string Folge;
    // The bound keeps the test from hanging if Event should stop consuming text. The rows need far
    // fewer calls than this.
    for (int i = 0; i < 100; i++) {
      Event(SEvent, Rest);
      if (*SEvent == '\0') {
        break;
      }
      Folge += (Folge.empty() ? "" : "|") + std::string(SEvent);
    }
    EXPECT_EQ(F.Token, Folge) << F.Text;
    EXPECT_STREQ("", Rest) << F.Text;
    delete[] Rest;
    delete[] SEvent;
  }
}

TEST_F(SyntaxcheckTest, EventGleichauf) {
  // Beginnen zwei Schluesselworte an derselben Stelle, gewinnt der hoehere Index. Die Tabellen
  // der Modi haben keinen solchen Fall; hier wird der Trenner "U" gesetzt, der wie "UND"
  // (Index 3) beginnt.
  Sprache.Events[8] = "U";
  char* Rest = neuerText("AUNDB");
  char* SEvent = neuerText("");
  // The first call returns the text before the keyword, "A"; the second takes the one-letter
  // keyword and leaves "NDB".
  Event(SEvent, Rest);
  EXPECT_STREQ("A", SEvent);
  Event(SEvent, Rest);
  EXPECT_STREQ("U", SEvent);
  EXPECT_STREQ("NDB", Rest);
  delete[] Rest;
  delete[] SEvent;
}

// Die Pruefung baut das Modell aus einer Aufgabe im Speicher und schreibt nichts: Namen wie
// deklariert, Programme der Terme ueber den Stellen der benutzten Elemente, den Fehler als Wert.
TEST_F(SyntaxcheckTest, PruefungBautDasModell) {
  ::Aufgabe A;
  A.Grundelemente = {"Rosen", "Dornen", "ROSEN"};
  A.Praemissen = {"Alle dornen sind nicht-rosen", "REM x", "Einige ROSEN sind M"};
  A.Konklusionen = {"Alle rosen sind w", "Rosen ist ein Individualbegriff"};
  Modell M;
  // The result is an optional error, so an empty one means success.
  ASSERT_FALSE(Praemissen_pruefen(A, M));
  EXPECT_EQ((std::vector<std::string>{"Rosen", "Dornen", "ROSEN"}), M.Deklariert);
  EXPECT_EQ((std::vector<std::string>{"Dornen", "Rosen"}), M.Elemente);
  ASSERT_EQ(2u, M.Praemissen.size());
  using B = Term::Befehl;
  using TA = Term::Art;
  const ::Urteil& U = M.Praemissen[0];
  EXPECT_EQ(Urteilsart::Alle_sind, U.Art);
  EXPECT_EQ("Dornen", U.Subjekt.Text);
  EXPECT_EQ("NICHT- Rosen", U.Praedikat.Text);
  // Programs name elements by their position in M.Elemente, not in the declaration list. Dornen is
  // 0 because the first premise uses it first, though it was declared second.
  EXPECT_EQ((std::vector<B>{{TA::Element, 0}}), U.Subjekt.Programm);
  // The operand comes before its operator: push element 1, Rosen, then negate it.
  EXPECT_EQ((std::vector<B>{{TA::Element, 1}, {TA::Nicht, 0}}), U.Praedikat.Programm);
  EXPECT_EQ((std::vector<B>{{TA::Eins, 0}}), M.Praemissen[1].Praedikat.Programm);
  EXPECT_EQ(1, M.Allgemeine);
  EXPECT_EQ(1, M.Partikulaere);
  // Index 1 belongs to the third line of the task, since the REM line adds neither a premise nor a
  // mask.
  EXPECT_EQ(1u, M.Masken[1].Zahl(2));  // "Einige Rosen sind M": nur Rosen
  EXPECT_TRUE(M.Masken[1].Enthaelt(1));
  // Checking premises alone leaves this flag off; it turns true after a complete run of
  // Konklusionen_pruefen.
  EXPECT_FALSE(M.Konklusionen_geprueft);
  ASSERT_FALSE(Konklusionen_pruefen(A, M));
  ASSERT_EQ(2u, M.Konklusionen.size());
  EXPECT_EQ(Urteilsart::Individualbegriff, M.Konklusionen[1].Art);
  EXPECT_EQ(M.Konklusionen[1].Subjekt, M.Konklusionen[1].Praedikat);
  EXPECT_EQ((std::vector<B>{{TA::Null, 0}}), M.Konklusionen[0].Praedikat.Programm);
  EXPECT_TRUE(M.Konklusionen_geprueft);

  A.Praemissen.push_back("Alle X sind B");
  // The new line is fourth in A.Praemissen, so Index is 3 counted from 0. Nummer is also 3 for
  // another reason: it counts from 1 and leaves out the REM line.
  std::optional<Syntaxfehler> F = Praemissen_pruefen(A, M);
  ASSERT_TRUE(F);
  EXPECT_EQ(5, F->Code);
  EXPECT_EQ(Abschnitt::Praemissen, F->Teil);
  EXPECT_EQ(3u, F->Index);
  EXPECT_EQ(3, F->Nummer);
  EXPECT_EQ("X", F->Wort);
  EXPECT_EQ("\nUnbekanntes Grundelement in ALLE X SIND B\n\n", Syntaxfehlermeldung(*F));
  EXPECT_EQ(2u, M.Praemissen.size());  // was vor dem Fehler gelang
  // The faulty premise is still in the task, but elements are checked first, so the error changes
  // to the name with the blank.
  A.Grundelemente.push_back("a b");
  F = Praemissen_pruefen(A, M);
  ASSERT_TRUE(F);
  EXPECT_EQ("Schluesselwort in Grundelement enthalten in a_b\n", Syntaxfehlermeldung(*F));
  EXPECT_EQ(" ", F->Wort);
  // Two errors were found and turned into messages, yet nothing was printed: writing is left to
  // the caller.
  EXPECT_EQ("", Ausgabe());
}

// Nach einem Abbruch (ESC, ein Signal oder die Speicherwache) prueft sie keine Zeile mehr:
// das Modell waechst nicht, und die Konklusionen gelten nicht als geprueft.
TEST_F(SyntaxcheckTest, NachEinemAbbruchKeineZeileMehr) {
  ::Aufgabe A;
  A.Grundelemente = {"A", "B"};
  A.Praemissen = {"Alle A sind B", "Einige B sind A"};
  A.Konklusionen = {"Alle A sind B"};
  Modell M;
  Abbrechen(Abbruchgrund::Speicher);
  // An aborted check returns no error. A caller cannot tell it from success by the return value
  // and has to look at the abort state or at Konklusionen_geprueft.
  EXPECT_FALSE(Praemissen_pruefen(A, M));
  EXPECT_TRUE(M.Praemissen.empty());
  EXPECT_FALSE(Konklusionen_pruefen(A, M));
  EXPECT_TRUE(M.Konklusionen.empty());
  EXPECT_FALSE(M.Konklusionen_geprueft);
  // The abort state is global and outlasts the call. Once it is cleared, the same task gives its
  // two premises.
  Abbruch_zuruecksetzen();
  EXPECT_FALSE(Praemissen_pruefen(A, M));
  EXPECT_EQ(2u, M.Praemissen.size());
}

// Lange und tiefe Eingaben: die Pruefung ist linear in der Laenge des Textes und kommt ohne
// Rekursion aus.
TEST_F(SyntaxcheckTest, MegabyteZeile) {
  std::string Zeile = "Alle A sind B";
  while (Zeile.size() < (1u << 20)) {
    Zeile += " oder nicht-(a und b)";
  }
  ASSERT_EQ(0, Pruefe("A\nB", Zeile.c_str()));
  Sicht U = Praemisse(1);
  EXPECT_EQ(4, U.Nummer);
  std::string Praedikat = U.Praedikat;
  // rfind with start position 0 can match at the very beginning alone, so this is a prefix test
  // that does not search the megabyte.
  EXPECT_EQ(0u, Praedikat.rfind("B ODER NICHT- ( A UND B ) ODER", 0));
  const std::string Schluss = " ODER NICHT- ( A UND B )";
  // The last occurrence must begin exactly one Schluss length before the end, which shows that the
  // text was not cut off.
  EXPECT_EQ(Praedikat.size() - Schluss.size(), Praedikat.rfind(Schluss));

  // Ein langes Wort ohne Schluesselwort, und ein langer Fehler am Ende.
  std::string Wort(1u << 20, 'Q');
  EXPECT_EQ(5, Pruefe("A", ("Alle " + Wort + " sind A").c_str()));
  // A million open brackets are each allowed where they stand. The imbalance shows at the end of
  // the term, which gives 7 and not 4.
  EXPECT_EQ(7, Pruefe("A", ("Alle " + std::string(1u << 20, '(') + "A sind A").c_str()));
  Modus(2);
  // Over a million stacked negations in front of A. A reader that called itself for each one could
  // exhaust the call stack here.
  std::string Formel(1u << 20, '-');
  Formel += "A => B";
  ASSERT_EQ(0, Pruefe("A\nB", Formel.c_str()));
  EXPECT_EQ(4, Praemisse(1).Nummer);
}

TEST_F(SyntaxcheckTest, TiefeKlammern) {
  const int Tiefe = 5000;
  std::string Term = std::string(Tiefe, '(') + "a" + std::string(Tiefe, ')');
  ASSERT_EQ(0, Pruefe("A\nB", ("Alle " + Term + " sind B").c_str()));
  std::string Erwartet;
  for (int i = 0; i < Tiefe; i++) {
    Erwartet += "( ";
  }
  Erwartet += "A";
  for (int i = 0; i < Tiefe; i++) {
    Erwartet += " )";
  }
  EXPECT_EQ(Erwartet, Praemisse(1).Subjekt);
  // Eine Klammer zu wenig am Ende.
  Term.pop_back();
  // One closing bracket was removed, leaving depth 1 at the end of the term.
  EXPECT_EQ(7, Pruefe("A\nB", ("Alle " + Term + " sind B").c_str()));
  // Aussagenlogik: die tiefe Formel enthaelt kein Teilen ausserhalb der Klammern.
  Modus(2);
  // The arrow at depth 5000 must not split the formula. The one after the last bracket does, which
  // gives form 4 with predicate A.
  std::string Formel = std::string(Tiefe, '(') + "a => b" + std::string(Tiefe, ')') + " => a";
  ASSERT_EQ(0, Pruefe("A\nB", Formel.c_str()));
  EXPECT_EQ(4, Praemisse(1).Nummer);
  EXPECT_STREQ("A", Praemisse(1).Praedikat);
}

TEST_F(SyntaxcheckTest, ZehntausendPraemissenUndElemente) {
  const int Anzahl = 10000;
  std::string Grundelemente;
  std::string Praemissen;
  // The premises form a ring: line i names elements i and i+1, and the modulo makes the last line
  // lead from E9999 back to E0. Names such as E1 and E10 must be told apart as whole words.
  for (int i = 0; i < Anzahl; i++) {
    Grundelemente += "E" + std::to_string(i) + "\n";
    Praemissen +=
        "Alle e" + std::to_string(i) + " sind e" + std::to_string((i + 1) % Anzahl) + "\n";
  }
  ASSERT_EQ(0, Pruefe(Grundelemente.c_str(), Praemissen.c_str(), "Alle E0 sind E9999"));
  EXPECT_EQ(static_cast<uint32_t>(Anzahl), Laufstand.Aufgabenmodell.Praemissen.size());
  EXPECT_EQ(static_cast<uint32_t>(Anzahl), Laufstand.Aufgabenmodell.Masken.size());
  // The first premise brings in two elements, the following ones one each, and the last none,
  // which adds up to 10000. The conclusion uses known elements and adds nothing.
  EXPECT_EQ(static_cast<uint32_t>(Anzahl), Laufstand.Aufgabenmodell.Elemente.size());
  EXPECT_EQ(Anzahl, Laufstand.Aufgabenmodell.Allgemeine);
  EXPECT_STREQ("E9999", Praemisse(Anzahl).Subjekt);
  EXPECT_STREQ("E0", Praemisse(Anzahl).Praedikat);
}

}  // namespace
