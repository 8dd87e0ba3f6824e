#include "engine/diagramm.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <string>
#include <unordered_map>

#include "engine/regionenlauf.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/maschinencode.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

// ============================================================================================
// Das Diagramm: die gestrichenen Regionen, je Praemissenbit ein Programm oder eine Spalte
// ============================================================================================

Regionendiagramm::Regionendiagramm(uint64_t anzahl, int Allgemeine, int Individuelle,
                                   int Partikulaere)
    : Regionenzahl(anzahl),
      Ausschlussanfang(Allgemeine),
      Streichende(Allgemeine + Individuelle),
      Sternende(Allgemeine + Individuelle + Partikulaere),
      Programme(static_cast<size_t>(Allgemeine + 2 * Individuelle + Partikulaere)) {
  Spalten.Eigner = this;
  Spalten.Mengen.resize(Programme.size());
  // Die Ausschlussbits haben kein Programm: ihre Spalten fuellen die Ausschlussdurchgaenge,
  // duenn, solange sie wenige Regionen streichen.
  Ausschluesse.resize(static_cast<size_t>(std::max(Streichende - Ausschlussanfang, 0)));
  for (Duenne_Regionen& A : Ausschluesse) {
    A.Anzahl = anzahl;
  }
}

void Regionendiagramm::Ausschlussspalte_verdichten(int k) {
  int b = Ausschlussanfang + k;
  if (!Spalte_gebaut(b)) {
    Spalten_fuellen({b});
  }
  Ausschluesse[static_cast<size_t>(k)] = Duenne_Regionen{Regionenzahl, {}, {}};
}

const Regionen& Spaltenfeld::operator[](size_t bit) const {
  if (Mengen[bit].Anzahl() != Eigner->Regionenzahl) {
    Eigner->Spalten_fuellen({static_cast<int>(bit)});
  }
  return Mengen[bit];
}

Boolean Regionendiagramm::Spalten_bauen(int von, int bis, const char* Wofuer) {
  von = std::max(von, 0);
  bis = std::min(bis, Bits());
  std::vector<int> Fehlend;
  for (int b = von; b < bis; b++) {
    if (!Spalte_gebaut(b)) {
      Fehlend.push_back(b);
    }
  }
  if (Fehlend.empty()) {
    return true;
  }
  if (!Speicher_reicht(Fehlend.size() * Mengenbytes(), Wofuer)) {
    return false;
  }
  Spalten_fuellen(Fehlend);
  return true;
}

void Regionendiagramm::Spalten_fuellen(const std::vector<int>& Fehlend) const {
  std::vector<Regionen>& Mengen = Spalten.Mengen;
  for (int b : Fehlend) {
    Mengen[b] = Regionen(Regionenzahl, Unbeschrieben);
  }
  // Jedes Programm (oder die duenne Spalte eines Ausschlussbits) in die Worte seiner Spalte,
  // Stueck fuer Stueck auf allen Faeden.
  Regionenlauf Lauf(Regionenworte());
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapelworte(), 0);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    uint64_t w0 = Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    for (int b : Fehlend) {
      uint64_t* Ziel = Mengen[b].Worte.data() + w0;
      if (Ausschlussbit(b)) {
        Ausschluesse[static_cast<size_t>(b - Ausschlussanfang)].Worte_nach(w0, w0 + n, Ziel);
        continue;
      }
      const uint64_t* Worte = Programme[b].Stueck(Stueck, Ziel, Speicher[Faden].Stapel);
      if (Worte != Ziel) {
        std::copy(Worte, Worte + n, Ziel);
      }
    }
  });
}

const uint64_t* Regionendiagramm::Spaltenstueck(int bit, uint64_t s, uint64_t* Puffer,
                                                std::vector<uint64_t>& Stapel) const {
  if (Spalte_gebaut(bit)) {
    return Spalten.Mengen[bit].Worte.data() + s * Stueckworte;
  }
  if (Ausschlussbit(bit)) {
    uint64_t w0 = s * Stueckworte;
    Ausschluesse[static_cast<size_t>(bit - Ausschlussanfang)].Worte_nach(w0, w0 + Stuecklaenge(s),
                                                                         Puffer);
    return Puffer;
  }
  return Programme[bit].Stueck(s, Puffer, Stapel);
}

void Regionendiagramm::Spalte_je_Stueck(
    int bit, const std::function<void(uint64_t w0, uint64_t n, const uint64_t* S)>& Tun) const {
  uint64_t Worte = Regionenworte();
  if (Spalte_gebaut(bit) && Worte <= Stueckworte) {
    Tun(0, Worte, Spalten.Mengen[static_cast<size_t>(bit)].Worte.data());
    return;
  }
  Regionenlauf Lauf(Worte, true);
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapelworte(), Stueckworte);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    Tun(Lauf.Anfang(Stueck), Lauf.Laenge(Stueck),
        Spaltenstueck(bit, Stueck, Speicher[Faden].Puffer.data(), Speicher[Faden].Stapel));
  });
}

void Regionendiagramm::Stern_in(int bit, const Regionen& L, Boolean& Innen, Boolean& Aussen) const {
  std::atomic<bool> Drin{false};
  std::atomic<bool> Draussen{false};
  const uint64_t* G = Gestrichen.Worte.data();
  Spalte_je_Stueck(bit, [&](uint64_t w0, uint64_t n, const uint64_t* S) {
    uint64_t d = 0;
    uint64_t a = 0;
    for (uint64_t i = 0; i < n; i++) {
      uint64_t Frei = S[i] & ~G[w0 + i];
      d |= Frei & L.Worte[w0 + i];
      a |= Frei & ~L.Worte[w0 + i];
    }
    if (d != 0) {
      Drin.store(true, std::memory_order_relaxed);
    }
    if (a != 0) {
      Draussen.store(true, std::memory_order_relaxed);
    }
  });
  Innen = Drin.load();
  Aussen = Draussen.load();
}

uint64_t Regionendiagramm::Stapelworte() const {
  if (Groesster_Stapel == 0) {
    uint64_t Groesste = 1;
    for (const Stueckprogramm& P : Programme) {
      Groesste = std::max(Groesste, P.Stapelworte());
    }
    Groesster_Stapel = Groesste;
  }
  return Groesster_Stapel;
}

Regionen Regionendiagramm::Freie_Regionen(int bit) const {
  Regionen Frei(Regionenzahl, Unbeschrieben);
  Regionenlauf Lauf(Frei.Worte.size());
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapelworte(), Stueckworte);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    uint64_t w0 = Lauf.Anfang(Stueck);
    const uint64_t* Z =
        Spaltenstueck(bit, Stueck, Speicher[Faden].Puffer.data(), Speicher[Faden].Stapel);
    uint64_t n = Lauf.Laenge(Stueck);
    for (uint64_t i = 0; i < n; i++) {
      Frei.Worte[w0 + i] = Z[i] & ~Gestrichen.Worte[w0 + i];
    }
  });
  return Frei;
}

