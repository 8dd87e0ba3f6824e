#include "analyses/primwuerfel.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyses/zerlegung.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "foundation/maschinencode.h"

// ---------------------------------------------------------------------------------------
// Die Menge der Suche
// ---------------------------------------------------------------------------------------

Suchmenge::Suchmenge(const Regionen& M)
    : Worte_(M.Worte.data(), M.Worte.size()), Raum_(M.Anzahl()) {}

Suchmenge::Suchmenge(const Duenne_Regionen& M)
    : Art(Form::Duenn), Worte_(M.Worte), Nummern_(M.Nummern), Raum_(M.Anzahl) {}

Suchmenge Suchmenge::Dicht(std::span<const uint64_t> Worte) {
  Suchmenge M;
  M.Worte_ = Worte;
  return M;
}

Suchmenge Suchmenge::Folge(std::span<const uint32_t> Einzelne) {
  Suchmenge M;
  M.Art = Form::Folge;
  M.Reihe = Einzelne;
  return M;
}

namespace {

// 2^n - 1: alle Elemente; zugleich der ganze Raum als Nummer2.
uint32_t Voll(int n) {
  return n <= 0 ? 0 : static_cast<uint32_t>((uint64_t{1} << n) - 1);
}

// 2^e als 64-Bit-Zahl; 0 fuer negative e.
uint64_t Regionen_der_Ebene(int e) {
  if (e < 0) {
    return 0;
  }
  return e >= 64 ? ~uint64_t{0} : uint64_t{1} << e;
}

// Schluessel eines Wuerfels fuer die Nachschlagetabellen.
uint64_t Schluessel(uint32_t N1, uint32_t N2) {
  return (static_cast<uint64_t>(N1) << 32) | N2;
}

// p liegt in q: jedes in q feste Element ist in p ebenso fest.
bool Enthalten_in(uint32_t p1, uint32_t p2, uint32_t q1, uint32_t q2) {
  return (p1 & q1) == q1 && (p2 | q2) == q2;
}

// Nummer2 eines Wuerfels der Zerlegung: seine festen Einsen und seine freien Bits.
uint32_t Nummer2_von(const Festwuerfel& w, uint32_t Alle) {
  return w.Eins | (Alle & ~w.Fest);
}

// Die Worte einer Menge ueber n Elementen, wie die Suchen sie lesen: die dichte Form selbst,
// bei n < 6 ihr erstes Wort auf die 2^n gueltigen Bits beschnitten.
class Dichte_Worte {
 public:
  Dichte_Worte(std::span<const uint64_t> Worte, int n) : Alle(Worte) {
    if (n < 6) {
      Erstes = Worte.empty() ? 0 : Worte[0] & ((uint64_t{1} << (uint64_t{1} << n)) - 1);
      Alle = std::span<const uint64_t>(&Erstes, 1);
    }
  }
  Dichte_Worte(const Dichte_Worte&) = delete;
  Dichte_Worte& operator=(const Dichte_Worte&) = delete;
  std::span<const uint64_t> Worte() const { return Alle; }

 private:
  uint64_t Erstes = 0;
  std::span<const uint64_t> Alle;
};

// Wahr, wenn die Worte mehr als Grenze gesetzte Bits haben (gezaehlt wird nur bis dahin).
ORBEL_MASCHINENNAH bool Mehr_als(std::span<const uint64_t> Worte, uint64_t Grenze) {
  uint64_t z = 0;
  for (uint64_t w : Worte) {
    if (w != 0 && (z += static_cast<uint64_t>(std::popcount(w))) > Grenze) {
      return true;
    }
  }
  return false;
}

// Zahl der Regionen der Menge (die Worte dicht oder duenn, beschnitten).
ORBEL_MASCHINENNAH uint64_t Zahl_der_Regionen(std::span<const uint64_t> Worte) {
  uint64_t z = 0;
  for (uint64_t w : Worte) {
    z += static_cast<uint64_t>(std::popcount(w));
  }
  return z;
}

// Ruft Nimm(r) fuer jede Region r der Worte, aufsteigend; Nummern sind die Wortnummern der
// duennen Form, leer fuer die dichte.
template <typename Jede_Region>
void Fuer_jede_Region(std::span<const uint64_t> Worte, std::span<const uint64_t> Nummern,
                      Jede_Region Nimm) {
  for (size_t i = 0; i < Worte.size(); i++) {
    uint64_t Basis = (Nummern.empty() ? i : Nummern[i]) * 64;
    for (uint64_t w = Worte[i]; w != 0; w &= w - 1) {
      Nimm(static_cast<uint32_t>(Basis + static_cast<uint64_t>(std::countr_zero(w))));
    }
  }
}

uint64_t Zerlegungsplatz(const Wuerfelfrage& Frage) {
  return Frage.Zerlegungsplatz == Wuerfelfrage::Nach_Speicher ? Zerlegungsgrenze()
                                                              : Frage.Zerlegungsplatz;
}

// ---------------------------------------------------------------------------------------
// Verschmelzen
// ---------------------------------------------------------------------------------------

struct Gruppenwuerfel {
  uint32_t N1;  // feste Einsen
  uint32_t N2;  // feste Einsen und freie Bits
  bool Benutzt;
};

// Offene Streutabelle von Wuerfelschluesseln auf Plaetze; die Schluessel kommen aus
// Schluessel() und sind kleiner als 2^63, gespeichert wird Schluessel + 1 (0 heisst frei).
class Wuerfeltabelle {
 public:
  explicit Wuerfeltabelle(size_t Zahl) {
    size_t Groesse = 16;
    while (Groesse < 4 * Zahl + 4) {
      Groesse *= 2;
    }
    Maske = Groesse - 1;
    Schluessel_.assign(Groesse, 0);
    Werte.assign(Groesse, 0);
  }

