#include "engine/regionen.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/diagramm.h"
#include "engine/regionenlauf.h"
#include "engine/seitenvorrat.h"
#include "engine/speicher.h"
#include "foundation/liste.h"
#include "foundation/maschinencode.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/term.h"
#include "model/zustand.h"

// Gemessen: ein Diagramm mit 30 Grundelementen braucht je Praemissenbit 128 MiB; die
// Regionsnummern der Listen und Wuerfel sind 32 Bit breit, und 2^n Regionen lassen sich in
// vorzeichenbehafteten 32 Bit nur bis n = 30 zaehlen.
const int MaxGrundelemente = 30;

// ============================================================================================
// Wortfeld: die Worte einer Menge, grosse Felder in eigenen Seiten
// ============================================================================================

namespace {

// Die Wortschleifen der Mengen, je fuer einen Bereich von Worten.
ORBEL_MASCHINENNAH uint64_t Bits_in(const uint64_t* W, uint64_t n) {
  uint64_t z = 0;
  for (uint64_t i = 0; i < n; i++) {
    z += static_cast<uint64_t>(std::popcount(W[i]));
  }
  return z;
}

// Irgendein Bit von A[i] & (B[i] ^ Umkehr)? Umkehr ~0: A ohne B.
ORBEL_MASCHINENNAH Boolean Gemeinsam(const uint64_t* A, const uint64_t* B, uint64_t Umkehr,
                                     uint64_t n) {
  uint64_t Oder = 0;
  for (uint64_t i = 0; i < n; i++) {
    Oder |= A[i] & (B[i] ^ Umkehr);
  }
  return Oder != 0;
}

// A[i] = (A[i] & (B[i] ^ Umkehr)) fuer Und (Umkehr 0) und Ohne (~0).
ORBEL_MASCHINENNAH void Und_in(uint64_t* A, const uint64_t* B, uint64_t Umkehr, uint64_t n) {
  for (uint64_t i = 0; i < n; i++) {
    A[i] &= B[i] ^ Umkehr;
  }
}

ORBEL_MASCHINENNAH void Oder_in(uint64_t* A, const uint64_t* B, uint64_t n) {
  for (uint64_t i = 0; i < n; i++) {
    A[i] |= B[i];
  }
}

ORBEL_MASCHINENNAH void Nicht_in(uint64_t* A, uint64_t n) {
  for (uint64_t i = 0; i < n; i++) {
    A[i] = ~A[i];
  }
}

// Ab so vielen Worten (2^26 Regionen, 8 MiB) gehen die Mengenoperationen auf alle Faeden: ein
// Lauf kostet einige zehn Mikrosekunden, ein Faden braucht fuer 8 MiB etwa eine Millisekunde.
// Kleinere Mengen (die der Beweise und der Suche nach Ueberfluessigem, oft tausendfach) rechnet
// der rufende Faden allein schneller.
constexpr uint64_t Parallel_ab = 1024 * Stueckworte;

// Ruft Teil(von, anzahl) fuer Bereiche, die zusammen die Worte 0 .. Worte-1 ergeben: fuer eine
// grosse Menge je Stueck auf allen Faeden (ein stiller Lauf, engine/regionenlauf), sonst einmal.
// Teil schreibt nur in seinen Bereich.
template <typename Arbeit>
void Je_Bereich(uint64_t Worte, Arbeit Teil) {
  if (Worte < Parallel_ab || Regionenlauf::Im_Lauf()) {
    Teil(0, Worte);
    return;
  }
  Regionenlauf Lauf(Worte, true);
  Lauf.Laufen([&](uint64_t Stueck, int) { Teil(Lauf.Anfang(Stueck), Lauf.Laenge(Stueck)); });
}

// Gibt es einen Bereich, in dem Gefunden(von, anzahl) wahr ist? Die Faeden hoeren auf, sobald
// einer ihn hat.
template <typename Pruefung>
Boolean Irgendwo(uint64_t Worte, Pruefung Gefunden) {
  std::atomic<bool> Ja{false};
  Je_Bereich(Worte, [&](uint64_t von, uint64_t n) {
    if (!Ja.load(std::memory_order_relaxed) && Gefunden(von, n)) {
      Ja.store(true, std::memory_order_relaxed);
    }
  });
  return Ja.load();
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Eigene_Seiten = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Eigene_Seiten = false;
#else
constexpr bool Eigene_Seiten = true;
#endif
#else
constexpr bool Eigene_Seiten = true;
#endif

// Wert in die Worte von Nach, auf allen Faeden fuer grosse Felder.
void Fuellen(uint64_t* Nach, uint64_t Zahl, uint64_t Wert) {
  Je_Bereich(Zahl, [&](uint64_t von, uint64_t n) { std::fill(Nach + von, Nach + von + n, Wert); });
}

}  // namespace

// Vorbedingung: das Feld ist leer. Nachbedingung: n Worte, bei Nullen alle 0.
void Wortfeld::Anlegen(size_t n, Boolean Nullen) {
  Zahl = n;
  if (n == 0) {
    return;
  }
  size_t Bytes = n * sizeof(uint64_t);
  if (Eigene_Seiten && Bytes >= Grosses_Feld) {
    size_t Laenge = Seitenlaenge(Bytes);
    void* Alt = Seiten_aus_dem_Vorrat(Laenge);
    if (Alt != nullptr) {
      Feld = static_cast<uint64_t*>(Alt);
      Seiten = Laenge;
      if (Nullen) {
        Fuellen(Feld, Zahl, 0);
      }
      return;
    }
    Speicher_angefordert(Laenge);
    void* Neu = Frische_Seiten(Laenge);
    if (Neu != nullptr) {
      Feld = static_cast<uint64_t*>(Neu);
      Seiten = Laenge;
      return;
    }
  }
  // new ruft bei Speichermangel dessen Behandlung; frischer Heapspeicher ist nicht null.
  Feld = static_cast<uint64_t*>(::operator new(Bytes));
  if (Nullen) {
    std::memset(Feld, 0, Bytes);
  }
}

void Wortfeld::Seiten_behalten(Boolean behalten) {
  ::Seiten_behalten(behalten);
}

void Wortfeld::Freigeben() {
  if (Seiten != 0) {
    Seiten_zurueckgeben(Feld, Seiten);
  } else if (Feld != nullptr) {
    ::operator delete(Feld);
  }
  Feld = nullptr;
  Zahl = 0;
  Seiten = 0;
}

Wortfeld::Wortfeld(size_t n) {
  Anlegen(n, true);
}

Wortfeld::Wortfeld(size_t n, uint64_t Wert) {
  Anlegen(n, Wert == 0);
  if (Wert != 0) {
    Fuellen(Feld, Zahl, Wert);
  }
}

Wortfeld::Wortfeld(size_t n, Unbeschrieben_t) {
  Anlegen(n, false);
}

namespace {

// Die Seiten der Kopie beruehren die Faeden, die sie fuellen.
void Kopieren(const uint64_t* Von, uint64_t* Nach, uint64_t Zahl) {
  Je_Bereich(Zahl,
             [&](uint64_t von, uint64_t n) { std::copy(Von + von, Von + von + n, Nach + von); });
}

}  // namespace

Wortfeld::Wortfeld(const Wortfeld& B) {
  Anlegen(B.Zahl, false);
  Kopieren(B.Feld, Feld, Zahl);
}

Wortfeld::Wortfeld(Wortfeld&& B) noexcept : Feld(B.Feld), Zahl(B.Zahl), Seiten(B.Seiten) {
  B.Feld = nullptr;
  B.Zahl = 0;
  B.Seiten = 0;
}

Wortfeld& Wortfeld::operator=(const Wortfeld& B) {
  if (this != &B) {
    if (Zahl != B.Zahl) {
      Freigeben();
      Anlegen(B.Zahl, false);
    }
    Kopieren(B.Feld, Feld, Zahl);
  }
  return *this;
}

Wortfeld& Wortfeld::operator=(Wortfeld&& B) noexcept {
  if (this != &B) {
    Freigeben();
    Feld = B.Feld;
    Zahl = B.Zahl;
    Seiten = B.Seiten;
    B.Feld = nullptr;
    B.Zahl = 0;
    B.Seiten = 0;
  }
  return *this;
}

Wortfeld::~Wortfeld() {
  Freigeben();
}

Boolean Wortfeld::operator==(const Wortfeld& B) const {
  return Zahl == B.Zahl && std::equal(begin(), end(), B.begin());
}

// ============================================================================================
// Regionen: Bitmenge ueber 0 .. Groesse-1
// ============================================================================================

Regionen::Regionen(uint64_t anzahl, Boolean voll)
    : Worte((anzahl + 63) / 64, voll ? ~uint64_t{0} : uint64_t{0}), Groesse(anzahl) {
  // A full set starts with whole words of ones. For 4 regions that is 64 ones, of which 60 belong
  // to no region and must go.
  Rest_loeschen();
}

Regionen::Regionen(uint64_t anzahl, Unbeschrieben_t)
    : Worte((anzahl + 63) / 64, Unbeschrieben), Groesse(anzahl) {}

// Haelt die Bits jenseits von Groesse im letzten Wort auf 0.
void Regionen::Rest_loeschen() {
  // A remainder of 0 means the last word is full; the mask would then be (1 << 0) - 1 = 0 and wipe
  // it. For 4 regions the mask is 15.
  if (Groesse % 64 != 0 && !Worte.empty()) {
    Worte.back() &= (uint64_t{1} << (Groesse % 64)) - 1;
  }
}

Boolean Regionen::Leer() const {
  return !Irgendwo(Worte.size(), [&](uint64_t von, uint64_t n) {
    return Gemeinsam(Worte.data() + von, Worte.data() + von, 0, n);
  });
}

uint64_t Regionen::Zahl() const {
  std::atomic<uint64_t> z{0};
  Je_Bereich(Worte.size(), [&](uint64_t von, uint64_t n) {
    z.fetch_add(Bits_in(Worte.data() + von, n), std::memory_order_relaxed);
  });
  return z.load();
}

// Smallest member from ab on, or Groesse if there is none, so loops run while the result is below
// Groesse.
uint64_t Regionen::Naechste(uint64_t ab) const {
  if (ab >= Groesse) {
    return Groesse;
  }
  uint64_t i = ab >> 6;
  // Cuts off the members before ab in the first word. For ab = 70 that is word 1 without its
  // lowest 6 bits; a hit at bit 9 then gives 64 + 9 = 73.
  uint64_t w = Worte[i] & (~uint64_t{0} << (ab & 63));
  while (w == 0) {
    if (++i >= Worte.size()) {
      return Groesse;
    }
    w = Worte[i];
  }
  return (i << 6) + static_cast<uint64_t>(std::countr_zero(w));
}

Regionen& Regionen::operator&=(const Regionen& B) {
  Je_Bereich(std::min(Worte.size(), B.Worte.size()), [&](uint64_t von, uint64_t n) {
    Und_in(Worte.data() + von, B.Worte.data() + von, 0, n);
  });
  return *this;
}

Regionen& Regionen::operator|=(const Regionen& B) {
  Je_Bereich(std::min(Worte.size(), B.Worte.size()), [&](uint64_t von, uint64_t n) {
    Oder_in(Worte.data() + von, B.Worte.data() + von, n);
  });
  return *this;
}

Regionen& Regionen::Ohne(const Regionen& B) {
  Je_Bereich(std::min(Worte.size(), B.Worte.size()), [&](uint64_t von, uint64_t n) {
    Und_in(Worte.data() + von, B.Worte.data() + von, ~uint64_t{0}, n);
  });
  return *this;
}

void Regionen::Negiere() {
  Je_Bereich(Worte.size(), [&](uint64_t von, uint64_t n) { Nicht_in(Worte.data() + von, n); });
  Rest_loeschen();
}

// Jenseits der Worte von B liegt nichts in B.
Boolean Regionen::Teilmenge_von(const Regionen& B) const {
  size_t Gemein = std::min(Worte.size(), B.Worte.size());
  if (Gemein < Worte.size() && Irgendwo(Worte.size() - Gemein, [&](uint64_t von, uint64_t n) {
        return Gemeinsam(Worte.data() + Gemein + von, Worte.data() + Gemein + von, 0, n);
      })) {
    return false;
  }
  return !Irgendwo(Gemein, [&](uint64_t von, uint64_t n) {
    return Gemeinsam(Worte.data() + von, B.Worte.data() + von, ~uint64_t{0}, n);
  });
}

Boolean Regionen::Schneidet(const Regionen& B) const {
  return Irgendwo(std::min(Worte.size(), B.Worte.size()), [&](uint64_t von, uint64_t n) {
    return Gemeinsam(Worte.data() + von, B.Worte.data() + von, 0, n);
  });
}

ORBEL_MASCHINENNAH uint64_t Duenne_Regionen::Zahl() const {
  uint64_t z = 0;
  for (uint64_t w : Worte) {
    z += static_cast<uint64_t>(std::popcount(w));
  }
  return z;
}

std::pair<size_t, size_t> Duenne_Regionen::Bereich(uint64_t von, uint64_t bis) const {
  auto a = std::lower_bound(Nummern.begin(), Nummern.end(), von);
  auto b = std::lower_bound(a, Nummern.end(), bis);
  return {static_cast<size_t>(a - Nummern.begin()), static_cast<size_t>(b - Nummern.begin())};
}

void Duenne_Regionen::Worte_nach(uint64_t von, uint64_t bis, uint64_t* Ziel) const {
  std::fill(Ziel, Ziel + (bis - von), uint64_t{0});
  auto [a, b] = Bereich(von, bis);
  for (size_t e = a; e < b; e++) {
    Ziel[Nummern[e] - von] = Worte[e];
  }
}

// A is taken by value and changed as a copy, so the caller's operands stay as they were; the two
// operators below work the same way.
Regionen operator&(Regionen A, const Regionen& B) {
  A &= B;
  return A;
}

Regionen operator|(Regionen A, const Regionen& B) {
  A |= B;
  return A;
}

Regionen operator~(Regionen A) {
  A.Negiere();
  return A;
}

// ============================================================================================
// Regionen der Grundelemente, wortweise
// ============================================================================================

namespace {

// Bit j (< 6) der Regionsnummer innerhalb eines Worts von 64 Regionen: Region r eines Worts
// steht an Bit r % 64, und dort ist Bit j von r gesetzt genau in diesen Mustern.
constexpr uint64_t Muster[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL,
                                0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};

uint64_t Regionenzahl() {
  return uint64_t{1} << std::clamp(Laufstand.Diagrammelemente, 0, 62);
}

// Fuellt anzahl Worte ab Wort w0 mit den Regionen des Elements an Stelle j (ab 0).
void Element_fuellen(int32_t j, uint64_t w0, uint64_t anzahl, uint64_t* Ziel) {
  // The lowest six bits of a region number repeat in each word, so w0 plays no part here. Position
  // 1 gives regions 2, 3, 6, 7 and so on.
  if (j < 6) {
    std::fill(Ziel, Ziel + anzahl, Muster[j]);
    return;
  }
  // Ab Bit 6 liegt das Bit der Regionsnummer im Wortindex: Bit j - 6 von w.
  int Bit = j - 6;
  // A shift by 64 or more is undefined in C++. No region number has such a bit anyway, so the set
  // is empty.
  if (Bit >= 63) {
    std::fill(Ziel, Ziel + anzahl, uint64_t{0});
    return;
  }
  // The whole word is in or out. For position 7 the bit is 1, so words 2 and 3 are full, which are
  // regions 128 to 191 and 192 to 255.
  for (uint64_t i = 0; i < anzahl; i++) {
    Ziel[i] = (((w0 + i) >> Bit) & 1U) != 0 ? ~uint64_t{0} : uint64_t{0};
  }
}

// Maske des letzten Worts, wenn es weniger als 64 Regionen gibt.
uint64_t Randmaske() {
  uint64_t N = Regionenzahl();
  return N >= 64 ? ~uint64_t{0} : (uint64_t{1} << N) - 1;
}

}  // namespace

// Rounded up: 4 regions still need one word, 7 elements need two.
uint64_t Regionenworte() {
  return (Regionenzahl() + 63) / 64;
}

// Length in words of piece number s. The last piece may be shorter, and past the end the length is
// 0.
uint64_t Stuecklaenge(uint64_t s) {
  uint64_t Gesamt = Regionenworte();
  uint64_t a = s * Stueckworte;
  return a >= Gesamt ? 0 : std::min(Stueckworte, Gesamt - a);
}

Regionen Element_Menge(int k) {
  Regionen M(Regionenzahl());
  if (k >= 1 && k <= Laufstand.Diagrammelemente) {
    Element_fuellen(k - 1, 0, M.Worte.size(), M.Worte.data());
    M.Worte.back() &= Randmaske();
  }
  return M;
}

// ============================================================================================
// Termprogramm: aus dem Programm eines Terms
// ============================================================================================

namespace {

Termprogramm::Art Befehlsart(Term::Art a) {
  switch (a) {
  case Term::Art::Element:
    return Termprogramm::Art::Element;
  case Term::Art::Eins:
    return Termprogramm::Art::Eins;
  case Term::Art::Null:
    return Termprogramm::Art::Null;
  case Term::Art::Nicht:
    return Termprogramm::Art::Nicht;
  case Term::Art::Und:
    return Termprogramm::Art::Und;
  case Term::Art::Oder:
    return Termprogramm::Art::Oder;
  case Term::Art::Folgt:
    return Termprogramm::Art::Folgt;
  case Term::Art::Aequi:
    break;
  }
  return Termprogramm::Art::Aequi;
}

// An unset or empty catalogue entry matches nothing and is never compared as a null pointer.
Boolean Gleich(std::string_view a, const char* b) {
  return b != nullptr && *b != '\0' && a == b;
}

// Die ersten Diagrammelemente Elemente von Aufgabenmodell mit ihrer Stelle (ab 0).
std::unordered_map<std::string_view, int32_t> Namenstafel() {
  std::unordered_map<std::string_view, int32_t> Tafel;
  const std::vector<std::string>& E = Laufstand.Aufgabenmodell.Elemente;
  for (int32_t k = 0; k < Laufstand.Diagrammelemente && static_cast<size_t>(k) < E.size(); k++) {
    Tafel.emplace(E[static_cast<size_t>(k)], k);
  }
  return Tafel;
}

// Das Programm eines normalisierten Texts: die Woerter (an Blanks getrennt) als Token, die
// Schluesselworte aus Events, die Namen aus Namenstafel; jedes andere Wort und NullStr ist die
// leere Menge.
Term Term_des_Texts(const char* Begriff) {
  std::unordered_map<std::string_view, int32_t> Tafel = Namenstafel();
  Termbauer Bauer;
  std::string_view Rest = Begriff != nullptr ? Begriff : "";
  while (!Rest.empty()) {
    size_t Blank = Rest.find(' ');
    std::string_view Wort = Rest.substr(0, Blank);
    Rest = Blank == std::string_view::npos ? std::string_view() : Rest.substr(Blank + 1);
    if (Wort.empty()) {
      continue;
    }
    auto Treffer = Tafel.find(Wort);
    if (Gleich(Wort, Sprache.Events[0])) {
      Bauer.Auf();
    } else if (Gleich(Wort, Sprache.Events[1])) {
      Bauer.Zu();
    } else if (Gleich(Wort, Sprache.Events[2])) {
      Bauer.Operator(Term::Art::Oder);
    } else if (Gleich(Wort, Sprache.Events[3])) {
      Bauer.Operator(Term::Art::Und);
    } else if (Gleich(Wort, Sprache.Events[4])) {
      Bauer.Operator(Term::Art::Nicht);
    } else if (Gleich(Wort, Sprache.Events[6])) {
      Bauer.Operator(Term::Art::Folgt);
    } else if (Gleich(Wort, Sprache.Events[7])) {
      Bauer.Operator(Term::Art::Aequi);
    } else if (Treffer != Tafel.end()) {
      Bauer.Element(static_cast<uint32_t>(Treffer->second));
    } else if (Gleich(Wort, Sprache.EinsStr)) {
      Bauer.Eins();
    } else {
      Bauer.Null();
    }
  }
  return Bauer.Fertig(std::string(Begriff != nullptr ? Begriff : ""));
}

}  // namespace

// Appends one command and keeps the books: Hoehe is the number of values on the stack after the
// program so far, Tiefe the highest value Hoehe has reached. Auswerten sizes its stack by Tiefe
// and checks no bounds, so commands must be added here or by Anhaengen.
void Termprogramm::Ausgeben(Art a, int32_t Stelle) {
  int32_t Operanden =
      (a == Art::Element || a == Art::Eins || a == Art::Null) ? 0 : (a == Art::Nicht ? 1 : 2);
  // Missing operands are filled with the empty set, so a term like "A und" still gives a runnable
  // program: A, Null, Und. Null needs no operands, so the recursion goes one level deep.
  while (Hoehe < Operanden) {
    Ausgeben(Art::Null);
  }
  if (a == Art::Nicht && !Befehle.empty() && Befehle.back().Was == Art::Nicht) {
    // Doppelte Negation: beide fallen weg.
    Befehle.pop_back();
    // The last command computed the top value, so removing it undoes the first negation. Hoehe
    // stays right because a negation does not change it.
    return;
  }
  Befehle.push_back(Befehl{a, Stelle});
  // A, B, Und runs through heights 1, 2, 1 and leaves Tiefe at 2.
  Hoehe += (Operanden == 0) ? 1 : (Operanden == 1 ? 0 : -1);
  Tiefe = std::max(Tiefe, Hoehe);
}

Termprogramm::Termprogramm(const char* Begriff) : Termprogramm(Term_des_Texts(Begriff)) {}

// Nachbedingung: Befehle berechnen genau einen Wert (Hoehe 1), auch wenn T das nicht tat.
Termprogramm::Termprogramm(const Term& T) {
  for (const Term::Befehl& B : T.Programm) {
    if (B.Was == Term::Art::Element &&
        B.Element >= static_cast<uint32_t>(std::max(Laufstand.Diagrammelemente, 0))) {
      Ausgeben(Art::Null);
    } else {
      Ausgeben(Befehlsart(B.Was), static_cast<int32_t>(B.Element));
    }
  }
  if (Hoehe == 0) {
    Ausgeben(Art::Null);
  }
  while (Hoehe > 1) {
    Ausgeben(Art::Und);
  }
}

Termprogramm Termprogramm::Oder(const Termprogramm& A, const Termprogramm& B) {
  Termprogramm E = A;
  // An empty program on either side counts as the empty set: here it is filled in for A, for B by
  // the Ausgeben call for Oder.
  if (E.Hoehe == 0) {
    E.Ausgeben(Art::Null);
  }
  E.Anhaengen(B);
  E.Ausgeben(Art::Oder);
  return E;
}

void Termprogramm::Anhaengen(const Termprogramm& B) {
  // B runs on top of the values already there, so with Hoehe 1 and B.Tiefe 2 the stack reaches 3.
  // This has to be computed before Hoehe grows.
  Tiefe = std::max(Tiefe, Hoehe + B.Tiefe);
  Befehle.insert(Befehle.end(), B.Befehle.begin(), B.Befehle.end());
  Hoehe += B.Hoehe;
}

// Die Regionen je Urteilsart aus den Programmen von Subjekt und Praedikat (Menge_der_Art).
Termprogramm Termprogramm::Urteil(Termprogramm S, const Termprogramm& P, Urteilsart U) {
  Urteilsmenge M = Menge_der_Art(U);
  if (M.Wie == Verknuepfung::Keine) {
    return Termprogramm();
  }
  if (M.Subjekt_verneint) {
    S.Ausgeben(Art::Nicht);
  }
  if (M.Wie == Verknuepfung::Nur_Subjekt) {
    return S;
  }
  S.Anhaengen(P);
  if (M.Praedikat_verneint) {
    S.Ausgeben(Art::Nicht);
  }
  S.Ausgeben(M.Wie == Verknuepfung::Entweder ? Art::Xor : Art::Und);
  return S;
}

Termprogramm Termprogramm::Urteil(const char* Subjekt, const char* Praedikat, int Num) {
  Urteilsart A;
  if (!Art_der_Nummer(Num, A)) {
    return Termprogramm();
  }
  return Urteil(Termprogramm(Subjekt), Termprogramm(Praedikat), A);
}

Termprogramm Urteilsprogramm(const Term& Subjekt, const Term& Praedikat, Urteilsart Art) {
  return Termprogramm::Urteil(Termprogramm(Subjekt), Termprogramm(Praedikat), Art);
}

Termprogramm Urteilsprogramm(const Urteil& U) {
  return Urteilsprogramm(U.Subjekt, U.Praedikat, U.Art);
}

// ============================================================================================
// Auswertung
// ============================================================================================

namespace {

Boolean Zweistellig(Termprogramm::Art a) {
  return a == Termprogramm::Art::Und || a == Termprogramm::Art::Oder ||
         a == Termprogramm::Art::Folgt || a == Termprogramm::Art::Aequi ||
         a == Termprogramm::Art::Xor;
}

// Links[i] = Links[i] a e(w0 + i) fuer die Worte e des Elements an Stelle j (verneint: ~e).
template <typename Wort>
void Verknuepfen(Termprogramm::Art a, Wort e, uint64_t w0, uint64_t anzahl, uint64_t* Links) {
  // The word index given to e is counted from the start of the diagram, while Links is counted
  // from the start of the block. Links is the left operand, which matters for Folgt. Bits beyond
  // the last region may turn to 1 here; Auswerten trims them at the end.
  switch (a) {
  case Termprogramm::Art::Und:
    for (uint64_t i = 0; i < anzahl; i++) {
      Links[i] &= e(w0 + i);
    }
    break;
  case Termprogramm::Art::Oder:
    for (uint64_t i = 0; i < anzahl; i++) {
      Links[i] |= e(w0 + i);
    }
    break;
  case Termprogramm::Art::Folgt:
    for (uint64_t i = 0; i < anzahl; i++) {
      Links[i] = ~Links[i] | e(w0 + i);
    }
    break;
  case Termprogramm::Art::Aequi:
    for (uint64_t i = 0; i < anzahl; i++) {
      Links[i] = ~(Links[i] ^ e(w0 + i));
    }
    break;
  default:  // Xor
    for (uint64_t i = 0; i < anzahl; i++) {
      Links[i] ^= e(w0 + i);
    }
    break;
  }
}

void Verknuepfen_mit_Element(Termprogramm::Art a, int32_t j, Boolean Verneint, uint64_t w0,
                             uint64_t anzahl, uint64_t* Links) {
  uint64_t Umkehr = Verneint ? ~uint64_t{0} : 0;
  if (j < 6) {
    // XOR with all ones negates the pattern once, before the loop.
    uint64_t M = Muster[j] ^ Umkehr;
    Verknuepfen(
        a, [M](uint64_t) { return M; }, w0, anzahl, Links);
    return;
  }
  int Bit = std::min(j - 6, 63);
  // For positions the word index cannot hold, the mask 0 gives the empty set just as
  // Element_fuellen does, and the shift stays at 63.
  uint64_t Maske = j - 6 >= 63 ? 0 : 1;
  // Spreads one bit over a word: 0 - 1 is all ones, 0 - 0 is 0. For position 6 and word 3 the bit
  // is 1, so the word is full, or empty when negated.
  Verknuepfen(
      a, [Bit, Maske, Umkehr](uint64_t w) { return (uint64_t{0} - ((w >> Bit) & Maske)) ^ Umkehr; },
      w0, anzahl, Links);
}

}  // namespace

// Der unterste Platz des Stapels ist Ziel selbst, so dass das Ergebnis ohne Kopie dort steht;
// die Plaetze darueber liegen in Stapel.
uint64_t Termprogramm::Stapelworte(uint64_t anzahl) const {
  // A program of Tiefe 3 on 1024 words needs 2 * 1024 words here. At least one place is reserved
  // even when Ziel alone would do.
  return static_cast<uint64_t>(std::max(Tiefe - 1, 1)) * anzahl;
}

ORBEL_MASCHINENNAH void Termprogramm::Auswerten(uint64_t w0, uint64_t anzahl, uint64_t* Ziel,
                                                std::vector<uint64_t>& Stapel) const {
  size_t Noetig = Stapelworte(anzahl);
  if (Stapel.size() < Noetig) {
    Stapel.resize(Noetig);
  }
  auto Platz = [&](int32_t h) {
    return h == 0 ? Ziel : Stapel.data() + static_cast<size_t>(h - 1) * anzahl;
  };
  int32_t h = 0;  // belegte Plaetze
  for (size_t b = 0; b < Befehle.size(); b++) {
    const Befehl& B = Befehle[b];
    // Ein Element, vielleicht verneint, als rechter Operand des folgenden zweistelligen
    // Befehls: ohne eigenen Platz, Wort fuer Wort gerechnet.
    if (B.Was == Art::Element && h >= 1) {
      size_t Op = b + 1;
      Boolean Verneint = Op < Befehle.size() && Befehle[Op].Was == Art::Nicht;
      Op += Verneint ? 1 : 0;
      if (Op < Befehle.size() && Zweistellig(Befehle[Op].Was)) {
        Verknuepfen_mit_Element(Befehle[Op].Was, B.Stelle, Verneint, w0, anzahl, Platz(h - 1));
        b = Op;
        continue;
      }
    }
    if (B.Was == Art::Element || B.Was == Art::Eins || B.Was == Art::Null) {
      uint64_t* Neu = Platz(h++);
      if (B.Was == Art::Element) {
        Element_fuellen(B.Stelle, w0, anzahl, Neu);
      } else {
        std::fill(Neu, Neu + anzahl, B.Was == Art::Eins ? ~uint64_t{0} : uint64_t{0});
      }
      continue;
    }
    if (B.Was == Art::Nicht) {
      uint64_t* Oben = Platz(h - 1);
      for (uint64_t i = 0; i < anzahl; i++) {
        Oben[i] = ~Oben[i];
      }
      continue;
    }
    uint64_t* Links = Platz(h - 2);
    const uint64_t* Rechts = Platz(h - 1);
    h--;
    switch (B.Was) {
    case Art::Und:
      for (uint64_t i = 0; i < anzahl; i++) {
        Links[i] &= Rechts[i];
      }
      break;
    case Art::Oder:
      for (uint64_t i = 0; i < anzahl; i++) {
        Links[i] |= Rechts[i];
      }
      break;
    case Art::Folgt:
      for (uint64_t i = 0; i < anzahl; i++) {
        Links[i] = ~Links[i] | Rechts[i];
      }
      break;
    case Art::Aequi:
      for (uint64_t i = 0; i < anzahl; i++) {
        Links[i] = ~(Links[i] ^ Rechts[i]);
      }
      break;
    default:  // Xor
      for (uint64_t i = 0; i < anzahl; i++) {
        Links[i] ^= Rechts[i];
      }
      break;
    }
  }
  if (h <= 0) {
    std::fill(Ziel, Ziel + anzahl, uint64_t{0});
    return;
  }
  if (w0 + anzahl == Regionenworte()) {
    Ziel[anzahl - 1] &= Randmaske();
  }
}

// Keeps the stack at about 2^18 words in total. Up to Tiefe 256 a block has the full 1024 words,
// at Tiefe 1024 it has 256, and it never drops below 1.
uint64_t Blockworte(int32_t Tiefe) {
  uint64_t t = static_cast<uint64_t>(std::max(Tiefe, 1));
  return std::clamp<uint64_t>((uint64_t{1} << 18) / t, 1, 1024);
}

// Der Stapel bleibt klein, wie tief der Term auch verschachtelt ist (Blockworte).
Blockauswertung::Blockauswertung(const Termprogramm& P) : Programm(P), Gesamt(Regionenworte()) {
  // A small diagram gets one block of its full size; two elements need a single word.
  Block = std::min(Blockworte(P.Tiefe), Gesamt);
  Ergebnis.resize(Block);
}

// Computes the next block and returns false once the diagram is done. The buffer is reused, so the
// words of a block must be used before the next call.
Boolean Blockauswertung::Naechster() {
  // The first call must not move on, or block 0 would be skipped. After the end Zahl is 0, so
  // further calls stay at the end.
  if (Begonnen) {
    Start += Zahl;
  }
  Begonnen = true;
  if (Start >= Gesamt) {
    Zahl = 0;
    return false;
  }
  // The last block may be shorter: with 1024 words and blocks of 873, the second one has 151.
  Zahl = std::min(Block, Gesamt - Start);
  Programm.Auswerten(Start, Zahl, Ergebnis.data(), Stapel);
  return true;
}

Regionen Generate_Menge(const char* Begriff) {
  return Menge_des_Programms(Termprogramm(Begriff));
}

Regionen Generate_Menge(const Term& T) {
  return Menge_des_Programms(Termprogramm(T));
}

// Jedes Wort wird geschrieben, gleich in die Menge: fuer eine grosse Menge Stueck fuer Stueck
// auf allen Faeden (ein stiller Lauf, wie die Mengenoperationen), sonst blockweise.
Regionen Menge_des_Programms(const Termprogramm& P) {
  Regionen M(Regionenzahl(), Unbeschrieben);
  uint64_t Worte = M.Worte.size();
  uint64_t Block = std::min(Blockworte(P.Tiefe), std::max<uint64_t>(Worte, 1));
  auto Bereich = [&](uint64_t von, uint64_t n, std::vector<uint64_t>& Stapel) {
    for (uint64_t i = 0; i < n; i += Block) {
      P.Auswerten(von + i, std::min(Block, n - i), M.Worte.data() + von + i, Stapel);
    }
  };
  if (Worte < Parallel_ab || Regionenlauf::Im_Lauf()) {
    std::vector<uint64_t> Stapel(P.Stapelworte(Block));
    Bereich(0, Worte, Stapel);
    return M;
  }
  Regionenlauf Lauf(Worte, true);
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, P.Stapelworte(Block), 0);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    Bereich(Lauf.Anfang(Stueck), Lauf.Laenge(Stueck), Speicher[Faden].Stapel);
  });
  return M;
}

