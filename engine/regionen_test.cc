/*
 * Checks the evaluation of terms into region sets against results obtained in another way: masks
 * worked out by hand, a rewriting of the term text, and plain loops over words. Most tests first
 * set the mode and the base elements in the global Laufstand and then evaluate a term, so both
 * must be in place before Menge is called. Region r belongs to the element at position k, counted
 * from 0, when bit k of r is set. Termerzeuger supplies random terms that Textersetzung and
 * Generate_Menge both evaluate. Further tests cover programs built by the syntax check, malformed
 * and very long text, the list interface, word fields, and large sets computed inside and outside
 * a Regionenlauf.
 */
#include "engine/regionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionenlauf.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class RegionenTest : public OrbelTest {
 protected:
  // Setzt die Grundelemente des Diagramms direkt (ohne Syntaxpruefung).
  void Elemente(const std::vector<std::string>& Namen) {
    // Names and count are set together because the order of the names fixes the bit of each
    // element and the count fixes the number of regions.
    Laufstand.Aufgabenmodell.Elemente = Namen;
    Laufstand.Diagrammelemente = static_cast<int32_t>(Namen.size());
  }

  // Die Menge als Bitmaske (fuer hoechstens 6 Grundelemente).
  static uint64_t Maske(const Regionen& M) { return M.Worte.empty() ? 0 : M.Worte[0]; }
  uint64_t Menge(const std::string& Term) { return Maske(Generate_Menge(Term.c_str())); }

  // Keeps the order of the list, so a comparison with a vector checks the sequence as well as the
  // content. The cast requires every node to be a Feldnummer.
  static std::vector<uint32_t> Nummern(List* L) {
    std::vector<uint32_t> V;
    for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
      V.push_back(static_cast<Feldnummer*>(N)->Nummer);
    }
    return V;
  }
};

// --------------------------------------------------------------------------------------------
// Das Verfahren der Textersetzung als Vergleich: Klammern von innen, Zwischen-
// ergebnisse als Nummern ab 2 im Text, Negation vor Konjunktion und Disjunktion, in der
// Aussagenlogik vorher das Umschreiben von "<=>" und "=>". Nur fuer kleine Eingaben und
// Namen, die nicht mit einer Ziffer beginnen.
// --------------------------------------------------------------------------------------------
class Textersetzung {
 public:
  // n must match the number of elements in Laufstand and be at most 6, since a set is one 64-bit
  // word here. With n = 6 the shift would be by 64, which is undefined, hence the separate case.
  // For n = 4 the result is (1 << 16) - 1 = 0xFFFF.
  explicit Textersetzung(int n) : Voll(n >= 6 ? ~uint64_t{0} : (uint64_t{1} << (1 << n)) - 1) {
    int k = 0;
    // The position k in the list selects the bit of the region number. For n = 4 and k = 1 these
    // are the regions 2, 3, 6, 7, 10, 11, 14 and 15, so M becomes 0xCCCC.
    for (const std::string& Name : Laufstand.Aufgabenmodell.Elemente) {
      uint64_t M = 0;
      for (int r = 0; r < (1 << n); r++) {
        if ((r >> k) & 1) {
          M |= uint64_t{1} << r;
        }
      }
      Namen[Name] = M;
      k++;
    }
  }

  uint64_t Liste(std::string T) {
    // Must happen while the parentheses are still in the text, because Grenzen uses them to find
    // the operands.
    if (Laufstand.Modusnummer == 2) {
      Konvert(T);
    }
    // The first ")" and the last "(" before it enclose a pair with no further parentheses inside,
    // so Reduziere gets a flat text.
    while (T.find(')') != std::string::npos) {
      size_t z = T.find(')');
      size_t a = T.rfind('(', z);
      // Cuts off "( " in front and " )" behind. In "( A & B )" a is 0 and z is 8, so five
      // characters from position 2 remain: "A & B".
      std::string Innen = T.substr(a + 2, z - 1 - (a + 2));
      // The number is taken before Reduziere draws its own from the same counter, so it stays
      // unique. The outer text only carries the number; the set is stored before anything reads
      // it.
      int b = c++;
      T.replace(a, z - a + 1, std::to_string(b));
      Innen = Reduziere(Innen);
      Loes[b] = Hole(Innen);
    }
    return Hole(Reduziere(T));
  }