  // Traegt Schluessel k mit Wert w ein; falsch (und nichts geaendert), wenn er schon da ist.
  // Ist die Tabelle halb voll, verdoppelt sie sich.
  bool Eintragen(uint64_t k, uint32_t w) {
    size_t i = Platz(k);
    if (Schluessel_[i] != 0) {
      return false;
    }
    Schluessel_[i] = k + 1;
    Werte[i] = w;
    if (++Belegt * 2 > Schluessel_.size()) {
      Verdoppeln();
    }
    return true;
  }

  // Der Wert zu k oder -1.
  int64_t Finde(uint64_t k) const {
    size_t i = Platz(k);
    return Schluessel_[i] != 0 ? static_cast<int64_t>(Werte[i]) : -1;
  }

 private:
  // Der Platz von k oder der freie Platz, an dem k stuende.
  size_t Platz(uint64_t k) const {
    // Beide Haelften des Schluessels gemischt (wie im Abschluss von MurmurHash3): Wuerfel mit
    // gleichem Nummer2 und verschiedenem Nummer1 fielen sonst auf dieselben Plaetze.
    uint64_t h = k ^ (k >> 33);
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    size_t i = static_cast<size_t>(h) & Maske;
    while (Schluessel_[i] != 0 && Schluessel_[i] != k + 1) {
      i = (i + 1) & Maske;
    }
    return i;
  }

  void Verdoppeln() {
    std::vector<uint64_t> AlteSchluessel = std::move(Schluessel_);
    std::vector<uint32_t> AlteWerte = std::move(Werte);
    Maske = AlteSchluessel.size() * 2 - 1;
    Schluessel_.assign(AlteSchluessel.size() * 2, 0);
    Werte.assign(AlteSchluessel.size() * 2, 0);
    for (size_t j = 0; j < AlteSchluessel.size(); j++) {
      if (AlteSchluessel[j] != 0) {
        size_t i = Platz(AlteSchluessel[j] - 1);
        Schluessel_[i] = AlteSchluessel[j];
        Werte[i] = AlteWerte[j];
      }
    }
  }