// ============================================================================================
// Regionslisten: die Schnittstelle nach aussen
// ============================================================================================

List* Menge_zu_Liste(const Regionen& M) {
  // The list comes out in ascending order, which UND, ODER and NICHT need for their single pass.
  // It holds one node per region, so a full set of 20 elements makes over a million nodes.
  List* L = new List;
  for (uint64_t r = M.Naechste(0); r < M.Anzahl(); r = M.Naechste(r + 1)) {
    L->Append(new Feldnummer(static_cast<uint32_t>(r)), L->Last);
  }
  return L;
}

// Order and repeated numbers in the list do not matter. A null list gives the empty set, and
// numbers beyond the diagram are skipped because they have no bit.
Regionen Liste_zu_Menge(List* L) {
  Regionen M(Regionenzahl());
  if (L == nullptr) {
    return M;
  }
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    uint64_t r = static_cast<Feldnummer*>(N)->Nummer;
    if (r < M.Anzahl()) {
      M.Setze(r);
    }
  }
  return M;
}

List* Generate_Liste(char*& Begriff) {
  return Menge_zu_Liste(Generate_Menge(Begriff));
}

List* Generate_GrundListe(char*& GElement) {
  // A single name is itself a term, so it takes the same way as Generate_Liste.
  return Menge_zu_Liste(Generate_Menge(GElement));
}

