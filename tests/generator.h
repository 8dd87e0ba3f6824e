// Erzeuger von Aufgaben fuer Benchmarks, Tests und Fuzzing.
//
// Macht aus wenigen Zahlen den vollstaendigen Text einer Aufgabendatei (".orb"): n
// Grundelemente X01, X02, ..., m Praemissen und k Konklusionen in der Schreibweise des Modus.
// Dieselben Zahlen ergeben auf jeder Maschine denselben Text (eigener Zufallsgenerator). Jedes
// der n Grundelemente kommt in mindestens einer Praemisse vor (bei m = 0 in den
// Konklusionen), so dass das Diagramm genau n Grundelemente hat. Baut auf nichts.

#ifndef ORBEL_TESTS_GENERATOR_H_
#define ORBEL_TESTS_GENERATOR_H_

#include <cstdint>
#include <string>

// Text einer Aufgabendatei. Modus: 0 Begriffslogik (KRT), 1 Begriffslogik (SWD),
// 2 Aussagenlogik. Analysen wird nach "-ANALYSE: " in die Analysezeile geschrieben.
// Voraussetzung: 1 <= n <= 999, m >= 0, k >= 0.
std::string Erzeuge_Aufgabe(int Modus, int n, int m, int k, unsigned Saat,
                            const std::string& Analysen = "KONKLUSIONENTEST");

// Derselbe Text mit den ersten hoechstens k Praemissen als Konklusionen (statt der
// Konklusionen des Texts): sie folgen alle. Voraussetzung: Text ist eine erzeugte Aufgabe.
std::string Praemissen_als_Konklusionen(const std::string& Text, int k);

// Name des Grundelements i (ab 1) in den erzeugten Aufgaben: "X01", "X02", ..., "X99", "X100".
std::string Erzeugter_Name(int i);

// Die Paritaet der Namen X01 .. Xn als Formel der Aussagenlogik,
// ( X01 <=> ( X02 <=> ... ( Xn-1 <=> Xn ) ... ) ): die Haelfte der Regionen ist gestrichen,
// keine zwei davon liegen nebeneinander (jede ist ein eigener Primwuerfel).
std::string Paritaet(int n);

// Kleiner, ueberall gleich laufender Zufallsgenerator (splitmix64).
class Zufall {
 public:
  explicit Zufall(uint64_t Saat) : Zustand(Saat) {}
  uint64_t Naechste();
  // Gleichverteilt in 0 .. grenze-1; Voraussetzung: grenze > 0.
  int Unter(int grenze) { return static_cast<int>(Naechste() % static_cast<uint64_t>(grenze)); }

 private:
  uint64_t Zustand;
};

#endif  // ORBEL_TESTS_GENERATOR_H_
