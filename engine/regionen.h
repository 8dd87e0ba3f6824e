// Regionenmengen der Terme.
//
// Ein Term (Grundelemente und Konstanten, verbunden durch Klammern, Negation, Konjunktion,
// Disjunktion und in der Aussagenlogik Implikation und Aequivalenz) bezeichnet eine Menge von
// Regionen des Diagramms mit 2^Diagrammelemente Regionen. Region r enthaelt das Grundelement an
// Stelle k (ab 1) von Aufgabenmodell.Elemente genau dann, wenn Bit k-1 von r gesetzt ist.
//
// Intern arbeitet die Maschine mit Regionen, einer Bitmenge ueber 0 .. 2^Diagrammelemente-1; die
// Regionslisten (aufsteigende List von Feldnummer) sind die Schnittstelle nach aussen und
// werden aus einer Regionen-Menge erzeugt. Jede zurueckgegebene Liste gehoert dem Aufrufer.
// Baut auf: liste, katalog, zustand, diagramm (Diagrammelemente).

#ifndef ORBEL_ENGINE_REGIONEN_H_
#define ORBEL_ENGINE_REGIONEN_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/typen.h"
#include "model/urteil.h"

class List;

// Fuer ein Feld, dessen Worte der Aufrufer alle selbst schreibt (etwa ein Lauf ueber alle
// Stuecke): es wird nicht genullt.
struct Unbeschrieben_t {};
inline constexpr Unbeschrieben_t Unbeschrieben{};

// Die Worte einer Regionenmenge, ein Feld fester Laenge, anfangs alle 0. Kleine Felder liegen
// auf dem Heap. Grosse (ab Grosses_Feld Bytes) bekommen eigene Seiten (engine/seitenvorrat):
// frische Seiten sind null, ohne dass ein Durchgang sie beschreibt, und der Kern legt jede erst
// an, wenn ein Faden sie beruehrt, also der Faden, der ihre Worte fuellt; Seiten aus dem Vorrat
// werden, wenn noetig, auf allen Faeden genullt. Frische Seiten zaehlt die Speicherwache
// (engine/speicher) wie eine Anforderung ueber new. Mit AddressSanitizer liegt jedes Feld auf
// dem Heap, damit Grenzen und Lecks geprueft werden. Fehlt der Speicher, greift die
// Speichermangelbehandlung wie bei new.
class Wortfeld {
 public:
  // Ab dieser Groesse lohnen eigene Seiten: eine grosse Seite ist 2 MiB gross.
  static constexpr size_t Grosses_Feld = size_t{2} << 20;

  Wortfeld() = default;
  explicit Wortfeld(size_t n);  // n Worte 0
  Wortfeld(size_t n, uint64_t Wert);
  Wortfeld(size_t n, Unbeschrieben_t);  // n Worte, die der Aufrufer alle schreibt
  Wortfeld(const Wortfeld& B);
  Wortfeld(Wortfeld&& B) noexcept;
  Wortfeld& operator=(const Wortfeld& B);
  Wortfeld& operator=(Wortfeld&& B) noexcept;
  ~Wortfeld();

  size_t size() const { return Zahl; }
  Boolean empty() const { return Zahl == 0; }
  uint64_t* data() { return Feld; }
  const uint64_t* data() const { return Feld; }
  uint64_t& operator[](size_t i) { return Feld[i]; }
  uint64_t operator[](size_t i) const { return Feld[i]; }
  uint64_t* begin() { return Feld; }
  uint64_t* end() { return Feld + Zahl; }
  const uint64_t* begin() const { return Feld; }
  const uint64_t* end() const { return Feld + Zahl; }
  uint64_t& back() { return Feld[Zahl - 1]; }
  Boolean operator==(const Wortfeld& B) const;

  // Solange behalten gilt, geben grosse Felder ihre eigenen Seiten nicht zurueck: kurz vor dem
  // Ende des Prozesses nimmt das Betriebssystem sie ohnehin, in einem Zug, statt Seite fuer
  // Seite (die Leckpruefung sieht solche Seiten nicht). Nur aus dem Hauptfaden.
  static void Seiten_behalten(Boolean behalten);

 private:
  // Legt n Worte an, bei Nullen alle 0.
  void Anlegen(size_t n, Boolean Nullen);
  void Freigeben();

  uint64_t* Feld = nullptr;
  size_t Zahl = 0;    // Worte
  size_t Seiten = 0;  // Bytes eigener Seiten ab Feld, 0 fuer ein Feld auf dem Heap
};