// Die Faeden fordern keinen Speicher an: erst zaehlt jeder je Stueck die Worte, die nicht 0
// sind, dann legt der Hauptfaden die Menge an, und ein zweiter Lauf schreibt jedes Stueck an
// seinen Platz. Die Menge haengt so nicht von der Zahl der Faeden ab.
Duenne_Regionen Regionendiagramm::Freie_Regionen_duenn(int bit, Boolean& Duenn) const {
  Duenne_Regionen Frei;
  Frei.Anzahl = Regionenzahl;
  Regionenlauf Lauf(Regionenworte());
  // Je Faden: die freien Worte, das Stueck des Sterns, zwei fuer die gestrichenen Regionen.
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapelworte(), 4 * Stueckworte);
  // Die freien Worte eines Stuecks in den Puffer des Fadens; null, wenn es keine hat.
  auto Freie_Worte = [&](uint64_t Stueck, int Faden) -> const uint64_t* {
    uint64_t* Puffer = Speicher[Faden].Puffer.data();
    Boolean Voll = false;
    const uint64_t* g =
        Streichstueck(Stueck, Puffer + 2 * Stueckworte, Speicher[Faden].Stapel, Voll);
    if (Voll || (!Spalte_gebaut(bit) && Programme[bit].Art(Stueck) == Stueckart::Leer)) {
      return nullptr;
    }
    const uint64_t* Z = Spaltenstueck(bit, Stueck, Puffer + Stueckworte, Speicher[Faden].Stapel);
    uint64_t n = Lauf.Laenge(Stueck);
    for (uint64_t i = 0; i < n; i++) {
      Puffer[i] = Z[i] & ~g[i];
    }
    return Puffer;
  };
  std::vector<uint64_t> Anfang(Lauf.Stuecke() + 1, 0);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    const uint64_t* W = Freie_Worte(Stueck, Faden);
    uint64_t n = Lauf.Laenge(Stueck);
    Anfang[Stueck + 1] = W == nullptr ? 0 : n - static_cast<uint64_t>(std::count(W, W + n, 0));
  });
  for (size_t s = 1; s < Anfang.size(); s++) {
    Anfang[s] += Anfang[s - 1];
  }
  Duenn = Anfang.back() * 2 * sizeof(uint64_t) <= Mengenbytes();
  if (!Duenn || Anfang.back() == 0) {
    return Frei;
  }
  Frei.Nummern.resize(Anfang.back());
  Frei.Worte.resize(Anfang.back());
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    if (Anfang[Stueck + 1] == Anfang[Stueck]) {
      return;
    }
    const uint64_t* W = Freie_Worte(Stueck, Faden);
    uint64_t k = Anfang[Stueck];
    uint64_t w0 = Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    for (uint64_t i = 0; i < n; i++) {
      if (W[i] != 0) {
        Frei.Nummern[k] = w0 + i;
        Frei.Worte[k] = W[i];
        k++;
      }
    }
  });
  return Frei;
}

Boolean Regionendiagramm::Hat(int bit, uint64_t r) const {
  if (bit < 0 || bit >= Bits() || r >= Regionenzahl) {
    return false;
  }
  if (Spalte_gebaut(bit)) {
    return Spalten.Mengen[bit].Enthaelt(r);
  }
  // Der Arbeitsspeicher bleibt je Faden: wer Hat fuer viele Regionen und Bits fragt, zahlte
  // sonst je Frage ein Stueck von Nullen.
  thread_local std::vector<uint64_t> Puffer;
  thread_local std::vector<uint64_t> Stapel;
  Puffer.resize(Stueckworte);
  Stapel.resize(std::max<size_t>(Stapel.size(), Stapelworte()));
  uint64_t s = (r >> 6) / Stueckworte;
  const uint64_t* Worte = Spaltenstueck(bit, s, Puffer.data(), Stapel);
  return ((Worte[(r >> 6) % Stueckworte] >> (r & 63)) & 1U) != 0;
}

std::vector<uint64_t> Regionendiagramm::Regionen_des_Bits(int bit) const {
  std::vector<uint64_t> R;
  if (bit < 0 || bit >= Bits()) {
    return R;
  }
  std::vector<uint64_t> Puffer(Stueckworte);
  std::vector<uint64_t> Stapel(Stapelworte());
  uint64_t Worte = Mengenbytes() / 8;
  for (uint64_t s = 0; s * Stueckworte < Worte; s++) {
    const uint64_t* W = Spaltenstueck(bit, s, Puffer.data(), Stapel);
    uint64_t n = std::min<uint64_t>(Stueckworte, Worte - s * Stueckworte);
    for (uint64_t i = 0; i < n; i++) {
      for (uint64_t w = W[i]; w != 0; w &= w - 1) {
        uint64_t r = (s * Stueckworte + i) * 64 + static_cast<uint64_t>(std::countr_zero(w));
        if (r < Regionenzahl) {
          R.push_back(r);
        }
      }
    }
  }
  return R;
}

Boolean Regionendiagramm::Region_gesternt(uint64_t r) const {
  for (int b = Streichende; b < Bits(); b++) {
    if (Hat(b, r)) {
      return true;
    }
  }
  return false;
}

uint64_t Regionendiagramm::Mengenbytes() const {
  return (Regionenzahl + 63) / 64 * 8;
}

uint64_t Regionendiagramm::Belegt() const {
  uint64_t Bytes = Mengenbytes();
  for (const Regionen& S : Spalten.Mengen) {
    Bytes += S.Worte.size() * 8;
  }
  for (const Stueckprogramm& P : Programme) {
    Bytes += P.Bytes();
  }
  for (const Duenne_Regionen& A : Ausschluesse) {
    Bytes += A.Bytes();
  }
  return Bytes;
}

// ============================================================================================
// Urteile als Regionenmengen
// ============================================================================================

Regionen Generate_Urteil_Menge(const Regionen& S, const Regionen& P, Urteilsart Art) {
  Urteilsmenge M = Menge_der_Art(Art);
  switch (M.Wie) {
  case Verknuepfung::Und:
    return (M.Subjekt_verneint ? ~S : S) & (M.Praedikat_verneint ? ~P : P);
  case Verknuepfung::Nur_Subjekt:
    return ~S;
  case Verknuepfung::Entweder: {
    Regionen E = S;
    for (size_t i = 0; i < E.Worte.size() && i < P.Worte.size(); i++) {
      E.Worte[i] ^= P.Worte[i];
    }
    return E;
  }
  case Verknuepfung::Keine:
    break;
  }
  return Regionen(S.Anzahl());
}

// ============================================================================================
// Aufbau
// ============================================================================================

