// Terme als Schaltungen und Klauseln.
//
// Eine Schaltung ist ein gerichteter Graph ohne Kreise ueber den Grundelementen: Blaetter sind
// die Grundelemente und die Konstante, innere Knoten Und und Xor. Eine Kante traegt ein
// Vorzeichen, die Negation kostet also keinen Knoten; Oder, Folgt und Aequivalenz werden daraus
// gebaut. Gleiche Knoten gibt es nur einmal (Strukturhashing), Konstanten und triviale Faelle
// (a und a, a xor nicht-a) fallen beim Bauen weg. Eine Kante bezeichnet die Menge der
// Belegungen, die sie wahr machen; aus einem Term gebaut, genau seine Regionenmenge.
//
// Die Klauseln folgen Tseitin: ein Knoten bekommt beim ersten Gebrauch eine Hilfsvariable, und
// Definitionen sagen in beiden Richtungen, dass sie ihm gleich ist, so dass sich jede
// Polaritaet annehmen laesst. Definitionen sind immer erfuellbar; sie sammeln sich in einem
// Protokoll, das jeder Loeser der Schaltung von vorn bis zum Ende liest. Behauptung zerlegt eine
// Kante oben in Klauseln (Konjunktionen in einzelne Klauseln, Disjunktionen in eine) und nimmt
// Hilfsvariablen nur fuer tiefer liegende Knoten; die Behauptung gehoert dem, der sie verlangt.
//
// Variablen (DIMACS): 1 .. n die Grundelemente an den Stellen 0 .. n-1 von Aufgabenmodell.Elemente
// (Variable k+1 ist Bit k der Regionsnummer), darueber die Hilfsvariablen. Alles arbeitet ohne
// Rekursion, wie tief der Term auch verschachtelt ist. Baut auf: term, urteil.

#ifndef ORBEL_ENGINE_KLAUSELN_H_
#define ORBEL_ENGINE_KLAUSELN_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/typen.h"
#include "model/term.h"
#include "model/urteil.h"

class Schaltung {
 public:
  // Knoten mal zwei, plus 1, wenn verneint. Knoten 0 ist die Konstante "wahr".
  using Kante = uint32_t;
  static constexpr Kante Wahr = 0;
  static constexpr Kante Falsch = 1;

  // Eine Schaltung ueber n Grundelementen.
  explicit Schaltung(int n);

  int Elemente() const { return Elementzahl; }
  static Kante Nicht(Kante a) { return a ^ 1U; }
  // Die Kante des Grundelements an Stelle k (ab 0); Voraussetzung 0 <= k < Elemente().
  Kante Element(int k) const { return static_cast<Kante>(2 * (k + 1)); }
  Kante Und(Kante a, Kante b);
  Kante Oder(Kante a, Kante b) { return Nicht(Und(Nicht(a), Nicht(b))); }
  Kante Xor(Kante a, Kante b);
  // Konjunktion und Disjunktion vieler Kanten, als ausgeglichener Baum; leer: Wahr bzw. Falsch.
  Kante Und_aller(std::vector<Kante> K);
  Kante Oder_aller(std::vector<Kante> K);
  // Die Menge eines Terms des Modells; ein Element jenseits von Elemente() steht, wie in der
  // Auswertung auf Regionen, fuer die leere Menge.
  Kante Term_von(const Term& T);
  // Die Menge eines Urteils der Art A aus S und P (Menge_der_Art): die Regionen, die es leer
  // erklaert oder von denen eine bewohnt ist; Falsch beim Individualbegriff.
  Kante Urteil_von(const Term& S, const Term& P, Urteilsart A);
  Kante Urteil_von(const Urteil& U) { return Urteil_von(U.Subjekt, U.Praedikat, U.Art); }

  // Liest die Kante auf einer Belegung (Wert[k]: das Grundelement an Stelle k), ohne Loeser.
  Boolean Auswerten(Kante a, const std::vector<uint8_t>& Wert) const;
  // Wertet 64 Belegungen zugleich aus: Worte[i] ist der Wert von Knoten i, Bit s fuer
  // Belegung s. Vorbedingung: Worte enthaelt mindestens die Knoten 0 .. Elemente() (die
  // Konstante und die Grundelemente, von aussen gesetzt); die Knoten ab Worte.size() werden
  // angehaengt. Der Wert einer Kante ist dann Wort(Worte, a).
  void Worte_auswerten(std::vector<uint64_t>& Worte) const;
  static uint64_t Wort(const std::vector<uint64_t>& Worte, Kante a) {
    return Worte[Knoten_von(a)] ^ (Verneint(a) ? ~uint64_t{0} : 0);
  }

  // Das DIMACS-Literal, das der Kante gleich ist; fehlende Definitionen kommen ins Protokoll.
  int Literal(Kante a);
  // Haengt Klauseln an Ziel (je mit 0 abgeschlossen), die zusammen mit den Definitionen genau
  // dann erfuellt sind, wenn die Kante wahr ist. Die Kante Falsch ergibt die leere Klausel.
  void Behauptung(Kante a, std::vector<int>& Ziel);

  // Das Protokoll der Definitionen: Klauseln, je mit 0 abgeschlossen, in der Reihenfolge, in
  // der sie entstanden.
  const std::vector<int>& Definitionen() const { return Protokoll; }
  // Die hoechste bisher vergebene Variable.
  int Variablen() const { return Hoechste; }
  size_t Knotenzahl() const { return Knoten.size(); }

 private:
  enum class Art : uint8_t { Konstante, Element, Und, Xor };
  struct Knoten_t {
    Art Was;
    Kante Links;  // bei Und und Xor
    Kante Rechts;
    int Variable;  // 0, solange der Knoten keine hat
  };

  static uint32_t Knoten_von(Kante a) { return a >> 1; }
  static Boolean Verneint(Kante a) { return (a & 1U) != 0; }
  Kante Neuer_Knoten(Art Was, Kante a, Kante b);
  // Gibt dem Knoten und allen darunter, die noch keine haben, eine Variable mit Definition.
  void Definieren(uint32_t Knoten);
  // Die Kanten, deren Konjunktion (Und_Seite wahr) oder Disjunktion a ist, so weit sich a ohne
  // neue Variablen zerlegen laesst.
  void Zerlegen(Kante a, Boolean Und_Seite, std::vector<Kante>& Teile);
  void Klausel(std::initializer_list<int> Literale);

  int Elementzahl;
  int Hoechste;
  std::vector<Knoten_t> Knoten;
  // Offene Adressierung: Knotennummern (0 = frei, die Konstante steht nie darin), hoechstens
  // halb voll; gesucht wird nach Art und Kindern.
  std::vector<uint32_t> Tafel;
  size_t Belegt = 0;
  std::vector<int> Protokoll;
};

#endif  // ORBEL_ENGINE_KLAUSELN_H_
