// Benchmarks der Analysen des Praemissensystems: Deduktion, Widerspruchs- und
// Tautologietest, die Suche nach ueberfluessigen Praemissen, die Gegenbeispiele und die kurzen
// Beweise (mit 10 Konklusionen) und das Bild des Diagramms auf erzeugten Aufgaben mit n
// Grundelementen, dazu
// die beiden Primwuerfelsuchen neben ihren paarweisen Fassungen auf den gestrichenen Regionen
// und den Sternen derselben Aufgaben.
//
//   orbel_bench
//   --benchmark_filter='Deduktion|Widerspruch|Ueberfluessig|Gegenbeispiele|Kurz|Bild|Suche'
//
// Argumente der Analysen: Aufgabenart (0 erzeugt mit tests/generator, 1 duenn, siehe
// Duenne_Aufgabe), Modus, n. Der Zaehler Spitze_MiB ist der Spitzenspeicher des ganzen
// Prozesses bis dahin; fuer den Wert einer Einstellung allein je Einstellung einen eigenen
// Lauf starten (--benchmark_filter='Deduktion/1/0/16$'). Das Diagramm wird vor der Messung gebaut;
// gemessen wird die Analyse allein. Ohne Protokoll und Bildschirm geht jede Ausgabe ins Leere. Zeit
// und Spitzenspeicher ganzer Stapellaeufe misst orbel_messen (bench/messen.cc).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "analyses/primwuerfel.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "model/zustand.h"
#include "task/analysen.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/referenzsuchen.h"
#include "tests/stapelzustand.h"

namespace {

// Eine duenne Aufgabe: m Praemissen ueber je drei verschiedene Elemente, jede allgemeine
// streicht ein Achtel der Regionen (Alle A UND B sind C), so dass auch bei 30 Praemissen ein
// Teil der Regionen frei bleibt; jede fuenfte ist partikulaer (Einige A sind B), ausser in der
// Aussagenlogik. Die ersten Praemissen nehmen die Elemente reihum, so dass jedes vorkommt.
// Dazu, ausser in der Aussagenlogik, i Individuen (A UND B ist ein Individualbegriff) und k
// Konklusionen ueber je drei Elemente, abwechselnd allgemein und partikulaer.
std::string Duenne_Aufgabe(int Modus, int n, int m, int i = 0, int k = 0) {
  Zufall Z(7);
  std::string A = "-ANFANG-\n-MODUS: -\n-ANALYSE: -\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n";
  for (int j = 1; j <= n; j++) {
    A += Erzeugter_Name(j) + "\n";
  }
  int naechstes = 0;
  std::string a;
  std::string b;
  std::string c;
  auto Drei = [&]() {
    int e[3];
    for (int l = 0; l < 3; l++) {
      Boolean neu = false;
      while (!neu) {
        e[l] = naechstes < n ? naechstes++ : Z.Unter(n);
        neu = true;
        for (int j = 0; j < l; j++) {
          neu = neu && e[j] != e[l];
        }
      }
    }
    a = Erzeugter_Name(e[0] + 1);
    b = Erzeugter_Name(e[1] + 1);
    c = Erzeugter_Name(e[2] + 1);
  };
  A += "-PRAEMISSEN:-\n";
  for (int j = 0; j < m; j++) {
    Drei();
    Boolean Partikulaer = Modus != 2 && j % 5 == 4;
    if (Modus == 0) {
      A += Partikulaer ? "Einige " + a + " sind " + b : "Alle " + a + " und " + b + " sind " + c;
    } else if (Modus == 1) {
      A += Partikulaer ? a + " /< -" + b : a + " & " + b + " < " + c;
    } else {
      A += a + " & " + b + " => " + c;
    }
    A += "\n";
  }
  for (int j = 0; j < i && Modus != 2; j++) {
    Drei();
    A += Modus == 0 ? a + " und " + b + " ist ein Individualbegriff\n" : a + " & " + b + " ^I\n";
  }
  A += "-KONKLUSIONEN:-\n";
  for (int j = 0; j < k; j++) {
    Drei();
    Boolean Partikulaer = Modus != 2 && j % 2 == 1;
    if (Modus == 0) {
      A += Partikulaer ? "Einige " + a + " sind nicht " + b
                       : "Alle " + a + " sind " + b + " oder " + c;
    } else if (Modus == 1) {
      A += Partikulaer ? a + " /< " + b : a + " < " + b + " + " + c;
    } else {
      A += a + " => " + b + " + " + c;
    }
    A += "\n";
  }
  A += "-ENDE-\n";
  return A;
}

// Laedt den Text einer Aufgabe mit k Konklusionen, stellt den Modus ein und baut das
// Diagramm. Art 0: die erzeugte Aufgabe (tests/generator), Art 1: die duenne, Art 2: die
// duenne mit zwei Individuen. Falsch bei einem Fehler.
Boolean Aufgabe_bauen(int Art, int Modus, int n, int m, int k = 0) {
  Stapelzustand_vorbereiten("bench");
  Aufgabe_aus_Text(Art == 0 ? Erzeuge_Aufgabe(Modus, n, m, k, 1)
                            : Duenne_Aufgabe(Modus, n, m, Art == 2 ? 2 : 0, k));
  Laufstand.Modusnummer = Modus;
  Moduseinstellung();
  Laufstand.Aufgabe_geaendert = true;
  return Analysevorspiel(false) && Laufstand.Diagrammelemente == n;
}

// Spitzenspeicher des Prozesses in MiB (unter Linux in KiB gemeldet).
double Spitze_MiB() {
  rusage Verbrauch{};
  getrusage(RUSAGE_SELF, &Verbrauch);
  return static_cast<double>(Verbrauch.ru_maxrss) / 1024.0;
}

// Argumente: Aufgabenart, Modus, n.
void Analyse_messen(benchmark::State& Zustand, Analyse Welche, int m, int k = 0) {
  int Art = static_cast<int>(Zustand.range(0));
  int Modus = static_cast<int>(Zustand.range(1));
  int n = static_cast<int>(Zustand.range(2));
  if (!Aufgabe_bauen(Art, Modus, n, m, k)) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  for (auto _ : Zustand) {
    Analyse_ausfuehren(Welche);
  }
  Zustand.counters["frei"] = static_cast<double>(Laufstand.Diagramm->Anz_Elemente() -
                                                 Laufstand.Diagramm->Gestrichen.Zahl());
  Zustand.counters["Spitze_MiB"] = Spitze_MiB();
}

void Deduktion_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Deduktion, 30);
}