  size_t Maske = 0;
  size_t Belegt = 0;
  std::vector<uint64_t> Schluessel_;
  std::vector<uint32_t> Werte;
};

// Vorbedingung: Gruppe i haelt die Wuerfel mit i festen Nullen, in der Reihenfolge der
// Eingabe, keinen doppelt.
// Nachbedingung: die Primwuerfel am Ende von Ergebnis, in der Reihenfolge des Verschmelzens.
//
// Jeder Durchgang verschmilzt jeden Wuerfel a der Gruppe i mit jedem der Gruppe i+1, der sich
// nur in einem festen Bit unterscheidet. Statt alle Paare zu vergleichen, werden die Partner
// nachgeschlagen: sie entstehen aus a, wenn eine feste Eins zur festen Null wird. Genommen
// werden sie in ihrer Listenreihenfolge, so dass die neuen Gruppen in derselben Reihenfolge
// entstehen wie beim Vergleich aller Paare.
ORBEL_MASCHINENNAH void Verschmelzen(std::vector<std::vector<Gruppenwuerfel>> Gruppen,
                                     std::vector<Regionenwuerfel>& Ergebnis) {
  int n = static_cast<int>(Gruppen.size()) - 1;
  std::vector<std::pair<uint32_t, uint32_t>> Partner;  // (Platz in Gruppe i+1, Bit)
  bool verschmolzen = true;
  while (verschmolzen && !Abgebrochen()) {
    verschmolzen = false;
    size_t Zahl = 0;
    for (const auto& G : Gruppen) {
      Zahl += G.size();
    }
    Wuerfeltabelle Stelle(Zahl);  // Wuerfel -> Platz in seiner Gruppe
    for (const auto& G : Gruppen) {
      for (uint32_t k = 0; k < G.size(); k++) {
        Stelle.Eintragen(Schluessel(G[k].N1, G[k].N2), k);
      }
    }
    std::vector<std::vector<Gruppenwuerfel>> Neue(n + 1);
    Wuerfeltabelle Schon_da(Zahl);
    for (int i = 0; i < n && !Abgebrochen(); i++) {
      Fortschritt_melden(static_cast<uint64_t>(i), static_cast<uint64_t>(n));
      for (Gruppenwuerfel& a : Gruppen[i]) {
        Partner.clear();
        for (uint32_t Rest = a.N1; Rest != 0; Rest &= Rest - 1) {
          uint32_t d = Rest & (~Rest + 1);
          int64_t Treffer = Stelle.Finde(Schluessel(a.N1 ^ d, a.N2 ^ d));
          if (Treffer >= 0) {
            Partner.emplace_back(static_cast<uint32_t>(Treffer), d);
          }
        }
        std::sort(Partner.begin(), Partner.end());
        for (const auto& [Platz, d] : Partner) {
          a.Benutzt = true;
          Gruppen[i + 1][Platz].Benutzt = true;
          verschmolzen = true;
          uint32_t M1 = a.N1 & ~d;
          if (Schon_da.Eintragen(Schluessel(M1, a.N2), 0)) {
            Neue[i].push_back({M1, a.N2, false});
          }
        }
      }
    }
    // Was sich nicht vergroessern liess, ist prim.
    for (const auto& G : Gruppen) {
      for (const Gruppenwuerfel& W : G) {
        if (!W.Benutzt) {
          Ergebnis.push_back({W.N1, W.N2});
        }
      }
    }
    Gruppen = std::move(Neue);
  }
}

// Die Regionen, die Fuer_jede nennt, in ihre Gruppen und verschmolzen.
template <typename Jede_Region>
std::vector<Regionenwuerfel> Verschmolzen(int n, Jede_Region Fuer_jede) {
  std::vector<std::vector<Gruppenwuerfel>> Gruppen(static_cast<size_t>(n) + 1);
  Fuer_jede([&](uint32_t R) {
    Gruppen[static_cast<size_t>(n - std::popcount(R))].push_back({R, R, false});
  });
  std::vector<Regionenwuerfel> Ergebnis;
  Verschmelzen(std::move(Gruppen), Ergebnis);
  return Ergebnis;
}

// Vorbedingung: P sind die Primwuerfel einer Menge ueber n Elementen.
// Nachbedingung: P in der Reihenfolge des Verschmelzens aufsteigender Regionen.
//
// Das Verschmelzen aufsteigender Regionen liefert die Primwuerfel nach Durchgang (Zahl der
// freien Bits), dann nach Gruppe (Zahl der festen Nullen), dann in der Reihenfolge ihres
// Entstehens, und die ist nach Nummer2, dann Nummer1: in Durchgang 0 sind es die Regionen
// selbst; ein Wuerfel entsteht zuerst aus dem Paar, dessen Teil mit der Eins vorn steht, und
// das ist der mit seinem niedrigsten freien Bit fest 1 (gleiches Nummer2, kleinstes
// Nummer1), so dass sich die Ordnung von Durchgang zu Durchgang vererbt.
std::vector<Regionenwuerfel> Von_unten_geordnet(std::vector<Festwuerfel> P, int n) {
  uint32_t Alle = Voll(n);
  auto Rang = [Alle](const Festwuerfel& w) {
    uint32_t N2 = Nummer2_von(w, Alle);
    return std::make_tuple(-std::popcount(w.Fest), std::popcount(w.Fest & ~w.Eins), N2, w.Eins);
  };
  std::sort(P.begin(), P.end(),
            [&](const Festwuerfel& a, const Festwuerfel& b) { return Rang(a) < Rang(b); });
  std::vector<Regionenwuerfel> W;
  W.reserve(P.size());
  for (const Festwuerfel& w : P) {
    W.push_back({w.Eins, Nummer2_von(w, Alle)});
  }
  return W;
}

// Die Primwuerfel in der Reihenfolge des Verschmelzens. Eine dichte oder duenne Menge mit
// mehr als Verschmelzungsgrenze Regionen wird zerlegt, statt verschmolzen; eine Folge gibt
// ihre eigene Ordnung vor und wird immer verschmolzen.
std::vector<Regionenwuerfel> Von_unten(const Suchmenge& M, int n, const Wuerfelfrage& Frage) {
  if (M.Wie() == Suchmenge::Form::Folge && Frage.Nur_zerlegen) {
    return {};
  }
  if (M.Wie() == Suchmenge::Form::Folge) {
    return Verschmolzen(n, [&](auto Nimm) {
      for (uint32_t r : M.Einzelne()) {
        Nimm(r);
      }
    });
  }
  Dichte_Worte D(M.Worte(), n);
  std::span<const uint64_t> Worte = M.Wie() == Suchmenge::Form::Dicht ? D.Worte() : M.Worte();
  if (Frage.Zerlegungsplatz != 0 && Mehr_als(Worte, Verschmelzungsgrenze)) {
    bool Erschoepft = true;
    std::vector<Festwuerfel> P =
        M.Wie() == Suchmenge::Form::Dicht
            ? Primwuerfel_zerlegt(Worte.data(), n, n, Zerlegungsplatz(Frage), Erschoepft)
            : Primwuerfel_zerlegt_duenn(M.Nummern().data(), Worte.data(), Worte.size(), n, n,
                                        Zerlegungsplatz(Frage), Erschoepft);
    if (!Erschoepft) {
      return Von_unten_geordnet(std::move(P), n);
    }
  }
  if (Frage.Nur_zerlegen) {
    return {};
  }
  return Verschmolzen(n, [&](auto Nimm) { Fuer_jede_Region(Worte, M.Nummern(), Nimm); });
}

// ---------------------------------------------------------------------------------------
// Teilen
// ---------------------------------------------------------------------------------------

// Wie ein Wuerfel in der Menge liegt: gar nicht, teilweise oder ganz.
enum class Lage : uint8_t { Leer, Teil, Voll };

// Die Regionen als Bitfeld (Bit r%64 von Wort r/64) fuer das Teilen. Ein Wuerfel mit festen
// Bits ab Bit 6 liegt nur in den Worten, deren Nummer diese Bits traegt; die festen Bits
// darunter waehlen ein Muster im Wort.
class Regionenfeld {
 public:
  // Hoechstens so viele Bits der Wortnummer (28 Elemente) bekommen eine Zusammenfassung.
  static constexpr int Zusammenfassungsgrenze = 22;

