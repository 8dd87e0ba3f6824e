// Benchmarks der Regionenmaschine: Aufbau des Diagramms (Syntaxpruefung, Praemissen) und
// der Konklusionentest fuer erzeugte Aufgaben mit n Grundelementen, 30 Praemissen und 10
// Konklusionen in jedem Modus.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/stapelzustand.h"

namespace {

// Laedt die erzeugte Aufgabe wie der Stapellauf und stellt ihren Modus ein.
void Laden(int Modus, int n, int m, int k) {
  Stapelzustand_vorbereiten("bench");
  Aufgabe_aus_Text(Erzeuge_Aufgabe(Modus, n, m, k, 1));
  // Moduseinstellung takes no argument, so the mode number has to be in Laufstand before the call.
  Laufstand.Modusnummer = Modus;
  Moduseinstellung();
  Laufstand.Aufgabe_geaendert = true;
}

void Diagrammaufbau(benchmark::State& Zustand) {
  int Modus = static_cast<int>(Zustand.range(0));
  int n = static_cast<int>(Zustand.range(1));
  Laden(Modus, n, 30, 10);
  for (auto _ : Zustand) {
    // Set again in each pass, since the flag marks the task as changed; without it later passes
    // could time a reused diagram instead of a build.
    Laufstand.Aufgabe_geaendert = true;
    benchmark::DoNotOptimize(Analysevorspiel(true));
  }
  // Checked after the loop because the diagram is first built inside it.
  if (Laufstand.Fehler != 0 || Laufstand.Diagrammelemente != n) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
  }
}

void Konklusionen(benchmark::State& Zustand) {
  int Modus = static_cast<int>(Zustand.range(0));
  int n = static_cast<int>(Zustand.range(1));
  Laden(Modus, n, 30, 10);
  // Builds the diagram before the timed loop, so that only the calls of Konklusiontest are
  // measured.
  if (!Analysevorspiel(true) || Laufstand.Diagrammelemente != n) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  int Folgt = 0;
  for (auto _ : Zustand) {
    for (const Urteil& K : Laufstand.Aufgabenmodell.Konklusionen) {
      Folgt += Konklusiontest(K) ? 1 : 0;
    }
  }
  // Using the sum keeps the compiler from dropping the tests as unused work.
  benchmark::DoNotOptimize(Folgt);
}

// Ein Term als Menge: die Uebersetzung und Auswertung allein.
void Termmenge(benchmark::State& Zustand) {
  int n = static_cast<int>(Zustand.range(0));
  // The mode is fixed at 1, whose notation the term below uses, and the task has no conclusions.
  Laden(1, n, 30, 0);
  if (!Analysevorspiel(false)) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  std::string Term = "( X01 & - X02 ) + ( X03 & ( - X01 + X02 ) ) & - ( X02 + X03 )";
  for (auto _ : Zustand) {
    // M is created and destroyed in each pass, so the time includes providing and releasing its
    // words.
    Regionen M = Generate_Menge(Term.c_str());
    benchmark::DoNotOptimize(M.Worte.data());
  }
}

void Groessen(benchmark::internal::Benchmark* B) {
  for (int Modus = 0; Modus < 3; Modus++) {
    // A set takes one bit per region, 2^n / 8 bytes: 32 bytes at n = 8, but 128 MiB at n = 30.
    for (int n : {8, 12, 16, 20, 24, 26, 28, 30}) {
      B->Args({Modus, n});
    }
  }
}

}  // namespace

BENCHMARK(Diagrammaufbau)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(Konklusionen)->Apply(Groessen)->Unit(benchmark::kMillisecond);
// Termmenge reads a single argument, n, so the pairs from Groessen would not fit it.
BENCHMARK(Termmenge)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMicrosecond);

// Defines main for the whole benchmark program; a second one in another file linked into it would
// clash.
BENCHMARK_MAIN();