namespace {

// Schreibt "Zu viele Grundelemente: ..." mit der Grenze und setzt Fehler.
void Zu_viele_Grundelemente(int64_t n, int64_t Grenze) {
  std::string Meldung = "Zu viele Grundelemente: " + std::to_string(n) +
                        " sind in Gebrauch, hoechstens " + std::to_string(Grenze) +
                        " sind moeglich!\n\n";
  Schreibe(Meldung.c_str());
  Laufstand.Fehler = Diagrammfehler;
}

// Prueft, ob ein Diagramm mit n Grundelementen und den Praemissenzaehlern gebaut werden kann;
// schreibt sonst die Meldung und setzt Fehler. Ohne diese Pruefung liefe die Regionszaehlung
// ueber oder das Betriebssystem beendete das Programm mitten im Aufbau. Gebaut werden die
// gestrichenen Regionen und je Individuum die Spalte seines Ausschlussbits (duenn hoechstens so
// gross wie ganz).
Boolean Diagramm_moeglich(int64_t n) {
  if (n > MaxGrundelemente) {
    Zu_viele_Grundelemente(n, MaxGrundelemente);
    return false;
  }
  uint64_t Mengen = 1 + static_cast<uint64_t>(Laufstand.Aufgabenmodell.Individuelle);
  if (!Speicher_reicht(Mengen * ((((uint64_t{1} << n) + 63) / 64) * 8), "das Diagramm")) {
    Laufstand.Fehler = Diagrammfehler;
    return false;
  }
  return true;
}

}  // namespace

ORBEL_MASCHINENNAH void Stern_vermerken(const uint64_t* S, const uint64_t* g, const uint64_t* L,
                                        uint64_t n, std::atomic<uint8_t>& Innen,
                                        std::atomic<uint8_t>& Aussen) {
  uint64_t Drin = 0;
  uint64_t Draussen = 0;
  for (uint64_t i = 0; i < n; i++) {
    uint64_t Frei = S[i] & ~g[i];
    Drin |= Frei & L[i];
    Draussen |= Frei & ~L[i];
  }
  if (Draussen != 0) {
    Aussen.store(1, std::memory_order_relaxed);
  } else if (Drin != 0) {
    Innen.store(1, std::memory_order_relaxed);
  }
}

void Diagramm_loeschen() {
  delete Laufstand.Diagramm;
  Laufstand.Diagramm = nullptr;
}

// Vorbedingung: Aufgabenmodell beschreibt die aktuellen Praemissen.
// Nachbedingung: Diagramm mit 2^Diagrammelemente leeren Regionen; oder, wenn das nicht geht, kein
// Diagramm, Diagrammelemente 0, die Meldung geschrieben und Fehler = Diagrammfehler.
void Generiere_Diagramm() {
  Diagramm_loeschen();
  const Modell& M = Laufstand.Aufgabenmodell;
  int64_t n = static_cast<int64_t>(M.Elemente.size());
  if (!Diagramm_moeglich(n)) {
    Laufstand.Diagrammelemente = 0;
    return;
  }
  Laufstand.Diagrammelemente = static_cast<int32_t>(n);
  Laufstand.Diagramm = new Regionendiagramm(uint64_t{1} << Laufstand.Diagrammelemente, M.Allgemeine,
                                            M.Individuelle, M.Partikulaere);
}