  // Ein leeres Feld (Setze fuellt es) oder, mit Worte, die Worte einer Regionenmenge ueber n
  // Elementen (gleiche Anordnung), die nicht kopiert werden und leben muessen, solange das
  // Feld gebraucht wird.
  explicit Regionenfeld(int n, const uint64_t* Worte = nullptr) {
    if (Worte == nullptr) {
      Eigene.assign(n <= 6 ? 1 : (uint64_t{1} << (n - 6)), 0);
      Worte = Eigene.data();
    }
    Bits = Worte;
    // Muster je (feste untere Bits, ihre Werte); bei weniger als 6 Elementen nur die
    // gueltigen Regionen des einen Worts.
    uint64_t Gueltig = n >= 6 ? ~uint64_t{0} : ((uint64_t{1} << (uint64_t{1} << n)) - 1);
    Muster.assign(64 * 64, 0);
    for (uint32_t Fest = 0; Fest < 64; Fest++) {
      for (uint32_t b = 0; b < 64; b++) {
        Muster[Fest * 64 + (b & Fest)] |= uint64_t{1} << b;
      }
    }
    for (uint64_t& M : Muster) {
      M &= Gueltig;
    }
  }

  // Die Worte des Felds (Bit r%64 von Wort r/64).
  const uint64_t* Worte() const { return Bits; }

  // Nimmt Region r auf. Nur fuer ein eigenes Feld.
  void Setze(uint32_t r) { Eigene[r >> 6] |= uint64_t{1} << (r & 63); }

  // Fasst die Worte fuer Pruefe zusammen (nach dem letzten Setze): Oder[c][i] und Und[c][i]
  // verknuepfen alle Worte, deren Nummer modulo 2^c gleich i ist, fuer c = 0 .. Hoch-1 (Hoch
  // Bits hat die Wortnummer). Zusammen so gross wie die Menge selbst, zweimal; ueber
  // Zusammenfassungsgrenze Bits der Wortnummer (64 MiB) bleibt es aus.
  void Zusammenfassen(int n) {
    int h = n > 6 ? n - 6 : 0;
    if (h > Zusammenfassungsgrenze) {
      return;
    }
    Hoch = h;
    Oder.assign(static_cast<size_t>(h), {});
    Und.assign(static_cast<size_t>(h), {});
    const uint64_t* OderOben = Bits;
    const uint64_t* UndOben = Bits;
    for (int c = h - 1; c >= 0; c--) {
      size_t Groesse = size_t{1} << c;
      Oder[c].resize(Groesse);
      Und[c].resize(Groesse);
      for (size_t i = 0; i < Groesse; i++) {
        Oder[c][i] = OderOben[i] | OderOben[i + Groesse];
        Und[c][i] = UndOben[i] & UndOben[i + Groesse];
      }
      OderOben = Oder[c].data();
      UndOben = Und[c].data();
    }
  }

