/*
 * Sets of regions over k positions are stored as bit vectors: bit r stands for region r, and
 * binary digit j of r says whether the region lies in position j. Set algebra, quantifiers and
 * dependence tests work on whole words, and the covering by cubes is built from them. A Teilraum
 * maps scattered task positions to dense local ones, and an Auswertung runs a term program over
 * that space on a reusable stack. Below k = 6 the unused upper bits of the single word must stay
 * zero, because counting and comparing read whole words.
 */
#include "proof/teilraum.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/regionen.h"
#include "foundation/maschinencode.h"

namespace {

// Die Regionen eines Wortes (Regionen 64 i .. 64 i + 63), die Stelle j < 6 enthalten.
constexpr uint64_t Muster[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL,
                                0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};

size_t Wortzahl(int k) {
  // Each word holds 64 regions, so k = 8 needs 256 / 64 = 4 words, while k = 0 to 6 share the
  // minimum of one.
  return k <= 6 ? 1 : size_t{1} << (k - 6);
}

// Die gesetzten Bits von W (mit B: die von W und B zugleich), mit dem Zaehlbefehl des
// Prozessors, wo er ihn hat (maschinencode).
ORBEL_MASCHINENNAH uint64_t Bits_in(const uint64_t* W, size_t n, const uint64_t* B) {
  uint64_t z = 0;
  for (size_t i = 0; i < n; i++) {
    z += static_cast<uint64_t>(std::popcount(B != nullptr ? W[i] & B[i] : W[i]));
  }
  return z;
}

}  // namespace

// ============================================================================================
// Mengen
// ============================================================================================

Menge::Menge(int stellen, Boolean voll)
    : W(Wortzahl(stellen), voll ? ~uint64_t{0} : 0), k(stellen) {
  assert(stellen >= 0 && stellen <= Teilraumstellen);
  // A full set starts with complete words, so the bits beyond the last region have to go before
  // anything counts them.
  Rand_loeschen();
}

// For k = 3 the mask is (1 << 8) - 1 = 0xFF, which keeps the 8 regions. From k = 6 on the words
// are filled exactly, and a shift by 64 would be undefined.
void Menge::Rand_loeschen() {
  if (k < 6) {
    W[0] &= (uint64_t{1} << (uint64_t{1} << k)) - 1;
  }
}

uint64_t Menge::Bytes(int stellen) {
  return Wortzahl(stellen) * sizeof(uint64_t);
}

Boolean Menge::Leer() const {
  return std::all_of(W.begin(), W.end(), [](uint64_t w) { return w == 0; });
}

void Menge::Leeren() {
  std::fill(W.begin(), W.end(), uint64_t{0});
}

Boolean Menge::Voll() const {
  // This comparison holds only while the unused bits are zero; a stray bit would falsify the
  // count.
  return Zahl() == Regionenzahl();
}

uint64_t Menge::Zahl() const {
  return Bits_in(W.data(), W.size(), nullptr);
}

Menge& Menge::operator&=(const Menge& B) {
  assert(k == B.k);
  for (size_t i = 0; i < W.size(); i++) {
    W[i] &= B.W[i];
  }
  return *this;
}

Menge& Menge::operator|=(const Menge& B) {
  assert(k == B.k);
  for (size_t i = 0; i < W.size(); i++) {
    W[i] |= B.W[i];
  }
  return *this;
}

Menge& Menge::Ohne(const Menge& B) {
  assert(k == B.k);
  for (size_t i = 0; i < W.size(); i++) {
    // The complement of B has its unused bits set, but the AND with W removes them again, so no
    // clearing is needed here.
    W[i] &= ~B.W[i];
  }
  return *this;
}

Menge& Menge::Negiere() {
  for (uint64_t& w : W) {
    w = ~w;
  }
  // Negation turns the unused zeros into ones, unlike AND and OR of two valid sets.
  Rand_loeschen();
  return *this;
}