 private:
  // Expects a single token. A leading number from 2 upwards is an intermediate result; 0 and 1
  // fall through to the constants. The lookups use at(), so an unknown token throws instead of
  // quietly counting as the empty set.
  uint64_t Hole(const std::string& Token) {
    size_t i = 0;
    long Zahl = 0;
    while (i < Token.size() && Token[i] >= '0' && Token[i] <= '9') {
      Zahl = Zahl * 10 + (Token[i++] - '0');
    }
    if (Zahl >= 2) {
      return Loes.at(static_cast<int>(Zahl));
    }
    if (Token == Sprache.NullStr) {
      return 0;
    }
    if (Token == Sprache.EinsStr) {
      return Voll;
    }
    return Namen.at(Token);
  }

  std::string Reduziere(std::string T) {
    const std::string Nicht = Sprache.Events[4];
    // Negations go first, so that they bind only to the token directly after them.
    for (size_t p = T.find(Nicht); p != std::string::npos; p = T.find(Nicht)) {
      size_t a = p + Nicht.size() + 1;
      size_t e = T.find(' ', a);
      std::string Operand = T.substr(a, e == std::string::npos ? std::string::npos : e - a);
      // Two negations in a row cancel, and both are erased with their spaces: "- - A" loses four
      // characters and becomes "A". Of three, one remains for the next pass.
      if (Operand == Nicht) {
        T.erase(p, std::min(T.size() - p, 2 * (Nicht.size() + 1)));
        continue;
      }
      int Nr = c++;
      // Without the mask the complement would also set bits beyond the last region.
      Loes[Nr] = ~Hole(Operand) & Voll;
      T.replace(p, (e == std::string::npos ? T.size() : e) - p, std::to_string(Nr));
    }
    const std::string Oder = Sprache.Events[2];
    const std::string Und = Sprache.Events[3];
    while (true) {
      size_t po = T.find(Oder);
      size_t pu = T.find(Und);
      if (po == std::string::npos && pu == std::string::npos) {
        break;
      }
      // Takes whichever operator comes first in the text. Both have the same rank and are grouped
      // from the left: "A & B + C" first becomes "2 + C", if 2 is the next free number.
      Boolean IstOder = pu == std::string::npos || (po != std::string::npos && po < pu);
      size_t p = IstOder ? po : pu;
      size_t Laenge = IstOder ? Oder.size() : Und.size();
      // p - 2 is the last character of the left operand, so the search finds the space in front of
      // it; without one the operand starts the text.
      size_t la = T.rfind(' ', p - 2);
      la = la == std::string::npos ? 0 : la + 1;
      std::string L = T.substr(la, p - 1 - la);
      size_t ra = p + Laenge + 1;
      size_t re = T.find(' ', ra);
      std::string R = T.substr(ra, re == std::string::npos ? std::string::npos : re - ra);
      int Nr = c++;
      Loes[Nr] = IstOder ? (Hole(L) | Hole(R)) : (Hole(L) & Hole(R));
      T.replace(la, (re == std::string::npos ? T.size() : re) - la, std::to_string(Nr));
    }
    return T;
  }

  // Grenzen der Operanden eines Operators bei p mit der Laenge len.
  static void Grenzen(const std::string& T, size_t p, size_t len, size_t& La, size_t& Re) {
    // Walks left to the unmatched "(" and right to the unmatched ")", skipping nested pairs. The
    // operator must stand inside parentheses: if the left walk reaches position 0, that is taken
    // to be the opening one. In "( A => B )" with p = 4, La becomes 2, the start of A, and Re
    // becomes 8, one past B.
    long z = 0;
    size_t i = p - 1;
    while (i > 0) {
      if (T[i] == ')') {
        z--;
      }
      if (T[i] == '(') {
        z++;
      }
      if (z > 0) {
        break;
      }
      i--;
    }
    La = i + 2;
    z = 0;
    size_t j = p + len;
    while (j < T.size()) {
      if (T[j] == '(') {
        z++;
      }
      if (T[j] == ')') {
        z--;
      }
      if (z < 0) {
        break;
      }
      j++;
    }
    Re = j - 1;
  }

