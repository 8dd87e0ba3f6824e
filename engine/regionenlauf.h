// Arbeit ueber alle Regionen, auf mehrere Faeden verteilt.
//
// Ein Regionenlauf teilt die Worte der Regionenmengen (je 64 Regionen) in Stuecke gleicher
// Groesse. Die Faeden holen sich reihum die naechsten Stuecke, bei vielen Stuecken mehrere auf
// einmal (etwa 64 Portionen je Faden: der gemeinsame Zaehler bleibt kalt, auch wenn ein Stueck
// kaum Arbeit macht); der rufende Faden arbeitet als Faden 0 mit und meldet nach jeder seiner
// Portionen den Fortschritt (foundation/fortschritt); nach einem Abbruch (foundation/abbruch)
// beginnt kein Stueck mehr. Eine Arbeit schreibt nur in die Worte ihres Stuecks, in Ergebnisse
// ihres Stuecks oder in Merker, die nur gesetzt und nie geloescht werden; zusammengefuehrt wird
// nach dem Lauf in Stueckreihenfolge. So haengt kein Ergebnis von der Zahl der Faeden ab.
//
// Die Zahl der Faeden nennt die Umgebungsvariable ORBEL_THREADS (1: kein weiterer Faden),
// sonst ist es die Zahl der Kerne. Die Faeden fordern keinen Speicher an: den Speichermangel
// behandelt nur der Hauptfaden, also legt der Aufrufer den Arbeitsspeicher je Faden vorher an.
// Die Faeden werden beim ersten Lauf gestartet und warten zwischen den Laeufen; kann einer
// nicht gestartet werden, tun die uebrigen seine Arbeit. Laeufe sind nicht verschachtelt.
// Baut auf: regionen, fortschritt, abbruch.

#ifndef ORBEL_ENGINE_REGIONENLAUF_H_
#define ORBEL_ENGINE_REGIONENLAUF_H_

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/regionen.h"
#include "foundation/typen.h"

// Faeden fuer lange Laeufe: ORBEL_THREADS (1 bis 256), sonst die Zahl der Kerne (mindestens 1).
// Wird bei jedem Aufruf neu gelesen.
int Fadenzahl();

class Regionenlauf {
 public:
  // Ein Faden lohnt sich erst ab so vielen Stuecken (sein Start kostet mehr als kleine Stuecke).
  static constexpr uint64_t Stuecke_je_Faden = 2;

  // Lauf ueber die Worte 0 .. Gesamtworte-1 in Stuecken zu Stueckworte Worten (regionen);
  // ein kleines Diagramm ist ein Stueck und laeuft ohne weiteren Faden. Ein stiller Lauf
  // meldet keinen Fortschritt und haelt bei einem Abbruch nicht an: fuer Hilfsrechnungen, deren
  // Ergebnis vollstaendig sein muss (Mengenoperationen). Innerhalb eines Laufs (aus einer
  // Arbeit heraus) laeuft jeder weitere auf dem rufenden Faden allein.
  explicit Regionenlauf(uint64_t Gesamtworte, Boolean Still = false);
  // Ein Lauf ueber Zahl unabhaengige Aufgaben: Stueck s ist Aufgabe s, jede fuer sich, mit
  // bis zu einem Faden je Aufgabe (fuer wenige lange Aufgaben, die keine Worte teilen).
  struct Aufgaben {
    uint64_t Zahl;
  };
  explicit Regionenlauf(Aufgaben A);
  // Wahr in einer Arbeit eines Laufs.
  static Boolean Im_Lauf();

  uint64_t Stuecke() const { return Zahl; }
  uint64_t Anfang(uint64_t Stueck) const { return Stueck * Stueckworte; }
  uint64_t Laenge(uint64_t Stueck) const {
    uint64_t a = Anfang(Stueck);
    return a >= Gesamt ? 0 : std::min(Stueckworte, Gesamt - a);
  }
  // Faeden dieses Laufs (der rufende eingeschlossen), hoechstens Fadenzahl(); Arbeitsspeicher
  // je Faden wird fuer so viele angelegt.
  int Faeden() const { return Fadenzahl_; }

  // Ruft Arbeit(Stueck, Faden) fuer jedes Stueck genau einmal, ausser nach Beenden; kehrt
  // zurueck, wenn alle Faeden fertig sind. Faden ist 0 .. Faeden()-1, 0 der rufende.
  void Laufen(const std::function<void(uint64_t Stueck, int Faden)>& Arbeit);
  // Danach beginnt kein Stueck mehr; aus jedem Faden erlaubt.
  void Beenden() { Ende.store(true, std::memory_order_relaxed); }
  Boolean Beendet() const { return Ende.load(std::memory_order_relaxed); }

  // Holt und bearbeitet Stuecke, bis keins mehr da ist (fuer die wartenden Faeden).
  void Arbeiten(int Faden);

 private:
  uint64_t Gesamt;
  uint64_t Zahl;
  uint64_t Portion = 1;  // Stuecke, die ein Faden auf einmal nimmt
  Boolean Still_;        // ohne Fortschritt und Abbruch
  int Fadenzahl_;
  const std::function<void(uint64_t, int)>* Auftrag = nullptr;
  std::atomic<uint64_t> Naechstes{0};
  std::atomic<uint64_t> Erledigt{0};
  std::atomic<bool> Ende{false};
};

// Arbeitsspeicher eines Fadens: der Stapel der Termauswertung und Puffer fuer Bloecke.
struct Fadenspeicher {
  std::vector<uint64_t> Stapel;
  std::vector<uint64_t> Puffer;
};

// Je Faden des Laufs ein Fadenspeicher mit Stapelworte und Pufferworte Worten (null gesetzt).
std::vector<Fadenspeicher> Fadenspeicher_anlegen(const Regionenlauf& Lauf, uint64_t Stapelworte,
                                                 uint64_t Pufferworte);

#endif  // ORBEL_ENGINE_REGIONENLAUF_H_