Boolean Menge::Teilmenge_von(const Menge& B) const {
  assert(k == B.k);
  for (size_t i = 0; i < W.size(); i++) {
    if ((W[i] & ~B.W[i]) != 0) {
      return false;
    }
  }
  return true;
}

Boolean Menge::Schneidet(const Menge& B) const {
  assert(k == B.k);
  for (size_t i = 0; i < W.size(); i++) {
    if ((W[i] & B.W[i]) != 0) {
      return true;
    }
  }
  return false;
}

namespace {

// Verbindet jede Region mit ihrer Nachbarin ueber Stelle j (Oder: eine von beiden, Und: beide)
// und schreibt das Ergebnis in beide; ohne neuen Speicher.
void Verbinden(std::vector<uint64_t>& W, int j, Boolean Oder) {
  // Below 6 both partners sit in the same word, 2^j bits apart. With j = 1 and w = 0100 (region
  // 2), Oben is 0001 and Unten 0; OR gives v = 0001 and w = 0101, regions 0 and 2, while AND gives
  // 0.
  if (j < 6) {
    uint64_t m = Muster[j];
    unsigned s = 1U << j;
    for (uint64_t& w : W) {
      uint64_t Oben = (w & m) >> s;
      uint64_t Unten = w & ~m;
      uint64_t v = Oder ? (Oben | Unten) : (Oben & Unten);
      w = v | (v << s);
    }
    return;
  }
  // From 6 on the partner is a whole word, 2^(j-6) words further on. For j = 7 these are words 0
  // and 2, 1 and 3; taking only indices without the block bit handles each pair once.
  size_t Block = size_t{1} << (j - 6);
  for (size_t i = 0; i < W.size(); i++) {
    if ((i & Block) == 0) {
      uint64_t v = Oder ? (W[i] | W[i | Block]) : (W[i] & W[i | Block]);
      W[i] = v;
      W[i | Block] = v;
    }
  }
}

// Die Menge, in der jede Stelle von Maske nacheinander mit Verbinden aufgeht.
Menge Verbunden(Menge E, uint32_t Maske, Boolean Oder) {
  // Mask bits at or above the number of positions are ignored.
  for (int j = 0; j < E.Stellen(); j++) {
    if ((Maske >> j) & 1U) {
      Verbinden(E.W, j, Oder);
    }
  }
  E.Rand_loeschen();
  return E;
}

}  // namespace

// A region is in the result if some choice of the masked positions leads into the set. The result
// no longer depends on those positions.
Menge Menge::Es_gibt(uint32_t Maske) const {
  return Verbunden(*this, Maske, true);
}

// Here every choice of the masked positions must lie in the set, so one missing region removes its
// whole group.
Menge Menge::Fuer_alle(uint32_t Maske) const {
  return Verbunden(*this, Maske, false);
}

// Die beiden Haelften jedes Paares ueber Stelle j sind gleich: Wort fuer Wort verglichen.
Boolean Menge::Haengt_ab(int j) const {
  assert(j >= 0 && j < k);
  if (j < 6) {
    uint64_t m = Muster[j];
    unsigned s = 1U << j;
    for (uint64_t w : W) {
      // One unequal pair proves the dependence, so the search stops there.
      if (((w & m) >> s) != (w & ~m)) {
        return true;
      }
    }
    return false;
  }
  size_t Block = size_t{1} << (j - 6);
  for (size_t i = 0; i < W.size(); i++) {
    if ((i & Block) == 0 && W[i] != W[i | Block]) {
      return true;
    }
  }
  return false;
}

// The empty and the full set yield 0. For k = 2 the set of regions 1 and 3 yields 1, since only
// position 0 decides membership.
uint32_t Menge::Traeger() const {
  uint32_t T = 0;
  for (int j = 0; j < k; j++) {
    if (Haengt_ab(j)) {
      T |= uint32_t{1} << j;
    }
  }
  return T;
}