  // Lage des Wuerfels (N1, N2). Die Worte werden durchgegangen, bis eine Region in der Menge
  // und eine ausserhalb gefunden ist; nur ganz volle und ganz leere Wuerfel kosten alle
  // ihre Worte. Sind die Bits der Wortnummer ab c alle frei, stehen fuer je 2^(Hoch-c) Worte
  // ihr Oder und ihr Und in der Zusammenfassung: es bleiben die Teilmengen der freien Bits
  // unter c.
  Lage Pruefe(uint32_t N1, uint32_t N2) const {
    uint32_t Frei = N2 ^ N1;
    uint64_t M = Muster[(~Frei & 63) * 64 + (N1 & 63)];
    uint32_t FreiHoch = Frei >> 6;
    uint32_t FestHoch = N1 >> 6;
    const uint64_t* O = Bits;
    const uint64_t* U = Bits;
    if (Hoch > 0) {
      uint32_t Alle = (uint32_t{1} << Hoch) - 1;
      int c = std::bit_width(~FreiHoch & Alle);
      if (c < Hoch) {
        O = Oder[c].data();
        U = Und[c].data();
        FreiHoch &= (uint32_t{1} << c) - 1;
      }
    }
    bool Drin = false;
    bool Draussen = false;
    uint32_t s = 0;
    do {
      Drin = Drin || (O[FestHoch | s] & M) != 0;
      Draussen = Draussen || (~U[FestHoch | s] & M) != 0;
      if (Drin && Draussen) {
        return Lage::Teil;
      }
      s = (s - FreiHoch) & FreiHoch;
    } while (s != 0);
    return Drin ? Lage::Voll : Lage::Leer;
  }

 private:
  std::vector<uint64_t> Eigene;  // leer, wenn das Feld fremde Worte liest
  const uint64_t* Bits;
  std::vector<uint64_t> Muster;
  int Hoch = 0;                             // Bits der Wortnummer mit Zusammenfassung, sonst 0
  std::vector<std::vector<uint64_t>> Oder;  // je c: Oder der Worte gleicher Nummer mod 2^c
  std::vector<std::vector<uint64_t>> Und;   // je c: ihr Und
};

struct Kandidat {
  uint32_t N1;
  uint32_t N2;
  Lage Wie;  // ganz in der Menge heisst ueberdeckt
};

// Bis zu so vielen Ergebnissen sperrt das Teilen Teilungen, die nur in ein Ergebnis fuehren.
// Die Sperre spart nur Arbeit (die gesperrten Teile wuerden spaeter verworfen), ihr Vergleich
// kostet aber je Kandidat einen Schritt je Ergebnis; darueber bleibt sie aus.
constexpr size_t Sperrgrenze = 1024;

// Unter so vielen festen Bits prueft das Teilen einen ueberdeckten Kandidaten ueber alle
// Teilmengen seiner festen Bits in der Tabelle der Funde, sonst durch Vergleich mit jedem
// Ergebnis. Beide Wege entscheiden dasselbe; die Grenze haelt das Durchgehen unter 2^20
// Nachschlagen je Kandidat, auch wenn es viele Ergebnisse gibt.
constexpr int Teilmengengrenze = 20;

// Das Teilen auf einem Bitfeld, Ebene fuer Ebene (Ebene L: Wuerfel mit L freien Bits). Jede
// Ebene entsteht aus den Kandidaten der vorigen (Teile), dann werden ihre ueberdeckten
// Kandidaten geerntet (Ernte): ein ueberdeckter Kandidat, der in keinem frueheren Ergebnis
// liegt, ist prim. Ein Kandidat ist ueberdeckt, wenn keine seiner Regionen fehlt, leer, wenn
// keine vorkommt; beides wird Wort fuer Wort geprueft und endet bei den meisten Kandidaten
// nach wenigen Worten. Leere Teile werden gar nicht erst aufgenommen (alle ihre Teile sind
// ebenso leer).
//
// Legt ein Ergebnis r ausser Bits, die der Kandidat c ebenso festlegt, nur noch Bit j fest, so
// wird c an Bit j nicht geteilt (Gesperrte_Bits): der Teil mit dem Wert von r liegt in r und
// wuerde verworfen, und jeder Wuerfel im anderen Teil laesst sich mit r ueber Bit j zu einem
// groesseren vereinigen, ist also nicht prim und kaeme nie ins Ergebnis.
class Teilung {
 public:
  // Vorbedingung: Feld haelt eine Menge ueber n Elementen, 0 <= EndEbene <= n.
  Teilung(const Regionenfeld& Bitfeld, int Elemente, int Ende)
      : Feld(Bitfeld),
        n(Elemente),
        EndEbene(Ende),
        Alle(Voll(Elemente)),
        Gefundene(static_cast<size_t>(Elemente)) {}

