#include "analyses/zerlegung.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "foundation/abbruch.h"

namespace {

// Eine Teilmenge ueber m Elementen: bis m = 6 ihr Bitmuster selbst (2^m Bits), darueber die
// Nummer eines Knotens der Stufe m; Nummer 0 ist die leere, 1 die volle Teilmenge.
using Kennung = uint64_t;

constexpr int Wortstufe = 6;

uint64_t Volles_Muster(int m) {
  return m >= Wortstufe ? ~uint64_t{0} : (uint64_t{1} << (uint64_t{1} << m)) - 1;
}

uint64_t Mischen(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDULL;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ULL;
  x ^= x >> 33;
  return x;
}

struct Paarstreuung {
  size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
    return static_cast<size_t>(Mischen(p.first ^ Mischen(p.second + 0x9E3779B97F4A7C15ULL)));
  }
};

using Paartabelle = std::unordered_map<std::pair<uint64_t, uint64_t>, uint64_t, Paarstreuung>;

bool Vor(const Festwuerfel& a, const Festwuerfel& b) {
  return a.Fest != b.Fest ? a.Fest < b.Fest : a.Eins < b.Eins;
}

class Zerlegung {
 public:
  Zerlegung(int n, uint64_t Grenze) : Grenze_(Grenze), Stufen(static_cast<size_t>(n) + 1) {
    Listen.emplace_back();                               // 0: keine Wuerfel
    Listen.push_back(std::vector<Festwuerfel>{{0, 0}});  // 1: der ganze Raum
    for (int m = Wortstufe + 1; m <= n; m++) {
      Kennung V = Voll(m - 1);
      Stufen[static_cast<size_t>(m)].Knoten = {{0, 0}, {V, V}};
    }
  }

  // Die Teilmenge der Worte ab Wort Index * 2^(m-6) auf Stufe m >= 6. Je 64 Worte wird erst
  // geprueft, ob sie leer oder voll sind (duenne und dichte Mengen bestehen meist daraus); das
  // spart die Rekursion bis hinab zu jedem Wort.
  Kennung Baue(const uint64_t* Worte, int m, uint64_t Index) {
    if (m == Wortstufe) {
      return Worte[Index];
    }
    if (m == Wortstufe + 6) {
      const uint64_t* W = Worte + (Index << 6);
      uint64_t Oder = 0;
      uint64_t Und = ~uint64_t{0};
      for (int i = 0; i < 64; i++) {
        Oder |= W[i];
        Und &= W[i];
      }
      if (Oder == 0) {
        return 0;
      }
      if (Und == ~uint64_t{0}) {
        return 1;
      }
    }
    Kennung a = Baue(Worte, m - 1, 2 * Index);
    Kennung b = Baue(Worte, m - 1, 2 * Index + 1);
    return Knoten_zu(m, a, b);
  }

  // Dieselbe Teilmenge aus duennen Worten: die Eintraege lo .. hi-1 von Nummern und Worte
  // liegen im Bereich der Teilmenge; fehlende Worte sind 0. Die Knoten entstehen in derselben
  // Reihenfolge wie bei Baue.
  Kennung Baue_duenn(const uint64_t* Nummern, const uint64_t* Worte, int m, uint64_t Index,
                     size_t lo, size_t hi) {
    if (lo == hi) {
      return 0;
    }
    if (m == Wortstufe) {
      return Worte[lo];
    }
    if (hi - lo == uint64_t{1} << (m - Wortstufe) &&
        std::all_of(Worte + lo, Worte + hi, [](uint64_t w) { return w == ~uint64_t{0}; })) {
      return 1;
    }
    uint64_t Mitte = (2 * Index + 1) << (m - 1 - Wortstufe);
    size_t p = static_cast<size_t>(std::lower_bound(Nummern + lo, Nummern + hi, Mitte) - Nummern);
    Kennung a = Baue_duenn(Nummern, Worte, m - 1, 2 * Index, lo, p);
    Kennung b = Baue_duenn(Nummern, Worte, m - 1, 2 * Index + 1, p, hi);
    return Knoten_zu(m, a, b);
  }

  // Die Nummer der Liste mit den Primwuerfeln von f (Stufe m) mit hoechstens Budget festen
  // Bits, aufsteigend nach (Fest, Eins).
  size_t Primwuerfel(int m, Kennung f, int Budget) {
    // Nach einem Abbruch (abbruch) gilt die Zerlegung als erschoepft: sie liefert nichts mehr.
    if ((++Aufrufe & 4095) == 0 && Abgebrochen()) {
      Erschoepft = true;
    }
    if (f == 0 || Erschoepft) {
      return 0;
    }
    if (f == Voll(m)) {
      return 1;
    }
    Budget = std::min(Budget, m);
    Stufe& S = Stufen[static_cast<size_t>(m)];
    std::pair<uint64_t, uint64_t> Schluessel{f, static_cast<uint64_t>(Budget)};
    auto Gefunden = S.Listen.find(Schluessel);
    if (Gefunden != S.Listen.end()) {
      return static_cast<size_t>(Gefunden->second);
    }
    auto [f0, f1] = Haelften(m, f);
    size_t Ergebnis = 0;
    if (f0 == f1) {
      // Keiner der Primwuerfel der Haelfte legt das Element fest.
      Ergebnis = Primwuerfel(m - 1, f0, Budget);
    } else {
      size_t ig = Primwuerfel(m - 1, Und(m - 1, f0, f1), Budget);
      std::vector<Festwuerfel> R = Listen[ig];
      if (Budget >= 1) {
        size_t i0 = Primwuerfel(m - 1, f0, Budget - 1);
        size_t i1 = Primwuerfel(m - 1, f1, Budget - 1);
        const std::vector<Festwuerfel>& Beide = Listen[ig];
        uint32_t X = uint32_t{1} << (m - 1);
        // Was nicht schon mit freiem Element prim ist, mit dem Element fest auf Wert.
        auto Dazu = [&](size_t i, uint32_t Wert) {
          for (const Festwuerfel& p : Listen[i]) {
            if (!std::binary_search(Beide.begin(), Beide.end(), p, Vor)) {
              R.push_back({p.Fest | X, p.Eins | Wert});
            }
          }
        };
        Dazu(i0, 0);
        Dazu(i1, X);
        std::sort(R.begin() + static_cast<std::ptrdiff_t>(Beide.size()), R.end(), Vor);
      }
      Belegen(R.size() + 1);
      Ergebnis = Listen.size();
      Listen.push_back(std::move(R));
    }
    S.Listen.emplace(Schluessel, Ergebnis);
    return Ergebnis;
  }