Menge operator&(Menge A, const Menge& B) {
  return A &= B;
}

Menge operator|(Menge A, const Menge& B) {
  return A |= B;
}

Menge operator~(Menge A) {
  return A.Negiere();
}

Menge operator-(Menge A, const Menge& B) {
  return A.Ohne(B);
}

uint64_t Schnittzahl(const Menge& A, const Menge& B) {
  assert(A.k == B.k);
  return Bits_in(A.W.data(), A.W.size(), B.W.data());
}

// Tests whether A lies in the union of G and Q without building that union, and stops at the first
// word with a region outside both.
Boolean Rest_in(const Menge& A, const Menge& G, const Menge& Q) {
  assert(A.k == G.k && A.k == Q.k);
  for (size_t i = 0; i < A.W.size(); i++) {
    if ((A.W[i] & ~G.W[i] & ~Q.W[i]) != 0) {
      return false;
    }
  }
  return true;
}

// Starting from the full set, each fixed position halves it; positions in neither mask stay free.
// With 3 positions, Eins = 1 and Null = 4, 0xFF becomes 0xAA and then 0x0A, regions 1 and 3. A
// position in both masks counts as Eins.
Menge Wuerfelmenge(int stellen, Wuerfel w) {
  Menge M(stellen, true);
  for (int j = 0; j < stellen; j++) {
    uint32_t b = uint32_t{1} << j;
    if (((w.Eins | w.Null) & b) == 0) {
      continue;
    }
    Boolean Drin = (w.Eins & b) != 0;
    for (size_t i = 0; i < M.W.size(); i++) {
      // From position 6 on membership is the same for a whole word, so the word index alone
      // decides it.
      uint64_t e = j < 6 ? Muster[j] : ((((i >> (j - 6)) & 1U) != 0) ? ~uint64_t{0} : 0);
      M.W[i] &= Drin ? e : ~e;
    }
  }
  return M;
}

// ============================================================================================
// Ueberdeckung durch Primwuerfel
// ============================================================================================

