// Urteile als Bedingungen im Regionendiagramm.
//
// Das Diagramm kennt fuer jedes Praemissenbit die Menge der Regionen, in denen es gilt, und haelt
// die Menge der gestrichenen Regionen; ob ein Bit in einer Region gilt, sagt Hat. Die Bits
// liegen so:
// 0 .. A-1 allgemeine Praemissen, A .. A+I-1 Ausschlussbits der individuellen Praemissen,
// A+I .. A+I+P-1 partikulaere Praemissen, A+I+P .. A+2I+P-1 Existenzbits der individuellen
// Praemissen (A, P, I: die Zahlen der Praemissen je Klasse). Eine Region ist gestrichen,
// wenn ein Bit der ersten beiden Gruppen gilt, besternt bei einem der letzten beiden.
// Baut auf: regionen, stueckprogramm, regionenlauf, katalog, syntaxcheck (Aufgabenmodell),
// urteilsausgabe, bericht, zustand.

#ifndef ORBEL_ENGINE_DIAGRAMM_H_
#define ORBEL_ENGINE_DIAGRAMM_H_

#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/maschinenwahl.h"
#include "engine/regionen.h"
#include "engine/stueckprogramm.h"
#include "foundation/typen.h"
#include "model/urteil.h"
#include "model/zustand.h"

// Fehlercode, wenn kein Diagramm gebaut werden kann (mehr Grundelemente als MaxGrundelemente
// oder zu wenig Speicher). Er liegt ausserhalb 1 .. 9 und ist kein Index in FehlerListe; die
// Meldung hat Diagramm_vorspiel schon geschrieben.
constexpr int32_t Diagrammfehler = 10;

class Regionendiagramm;

// Die Spalten der Praemissenbits: Spalten[b] ist die Menge der Regionen, in denen Bit b gilt,
// size() die Zahl der Bits. Eine Spalte wird beim ersten Zugriff gebaut (ohne
// Speicherpruefung: fehlt der Speicher, greift die Speichermangelbehandlung); wer viele
// braucht, baut sie vorher mit Regionendiagramm::Spalten_bauen. Nur aus dem Hauptfaden.
class Spaltenfeld {
 public:
  size_t size() const { return Mengen.size(); }
  const Regionen& operator[](size_t bit) const;

 private:
  friend class Regionendiagramm;
  Regionendiagramm* Eigner = nullptr;
  mutable std::vector<Regionen> Mengen;  // Anzahl 0, solange nicht gebaut
};

// Das Diagramm haelt die Menge der gestrichenen Regionen immer; die Spalte eines Praemissenbits
// (die Regionen, in denen es gilt) nur, wenn eine Analyse sie braucht oder die Ausschluesse der
// Individuen sie brauchen. Sonst wird sie blockweise aus dem Programm des Bits gerechnet, das
// ihre Praemisse uebersetzt. Die Ausschlussbits haben kein Programm; ihre Spalten bestehen,
// solange es Individuen gibt, duenn (nur die Worte, die nicht 0 sind), bis eine Analyse sie
// ganz braucht oder sie so mehr Platz braeuchten.
class Regionendiagramm {
 public:
  // anzahl Regionen; die Bits in den Gruppen der Praemissen (Allgemeine + 2 * Individuelle
  // + Partikulaere Bits). Angelegt sind nur, bei Individuen, die duennen Spalten der
  // Ausschlussbits (leer); die gestrichenen Regionen entstehen beim Bauen.
  Regionendiagramm(uint64_t anzahl, int Allgemeine, int Individuelle, int Partikulaere);

  uint64_t Anz_Elemente() const { return Regionenzahl; }
  // Die Zahl der Grundelemente: Regionenzahl ist 2^Elemente().
  int Elemente() const { return std::countr_zero(Regionenzahl); }
  int Bits() const { return static_cast<int>(Programme.size()); }
  // Bits unter Streichgrenze streichen (A + I); von dort bis Sterngrenze (A + I + P) sind es
  // die Sterne partikulaerer Praemissen, darueber die Existenzbits der Individuen.
  int Streichgrenze() const { return Streichende; }
  int Sterngrenze() const { return Sternende; }
  // Zahl der Praemissen je Gruppe: allgemeine Bits ab 0, Ausschlussbits der Individuen ab
  // Allgemeine(), Sterne der partikulaeren ab Streichgrenze(), Existenzbits ab Sterngrenze().
  int Allgemeine() const { return Ausschlussanfang; }
  int Individuelle() const { return Streichende - Ausschlussanfang; }
  int Partikulaere() const { return Sternende - Streichende; }

