/*
 * Checks operator order, evaluation and element sets against results worked out by hand. Postfix
 * feeds a token string to Termbauer and spells the finished program with one character per
 * command, so a whole table of orderings can be compared as text. The other tests evaluate one
 * term under many assignments and probe the sets at their word borders.
 */
#include "model/term.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/modell.h"

namespace {

using A = Term::Art;

// Baut aus einer Folge von Token (durch Blanks getrennt: Elemente als Ziffern, "1" und "0" als
// Konstanten mit vorangestelltem "#", Operatoren als "!", "&", "|", ">", "=") ein Programm und
// schreibt es in Postfix zurueck, je Befehl ein Zeichen.
std::string Postfix(const std::string& Token) {
  Termbauer Bauer;
  for (size_t i = 0; i < Token.size(); i++) {
    char c = Token[i];
    switch (c) {
    case '(':
      Bauer.Auf();
      break;
    case ')':
      Bauer.Zu();
      break;
    case '!':
      Bauer.Operator(A::Nicht);
      break;
    case '&':
      Bauer.Operator(A::Und);
      break;
    case '|':
      Bauer.Operator(A::Oder);
      break;
    case '>':
      Bauer.Operator(A::Folgt);
      break;
    case '=':
      Bauer.Operator(A::Aequi);
      break;
    case '#':
      // Consumes the character after "#" as well; anything but '1' there gives Null.
      if (Token[++i] == '1') {
        Bauer.Eins();
      } else {
        Bauer.Null();
      }
      break;
    case ' ':
      break;
    default:
      // Elements are lowercase letters: 'a' is position 0, 'c' position 2.
      Bauer.Element(static_cast<uint32_t>(c - 'a'));
    }
  }
  Term T = Bauer.Fertig("Text");
  EXPECT_EQ("Text", T.Text);
  std::string P;
  for (const Term::Befehl& B : T.Programm) {
    // Indexed by the value of Term::Art, so the characters must follow the order of that enum; '?'
    // fills the place of Element, which is written as its letter.
    const char Zeichen[] = {'?', '1', '0', '!', '&', '|', '>', '='};
    P +=
        B.Was == A::Element ? static_cast<char>('a' + B.Element) : Zeichen[static_cast<int>(B.Was)];
  }
  return P;
}

TEST(TermTest, OrdnungDerOperatoren) {
  struct Fall {
    const char* Token;
    const char* Postfix;
  };
  const Fall Faelle[] = {
      {"a & b | c", "ab&c|"},  // gleichrangig, von links
      {"a | b & c", "ab|c&"},
      {"a & ( b | c )", "abc|&"},
      {"! a & b", "a!b&"},  // die Negation bindet am staerksten
      {"! ( a & b )", "ab&!"},
      {"! ! a", "a"},  // doppelte Negation hebt sich auf
      {"! ( ! a )", "a"},
      {"a > b > c", "abc>>"},  // rechtsassoziativ
      {"a = b = c", "abc=="},
      {"a = b > c", "abc>="},  // "<=>" schwaecher als "=>"
      {"a > b & c", "abc&>"},
      {"a & b > c | d", "ab&cd|>"},
      {"#1 | #0", "10|"},
      // Fehlerhafte Folgen ergeben trotzdem genau einen Wert.
      {"", "0"},
      {"&", "00&"},
      {"a b", "ab&"},
      {"a )", "a"},
      {"( ( a", "a"},
      {"!", "0!"},
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Postfix, Postfix(F.Token)) << F.Token;
  }
}

TEST(TermTest, WertElementeTiefe) {
  Termbauer Bauer;
  // ( a > b ) = ! c
  Bauer.Auf();
  Bauer.Element(0);
  Bauer.Operator(A::Folgt);
  Bauer.Element(1);
  Bauer.Zu();
  Bauer.Operator(A::Aequi);
  // The negation lands above the waiting equivalence and leaves first, giving the program 0 1 > 5
  // ! =.
  Bauer.Operator(A::Nicht);
  Bauer.Element(5);
  Term T = Bauer.Fertig("( A => B ) <=> - F");
  // 64 assignments cover bits 0 to 5; bits 2 to 4 belong to no element of the term and must not
  // change the value.
  for (int r = 0; r < 64; r++) {
    auto Gilt = [r](uint32_t e) { return ((r >> e) & 1) != 0; };
    Boolean a = Gilt(0);
    Boolean b = Gilt(1);
    Boolean f = Gilt(5);
    EXPECT_EQ((!a || b) == !f, T.Wert(Gilt)) << r;
  }
  EXPECT_EQ((std::vector<uint32_t>{0, 1, 5}), T.Elemente());
  // The height runs 1, 2, 1, 2, 2, 1 over the six commands.
  EXPECT_EQ(2u, T.Tiefe());
}

TEST(ElementmengeTest, OhneObergrenze) {
  Elementmenge M;
  for (uint32_t e : {0u, 31u, 32u, 63u, 64u, 100000u}) {
    M.Hinzu(e);
  }
  EXPECT_TRUE(M.Enthaelt(100000));
  // 99999 shares word 1562 with 100000, at bit 31 instead of 32, so this tests the single bit and
  // not just the word.
  EXPECT_FALSE(M.Enthaelt(99999));
  // Only 0 and 31 fit; 32 and 63 lie in the same word but are cut off by the narrowing.
  EXPECT_EQ(0x80000001u, M.Maske32());
  EXPECT_EQ(2u, M.Zahl(32));
  // 64 fills word 0 exactly, so its four positions count without a mask and position 64 stays out.
  EXPECT_EQ(4u, M.Zahl(64));
  EXPECT_EQ(6u, M.Zahl(200000));
  Elementmenge Alle = Elementmenge::Alle();
  EXPECT_TRUE(Alle.Enthaelt(123456));
  EXPECT_EQ(7u, Alle.Zahl(7));
  EXPECT_EQ(UINT32_MAX, Alle.Maske32());
}

}  // namespace