  static void Konvert(std::string& T) {
    // Equivalences go first because "=>" is also contained in "<=>" and the second loop would find
    // it there. Both operands are copied, so nested equivalences lengthen the text quickly.
    for (size_t p = T.find("<=>"); p != std::string::npos; p = T.find("<=>")) {
      size_t La, Re;
      Grenzen(T, p, 3, La, Re);
      std::string L = T.substr(La, p - 1 - La);
      std::string R = T.substr(p + 4, Re - (p + 4));
      T.replace(La, Re - La, "( " + L + " => " + R + " ) & ( " + R + " => " + L + " )");
    }
    // Takes the leftmost "=>", whose right operand reaches to the closing parenthesis. Chains
    // therefore group from the right: "( A => B => C )" becomes "( ( - ( A ) + ( B => C ) ) )",
    // and the next pass resolves the rest.
    for (size_t p = T.find("=>"); p != std::string::npos; p = T.find("=>")) {
      size_t La, Re;
      Grenzen(T, p, 2, La, Re);
      std::string L = T.substr(La, p - 1 - La);
      std::string R = T.substr(p + 3, Re - (p + 3));
      // The inner parentheses let the negation cover the whole left operand, and the outer ones
      // keep the disjunction together next to neighbouring operators.
      T.replace(La, Re - La, "( - ( " + L + " ) + ( " + R + " ) )");
    }
  }

  uint64_t Voll;
  std::map<std::string, uint64_t> Namen;
  std::map<int, uint64_t> Loes;
  // Starts at 2 because 0 and 1 can be the written form of the constants, as in mode 1.
  int c = 2;
};

// Zufaellige normalisierte Terme, wie die Syntaxpruefung sie liefert. In der Aussagenlogik
// steht je Klammerebene hoechstens ein "<=>" oder eine Kette von "=>", nie beides: dort sind
// Textersetzung und Maschine gleich.
class Termerzeuger {
 public:
  Termerzeuger(unsigned Saat, const std::vector<std::string>& Namen) : Z(Saat), Elemente(Namen) {}

  // Ein ganzer Term ohne "=>" und "<=>" ausserhalb von Klammern (die Syntaxpruefung hat den
  // ersten solchen Operator schon abgetrennt).
  std::string Oberster(int Tiefe) { return Folge(Tiefe); }

 private:
  // Called only by Faktor, between a fresh pair of parentheses, so every implication and
  // equivalence is enclosed as Grenzen requires.
  std::string Term(int Tiefe) {
    if (Laufstand.Modusnummer == 2 && Tiefe > 0 && Z.Unter(3) == 0) {
      std::string T = Folge(Tiefe);
      if (Z.Unter(2) == 0) {
        return T + " <=> " + Folge(Tiefe);
      }
      int Glieder = 1 + Z.Unter(3);
      for (int i = 0; i < Glieder; i++) {
        T += " => " + Folge(Tiefe);
      }
      return T;
    }
    return Folge(Tiefe);
  }

  // Joins the factors without parentheses, so the comparison also covers the grouping of mixed
  // conjunctions and disjunctions.
  std::string Folge(int Tiefe) {
    std::string T = Faktor(Tiefe);
    int Glieder = Z.Unter(4);
    for (int i = 0; i < Glieder; i++) {
      T += std::string(" ") + (Z.Unter(2) == 0 ? Sprache.Events[2] : Sprache.Events[3]) + " " +
           Faktor(Tiefe);
    }
    return T;
  }

