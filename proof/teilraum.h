// Teilraum: die Regionen ueber den Grundelementen eines kurzen Beweises.
//
// Die kurzen Beweise rechnen nicht auf dem Diagramm der ganzen Aufgabe, sondern auf den
// Regionen der wenigen Grundelemente, die ihre Urteile nennen. Ein Teilraum nennt k
// Grundelemente (ihre Stellen in GrundelementeListe, ab 0, aufsteigend); Region r des
// Teilraums enthaelt das j-te von ihnen (die Stelle j des Teilraums) genau dann, wenn Bit j
// von r gesetzt ist. Eine Menge ist ein Bitfeld ueber die 2^k Regionen eines Teilraums. Ein
// Urteil, das ein Grundelement nicht nennt, haengt nicht von ihm ab; darum gilt auf einem
// Teilraum, der alle genannten Grundelemente enthaelt, dasselbe wie auf dem ganzen Diagramm.
//
// Invarianten: eine Menge ueber k Stellen hat max(1, 2^k / 64) Worte, Bits ab 2^k sind 0.
// Mengen verschiedener Stellenzahl werden nie verknuepft.
// Baut auf: regionen (Termprogramm).

#ifndef ORBEL_PROOF_TEILRAUM_H_
#define ORBEL_PROOF_TEILRAUM_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/typen.h"

class Termprogramm;

// Hoechstzahl der Stellen eines Teilraums: so viele Grundelemente hat ein Diagramm hoechstens.
constexpr int Teilraumstellen = 30;

// Ein Wuerfel ueber den Stellen eines Teilraums: Eins die Stellen, die fest enthalten sind,
// Null die, die fest fehlen (disjunkt); die uebrigen sind frei.
struct Wuerfel {
  uint32_t Eins = 0;
  uint32_t Null = 0;
  bool operator==(const Wuerfel& B) const { return Eins == B.Eins && Null == B.Null; }
};

class Menge {
 public:
  Menge() = default;
  // Leere (voll = false) oder volle Menge ueber 2^stellen Regionen.
  Menge(int stellen, Boolean voll);

  int Stellen() const { return k; }
  uint64_t Regionenzahl() const { return uint64_t{1} << k; }
  Boolean Enthaelt(uint64_t r) const { return (W[r >> 6] >> (r & 63)) & 1U; }
  void Setze(uint64_t r) { W[r >> 6] |= uint64_t{1} << (r & 63); }
  Boolean Leer() const;
  Boolean Voll() const;
  // Macht die Menge leer, ohne Speicher freizugeben.
  void Leeren();
  uint64_t Zahl() const;

  Menge& operator&=(const Menge& B);
  Menge& operator|=(const Menge& B);
  // this = this ohne B.
  Menge& Ohne(const Menge& B);
  // Komplement ueber alle 2^k Regionen.
  Menge& Negiere();
  Boolean Teilmenge_von(const Menge& B) const;
  Boolean Schneidet(const Menge& B) const;
  bool operator==(const Menge& B) const { return k == B.k && W == B.W; }

  // Die Regionen, in denen es fuer irgendeinen Wert (Es_gibt) bzw. fuer beide Werte
  // (Fuer_alle) der Stellen von Maske in der Menge liegt; das Ergebnis haengt von ihnen nicht
  // mehr ab.
  Menge Es_gibt(uint32_t Maske) const;
  Menge Fuer_alle(uint32_t Maske) const;
  Boolean Haengt_ab(int j) const;
  // Die Stellen, von denen die Menge abhaengt.
  uint32_t Traeger() const;
  // Bytes einer Menge ueber so vielen Stellen.
  static uint64_t Bytes(int stellen);

  // Loescht die Bits ab 2^k (nach Wortoperationen, die sie setzen koennen).
  void Rand_loeschen();

  std::vector<uint64_t> W;  // Bit r%64 von W[r/64] steht fuer Region r
  int k = 0;                // Stellen
};

Menge operator&(Menge A, const Menge& B);
Menge operator|(Menge A, const Menge& B);
Menge operator~(Menge A);
// A ohne B.
Menge operator-(Menge A, const Menge& B);

// Zahl der Regionen von A und B, ohne eine neue Menge.
uint64_t Schnittzahl(const Menge& A, const Menge& B);
// Liegt A ohne G ganz in Q? (Ohne neue Menge; A ohne G leer ergibt wahr.)
Boolean Rest_in(const Menge& A, const Menge& G, const Menge& Q);

// Die Regionen eines Wuerfels ueber stellen Stellen.
Menge Wuerfelmenge(int stellen, Wuerfel w);
// Primwuerfel, die die Menge ueberdecken, in fester Reihenfolge: je kleinste noch nicht
// bedeckte Region (ueber den Stellen des Traegers) ein Wuerfel, der so viele Stellen frei gibt,
// wie er kann (in aufsteigender Folge der Stellen versucht); dann faellt jeder Wuerfel weg,
// den die uebrigen bedecken. Die leere Menge hat keinen Wuerfel, die volle den leeren.
std::vector<Wuerfel> Ueberdeckung(const Menge& M);

// Die Grundelemente eines Teilraums.
class Teilraum {
 public:
  Teilraum() = default;
  // Elemente: Maske der Stellen in GrundelementeListe (Bit i = Stelle i).
  explicit Teilraum(uint32_t Elemente);

  int Stellen() const { return static_cast<int>(Global.size()); }
  uint32_t Elemente() const { return Maske; }
  // Stelle des Teilraums fuer die Stelle s der Aufgabe, -1 wenn sie fehlt.
  int Lokal(int s) const;
  int Stelle_in_Aufgabe(int j) const { return Global[static_cast<size_t>(j)]; }
  // Masken zwischen Stellen der Aufgabe und des Teilraums (fehlende fallen weg).
  uint32_t Lokal_Maske(uint32_t Aufgabenmaske) const;
  uint32_t Aufgaben_Maske(uint32_t Lokalmaske) const;

  Menge Leer() const { return Menge(Stellen(), false); }
  Menge Alles() const { return Menge(Stellen(), true); }
  // Die Regionen, die die Stelle j enthalten.
  Menge Element(int j) const;
  // Die Menge, die das Programm auf diesem Teilraum bezeichnet; ein Grundelement, das der
  // Teilraum nicht hat, steht fuer die leere Menge.
  Menge Auswerten(const Termprogramm& P) const;

 private:
  uint32_t Maske = 0;
  std::vector<int> Global;  // Stelle j -> Stelle in der Aufgabe
};

// Wertet Programme nacheinander auf einem Teilraum aus; der Arbeitsspeicher bleibt dabei
// stehen (der Teilraum muss die Auswertung ueberleben).
class Auswertung {
 public:
  explicit Auswertung(const Teilraum& R) : Raum(R) {}
  // Wie Teilraum::Auswerten.
  Menge Menge_von(const Termprogramm& P);

 private:
  const Teilraum& Raum;
  std::vector<Menge> Stapel;
};

// Die Stellen (Maske, Bit i = Stelle i von GrundelementeListe), die das Programm nennt.
uint32_t Genannte_Elemente(const Termprogramm& P);

#endif  // ORBEL_PROOF_TEILRAUM_H_