namespace {

// Fehlt |= ~S, n Worte.
ORBEL_MASCHINENNAH void Fehlende_vermerken(const uint64_t* S, uint64_t* Fehlt, uint64_t n) {
  for (uint64_t i = 0; i < n; i++) {
    Fehlt[i] |= ~S[i];
  }
}

// Streichen = L ohne g und in Fehlt, n Worte; wahr, wenn eine Region darin liegt.
ORBEL_MASCHINENNAH Boolean Freie_fehlende(const uint64_t* L, const uint64_t* g,
                                          const uint64_t* Fehlt, uint64_t* Streichen, uint64_t n) {
  uint64_t Oder = 0;
  for (uint64_t i = 0; i < n; i++) {
    Streichen[i] = L[i] & ~g[i] & Fehlt[i];
    Oder |= Streichen[i];
  }
  return Oder != 0;
}

// Ein Ausschlussdurchgang fuer das k-te Individuum (ab 0): ein Individuum liegt in genau einer
// Region. Liegt ein Stern mit allen unverstrichenen Regionen im Term, so liegt das Individuum
// in einer davon; jede unverstrichene Region des Terms, der einer dieser Sterne fehlt, wird
// mit dem Ausschlussbit gestrichen. Die Regionen sind dabei unabhaengig voneinander: eine
// Streichung aendert nur die gestrichene Region. Gibt true zurueck, wenn gestrichen wurde.
//
// Beide Schritte laufen auf allen Faeden, Term und Sterne Stueck fuer Stueck aus ihren
// Programmen: erst die Befunde Innen und Aussen je Stern (Merker, die nur gesetzt werden),
// dann die Streichungen, jedes Stueck in seinen eigenen Worten.
Boolean Ausschluss(int k) {
  Regionendiagramm& D = *Laufstand.Diagramm;
  int Bit = D.Allgemeine() + k;
  int Term = D.Sterngrenze() + k;
  int Erster = D.Streichgrenze();
  int Sterne = D.Bits() - Erster;
  uint64_t* G = D.Gestrichen.Worte.data();
  Regionenlauf Lauf(D.Gestrichen.Worte.size());
  std::vector<Fadenspeicher> Speicher =
      Fadenspeicher_anlegen(Lauf, D.Stapelworte(), 4 * Stueckworte);
  // Nur: die Sterne auf unverstrichenen Regionen des Terms und auf keiner ausserhalb.
  std::vector<std::atomic<uint8_t>> Innen(static_cast<size_t>(Sterne));
  std::vector<std::atomic<uint8_t>> Aussen(static_cast<size_t>(Sterne));
  for (int j = 0; j < Sterne; j++) {
    Innen[j].store(0, std::memory_order_relaxed);
    Aussen[j].store(0, std::memory_order_relaxed);
  }
  // Ein ganz gestrichenes Stueck hat keine freie Region: es traegt nichts bei, und in ihm wird
  // nichts gestrichen.
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    if (D.Stueck_voll(Stueck)) {
      return;
    }
    uint64_t* Puffer = Speicher[Faden].Puffer.data();
    std::vector<uint64_t>& Stapel = Speicher[Faden].Stapel;
    const uint64_t* g = G + Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    const uint64_t* L = D.Spaltenstueck(Term, Stueck, Puffer, Stapel);
    for (int j = 0; j < Sterne; j++) {
      if (Aussen[j].load(std::memory_order_relaxed) != 0) {
        continue;
      }
      const uint64_t* S = D.Spaltenstueck(Erster + j, Stueck, Puffer + Stueckworte, Stapel);
      Stern_vermerken(S, g, L, n, Innen[j], Aussen[j]);
    }
  });
  std::vector<int> Nur;
  for (int j = 0; j < Sterne; j++) {
    if (Innen[j].load() != 0 && Aussen[j].load() == 0) {
      Nur.push_back(Erster + j);
    }
  }
  if (Nur.empty()) {
    return false;
  }
  // Die Streichungen eines Stuecks, vereinigt mit den alten des Ausschlussbits, in den Puffer;
  // Neu wird wahr, wenn das Stueck neue hat. Ein Stueck liest nur seine eigenen Worte.
  const Duenne_Regionen& Alt = D.Ausschlussmenge(k);
  auto Streichungen = [&](uint64_t Stueck, int Faden, uint64_t* Streichen, Boolean& Neu) {
    uint64_t* Puffer = Speicher[Faden].Puffer.data();
    std::vector<uint64_t>& Stapel = Speicher[Faden].Stapel;
    uint64_t w0 = Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    const uint64_t* L = D.Spaltenstueck(Term, Stueck, Puffer, Stapel);
    uint64_t* Fehlt = Puffer + 2 * Stueckworte;
    std::fill(Fehlt, Fehlt + n, uint64_t{0});
    for (int j : Nur) {
      Fehlende_vermerken(D.Spaltenstueck(j, Stueck, Puffer + Stueckworte, Stapel), Fehlt, n);
    }
    Neu = Freie_fehlende(L, G + w0, Fehlt, Streichen, n);
  };
  // Erst zaehlen (die Faeden fordern keinen Speicher an), dann schreiben. Braeuchte die duenne
  // Spalte mehr Platz als eine ganze Menge, wird sie eine (und bleibt es).
  Boolean Dicht = D.Spalte_gebaut(Bit);
  std::vector<uint64_t> Anfang(Lauf.Stuecke() + 1, 0);
  std::atomic<bool> Geaendert{false};
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    uint64_t n = Lauf.Laenge(Stueck);
    auto [lo, hi] = Alt.Bereich(Lauf.Anfang(Stueck), Lauf.Anfang(Stueck) + n);
    if (D.Stueck_voll(Stueck)) {
      Anfang[Stueck + 1] = hi - lo;
      return;
    }
    uint64_t* Streichen = Speicher[Faden].Puffer.data() + 3 * Stueckworte;
    Boolean Neu = false;
    Streichungen(Stueck, Faden, Streichen, Neu);
    if (Neu) {
      Geaendert.store(true, std::memory_order_relaxed);
    }
    uint64_t Zahl = hi - lo;
    for (uint64_t i = 0; i < n; i++) {
      Zahl += Streichen[i] != 0 ? 1 : 0;
    }
    // Worte, die schon alte Streichungen hatten, zaehlen nur einmal.
    for (size_t e = lo; e < hi; e++) {
      Zahl -= Streichen[Alt.Nummern[e] - Lauf.Anfang(Stueck)] != 0 ? 1 : 0;
    }
    Anfang[Stueck + 1] = Zahl;
  });
  if (!Geaendert.load()) {
    return false;
  }
  for (size_t s = 1; s < Anfang.size(); s++) {
    Anfang[s] += Anfang[s - 1];
  }
  if (!Dicht && Anfang.back() * 2 * sizeof(uint64_t) > D.Mengenbytes()) {
    D.Ausschlussspalte_verdichten(k);
    Dicht = true;
  }
  Duenne_Regionen Ergebnis;
  Ergebnis.Anzahl = Alt.Anzahl;
  if (!Dicht) {
    Ergebnis.Nummern.resize(Anfang.back());
    Ergebnis.Worte.resize(Anfang.back());
  }
  uint64_t* Aus = Dicht ? D.Gebaute_Spalte(Bit).Worte.data() : nullptr;
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    uint64_t w0 = Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    if (D.Stueck_voll(Stueck)) {
      if (!Dicht) {
        auto [lo, hi] = Alt.Bereich(w0, w0 + n);
        std::copy(Alt.Nummern.begin() + lo, Alt.Nummern.begin() + hi,
                  Ergebnis.Nummern.begin() + Anfang[Stueck]);
        std::copy(Alt.Worte.begin() + lo, Alt.Worte.begin() + hi,
                  Ergebnis.Worte.begin() + Anfang[Stueck]);
      }
      return;
    }
    uint64_t* Streichen = Speicher[Faden].Puffer.data() + 3 * Stueckworte;
    Boolean Neu = false;
    Streichungen(Stueck, Faden, Streichen, Neu);
    if (Neu) {
      for (uint64_t i = 0; i < n; i++) {
        G[w0 + i] |= Streichen[i];
      }
    }
    if (Dicht) {
      for (uint64_t i = 0; Neu && i < n; i++) {
        Aus[w0 + i] |= Streichen[i];
      }
      return;
    }
    auto [lo, hi] = Alt.Bereich(Lauf.Anfang(Stueck), Lauf.Anfang(Stueck) + n);
    for (size_t e = lo; e < hi; e++) {
      Streichen[Alt.Nummern[e] - w0] |= Alt.Worte[e];
    }
    uint64_t z = Anfang[Stueck];
    for (uint64_t i = 0; i < n; i++) {
      if (Streichen[i] != 0) {
        Ergebnis.Nummern[z] = w0 + i;
        Ergebnis.Worte[z] = Streichen[i];
        z++;
      }
    }
  });
  if (!Dicht) {
    D.Ausschlussmenge(k) = std::move(Ergebnis);
  }
  return true;
}

// --------------------------------------------------------------------------------------------
// Die Ausschlussdurchgaenge auf wenigen freien Regionen
// --------------------------------------------------------------------------------------------

// Hoechstens so viele Bitoperationen (Sterne mal freie Regionen) lohnen den Weg ueber die freien
// Regionen; darueber laufen die Durchgaenge Stueck fuer Stueck (Ausschluss).
constexpr uint64_t Freiaufwand = uint64_t{1} << 29;

// Zahl der Bits, die in G[0 .. n-1] fehlen.
ORBEL_MASCHINENNAH uint64_t Fehlende_Bits(const uint64_t* G, uint64_t n) {
  uint64_t z = 0;
  for (uint64_t i = 0; i < n; i++) {
    z += static_cast<uint64_t>(std::popcount(~G[i]));
  }
  return z;
}

// Ein Feld gleich langer Bitmengen ueber den freien Regionen (je Worte Worte).
struct Freimengen {
  size_t Worte = 0;
  std::vector<uint64_t> Bits;
  uint64_t* Menge(size_t i) { return Bits.data() + i * Worte; }
  const uint64_t* Menge(size_t i) const { return Bits.data() + i * Worte; }
};

