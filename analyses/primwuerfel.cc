#include "analyses/primwuerfel.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyses/zerlegung.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "foundation/maschinencode.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

namespace {

// ---------------------------------------------------------------------------------------
// Hilfen fuer Wuerfel
// ---------------------------------------------------------------------------------------

// Hoechstens so viele Elemente nimmt die teilende Suche ins Bitfeld (ein Bit je Region, bei 30
// Elementen 128 MiB); mehr baut das Diagramm nie (MaxGrundelemente). Darueber geht die Suche
// den paarweisen Weg.
constexpr int Bitfeldgrenze = 30;

// 2^Beganz - 1: alle Elemente; zugleich der ganze Raum als Nummer2.
unsigned long Vollmaske() {
  if (Beganz <= 0) {
    return 0;
  }
  if (Beganz >= 64) {
    return ~0UL;
  }
  return (1UL << Beganz) - 1;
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
Boolean Enthalten_in(uint32_t p1, uint32_t p2, uint32_t q1, uint32_t q2) {
  return (p1 & q1) == q1 && (p2 | q2) == q2;
}

// Nummer2 eines Wuerfels der Zerlegung: seine festen Einsen und seine freien Bits.
uint32_t Nummer2_von(const Festwuerfel& w, uint32_t Voll) {
  return w.Eins | (Voll & ~w.Fest);
}

// Haengt eine Kopie des Wuerfels hinten an.
void Anhaengen(List* Liste, uint32_t N1, uint32_t N2) {
  Liste->Append(new Feldklammer(N1, N2, false), Liste->Last);
}

// Schreibt das Urteil eines einzelnen Wuerfels, wie die teilende Suche es sofort tut.
void Einzeln_ausgeben(uint32_t N1, uint32_t N2, Boolean Allgemein) {
  List Einer;
  Anhaengen(&Einer, N1, N2);
  UrteilsAusgabe(&Einer, Allgemein, false, 0);
}

// Wahr, wenn jeder Wuerfel der Liste gueltig ist (Nummer1 in Nummer2, nichts oberhalb von
// Beganz) und keiner doppelt vorkommt. Nur solche Eingaben nehmen den schnellen Weg der
// verschmelzenden Suche; alle anderen gehen den paarweisen.
Boolean Saubere_Eingabe(List* Liste) {
  unsigned long Voll = Vollmaske();
  std::unordered_set<uint64_t> Gesehen;
  Gesehen.reserve(Liste->Eintraege * 2 + 1);
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    if ((F->Nummer1 & ~F->Nummer2) != 0 || (F->Nummer2 & ~Voll) != 0) {
      return false;
    }
    if (!Gesehen.insert(Schluessel(F->Nummer1, F->Nummer2)).second) {
      return false;
    }
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Bitzaehlung und Verschmelzung
// ---------------------------------------------------------------------------------------

uint64_t Zerlegungsgrenze() {
  return std::clamp<uint64_t>(Verfuegbarer_Speicher() / 64, uint64_t{1} << 16, uint64_t{1} << 24);
}

ORBEL_MASCHINENNAH int Eins(unsigned long Num) {
  return std::popcount(Num & Vollmaske());
}

int Null(unsigned long Num) {
  return (Beganz > 0 ? Beganz : 0) - Eins(Num);
}

// Verschmelzbar sind zwei Wuerfel, deren Unterschied in beiden Nummern derselbe ist und aus
// genau einem Bit besteht: gleiche freie Bits, ein festes Bit verschieden.
Boolean Quine(unsigned long ANum1, unsigned long ANum2, unsigned long ANum3, unsigned long ANum4,
              unsigned long& Num1, unsigned long& Num2) {
  Num1 = ANum1 ^ ANum3;
  Num2 = ANum2 ^ ANum4;
  if (Num1 != Num2 || Eins(Num1) != 1) {
    return false;
  }
  Num1 = ANum1 & ANum3;
  Num2 = ANum2 | ANum4;
  return true;
}

List* Neue_Gruppen() {
  List* Gruppen = new List;
  for (int i = 0; i <= std::max(Beganz, 0); i++) {
    Gruppen->Append(new Zwischenergebnis(new List, i), Gruppen->Last);
  }
  return Gruppen;
}

std::vector<List*> Gruppenfeld(List* Gruppen) {
  std::vector<List*> Feld;
  for (Node* N = Gruppen->First(); N != nullptr; N = Gruppen->Next(N)) {
    Feld.push_back(static_cast<Zwischenergebnis*>(N)->Liste);
  }
  return Feld;
}

List* Gruppenliste(List* Liste5, int Gruppe) {
  for (Node* N = Liste5->First(); N != nullptr; N = Liste5->Next(N)) {
    if (static_cast<Zwischenergebnis*>(N)->Nummer == Gruppe) {
      return static_cast<Zwischenergebnis*>(N)->Liste;
    }
  }
  return nullptr;
}

void Neuer_Eintrag(unsigned long Num1, unsigned long Num2, List* Liste5) {
  List* Ziel = Gruppenliste(Liste5, Null(Num2));
  if (Ziel == nullptr) {
    return;
  }
  for (Node* N = Ziel->First(); N != nullptr; N = Ziel->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    if (F->Nummer1 == Num1 && F->Nummer2 == Num2) {
      return;
    }
  }
  Anhaengen(Ziel, static_cast<uint32_t>(Num1), static_cast<uint32_t>(Num2));
}

// ---------------------------------------------------------------------------------------
// Verschmelzende Suche
// ---------------------------------------------------------------------------------------

// Vorbedingung: die Wuerfel von Pliste liegen in den untersten Beganz Bits.
// Nachbedingung: Ergebnis wie beschrieben; Pliste unveraendert.
//
// Jeder Durchgang vergleicht jeden Wuerfel der Gruppe i mit jedem der Gruppe i+1.
List* BottomUpDeduktion_paarweise(List* Pliste) {
  List* Gruppen = Neue_Gruppen();
  std::vector<List*> Feld = Gruppenfeld(Gruppen);
  for (Node* N = Pliste->First(); N != nullptr; N = Pliste->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    Anhaengen(Feld[Null(F->Nummer2)], F->Nummer1, F->Nummer2);
  }
  List* Ergebnis = new List;
  Boolean verschmolzen = true;
  while (verschmolzen && !Abgebrochen()) {
    verschmolzen = false;
    List* Neue = Neue_Gruppen();
    for (int i = 0; i < Beganz && !Abgebrochen(); i++) {
      for (Node* A = Feld[i]->First(); A != nullptr; A = Feld[i]->Next(A)) {
        Feldklammer* a = static_cast<Feldklammer*>(A);
        for (Node* B = Feld[i + 1]->First(); B != nullptr; B = Feld[i + 1]->Next(B)) {
          Feldklammer* b = static_cast<Feldklammer*>(B);
          unsigned long N1 = 0;
          unsigned long N2 = 0;
          if (Quine(a->Nummer1, a->Nummer2, b->Nummer1, b->Nummer2, N1, N2)) {
            a->Benutzt = true;
            b->Benutzt = true;
            verschmolzen = true;
            Neuer_Eintrag(N1, N2, Neue);
          }
        }
      }
    }
    // Was sich nicht vergroessern liess, ist prim.
    for (List* G : Feld) {
      for (Node* N = G->First(); N != nullptr; N = G->Next(N)) {
        Feldklammer* F = static_cast<Feldklammer*>(N);
        if (!F->Benutzt) {
          Anhaengen(Ergebnis, F->Nummer1, F->Nummer2);
        }
      }
    }
    delete Gruppen;
    Gruppen = Neue;
    Feld = Gruppenfeld(Gruppen);
  }
  delete Gruppen;
  return Ergebnis;
}

namespace {

struct Wuerfel {
  uint32_t N1;  // feste Einsen
  uint32_t N2;  // feste Einsen und freie Bits
  Boolean Benutzt;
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
  Boolean Eintragen(uint64_t k, uint32_t w) {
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

}  // namespace

// Dieselben Durchgaenge wie paarweise, aber ohne Vergleich aller Paare: ein Wuerfel a der
// Gruppe i verschmilzt genau mit den Wuerfeln, die aus a entstehen, wenn eine feste Eins zu
// einer festen Null wird (sie stehen in Gruppe i+1). Diese werden in einer Tabelle
// nachgeschlagen und in ihrer Listenreihenfolge genommen, so dass die neuen Gruppen in
// derselben Reihenfolge entstehen wie beim Vergleich aller Paare.
namespace {

// Die Durchgaenge der verschmelzenden Suche auf Gruppen (Gruppe i: die Wuerfel mit i festen
// Nullen, in Eingabereihenfolge); die Primwuerfel kommen ans Ende von Ergebnis.
ORBEL_MASCHINENNAH void Verschmelzen(std::vector<std::vector<Wuerfel>> Gruppen, List* Ergebnis) {
  int n = static_cast<int>(Gruppen.size()) - 1;
  std::vector<std::pair<uint32_t, uint32_t>> Partner;  // (Platz in Gruppe i+1, Bit)
  Boolean verschmolzen = true;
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
    std::vector<std::vector<Wuerfel>> Neue(n + 1);
    Wuerfeltabelle Schon_da(Zahl);
    for (int i = 0; i < n && !Abgebrochen(); i++) {
      Fortschritt_melden(static_cast<uint64_t>(i), static_cast<uint64_t>(n));
      for (Wuerfel& a : Gruppen[i]) {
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
    for (const auto& G : Gruppen) {
      for (const Wuerfel& W : G) {
        if (!W.Benutzt) {
          Anhaengen(Ergebnis, W.N1, W.N2);
        }
      }
    }
    Gruppen = std::move(Neue);
  }
}

}  // namespace

// Dieselben Durchgaenge wie paarweise, aber ohne Vergleich aller Paare: ein Wuerfel a der
// Gruppe i verschmilzt genau mit den Wuerfeln, die aus a entstehen, wenn eine feste Eins zu
// einer festen Null wird (sie stehen in Gruppe i+1). Diese werden in einer Tabelle
// nachgeschlagen und in ihrer Listenreihenfolge genommen, so dass die neuen Gruppen in
// derselben Reihenfolge entstehen wie beim Vergleich aller Paare.
List* BottomUpDeduktion(List* Pliste) {
  if (!Saubere_Eingabe(Pliste)) {
    return BottomUpDeduktion_paarweise(Pliste);
  }
  int n = Beganz > 0 ? Beganz : 0;
  std::vector<std::vector<Wuerfel>> Gruppen(n + 1);
  for (Node* N = Pliste->First(); N != nullptr; N = Pliste->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    Gruppen[Null(F->Nummer2)].push_back({F->Nummer1, F->Nummer2, false});
  }
  List* Ergebnis = new List;
  Verschmelzen(std::move(Gruppen), Ergebnis);
  return Ergebnis;
}

namespace {

// Vorbedingung: die Menge haelt 2^n Regionen, n <= 30.
//
// Das Verschmelzen aufsteigender Regionen liefert die Primwuerfel nach Durchgang (Zahl der
// freien Bits), dann nach Gruppe (Zahl der festen Nullen), dann in der Reihenfolge ihres
// Entstehens, und die ist nach Nummer2, dann Nummer1: in Durchgang 0 sind es die Regionen
// selbst; ein Wuerfel entsteht zuerst aus dem Paar, dessen Teil mit der Eins vorn steht, und
// das ist der mit seinem niedrigsten freien Bit fest 1 (gleiches Nummer2, kleinstes
// Nummer1), so dass sich die Ordnung von Durchgang zu Durchgang vererbt.
// Die Primwuerfel P der Zerlegung in dieser Reihenfolge ans Ende von Ergebnis.
void Von_unten_ordnen(std::vector<Festwuerfel> P, List* Ergebnis) {
  uint32_t Voll = static_cast<uint32_t>(Vollmaske());
  auto Rang = [Voll](const Festwuerfel& w) {
    uint32_t N2 = Nummer2_von(w, Voll);
    return std::make_tuple(-std::popcount(w.Fest), std::popcount(w.Fest & ~w.Eins), N2, w.Eins);
  };
  std::sort(P.begin(), P.end(),
            [&](const Festwuerfel& a, const Festwuerfel& b) { return Rang(a) < Rang(b); });
  for (const Festwuerfel& w : P) {
    Anhaengen(Ergebnis, w.Eins, Nummer2_von(w, Voll));
  }
}

Boolean Von_unten_zerlegt(const Regionen& M, int n, List* Ergebnis) {
  bool Erschoepft = true;
  std::vector<Festwuerfel> P =
      Primwuerfel_zerlegt(M.Worte.data(), n, n, Zerlegungsgrenze(), Erschoepft);
  if (Erschoepft) {
    return false;
  }
  Von_unten_ordnen(std::move(P), Ergebnis);
  return true;
}

// Die Regionen in ihre Gruppen und verschmolzen (hoechstens so viele, wie das Verschmelzen
// vertraegt, oder die Zerlegung war erschoepft).
template <typename Jede_Region>
List* Von_unten_verschmolzen(int n, Jede_Region Fuer_jede) {
  std::vector<std::vector<Wuerfel>> Gruppen(n + 1);
  Fuer_jede([&](uint32_t R) { Gruppen[Null(R)].push_back({R, R, false}); });
  List* Ergebnis = new List;
  Verschmelzen(std::move(Gruppen), Ergebnis);
  return Ergebnis;
}

}  // namespace

// Die Regionen aufsteigend als einzelne Wuerfel, wie Menge_zu_Wuerfeln sie liefert, aber ohne
// Liste: jede gleich in ihre Gruppe. Grosse Mengen zerlegt die Suche, statt zu verschmelzen.
List* BottomUpDeduktion_Menge(const Regionen& M) {
  int n = Beganz > 0 ? Beganz : 0;
  if (n <= Bitfeldgrenze && M.Anzahl() == Regionen_der_Ebene(n) && Zerlegen_lohnt(M.Worte)) {
    List* Ergebnis = new List;
    if (Von_unten_zerlegt(M, n, Ergebnis)) {
      return Ergebnis;
    }
    delete Ergebnis;
  }
  return Von_unten_verschmolzen(n, [&](auto Nimm) {
    for (uint64_t r = M.Naechste(0); r < M.Anzahl(); r = M.Naechste(r + 1)) {
      Nimm(static_cast<uint32_t>(r));
    }
  });
}

List* BottomUpDeduktion_duenn(const Duenne_Regionen& M) {
  int n = Beganz > 0 ? Beganz : 0;
  if (n <= Bitfeldgrenze && M.Anzahl == Regionen_der_Ebene(n) && M.Zahl() > Verschmelzungsgrenze) {
    bool Erschoepft = true;
    std::vector<Festwuerfel> P = Primwuerfel_zerlegt_duenn(
        M.Nummern.data(), M.Worte.data(), M.Worte.size(), n, n, Zerlegungsgrenze(), Erschoepft);
    if (!Erschoepft) {
      List* Ergebnis = new List;
      Von_unten_ordnen(std::move(P), Ergebnis);
      return Ergebnis;
    }
  }
  return Von_unten_verschmolzen(n, [&](auto Nimm) {
    for (size_t i = 0; i < M.Worte.size(); i++) {
      for (uint64_t w = M.Worte[i]; w != 0; w &= w - 1) {
        Nimm(static_cast<uint32_t>(M.Nummern[i] * 64 + static_cast<uint64_t>(std::countr_zero(w))));
      }
    }
  });
}

ORBEL_MASCHINENNAH Boolean Zerlegen_lohnt(std::span<const uint64_t> Worte) {
  uint64_t z = 0;
  for (uint64_t w : Worte) {
    if (w != 0 && (z += static_cast<uint64_t>(std::popcount(w))) > Verschmelzungsgrenze) {
      return true;
    }
  }
  return false;
}

uint64_t Verschmelzungsbytes(uint64_t Zahl) {
  // Je Wuerfel: sein Platz in den alten und den neuen Gruppen, je ein Platz in den zwei
  // Tabellen, die bis zum Achtfachen der Wuerfelzahl wachsen (Schluessel und Wert), und
  // hoechstens ein Listenknoten im Ergebnis (mit 16 Bytes fuer die Speicherverwaltung).
  return Zahl * (2 * sizeof(Wuerfel) + 2 * 8 * (sizeof(uint64_t) + sizeof(uint32_t)) +
                 sizeof(Feldklammer) + 16);
}

// ---------------------------------------------------------------------------------------
// Teilende Suche
// ---------------------------------------------------------------------------------------

List* NeueEbene(List* LetzteEbene, unsigned long Vergleich) {
  unsigned long Voll = Vollmaske();
  List* Ergebnis = new List;
  for (Node* N = LetzteEbene->First(); N != nullptr; N = LetzteEbene->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    unsigned long Frei = F->Nummer2 ^ F->Nummer1;
    unsigned long Fest = Voll ^ Frei;
    int h = std::bit_width(Fest);  // geteilt wird oberhalb des hoechsten festen Bits
    unsigned long Teilung = h >= 32 ? 0 : ((Vergleich ^ Frei) >> h);
    for (int j = h; Teilung != 0; j++, Teilung >>= 1) {
      if ((Teilung & 1) == 0) {
        continue;
      }
      uint32_t Bit = uint32_t{1} << j;
      Anhaengen(Ergebnis, F->Nummer1, F->Nummer2 & ~Bit);
      Anhaengen(Ergebnis, F->Nummer1 | Bit, F->Nummer2);
    }
  }
  return Ergebnis;
}

unsigned long MaximumMaske(Boolean Allgemein) {
  unsigned long Maske = 0;
  const Modell& Mo = Laufstand.Aufgabenmodell;
  for (size_t i = 0; i < Mo.Praemissen.size() && i < Mo.Masken.size(); i++) {
    unsigned long m = Mo.Masken[i].Maske32();
    Urteilsart Art = Mo.Praemissen[i].Art;
    if (Allgemein) {
      if (Allgemeine_Art(Art) && Eins(m) > Eins(Maske)) {
        Maske = m;
      } else if (Individuelle_Art(Art)) {
        Maske = Vollmaske();
      }
    } else if (!Allgemeine_Art(Art) && Eins(m) > Eins(Maske)) {
      Maske = m;
    }
  }
  return Maske;
}

// Vorbedingung: AnfangsListe haelt einzelne Regionen ohne Doppelte.
//
// Zaehlt fuer jeden Kandidaten alle Eintraege der Liste durch und prueft jeden ueberdeckten
// Kandidaten gegen alle bisherigen Ergebnisse.
List* TopDownDeduktion_paarweise(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein) {
  unsigned long Voll = Vollmaske();
  unsigned long Vergleich = 0;
  if (!AnfangsListe->Empty()) {
    Feldklammer* Letzter = static_cast<Feldklammer*>(AnfangsListe->Last);
    Vergleich = Letzter->Nummer2 ^ Letzter->Nummer1;
  }
  int L = Beganz;
  int EndEbene = Beganz - Eins(MaximumMaske(Allgemein));
  List* Ergebnis = new List;
  if (AnfangsListe->Eintraege == Regionen_der_Ebene(Beganz)) {
    Anhaengen(Ergebnis, 0, static_cast<uint32_t>(Voll));
    if (Direkte_Ausgabe) {
      Einzeln_ausgeben(0, static_cast<uint32_t>(Voll), Allgemein);
    }
    return Ergebnis;
  }
  List* Kandidaten = new List;
  Anhaengen(Kandidaten, 0, static_cast<uint32_t>(Voll));
  while (L >= EndEbene && AnfangsListe->Eintraege < Regionen_der_Ebene(L) && !Abgebrochen()) {
    List* Neu = NeueEbene(Kandidaten, Vergleich);
    delete Kandidaten;
    Kandidaten = Neu;
    L--;
  }
  while (L >= EndEbene && !Abgebrochen()) {
    Node* N = Kandidaten->First();
    while (N != nullptr) {
      Node* Weiter = Kandidaten->Next(N);
      Feldklammer* c = static_cast<Feldklammer*>(N);
      uint64_t Zahl = 0;
      for (Node* E = AnfangsListe->First(); E != nullptr; E = AnfangsListe->Next(E)) {
        Feldklammer* e = static_cast<Feldklammer*>(E);
        if (Enthalten_in(e->Nummer1, e->Nummer2, c->Nummer1, c->Nummer2)) {
          Zahl++;
        }
      }
      if (Zahl == Regionen_der_Ebene(L)) {
        Boolean schon = false;
        for (Node* R = Ergebnis->First(); R != nullptr && !schon; R = Ergebnis->Next(R)) {
          Feldklammer* r = static_cast<Feldklammer*>(R);
          schon = Enthalten_in(c->Nummer1, c->Nummer2, r->Nummer1, r->Nummer2);
        }
        if (!schon) {
          Anhaengen(Ergebnis, c->Nummer1, c->Nummer2);
          if (Direkte_Ausgabe) {
            Einzeln_ausgeben(c->Nummer1, c->Nummer2, Allgemein);
          }
        }
        Kandidaten->Remove(c);
      } else if (Zahl == 0) {
        Kandidaten->Remove(c);
      }
      N = Weiter;
    }
    L--;
    if (L >= EndEbene) {
      List* Neu = NeueEbene(Kandidaten, Vergleich);
      delete Kandidaten;
      Kandidaten = Neu;
    }
  }
  delete Kandidaten;
  return Ergebnis;
}

namespace {

// Wie ein Wuerfel in der Menge liegt: gar nicht, teilweise oder ganz.
enum class Lage : uint8_t { Leer, Teil, Voll };

// Die Regionen einer sauberen Eingabe als Bitfeld (Bit r%64 von Wort r/64) fuer die
// schnelle teilende Suche. Ein Wuerfel mit festen Bits ab Bit 6 liegt nur in den Worten,
// deren Nummer diese Bits traegt; die festen Bits darunter waehlen ein Muster im Wort.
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

  // Nimmt Region r auf; falsch, wenn sie schon drin war. Nur fuer ein eigenes Feld.
  Boolean Setze(uint32_t r) {
    uint64_t Bit = uint64_t{1} << (r & 63);
    Boolean neu = (Eigene[r >> 6] & Bit) == 0;
    Eigene[r >> 6] |= Bit;
    return neu;
  }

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
    Boolean Drin = false;
    Boolean Draussen = false;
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

}  // namespace

namespace {

using Wuerfelfeld = std::vector<std::pair<uint32_t, uint32_t>>;  // (Nummer1, Nummer2)

// Bis zu so vielen Ergebnissen sperrt die teilende Suche Teilungen, die nur in ein Ergebnis
// fuehren. Die Sperre spart nur Arbeit (die gesperrten Teile wuerden spaeter verworfen), ihr
// Vergleich kostet aber je Kandidat einen Schritt je Ergebnis; darueber bleibt sie aus.
constexpr size_t Sperrgrenze = 1024;

// Unter so vielen festen Bits prueft die teilende Suche einen ueberdeckten Kandidaten ueber
// alle Teilmengen seiner festen Bits in der Tabelle der Funde, sonst durch Vergleich mit jedem
// Ergebnis. Beide Wege entscheiden dasselbe; die Grenze haelt das Durchgehen unter 2^20
// Nachschlagen je Kandidat, auch wenn es viele Ergebnisse gibt.
constexpr int Teilmengengrenze = 20;

// Vorbedingung: Feld haelt Zahl Regionen ueber n Elementen, 0 <= EndEbene <= n.
// Nachbedingung: die Wuerfel der teilenden Suche in ihrer Reihenfolge.
//
// Die teilende Suche ohne Durchzaehlen der Liste: ein Kandidat ist ueberdeckt, wenn keine
// seiner Regionen fehlt, leer, wenn keine vorkommt; beides wird Wort fuer Wort geprueft und
// endet bei den meisten Kandidaten nach wenigen Worten. Leere Teile werden gar nicht erst
// aufgenommen (die paarweise Fassung verwirft sie beim naechsten Zaehlen, und alle ihre Teile
// sind ebenso leer). Ob ein ueberdeckter Kandidat in einem frueheren Ergebnis liegt, wird in
// einer Tabelle nachgeschlagen (alle Wuerfel, die einen Teil seiner festen Bits ebenso
// festlegen), wenn das weniger Schritte braucht als der Vergleich mit allen Ergebnissen.
ORBEL_MASCHINENNAH Wuerfelfeld Suche_von_oben(const Regionenfeld& Feld, int n, uint64_t Zahl,
                                              int EndEbene) {
  uint32_t Voll = n > 0 ? static_cast<uint32_t>((uint64_t{1} << n) - 1) : 0;
  Wuerfelfeld Ergebnis;
  std::vector<Kandidat> Kandidaten;
  if (Zahl > 0) {
    Kandidaten.push_back({0, Voll, Zahl == Regionen_der_Ebene(n) ? Lage::Voll : Lage::Teil});
  }
  // Eine Ebene tiefer: jeder Kandidat in der Reihenfolge der Liste, je freies Bit oberhalb
  // des hoechsten festen Bits erst der Teil mit dem Bit fest 0, dann der mit fest 1.
  //
  // Ergebnisse sind genau die Primwuerfel mit hoechstens n - EndEbene festen Bits, denn ein
  // ueberdeckter Kandidat, der in keinem frueheren Ergebnis liegt, ist prim. Legt ein
  // Ergebnis r ausser Bits, die der Kandidat c ebenso festlegt, nur noch Bit j fest, so wird
  // c an Bit j nicht geteilt: der Teil mit dem Wert von r liegt in r und wird verworfen, und
  // jeder Wuerfel im anderen Teil laesst sich mit r ueber Bit j zu einem groesseren
  // vereinigen, ist also nicht prim und kaeme nie ins Ergebnis.
  // Die Ergebnisse als (feste Bits, feste Einsen), nach ihrem hoechsten festen Bit: nur eines
  // ab dem Bit h, ueber dem ein Kandidat geteilt wird, kann eine Teilung sperren (sein neues
  // Bit ist dann sein hoechstes), die anderen legen nichts fest, was der Kandidat nicht auch
  // festlegt.
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> Gefundene(static_cast<size_t>(n));
  size_t Gefundene_Zahl = 0;
  int Ebene = n;  // die Ebene, die gerade geteilt wird (fuer den Fortschritt)
  auto Teile = [&](const std::vector<Kandidat>& Alt) {
    std::vector<Kandidat> Neu;
    for (size_t k = 0; k < Alt.size(); k++) {
      const Kandidat& c = Alt[k];
      // Fortschritt: erledigte Ebenen, dazu der Anteil dieser Ebene (je Tausend).
      if (k % 4096 == 0) {
        Fortschritt_melden(static_cast<uint64_t>(n - Ebene) * 1000 + k * 1000 / Alt.size(),
                           static_cast<uint64_t>(n - EndEbene + 1) * 1000);
      }
      uint32_t Frei = c.N2 ^ c.N1;
      uint32_t Fest = Voll ^ Frei;
      int h = std::bit_width(Fest);
      uint32_t Gesperrt = 0;
      if (Gefundene_Zahl <= Sperrgrenze) {
        for (int Oben = h; Oben < n; Oben++) {
          for (const auto& [RFest, REins] : Gefundene[static_cast<size_t>(Oben)]) {
            uint32_t Neues = RFest & ~Fest;
            // Genau ein Bit, ohne Bitzaehlung: ohne POPCNT-Befehl waere sie ein
            // Funktionsaufruf.
            Boolean einBit = Neues != 0 && (Neues & (Neues - 1)) == 0;
            if (einBit && ((REins ^ c.N1) & RFest & Fest) == 0) {
              Gesperrt |= Neues;
            }
          }
        }
      }
      for (int j = h; j < n; j++) {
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
  };
  int L = n;
  Ebene = L;
  while (L >= EndEbene && Zahl < Regionen_der_Ebene(L) && !Abgebrochen()) {
    Kandidaten = Teile(Kandidaten);
    L--;
    Ebene = L;
  }
  std::unordered_set<uint64_t> Gefunden;
  std::vector<Kandidat> Bleiben;
  while (L >= EndEbene && !Abgebrochen()) {
    Bleiben.clear();
    uint64_t Gezaehlt = 0;
    for (const Kandidat& c : Kandidaten) {
      if ((++Gezaehlt & 1023) == 0 && Abgebrochen()) {
        break;
      }
      if (c.Wie != Lage::Voll) {
        Bleiben.push_back(c);
        continue;
      }
      uint32_t Fest = Voll ^ (c.N2 ^ c.N1);
      int k = std::popcount(Fest);
      Boolean schon = false;
      if (Fest == 0) {
        // Der ganze Raum liegt in keinem anderen Wuerfel.
      } else if (k < Teilmengengrenze && (uint64_t{1} << k) <= Ergebnis.size()) {
        // Jede echte Teilmenge T der festen Bits: der Wuerfel, der nur T festlegt.
        for (uint32_t T = (Fest - 1) & Fest; !schon; T = (T - 1) & Fest) {
          uint32_t Q1 = c.N1 & T;
          uint32_t Q2 = c.N2 | (Voll & ~T);
          schon = Gefunden.count(Schluessel(Q1, Q2)) != 0;
          if (T == 0) {
            break;
          }
        }
      } else {
        for (size_t i = 0; i < Ergebnis.size() && !schon; i++) {
          schon = Enthalten_in(c.N1, c.N2, Ergebnis[i].first, Ergebnis[i].second);
        }
      }
      if (!schon) {
        if (!Platz_fuer(Ergebnis)) {
          break;
        }
        Ergebnis.push_back({c.N1, c.N2});
        Gefunden.insert(Schluessel(c.N1, c.N2));
        if (Fest != 0) {
          Gefundene[static_cast<size_t>(std::bit_width(Fest) - 1)].push_back({Fest, c.N1});
        }
        Gefundene_Zahl++;
      }
    }
    L--;
    Ebene = L;
    if (L >= EndEbene) {
      Kandidaten = Teile(Bleiben);
    }
  }
  return Ergebnis;
}

// Die Primwuerfel der Zerlegung in der Reihenfolge der teilenden Suche: nach der Zahl der
// festen Bits, dann wie die Teilung sie erzeugt. Die Teilung haengt an einen Wuerfel nur
// feste Bits oberhalb seiner eigenen, zuerst das niedrigste mit 0, dann mit 1; zwei Wuerfel
// gleicher Ebene ordnet also ihr niedrigstes Bit, an dem sie sich in Festlegung oder Wert
// unterscheiden: wer es festlegt, kommt zuerst, legen es beide fest, der mit 0.
Wuerfelfeld Von_oben_geordnet(std::vector<Festwuerfel> P, uint32_t Voll) {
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
  Wuerfelfeld W;
  W.reserve(P.size());
  for (const Festwuerfel& p : P) {
    W.emplace_back(p.Eins, Nummer2_von(p, Voll));
  }
  return W;
}

// Hoechstens so viele Kandidaten kann die teilende Suche bis zur Ebene EndEbene pruefen: alle
// Wuerfel mit hoechstens n - EndEbene festen Bits.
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

// Bis zu so vielen moeglichen Kandidaten bleibt es bei der teilenden Suche, die dann sicher
// schnell ist; darueber wird die Menge zerlegt (analyses/zerlegung), was nicht jeden Wuerfel
// pruefen muss, der teilweise in der Menge liegt. Reicht Zerlegungsgrenze dafuer nicht, sucht
// doch die teilende Suche.
constexpr uint64_t Kandidatengrenze = uint64_t{1} << 16;

// Die Suche von oben auf dem gefuellten Feld mit Zahl gesetzten Regionen: die Wuerfel in der
// Reihenfolge der Funde in einer neuen Liste, mit Direkte_Ausgabe auch geschrieben.
List* Suche_im_Feld(Regionenfeld& Feld, int n, uint64_t Zahl, Boolean Direkte_Ausgabe,
                    Boolean Allgemein, Boolean Zerlegen = true) {
  uint32_t Voll = static_cast<uint32_t>(Vollmaske());
  int EndEbene = n - Eins(MaximumMaske(Allgemein));
  List* Ergebnis = new List;
  if (Zahl == Regionen_der_Ebene(n)) {
    Anhaengen(Ergebnis, 0, Voll);
    if (Direkte_Ausgabe) {
      Einzeln_ausgeben(0, Voll, Allgemein);
    }
    return Ergebnis;
  }
  Wuerfelfeld Gefunden;
  bool Erschoepft = true;
  if (Zerlegen && Kandidatenschranke(n, EndEbene) > Kandidatengrenze) {
    Gefunden = Von_oben_geordnet(
        Primwuerfel_zerlegt(Feld.Worte(), n, n - EndEbene, Zerlegungsgrenze(), Erschoepft), Voll);
  }
  if (Erschoepft) {
    Feld.Zusammenfassen(n);
    Gefunden = Suche_von_oben(Feld, n, Zahl, EndEbene);
  }
  uint64_t Gezaehlt = 0;
  for (const auto& [N1, N2] : Gefunden) {
    if ((++Gezaehlt & 1023) == 0 && Abgebrochen()) {
      break;
    }
    Anhaengen(Ergebnis, N1, N2);
    if (Direkte_Ausgabe) {
      Einzeln_ausgeben(N1, N2, Allgemein);
    }
  }
  return Ergebnis;
}

}  // namespace

namespace {

// Die Menge kommt in ein Bitfeld, die Suche laeuft darauf (Suche_von_oben oder die Zerlegung);
// geschrieben wird danach in der Reihenfolge der Funde, was dieselbe Ausgabe ergibt wie das
// Schreiben beim Finden.
List* Von_oben_aus_Liste(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein,
                         Boolean Zerlegen) {
  if (Beganz > Bitfeldgrenze) {
    return TopDownDeduktion_paarweise(AnfangsListe, Direkte_Ausgabe, Allgemein);
  }
  int n = Beganz > 0 ? Beganz : 0;
  uint32_t Voll = static_cast<uint32_t>(Vollmaske());
  // Nur einzelne Regionen ohne Doppelte gehen den schnellen Weg.
  Regionenfeld Feld(n);
  for (Node* N = AnfangsListe->First(); N != nullptr; N = AnfangsListe->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    if (F->Nummer1 != F->Nummer2 || (F->Nummer1 & ~Voll) != 0 || !Feld.Setze(F->Nummer1)) {
      return TopDownDeduktion_paarweise(AnfangsListe, Direkte_Ausgabe, Allgemein);
    }
  }
  return Suche_im_Feld(Feld, n, AnfangsListe->Eintraege, Direkte_Ausgabe, Allgemein, Zerlegen);
}

}  // namespace

List* TopDownDeduktion(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein) {
  return Von_oben_aus_Liste(AnfangsListe, Direkte_Ausgabe, Allgemein, true);
}

List* TopDownDeduktion_teilend(List* AnfangsListe, Boolean Direkte_Ausgabe, Boolean Allgemein) {
  return Von_oben_aus_Liste(AnfangsListe, Direkte_Ausgabe, Allgemein, false);
}

// Wie TopDownDeduktion, das Bitfeld sind die Worte der Menge selbst.
List* TopDownDeduktion_Menge(const Regionen& M, Boolean Direkte_Ausgabe, Boolean Allgemein) {
  int n = Beganz > 0 ? Beganz : 0;
  if (n > Bitfeldgrenze || M.Anzahl() != Regionen_der_Ebene(n)) {
    List* Liste = Menge_zu_Wuerfeln(M);
    List* Ergebnis = TopDownDeduktion_paarweise(Liste, Direkte_Ausgabe, Allgemein);
    delete Liste;
    return Ergebnis;
  }
  Regionenfeld Feld(n, M.Worte.data());
  return Suche_im_Feld(Feld, n, M.Zahl(), Direkte_Ausgabe, Allgemein);
}

uint64_t Teilungsbytes() {
  int h = Beganz > 6 ? Beganz - 6 : 0;
  return h > Regionenfeld::Zusammenfassungsgrenze ? 0 : 2 * (uint64_t{1} << h) * sizeof(uint64_t);
}

List* NormDeduktion_Menge(const Regionen& M, Boolean& Direkte_Ausgabe, Boolean Allgemein) {
  int Drittel = (Beganz > 0 ? Beganz : 0) / 3;
  if (M.Zahl() > Regionen_der_Ebene(Drittel)) {
    return TopDownDeduktion_Menge(M, Direkte_Ausgabe, Allgemein);
  }
  Direkte_Ausgabe = false;
  return BottomUpDeduktion_Menge(M);
}

List* NormDeduktion(List* AnfangsListe, Boolean& Direkte_Ausgabe, Boolean Allgemein) {
  int Drittel = (Beganz > 0 ? Beganz : 0) / 3;
  if (AnfangsListe->Eintraege > Regionen_der_Ebene(Drittel)) {
    return TopDownDeduktion(AnfangsListe, Direkte_Ausgabe, Allgemein);
  }
  Direkte_Ausgabe = false;
  return BottomUpDeduktion(AnfangsListe);
}
