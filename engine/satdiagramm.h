// Das Diagramm als Klauseln: die zweite Maschine der Analysen, die nur entscheiden.
//
// Statt 2^n Regionen haelt das Satdiagramm je Praemissenbit eine Kante einer Schaltung (die
// Menge der Regionen, in denen das Bit gilt) und die Kante der gestrichenen Regionen; eine
// Region ist eine Belegung der n Grundelemente. Die Bits liegen wie im Regionendiagramm:
// 0 .. A-1 allgemeine Praemissen, A .. A+I-1 Ausschlussbits der individuellen Praemissen,
// A+I .. A+I+P-1 partikulaere Praemissen, darueber die Existenzbits der Individuen. Auch die
// Ausschlussdurchgaenge der Individuen laufen wie dort, mit denselben Befunden je Stern, nur
// als Fragen an den Loeser; die Spalte eines Ausschlussbits ist die Vereinigung dessen, was
// seine Durchgaenge strichen (jeweils ohne das, was vorher schon gestrichen war).
//
// Fragen an das Diagramm stellt die Diagrammsitzung: in ihr ist behauptet, dass keine
// gestrichene Region bewohnt ist. Wer Teile der Praemissen weglassen will, fragt die freie
// Sitzung, die nur die Definitionen kennt. Das Satdiagramm liest beim Bau die Praemissen und
// die Elemente eines Modells (model/modell); ein Element an Stelle k ist Bit k einer Region.
// Baut auf: klauseln, sat, modell.

#ifndef ORBEL_ENGINE_SATDIAGRAMM_H_
#define ORBEL_ENGINE_SATDIAGRAMM_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/klauseln.h"
#include "engine/sat.h"
#include "foundation/typen.h"
#include "model/modell.h"
#include "model/zustand.h"

class Satdiagramm {
 public:
  using Kante = Schaltung::Kante;

  // Baut das Diagramm der Praemissen von M ueber seinen Elementen.
  explicit Satdiagramm(const Modell& M);

  int Elemente() const { return Kreis.Elemente(); }
  int Bits() const { return static_cast<int>(Spalten.size()); }
  int Streichgrenze() const { return Streichende; }    // A + I
  int Sterngrenze() const { return Sternende; }        // A + I + P
  int Allgemeine() const { return Allgemeinzahl; }     // A
  int Individuelle() const { return Individuenzahl; }  // I

  // Die Menge des Bits; bei einem Ausschlussbit die Regionen, die es strich.
  Kante Spalte(int bit) const { return Spalten[static_cast<size_t>(bit)]; }
  // Die gestrichenen Regionen.
  Kante Gestrichen() const { return Streichung; }
  // Die Menge eines Terms und die eines Urteils (Menge_der_Art), wie im Regionendiagramm.
  Kante Term_von(const Term& T) { return Kreis.Term_von(T); }
  Kante Urteil_von(const Urteil& U) { return Kreis.Urteil_von(U); }

  // Gibt es eine unverstrichene Region, die in allen Mengen liegt?
  Boolean Frei(const std::vector<Kante>& Mengen) { return Diagrammsitzung.Erfuellbar(Mengen); }
  Boolean Frei(std::initializer_list<Kante> Mengen) { return Diagrammsitzung.Erfuellbar(Mengen); }
  // Hat der Stern bit (ab Streichgrenze) eine unverstrichene Region? Einmal gefragt, gemerkt.
  Boolean Stern_lebt(int bit);

  // Die kleinste unverstrichene Region in Region (Wert je Grundelement); false, wenn es keine
  // gibt.
  Boolean Erste_freie(std::vector<uint8_t>& Region);
  // Die naechste unverstrichene Region nach Region, in Region; false, wenn es keine gibt.
  Boolean Naechste_freie(std::vector<uint8_t>& Region);
  // Zaehlt die unverstrichenen Regionen nach Teilwuerfeln (ganz frei, ganz gestrichen, sonst
  // geteilt an einem Grundelement, in dem eine freie und eine gestrichene Region des Wuerfels
  // sich unterscheiden), mit hoechstens Fragen Fragen an den Loeser.
  // Gibt true zurueck, wenn die Zahl vollstaendig ist; sonst (auch ueber 2^64 - 1, wo sie
  // stehen bleibt) ist sie eine Untergrenze.
  Boolean Freie_zaehlen(uint64_t Fragen, uint64_t& Zahl);

  Schaltung Kreis;
  Satsitzung Diagrammsitzung;  // behauptet: keine gestrichene Region ist bewohnt
  // Die Sitzung ohne Behauptungen; beim ersten Gebrauch angelegt.
  Satsitzung& Freie_Sitzung();
  // Die Fragen beider Sitzungen zusammen.
  uint64_t Fragen() const;

  Satdiagramm(const Satdiagramm&) = delete;
  Satdiagramm& operator=(const Satdiagramm&) = delete;

 private:
  void Ausschluesse();
  // Ein Ausschlussdurchgang des k-ten Individuums (ab 0); true, wenn er strich.
  Boolean Ausschluss(int k);

  int Individuenzahl;            // I
  int Allgemeinzahl;             // A
  int Streichende;               // A + I
  int Sternende;                 // A + I + P
  std::vector<Kante> Spalten;    // je Praemissenbit
  Kante Streichung;              // Vereinigung der Streichbits
  std::vector<int8_t> Lebendig;  // je Stern: -1 ungefragt, sonst 0 oder 1
  std::unique_ptr<Satsitzung> Frei_ohne;
};

// Zerstoert das Satdiagramm des Laufs, falls vorhanden.
void Klauseldiagramm_loeschen();

// Wahr, wenn das Urteil K folgt, entschieden auf dem Satdiagramm D, genau wie Konklusiontest es
// auf dem Regionendiagramm entscheidet. Ein individuelles Urteil vergleicht D mit den
// Individuen unter den Praemissen von M.
Boolean Sat_Konklusiontest(Satdiagramm& D, const Modell& M, const Urteil& K);

#endif  // ORBEL_ENGINE_SATDIAGRAMM_H_