// Dieselben Durchgaenge wie Ausschluss fuer alle Individuen, aber nur auf den Regionen, die
// nach den allgemeinen Praemissen frei sind (bei Tausenden von Praemissen meist wenige): jeder
// Stern wird einmal auf ihnen ausgerechnet statt einmal je Individuum, und Sterne mit denselben
// freien Regionen zaehlen einmal. Die Reihenfolge bleibt: Individuum fuer Individuum, jedes
// sieht die Streichungen der vorigen, Durchgang fuer Durchgang, bis keiner mehr streicht.
// Gibt false zurueck (und aendert nichts), wenn die freien Regionen fuer diesen Weg zu viele
// sind.
//
// Vorbedingung: Gestrichen haelt die Streichungen der allgemeinen Praemissen; die
// Ausschlussspalten sind leer.
Boolean Ausschluesse_auf_freien_Regionen(Regionendiagramm& D) {
  const int Erster = D.Streichgrenze();
  const int Sterne = D.Bits() - Erster;
  const int I = D.Individuelle();
  const int P = D.Partikulaere();
  uint64_t* G = D.Gestrichen.Worte.data();
  const uint64_t Worte = D.Gestrichen.Worte.size();
  // 1. Die freien Regionen, aufsteigend, auf allen Faeden: erst zaehlt jeder Faden sie je
  // Stueck, dann schreibt er sie an ihren Platz (die Faeden fordern keinen Speicher an). Bits
  // jenseits der letzten Region zaehlen nicht; ganz gestrichene Stuecke liest keiner.
  Regionenlauf Lauf(Worte);
  auto Freie_Bits = [&](uint64_t w) {
    uint64_t Gueltig = w + 1 < Worte || D.Regionenzahl % 64 == 0
                           ? ~uint64_t{0}
                           : (uint64_t{1} << (D.Regionenzahl % 64)) - 1;
    return ~G[w] & Gueltig;
  };
  std::vector<uint64_t> Anfang(Lauf.Stuecke() + 1, 0);
  Lauf.Laufen([&](uint64_t Stueck, int) {
    if (D.Stueck_voll(Stueck)) {
      return;
    }
    uint64_t w0 = Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    Anfang[Stueck + 1] =
        Fehlende_Bits(G + w0, n - 1) + static_cast<uint64_t>(std::popcount(Freie_Bits(w0 + n - 1)));
  });
  for (size_t s = 1; s < Anfang.size(); s++) {
    Anfang[s] += Anfang[s - 1];
  }
  const uint64_t Zahl = Anfang.back();
  if (Lauf.Beendet()) {
    return true;  // abgebrochen: das Diagramm gilt ohnehin nicht
  }
  if (Zahl * static_cast<uint64_t>(Sterne) > Freiaufwand) {
    return false;
  }
  if (Zahl == 0) {
    return true;  // keine freie Region: kein Ausschluss streicht etwas
  }
  // Jeder Faden schreibt die Nummern seiner Stuecke (und legt ihre Seiten an).
  Wortfeld Frei(Zahl, Unbeschrieben);
  Lauf.Laufen([&](uint64_t Stueck, int) {
    uint64_t k = Anfang[Stueck];
    uint64_t w0 = Lauf.Anfang(Stueck);
    for (uint64_t w = w0; k < Anfang[Stueck + 1]; w++) {
      for (uint64_t f = Freie_Bits(w); f != 0; f &= f - 1) {
        Frei[k++] = w * 64 + static_cast<uint64_t>(std::countr_zero(f));
      }
    }
  });
  // 2. Jeder Stern auf den freien Regionen, Stueck fuer Stueck ausgerechnet, auf allen Faeden:
  // ein Stueck setzt die Bits seiner freien Regionen; nur das erste und das letzte Wort teilt
  // es mit den Nachbarn, dort wird atomar verodert.
  Freimengen S;
  S.Worte = (Frei.size() + 63) / 64;
  if (static_cast<uint64_t>(Sterne) * S.Worte * 8 * 2 > Verfuegbarer_Speicher()) {
    return false;
  }
  S.Bits.assign(static_cast<size_t>(Sterne) * S.Worte, 0);
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, D.Stapelworte(), Stueckworte);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    uint64_t a = Anfang[Stueck];
    uint64_t e = Anfang[Stueck + 1];
    if (a == e) {
      return;
    }
    uint64_t w0 = Lauf.Anfang(Stueck);
    for (int j = 0; j < Sterne; j++) {
      const uint64_t* W = D.Spaltenstueck(Erster + j, Stueck, Speicher[Faden].Puffer.data(),
                                          Speicher[Faden].Stapel);
      uint64_t* M = S.Menge(static_cast<size_t>(j));
      for (uint64_t i = a; i < e;) {
        uint64_t Wort = i / 64;
        uint64_t Bis = std::min(e, (Wort + 1) * 64);
        uint64_t Bits = 0;
        for (; i < Bis; i++) {
          uint64_t r = Frei[i];
          Bits |= ((W[r / 64 - w0] >> (r % 64)) & 1U) << (i % 64);
        }
        if (Wort == a / 64 || Wort == (e - 1) / 64) {
          std::atomic_ref<uint64_t>(M[Wort]).fetch_or(Bits, std::memory_order_relaxed);
        } else {
          M[Wort] = Bits;
        }
      }
    }
  });
  if (Lauf.Beendet()) {
    return true;
  }
  // 3. Sterne mit denselben freien Regionen einmal (ihre Klassen in der Reihenfolge des ersten).
  std::vector<size_t> Klassen;
  {
    std::unordered_map<uint64_t, std::vector<size_t>> Nach_Streuwert;
    for (int j = 0; j < Sterne; j++) {
      const uint64_t* M = S.Menge(static_cast<size_t>(j));
      uint64_t h = 0x9E3779B97F4A7C15ULL;
      for (size_t i = 0; i < S.Worte; i++) {
        h = (h ^ M[i]) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
      }
      std::vector<size_t>& Gleiche = Nach_Streuwert[h];
      Boolean neu = true;
      for (size_t c : Gleiche) {
        neu = neu && !std::equal(M, M + S.Worte, S.Menge(c));
      }
      if (neu) {
        Gleiche.push_back(static_cast<size_t>(j));
        Klassen.push_back(static_cast<size_t>(j));
      }
    }
  }
  // 4. Die Durchgaenge auf den noch freien Regionen (Lebend).
  std::vector<uint64_t> Lebend(S.Worte, ~uint64_t{0});
  if (Frei.size() % 64 != 0) {
    Lebend.back() = (uint64_t{1} << (Frei.size() % 64)) - 1;
  }
  std::vector<std::vector<uint64_t>> Gestrichen_von(static_cast<size_t>(I));
  std::vector<uint64_t> Schnitt(S.Worte);
  Boolean Geaendert = true;
  for (int Durchgang = 0; Durchgang < I && Geaendert && !Abgebrochen(); Durchgang++) {
    Geaendert = false;
    for (int k = 0; k < I; k++) {
      const uint64_t* T = S.Menge(static_cast<size_t>(P + k));
      std::fill(Schnitt.begin(), Schnitt.end(), ~uint64_t{0});
      Boolean einer = false;
      for (size_t c : Klassen) {
        const uint64_t* M = S.Menge(c);
        Boolean Innen = false;
        Boolean Aussen = false;
        for (size_t i = 0; i < S.Worte && !Aussen; i++) {
          uint64_t Lebt = M[i] & Lebend[i];
          Innen = Innen || Lebt != 0;
          Aussen = (Lebt & ~T[i]) != 0;
        }
        if (Innen && !Aussen) {
          einer = true;
          for (size_t i = 0; i < S.Worte; i++) {
            Schnitt[i] &= M[i];
          }
        }
      }
      if (!einer) {
        continue;
      }
      std::vector<uint64_t>& Von_k = Gestrichen_von[static_cast<size_t>(k)];
      for (size_t i = 0; i < S.Worte; i++) {
        uint64_t Streichen = T[i] & Lebend[i] & ~Schnitt[i];
        if (Streichen != 0) {
          Von_k.resize(S.Worte, 0);
          Von_k[i] |= Streichen;
          Lebend[i] &= ~Streichen;
          Geaendert = true;
        }
      }
    }
  }
  // 5. Die Streichungen in die gestrichenen Regionen und in die Spalten der Ausschlussbits.
  for (int k = 0; k < I; k++) {
    const std::vector<uint64_t>& Von_k = Gestrichen_von[static_cast<size_t>(k)];
    if (Von_k.empty()) {
      continue;
    }
    std::vector<std::pair<uint64_t, uint64_t>> Neu;  // (Wortnummer, Bits), aufsteigend
    Neu.reserve(S.Worte * 64 - Fehlende_Bits(Von_k.data(), S.Worte));
    for (size_t i = 0; i < S.Worte; i++) {
      for (uint64_t f = Von_k[i]; f != 0; f &= f - 1) {
        uint64_t r = Frei[i * 64 + static_cast<size_t>(std::countr_zero(f))];
        G[r / 64] |= uint64_t{1} << (r % 64);
        if (Neu.empty() || Neu.back().first != r / 64) {
          Neu.push_back({r / 64, 0});
        }
        Neu.back().second |= uint64_t{1} << (r % 64);
      }
    }
    int Bit = D.Allgemeine() + k;
    if (!D.Spalte_gebaut(Bit) && Neu.size() * 2 * sizeof(uint64_t) > D.Mengenbytes()) {
      D.Ausschlussspalte_verdichten(k);
    }
    if (D.Spalte_gebaut(Bit)) {
      uint64_t* Aus = D.Gebaute_Spalte(Bit).Worte.data();
      for (const auto& [w, b] : Neu) {
        Aus[w] |= b;
      }
      continue;
    }
    // Die neuen Worte mit den alten vereinigt, die Nummern aufsteigend.
    Duenne_Regionen& Aus = D.Ausschlussmenge(k);
    Duenne_Regionen Ergebnis;
    Ergebnis.Anzahl = D.Regionenzahl;
    Ergebnis.Nummern.reserve(Aus.Nummern.size() + Neu.size());
    Ergebnis.Worte.reserve(Aus.Nummern.size() + Neu.size());
    size_t a = 0;
    for (const auto& [w, b] : Neu) {
      for (; a < Aus.Nummern.size() && Aus.Nummern[a] < w; a++) {
        Ergebnis.Nummern.push_back(Aus.Nummern[a]);
        Ergebnis.Worte.push_back(Aus.Worte[a]);
      }
      uint64_t Alt = a < Aus.Nummern.size() && Aus.Nummern[a] == w ? Aus.Worte[a++] : 0;
      Ergebnis.Nummern.push_back(w);
      Ergebnis.Worte.push_back(Alt | b);
    }
    for (; a < Aus.Nummern.size(); a++) {
      Ergebnis.Nummern.push_back(Aus.Nummern[a]);
      Ergebnis.Worte.push_back(Aus.Worte[a]);
    }
    Aus = std::move(Ergebnis);
  }
  return true;
}

}  // namespace