  std::string Faktor(int Tiefe) {
    std::string Vor;
    // Sometimes asks for at least two negations, so that chains of them are tested too.
    int Negationen = Z.Unter(5) == 0 ? 2 + Z.Unter(2) : Z.Unter(2);
    for (int i = 0; i < Negationen; i++) {
      Vor += std::string(Sprache.Events[4]) + " ";
    }
    int Wahl = Z.Unter(10);
    // Each parenthesis lowers Tiefe by one and none is opened at 0, which ends the recursion
    // between Term, Folge and Faktor.
    if (Tiefe > 0 && Wahl < 3) {
      return Vor + "( " + Term(Tiefe - 1) + " )";
    }
    if (Wahl == 3) {
      return Vor + (Z.Unter(2) == 0 ? Sprache.EinsStr : Sprache.NullStr);
    }
    return Vor + Elemente[static_cast<size_t>(Z.Unter(static_cast<int>(Elemente.size())))];
  }

  Zufall Z;
  std::vector<std::string> Elemente;
};

TEST_F(RegionenTest, GrundelementeKonstantenUndKomplement) {
  Elemente({"A", "B", "C"});
  EXPECT_EQ(0b10101010u, Menge("A"));  // Regionen 1, 3, 5, 7
  EXPECT_EQ(0b11001100u, Menge("B"));  // 2, 3, 6, 7
  EXPECT_EQ(0b11110000u, Menge("C"));  // 4, 5, 6, 7
  EXPECT_EQ(0u, Menge("W"));
  EXPECT_EQ(0xFFu, Menge("M"));
  EXPECT_EQ(Menge("A"), Menge("NICHT- NICHT- A"));
  EXPECT_EQ(Menge("( A UND B ) ODER C"), Menge("A UND B ODER C"));
  // Neither operator binds tighter. If UND did, the result would be A ODER ( B UND C ) =
  // 0b11101010 instead of 0b11100000.
  EXPECT_EQ(Menge("( A ODER B ) UND C"), Menge("A ODER B UND C"));
  EXPECT_EQ(0xFFu & ~0b10001000u, Menge("NICHT- ( A UND B )"));
  // Ab dem siebten Element liegt das Bit im Wortindex.
  Elemente({"A", "B", "C", "D", "E", "F", "G", "H"});
  Regionen H = Generate_Menge("H");
  // H is the eighth element and so has bit 7: it holds the regions 128 to 255, which begin in word
  // 2. Element_Menge counts its elements from 1.
  EXPECT_EQ(128u, H.Zahl());
  EXPECT_EQ(128u, H.Naechste(0));
  EXPECT_EQ(H, Element_Menge(8));
  EXPECT_EQ(256u, Generate_Menge("NICHT- H ODER H").Zahl());
}

TEST_F(RegionenTest, KeinElementOhneGrundelement) {
  // Ohne Grundelemente gibt es die eine Region 0.
  Elemente({});
  EXPECT_EQ(1u, Menge("M"));
  EXPECT_EQ(0u, Menge("W"));
  // The complement of the empty set is 1, not a word full of ones, because only region 0 exists.
  EXPECT_EQ(1u, Menge("NICHT- W"));
}

TEST_F(RegionenTest, AussagenlogikImplikationUndAequivalenz) {
  Modus(2);
  Elemente({"A", "B", "C"});
  uint64_t A = Menge("A"), B = Menge("B"), C = Menge("C");
  EXPECT_EQ(~(A ^ B) & 0xFF, Menge("( A <=> B )"));
  EXPECT_EQ(~(A & B & ~C) & 0xFF, Menge("( A & B => C )"));
  // Mehr als ein Operator auf oberster Ebene: wie geklammert, rechtsassoziativ.
  EXPECT_EQ((~A | (~B | C)) & 0xFF, Menge("A => B => C"));
  // "<=>" bindet schwaecher als "=>": ( A => B ) <=> C, nicht A => ( B => C ) im ersten Teil.
  uint64_t AB = (~A | B) & 0xFF;
  // Region 0 tells the two readings apart: there A => B holds and C does not, so the region is
  // missing from the set, while A => ( B <=> C ) would contain it.
  EXPECT_EQ(~(AB ^ C) & 0xFF, Menge("( A => B <=> C )"));
  EXPECT_EQ(~(A ^ (~(B ^ C))) & 0xFF, Menge("( A <=> B <=> C )"));
  EXPECT_EQ(~(A ^ ((~B | C) & 0xFF)) & 0xFF, Menge("( A <=> B => C )"));
  EXPECT_EQ(~(A & ~B) & ~(B & ~A) & 0xFF, Menge("A <=> B"));
}

