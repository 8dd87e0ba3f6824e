/*
 * Implements bit sets over 32-bit words and a fixed array of them. The word count comes from a
 * global, not from the vector, so changing it while a vector lives would make the loops here run
 * past its memory or skip words. Positions are not checked against the length.
 */
#include "foundation/bitvektor.h"

#include <iostream>

int32_t WORTLAENGE = 32;
int32_t Bit_Vektor_Laenge = 32;
int32_t Bit_Vektor_Wortbreite = 1;

Bit_Vektor::Bit_Vektor(int Init) : BV(new Bit_Vek_Typ[Bit_Vektor_Wortbreite]) {
  // With Init != 0 the unused bits of the last word become one as well.
  Bit_Vek_Typ Wert = Init != 0 ? ~Bit_Vek_Typ{0} : Bit_Vek_Typ{0};
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    BV[i] = Wert;
  }
}

Bit_Vektor::~Bit_Vektor() {
  delete[] BV;
}

void Bit_Vektor::operator+=(int Position) {
  // Position 33 lands in word 1 at offset 1. The unsigned one keeps a shift by 31 well defined.
  BV[Index_ermitteln(Position)] |= Bit_Vek_Typ{1} << Offset_ermitteln(Position);
}

void Bit_Vektor::operator-=(int Position) {
  BV[Index_ermitteln(Position)] &= ~(Bit_Vek_Typ{1} << Offset_ermitteln(Position));
}

int Bit_Vektor::BVWert(int Position) const {
  return (BV[Index_ermitteln(Position)] >> Offset_ermitteln(Position)) & 1U;
}

void Bit_Vektor::zuruecksetzen() {
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    BV[i] = 0;
  }
}

Boolean Bit_Vektor::operator==(const Bit_Vektor& B) const {
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    if (BV[i] != B.BV[i]) {
      return false;
    }
  }
  return true;
}

std::ostream& operator<<(std::ostream& aus, const Bit_Vektor& B) {
  aus << "<";
  // Prints only the bits in use, so two vectors that compare unequal can print alike.
  for (int p = 0; p < Bit_Vektor_Laenge; p++) {
    aus << (B.BVWert(p) != 0 ? "1" : "0");
  }
  aus << ">\n";
  return aus;
}

Bit_Vektor_Array::Bit_Vektor_Array(unsigned long Gr)
    : Groesse(static_cast<uint32_t>(Gr)), BVA(new Bit_Vektor*[Gr]) {
  for (unsigned long i = 0; i < Gr; i++) {
    BVA[i] = new Bit_Vektor(0);
  }
}

Bit_Vektor_Array::~Bit_Vektor_Array() {
  for (uint32_t i = 0; i < Groesse; i++) {
    delete BVA[i];
  }
  delete[] BVA;
}

void Bit_Vektor_Array::Dump() {
  for (uint32_t i = 0; i < Groesse; i++) {
    std::cout << i << ": " << *BVA[i];
  }
}