// Menge von Regionen 0 .. Anzahl-1 als Bitfeld. Bits jenseits von Anzahl sind immer 0.
class Regionen {
 public:
  Regionen() = default;
  // Leere (voll = false) oder volle Menge ueber anzahl Regionen.
  explicit Regionen(uint64_t anzahl, Boolean voll = false);
  // Menge ueber anzahl Regionen, deren Worte der Aufrufer alle schreibt (die Bits jenseits von
  // anzahl als 0).
  Regionen(uint64_t anzahl, Unbeschrieben_t);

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

  Wortfeld Worte;        // Bit r%64 von Worte[r/64] steht fuer Region r
  uint64_t Groesse = 0;  // Zahl der Regionen

 private:
  void Rest_loeschen();
};

// Duenne Regionenmenge ueber 0 .. Anzahl-1: nur die Worte, die nicht 0 sind, je mit seiner
// Nummer, aufsteigend. Fuer Mengen weniger Regionen in einem grossen Diagramm (die freien
// Regionen eines Sterns): sie braucht Platz nach ihren Regionen, nicht nach dem Diagramm.
struct Duenne_Regionen {
  uint64_t Anzahl = 0;            // Regionen des Diagramms
  std::vector<uint64_t> Nummern;  // Wortnummern, aufsteigend
  std::vector<uint64_t> Worte;    // je Nummer sein Wort, nie 0

  Boolean Leer() const { return Worte.empty(); }
  // Zahl der Regionen in der Menge.
  uint64_t Zahl() const;
  // Die Eintraege [erster, hinter dem letzten) mit Wortnummern in von .. bis-1.
  std::pair<size_t, size_t> Bereich(uint64_t von, uint64_t bis) const;
  // Schreibt die Worte von .. bis-1 nach Ziel (fehlende als 0).
  void Worte_nach(uint64_t von, uint64_t bis, uint64_t* Ziel) const;
  uint64_t Bytes() const { return Worte.size() * 2 * sizeof(uint64_t); }
};

Regionen operator&(Regionen A, const Regionen& B);
Regionen operator|(Regionen A, const Regionen& B);
Regionen operator~(Regionen A);

// Das Programm eines Terms (model/term) fuer einen Stapel von Regionenbloecken: Befehle in
// Postfixordnung, ein Element an Stelle k - 1 fuer die Regionen des Grundelements k. Aus einem
// Text entsteht es ueber den Termbauer (dieselbe Ordnung der Operatoren): ein Token, das kein
// Operator, keine Konstante und kein Grundelement des Diagramms ist, steht fuer die leere
// Menge; fehlende Operanden ebenso, ueberzaehlige ")" werden uebergangen, offene "(" am Ende
// geschlossen. So bleibt auch fehlerhafter Text sicher.
class Termprogramm {
 public:
  enum class Art : uint8_t { Element, Eins, Null, Nicht, Und, Oder, Folgt, Aequi, Xor };
  struct Befehl {
    Art Was;
    int32_t Stelle;  // bei Element: Stelle k - 1 in Aufgabenmodell.Elemente
  };

  Termprogramm() = default;
  // Das Programm eines Terms; ein Element an Stelle k >= Diagrammelemente steht fuer die leere
  // Menge.
  explicit Termprogramm(const Term& T);
  // Uebersetzt einen normalisierten Text (Schluesselworte aus Events, Konstanten EinsStr und
  // NullStr, Grundelemente der ersten Diagrammelemente Eintraege von Aufgabenmodell.Elemente) mit
  // dem Termbauer (model/term).
  explicit Termprogramm(const char* Begriff);
  // Programm eines Urteils der Art aus den Programmen von Subjekt und Praedikat: die Regionen,
  // die es leer erklaert (allgemein) oder von denen eine bewohnt ist (partikulaer). Leer
  // (Gueltig() falsch) beim Individualbegriff.
  static Termprogramm Urteil(Termprogramm S, const Termprogramm& P, Urteilsart U);
  // Dasselbe aus Texten und der Nummer der Art; leer bei unbekannten Nummern.
  static Termprogramm Urteil(const char* Subjekt, const char* Praedikat, int Num);

  // Die Vereinigung der Mengen beider Programme.
  static Termprogramm Oder(const Termprogramm& A, const Termprogramm& B);

