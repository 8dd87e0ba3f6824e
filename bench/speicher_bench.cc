// Was der Speicher der Maschine hergibt: ein Durchgang ueber 2^n / 64 Worte (so gross sind die
// gestrichenen Regionen bei n Grundelementen; 128 MiB bei 30) Stueck fuer Stueck auf den Faeden
// der Regionenlaeufe (ORBEL_THREADS), wie der Aufbau des Diagramms ihn macht. Schreibend auf
// frischen eigenen Seiten (der Kern legt jede an und nullt sie, wenn der Faden sie zuerst
// beruehrt), zum Vergleich auf frischen kleinen Seiten zu 4 KiB (ohne MADV_HUGEPAGE), schreibend
// auf schon angelegten Seiten (wie nach einem Neubau aus dem Seitenvorrat) und lesend. Unter
// diese Zeiten kommt kein Aufbau, der jedes Wort schreibt.

#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/regionen.h"
#include "engine/regionenlauf.h"
#include "engine/seitenvorrat.h"

namespace {

uint64_t Worte_fuer(const benchmark::State& Zustand) {
  return (uint64_t{1} << Zustand.range(0)) / 64;
}

void Beschreiben(uint64_t* Feld, uint64_t Worte) {
  Regionenlauf Lauf(Worte, true);
  Lauf.Laufen([&](uint64_t Stueck, int) {
    uint64_t* W = Feld + Lauf.Anfang(Stueck);
    std::fill(W, W + Lauf.Laenge(Stueck), ~uint64_t{0});
  });
}

void Beschreiben(Wortfeld& Feld) {
  Beschreiben(Feld.data(), Feld.size());
}

void Speicher_frisch(benchmark::State& Zustand) {
  for (auto _ : Zustand) {
    Zustand.PauseTiming();
    Seitenvorrat_leeren();
    Zustand.ResumeTiming();
    auto Feld = std::make_unique<Wortfeld>(Worte_fuer(Zustand), Unbeschrieben);
    Beschreiben(*Feld);
    Zustand.PauseTiming();
    Feld.reset();
    Zustand.ResumeTiming();
  }
  Seitenvorrat_leeren();
}

void Speicher_frisch_klein(benchmark::State& Zustand) {
  uint64_t Worte = Worte_fuer(Zustand);
  size_t Bytes = Worte * sizeof(uint64_t);
  for (auto _ : Zustand) {
    void* Feld = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Feld == MAP_FAILED) {
      Zustand.SkipWithError("mmap");
      return;
    }
    madvise(Feld, Bytes, MADV_NOHUGEPAGE);
    Beschreiben(static_cast<uint64_t*>(Feld), Worte);
    Zustand.PauseTiming();
    munmap(Feld, Bytes);
    Zustand.ResumeTiming();
  }
}

void Speicher_angelegt(benchmark::State& Zustand) {
  Wortfeld Feld(Worte_fuer(Zustand), Unbeschrieben);
  Beschreiben(Feld);
  for (auto _ : Zustand) {
    Beschreiben(Feld);
  }
}

void Speicher_lesen(benchmark::State& Zustand) {
  Wortfeld Feld(Worte_fuer(Zustand), Unbeschrieben);
  Beschreiben(Feld);
  for (auto _ : Zustand) {
    Regionenlauf Lauf(Feld.size(), true);
    std::atomic<uint64_t> Summe{0};
    Lauf.Laufen([&](uint64_t Stueck, int) {
      const uint64_t* W = Feld.data() + Lauf.Anfang(Stueck);
      uint64_t x = 0;
      for (uint64_t i = 0; i < Lauf.Laenge(Stueck); i++) {
        x ^= W[i];
      }
      Summe.fetch_xor(x, std::memory_order_relaxed);
    });
    benchmark::DoNotOptimize(Summe.load());
  }
}

}  // namespace

BENCHMARK(Speicher_frisch)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Speicher_frisch_klein)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Speicher_angelegt)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Speicher_lesen)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
