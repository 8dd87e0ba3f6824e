// Benchmarks der Regionenmaschine: Aufbau des Diagramms (Syntaxpruefung, Praemissen) und
// der Konklusionentest fuer erzeugte Aufgaben mit n Grundelementen, 30 Praemissen und 10
// Konklusionen in jedem Modus.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generator.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"

namespace {

// Der Programmzustand einmal fuer alle Benchmarks, in einem eigenen Verzeichnis; ohne
// Protokoll und Bildschirm geht jede Ausgabe ins Leere.
void Vorbereiten() {
  static bool Fertig = false;
  if (Fertig) {
    return;
  }
  Fertig = true;
  std::string Muster = (std::filesystem::temp_directory_path() / "orbel-bench.XXXXXX").string();
  if (mkdtemp(Muster.data()) == nullptr || chdir(Muster.c_str()) != 0) {
    std::abort();
  }
  // Das Verzeichnis verschwindet mit dem Programmende wieder.
  static std::string Verzeichnis = Muster;
  std::atexit([] {
    std::error_code Fehlercode;
    std::filesystem::remove_all(Verzeichnis, Fehlercode);
  });
  Init_Prog();
  InitStrings();
  Parameter = true;
}

// Laedt die erzeugte Aufgabe wie der Stapellauf und stellt ihren Modus ein.
void Laden(int Modus, int n, int m, int k) {
  Vorbereiten();
  {
    std::ofstream Aus("aufgabe.orb", std::ios::binary);
    Aus << Erzeuge_Aufgabe(Modus, n, m, k, 1);
  }
  Aufgabe_loeschen();
  PEingabe.open("aufgabe.orb");
  Lade_Aufgabe();
  PEingabe.clear();
  Modusnummer = Modus;
  Moduseinstellung();
  changes = true;
}

void Diagrammaufbau(benchmark::State& Zustand) {
  int Modus = static_cast<int>(Zustand.range(0));
  int n = static_cast<int>(Zustand.range(1));
  Laden(Modus, n, 30, 10);
  for (auto _ : Zustand) {
    changes = true;
    benchmark::DoNotOptimize(Analysevorspiel(true));
  }
  if (Fehler != 0 || Beganz != n) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
  }
}

void Konklusionen(benchmark::State& Zustand) {
  int Modus = static_cast<int>(Zustand.range(0));
  int n = static_cast<int>(Zustand.range(1));
  Laden(Modus, n, 30, 10);
  if (!Analysevorspiel(true) || Beganz != n) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  int Folgt = 0;
  for (auto _ : Zustand) {
    for (Node* N = KonklusionenListe->First(); N != nullptr; N = KonklusionenListe->Next(N)) {
      Urteile* K = static_cast<Urteile*>(N);
      Folgt += Konklusiontest(K->Subjekt, K->Praedikat, K->Nummer) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(Folgt);
}

// Ein Term als Menge: die Uebersetzung und Auswertung allein.
void Termmenge(benchmark::State& Zustand) {
  int n = static_cast<int>(Zustand.range(0));
  Laden(1, n, 30, 0);
  if (!Analysevorspiel(false)) {
    Zustand.SkipWithError("Aufgabe nicht wie erwartet");
    return;
  }
  std::string Term = "( X01 & - X02 ) + ( X03 & ( - X01 + X02 ) ) & - ( X02 + X03 )";
  for (auto _ : Zustand) {
    Regionen M = Generate_Menge(Term.c_str());
    benchmark::DoNotOptimize(M.Worte.data());
  }
}

void Groessen(benchmark::internal::Benchmark* B) {
  for (int Modus = 0; Modus < 3; Modus++) {
    for (int n : {8, 12, 16, 20, 24}) {
      B->Args({Modus, n});
    }
  }
}

}  // namespace

BENCHMARK(Diagrammaufbau)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(Konklusionen)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(Termmenge)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