void Widerspruch_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Widerspruchstest, 30);
}

// Der Baum der Suche waechst mit der Zahl der gemeinsam entbehrlichen Praemissen
// exponentiell; 12 Praemissen halten ihn bei den erzeugten Aufgaben in messbarer Groesse.
void Ueberfluessig_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Ueberfluessiges, 12);
}

// Zu jeder der 10 Konklusionen, die nicht folgt, eine Welt; der Konklusionentest jeder
// Konklusion ist eingeschlossen. Die erzeugten Aufgaben (Art 0) streichen bei 30 Praemissen
// meist alle Regionen; die duennen lassen Welten zu, mit Individuen (Art 2) sucht die Analyse
// mit Ruecksetzen.
void Gegenbeispiele_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Gegenbeispiele, 30, 10);
}

// Zu jeder der 10 Konklusionen der Konklusionentest und, wenn sie folgt, der kurze Beweis: bei
// 30 Praemissen folgen in den erzeugten Aufgaben (Art 0) die meisten, in den duennen (Art 1)
// wenige, mit Individuen (Art 2) streichen die Individuen mit.
void Kurzbeweise_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Kurzbeweis, 30, 10);
}

// Die Schrittgrenze der Suche: k Individuen, paarweise fremd, und k + 1 partikulaere
// Praemissen, paarweise fremd, alle in den Individuen. k + 1 Dinge passen nicht in k
// Individuen, doch das zeigt erst die Suche; sie endet an der Grenze, zwei Konklusionen. 2k + 1
// Grundelemente.
void Gegenbeispiele_Schranke(benchmark::State& Zustand) {
  int k = static_cast<int>(Zustand.range(0));
  std::string A = "-ANFANG-\n-MODUS: -\n-ANALYSE: -\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n";
  for (int i = 1; i <= k + 1; i++) {
    A += (i <= k ? "I" + std::to_string(i) + "\n" : "") + "P" + std::to_string(i) + "\n";
  }
  A += "-PRAEMISSEN:-\n";
  std::string Irgendeines;
  for (int i = 1; i <= k; i++) {
    A += "I" + std::to_string(i) + " ist ein Individualbegriff\n";
    for (int j = i + 1; j <= k; j++) {
      A += "Alle I" + std::to_string(i) + " sind nicht I" + std::to_string(j) + "\n";
    }
    Irgendeines += (i > 1 ? " ODER I" : "I") + std::to_string(i);
  }
  for (int i = 1; i <= k + 1; i++) {
    std::string P = "P" + std::to_string(i);
    A += "Alle " + P + " sind " + Irgendeines + "\nEinige " + P + " sind " + P + "\n";
    for (int j = i + 1; j <= k + 1; j++) {
      A += "Alle " + P + " sind nicht P" + std::to_string(j) + "\n";
    }
  }
  A += "-KONKLUSIONEN:-\nAlle I1 sind P1\nEinige I1 sind P1\n-ENDE-\n";
  Stapelzustand_vorbereiten("bench");
  Aufgabe_aus_Text(A);
  Laufstand.Modusnummer = 0;
  Moduseinstellung();
  Laufstand.Aufgabe_geaendert = true;
  if (!Analysevorspiel(true) || Laufstand.Diagrammelemente != 2 * k + 1) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  for (auto _ : Zustand) {
    Analyse_ausfuehren(Analyse::Gegenbeispiele);
  }
}

