// Regionenmengen der Terme.
//
// Ein Term (Grundelemente und Konstanten, verbunden durch Klammern, Negation, Konjunktion,
// Disjunktion und in der Aussagenlogik Implikation und Aequivalenz) bezeichnet eine Menge von
// Regionen des Diagramms mit 2^Beganz Regionen. Region r enthaelt das Grundelement an Stelle
// k (ab 1) von GrundelementeListe genau dann, wenn Bit k-1 von r gesetzt ist.
//
// Intern arbeitet die Maschine mit Regionen, einer Bitmenge ueber 0 .. 2^Beganz-1; die
// Regionslisten (aufsteigende List von Feldnummer) sind die Schnittstelle nach aussen und
// werden aus einer Regionen-Menge erzeugt. Jede zurueckgegebene Liste gehoert dem Aufrufer.
// Baut auf: liste, mystring, katalog, syntaxcheck.

#ifndef ORBEL_ENGINE_REGIONEN_H_
#define ORBEL_ENGINE_REGIONEN_H_

#include <bit>
#include <cstdint>
#include <vector>

#include "foundation/typen.h"

class List;

// Menge von Regionen 0 .. Anzahl-1 als Bitfeld. Bits jenseits von Anzahl sind immer 0.
class Regionen {
 public:
  Regionen() = default;
  // Leere (voll = false) oder volle Menge ueber anzahl Regionen.
  explicit Regionen(uint64_t anzahl, Boolean voll = false);

  uint64_t Anzahl() const { return Groesse; }
  Boolean Enthaelt(uint64_t r) const { return (Worte[r >> 6] >> (r & 63)) & 1U; }
  void Setze(uint64_t r) { Worte[r >> 6] |= uint64_t{1} << (r & 63); }
  void Loesche(uint64_t r) { Worte[r >> 6] &= ~(uint64_t{1} << (r & 63)); }

  Boolean Leer() const;
  // Zahl der Regionen in der Menge.
  uint64_t Zahl() const;
  // Kleinste Region >= ab in der Menge, oder Anzahl(), wenn es keine gibt.
  uint64_t Naechste(uint64_t ab) const;

  Regionen& operator&=(const Regionen& B);
  Regionen& operator|=(const Regionen& B);
  // this = this ohne B.
  Regionen& Ohne(const Regionen& B);
  // Komplement innerhalb 0 .. Anzahl-1.
  void Negiere();
  Boolean Teilmenge_von(const Regionen& B) const;  // this ist Teilmenge von B
  Boolean Schneidet(const Regionen& B) const;      // this und B haben eine Region gemeinsam
  Boolean operator==(const Regionen& B) const { return Groesse == B.Groesse && Worte == B.Worte; }

  std::vector<uint64_t> Worte;  // Bit r%64 von Worte[r/64] steht fuer Region r
  uint64_t Groesse = 0;         // Zahl der Regionen

 private:
  void Rest_loeschen();
};

Regionen operator&(Regionen A, const Regionen& B);
Regionen operator|(Regionen A, const Regionen& B);
Regionen operator~(Regionen A);

// Regionenmenge des normalisierten Terms Begriff (der Text bleibt unveraendert). Braucht das
// aktuelle Diagramm: Beganz und GrundelementeListe.
Regionen Generate_Menge(const char* Begriff);
// Regionen des Grundelements an Stelle k (ab 1) von GrundelementeListe.
Regionen Element_Menge(int k);

// Aufsteigende Regionsliste einer Menge; gehoert dem Aufrufer.
List* Menge_zu_Liste(const Regionen& M);
// Menge einer Regionsliste ueber 2^Beganz Regionen.
Regionen Liste_zu_Menge(List* L);

// Regionsliste des Terms; Begriff wird verbraucht (der Aufrufer uebergibt eine Kopie).
List* Generate_Liste(char*& Begriff);
// Regionsliste eines Grundelements oder einer Konstante.
List* Generate_GrundListe(char*& GElement);
// Neue Liste mit denselben Nummern.
List* CopyL(List* L);
// Schnitt, Vereinigung, Komplement als neue Listen; die Operanden bleiben.
List* UND(List* A, List* B);
List* ODER(List* A, List* B);
List* NICHT(List* A);
// 2^n fuer n >= 1, sonst 1.
long zweihoch(long n);

// Hoechste Zahl von Grundelementen, fuer die ein Diagramm gebaut wird.
extern const int MaxGrundelemente;

#endif  // ORBEL_ENGINE_REGIONEN_H_
