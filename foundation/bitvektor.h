// Bitvektoren ueber den Praemissenbits.
//
// Ein Bit_Vektor ist eine Menge von Praemissenbits in 32-Bit-Worten; alle gleichzeitig
// lebenden Vektoren haben Bit_Vektor_Wortbreite Worte. Wer die Geometrie aendert (der Aufbau
// des Diagramms), zerstoert vorher alle Vektoren. Bit p liegt in Wort p / WORTLAENGE an der
// Stelle p % WORTLAENGE. Die Bits des letzten Worts jenseits von Bit_Vektor_Laenge nehmen an
// allen Wortoperationen teil. Ein Bit_Vektor_Array haelt eine feste Zahl von Vektoren, je
// Index einen. Das Regionendiagramm ist keines: es haelt je Praemissenbit eine Regionenmenge
// (engine/diagramm) und bildet den Vektor einer Region erst auf Nachfrage.

#ifndef ORBEL_FOUNDATION_BITVEKTOR_H_
#define ORBEL_FOUNDATION_BITVEKTOR_H_

#include <cstdint>
#include <ostream>

#include "foundation/typen.h"

using Bit_Vek_Typ = uint32_t;
using Bit_Vek = Bit_Vek_Typ*;

extern int32_t WORTLAENGE;             // 32, Bits je Wort; gesetzt von Init_Prog
extern int32_t Bit_Vektor_Laenge;      // Bits in Gebrauch je Vektor
extern int32_t Bit_Vektor_Wortbreite;  // Worte je Vektor: Bit_Vektor_Laenge / 32 + 1

class Bit_Vektor {
 public:
  Bit_Vek BV;  // Bit_Vektor_Wortbreite Worte, gehoeren dem Vektor

  // Alle Worte ganz Eins (Init != 0) oder Null.
  explicit Bit_Vektor(int Init);
  Bit_Vektor(const Bit_Vektor&) = delete;
  Bit_Vektor& operator=(const Bit_Vektor&) = delete;
  ~Bit_Vektor();

  void operator+=(int Position);
  void operator-=(int Position);
  // Ungleich 0 genau dann, wenn das Bit gesetzt ist.
  int BVWert(int Position) const;
  void zuruecksetzen();
  Boolean operator==(const Bit_Vektor& B) const;
  Boolean operator!=(const Bit_Vektor& B) const { return !(*this == B); }

  static int Index_ermitteln(int Position) { return Position / WORTLAENGE; }
  static int Offset_ermitteln(int Position) { return Position % WORTLAENGE; }
};

// "<", je Position 0 .. Bit_Vektor_Laenge-1 "1" oder "0", ">\n".
std::ostream& operator<<(std::ostream& aus, const Bit_Vektor& B);

class Bit_Vektor_Array {
 public:
  uint32_t Groesse;  // Zahl der Vektoren
  Bit_Vektor** BVA;  // Groesse Vektoren, alle gehoeren dem Feld

  explicit Bit_Vektor_Array(unsigned long Gr);
  Bit_Vektor_Array(const Bit_Vektor_Array&) = delete;
  Bit_Vektor_Array& operator=(const Bit_Vektor_Array&) = delete;
  virtual ~Bit_Vektor_Array();

  uint32_t Anz_Elemente() const { return Groesse; }
  // Je Index: Nummer, ": ", der Vektor; auf die Standardausgabe.
  virtual void Dump();
};

#endif  // ORBEL_FOUNDATION_BITVEKTOR_H_
