// Eine Aufgabe als Wert: was der Benutzer geschrieben hat, noch ungeprueft.
//
// Modus, die Mode- und die Analysezeile, die vier Zeilenlisten (je Zeile ein Text ohne
// Zeilenende, Kommentare und Leerzeilen eingeschlossen) und die Analysen, die die
// Analysezeile waehlt. Die Syntaxpruefung (language/syntaxcheck) macht daraus das gepruefte
// Modell (model/modell). Baut auf: typen.

#ifndef ORBEL_MODEL_AUFGABE_H_
#define ORBEL_MODEL_AUFGABE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typen.h"

// Die drei Modi; der Wert ist die Stelle des Modus in den Tabellen des Katalogs.
enum class Modus : int32_t {
  Begriffslogik_KRT = 0,  // "BEGRIFFSLOGIK (KRT)": Alle, Einige, UND, ODER, NICHT-
  Begriffslogik_SWD = 1,  // "BEGRIFFSLOGIK (SWD)": <, /<, ^I, &, +, -
  Aussagenlogik = 2,      // "AUSSAGENLOGIK": =>, <=>, &, +, -
};

// Die Analysen, in der Reihenfolge, in der der Stapellauf sie ausfuehrt.
enum class Analyse : uint8_t {
  Konklusionentest,  // KONKLUSIONENTEST
  Ausfuehrlich,      // AUSFUEHRLICHER_TEST
  Deduktion,         // DEDUKTION
  Widerspruchstest,  // WIDERSPRUECHE bzw. in der Aussagenlogik TAUTOLOGIETEST
  Ueberfluessiges,   // UEBERFLUESSIGES
  Bild,              // DIAGRAMM
  Gegenbeispiele,    // GEGENBEISPIELE
  Kurzbeweis,        // KURZBEWEIS
  Wahrheitstafel,    // WAHRHEITSTAFEL (nur in der Aussagenlogik)
};
constexpr int Analysenzahl = 9;

// Eine Menge von Analysen.
class Analysenauswahl {
 public:
  Boolean Enthaelt(Analyse A) const { return (Bits >> static_cast<int>(A)) & 1U; }
  void Hinzu(Analyse A) { Bits |= uint32_t{1} << static_cast<int>(A); }
  Boolean Leer() const { return Bits == 0; }
  bool operator==(const Analysenauswahl&) const = default;

 private:
  uint32_t Bits = 0;
};

struct Aufgabe {
  Modus Logik = Modus::Begriffslogik_KRT;
  std::string Moduszeile;    // "-MODUS: ...-"
  std::string Analysezeile;  // "-ANALYSE: ...-"
  std::vector<std::string> Kommentar;
  std::vector<std::string> Grundelemente;
  std::vector<std::string> Praemissen;
  std::vector<std::string> Konklusionen;
  Analysenauswahl Analysen;  // was die Analysezeile im Modus Logik nennt
};

#endif  // ORBEL_MODEL_AUFGABE_H_
