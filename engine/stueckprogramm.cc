#include "engine/stueckprogramm.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// Die Elemente ab dieser Stelle (ab 0) stehen in den Bits der Stuecknummer: 6 im Wort, 10 im
// Stueck (2^10 = Stueckworte).
constexpr int32_t ErsteHoheStelle = 16;
static_assert(Stueckworte == uint64_t{1} << (ErsteHoheStelle - 6));

// Mehr hohe Elemente lohnen die Muster nicht: 2^12 Muster sind schon 32 MiB.
constexpr int HoechstensHohe = 12;

// Legt die unteren Bits von v der Reihe nach in die gesetzten Bits von Maske.
uint64_t Verteilen(uint64_t v, uint64_t Maske) {
  uint64_t Ergebnis = 0;
  for (uint64_t Rest = Maske; Rest != 0; Rest &= Rest - 1, v >>= 1) {
    if ((v & 1) != 0) {
      Ergebnis |= Rest & (~Rest + 1);
    }
  }
  return Ergebnis;
}

}  // namespace

Stueckprogramm::Stueckprogramm(Termprogramm P, uint64_t& Budget) : Programm_(std::move(P)) {
  uint64_t Gesamt = Regionenworte();
  Laenge = std::min(Gesamt, Stueckworte);
  if (!Programm_.Gueltig()) {
    return;
  }
  for (const Termprogramm::Befehl& B : Programm_.Befehle) {
    if (B.Was == Termprogramm::Art::Element && B.Stelle >= ErsteHoheStelle &&
        B.Stelle < ErsteHoheStelle + 48) {
      HochMaske |= uint64_t{1} << (B.Stelle - ErsteHoheStelle);
    }
  }
  int h = std::popcount(HochMaske);
  if (h > HoechstensHohe) {
    return;
  }
  // Gibt es nicht mehr Stuecke als Muster, ist Auswerten ebenso schnell.
  uint64_t Zahl = uint64_t{1} << h;
  if (Zahl >= (Gesamt + Stueckworte - 1) / Stueckworte) {
    return;
  }
  uint64_t Bytes = Zahl * Laenge * sizeof(uint64_t);
  if (Bytes > Budget) {
    return;
  }
  Budget -= Bytes;
  Muster.resize(Zahl * Laenge);
  std::vector<uint64_t> Stapel(Stapelworte());
  uint64_t Block = Blockworte(Programm_.Tiefe);
  for (uint64_t v = 0; v < Zahl; v++) {
    uint64_t w0 = Verteilen(v, HochMaske) * Stueckworte;
    for (uint64_t i = 0; i < Laenge; i += Block) {
      Programm_.Auswerten(w0 + i, std::min(Block, Laenge - i), Muster.data() + v * Laenge + i,
                          Stapel);
    }
  }
}

uint64_t Stueckprogramm::Muster_von(uint64_t s) const {
  uint64_t v = 0;
  int k = 0;
  for (uint64_t Rest = HochMaske; Rest != 0; Rest &= Rest - 1, k++) {
    if ((s & Rest & (~Rest + 1)) != 0) {
      v |= uint64_t{1} << k;
    }
  }
  return v;
}

uint64_t Stueckprogramm::Stapelworte() const {
  return Programm_.Stapelworte(Blockworte(Programm_.Tiefe));
}

const uint64_t* Stueckprogramm::Stueck(uint64_t s, uint64_t* Puffer,
                                       std::vector<uint64_t>& Stapel) const {
  if (!Muster.empty()) {
    return Muster.data() + Muster_von(s) * Laenge;
  }
  uint64_t n = Stuecklaenge(s);
  if (!Programm_.Gueltig()) {
    std::fill(Puffer, Puffer + n, uint64_t{0});
    return Puffer;
  }
  uint64_t Block = Blockworte(Programm_.Tiefe);
  uint64_t w0 = s * Stueckworte;
  for (uint64_t i = 0; i < n; i += Block) {
    Programm_.Auswerten(w0 + i, std::min(Block, n - i), Puffer + i, Stapel);
  }
  return Puffer;
}