TEST_F(RegionenTest, GleichDerTextersetzung) {
  const std::vector<std::string> Namen = {"P", "Q", "R", "S"};
  for (int m = 0; m < 3; m++) {
    Modus(m);
    Elemente(Namen);
    Termerzeuger E(1000 + static_cast<unsigned>(m), Namen);
    for (int i = 0; i < 3000; i++) {
      std::string T = E.Oberster(i % 4);
      // A new evaluator for each term starts again at number 2 with no stored results.
      Textersetzung S(4);
      ASSERT_EQ(S.Liste(T), Menge(T)) << "Modus " << m << ": " << T;
    }
  }
}

// Die Programme, die die Syntaxpruefung baut, sind die, die aus dem normalisierten Text
// entstuenden: fuer jeden Term und jedes Urteil erzeugter Aufgaben in allen Modi.
TEST_F(RegionenTest, ProgrammDerPruefungWieDesTexts) {
  // Compares the lengths first, which also keeps the index valid for both programs in the loop.
  auto Gleich = [](const Termprogramm& A, const Termprogramm& B) {
    if (A.Befehle.size() != B.Befehle.size() || A.Tiefe != B.Tiefe) {
      return false;
    }
    for (size_t i = 0; i < A.Befehle.size(); i++) {
      if (A.Befehle[i].Was != B.Befehle[i].Was || A.Befehle[i].Stelle != B.Befehle[i].Stelle) {
        return false;
      }
    }
    return true;
  };
  for (int m = 0; m < 3; m++) {
    for (unsigned Saat = 1; Saat <= 30; Saat++) {
      Lade(m, Erzeuge_Aufgabe(m, 2 + static_cast<int>(Saat % 7), 6, 4, Saat), false);
      ASSERT_TRUE(Analysevorspiel(true)) << Ausgabe();
      // The pointers refer to the judgements in Laufstand and are collected afresh for each task,
      // since loading the next one may replace them.
      std::vector<const Urteil*> Alle;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        Alle.push_back(&U);
      }
      for (const Urteil& U : Laufstand.Aufgabenmodell.Konklusionen) {
        Alle.push_back(&U);
      }
      for (const Urteil* U : Alle) {
        const char* S = U->Subjekt.Text.c_str();
        const char* P = U->Praedikat.Text.c_str();
        EXPECT_TRUE(Gleich(Termprogramm(S), Termprogramm(U->Subjekt))) << S;
        EXPECT_TRUE(Gleich(Termprogramm(P), Termprogramm(U->Praedikat))) << P;
        EXPECT_TRUE(Gleich(Termprogramm::Urteil(S, P, Artnummer(U->Art)), Urteilsprogramm(*U)))
            << S << " / " << P;
      }
    }
  }
}

TEST_F(RegionenTest, NamenMitZiffernBehaltenIhreBedeutung) {
  Modus(1);
  Elemente({"12", "2x", "3"});
  EXPECT_EQ(0b10101010u, Menge("12"));
  EXPECT_EQ(0b10001000u, Menge("12 & 2x"));
  EXPECT_EQ(0b11110000u, Menge("( 3 )"));
  // The negation covers only the element named 12: 0b01010101 joined with 0b11110000 for the
  // element named 3.
  EXPECT_EQ(0b01010101u | 0b11110000u, Menge("- 12 + 3"));
  EXPECT_EQ(0xFFu, Menge("1"));
  EXPECT_EQ(0u, Menge("0"));
}

