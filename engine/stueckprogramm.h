// Termprogramme Stueck fuer Stueck, mit vorberechneten Mustern.
//
// Die Regionen eines Diagramms liegen in Worten zu je 64, die Worte in Stuecken zu je
// Stueckworte (1024, also 2^16 Regionen). Innerhalb eines Stuecks haengt ein Wort nur von den
// Grundelementen 1 bis 16 ab: die ersten sechs sind feste Bitmuster im Wort, die naechsten
// zehn die Bits des Wortes im Stueck. Die Elemente ab 17 sind in einem ganzen Stueck fest,
// sie stehen in den Bits der Stuecknummer. Ein Term mit h solchen Elementen hat also hoechstens
// 2^h verschiedene Stuecke; die werden einmal ausgerechnet, und jedes Stueck des Diagramms ist
// dann eines dieser Muster. Ein Term mit zu vielen hohen Elementen wird Stueck fuer Stueck
// ausgewertet.
//
// Ein Stueckprogramm ist nach dem Bau unveraenderlich und darf aus allen Faeden zugleich
// gelesen werden. Baut auf: regionen.

#ifndef ORBEL_ENGINE_STUECKPROGRAMM_H_
#define ORBEL_ENGINE_STUECKPROGRAMM_H_

#include <array>
#include <cstdint>
#include <vector>

#include "engine/regionen.h"
#include "foundation/typen.h"

// Was ein Stueck einer Menge enthaelt, wenn es das ohne Blick auf seine Worte weiss.
enum class Stueckart : uint8_t { Gemischt, Leer, Voll };

// Stueckworte Worte, alle 0, und alle 1: fuer Stuecke, die leer oder voll sind.
extern const std::array<uint64_t, Stueckworte> Nullstueck;
extern const std::array<uint64_t, Stueckworte> Einsstueck;

class Stueckprogramm {
 public:
  Stueckprogramm() = default;
  // Uebersetzt fuer das aktuelle Diagramm (Diagrammelemente). Braucht es hoechstens Budget Bytes,
  // werden die Muster vorberechnet und Budget um ihre Groesse vermindert; ohne Sofort erst
  // mit Muster_rechnen, zusammen mit denen anderer Programme.
  Stueckprogramm(Termprogramm P, uint64_t& Budget, Boolean Sofort = true);

  // Rechnet die Muster aller Programme, die noch keine haben, in einem Lauf auf allen Faeden
  // (engine/regionenlauf). Nur aus dem Hauptfaden.
  static void Muster_rechnen(const std::vector<Stueckprogramm*>& Programme);

  const Termprogramm& Programm() const { return Programm_; }
  Boolean Gueltig() const { return Programm_.Gueltig(); }
  Boolean Vorberechnet() const { return Zahl != 0; }

  // Die Worte des Stuecks s (Stueckworte Worte ab Wort s * Stueckworte, im letzten Stueck
  // eines kleinen Diagramms weniger): ein Muster oder, ohne Muster, in Puffer ausgerechnet.
  // Puffer hat Stueckworte Worte, Stapel mindestens Stapelworte(); dann wird kein Speicher
  // angefordert.
  const uint64_t* Stueck(uint64_t s, uint64_t* Puffer, std::vector<uint64_t>& Stapel) const;
  // Leer oder Voll, wenn das Muster des Stuecks s das ist; sonst (auch ohne Muster) Gemischt.
  Stueckart Art(uint64_t s) const {
    return Zahl != 0 ? static_cast<Stueckart>(Arten[Muster_von(s)]) : Stueckart::Gemischt;
  }
  uint64_t Stapelworte() const;
  // Bytes der Muster.
  uint64_t Bytes() const { return Muster.size() * sizeof(uint64_t); }

 private:
  // Welches Muster zu Stueck s gehoert: die Bits von s unter HochMaske, zusammengeschoben.
  uint64_t Muster_von(uint64_t s) const;
  // Rechnet Muster v aus; Stapel hat Stapelworte() Worte.
  void Muster_fuellen(uint64_t v, std::vector<uint64_t>& Stapel);

  Termprogramm Programm_;
  Wortfeld Muster;             // je Muster Laenge Worte
  std::vector<uint8_t> Arten;  // je Muster seine Stueckart
  uint64_t Zahl = 0;           // Muster, 0 ohne Vorberechnung
  uint64_t HochMaske = 0;      // die Bits der Stuecknummer, die der Term liest
  uint64_t Laenge = 0;         // Worte je Stueck
  Boolean Gerechnet = false;   // die Muster sind ausgerechnet
};

#endif  // ORBEL_ENGINE_STUECKPROGRAMM_H_