namespace {

// Verteilt die Bits von x der Reihe nach auf die gesetzten Bits von Maske.
uint32_t Verteilen(uint32_t x, uint32_t Maske) {
  // With x = 101 and Maske = 11010 the targets are bits 1, 3 and 4, so the result is 10010. Bits
  // of x without a target are dropped.
  uint32_t r = 0;
  for (uint32_t b = 1; Maske != 0; b <<= 1) {
    uint32_t Tief = Maske & (~Maske + 1);
    if ((x & b) != 0) {
      r |= Tief;
    }
    Maske &= Maske - 1;
  }
  return r;
}

// Die Ueberdeckung einer Menge, die von jeder ihrer Stellen abhaengt.
std::vector<Wuerfel> Ueberdeckung_dicht(const Menge& M) {
  std::vector<Wuerfel> Ergebnis;
  int k = M.Stellen();
  // A shift by 32 would be undefined for a 32-bit value, hence the separate case.
  uint32_t T = k == 32 ? ~uint32_t{0} : (uint32_t{1} << k) - 1;
  Menge Bedeckt(k, false);
  for (uint64_t r = 0; r < M.Regionenzahl(); r++) {
    if (!M.Enthaelt(r) || Bedeckt.Enthaelt(r)) {
      continue;
    }
    // The cube starts as this single region with every position fixed, then frees positions in
    // ascending order while it stays inside M. One pass is enough: a step that fails for a smaller
    // cube also fails for a larger one. For k = 2 and regions 1, 2, 3, region 1 grows to {1, 3}
    // and region 2 to {2, 3}.
    Wuerfel w{static_cast<uint32_t>(r), T & ~static_cast<uint32_t>(r)};
    for (int j = 0; j < k; j++) {
      uint32_t b = uint32_t{1} << j;
      Wuerfel Weiter{w.Eins & ~b, w.Null & ~b};
      if (Wuerfelmenge(k, Weiter).Teilmenge_von(M)) {
        w = Weiter;
      }
    }
    Ergebnis.push_back(w);
    Bedeckt |= Wuerfelmenge(k, w);
  }
  // Ueberfluessige Wuerfel fallen weg, von hinten nach vorn.
  for (size_t i = Ergebnis.size(); i-- > 0;) {
    Menge Rest(k, false);
    for (size_t j = 0; j < Ergebnis.size(); j++) {
      if (j != i) {
        Rest |= Wuerfelmenge(k, Ergebnis[j]);
      }
    }
    // Only cubes still in the list count as cover, so two cubes cannot each be dropped on account
    // of the other and the union stays M. Going backwards keeps the smaller indices valid after an
    // erase.
    if (Wuerfelmenge(k, Ergebnis[i]).Teilmenge_von(Rest)) {
      Ergebnis.erase(Ergebnis.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return Ergebnis;
}

}  // namespace

// Die Menge wird erst auf ihren Traeger verdichtet (die Stellen, von denen sie nicht abhaengt,
// fallen weg), dort ueberdeckt, und die Wuerfel kommen auf die Stellen zurueck.
// Nachbedingung: die Vereinigung der Wuerfel ist M, jeder Wuerfel liegt in M, laesst sich um
// keine Stelle vergroessern, und keiner wird von den anderen bedeckt.
std::vector<Wuerfel> Ueberdeckung(const Menge& M) {
  // No cubes for the empty set; the full set has an empty carrier and gives one cube without fixed
  // positions.
  if (M.Leer()) {
    return {};
  }
  uint32_t T = M.Traeger();
  int t = std::popcount(T);
  Menge Dicht(t, false);
  for (uint64_t r = 0; r < Dicht.Regionenzahl(); r++) {
    // Positions outside the carrier are read as 0; either value would give the same answer. With T
    // = 101, dense region 2 stands for region 4.
    if (M.Enthaelt(Verteilen(static_cast<uint32_t>(r), T))) {
      Dicht.Setze(r);
    }
  }
  std::vector<Wuerfel> Ergebnis = Ueberdeckung_dicht(Dicht);
  for (Wuerfel& w : Ergebnis) {
    w = Wuerfel{Verteilen(w.Eins, T), Verteilen(w.Null, T)};
  }
  return Ergebnis;
}

// ============================================================================================
// Teilraum
// ============================================================================================

Teilraum::Teilraum(uint32_t Elemente) : Maske(Elemente) {
  // The ascending order matters, since Lokal searches Global by bisection. Elements 1, 4 and 7
  // become local positions 0, 1 and 2.
  for (int s = 0; s < 32; s++) {
    if ((Elemente >> s) & 1U) {
      Global.push_back(s);
    }
  }
  assert(Stellen() <= Teilraumstellen);
}

int Teilraum::Lokal(int s) const {
  auto p = std::lower_bound(Global.begin(), Global.end(), s);
  return p != Global.end() && *p == s ? static_cast<int>(p - Global.begin()) : -1;
}

// Elements that do not belong to this space are dropped silently, so the way back through
// Aufgaben_Maske restores only those that do.
uint32_t Teilraum::Lokal_Maske(uint32_t Aufgabenmaske) const {
  uint32_t L = 0;
  for (int j = 0; j < Stellen(); j++) {
    if ((Aufgabenmaske >> Global[static_cast<size_t>(j)]) & 1U) {
      L |= uint32_t{1} << j;
    }
  }
  return L;
}

uint32_t Teilraum::Aufgaben_Maske(uint32_t Lokalmaske) const {
  uint32_t A = 0;
  for (int j = 0; j < Stellen(); j++) {
    if ((Lokalmaske >> j) & 1U) {
      A |= uint32_t{1} << Global[static_cast<size_t>(j)];
    }
  }
  return A;
}

Menge Teilraum::Element(int j) const {
  return Wuerfelmenge(Stellen(), Wuerfel{uint32_t{1} << j, 0});
}

Menge Teilraum::Auswerten(const Termprogramm& P) const {
  Auswertung A(*this);
  return A.Menge_von(P);
}

// Ein Stapel von Mengen, wie Termprogramm::Auswerten ihn fuer Bloecke hat; fehlende Operanden
// sind leer. Die Plaetze des Stapels bleiben zwischen den Programmen stehen, nur das Ergebnis
// verlaesst ihn.
Menge Auswertung::Menge_von(const Termprogramm& P) {
  using Art = Termprogramm::Art;
  // The height h is separate from the size of Stapel: places above h keep their storage and are
  // overwritten when next needed.
  size_t h = 0;
  // Der naechste Platz, leer oder voll.
  auto Platz = [&](Boolean voll) -> Menge& {
    if (h == Stapel.size()) {
      Stapel.emplace_back(Raum.Stellen(), voll);
    } else if (Stapel[h].W.empty()) {
      Stapel[h] = Menge(Raum.Stellen(), voll);
    } else {
      std::fill(Stapel[h].W.begin(), Stapel[h].W.end(), voll ? ~uint64_t{0} : 0);
      Stapel[h].Rand_loeschen();
    }
    return Stapel[h++];
  };
  for (const Termprogramm::Befehl& B : P.Befehle) {
    switch (B.Was) {
    case Art::Element: {
      int j = Raum.Lokal(B.Stelle);
      // An element outside the space counts as the empty set.
      Menge& M = Platz(j >= 0);
      if (j >= 0) {
        for (size_t i = 0; i < M.W.size(); i++) {
          M.W[i] = j < 6 ? Muster[j] : ((((i >> (j - 6)) & 1U) != 0) ? ~uint64_t{0} : 0);
        }
        M.Rand_loeschen();
      }
      break;
    }
    case Art::Eins:
    case Art::Null:
      Platz(B.Was == Art::Eins);
      break;
    case Art::Nicht:
      if (h == 0) {
        Platz(true);
      } else {
        Stapel[h - 1].Negiere();
      }
      break;
    default: {
      // Missing operands are pushed on top, so a single existing one remains the left operand:
      // Folgt on A alone gives the complement of A.
      while (h < 2) {
        Platz(false);
      }
      Menge& L = Stapel[h - 2];
      const Menge& R = Stapel[h - 1];
      for (size_t i = 0; i < L.W.size(); i++) {
        uint64_t l = L.W[i];
        uint64_t r = R.W[i];
        switch (B.Was) {
        case Art::Und:
          l &= r;
          break;
        case Art::Oder:
          l |= r;
          break;
        case Art::Folgt:
          l = ~l | r;
          break;
        case Art::Aequi:
          l = ~(l ^ r);
          break;
        default:  // Xor
          l ^= r;
          break;
        }
        L.W[i] = l;
      }
      // Folgt and Aequi complement whole words and so set unused bits.
      L.Rand_loeschen();
      h--;
      break;
    }
    }
  }
  if (h == 0) {
    return Raum.Leer();
  }
  Menge Ergebnis = std::move(Stapel[h - 1]);
  // The default set marks the place as given away; Platz recognises the empty W and allocates it
  // anew for the next program.
  Stapel[h - 1] = Menge();
  return Ergebnis;
}

uint32_t Genannte_Elemente(const Termprogramm& P) {
  uint32_t M = 0;
  for (const Termprogramm::Befehl& B : P.Befehle) {
    // Positions outside 0 to 31 have no bit in the mask, and shifting by them would be undefined.
    if (B.Was == Termprogramm::Art::Element && B.Stelle >= 0 && B.Stelle < 32) {
      M |= uint32_t{1} << B.Stelle;
    }
  }
  return M;
}