TEST_F(RegionenTest, FehlerhafterTextBleibtSicher) {
  Elemente({"A", "B"});
  // Die Syntaxpruefung laesst so etwas nicht durch; die Maschine rechnet trotzdem ohne Absturz.
  const char* Faelle[] = {"",          " ",           "( A",          "A )", ") ) A",
                          "UND",       "A UND",       "NICHT-",       "( )", "A B",
                          "Unbekannt", "( ( ( A UND", "ODER ODER ) ("};
  for (const char* F : Faelle) {
    Regionen M = Generate_Menge(F);
    // Two elements give four regions, and the set must have that size even when the text yields no
    // usable term.
    EXPECT_EQ(4u, M.Anzahl()) << F;
  }
  // A missing closing parenthesis and a surplus one both leave the value of A unchanged.
  EXPECT_EQ(Menge("A"), Menge("( A"));
  EXPECT_EQ(Menge("A"), Menge("A )"));
  EXPECT_EQ(0u, Menge("Unbekannt"));
}

TEST_F(RegionenTest, LangeUndTiefeTerme) {
  Modus(1);
  Elemente({"A", "B", "C"});
  // 5.000 Klammern tief: kein Stapelueberlauf.
  std::string Tief;
  for (int i = 0; i < 5000; i++) {
    Tief += "- ( A & ";
  }
  Tief += "B";
  for (int i = 0; i < 5000; i++) {
    Tief += " )";
  }
  // Two layers are enough for the expected value: inside A each layer negates, outside A it yields
  // everything. After any even number of layers the result is - A + B, so the 5000 must stay even.
  EXPECT_EQ(Menge("- ( A & - ( A & B ) )"), Menge(Tief));
  // Ein Megabyte: linear in der Laenge.
  std::string Lang = "A";
  while (Lang.size() < (1u << 20)) {
    Lang += " & B + C & A";
  }
  // Evaluated from the left, one appended piece turns A into A & ( B + C ), and further pieces
  // change nothing. The expected term therefore needs only one.
  EXPECT_EQ(Menge("( ( A & B + C ) & A )"), Menge(Lang));
  // Rechtsassoziative Kette in der Aussagenlogik: der Stapel waechst mit der Laenge.
  Modus(2);
  std::string Kette = "A";
  for (int i = 0; i < 100000; i++) {
    Kette += " => A";
  }
  // Grouped from the right, the innermost part is A => B, and putting another "A =>" in front does
  // not change it. The whole chain thus equals A => B.
  Kette += " => B";
  EXPECT_EQ(Menge("A => B"), Menge(Kette));
}

// Die Menge eines Terms ab 2^26 Regionen rechnen alle Faeden, je ein Stueck in seine Worte;
// aus einem Lauf heraus der rufende Faden allein. Beides gleicht der Rechnung mit den Mengen der
// Grundelemente, auch fuer einen Term, dessen Stapel die Bloecke verkleinert.
TEST_F(RegionenTest, GrosseTermmengeAufAllenFaeden) {
  Modus(1);
  std::vector<std::string> Namen;
  // 26 elements give 2^26 regions, which fill 2^20 words.
  for (int k = 1; k <= 26; k++) {
    Namen.push_back("X" + std::to_string(k));
  }
  Elemente(Namen);
  std::string Tief = "X1";
  for (int i = 0; i < 300; i++) {
    // X26 waits as the left operand while the nested term is evaluated, so the stack grows with
    // the depth. The negated elements run from X2 to X25 and never touch X1 or X26.
    Tief = "( ( X26 + " + Tief + " ) & - X" + std::to_string(2 + i % 24) + " )";
  }
  for (const std::string& Term : {std::string("( X1 & - X26 ) + ( X20 & X3 )"), Tief}) {
    Regionen Soll = Element_Menge(1);
    if (Term == Tief) {
      // Follows the text from the inside out: each layer first adds X26 and then removes its
      // negated element. The order matters, because the removal also applies to the regions just
      // added.
      for (int i = 0; i < 300; i++) {
        Soll |= Element_Menge(26);
        Soll.Ohne(Element_Menge(2 + i % 24));
      }
    } else {
      Soll.Ohne(Element_Menge(26));
      Soll |= Element_Menge(20) & Element_Menge(3);
    }
    EXPECT_TRUE(Soll == Generate_Menge(Term.c_str()));
    // Stueckworte words are exactly one piece, so the work runs once, on the calling thread, and
    // may write to Allein without a lock. Meanwhile Im_Lauf is true, which limits runs started
    // inside to that thread.
    Regionenlauf Lauf(Stueckworte);
    Regionen Allein;
    Lauf.Laufen([&](uint64_t, int) { Allein = Generate_Menge(Term.c_str()); });
    EXPECT_TRUE(Soll == Allein);
  }
}

