// Primwuerfel von Regionenmengen.
//
// Ein Wuerfel ueber n Elementen ist ein Paar (Nummer1, Nummer2) von Regionennummern mit
// Nummer1 in Nummer2 (bitweise): Nummer1 haelt die festen Einsen, Nummer2 die festen Einsen
// und die freien Bits; er bezeichnet die Regionen r mit Nummer1 <= r <= Nummer2 bitweise. Die
// Primwuerfel einer Menge sind die groessten Wuerfel, die ganz in ihr liegen. Die Deduktion
// schreibt sie als Urteile, die Beweise zitieren sie als Implikanten.
//
// Primwuerfel() ist der eine Eingang: er nimmt die Menge (dicht, duenn oder als Folge einzelner
// Regionen), die Zahl n ihrer Elemente und die Frage und waehlt selbst, wie er sucht:
//   Verschmelzen  von den einzelnen Regionen aufwaerts, Durchgang fuer Durchgang: je zwei
//                 Wuerfel, die sich in genau einem festen Bit unterscheiden, werden einer; prim
//                 ist, was in seinem Durchgang nicht verschmolz. Es bildet jeden Wuerfel der
//                 Menge, bei 2^k Regionen bis zu 3^k: nur fuer kleine Mengen.
//   Teilen        vom ganzen Raum abwaerts, Ebene fuer Ebene je ein festes Bit mehr, bis zu
//                 Hoechstens_fest festen Bits; ein Wuerfel ganz in der Menge, der in keinem
//                 frueheren liegt, ist prim. Es prueft jeden Wuerfel, der teilweise in der
//                 Menge liegt: nur, wo es davon wenige gibt.
//   Zerlegen      die Menge am hoechsten Element in zwei Haelften, gleiche Teilmengen nur
//                 einmal gerechnet (analyses/zerlegung); die Arbeit waechst mit der Zahl
//                 verschiedener Teilmengen und Primwuerfel. Die Wuerfel kommen danach in die
//                 Reihenfolge des Wegs, den die Zerlegung ersetzt.
//
// Invarianten:
// (1) Das Ergebnis sind genau die Primwuerfel der Menge, jeder einmal, ueber n Elementen
//     (Nummer1 in Nummer2 < 2^n); beim Teilen nur die mit hoechstens Hoechstens_fest festen
//     Bits.
// (2) Welcher Weg laeuft, aendert nichts: Zerlegen liefert dieselbe Liste in derselben
//     Reihenfolge wie der Weg, den es ersetzt, ebenso die dichte, die duenne und die
//     aufsteigende Folge derselben Menge. Reicht der Platz der Zerlegung nicht
//     (Zerlegungsgrenze), geht die Suche den ersetzten Weg selbst, bei Nur_zerlegen keinen.
// (3) Reihenfolge des Verschmelzens: nach Durchgang (Zahl der freien Bits), dann nach Gruppe
//     (Zahl der festen Nullen), dann wie die Wuerfel entstehen; fuer aufsteigende Regionen ist
//     das nach Nummer2, dann nach Nummer1. Eine Folge in anderer Ordnung gibt ihre Ordnung an
//     den ersten Durchgang weiter, und von dort an die folgenden.
// (4) Reihenfolge des Teilens: nach der Zahl der festen Bits, dann wie die Teilung die Wuerfel
//     erzeugt: an einen Wuerfel kommen nur feste Bits oberhalb seiner eigenen, von unten nach
//     oben, je zuerst der Teil mit dem Bit fest 0, dann der mit 1.
// (5) Die Frage Partikulaer verschmilzt (Reihenfolge 3); die Frage Allgemein teilt eine Menge
//     mit mehr als 2^(n/3) Regionen (Reihenfolge 4) und verschmilzt die kleineren, dann ohne
//     Grenze der festen Bits.
// (6) Gelesen werden nur die Menge, n und die Frage, daneben der Abbruch des Laufs
//     (foundation/abbruch) und, fuer die voreingestellte Zerlegungsgrenze, der freie Speicher
//     (engine/speicher); die Menge bleibt unveraendert. Die Suche laeuft auf dem Faden, der sie
//     ruft: das Ergebnis haengt nicht von der Zahl der Faeden ab.
// (7) Nach einem Abbruch (auch mangels Speicher) ist das Ergebnis unvollstaendig; geschrieben
//     wird es nicht mehr, denn der Bericht schweigt dann.
// Baut auf: liste, abbruch, fortschritt, regionen (Regionen, Duenne_Regionen), speicher,
// zerlegung.

#ifndef ORBEL_ANALYSES_PRIMWUERFEL_H_
#define ORBEL_ANALYSES_PRIMWUERFEL_H_

#include <cstdint>
#include <span>
#include <vector>

class List;
class Regionen;
struct Duenne_Regionen;

// Hoechstens so viele Elemente haben die Mengen der Suche (ein Bit je Element in 32 Bits, ein
// Bit je Region im Bitfeld des Teilens: bei 30 Elementen 128 MiB); mehr baut das Diagramm nie.
constexpr int Hoechstens_Elemente = 30;

struct Regionenwuerfel {
  uint32_t Nummer1;  // die festen Einsen
  uint32_t Nummer2;  // die festen Einsen und die freien Bits
  bool operator==(const Regionenwuerfel&) const = default;
};

