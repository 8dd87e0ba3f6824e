#include "engine/stueckprogramm.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/regionenlauf.h"
#include "foundation/maschinencode.h"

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

const std::array<uint64_t, Stueckworte> Nullstueck = {};
const std::array<uint64_t, Stueckworte> Einsstueck = [] {
  std::array<uint64_t, Stueckworte> E;
  E.fill(~uint64_t{0});
  return E;
}();

namespace {

ORBEL_MASCHINENNAH Stueckart Art_der_Worte(const uint64_t* W, uint64_t n) {
  uint64_t Oder = 0;
  uint64_t Und = ~uint64_t{0};
  for (uint64_t i = 0; i < n; i++) {
    Oder |= W[i];
    Und &= W[i];
  }
  return Oder == 0 ? Stueckart::Leer
                   : (Und == ~uint64_t{0} ? Stueckart::Voll : Stueckart::Gemischt);
}

}  // namespace

Stueckprogramm::Stueckprogramm(Termprogramm P, uint64_t& Budget, Boolean Sofort)
    : Programm_(std::move(P)) {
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
  uint64_t Muster_Zahl = uint64_t{1} << h;
  if (Muster_Zahl >= (Gesamt + Stueckworte - 1) / Stueckworte) {
    return;
  }
  uint64_t Bytes = Muster_Zahl * Laenge * sizeof(uint64_t);
  if (Bytes > Budget) {
    return;
  }
  Budget -= Bytes;
  Zahl = Muster_Zahl;
  Muster = Wortfeld(Zahl * Laenge, Unbeschrieben);  // Muster_rechnen schreibt jedes Wort
  Arten.assign(Zahl, static_cast<uint8_t>(Stueckart::Gemischt));
  if (Sofort) {
    Muster_rechnen({this});
  }
}

void Stueckprogramm::Muster_fuellen(uint64_t v, std::vector<uint64_t>& Stapel) {
  uint64_t w0 = Verteilen(v, HochMaske) * Stueckworte;
  uint64_t Block = Blockworte(Programm_.Tiefe);
  uint64_t* Ziel = Muster.data() + v * Laenge;
  for (uint64_t i = 0; i < Laenge; i += Block) {
    Programm_.Auswerten(w0 + i, std::min(Block, Laenge - i), Ziel + i, Stapel);
  }
  Arten[v] = static_cast<uint8_t>(Art_der_Worte(Ziel, Laenge));
}

// Jedes Muster ist ein Stueck des Laufs: Stueck j gehoert zum Programm, in dessen Bereich der
// Musternummern es faellt. Jeder Faden schreibt nur die Worte seiner Muster.
void Stueckprogramm::Muster_rechnen(const std::vector<Stueckprogramm*>& Programme) {
  std::vector<Stueckprogramm*> Offen;
  std::vector<uint64_t> Erstes;  // erste Musternummer des Laufs je offenem Programm
  uint64_t Gesamt = 0;
  uint64_t Stapel = 1;
  for (Stueckprogramm* P : Programme) {
    if (P->Zahl == 0 || P->Gerechnet) {
      continue;
    }
    Offen.push_back(P);
    Erstes.push_back(Gesamt);
    Gesamt += P->Zahl;
    Stapel = std::max(Stapel, P->Stapelworte());
  }
  if (Offen.empty()) {
    return;
  }
  Regionenlauf Lauf(Gesamt * Stueckworte);
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapel, 0);
  Lauf.Laufen([&](uint64_t j, int Faden) {
    size_t p =
        static_cast<size_t>(std::upper_bound(Erstes.begin(), Erstes.end(), j) - Erstes.begin()) - 1;
    Offen[p]->Muster_fuellen(j - Erstes[p], Speicher[Faden].Stapel);
  });
  for (Stueckprogramm* P : Offen) {
    P->Gerechnet = true;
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
  if (Zahl != 0) {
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