TEST_F(RegionenTest, ListenSchnittstelle) {
  Elemente({"A", "B", "C"});
  char* A = nullptr;
  mystrcpy(A, "A");
  char* Null = nullptr;
  mystrcpy(Null, "W");
  List* LA = Generate_GrundListe(A);
  List* LN = Generate_GrundListe(Null);
  char* Term = nullptr;
  mystrcpy(Term, "B ODER C");
  List* LBC = Generate_Liste(Term);
  EXPECT_EQ((std::vector<uint32_t>{1, 3, 5, 7}), Nummern(LA));
  EXPECT_TRUE(LN->Empty());
  // The complement of the empty list must hold all eight regions, and complementing that must lead
  // back to an empty list.
  List* Kompl = NICHT(LN);
  EXPECT_EQ(8u, Kompl->Eintraege);
  List* Leer = NICHT(Kompl);
  EXPECT_TRUE(Leer->Empty());
  // LA and LBC are used again by the following calls, so the operations must neither change nor
  // free their operands.
  List* S = UND(LA, LBC);
  List* V = ODER(LA, LBC);
  List* NA = NICHT(LA);
  List* K = CopyL(LBC);
  EXPECT_EQ((std::vector<uint32_t>{3, 5, 7}), Nummern(S));
  EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}), Nummern(V));
  EXPECT_EQ((std::vector<uint32_t>{0, 2, 4, 6}), Nummern(NA));
  EXPECT_EQ(Nummern(LBC), Nummern(K));
  EXPECT_EQ(Liste_zu_Menge(LBC), Generate_Menge("B ODER C"));
  List* LeerSchnitt = UND(LN, LA);
  EXPECT_TRUE(LeerSchnitt->Empty());
  // Every result is a list of its own that the caller frees. An operation that returned its
  // operand would cause a double delete here.
  for (List* L : {LA, LN, LBC, Kompl, Leer, S, V, NA, K, LeerSchnitt}) {
    delete L;
  }
  delete[] A;
  delete[] Null;
  delete[] Term;
  EXPECT_EQ(1, zweihoch(0));
  // Negative exponents yield 1, the same as exponent 0.
  EXPECT_EQ(1, zweihoch(-3));
  EXPECT_EQ(1024, zweihoch(10));
  EXPECT_EQ(1L << 30, zweihoch(30));
}

TEST_F(RegionenTest, MengenoperationenGrenzen) {
  // 70 regions need two words, of which the second uses only six bits.
  Regionen M(70);
  M.Setze(0);
  M.Setze(69);
  // The search includes its starting position and returns the number of regions when nothing
  // follows, even if it starts at that number.
  EXPECT_EQ(69u, M.Naechste(1));
  EXPECT_EQ(70u, M.Naechste(70));
  Regionen K = ~M;
  EXPECT_EQ(68u, K.Zahl());  // kein Bit jenseits von 70
  EXPECT_FALSE(K.Schneidet(M));
  EXPECT_TRUE(M.Teilmenge_von(M | K));
  EXPECT_TRUE((M & K).Leer());
  EXPECT_EQ(Regionen(70, true), M | K);
}