// Die gestrichenen Regionen in einem Lauf ueber alle allgemeinen Programme, Stueck fuer Stueck
// auf allen Faeden: jeder Faden schreibt nur die Worte seines Stuecks, und er beruehrt sie als
// erster (die Seiten entstehen bei ihm). Dann, bei Individuen, die Ausschlussdurchgaenge (Bits
// ab A), hoechstens I Durchgaenge, solange sich etwas aendert.
void Regionendiagramm::Streichungen_bauen() {
  if (Gebaut) {
    return;
  }
  Gebaut = true;
  // Der Lauf schreibt jedes Wort; Seiten aus dem Vorrat werden dafuer nicht genullt.
  Gestrichen = Regionen(Regionenzahl, Unbeschrieben);
  Regionenlauf Lauf(Regionenworte());
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapelworte(), Stueckworte);
  uint64_t* G = Gestrichen.Worte.data();
  std::vector<uint8_t> Voll(Lauf.Stuecke(), 0);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    Boolean v = Streichungen_rechnen(Stueck, G + Lauf.Anfang(Stueck), Speicher[Faden].Puffer.data(),
                                     Speicher[Faden].Stapel);
    Voll[Stueck] = v ? 1 : 0;
  });
  // Die Ausschluesse streichen nur hinzu: ein volles Stueck bleibt voll.
  Volle_Stuecke = std::move(Voll);
  if (Individuelle() == 0 || Ausschluesse_auf_freien_Regionen(*this)) {
    return;
  }
  Boolean Geaendert = true;
  for (int Durchgang = 0; Durchgang < Individuelle() && Geaendert; Durchgang++) {
    Geaendert = false;
    for (int k = 0; k < Individuelle(); k++) {
      Geaendert = Ausschluss(k) || Geaendert;
    }
  }
}

const uint64_t* Regionendiagramm::Streichart(uint64_t s, Boolean& Voll) const {
  Voll = false;
  Boolean Leer = true;
  for (int b = 0; b < Ausschlussanfang && b < Bits(); b++) {
    Stueckart a = Programme[b].Art(s);
    if (a == Stueckart::Voll) {
      Voll = true;
      return Einsstueck.data();
    }
    Leer = Leer && a == Stueckart::Leer;
  }
  return Leer ? Nullstueck.data() : nullptr;
}

