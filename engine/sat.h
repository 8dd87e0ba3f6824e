// Eine Sitzung mit dem SAT-Loeser (CaDiCaL) ueber einer Schaltung.
//
// Die Sitzung liest die Definitionen ihrer Schaltung (klauseln) und haelt, was ihr behauptet
// wurde, fuer immer; jede Frage laeuft unter Annahmen, die nur fuer sie gelten (inkrementell:
// der Loeser behaelt, was er gelernt hat). Mehrere Sitzungen duerfen dieselbe Schaltung lesen;
// jede holt vor einer Frage die Definitionen nach, die seit ihrer letzten Frage dazukamen.
// Die Schaltung muss die Sitzung ueberleben.
//
// Die Sitzung merkt sich die letzten 64 Modelle als Zeugen (alle Knoten der Schaltung auf ihnen
// ausgewertet, 64 Belegungen je Wort): erfuellt einer alle Annahmen einer Frage, beantwortet er
// sie ohne den Loeser. Eine Behauptung streicht die Zeugen, die sie verletzen. Die Antworten
// sind dieselben wie ohne Zeugen; nur das Modell einer erfuellbaren Frage kann ein anderes sein.
//
// Der Loeser waehlt bei Entscheidungen zuerst "falsch": Modelle haben wenige wahre
// Grundelemente, und die kleinste Region einer Menge ist mit wenigen Fragen gefunden. Ein
// anliegender Abbruch (abbruch: ESC, SIGINT, SIGTERM) beendet eine laufende Frage; ihr Ergebnis
// gilt dann als unerfuellbar, und Abgebrochen() sagt es. Baut auf: klauseln, abbruch.

#ifndef ORBEL_ENGINE_SAT_H_
#define ORBEL_ENGINE_SAT_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/klauseln.h"
#include "foundation/typen.h"

namespace CaDiCaL {
class Solver;
}

class Satsitzung {
 public:
  using Kante = Schaltung::Kante;

  explicit Satsitzung(Schaltung& S);
  ~Satsitzung();
  Satsitzung(const Satsitzung&) = delete;
  Satsitzung& operator=(const Satsitzung&) = delete;

  // Die Kante gilt von nun an in jeder Frage dieser Sitzung.
  void Behaupten(Kante a);
  // Gibt es eine Belegung, die alles Behauptete und jede der Annahmen wahr macht? Danach, wenn
  // ja, liefern Wert und Modell diese Belegung.
  Boolean Erfuellbar(const std::vector<Kante>& Annahmen);
  Boolean Erfuellbar(std::initializer_list<Kante> Annahmen) {
    return Erfuellbar(std::vector<Kante>(Annahmen));
  }
  // Die kleinste Region (als Zahl gelesen: das letzte Grundelement ist das hoechste Bit), die
  // alles Behauptete und die Annahmen wahr macht; false, wenn es keine gibt. Modell[k] ist der
  // Wert des Grundelements an Stelle k. Legen die Annahmen die Grundelemente ab Stelle Bis
  // schon fest, genuegt es, die darunter klein zu machen.
  Boolean Kleinste(std::vector<Kante> Annahmen, std::vector<uint8_t>& Modell, int Bis = -1);

  // Nach einer erfuellbaren Frage: der Wert des Grundelements an Stelle k.
  Boolean Wert(int k) const;
  std::vector<uint8_t> Modell() const;

  // Wie viele Fragen diese Sitzung dem Loeser gestellt hat.
  uint64_t Fragen() const { return Zahl_der_Fragen; }
  // Eine Frage wurde durch einen Abbruch beendet.
  Boolean Abgebrochen() const { return Unterbrochen; }

 private:
  // Gibt dem Loeser die Definitionen, die er noch nicht hat.
  void Nachlesen();
  void Hinzufuegen(const std::vector<int>& Klauseln);
  // Die Zeugen auf allen Knoten der Schaltung, auch den neuen.
  void Zeugen_auswerten();
  // Das Modell des Loesers wird Zeuge (anstelle des aeltesten).
  void Zeuge_aufnehmen();

  Schaltung& Kreis;
  std::unique_ptr<CaDiCaL::Solver> Loeser;
  size_t Gelesen = 0;             // so viele Zahlen des Protokolls hat der Loeser
  Boolean Leere_Klausel = false;  // behauptet wurde Falsch: nichts ist erfuellbar
  Boolean Unterbrochen = false;
  uint64_t Zahl_der_Fragen = 0;
  std::vector<int> Puffer;
  std::vector<uint64_t> Zeugen;  // je Knoten: Bit s ist sein Wert auf Zeuge s
  uint64_t Gueltige = 0;         // Bit s: Zeuge s besteht und erfuellt alles Behauptete
  int Naechster_Platz = 0;       // wer als naechstes ersetzt wird
  int Zeuge = 0;                 // der Zeuge der letzten erfuellbaren Frage
};

#endif  // ORBEL_ENGINE_SAT_H_
