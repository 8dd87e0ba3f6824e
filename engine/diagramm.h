// Urteile als Bedingungen im Regionendiagramm.
//
// Das Diagramm haelt fuer jedes Praemissenbit die Menge der Regionen, in denen es gilt: eine
// Regionenmenge je Bit (Spalten), dazu die Mengen der gestrichenen und besternten Regionen.
// Einen Bitvektor je Region haelt es nicht; Vektor(r) bildet ihn bei Bedarf. Die Bits liegen so:
// 0 .. A-1 allgemeine Praemissen, A .. A+I-1 Ausschlussbits der individuellen Praemissen,
// A+I .. A+I+P-1 partikulaere Praemissen, A+I+P .. A+2I+P-1 Existenzbits der individuellen
// Praemissen (A, P, I = AllgemPrae, PartikPrae, IndiviPrae). Eine Region ist gestrichen,
// wenn ein Bit der ersten beiden Gruppen gilt, besternt bei einem der letzten beiden.
// Baut auf: bitvektor, liste, regionen, katalog, syntaxcheck, protokoll, zustand.

#ifndef ORBEL_ENGINE_DIAGRAMM_H_
#define ORBEL_ENGINE_DIAGRAMM_H_

#include <cstdint>
#include <vector>

#include "engine/regionen.h"
#include "foundation/bitvektor.h"
#include "foundation/typen.h"

class List;
class Urteile;

extern int32_t Beganz;  // Zahl der Grundelemente des zuletzt gebauten Diagramms

// Fehlercode, wenn kein Diagramm gebaut werden kann (mehr Grundelemente als MaxGrundelemente
// oder zu wenig Speicher). Er liegt ausserhalb 1 .. 9 und ist kein Index in FehlerListe; die
// Meldung hat Vorspiel2 schon geschrieben.
constexpr int32_t Diagrammfehler = 10;

class Regionendiagramm {
 public:
  // anzahl Regionen, bits Praemissenbits; die Gruppen der Bits kommen aus AllgemPrae,
  // IndiviPrae und PartikPrae zur Zeit des Aufbaus.
  explicit Regionendiagramm(uint64_t anzahl, int bits);

  uint64_t Anz_Elemente() const { return Regionenzahl; }
  // Setzt Bit bit in Region r (haelt die abgeleiteten Mengen aktuell).
  void Setze(int bit, uint64_t r);
  Boolean Hat(int bit, uint64_t r) const { return Spalten[bit].Enthaelt(r); }
  // Neuer Vektor der Region r (Bit_Vektor_Wortbreite Worte); gehoert dem Aufrufer.
  Bit_Vektor* Vektor(uint64_t r) const;
  // Traegt die Worte w0 .. w0+anzahl-1 von Spalte bit in die abgeleiteten Mengen ein
  // (ohne Bereich: die ganze Spalte), nachdem sie gefuellt wurden.
  void Spalte_nachtragen(int bit, uint64_t w0 = 0, uint64_t anzahl = UINT64_MAX);
  // Bits unter Streichgrenze streichen (A + I); von dort bis Sterngrenze (A + I + P) sind es
  // die Sterne partikulaerer Praemissen, darueber die Existenzbits der Individuen.
  int Streichgrenze() const { return Streichende; }
  int Sterngrenze() const { return Sternende; }
  Boolean Region_gestrichen(uint64_t r) const { return Gestrichen.Enthaelt(r); }
  Boolean Region_gesternt(uint64_t r) const { return Gesternt.Enthaelt(r); }
  Boolean Region_gesterntS(uint64_t r) const { return GesterntS.Enthaelt(r); }

  uint64_t Regionenzahl;          // 2^Beganz
  std::vector<Regionen> Spalten;  // je Praemissenbit die Regionen, in denen es gilt
  Regionen Gestrichen;            // Regionen mit einem allgemeinen oder Ausschlussbit
  Regionen Gesternt;              // Regionen mit einem partikulaeren oder Existenzbit
  Regionen GesterntS;             // Regionen mit dem Bit einer partikulaeren Praemisse

 private:
  int Streichende;  // A + I
  int Sternende;    // A + I + P
};

extern Regionendiagramm* Diagramm;  // null, solange kein Diagramm gebaut ist
extern Bit_Vektor* VaM;             // genau die allgemeinen Bits
extern Bit_Vektor* VpM;             // genau die partikulaeren und Existenzbits

// Regionenmenge eines Urteils aus den Mengen von Subjekt und Praedikat (siehe Urteilsarten);
// leer bei Art 256 und unbekannten Arten.
Regionen Generate_Urteil_Menge(const Regionen& S, const Regionen& P, int Num);
// Dasselbe auf Regionslisten; null fuer Art 256 und unbekannte Arten.
List* Generate_Urteil(List* Subj, List* Prae, int Num);
// Setzt Bit Counter in jeder Region des Urteils; die Texte bleiben.
void Praemisse_Einf(char*& Sub, char*& Prae, int Num, int Counter);
void Generiere_Diagramm();
void Praemissen_Eintrag();
// Baut Diagramm und traegt die Praemissen ein, wenn Fehler 0 ist; loescht changes immer.
void Vorspiel2();
// Erste Haelfte des Vorspiels: leert die abgeleiteten Listen und prueft Grundelemente und
// Praemissen; im Stapellauf folgt die Liste der Praemissen.
void Vorspiel();
// Das ganze Vorspiel einer Analyse: Vorspiel bei changes, bei mitKonklusionen die
// Konklusionen, dann bei Bedarf Vorspiel2. Gibt true zurueck, wenn die Analyse
// weiterlaufen darf (Fehler == 0).
Boolean Analysevorspiel(Boolean mitKonklusionen);
// Zerstoert Diagramm, VaM und VpM, falls vorhanden.
void Diagramm_loeschen();
// Wahr, wenn jede Region des Programms gestrichen ist (auch bei leerer Menge); falsch ohne
// Diagramm.
Boolean Ganz_gestrichen(const Termprogramm& Q);

// Die Praemisse (Knoten von PraemissenListe), der das Diagrammbit zaehler gehoert, oder null,
// wenn das Bit hinter der letzten Praemisse liegt. Die Praemissen werden in der Reihenfolge
// der Bits oben durchgezaehlt, je Gruppe in der Reihenfolge von PraemissenListe.
Urteile* Urteil_such(int zaehler);

// Fuer die Beweissuche (proof/), die mit dem Vektor einer Region rechnet: Wortlogik auf
// Bitvektoren (neue Vektoren, die dem Aufrufer gehoeren; die Operanden bleiben) und die drei
// Bereiche eines Vektors (ein Streichbit, ein Stern- oder Existenzbit, ein Sternbit einer
// partikulaeren Praemisse). Mit Vektor(r), VpM und Generate_Urteil bleiben sie fuer sie
// erhalten; die Analysen rechnen auf den Regionenmengen.
Bit_Vektor* VUND(Bit_Vektor* A, Bit_Vektor* B);
Bit_Vektor* VODER(Bit_Vektor* A, Bit_Vektor* B);
Bit_Vektor* VXOR(Bit_Vektor* A, Bit_Vektor* B);
Bit_Vektor* VNEGAT(Bit_Vektor* A);
Boolean gestrichen(Bit_Vektor* V);
Boolean gesternt(Bit_Vektor* V);
Boolean gesterntS(Bit_Vektor* V);

#endif  // ORBEL_ENGINE_DIAGRAMM_H_