// Ein volles Muster streicht das ganze Stueck, leere tragen nichts bei; die uebrigen werden
// verodert, das erste kopiert.
ORBEL_MASCHINENNAH Boolean Regionendiagramm::Streichungen_rechnen(
    uint64_t s, uint64_t* Ziel, uint64_t* Hilfe, std::vector<uint64_t>& Stapel) const {
  uint64_t n = Stuecklaenge(s);
  Boolean Voll = false;
  const uint64_t* Fest = Streichart(s, Voll);
  if (Fest != nullptr) {
    std::copy(Fest, Fest + n, Ziel);
    return Voll;
  }
  Boolean Erstes = true;
  for (int b = 0; b < Ausschlussanfang && b < Bits(); b++) {
    if (Programme[b].Art(s) == Stueckart::Leer) {
      continue;
    }
    const uint64_t* P = Programme[b].Stueck(s, Hilfe, Stapel);
    if (Erstes) {
      std::copy(P, P + n, Ziel);
      Erstes = false;
      continue;
    }
    for (uint64_t i = 0; i < n; i++) {
      Ziel[i] |= P[i];
    }
  }
  uint64_t Und = ~uint64_t{0};
  for (uint64_t i = 0; i < n; i++) {
    Und &= Ziel[i];
  }
  return Und == ~uint64_t{0} && n == Stueckworte;
}

const uint64_t* Regionendiagramm::Streichstueck(uint64_t s, uint64_t* Puffer,
                                                std::vector<uint64_t>& Stapel,
                                                Boolean& Voll) const {
  if (Gebaut) {
    Voll = s < Volle_Stuecke.size() && Volle_Stuecke[s] != 0;
    return Voll ? Einsstueck.data() : Gestrichen.Worte.data() + s * Stueckworte;
  }
  const uint64_t* Fest = Streichart(s, Voll);
  if (Fest != nullptr) {
    return Fest;
  }
  Voll = Streichungen_rechnen(s, Puffer, Puffer + Stueckworte, Stapel);
  return Puffer;
}

void Regionendiagramm::Muster_rechnen() {
  std::vector<Stueckprogramm*> Alle;
  for (Stueckprogramm& P : Programme) {
    Alle.push_back(&P);
  }
  Stueckprogramm::Muster_rechnen(Alle);
}

namespace {

// Die Programme in drei Phasen, jede ueber alle Praemissen: allgemeine Praemissen (Bits ab
// 0), partikulaere (ab A + I), Existenzbits der Individuen (ab A + I + P); ihre Muster in
// einem Lauf. Falsch, wenn die Zahlen nicht zu den Praemissen passen: dann gehoeren die Bits
// nicht zu ihnen.
Boolean Programme_eintragen() {
  Regionendiagramm& D = *Laufstand.Diagramm;
  const std::vector<Urteil>& Praemissen = Laufstand.Aufgabenmodell.Praemissen;
  int Allgemein = 0;
  int Partikulaer = D.Streichgrenze();
  int Existenz = D.Sterngrenze();
  auto Setzen = [&](int& Bit, const Urteil& U, Urteilsart Art) {
    if (Bit < D.Bits()) {
      D.Programm_setzen(Bit, Urteilsprogramm(U.Subjekt, U.Praedikat, Art), false);
    }
    Bit++;
  };
  for (const Urteil& U : Praemissen) {
    if (Allgemeine_Art(U.Art)) {
      Setzen(Allgemein, U, U.Art);
    }
  }
  for (const Urteil& U : Praemissen) {
    if (Partikulaere_Art(U.Art)) {
      Setzen(Partikulaer, U, U.Art);
    }
  }
  for (const Urteil& U : Praemissen) {
    if (Individuelle_Art(U.Art)) {
      Setzen(Existenz, U, Urteilsart::Einige_sind);
    }
  }
  D.Muster_rechnen();
  return Allgemein == D.Allgemeine() && Partikulaer == D.Sterngrenze() && Existenz == D.Bits();
}

// Passen die Zaehler nicht, bleibt nichts gestrichen (die Menge gilt als gebaut).
void Eintragen(Boolean Streichungen) {
  if (Laufstand.Diagramm == nullptr) {
    return;
  }
  if (!Programme_eintragen()) {
    Laufstand.Diagramm->Als_gebaut_leer();
    return;
  }
  if (Streichungen || Laufstand.Diagramm->Individuelle() > 0) {
    Laufstand.Diagramm->Streichungen_bauen();
  }
}

}  // namespace

void Praemissen_Eintrag() {
  Eintragen(true);
}

void Diagramm_vorspiel(Boolean Streichungen) {
  if (Laufstand.Fehler == 0) {
    Generiere_Diagramm();
  }
  if (Laufstand.Fehler == 0) {
    Eintragen(Streichungen);
  }
  Laufstand.Aufgabe_geaendert = false;
  // Ein abgebrochener Aufbau hinterliesse ein Diagramm mit zu wenigen Streichungen.
  if (Abgebrochen()) {
    Diagramm_verwerfen();
  }
}

void Diagramm_verwerfen() {
  Diagramm_loeschen();
  Laufstand.Diagrammelemente = 0;
  Laufstand.Aufgabe_geaendert = true;
}

// ============================================================================================
// Das Vorspiel der Analysen
// ============================================================================================

// Nur im Stapellauf und ohne Syntaxfehler folgt die Liste der Praemissen, jede mit Nummer
// und in der Schreibweise des Modus.
void Praemissen_vorspiel() {
  Laufstand.Fehler = 0;
  Laufstand.Fehler = Syntaxcheck();
  if (!Laufstand.Stapelbetrieb || Laufstand.Fehler != 0) {
    return;
  }
  Berichtskopf(Praemstr, Praemissenlinie);
  int Nummer = 1;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Praemisse_Nummer);
    PrintUrteil(U);
    Schreibe("\n");
  }
  Schreibe("\n");
}

namespace {

// Die Syntaxpruefung nach einer Aenderung (Praemissen_vorspiel), dann bei mitKonklusionen die
// Konklusionen. Ein Satdiagramm der alten Aufgabe gilt nach einer Aenderung nicht mehr.
void Aufgabe_pruefen(Boolean mitKonklusionen) {
  // Brach eine fruehere Analyse mangels Speicher ab, kann sie Spalten halb gebaut haben.
  if (Speicherabbruch_nehmen()) {
    Diagramm_verwerfen();
  }
  if (Laufstand.Aufgabe_geaendert) {
    Praemissen_vorspiel();
    Klauseldiagramm_loeschen();
  }
  if (mitKonklusionen && Laufstand.Fehler == 0) {
    Laufstand.Fehler = KonklusionenSyntaxcheck();
  }
}

int64_t Elemente_in_Gebrauch() {
  return static_cast<int64_t>(Laufstand.Aufgabenmodell.Elemente.size());
}

// Das Regionendiagramm: neu nach einer Aenderung, wenn es fehlt oder die Konklusionen
// Grundelemente brachten, die es nicht abdeckt.
Boolean Regionen_vorbereiten(Boolean mitKonklusionen, Boolean Streichungen) {
  Boolean neueElemente = mitKonklusionen && Elemente_in_Gebrauch() > Laufstand.Diagrammelemente;
  Boolean fehlt = Laufstand.Diagramm == nullptr && Laufstand.Fehler == 0;
  if (Laufstand.Aufgabe_geaendert || neueElemente || fehlt) {
    Diagramm_vorspiel(Streichungen);
  }
  if (Streichungen && Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr) {
    Laufstand.Diagramm->Streichungen_bauen();
  }
  // Auch das Bauen der Streichungen laesst sich abbrechen; halb gebaut bleibt nichts.
  if (Abgebrochen()) {
    Diagramm_verwerfen();
    return false;
  }
  return Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr;
}

// Ob die Aufgabe mehr Grundelemente hat, als das Regionendiagramm fasst, die SAT-Maschine aber
// noch, und die Regionenmaschine nicht festgelegt ist.
Boolean Nur_auf_der_Satmaschine(int64_t n) {
  Maschine M = Maschine::Sat;
  return n > MaxGrundelemente && n <= MaxSatGrundelemente &&
         !(Maschine_festgelegt(M) && M == Maschine::Regionen);
}

// Nach einer Aenderung rechnet die Satmaschine: das alte Regionendiagramm gilt nicht mehr.
void Regionen_vergessen() {
  if (Laufstand.Aufgabe_geaendert) {
    Diagramm_loeschen();
    Laufstand.Aufgabe_geaendert = false;
  }
}

}  // namespace