  // Das Programm des Bits; ungueltig (leer) bei Ausschlussbits.
  const Termprogramm& Programm(int bit) const { return Programme[bit].Programm(); }
  // Setzt das Programm; seine Muster (stueckprogramm) kommen aus dem Vorrat des Diagramms.
  // Ohne Sofort rechnet sie erst Muster_rechnen, fuer alle Programme in einem Lauf.
  void Programm_setzen(int bit, Termprogramm P, Boolean Sofort = true) {
    Programme[bit] = Stueckprogramm(P, Vorrat, Sofort);
    Groesster_Stapel = 0;
  }
  void Muster_rechnen();

  // Die gestrichenen Regionen werden erst gebaut, wenn eine Analyse sie liest (Diagramm_vorspiel,
  // Analysevorspiel); bis dahin ist Gestrichen eine Menge ueber 0 Regionen (Region_gestrichen
  // ist falsch), und Streichstueck rechnet sie Stueck fuer Stueck aus den Programmen der
  // allgemeinen Praemissen. Bei Individuen sind sie immer gebaut.
  Boolean Streichungen_gebaut() const { return Gebaut; }
  // Baut die gestrichenen Regionen aus den Programmen, auf allen Faeden, mit den
  // Ausschlussdurchgaengen der Individuen.
  void Streichungen_bauen();
  // Die gestrichenen Regionen bleiben leer und gelten als gebaut.
  void Als_gebaut_leer() {
    Gestrichen = Regionen(Regionenzahl);
    Gebaut = true;
  }
  // Die gestrichenen Worte von Stueck s: aus Gestrichen oder, solange es nicht gebaut ist, in
  // Puffer (2 * Stueckworte Worte) gerechnet. Voll wird wahr, wenn das ganze Stueck
  // gestrichen ist (das weiss es oft, ohne die Worte zu lesen). Aus jedem Faden erlaubt; Stapel
  // wie bei Spaltenstueck.
  const uint64_t* Streichstueck(uint64_t s, uint64_t* Puffer, std::vector<uint64_t>& Stapel,
                                Boolean& Voll) const;
  // Wahr, wenn Stueck s sicher ganz gestrichen ist (ohne Rechnung; nur bei gebauter Menge).
  Boolean Stueck_voll(uint64_t s) const {
    return Gebaut && s < Volle_Stuecke.size() && Volle_Stuecke[s] != 0;
  }

  // Die Spalte des Bits, wie Spalten[bit].
  const Regionen& Spalte(int bit) const { return Spalten[static_cast<size_t>(bit)]; }
  Boolean Spalte_gebaut(int bit) const {
    return Spalten.Mengen[static_cast<size_t>(bit)].Anzahl() == Regionenzahl;
  }
  // Die gebaute Spalte zum Aendern; Voraussetzung: Spalte_gebaut(bit).
  Regionen& Gebaute_Spalte(int bit) { return Spalten.Mengen[static_cast<size_t>(bit)]; }
  // Baut die fehlenden Spalten der Bits von .. bis-1. Reicht der Speicher der Maschine nicht,
  // wird nichts gebaut, die Meldung "Zu wenig Speicher fuer <Wofuer>: ..." geschrieben und
  // false zurueckgegeben.
  Boolean Spalten_bauen(int von, int bis, const char* Wofuer);
  // Die Worte von Stueck s (Stuecklaenge(s) Worte ab Wort s * Stueckworte) der Spalte bit:
  // die gebaute Spalte, ein Muster des Programms oder in Puffer (Stueckworte Worte)
  // ausgerechnet. Aus jedem Faden erlaubt; Stapel gehoert dem Faden und hat mindestens
  // Stapelworte() Worte, dann wird kein Speicher angefordert.
  const uint64_t* Spaltenstueck(int bit, uint64_t s, uint64_t* Puffer,
                                std::vector<uint64_t>& Stapel) const;
  // Geht die Spalte des Bits Stueck fuer Stueck durch, ohne sie zu bauen (eine gebaute liest
  // es selbst): Tun(w0, n, S) mit den Worten w0 .. w0+n-1 der Spalte in S, in einem grossen
  // Diagramm auf allen Faeden (ein stiller Lauf). Tun schreibt nur in die Worte w0 .. w0+n-1
  // anderer Mengen oder in atomare Merker und Zaehler. Nur aus dem Hauptfaden.
  void Spalte_je_Stueck(
      int bit, const std::function<void(uint64_t w0, uint64_t n, const uint64_t* S)>& Tun) const;
  // Hat der Stern des Bits eine unverstrichene Region in L (Innen), eine ausserhalb (Aussen)?
  // Die gestrichenen Regionen sind gebaut.
  void Stern_in(int bit, const Regionen& L, Boolean& Innen, Boolean& Aussen) const;
  // Groesster Stapel, den Spaltenstueck fuer irgendein Bit braucht.
  uint64_t Stapelworte() const;
  // Neue Menge: die Regionen der Spalte bit, die nicht gestrichen sind (die Spalte wird dafuer
  // nicht gebaut).
  Regionen Freie_Regionen(int bit) const;
  // Dieselben Regionen duenn, in zwei Laeufen (zaehlen, dann schreiben); ganz gestrichene
  // Stuecke liest keiner. Braeuchte die duenne Menge mehr Platz als Mengenbytes(), ist Duenn
  // falsch und die Menge leer: dann ist Freie_Regionen die bessere Wahl.
  Duenne_Regionen Freie_Regionen_duenn(int bit, Boolean& Duenn) const;