  // Die Kandidaten der Ebene unter Alt, in der Reihenfolge der Teilung: jeder Kandidat der
  // Reihe nach, je freies Bit oberhalb seines hoechsten festen Bits erst der Teil mit dem Bit
  // fest 0, dann der mit fest 1. Ebene nennt die geteilte Ebene fuer den Fortschritt. Nach einem
  // Abbruch (auch mangels Speicher) ein Anfang davon.
  std::vector<Kandidat> Teile(const std::vector<Kandidat>& Alt, int Ebene) const {
    std::vector<Kandidat> Neu;
    for (size_t k = 0; k < Alt.size(); k++) {
      const Kandidat& c = Alt[k];
      // Fortschritt: erledigte Ebenen, dazu der Anteil dieser Ebene (je Tausend).
      if (k % 4096 == 0) {
        Fortschritt_melden(static_cast<uint64_t>(n - Ebene) * 1000 + k * 1000 / Alt.size(),
                           static_cast<uint64_t>(n - EndEbene + 1) * 1000);
      }
      uint32_t Fest = Alle ^ (c.N2 ^ c.N1);
      uint32_t Gesperrt = Gesperrte_Bits(c, Fest);
      for (int j = std::bit_width(Fest); j < n; j++) {
        uint32_t Bit = uint32_t{1} << j;
        if ((Gesperrt & Bit) != 0) {
          continue;
        }
        // Die Kandidaten einer Ebene koennen viel mehr sein, als es Regionen gibt: reicht der
        // Speicher nicht, ist die Analyse abgebrochen.
        Lage Null0 = Feld.Pruefe(c.N1, c.N2 & ~Bit);
        if (Null0 != Lage::Leer) {
          if (!Platz_fuer(Neu)) {
            return Neu;
          }
          Neu.push_back({c.N1, c.N2 & ~Bit, Null0});
        }
        Lage Eins1 = Feld.Pruefe(c.N1 | Bit, c.N2);
        if (Eins1 != Lage::Leer) {
          if (!Platz_fuer(Neu)) {
            return Neu;
          }
          Neu.push_back({c.N1 | Bit, c.N2, Eins1});
        }
      }
      if (k % 4096 == 0 && Abgebrochen()) {
        return Neu;
      }
    }
    return Neu;
  }

  // Nimmt die ueberdeckten Kandidaten, die in keinem frueheren Ergebnis liegen, in die
  // Ergebnisse; die nur teilweise in der Menge liegen, kommen nach Bleiben (zum Teilen).
  void Ernte(const std::vector<Kandidat>& Kandidaten, std::vector<Kandidat>& Bleiben) {
    Bleiben.clear();
    uint64_t Gezaehlt = 0;
    for (const Kandidat& c : Kandidaten) {
      if ((++Gezaehlt & 1023) == 0 && Abgebrochen()) {
        return;
      }
      if (c.Wie != Lage::Voll) {
        Bleiben.push_back(c);
        continue;
      }
      uint32_t Fest = Alle ^ (c.N2 ^ c.N1);
      if (!In_frueherem_Ergebnis(c, Fest)) {
        if (!Platz_fuer(Ergebnis)) {
          return;
        }
        Aufnehmen(c, Fest);
      }
    }
  }

  // Die Suche: geteilt ohne Ernte, solange eine Ebene mehr Regionen je Wuerfel hat, als die
  // Menge ueberhaupt hat (Zahl), dann je Ebene geerntet und geteilt bis EndEbene. Nachbedingung:
  // die Primwuerfel mit hoechstens n - EndEbene festen Bits, in der Reihenfolge der Funde.
  std::vector<Regionenwuerfel> Suche(uint64_t Zahl) {
    std::vector<Kandidat> Kandidaten;
    if (Zahl > 0) {
      Kandidaten.push_back({0, Alle, Zahl == Regionen_der_Ebene(n) ? Lage::Voll : Lage::Teil});
    }
    int L = n;
    while (L >= EndEbene && Zahl < Regionen_der_Ebene(L) && !Abgebrochen()) {
      Kandidaten = Teile(Kandidaten, L);
      L--;
    }
    std::vector<Kandidat> Bleiben;
    while (L >= EndEbene && !Abgebrochen()) {
      Ernte(Kandidaten, Bleiben);
      L--;
      if (L >= EndEbene) {
        Kandidaten = Teile(Bleiben, L);
      }
    }
    return std::move(Ergebnis);
  }

 private:
  // Die Bits, an denen c (mit den festen Bits Fest) nicht geteilt wird, weil ein Ergebnis
  // ausser Bits, die c ebenso festlegt, nur noch dieses Bit festlegt. Nur ein Ergebnis ab dem
  // Bit h, ueber dem c geteilt wird, kann eine Teilung sperren (sein neues Bit ist dann sein
  // hoechstes); die anderen legen nichts fest, was c nicht auch festlegt.
  uint32_t Gesperrte_Bits(const Kandidat& c, uint32_t Fest) const {
    uint32_t Gesperrt = 0;
    if (Gefundene_Zahl > Sperrgrenze) {
      return 0;
    }
    for (int Oben = std::bit_width(Fest); Oben < n; Oben++) {
      for (const auto& [RFest, REins] : Gefundene[static_cast<size_t>(Oben)]) {
        uint32_t Neues = RFest & ~Fest;
        // Genau ein Bit, ohne Bitzaehlung: ohne POPCNT-Befehl waere sie ein Funktionsaufruf.
        bool einBit = Neues != 0 && (Neues & (Neues - 1)) == 0;
        if (einBit && ((REins ^ c.N1) & RFest & Fest) == 0) {
          Gesperrt |= Neues;
        }
      }
    }
    return Gesperrt;
  }