void Bild_(benchmark::State& Zustand) {
  Analyse_messen(Zustand, Analyse::Bild, 30);
}

// Die Regionen der Menge, aufsteigend.
std::vector<uint32_t> Regionen_von(const Regionen& M) {
  std::vector<uint32_t> R;
  for (uint64_t r = M.Naechste(0); r < M.Anzahl(); r = M.Naechste(r + 1)) {
    R.push_back(static_cast<uint32_t>(r));
  }
  return R;
}

// Teilende Suche auf den gestrichenen Regionen der duennen Aufgabe als Folge von Regionen
// (Fassung 0 schnell, wo noetig mit Zerlegung, 1 paarweise, 2 schnell ohne Zerlegung).
void Teilende_Suche(benchmark::State& Zustand) {
  int n = static_cast<int>(Zustand.range(1));
  if (!Aufgabe_bauen(1, 0, n, 30)) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  std::vector<uint32_t> R = Regionen_von(Laufstand.Diagramm->Gestrichen);
  List* Gestrichene = Regionsliste(R);
  Wuerfelfrage Frage = Wuerfelfrage::Allgemein(Hoechstens_feste_Bits(Laufstand.Aufgabenmodell, n));
  if (Zustand.range(0) == 2) {
    Frage.Zerlegungsplatz = 0;
  }
  size_t Wuerfel = 0;
  for (auto _ : Zustand) {
    if (Zustand.range(0) == 1) {
      List* Ergebnis = Teilen_paarweise(Gestrichene, n, Frage.Hoechstens_fest);
      Wuerfel = Ergebnis->Eintraege;
      delete Ergebnis;
    } else {
      Wuerfel = Primwuerfel(Suchmenge::Folge(R), n, Frage).size();
    }
  }
  Zustand.counters["Regionen"] = static_cast<double>(R.size());
  Zustand.counters["Wuerfel"] = static_cast<double>(Wuerfel);
  delete Gestrichene;
}