Boolean Analysevorspiel(Boolean mitKonklusionen, Boolean Streichungen, const char* Analyse) {
  Aufgabe_pruefen(mitKonklusionen);
  int64_t n = Elemente_in_Gebrauch();
  if (Laufstand.Fehler == 0 && Analyse != nullptr && Nur_auf_der_Satmaschine(n)) {
    Regionen_vergessen();
    std::string Meldung = "Zu viele Grundelemente fuer " + std::string(Analyse) + ": " +
                          std::to_string(n) + " sind in Gebrauch, das Regionendiagramm fasst " +
                          "hoechstens " + std::to_string(MaxGrundelemente) + "!\n\n";
    Schreibe(Meldung.c_str());
    Laufstand.Diagramm_verweigert = true;
    return false;
  }
  return Regionen_vorbereiten(mitKonklusionen, Streichungen);
}

Boolean Entscheidungsvorspiel(Boolean mitKonklusionen, Entscheidung A, Maschine& M,
                              Boolean Streichungen) {
  Aufgabe_pruefen(mitKonklusionen);
  int64_t n = Elemente_in_Gebrauch();
  M = Maschine_fuer(A, Laufstand.Aufgabenmodell);
  if (M == Maschine::Regionen) {
    return Regionen_vorbereiten(mitKonklusionen, Streichungen);
  }
  Regionen_vergessen();
  if (Laufstand.Fehler != 0) {
    return false;
  }
  if (n > MaxSatGrundelemente) {
    Zu_viele_Grundelemente(n, MaxSatGrundelemente);
    return false;
  }
  if (Laufstand.Klauseldiagramm == nullptr || Laufstand.Klauseldiagramm->Elemente() != n) {
    Klauseldiagramm_loeschen();
    Laufstand.Klauseldiagramm = new Satdiagramm(Laufstand.Aufgabenmodell);
  }
  // Ein abgebrochener Aufbau hat Fragen ohne Antwort gelassen: das Diagramm gilt nicht.
  if (Abgebrochen()) {
    Klauseldiagramm_loeschen();
    Diagramm_verwerfen();
    return false;
  }
  return true;
}

void Diagramme_loeschen() {
  Diagramm_loeschen();
  Klauseldiagramm_loeschen();
}

// ============================================================================================
// Die Praemisse eines Bits
// ============================================================================================

namespace {

// Die Klassen in der Reihenfolge der Bits: allgemein, individuell (Ausschluss), partikulaer,
// individuell (Existenz).
Boolean Passt(int Durchgang, Urteilsart Art) {
  switch (Durchgang) {
  case 0:
    return Allgemeine_Art(Art);
  case 2:
    return Partikulaere_Art(Art);
  default:
    return Individuelle_Art(Art);
  }
}

}  // namespace

// Vier Durchgaenge ueber die Praemissen, je von der ersten an; die Praemisse, bei der der
// laufende Zaehler zaehler + 1 erreicht, besitzt das Bit.
const Urteil* Urteil_such(int zaehler) {
  return Urteil_such(Laufstand.Aufgabenmodell, zaehler);
}

const Urteil* Urteil_such(const Modell& M, int zaehler) {
  int Zahl = 0;
  for (int Durchgang = 0; Durchgang < 4; Durchgang++) {
    for (const Urteil& U : M.Praemissen) {
      if (Passt(Durchgang, U.Art) && ++Zahl == zaehler + 1) {
        return &U;
      }
    }
  }
  return nullptr;
}

std::vector<int> Sternbits() {
  const std::vector<Urteil>& Praemissen = Laufstand.Aufgabenmodell.Praemissen;
  std::vector<int> Bits(Praemissen.size(), -1);
  if (Laufstand.Diagramm == nullptr) {
    return Bits;
  }
  int Partikulaer = Laufstand.Diagramm->Streichgrenze();
  int Existenz = Laufstand.Diagramm->Sterngrenze();
  for (size_t p = 0; p < Praemissen.size(); p++) {
    if (Partikulaere_Art(Praemissen[p].Art)) {
      Bits[p] = Partikulaer++;
    } else if (Individuelle_Art(Praemissen[p].Art)) {
      Bits[p] = Existenz++;
    }
  }
  // Passen die Zahlen nicht zum Diagramm, gehoeren die Bits nicht zu den Praemissen.
  if (Partikulaer != Laufstand.Diagramm->Sterngrenze() || Existenz != Laufstand.Diagramm->Bits()) {
    std::fill(Bits.begin(), Bits.end(), -1);
  }
  return Bits;
}

// Das Programm wird Stueck fuer Stueck auf allen Faeden ausgewertet; die erste unverstrichene
// Region, die ein Faden findet, beendet den Lauf.
Boolean Ganz_gestrichen(const Termprogramm& Q) {
  if (Laufstand.Diagramm == nullptr) {
    return false;
  }
  uint64_t Vorrat = uint64_t{16} << 20;
  Stueckprogramm P(Q, Vorrat);
  const uint64_t* G = Laufstand.Diagramm->Gestrichen.Worte.data();
  Regionenlauf Lauf(Laufstand.Diagramm->Gestrichen.Worte.size());
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, P.Stapelworte(), Stueckworte);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    const uint64_t* q = P.Stueck(Stueck, Speicher[Faden].Puffer.data(), Speicher[Faden].Stapel);
    const uint64_t* g = G + Lauf.Anfang(Stueck);
    uint64_t n = Lauf.Laenge(Stueck);
    for (uint64_t i = 0; i < n; i++) {
      if ((q[i] & ~g[i]) != 0) {
        Lauf.Beenden();
        return;
      }
    }
  });
  return !Lauf.Beendet();
}
