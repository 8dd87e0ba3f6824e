/*
 * Tests the bit vectors at the edges of their word layout: length 0, the step from bit 31 to bit
 * 32, and unused bits in the last word. Each test sets the global geometry before it creates
 * vectors, since their size is taken from it.
 */
#include "foundation/bitvektor.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Stellt die Geometrie ein und am Ende wieder her.
class BitvektorTest : public testing::Test {
 protected:
  void Geometrie(int Laenge) {
    Bit_Vektor_Laenge = Laenge;
    Bit_Vektor_Wortbreite = Laenge / WORTLAENGE + 1;
  }
  // The geometry is global to the process, so a later test would otherwise inherit it.
  void TearDown() override {
    Bit_Vektor_Laenge = 32;
    Bit_Vektor_Wortbreite = 1;
  }
};

TEST_F(BitvektorTest, EinWortAuchOhneBits) {
  Geometrie(0);
  EXPECT_EQ(1, Bit_Vektor_Wortbreite);
  Bit_Vektor A(0);
  Bit_Vektor B(0);
  EXPECT_TRUE(A == B);
  // Length 0 still has one word, so bit 0 can be set.
  A += 0;
  EXPECT_TRUE(A != B);
}

TEST_F(BitvektorTest, BitsUeberDieWortgrenze) {
  Geometrie(33);
  ASSERT_EQ(2, Bit_Vektor_Wortbreite);
  Bit_Vektor V(0);
  V += 31;
  V += 32;
  // Bit 31 is the top bit of word 0, bit 32 the lowest of word 1.
  EXPECT_EQ(0x80000000U, V.BV[0]);
  EXPECT_EQ(1U, V.BV[1]);
  EXPECT_NE(0, V.BVWert(31));
  EXPECT_NE(0, V.BVWert(32));
  EXPECT_EQ(0, V.BVWert(30));
  V -= 31;
  EXPECT_EQ(0, V.BVWert(31));
  EXPECT_EQ(0U, V.BV[0]);
  V.zuruecksetzen();
  EXPECT_TRUE(V == Bit_Vektor(0));
}

// Die Bits jenseits von Bit_Vektor_Laenge bleiben beim Einsvektor gesetzt und zaehlen beim
// Vergleich mit; ein Vielfaches von 32 bekommt dafuer ein ganzes Wort mehr.
TEST_F(BitvektorTest, RestbitsZaehlenBeimVergleich) {
  for (int Laenge : {1, 31, 32, 64, 70}) {
    // The vectors of the previous round are already destroyed here, so the width may change.
    // Length 1 leaves 0xFFFFFFFE after the clearing; length 32 leaves the whole second word.
    Geometrie(Laenge);
    Bit_Vektor Eins(1);
    for (int p = 0; p < Laenge; p++) {
      Eins -= p;
    }
    EXPECT_TRUE(Eins != Bit_Vektor(0)) << Laenge;
  }
}

TEST_F(BitvektorTest, Ausgabe) {
  Geometrie(4);
  Bit_Vektor V(0);
  V += 0;
  V += 2;
  std::ostringstream Aus;
  Aus << V;
  EXPECT_EQ("<1010>\n", Aus.str());

  Bit_Vektor_Array Feld(3);
  EXPECT_EQ(3U, Feld.Anz_Elemente());
  *Feld.BVA[1] += 3;
  testing::internal::CaptureStdout();
  Feld.Dump();
  EXPECT_EQ("0: <0000>\n1: <0001>\n2: <0000>\n", testing::internal::GetCapturedStdout());
}

}  // namespace
