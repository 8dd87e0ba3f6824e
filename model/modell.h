// Die gepruefte Aufgabe: das Modell, mit dem die Analysen rechnen.
//
// Die Syntaxpruefung (language/syntaxcheck) baut es aus einer Aufgabe (model/aufgabe), in zwei
// Schritten: Grundelemente und Praemissen, dann, wenn eine Analyse sie braucht, die
// Konklusionen. Elemente sind die benutzten Grundelemente in der Reihenfolge ihres ersten
// Gebrauchs; jedes Programm eines Terms (model/term) nennt ein Element mit seiner Stelle in
// dieser Liste, und das Regionendiagramm gibt dem Element an Stelle k das Bit k seiner
// Regionsnummern. Die Konklusionen koennen weitere Elemente anhaengen; die Stellen der
// fruehen bleiben. Die Elementmengen kennen keine Obergrenze der Elementzahl (das
// Regionendiagramm hat seine eigene). Baut auf: typen, aufgabe, urteil.

#ifndef ORBEL_MODEL_MODELL_H_
#define ORBEL_MODEL_MODELL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typen.h"
#include "model/aufgabe.h"
#include "model/urteil.h"

// Eine Menge von Elementstellen, ohne Obergrenze. Die Menge Alle() enthaelt jedes Element,
// auch die, die erst spaeter hinzukommen.
class Elementmenge {
 public:
  static Elementmenge Alle();
  // Die Elemente, die die Terme nennen.
  static Elementmenge Der_Terme(const Term& A, const Term& B);

  void Hinzu(uint32_t e);
  Boolean Enthaelt(uint32_t e) const;
  // Zahl der Elemente unter den Stellen 0 .. Elementzahl-1.
  uint32_t Zahl(uint32_t Elementzahl) const;
  // Die Stellen 0 .. 31 als Bitmaske (Bit e fuer Stelle e): fuer das Regionendiagramm.
  uint32_t Maske32() const;
  bool operator==(const Elementmenge&) const = default;

 private:
  std::vector<uint64_t> Worte;  // Bit e % 64 von Worte[e / 64] fuer Stelle e
  Boolean Voll = false;         // Alle()
};

struct Modell {
  Modus Logik = Modus::Begriffslogik_KRT;
  // Die erste Zeile des Kommentars (leer ohne Kommentar), der Titel der Bilder. Der Kommentar
  // wird nicht geprueft: der Lauf liest sie vor jeder Analyse neu.
  std::string Titel;
  // Die angenommenen Grundelementzeilen, wie geschrieben (Blanks als "_"), in ihrer Reihenfolge.
  std::vector<std::string> Deklariert;
  // Die benutzten Grundelemente (ihr deklarierter Name), jedes einmal.
  std::vector<std::string> Elemente;
  std::vector<Urteil> Praemissen;
  // Je Praemisse die Elemente, die sie nennt; ein Individualbegriff legt alle fest (Alle()).
  std::vector<Elementmenge> Masken;
  std::vector<Urteil> Konklusionen;
  Boolean Konklusionen_geprueft = false;  // die Konklusionen sind eingetragen
  // Zahl der Praemissen je Klasse.
  int32_t Allgemeine = 0;
  int32_t Partikulaere = 0;
  int32_t Individuelle = 0;
};

#endif  // ORBEL_MODEL_MODELL_H_