  Boolean Gueltig() const { return !Befehle.empty(); }
  // Wertet die Worte w0 .. w0+anzahl-1 (je 64 Regionen) aus; Ziel hat anzahl Worte. Bits
  // jenseits von 2^Diagrammelemente sind danach 0. Stapel ist Arbeitsspeicher des Aufrufers; hat er
  // mindestens Stapelworte(anzahl) Worte, fordert die Auswertung keinen Speicher an.
  void Auswerten(uint64_t w0, uint64_t anzahl, uint64_t* Ziel, std::vector<uint64_t>& Stapel) const;
  uint64_t Stapelworte(uint64_t anzahl) const;

  std::vector<Befehl> Befehle;
  int32_t Tiefe = 0;  // groesste Stapeltiefe beim Auswerten

 private:
  void Anhaengen(const Termprogramm& B);
  // Haengt einen Befehl an und fuehrt die Stapeltiefe nach; fehlende Operanden werden zu
  // leeren Mengen, zwei Negationen hintereinander heben sich auf.
  void Ausgeben(Art a, int32_t Stelle = 0);
  int32_t Hoehe = 0;  // Stapelhoehe nach den bisherigen Befehlen
};

// Das Programm des Urteils (Termprogramm::Urteil) aus den Programmen seiner Terme.
Termprogramm Urteilsprogramm(const Term& Subjekt, const Term& Praedikat, Urteilsart Art);
Termprogramm Urteilsprogramm(const Urteil& U);

// Geht ein Termprogramm blockweise ueber alle Regionen des Diagramms; der Speicher bleibt klein,
// wie tief der Term auch ist. Das Programm muss leben, solange die Auswertung laeuft. Gebrauch:
//   for (Blockauswertung B(P); B.Naechster();) { ... B.Worte()[i] steht fuer Wort B.Anfang()+i }
class Blockauswertung {
 public:
  explicit Blockauswertung(const Termprogramm& P);
  // Rechnet den naechsten Block; falsch, wenn alle Worte durch sind.
  Boolean Naechster();
  uint64_t Anfang() const { return Start; }
  uint64_t Laenge() const { return Zahl; }
  const uint64_t* Worte() const { return Ergebnis.data(); }

 private:
  const Termprogramm& Programm;
  uint64_t Gesamt;     // Worte aller Regionen
  uint64_t Block;      // Worte je Block
  uint64_t Start = 0;  // erstes Wort des aktuellen Blocks
  uint64_t Zahl = 0;   // Worte des aktuellen Blocks
  Boolean Begonnen = false;
  std::vector<uint64_t> Ergebnis;
  std::vector<uint64_t> Stapel;
};

// Zahl der 64-Bit-Worte fuer 2^Diagrammelemente Regionen.
uint64_t Regionenworte();
// Laeufe ueber alle Regionen gehen in Stuecken zu so vielen Worten (2^16 Regionen); das
// letzte Stueck eines kleinen Diagramms ist kuerzer.
constexpr uint64_t Stueckworte = 1024;
// Worte von Stueck s (ab 0) des aktuellen Diagramms; 0 hinter dem letzten.
uint64_t Stuecklaenge(uint64_t s);
// Worte je Block, wenn Programme der Stapeltiefe Tiefe ausgewertet werden: hoechstens 1024
// (64 Ki Regionen), und der Stapel eines Blocks bleibt unter 2^18 Worten (2 MiB).
uint64_t Blockworte(int32_t Tiefe);

// Regionenmenge des normalisierten Terms Begriff (der Text bleibt unveraendert). Braucht das
// aktuelle Diagramm: Diagrammelemente und Aufgabenmodell.Elemente.
Regionen Generate_Menge(const char* Begriff);
// Regionenmenge eines Terms des Modells.
Regionen Generate_Menge(const Term& T);
// Regionenmenge, die das Programm berechnet (leer fuer ein ungueltiges, etwa das Urteil eines
// Individualbegriffs); eine grosse Menge auf allen Faeden.
Regionen Menge_des_Programms(const Termprogramm& P);
// Regionen des Grundelements an Stelle k (ab 1) von Aufgabenmodell.Elemente.
Regionen Element_Menge(int k);

// Aufsteigende Regionsliste einer Menge; gehoert dem Aufrufer.
List* Menge_zu_Liste(const Regionen& M);
// Menge einer Regionsliste ueber 2^Diagrammelemente Regionen.
Regionen Liste_zu_Menge(List* L);

// Regionsliste des Terms. Begriff bleibt unveraendert; Aufrufer, die eine Kopie uebergeben,
// duerfen das weiter tun.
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
