// Benchmarks des Zeileneditors: eine Taste am Ende eines langen Texts. Jede Taste rechnet die
// Bildschirmzeile des Cursors vom Textanfang an, kostet also Zeit in der Zahl der Zeilen davor.
//
//   orbel_bench --benchmark_filter='Editor'
//
// Argument: Zahl der Zeilen (je 60 Zeichen, also eine Bildschirmzeile bei 80 Spalten).

#include <benchmark/benchmark.h>
#include <curses.h>

#include <string>

#include "foundation/liste.h"
#include "terminal/editor.h"

namespace {

void Text_anlegen(List& L, int64_t Zeilen) {
  const std::string Zeile(60, 'x');
  for (int64_t i = 0; i < Zeilen; i++) {
    L.Append(new Zeilenknoten(Zeile.c_str()), L.Last);
  }
}

// Ein Zeichen tippen und wieder loeschen, in der letzten Zeile (80 x 25: W = 74, H = 19).
void BM_Editor_Tippen_am_Ende(benchmark::State& state) {
  List Quelle;
  Text_anlegen(Quelle, state.range(0));
  Editorzustand Z;
  Editor_anfangen(Z, &Quelle, 74, 19);
  Editortaste(Z, KEY_END);
  Editortaste(Z, KEY_UP);
  for (auto _ : state) {
    Editortaste(Z, 'a');
    Editortaste(Z, 8);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  Editor_beenden(Z);
}
BENCHMARK(BM_Editor_Tippen_am_Ende)->Arg(100)->Arg(1000)->Arg(10000);

// Bild hoch, Bild runter am Ende des Texts.
void BM_Editor_Seiten_am_Ende(benchmark::State& state) {
  List Quelle;
  Text_anlegen(Quelle, state.range(0));
  Editorzustand Z;
  Editor_anfangen(Z, &Quelle, 74, 19);
  Editortaste(Z, KEY_END);
  for (auto _ : state) {
    Editortaste(Z, KEY_PPAGE);
    Editortaste(Z, KEY_NPAGE);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  Editor_beenden(Z);
}
BENCHMARK(BM_Editor_Seiten_am_Ende)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