// Makes new nodes holding the same numbers; a null list gives an empty list, not null.
List* CopyL(List* L) {
  List* Kopie = new List;
  if (L == nullptr) {
    return Kopie;
  }
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    Kopie->Append(new Feldnummer(static_cast<Feldnummer*>(N)->Nummer), Kopie->Last);
  }
  return Kopie;
}

namespace {

uint32_t Nummer_von(Node* N) {
  return static_cast<Feldnummer*>(N)->Nummer;
}

}  // namespace

// Schnitt zweier aufsteigender Listen in einem gemeinsamen Durchlauf.
List* UND(List* A, List* B) {
  List* E = new List;
  Node* a = A != nullptr ? A->First() : nullptr;
  Node* b = B != nullptr ? B->First() : nullptr;
  while (a != nullptr && b != nullptr) {
    uint32_t x = Nummer_von(a);
    uint32_t y = Nummer_von(b);
    if (x == y) {
      E->Append(new Feldnummer(x), E->Last);
    }
    // On equal numbers both conditions hold and both lists move on. For {1, 3} and {3, 5}: 1 is
    // passed over, 3 is taken, then the first list ends.
    if (x <= y) {
      a = A->Next(a);
    }
    if (y <= x) {
      b = B->Next(b);
    }
  }
  return E;
}