// Verschmelzende Suche auf den unverstrichenen Regionen des groessten Sterns der duennen
// Aufgabe (Fassung 0 schnell auf der Folge der Regionen, 1 paarweise, 2 auf der Menge, ueber
// 64 Regionen zerlegt).
void Verschmelzende_Suche(benchmark::State& Zustand) {
  int n = static_cast<int>(Zustand.range(1));
  if (!Aufgabe_bauen(1, 0, n, 30)) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  Regionen Groesster(Laufstand.Diagramm->Anz_Elemente());
  for (int b = Laufstand.Diagramm->Streichgrenze(); b < Laufstand.Diagramm->Bits(); b++) {
    Regionen Frei = Laufstand.Diagramm->Spalte(b);
    Frei.Ohne(Laufstand.Diagramm->Gestrichen);
    if (Frei.Zahl() > Groesster.Zahl()) {
      Groesster = Frei;
    }
  }
  std::vector<uint32_t> R = Regionen_von(Groesster);
  List* Regionen_ = Regionsliste(R);
  size_t Wuerfel = 0;
  for (auto _ : Zustand) {
    if (Zustand.range(0) == 1) {
      List* Ergebnis = Verschmelzen_paarweise(Regionen_, n);
      Wuerfel = Ergebnis->Eintraege;
      delete Ergebnis;
    } else if (Zustand.range(0) == 0) {
      Wuerfel = Primwuerfel(Suchmenge::Folge(R), n, Wuerfelfrage::Partikulaer()).size();
    } else {
      Wuerfel = Primwuerfel(Groesster, n, Wuerfelfrage::Partikulaer()).size();
    }
  }
  Zustand.counters["Regionen"] = static_cast<double>(R.size());
  Zustand.counters["Wuerfel"] = static_cast<double>(Wuerfel);
  delete Regionen_;
}

void Modi_und_Groessen(benchmark::internal::Benchmark* B) {
  for (int Art = 0; Art < 2; Art++) {
    for (int Modus = 0; Modus < 3; Modus++) {
      for (int n : {8, 12, 16, 20}) {
        B->Args({Art, Modus, n});
      }
    }
  }
}

void Gegenbeispielaufgaben(benchmark::internal::Benchmark* B) {
  for (int Art = 0; Art < 3; Art++) {
    for (int Modus = 0; Modus < (Art == 2 ? 2 : 3); Modus++) {
      for (int n : {8, 12, 16, 20}) {
        B->Args({Art, Modus, n});
      }
    }
  }
}

// Die Klassengroesse (8), 16 und 24 Grundelemente.
void Kurzbeweisaufgaben(benchmark::internal::Benchmark* B) {
  for (int Art = 0; Art < 3; Art++) {
    for (int Modus = 0; Modus < (Art == 2 ? 2 : 3); Modus++) {
      for (int n : {8, 16, 24}) {
        B->Args({Art, Modus, n});
      }
    }
  }
}

// Bis 3 Grundelementen Tafel und Kreise, bis 6 die Tafel allein.
void Bildgroessen(benchmark::internal::Benchmark* B) {
  for (int Modus = 0; Modus < 3; Modus++) {
    for (int n : {3, 6}) {
      B->Args({0, Modus, n});
    }
  }
}

// Fassungen 0 und 2 bis 20 Elemente, Fassung 1 die paarweise bis 16.
void Fassungen(benchmark::internal::Benchmark* B) {
  for (int n : {8, 12, 16, 20}) {
    B->Args({0, n});
    B->Args({2, n});
  }
  for (int n : {8, 12, 16}) {
    B->Args({1, n});
  }
}

}  // namespace

BENCHMARK(Deduktion_)->Name("Deduktion")->Apply(Modi_und_Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(Widerspruch_)
    ->Name("Widerspruch_Tautologie")
    ->Apply(Modi_und_Groessen)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Ueberfluessig_)
    ->Name("Ueberfluessig")
    ->Apply(Modi_und_Groessen)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Gegenbeispiele_)
    ->Name("Gegenbeispiele")
    ->Apply(Gegenbeispielaufgaben)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Gegenbeispiele_Schranke)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Kurzbeweise_)
    ->Name("Kurzbeweise")
    ->Apply(Kurzbeweisaufgaben)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Bild_)->Name("Bild")->Apply(Bildgroessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Teilende_Suche)->Apply(Fassungen)->Unit(benchmark::kMillisecond);
BENCHMARK(Verschmelzende_Suche)->Apply(Fassungen)->Unit(benchmark::kMillisecond);