  // Wahr, wenn der ueberdeckte Kandidat c (feste Bits Fest) in einem frueheren Ergebnis
  // liegt: nachgeschlagen fuer jeden Wuerfel, der nur einen Teil seiner festen Bits ebenso
  // festlegt, wenn das weniger Schritte braucht als der Vergleich mit allen Ergebnissen.
  bool In_frueherem_Ergebnis(const Kandidat& c, uint32_t Fest) const {
    if (Fest == 0) {
      return false;  // der ganze Raum liegt in keinem anderen Wuerfel
    }
    int k = std::popcount(Fest);
    if (k < Teilmengengrenze && (uint64_t{1} << k) <= Ergebnis.size()) {
      // Jede echte Teilmenge T der festen Bits: der Wuerfel, der nur T festlegt.
      for (uint32_t T = (Fest - 1) & Fest;; T = (T - 1) & Fest) {
        if (Gefunden.count(Schluessel(c.N1 & T, c.N2 | (Alle & ~T))) != 0) {
          return true;
        }
        if (T == 0) {
          return false;
        }
      }
    }
    for (const Regionenwuerfel& r : Ergebnis) {
      if (Enthalten_in(c.N1, c.N2, r.Nummer1, r.Nummer2)) {
        return true;
      }
    }
    return false;
  }

  void Aufnehmen(const Kandidat& c, uint32_t Fest) {
    Ergebnis.push_back({c.N1, c.N2});
    Gefunden.insert(Schluessel(c.N1, c.N2));
    if (Fest != 0) {
      Gefundene[static_cast<size_t>(std::bit_width(Fest) - 1)].push_back({Fest, c.N1});
    }
    Gefundene_Zahl++;
  }