  // Ist bit das Ausschlussbit eines Individuums? Dessen Spalte ist duenn, bis jemand sie ganz
  // braucht (Spalte, Spalten_bauen).
  Boolean Ausschlussbit(int bit) const { return bit >= Ausschlussanfang && bit < Streichende; }
  // Die duenne Spalte des Ausschlussbits des k-ten Individuums (ab 0); leer, wenn sie ganz
  // gebaut ist.
  Duenne_Regionen& Ausschlussmenge(int k) { return Ausschluesse[static_cast<size_t>(k)]; }
  // Baut die Spalte des k-ten Ausschlussbits ganz; die duenne wird leer.
  void Ausschlussspalte_verdichten(int k);

  // Gilt Bit bit in Region r?
  Boolean Hat(int bit, uint64_t r) const;
  // Die Regionen, in denen Bit bit gilt, aufsteigend: ein Gang ueber seine Spalte (fuer viele
  // Regionen eines Bits billiger als Hat je Region).
  std::vector<uint64_t> Regionen_des_Bits(int bit) const;
  Boolean Region_gestrichen(uint64_t r) const {
    return r < Gestrichen.Anzahl() && Gestrichen.Enthaelt(r);
  }
  // Gilt in r ein Stern- oder Existenzbit?
  Boolean Region_gesternt(uint64_t r) const;

  // Bytes einer Regionenmenge dieses Diagramms und aller gebauten Mengen und Muster zusammen.
  uint64_t Mengenbytes() const;
  uint64_t Belegt() const;

  uint64_t Regionenzahl;  // 2^Diagrammelemente
  Regionen Gestrichen;    // Regionen mit einem allgemeinen oder Ausschlussbit
  Spaltenfeld Spalten;    // je Praemissenbit, bei Bedarf gebaut

  Regionendiagramm(const Regionendiagramm&) = delete;
  Regionendiagramm& operator=(const Regionendiagramm&) = delete;

 private:
  friend class Spaltenfeld;
  // Legt die Spalten an und rechnet sie aus ihren Programmen, in einem Lauf.
  void Spalten_fuellen(const std::vector<int>& Bits) const;

  // Schreibt die gestrichenen Worte von Stueck s aus den allgemeinen Programmen nach Ziel
  // (alle Stuecklaenge(s) Worte); Hilfe hat Stueckworte Worte. Gibt zurueck, ob das Stueck
  // ganz gestrichen ist.
  Boolean Streichungen_rechnen(uint64_t s, uint64_t* Ziel, uint64_t* Hilfe,
                               std::vector<uint64_t>& Stapel) const;
  // Zeigt auf ein ganz gestrichenes oder ganz freies Stueck ohne Rechnung, wenn die Muster der
  // allgemeinen Programme das sagen; sonst null.
  const uint64_t* Streichart(uint64_t s, Boolean& Voll) const;

  int Ausschlussanfang;                   // A
  int Streichende;                        // A + I
  int Sternende;                          // A + I + P
  std::vector<Stueckprogramm> Programme;  // je Praemissenbit
  // Stapelworte() aller Programme, 0 = noch nicht bestimmt: es zu bestimmen, geht ueber alle
  // Programme, und Analysen fragen es je Stern.
  mutable uint64_t Groesster_Stapel = 0;
  uint64_t Vorrat = uint64_t{64} << 20;       // Bytes, die noch fuer Muster bereitstehen
  Boolean Gebaut = false;                     // Gestrichen ist gebaut
  std::vector<Duenne_Regionen> Ausschluesse;  // je Individuum, solange nicht ganz gebaut
  std::vector<uint8_t> Volle_Stuecke;         // je Stueck: ganz gestrichen (sicher, wenn 1)
};