// Die Menge, deren Primwuerfel gesucht sind, ueber n Elementen, in einer von drei Formen. Die
// Suche liest sie, ohne sie zu kopieren: sie muss leben, solange die Suche laeuft.
class Suchmenge {
 public:
  enum class Form : uint8_t { Dicht, Duenn, Folge };

  // Eine Regionenmenge des Diagramms (gewollt ohne explicit: sie ist eine Suchmenge);
  // Voraussetzung: M.Anzahl() == 2^n.
  Suchmenge(const Regionen& M);
  // Eine duenne Menge; Voraussetzung: M.Anzahl == 2^n.
  Suchmenge(const Duenne_Regionen& M);
  // Die Worte einer dichten Menge (Bit r%64 von Wort r/64 ist Region r), max(1, 2^n/64) Worte;
  // bei n < 6 zaehlen nur die untersten 2^n Bits.
  static Suchmenge Dicht(std::span<const uint64_t> Worte);
  // Einzelne Regionen unter 2^n, jede einmal, in der Reihenfolge, die das Verschmelzen
  // uebernimmt.
  static Suchmenge Folge(std::span<const uint32_t> Einzelne);

  Form Wie() const { return Art; }
  // Dicht: alle Worte; duenn: die Worte, die nicht 0 sind.
  std::span<const uint64_t> Worte() const { return Worte_; }
  // Duenn: die Wortnummern der Worte, aufsteigend.
  std::span<const uint64_t> Nummern() const { return Nummern_; }
  // Folge: die Regionen.
  std::span<const uint32_t> Einzelne() const { return Reihe; }
  // Die Zahl der Regionen des Raums, wo die Form sie nennt (Regionenmenge, duenne Menge), sonst 0.
  uint64_t Raum() const { return Raum_; }

 private:
  Suchmenge() = default;
  Form Art = Form::Dicht;
  std::span<const uint64_t> Worte_;
  std::span<const uint64_t> Nummern_;
  std::span<const uint32_t> Reihe;
  uint64_t Raum_ = 0;
};

// Was gefragt ist.
struct Wuerfelfrage {
  enum class Art : uint8_t {
    Allgemein,    // Urteile ueber leere Regionen: nach der Groesse der Menge (Invariante 5)
    Partikulaer,  // alle Primwuerfel in der Reihenfolge des Verschmelzens
  };
  // Zerlegungsplatz: so viel, wie der freie Speicher erlaubt (Zerlegungsgrenze).
  static constexpr uint64_t Nach_Speicher = UINT64_MAX;

  // Allgemeine Urteile, beim Teilen mit hoechstens Hoechstens_fest festen Bits.
  static Wuerfelfrage Allgemein(int Hoechstens_fest) {
    return {Art::Allgemein, Hoechstens_fest, Nach_Speicher, false};
  }
  static Wuerfelfrage Partikulaer() {
    return {Art::Partikulaer, Hoechstens_Elemente, Nach_Speicher, false};
  }

  Art Was;
  int Hoechstens_fest;  // nur beim Teilen: so tief teilt die Suche
  // Hoechstens so viele Eintraege (Teilmengen, Schnitte und Wuerfel, je bis zu 64 Bytes) haelt
  // eine Zerlegung; braucht sie mehr, geht die Suche den Weg, den die Zerlegung ersetzt. 0 heisst:
  // nie zerlegen.
  uint64_t Zerlegungsplatz;
  // Nur zerlegen: reicht der Zerlegungsplatz nicht, oder ginge die Suche ohnehin einen anderen
  // Weg, ist das Ergebnis leer. Fuer einen Faden, der ausser den gezaehlten Eintraegen der
  // Zerlegung keinen Speicher anfordern darf und nichts meldet; bei einer nicht leeren Menge
  // heisst ein leeres Ergebnis dann: nicht gerechnet.
  bool Nur_zerlegen;
};

// Die Primwuerfel von M ueber n Elementen (0 <= n <= Hoechstens_Elemente), wie die Frage sie
// verlangt, in der Reihenfolge der Invarianten 3 bis 5.
std::vector<Regionenwuerfel> Primwuerfel(const Suchmenge& M, int n, const Wuerfelfrage& Frage);

// Neue Liste von Feldklammer mit den Wuerfeln in ihrer Reihenfolge; gehoert dem Aufrufer.
List* Wuerfelliste(std::span<const Regionenwuerfel> W);

// Der Zerlegungsplatz Nach_Speicher: so viele Eintraege, wie ein 64stel des freien Speichers
// fasst (je bis zu 64 Bytes), mindestens 2^16, hoechstens 2^24 (1 GiB).
uint64_t Zerlegungsgrenze();

// Bis zu so vielen Regionen verschmilzt die Suche wirklich; groessere Mengen zerlegt sie. Das
// Verschmelzen bildet jeden Wuerfel der Menge, und schon 2^k Regionen koennen 3^k davon bilden;
// die Zerlegung liest jedes Wort der Menge einmal.
constexpr uint64_t Verschmelzungsgrenze = 64;
// Obergrenze der Bytes, die das Verschmelzen fuer Zahl einzelne Regionen braucht.
uint64_t Verschmelzungsbytes(uint64_t Zahl);
// Bytes, die das Teilen einer Menge ueber n Elementen fuer seine Zusammenfassung der Worte
// braucht (ohne die Kandidaten, deren Zahl vorher niemand kennt).
uint64_t Teilungsbytes(int n);

#endif  // ORBEL_ANALYSES_PRIMWUERFEL_H_