  const Regionenfeld& Feld;
  const int n;
  const int EndEbene;
  const uint32_t Alle;
  std::vector<Regionenwuerfel> Ergebnis;
  std::unordered_set<uint64_t> Gefunden;  // die Schluessel der Ergebnisse
  // Die Ergebnisse als (feste Bits, feste Einsen), nach ihrem hoechsten festen Bit.
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> Gefundene;
  size_t Gefundene_Zahl = 0;
};

// Das Teilen auf dem Feld mit Zahl gesetzten Regionen.
ORBEL_MASCHINENNAH std::vector<Regionenwuerfel> Suche_von_oben(const Regionenfeld& Feld, int n,
                                                               uint64_t Zahl, int EndEbene) {
  Teilung T(Feld, n, EndEbene);
  return T.Suche(Zahl);
}

// Die Primwuerfel der Zerlegung in der Reihenfolge des Teilens: nach der Zahl der festen Bits,
// dann wie die Teilung sie erzeugt. Die Teilung haengt an einen Wuerfel nur feste Bits
// oberhalb seiner eigenen, zuerst das niedrigste mit 0, dann mit 1; zwei Wuerfel gleicher
// Ebene ordnet also ihr niedrigstes Bit, an dem sie sich in Festlegung oder Wert
// unterscheiden: wer es festlegt, kommt zuerst, legen es beide fest, der mit 0.
std::vector<Regionenwuerfel> Von_oben_geordnet(std::vector<Festwuerfel> P, int n) {
  std::sort(P.begin(), P.end(), [](const Festwuerfel& c, const Festwuerfel& d) {
    int kc = std::popcount(c.Fest);
    int kd = std::popcount(d.Fest);
    if (kc != kd) {
      return kc < kd;
    }
    uint32_t D = (c.Fest ^ d.Fest) | ((c.Eins ^ d.Eins) & c.Fest & d.Fest);
    uint32_t t = D & (~D + 1);
    if (t == 0 || (c.Fest & t) == 0) {
      return false;
    }
    return (d.Fest & t) == 0 || (c.Eins & t) == 0;
  });
  uint32_t Alle = Voll(n);
  std::vector<Regionenwuerfel> W;
  W.reserve(P.size());
  for (const Festwuerfel& p : P) {
    W.push_back({p.Eins, Nummer2_von(p, Alle)});
  }
  return W;
}

// Hoechstens so viele Kandidaten kann das Teilen bis zur Ebene EndEbene pruefen: alle Wuerfel
// mit hoechstens n - EndEbene festen Bits.
uint64_t Kandidatenschranke(int n, int EndEbene) {
  uint64_t Summe = 0;
  uint64_t Binom = 1;  // n ueber k
  for (int k = 0; k <= n - EndEbene; k++) {
    if (k > 0) {
      Binom = Binom * static_cast<uint64_t>(n - k + 1) / static_cast<uint64_t>(k);
    }
    Summe += Binom << k;
    if (Summe > (uint64_t{1} << 40)) {
      break;
    }
  }
  return Summe;
}

// Bis zu so vielen moeglichen Kandidaten bleibt es beim Teilen, das dann sicher schnell ist;
// darueber wird die Menge zerlegt, was nicht jeden Wuerfel pruefen muss, der teilweise in der
// Menge liegt.
constexpr uint64_t Kandidatengrenze = uint64_t{1} << 16;

// Die Primwuerfel in der Reihenfolge des Teilens, bis EndEbene = n - Hoechstens_fest. Das
// Bitfeld sind die Worte einer dichten Menge selbst; eine duenne Menge oder eine Folge kommt
// erst in ein eigenes Feld.
std::vector<Regionenwuerfel> Von_oben(const Suchmenge& M, int n, const Wuerfelfrage& Frage) {
  int EndEbene = n - std::clamp(Frage.Hoechstens_fest, 0, n);
  Dichte_Worte D(M.Worte(), n);
  std::optional<Regionenfeld> Feld;
  uint64_t Zahl = 0;
  if (M.Wie() != Suchmenge::Form::Dicht && Frage.Nur_zerlegen) {
    return {};  // das eigene Feld waere 2^n Bits gross
  }
  if (M.Wie() == Suchmenge::Form::Dicht) {
    Feld.emplace(n, D.Worte().data());
    Zahl = Zahl_der_Regionen(D.Worte());
  } else {
    Feld.emplace(n);
    auto Setze = [&](uint32_t r) {
      Feld->Setze(r);
      Zahl++;
    };
    if (M.Wie() == Suchmenge::Form::Duenn) {
      Fuer_jede_Region(M.Worte(), M.Nummern(), Setze);
    } else {
      std::for_each(M.Einzelne().begin(), M.Einzelne().end(), Setze);
    }
  }
  if (Zahl == Regionen_der_Ebene(n)) {
    return {{0, Voll(n)}};
  }
  if (Frage.Zerlegungsplatz != 0 && Kandidatenschranke(n, EndEbene) > Kandidatengrenze) {
    bool Erschoepft = true;
    std::vector<Festwuerfel> P =
        Primwuerfel_zerlegt(Feld->Worte(), n, n - EndEbene, Zerlegungsplatz(Frage), Erschoepft);
    if (!Erschoepft) {
      return Von_oben_geordnet(std::move(P), n);
    }
  }
  if (Frage.Nur_zerlegen) {
    return {};
  }
  Feld->Zusammenfassen(n);
  return Suche_von_oben(*Feld, n, Zahl, EndEbene);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Der Eingang
// ---------------------------------------------------------------------------------------

std::vector<Regionenwuerfel> Primwuerfel(const Suchmenge& M, int n, const Wuerfelfrage& Frage) {
  assert(n >= 0 && n <= Hoechstens_Elemente);
  assert(M.Raum() == 0 || M.Raum() == Regionen_der_Ebene(n));
  if (Frage.Was == Wuerfelfrage::Art::Partikulaer) {
    return Von_unten(M, n, Frage);
  }
  // Allgemein: mehr als 2^(n/3) Regionen werden geteilt.
  uint64_t Drittel = Regionen_der_Ebene(n / 3);
  bool Viele = false;
  if (M.Wie() == Suchmenge::Form::Folge) {
    Viele = M.Einzelne().size() > Drittel;
  } else {
    Dichte_Worte D(M.Worte(), n);
    Viele = Mehr_als(M.Wie() == Suchmenge::Form::Dicht ? D.Worte() : M.Worte(), Drittel);
  }
  return Viele ? Von_oben(M, n, Frage) : Von_unten(M, n, Frage);
}

List* Wuerfelliste(std::span<const Regionenwuerfel> W) {
  List* Liste = new List;
  for (const Regionenwuerfel& w : W) {
    Liste->Append(new Feldklammer(w.Nummer1, w.Nummer2, false), Liste->Last);
  }
  return Liste;
}

uint64_t Zerlegungsgrenze() {
  return std::clamp<uint64_t>(Verfuegbarer_Speicher() / 64, uint64_t{1} << 16, uint64_t{1} << 24);
}

uint64_t Verschmelzungsbytes(uint64_t Zahl) {
  // Je Wuerfel: sein Platz in den alten und den neuen Gruppen, je ein Platz in den zwei
  // Tabellen, die bis zum Achtfachen der Wuerfelzahl wachsen (Schluessel und Wert), und
  // hoechstens ein Listenknoten im Ergebnis (mit 16 Bytes fuer die Speicherverwaltung).
  return Zahl * (2 * sizeof(Gruppenwuerfel) + 2 * 8 * (sizeof(uint64_t) + sizeof(uint32_t)) +
                 sizeof(Feldklammer) + 16);
}

uint64_t Teilungsbytes(int n) {
  int h = n > 6 ? n - 6 : 0;
  return h > Regionenfeld::Zusammenfassungsgrenze ? 0 : 2 * (uint64_t{1} << h) * sizeof(uint64_t);
}