  std::deque<std::vector<Festwuerfel>> Listen;  // bleiben an ihrem Platz, waehrend neue kommen
  bool Erschoepft = false;

 private:
  struct Stufe {
    std::vector<std::pair<Kennung, Kennung>> Knoten;  // ab Stufe 7: die beiden Haelften
    Paartabelle Eindeutig;                            // Haelften -> Knoten
    Paartabelle Schnitte;                             // zwei Knoten -> ihr Und
    Paartabelle Listen;                               // (Knoten, Budget) -> Liste
  };

  // Zaehlt k Eintraege des Zwischenspeichers; ueber der Grenze ist die Zerlegung erschoepft.
  void Belegen(uint64_t k) {
    Belegt += k;
    Erschoepft = Erschoepft || Belegt > Grenze_;
  }

  static Kennung Voll(int m) { return m <= Wortstufe ? Volles_Muster(m) : 1; }

  std::pair<Kennung, Kennung> Haelften(int m, Kennung f) const {
    if (m <= Wortstufe) {
      int h = 1 << (m - 1);
      return {f & Volles_Muster(m - 1), f >> h};
    }
    return Stufen[static_cast<size_t>(m)].Knoten[f];
  }

  Kennung Knoten_zu(int m, Kennung a, Kennung b) {
    Kennung V = Voll(m - 1);
    if (a == 0 && b == 0) {
      return 0;
    }
    if (a == V && b == V) {
      return 1;
    }
    Stufe& S = Stufen[static_cast<size_t>(m)];
    auto [Platz, neu] = S.Eindeutig.try_emplace(std::make_pair(a, b), S.Knoten.size());
    if (neu) {
      // Ein Knoten steht in der Tabelle und im Feld der Stufe: er zaehlt doppelt.
      S.Knoten.emplace_back(a, b);
      Belegen(2);
    }
    return Platz->second;
  }

  Kennung Und(int m, Kennung a, Kennung b) {
    if (m <= Wortstufe) {
      return a & b;
    }
    if (a == 0 || b == 0) {
      return 0;
    }
    if (a == 1 || a == b) {
      return b;
    }
    if (b == 1) {
      return a;
    }
    std::pair<uint64_t, uint64_t> Schluessel{std::min(a, b), std::max(a, b)};
    Stufe& S = Stufen[static_cast<size_t>(m)];
    auto Gefunden = S.Schnitte.find(Schluessel);
    if (Gefunden != S.Schnitte.end()) {
      return Gefunden->second;
    }
    auto [a0, a1] = Haelften(m, a);
    auto [b0, b1] = Haelften(m, b);
    Kennung Unten = Und(m - 1, a0, b0);
    Kennung Oben = Und(m - 1, a1, b1);
    Kennung Ergebnis = Knoten_zu(m, Unten, Oben);
    S.Schnitte.emplace(Schluessel, Ergebnis);
    Belegen(1);
    return Ergebnis;
  }

  uint64_t Grenze_;
  uint64_t Belegt = 0;
  uint64_t Aufrufe = 0;  // von Primwuerfel, fuer die Frage nach dem Abbruch
  std::vector<Stufe> Stufen;
};

}  // namespace

namespace {

std::vector<Festwuerfel> Primwuerfel_der_Wurzel(Zerlegung& Z, int n, Kennung Wurzel, int MaxFest,
                                                bool& Erschoepft) {
  size_t Liste = Z.Primwuerfel(n, Wurzel, std::max(MaxFest, 0));
  Erschoepft = Z.Erschoepft;
  if (Erschoepft) {
    return {};
  }
  return std::move(Z.Listen[Liste]);
}

}  // namespace

std::vector<Festwuerfel> Primwuerfel_zerlegt(const uint64_t* Worte, int n, int MaxFest,
                                             uint64_t Grenze, bool& Erschoepft) {
  Zerlegung Z(n, Grenze);
  Kennung Wurzel = n <= Wortstufe ? (Worte[0] & Volles_Muster(n)) : Z.Baue(Worte, n, 0);
  return Primwuerfel_der_Wurzel(Z, n, Wurzel, MaxFest, Erschoepft);
}

std::vector<Festwuerfel> Primwuerfel_zerlegt_duenn(const uint64_t* Nummern, const uint64_t* Worte,
                                                   size_t k, int n, int MaxFest, uint64_t Grenze,
                                                   bool& Erschoepft) {
  Zerlegung Z(n, Grenze);
  Kennung Wurzel = 0;
  if (n <= Wortstufe) {
    Wurzel = k > 0 ? Worte[0] & Volles_Muster(n) : 0;
  } else {
    Wurzel = Z.Baue_duenn(Nummern, Worte, n, 0, 0, k);
  }
  return Primwuerfel_der_Wurzel(Z, n, Wurzel, MaxFest, Erschoepft);
}
