// Benchmarks der ausfuehrlichen Analyse: Beweise und fehlende Beziehungen zu 10 Konklusionen
// auf erzeugten Aufgaben mit n Grundelementen und m Praemissen, in jedem Modus.
//
//   orbel_bench --benchmark_filter='Ausfuehrlich'
//
// Argumente: Art, Modus, n, m. Art 0: die erzeugte Aufgabe (tests/generator) mit ihren
// Konklusionen, von denen die meisten nicht folgen (Abduktion); Art 1: dieselbe Aufgabe mit
// ihren ersten zehn Praemissen als Konklusionen, die alle folgen (Beweise). Das Diagramm wird
// vor der Messung gebaut; gemessen wird die Analyse mit dem Konklusionentest jeder Konklusion.
// Ohne Protokoll und Bildschirm geht jede Ausgabe ins Leere. Der Zaehler Spitze_MiB ist der
// Spitzenspeicher des ganzen Prozesses bis dahin; ganze Stapellaeufe misst orbel_messen.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/diagramm.h"
#include "language/katalog.h"
#include "model/zustand.h"
#include "task/analysen.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/stapelzustand.h"

namespace {

constexpr int Konklusionen = 10;

double Spitze_MiB() {
  rusage Verbrauch{};
  getrusage(RUSAGE_SELF, &Verbrauch);
  return static_cast<double>(Verbrauch.ru_maxrss) / 1024.0;
}

void Ausfuehrlich(benchmark::State& Zustand) {
  int Art = static_cast<int>(Zustand.range(0));
  int Modus = static_cast<int>(Zustand.range(1));
  int n = static_cast<int>(Zustand.range(2));
  int m = static_cast<int>(Zustand.range(3));
  std::string Text = Erzeuge_Aufgabe(Modus, n, m, Konklusionen, 1);
  if (Art == 1) {
    Text = Praemissen_als_Konklusionen(Text, Konklusionen);
  }
  Stapelzustand_vorbereiten("bench");
  Aufgabe_aus_Text(Text);
  Laufstand.Modusnummer = Modus;
  Moduseinstellung();
  Laufstand.Aufgabe_geaendert = true;
  if (!Analysevorspiel(true) || Laufstand.Diagrammelemente != n) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  for (auto _ : Zustand) {
    Analyse_ausfuehren(Analyse::Ausfuehrlich);
  }
  Zustand.counters["Spitze_MiB"] = Spitze_MiB();
}

void Argumente(benchmark::internal::Benchmark* B) {
  for (int Art : {0, 1}) {
    for (int Modus : {0, 1, 2}) {
      for (int n : {8, 12, 16}) {
        B->Args({Art, Modus, n, 20});
      }
      // Eine Aufgabe in Klassengroesse: 8 Elemente, 30 Praemissen.
      B->Args({Art, Modus, 8, 30});
    }
  }
}

}  // namespace

BENCHMARK(Ausfuehrlich)->Apply(Argumente)->Unit(benchmark::kMillisecond);