// Vereinigung: Mischen, jede Nummer einmal.
List* ODER(List* A, List* B) {
  List* E = new List;
  Node* a = A != nullptr ? A->First() : nullptr;
  Node* b = B != nullptr ? B->First() : nullptr;
  while (a != nullptr || b != nullptr) {
    // The 0 only fills in for a list that has ended; the null checks here and below keep it from
    // being taken for region 0. {0, 2} and {2, 3} give 0, 2, 3.
    uint32_t x = a != nullptr ? Nummer_von(a) : 0;
    uint32_t y = b != nullptr ? Nummer_von(b) : 0;
    uint32_t z = a == nullptr ? y : (b == nullptr ? x : std::min(x, y));
    E->Append(new Feldnummer(z), E->Last);
    if (a != nullptr && x == z) {
      a = A->Next(a);
    }
    if (b != nullptr && y == z) {
      b = B->Next(b);
    }
  }
  return E;
}

// Komplement in 0 .. 2^Diagrammelemente-1: alle Zaehlerwerte, die in der Liste fehlen.
List* NICHT(List* A) {
  // With 8 regions and the list {1, 4} the result is 0, 2, 3, 5, 6, 7. A null list gives all
  // regions.
  List* E = new List;
  uint64_t N = Regionenzahl();
  uint64_t Zaehler = 0;
  if (A != nullptr) {
    for (Node* a = A->First(); a != nullptr; a = A->Next(a)) {
      uint64_t x = Nummer_von(a);
      for (; Zaehler < x && Zaehler < N; Zaehler++) {
        E->Append(new Feldnummer(static_cast<uint32_t>(Zaehler)), E->Last);
      }
      // Taking the maximum keeps the counter from going back on a repeated number, which would
      // append regions twice.
      Zaehler = std::max(Zaehler, x + 1);
    }
  }
  for (; Zaehler < N; Zaehler++) {
    E->Append(new Feldnummer(static_cast<uint32_t>(Zaehler)), E->Last);
  }
  return E;
}

// Zero and negative n give 1. From 62 on the result stays at 2^62, which keeps the shift below the
// sign bit of a 64-bit long.
long zweihoch(long n) {
  if (n <= 0) {
    return 1;
  }
  return 1L << std::min(n, 62L);
}