// Mengen ab 2^26 Regionen rechnen alle Faeden, Stueck fuer Stueck; aus einem Lauf heraus der
// rufende Faden allein. Beides muss dasselbe geben wie Wort fuer Wort gerechnet, auch wenn nur
// das letzte Wort etwas enthaelt.
TEST(Regionen, GrosseMengenAufAllenFaeden) {
  const uint64_t N = uint64_t{1} << 26;
  Regionen A(N);
  Regionen B(N);
  for (size_t i = 0; i < A.Worte.size(); i++) {
    A.Worte[i] = (i * 0x9E3779B97F4A7C15ULL) ^ (i << 7);
    // Every third word of B is the complement of A and shares no bit with it; the other words are
    // a shifted copy. The checks thus meet both disjoint and differently filled words.
    B.Worte[i] = i % 3 == 0 ? ~A.Worte[i] : A.Worte[i] >> 1;
  }
  auto Pruefen = [&]() {
    uint64_t Zahl = 0;
    Boolean Schnitt = false;
    Boolean Teil = true;
    for (size_t i = 0; i < A.Worte.size(); i++) {
      Zahl += static_cast<uint64_t>(std::popcount(A.Worte[i]));
      Schnitt = Schnitt || (A.Worte[i] & B.Worte[i]) != 0;
      Teil = Teil && (A.Worte[i] & ~B.Worte[i]) == 0;
    }
    EXPECT_EQ(Zahl, A.Zahl());
    EXPECT_EQ(Schnitt, A.Schneidet(B));
    EXPECT_EQ(Teil, A.Teilmenge_von(B));
    EXPECT_TRUE((A & B).Teilmenge_von(A | B));
    Regionen Rest = A;
    Rest.Ohne(A);
    EXPECT_TRUE(Rest.Leer());
    // Only the last word is filled, so a check for emptiness that stopped early or skipped the
    // final piece would fail.
    Rest.Worte.back() = 1;
    EXPECT_FALSE(Rest.Leer());
    // N is a multiple of 64, so the last word has no unused bits and the counts of a set and its
    // complement add up to N.
    EXPECT_EQ(N - Zahl, (~A).Zahl());
  };
  Pruefen();
  Regionenlauf Lauf(Stueckworte);
  Lauf.Laufen([&](uint64_t, int) { Pruefen(); });
}

// Kleine Felder liegen auf dem Heap, grosse in eigenen Seiten; an der Grenze und darueber
// muessen alle Worte null, beschreibbar, kopierbar und zwischen den Arten zuweisbar sein.
TEST(Wortfeld, KleinUndGrossGleich) {
  // Converts the limit from bytes to words, so the sizes below lie just under it, on it and above
  // it.
  const size_t Grenze = Wortfeld::Grosses_Feld / sizeof(uint64_t);
  const size_t Groessen[] = {0, 1, Grenze - 1, Grenze, Grenze + 3, 3 * Grenze + 1};
  for (size_t n : Groessen) {
    Wortfeld F(n);
    ASSERT_EQ(n, F.size()) << n;
    EXPECT_EQ(n, static_cast<size_t>(std::count(F.begin(), F.end(), uint64_t{0}))) << n;
    if (n > 0) {
      F[0] = 1;
      F.back() = 2;
    }
    Wortfeld Kopie = F;
    EXPECT_TRUE(Kopie == F) << n;
    EXPECT_TRUE(Wortfeld(n, 7) == Wortfeld(n, 7)) << n;
    Wortfeld Verschoben = std::move(Kopie);
    EXPECT_TRUE(Verschoben == F) << n;
    // A field that was moved from must be empty, not merely in some valid state.
    EXPECT_TRUE(Kopie.empty()) << n;
    // Zuweisung ueber die Grenze hinweg, in beide Richtungen.
    Wortfeld Klein(1, 5);
    Klein = F;
    EXPECT_TRUE(Klein == F) << n;
    // Replaces the field, up to 3 * Grenze + 1 words long, by a single word; size and content must
    // both come from the new value.
    F = Wortfeld(1, 5);
    EXPECT_EQ(1u, F.size()) << n;
    EXPECT_EQ(5u, F[0]) << n;
  }
}

}  // namespace