// Regionenmenge eines Urteils der Art aus den Mengen von Subjekt und Praedikat
// (Menge_der_Art); leer beim Individualbegriff.
Regionen Generate_Urteil_Menge(const Regionen& S, const Regionen& P, Urteilsart Art);
// Baut das Diagramm fuer die Grundelemente und Praemissen von Aufgabenmodell (leer, nur die
// Gruppen der Bits), oder schreibt, warum das nicht geht, und setzt Fehler.
void Generiere_Diagramm();
// Traegt die Praemissen von Aufgabenmodell ein: die Programme ihrer Bits, die gestrichenen
// Regionen und die Ausschluesse der Individuen.
void Praemissen_Eintrag();
// Baut Diagramm und traegt die Praemissen ein, wenn Fehler 0 ist; loescht Aufgabe_geaendert immer.
// Ohne Streichungen bleiben die gestrichenen Regionen ungebaut, wo das geht (ohne Individuen).
void Diagramm_vorspiel(Boolean Streichungen = true);
// Erste Haelfte des Vorspiels: prueft Grundelemente und Praemissen der Aufgabe in
// Aufgabenmodell; im Stapellauf folgt die Liste der Praemissen.
void Praemissen_vorspiel();
// Das ganze Vorspiel einer Analyse, die das Regionendiagramm braucht: Praemissen_vorspiel bei
// Aufgabe_geaendert, bei mitKonklusionen die Konklusionen, dann bei Bedarf Diagramm_vorspiel. Gibt
// true zurueck, wenn die Analyse weiterlaufen darf (Fehler == 0, ein Diagramm und kein Abbruch).
// Brach die vorige Analyse mangels Speicher ab (engine/speicher), wird das Diagramm vorher neu
// gebaut. Die gestrichenen Regionen sind danach gebaut, ausser ohne Streichungen (fuer Analysen,
// die sie nur Stueck fuer Stueck lesen: Streichstueck). Nennt Analyse die Analyse (im Akkusativ:
// "die Deduktion"), so laufen Aufgaben mit mehr Grundelementen, als das Regionendiagramm fasst, auf
// der SAT-Maschine weiter: diese Analyse schreibt nur eine Zeile dazu, setzt
// Diagramm_verweigert und gibt false zurueck, ohne Fehler zu setzen.
Boolean Analysevorspiel(Boolean mitKonklusionen, Boolean Streichungen = true,
                        const char* Analyse = nullptr);
// Das Vorspiel einer Analyse, die auf beiden Maschinen laeuft: die Pruefung wie oben, dann die
// Wahl der Maschine fuer A (maschinenwahl) in M und deren Diagramm, wenn es noch fehlt (das
// Regionendiagramm wie Analysevorspiel). Hat die Aufgabe mehr Grundelemente, als die gewaehlte
// Maschine fasst, schreibt es die Meldung und setzt Fehler = Diagrammfehler.
Boolean Entscheidungsvorspiel(Boolean mitKonklusionen, Entscheidung A, Maschine& M,
                              Boolean Streichungen = true);
// Zerstoert Diagramm, falls vorhanden.
void Diagramm_loeschen();
// Zerstoert beide Diagramme (Regionen- und Satdiagramm).
void Diagramme_loeschen();
// Nach einem Abbruch (abbruch): was das Diagramm halb gebaut hat (Streichungen, Spalten), darf
// keine Analyse lesen. Zerstoert es und setzt Aufgabe_geaendert, so dass die naechste Analyse es
// neu baut.
void Diagramm_verwerfen();

// Wahr, wenn jede Region des Programms gestrichen ist (auch bei leerer Menge); falsch ohne
// Diagramm.
Boolean Ganz_gestrichen(const Termprogramm& Q);

// Die Praemisse von M, der das Diagrammbit zaehler gehoert, oder null, wenn das Bit hinter der
// letzten Praemisse liegt. Die Praemissen werden in der Reihenfolge der Bits oben
// durchgezaehlt, je Gruppe in der Reihenfolge der Praemissen. Ohne M: die von Aufgabenmodell.
const Urteil* Urteil_such(const Modell& M, int zaehler);
const Urteil* Urteil_such(int zaehler);
// Umgekehrt je Praemisse von Aufgabenmodell ihr Sternbit: das Bit einer partikulaeren, das
// Existenzbit einer individuellen Praemisse; -1 fuer allgemeine und fuer alle, wenn die Zahlen
// der Praemissen nicht zum Diagramm passen.
std::vector<int> Sternbits();

// Ein Stueck eines Sterns S (n Worte, gestrichen g) gegen die Menge L im selben Stueck: liegt
// eine seiner unverstrichenen Regionen ausserhalb von L, wird Aussen gesetzt, sonst, liegt eine
// in L, Innen. Die Merker werden nur gesetzt, nie geloescht, und vertragen mehrere Faeden.
void Stern_vermerken(const uint64_t* S, const uint64_t* g, const uint64_t* L, uint64_t n,
                     std::atomic<uint8_t>& Innen, std::atomic<uint8_t>& Aussen);

#endif  // ORBEL_ENGINE_DIAGRAMM_H_
