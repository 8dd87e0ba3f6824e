#include "engine/maschinenwahl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/regionen.h"

bool Maschine_festgelegt(Maschine& M) {
  const char* Wert = std::getenv("ORBEL_ENGINE");
  if (Wert == nullptr) {
    return false;
  }
  if (std::strcmp(Wert, "regionen") == 0) {
    M = Maschine::Regionen;
    return true;
  }
  if (std::strcmp(Wert, "sat") == 0) {
    M = Maschine::Sat;
    return true;
  }
  return false;
}

// ============================================================================================
// Die Schaetzung
// ============================================================================================
//
// Die Regionenmaschine geht fuer jede Frage einmal oder mehrmals ueber alle 2^n Regionen, 64
// je Wort; ihre Kosten sind Durchgaenge mal Worte. Die SAT-Maschine stellt dem Loeser Fragen,
// deren Preis bei den Aufgaben bis 30 Grundelemente kaum von n abhaengt; ihre Kosten sind
// Fragen. Beide Zahlen schaetzt die Wahl aus den Groessen der Aufgabe, je Analyse so, wie diese
// rechnet, und nimmt die billigere. Gemessen auf der Maschine, auf der ORBEL entwickelt wurde
// (Release, 15 Kerne, bench/README "Die Wahl der Maschine"): ein Durchgang eines Programms ueber
// ein Wort kostet rund 1 ns, eine Frage an den Loeser rund 3 us (Zeugen und kleine
// Klauselmengen; grosse Aufgaben haben mehr als 30 Grundelemente und damit keine Wahl).

namespace {

constexpr double Wortkosten_ns = 1.0;
constexpr double Fragekosten_ns = 3000.0;
// So viele Belegungen schreibt der Tautologietest hoechstens (protokoll: BERICHTSZEILEN); jede
// kostet den Loeser etwa eine Frage.
constexpr double Belegungen = 10000.0;
// So viele Klassen bildet die Suche der Gegenbeispiele auf dem Loeser (gegenbeispiele:
// Klassengrenze); mehr darf es hier nicht geben, sonst endete die Suche anders als auf den
// Regionen.
constexpr double Klassen = 100000.0;

struct Groessen {
  double n;         // Grundelemente
  double A;         // allgemeine Praemissen
  double P;         // partikulaere
  double I;         // individuelle
  double K;         // Konklusionen
  double S;         // Sterne: P + I
  double B;         // Praemissenbits: A + 2I + P
  double W;         // Worte des Regionendiagramms: 2^n / 64
  bool Tautologie;  // Aussagenlogik: statt des Widerspruchstests der Tautologietest
};

Groessen Groessen_von(const Modell& M) {
  Groessen G{};
  G.n = static_cast<double>(M.Elemente.size());
  G.A = M.Allgemeine;
  G.P = M.Partikulaere;
  G.I = M.Individuelle;
  G.K = static_cast<double>(M.Konklusionen.size());
  G.S = G.P + G.I;
  G.B = G.A + 2 * G.I + G.P;
  G.W = std::max(1.0, std::ldexp(1.0, static_cast<int>(G.n)) / 64);
  G.Tautologie = M.Logik == Modus::Aussagenlogik;
  return G;
}

// Durchgaenge der Regionenmaschine (je Programm und Wort): die Streichungen aus den allgemeinen
// Praemissen, je Individuum und Ausschlussdurchgang (meist zwei) zwei Laeufe ueber alle Sterne.
double Regionendurchgaenge(Entscheidung A, const Groessen& G) {
  double Aufbau = G.A + 4 * G.I * G.S;
  switch (A) {
  case Entscheidung::Konklusionentest:
    return Aufbau + G.K * (1 + G.S);
  case Entscheidung::Widerspruchstest:
    return Aufbau + G.S + 2 * G.n + 1;
  case Entscheidung::Ueberfluessiges:
    // Die Spalten, dann je Test der Suche (etwa einer je Bit) ein Gang ueber die Worte, mit
    // Individuen einer je Bit.
    return Aufbau + G.B + G.B * (1 + (G.I > 0 ? G.B : 0));
  case Entscheidung::Gegenbeispiele:
    return Aufbau + G.S + G.K * (G.S + 1);
  }
  return Aufbau;
}

// Fragen an den Loeser: die Ausschlussdurchgaenge je Individuum und Stern zwei, dann die
// Fragen der Analyse.
double Loeserfragen(Entscheidung A, const Groessen& G) {
  double Aufbau = 4 * G.I * G.S;
  switch (A) {
  case Entscheidung::Konklusionentest:
    return Aufbau + G.K * (1 + 2 * G.S + 2 * G.I);
  case Entscheidung::Widerspruchstest:
    if (G.Tautologie) {
      // Je geschriebene Belegung etwa eine Frage.
      return Aufbau + std::min(Belegungen, std::ldexp(1.0, static_cast<int>(G.n)));
    }
    return Aufbau + G.S + 2 * G.n;
  case Entscheidung::Ueberfluessiges:
    // Je Test der Suche (etwa einer je Bit) eine Frage, mit Individuen die wiederholten
    // Ausschlussdurchgaenge.
    return Aufbau + G.B * (1 + (G.I > 0 ? 4 * G.I * G.S : 0));
  case Entscheidung::Gegenbeispiele: {
    double Zeichen = std::min(std::ldexp(1.0, static_cast<int>(std::min(G.S + 1, 60.0))),
                              std::ldexp(1.0, static_cast<int>(G.n)));
    return Aufbau + G.K * (2 * (G.S + 1) * Zeichen + 4 * G.n);
  }
  }
  return Aufbau;
}

}  // namespace

Maschine Maschine_fuer(Entscheidung A, const Modell& M) {
  Maschine Fest = Maschine::Regionen;
  if (Maschine_festgelegt(Fest)) {
    return Fest;
  }
  int64_t n = static_cast<int64_t>(M.Elemente.size());
  if (n > MaxGrundelemente) {
    return Maschine::Sat;
  }
  Groessen G = Groessen_von(M);
  // Mehr Klassen, als die Suche auf dem Loeser bildet, koennte es geben: dann die Regionen.
  if (A == Entscheidung::Gegenbeispiele && std::ldexp(1.0, static_cast<int>(G.S + 1)) > Klassen &&
      std::ldexp(1.0, static_cast<int>(G.n)) > Klassen) {
    return Maschine::Regionen;
  }
  double Regionen_ns = Regionendurchgaenge(A, G) * G.W * Wortkosten_ns;
  double Sat_ns = Loeserfragen(A, G) * Fragekosten_ns;
  return Sat_ns < Regionen_ns ? Maschine::Sat : Maschine::Regionen;
}
