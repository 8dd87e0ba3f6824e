#include "analyses/zerlegung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Wuerfelmenge = std::set<std::pair<uint32_t, uint32_t>>;  // (Fest, Eins)

// Die Worte einer Menge ueber n Elementen aus einer Entscheidung je Region.
std::vector<uint64_t> Worte_aus(const std::vector<bool>& Menge) {
  // Up to 64 regions share one word, so n below 6 still yields a word; n = 7 gives 128 / 64 = 2.
  std::vector<uint64_t> W(Menge.size() <= 64 ? 1 : Menge.size() / 64, 0);
  for (size_t r = 0; r < Menge.size(); r++) {
    if (Menge[r]) {
      W[r / 64] |= uint64_t{1} << (r % 64);
    }
  }
  return W;
}

// Alle Primwuerfel mit hoechstens MaxFest festen Bits durch Probieren aller 3^n Wuerfel.
Wuerfelmenge Durch_Probieren(const std::vector<bool>& Menge, int n, int MaxFest) {
  uint32_t Voll = (1U << n) - 1;
  auto Drin = [&](uint32_t Fest, uint32_t Eins) {
    uint32_t Frei = Voll & ~Fest;
    // Steps through the subsets of the free bits in ascending order: Frei = 101 gives 000, 001,
    // 100, 101, then wraps to 0, which ends the loop.
    for (uint32_t s = 0;; s = (s - Frei) & Frei) {
      if (!Menge[Eins | s]) {
        return false;
      }
      if (((s - Frei) & Frei) == 0) {
        return true;
      }
    }
  };
  Wuerfelmenge Prim;
  for (uint32_t Fest = 0; Fest <= Voll; Fest++) {
    if (std::popcount(Fest) > MaxFest) {
      continue;
    }
    for (uint32_t Eins = Fest;; Eins = (Eins - 1) & Fest) {
      if (Drin(Fest, Eins)) {
        bool groesser = false;
        // Freeing one fixed bit at a time is enough: any larger cube inside the set would contain
        // one of these.
        for (uint32_t Rest = Fest; Rest != 0 && !groesser; Rest &= Rest - 1) {
          uint32_t b = Rest & (~Rest + 1);
          groesser = Drin(Fest & ~b, Eins & ~b);
        }
        if (!groesser) {
          Prim.insert({Fest, Eins});
        }
      }
      // Leave only after Eins = 0 was tested; the next step would wrap round to Fest and loop
      // forever.
      if (Eins == 0) {
        break;
      }
    }
  }
  return Prim;
}

// Die Zerlegung der dichten Worte; die der duennen (nur die Worte, die nicht 0 sind) muss
// dieselben Wuerfel in derselben Reihenfolge liefern und ebenso erschoepft sein.
std::vector<Festwuerfel> Beide_Zerlegungen(const std::vector<uint64_t>& W, int n, int MaxFest,
                                           uint64_t Grenze, bool& Erschoepft) {
  std::vector<Festwuerfel> P = Primwuerfel_zerlegt(W.data(), n, MaxFest, Grenze, Erschoepft);
  std::vector<uint64_t> Nummern;
  std::vector<uint64_t> Worte;
  for (size_t i = 0; i < W.size(); i++) {
    if (W[i] != 0) {
      Nummern.push_back(i);
      Worte.push_back(W[i]);
    }
  }
  bool Duenn_erschoepft = !Erschoepft;
  EXPECT_EQ(P, Primwuerfel_zerlegt_duenn(Nummern.data(), Worte.data(), Worte.size(), n, MaxFest,
                                         Grenze, Duenn_erschoepft));
  EXPECT_EQ(Erschoepft, Duenn_erschoepft);
  return P;
}

Wuerfelmenge Zerlegt(const std::vector<bool>& Menge, int n, int MaxFest) {
  std::vector<uint64_t> W = Worte_aus(Menge);
  bool Erschoepft = true;
  std::vector<Festwuerfel> P = Beide_Zerlegungen(W, n, MaxFest, 1U << 30, Erschoepft);
  EXPECT_FALSE(Erschoepft);
  Wuerfelmenge M;
  for (const Festwuerfel& w : P) {
    EXPECT_TRUE(M.insert({w.Fest, w.Eins}).second) << "doppelt";
  }
  return M;
}

// Zufallsmengen bis 10 Elemente (ueber und unter der Wortgrenze von sechs): dicht, duenn und
// als Vereinigung weniger Wuerfel wie gestrichene Regionen; jede Grenze der festen Bits.
TEST(ZerlegungTest, GleicheWuerfelWieProbieren) {
  std::mt19937 Zufall(4711);
  for (int Versuch = 0; Versuch < 300; Versuch++) {
    // 11 and 3 share no factor, so each n from 0 to 10 meets each kind of set.
    int n = Versuch % 11;
    uint32_t Zahl = 1U << n;
    std::vector<bool> Menge(Zahl, false);
    int Art = Versuch % 3;
    std::vector<std::pair<uint32_t, uint32_t>> Wuerfel;
    for (int i = 1 + static_cast<int>(Zufall() % 5); i > 0; i--) {
      uint32_t Fest = Zufall() & (Zahl - 1);
      Wuerfel.push_back({Fest, Zufall() & Fest});
    }
    for (uint32_t r = 0; r < Zahl; r++) {
      if (Art == 2) {
        for (const auto& [Fest, Eins] : Wuerfel) {
          Menge[r] = Menge[r] || (r & Fest) == Eins;
        }
      } else {
        Menge[r] = Zufall() % 10 < (Art == 0 ? 8U : 2U);
      }
    }
    int MaxFest = Versuch % 4 == 0 ? static_cast<int>(Zufall() % (n + 1)) : n;
    EXPECT_EQ(Durch_Probieren(Menge, n, MaxFest), Zerlegt(Menge, n, MaxFest))
        << "n = " << n << ", Versuch " << Versuch << ", MaxFest " << MaxFest;
  }
}

TEST(ZerlegungTest, LeerVollUndGrenze) {
  for (int n : {0, 3, 6, 7, 12}) {
    std::vector<bool> Leer(1U << n, false);
    std::vector<bool> Voll(1U << n, true);
    EXPECT_TRUE(Zerlegt(Leer, n, n).empty()) << n;
    EXPECT_EQ((Wuerfelmenge{{0, 0}}), Zerlegt(Voll, n, n)) << n;
    EXPECT_EQ((Wuerfelmenge{{0, 0}}), Zerlegt(Voll, n, 0)) << n;
  }
  // Jede zweite Region (Element 1 fest 1) braucht ein festes Bit; ohne keines.
  std::vector<bool> Ungerade(1U << 8, false);
  for (uint32_t r = 1; r < Ungerade.size(); r += 2) {
    Ungerade[r] = true;
  }
  EXPECT_EQ((Wuerfelmenge{{1, 1}}), Zerlegt(Ungerade, 8, 1));
  EXPECT_TRUE(Zerlegt(Ungerade, 8, 0).empty());

  // Reicht der Zwischenspeicher nicht, meldet die Zerlegung es und liefert nichts.
  std::mt19937 Zufall(7);
  std::vector<bool> Zufaellig(1U << 12);
  for (uint32_t r = 0; r < Zufaellig.size(); r++) {
    Zufaellig[r] = Zufall() % 2 == 0;
  }
  std::vector<uint64_t> W = Worte_aus(Zufaellig);
  bool Erschoepft = false;
  EXPECT_TRUE(Beide_Zerlegungen(W, 12, 12, 100, Erschoepft).empty());
  EXPECT_TRUE(Erschoepft);
}

}  // namespace
