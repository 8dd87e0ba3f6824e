#include "proof/beweissuche.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyses/primwuerfel.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "foundation/abbruch.h"
#include "foundation/liste.h"
#include "foundation/maschinencode.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "proof/beweisschritt.h"

// ============================================================================================
// Die Regionen eines Urteils
// ============================================================================================

Regionen Urteil_Regionen(const Term& Subjekt, const Term& Praedikat, Urteilsart Art) {
  if (Individuelle_Art(Art)) {
    return Generate_Menge(Subjekt);
  }
  return Menge_des_Programms(Urteilsprogramm(Subjekt, Praedikat, Art));
}

Regionen Urteil_Regionen(const Urteil& U) {
  return Urteil_Regionen(U.Subjekt, U.Praedikat, U.Art);
}

uint32_t Urteilsmaske(const Term& Subjekt, const Term& Praedikat, Urteilsart Art) {
  return Individuelle_Art(Art) ? UINT32_MAX : Elementmenge::Der_Terme(Subjekt, Praedikat).Maske32();
}

// ============================================================================================
// Gierige Wahl der Praemissen
// ============================================================================================

namespace {

// 2^Diagrammelemente - 1: alle Elemente.
uint32_t Vollmaske() {
  return Laufstand.Diagrammelemente <= 0    ? 0
         : Laufstand.Diagrammelemente >= 32 ? UINT32_MAX
                                            : (uint32_t{1} << Laufstand.Diagrammelemente) - 1;
}

// Schluessel eines Wuerfels fuer Nachschlagetabellen.
uint64_t Schluessel(uint32_t N1, uint32_t N2) {
  return (static_cast<uint64_t>(N1) << 32) | N2;
}

// Zahl der Bits von A, die in B fehlen, n Worte.
ORBEL_MASCHINENNAH uint64_t Bits_ohne(const uint64_t* A, const uint64_t* B, uint64_t n) {
  uint64_t z = 0;
  for (uint64_t i = 0; i < n; i++) {
    z += static_cast<uint64_t>(std::popcount(A[i] & ~B[i]));
  }
  return z;
}

// Zahl der Regionen von A, die in B liegen (ohne_B: die nicht in B liegen).
ORBEL_MASCHINENNAH uint64_t Zahl_in(const Regionen& A, const Regionen& B, Boolean ohne_B) {
  uint64_t z = 0;
  for (size_t i = 0; i < A.Worte.size() && i < B.Worte.size(); i++) {
    z += static_cast<uint64_t>(std::popcount(A.Worte[i] & (ohne_B ? ~B.Worte[i] : B.Worte[i])));
  }
  return z;
}

}  // namespace

namespace {

// Die Streichmarken, die gerade gelten, oder null.
const Streichmarken* Geltende_Marken = nullptr;

}  // namespace

Streichmarken::Streichmarken() {
  const Regionendiagramm& D = *Laufstand.Diagramm;
  int Grenze = std::min(D.Streichgrenze(), static_cast<int>(D.Spalten.size()));
  for (int b = 0; b < Grenze; b++) {
    if (!D.Spalte_gebaut(b)) {
      return;
    }
  }
  if (2 * D.Mengenbytes() > Verfuegbarer_Speicher() / 4) {
    return;
  }
  Einmal = Regionen(D.Regionenzahl);
  Zweimal = Regionen(D.Regionenzahl);
  for (int b = 0; b < Grenze && !Abgebrochen(); b++) {
    const Wortfeld& S = D.Spalte(b).Worte;
    for (size_t i = 0; i < S.size(); i++) {
      Zweimal.Worte[i] |= Einmal.Worte[i] & S[i];
      Einmal.Worte[i] |= S[i];
    }
  }
  Geltende_Marken = this;
}

Streichmarken::~Streichmarken() {
  if (Geltende_Marken == this) {
    Geltende_Marken = nullptr;
  }
}

// Vorbedingung: Diagramm besteht; L2 ist ueber seinen Regionen angelegt.
int NextPraemisse(Regionen& L2, Regionen& LX, const Urteil*& AktPraemi) {
  const Regionendiagramm& D = *Laufstand.Diagramm;
  int Grenze = std::min(D.Streichgrenze(), static_cast<int>(D.Spalten.size()));
  int Bit = -1;
  // Eindeutigkeit: die erste Region von L2 mit genau einem Streichbit. Je Wort werden die
  // Regionen mit mindestens einem (Eins) und mit mehr als einem Bit (Mehr) gesammelt, aus den
  // Streichmarken, wo sie gelten.
  const Streichmarken* Marken = Geltende_Marken;
  for (size_t i = 0; i < L2.Worte.size() && Bit < 0; i++) {
    uint64_t l = L2.Worte[i];
    if (l == 0) {
      continue;
    }
    uint64_t Eins_ = 0;
    uint64_t Mehr = 0;
    if (Marken != nullptr) {
      Eins_ = Marken->Einmal.Worte[i] & l;
      Mehr = Marken->Zweimal.Worte[i] & l;
    }
    for (int b = 0; Marken == nullptr && b < Grenze; b++) {
      uint64_t c = D.Spalten[b].Worte[i] & l;
      Mehr |= Eins_ & c;
      Eins_ |= c;
    }
    uint64_t Genau = Eins_ & ~Mehr;
    if (Genau == 0) {
      continue;
    }
    uint64_t r = i * 64 + static_cast<uint64_t>(std::countr_zero(Genau));
    for (int b = 0; b < Grenze && Bit < 0; b++) {
      if (D.Hat(b, r)) {
        Bit = b;
      }
    }
  }
  // Ueberdeckung: das Bit, das die meisten Regionen von L2 streicht; bei Gleichstand das
  // niedrigste.
  if (Bit < 0) {
    uint64_t Beste = 0;
    for (int b = 0; b < Grenze; b++) {
      uint64_t z = Zahl_in(L2, D.Spalten[b], false);
      if (z > Beste) {
        Beste = z;
        Bit = b;
      }
    }
  }
  if (Bit < 0) {
    return -1;
  }
  LX = D.Spalten[Bit];
  L2.Ohne(LX);
  AktPraemi = Urteil_such(Bit);
  return Bit;
}

List* Transfer(const Regionen& NList, uint32_t Maske) {
  uint32_t Voll = Vollmaske();
  uint32_t Frei = ~Maske & Voll;
  List* Ergebnis = new List;
  // Die Wuerfel unterscheiden sich nur in r UND Maske; ein Feld ueber diese Werte merkt sich,
  // welche schon da sind.
  std::vector<bool> Schon(static_cast<size_t>(Maske & Voll) + 1, false);
  uint64_t Gesehen = 0;
  for (uint64_t r = NList.Naechste(0); r < NList.Anzahl(); r = NList.Naechste(r + 1)) {
    if ((++Gesehen & 4095) == 0 && Abgebrochen()) {
      break;
    }
    uint32_t R = static_cast<uint32_t>(r);
    uint32_t N1 = R & Maske;
    if (Schon[N1]) {
      continue;
    }
    Schon[N1] = true;
    Ergebnis->Append(new Feldklammer(N1, R | Frei, false), Ergebnis->Last);
  }
  return Ergebnis;
}

// ============================================================================================
// Primimplikanten einer Regionenmenge
// ============================================================================================

namespace {

// Verteilt die Bits 0, 1, ... von x auf die gesetzten Bits von Maske (von unten nach oben).
uint32_t Verteilen(uint32_t x, uint32_t Maske) {
  uint32_t Ergebnis = 0;
  for (uint32_t Rest = Maske; Rest != 0 && x != 0; Rest &= Rest - 1, x >>= 1) {
    if ((x & 1U) != 0) {
      Ergebnis |= Rest & (~Rest + 1);
    }
  }
  return Ergebnis;
}

}  // namespace

// Die Wuerfel von Transfer(M, Maske) haben alle die freien Bits ausserhalb Maske; verschmolzen
// verhalten sie sich wie die Punkte k des kleinen Raums der d Bits von Maske (Punkt k steht
// fuer Verteilen(k, Maske)): dieselben Gruppen, dieselben Partner, dieselbe Reihenfolge, denn
// Verteilen erhaelt die Ordnung. Die Primwuerfel sucht darum analyses/primwuerfel im kleinen
// Raum. Transfer nennt die Punkte in der Ordnung ihrer kleinsten Region; ist das die Ordnung
// der Punkte selbst (so bei jeder Menge, die von den Bits ausserhalb Maske nicht abhaengt, wie
// den Mengen der Urteile ueber ihren Elementen), ist der kleine Raum eine Menge, die die Suche
// auch zerlegen darf, sonst eine Folge, die sie verschmilzt.
List* Primwuerfel_der_Menge(const Regionen& M, uint32_t Maske) {
  uint32_t Voll = Vollmaske();
  Maske &= Voll;
  if (Maske == Voll) {
    return Wuerfelliste(
        Primwuerfel(M, std::max(Laufstand.Diagrammelemente, 0), Wuerfelfrage::Partikulaer()));
  }
  uint32_t Transferfrei = ~Maske & Voll;
  int d = std::popcount(Maske);
  uint64_t Punkte = uint64_t{1} << d;
  std::vector<uint64_t> Start(static_cast<size_t>((Punkte + 63) / 64), 0);
  std::vector<uint32_t> Reihe;  // die Punkte in der Ordnung von Transfer
  Boolean Aufsteigend = true;
  for (uint64_t r = M.Naechste(0); r < M.Anzahl(); r = M.Naechste(r + 1)) {
    uint32_t x = static_cast<uint32_t>(r) & Maske;
    uint32_t k = 0;
    int i = 0;
    for (uint32_t Rest = Maske; Rest != 0; Rest &= Rest - 1, i++) {
      if ((x & Rest & (~Rest + 1)) != 0) {
        k |= uint32_t{1} << i;
      }
    }
    if (((Start[k >> 6] >> (k & 63)) & 1U) == 0) {
      Aufsteigend = Aufsteigend && (Reihe.empty() || k > Reihe.back());
      Reihe.push_back(k);
    }
    Start[k >> 6] |= uint64_t{1} << (k & 63);
  }
  std::vector<Regionenwuerfel> Klein =
      Primwuerfel(Aufsteigend ? Suchmenge::Dicht(Start) : Suchmenge::Folge(Reihe), d,
                  Wuerfelfrage::Partikulaer());
  List* Ergebnis = new List;
  for (const Regionenwuerfel& W : Klein) {
    Ergebnis->Append(new Feldklammer(Verteilen(W.Nummer1, Maske),
                                     Verteilen(W.Nummer2, Maske) | Transferfrei, false),
                     Ergebnis->Last);
  }
  return Ergebnis;
}

List* CopyP(List* NList) {
  List* Ergebnis = new List;
  if (NList == nullptr) {
    return Ergebnis;
  }
  for (Node* N = NList->First(); N != nullptr; N = NList->Next(N)) {
    Ergebnis->Append(new Verweis(static_cast<Verweis*>(N)->naechste), Ergebnis->Last);
  }
  return Ergebnis;
}

// Innen: der Stern trifft den Term (gestrichen oder nicht); Aussen: er hat eine
// unverstrichene Region ausserhalb. Kandidat ist, was innen und nicht aussen liegt und eine
// Region von LX nicht bestarnt.
// Die Spalten der Sterne werden dafuer nicht gebaut (Spalte_je_Stueck).
std::vector<uint8_t> Finde_partikulaer(const Term& Subjekt, const Regionen& LX, Regionen& xy) {
  const Regionendiagramm& D = *Laufstand.Diagramm;
  xy = Generate_Menge(Subjekt);
  std::vector<uint8_t> Ergebnis(static_cast<size_t>(D.Bits()), 0);
  const uint64_t* G = D.Gestrichen.Worte.data();
  for (int j = D.Streichgrenze(); j < D.Bits(); j++) {
    std::atomic<bool> Innen{false};
    std::atomic<bool> Aussen{false};
    std::atomic<bool> Fehlt{false};
    D.Spalte_je_Stueck(j, [&](uint64_t w0, uint64_t n, const uint64_t* S) {
      if (Aussen.load(std::memory_order_relaxed)) {
        return;
      }
      uint64_t i = 0;
      uint64_t a = 0;
      uint64_t f = 0;
      for (uint64_t k = 0; k < n; k++) {
        uint64_t x = xy.Worte[w0 + k];
        i |= S[k] & x;
        a |= S[k] & ~x & ~G[w0 + k];
        f |= LX.Worte[w0 + k] & ~S[k];
      }
      auto Merken = [](std::atomic<bool>& Merker, uint64_t Wort) {
        if (Wort != 0) {
          Merker.store(true, std::memory_order_relaxed);
        }
      };
      Merken(Innen, i);
      Merken(Aussen, a);
      Merken(Fehlt, f);
    });
    if (Innen.load() && !Aussen.load() && Fehlt.load()) {
      Ergebnis[static_cast<size_t>(j)] = 1;
    }
  }
  return Ergebnis;
}

// ============================================================================================
// Die Suche nach allgemeinen Praemissen
// ============================================================================================

namespace {

// Der Schritt einer Liste von Textschritten mit demselben Urteil, oder null.
Textschritt* Gleicher_Schritt(List* Liste, const char* Subjekt, const char* Praedikat, int Nummer) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Textschritt* U = static_cast<Textschritt*>(N);
    if (U->Nummer == Nummer && std::strcmp(U->Subjekt, Subjekt) == 0 &&
        std::strcmp(U->Praedikat, Praedikat) == 0) {
      return U;
    }
  }
  return nullptr;
}

// Zitate zeigen als Node-Zeiger auf ihren Schritt (Praemissen::Schritt liest sie so).
void Zitat_anhaengen(List* Zitate, Node* Ziel) {
  Zitate->Append(new Verweis(static_cast<void*>(Ziel)), Zitate->Last);
}

// Tabelle der Beweise einer Liste nach ihrem Wuerfel (die Listen halten jeden Wuerfel einmal).
std::unordered_map<uint64_t, Wuerfelschritt*> Wuerfeltabelle(List* Liste) {
  std::unordered_map<uint64_t, Wuerfelschritt*> T;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    T.emplace(Schluessel(B->Nummer1, B->Nummer2), B);
  }
  return T;
}

// Die individuellen Praemissen, deren Regel gerade laeuft: eine Praemisse, die in ihrer
// eigenen geschachtelten Suche wieder gewaehlt wird, durchlaeuft die Regel nicht noch einmal.
using Regelstapel = std::vector<const Urteil*>;

void Suchen(const Regionen& L, List* PListe, List* NListe, List* SNListe, uint32_t& MaskeX,
            Boolean nurPraemissen, Regelstapel& Stapel);

// Vorbedingung: X ist eine individuelle Praemisse, LX die Regionen ihres Ausschlussbits.
// Nachbedingung: Extra zitiert (in dieser Reihenfolge) die partikulaeren Praemissen, die das
// Individuum festlegen, und die allgemeinen, die deren Sterne ausserhalb des Terms leer machen;
// jede steht in PListe (neue am Ende).
//
// Das Ausschlussbit streicht die Regionen LX des Terms, in denen das Individuum nicht liegen
// kann, weil ein partikulaeres Urteil etwas, das das Individuum sein muss, anderswo im Term
// festlegt. Die Regel sucht diese Praemissen und beweist in einer geschachtelten Suche, dass
// ihre Sterne ausserhalb des Terms leer sind.
void Individualregel(const Urteil* X, const Regionen& LX, List* PListe, List* Extra,
                     Regelstapel& Stapel) {
  const Regionendiagramm& D = *Laufstand.Diagramm;
  Regionen LGH;
  std::vector<uint8_t> Kandidat = Finde_partikulaer(X->Subjekt, LX, LGH);
  Regionen LF = LX;               // noch zu erklaerende Regionen
  Regionen LZ(D.Anz_Elemente());  // Sterne der gewaehlten Praemissen ausserhalb
  List P2Liste;
  while (!LF.Leer()) {
    // xi: Regionen von LF, die Bit i nicht bestarnt (dort liegt das Individuum nicht);
    // xa: Regionen ausserhalb des Terms, die es bestarnt. Am besten das groesste xi, dann das
    // kleinste xa; bei Gleichstand das niedrigste Bit. Die Spalten der Sterne werden dafuer
    // nicht gebaut.
    int j = 0;
    uint64_t Bestes_xi = 0;
    uint64_t Bestes_xa = 0;
    for (int i = D.Streichgrenze(); i < D.Bits(); i++) {
      if (Kandidat[static_cast<size_t>(i)] == 0) {
        continue;
      }
      std::atomic<uint64_t> xi{0};
      std::atomic<uint64_t> xa{0};
      D.Spalte_je_Stueck(i, [&](uint64_t w0, uint64_t n, const uint64_t* S) {
        xi.fetch_add(Bits_ohne(LF.Worte.data() + w0, S, n), std::memory_order_relaxed);
        xa.fetch_add(Bits_ohne(S, LGH.Worte.data() + w0, n), std::memory_order_relaxed);
      });
      if (xi.load() > Bestes_xi || (xi.load() == Bestes_xi && xa.load() < Bestes_xa)) {
        j = i;
        Bestes_xi = xi.load();
        Bestes_xa = xa.load();
      }
    }
    // Erklaert auch der beste Kandidat keine Region mehr, endet die Regel.
    if (Bestes_xi == 0) {
      break;
    }
    // LZ: dazu der Stern ausserhalb des Terms; LF: ohne die Regionen von LX, die er nicht
    // bestarnt.
    D.Spalte_je_Stueck(j, [&](uint64_t w0, uint64_t n, const uint64_t* S) {
      for (uint64_t k = 0; k < n; k++) {
        LZ.Worte[w0 + k] |= S[k] & ~LGH.Worte[w0 + k];
        LF.Worte[w0 + k] &= ~(LX.Worte[w0 + k] & ~S[k]);
      }
    });
    const Urteil* U = Urteil_such(j);
    if (U != nullptr) {
      P2Liste.Append(Neuer_Praemissenschritt(*U), P2Liste.Last);
    }
  }
  // Die geschachtelte Suche: nur ihre Praemissen zaehlen.
  List N2Liste;
  List SN2Liste;
  uint32_t m = Vollmaske();
  Stapel.push_back(X);
  Suchen(LZ, &P2Liste, &N2Liste, &SN2Liste, m, true, Stapel);
  Stapel.pop_back();
  // Jede gefundene Praemisse kommt einmal nach PListe; zitiert wird der Schritt dort.
  for (Node* N = P2Liste.First(); N != nullptr; N = P2Liste.Next(N)) {
    Textschritt* S = static_cast<Textschritt*>(N);
    Textschritt* T = Gleicher_Schritt(PListe, S->Subjekt, S->Praedikat, S->Nummer);
    if (T == nullptr) {
      T = new Textschritt(S->Subjekt, S->Praedikat, S->Nummer, false, new List, 0);
      PListe->Append(T, PListe->Last);
    }
    Zitat_anhaengen(Extra, T);
  }
}

// Die Implikanten der Praemisse (ihre gestrichenen Regionen LX ueber ihren eigenen Elementen)
// kommen nach NListe; ein schon vorhandener Wuerfel bekommt die Zitate dazu.
void Implikanten_eintragen(const Regionen& LX, uint32_t Maske, Textschritt* Praemisse, List* Extra,
                           List* NListe, std::unordered_map<uint64_t, Wuerfelschritt*>& NTabelle) {
  List* Implikanten = Primwuerfel_der_Menge(LX, Maske);
  uint64_t Gezaehlt = 0;
  for (Node* N = Implikanten->First(); N != nullptr && ((++Gezaehlt & 1023) != 0 || !Abgebrochen());
       N = Implikanten->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    uint64_t k = Schluessel(F->Nummer1, F->Nummer2);
    auto Treffer = NTabelle.find(k);
    List* Zitate = nullptr;
    if (Treffer != NTabelle.end()) {
      Zitate = Treffer->second->PraemissenListe;
    } else {
      Zitate = new List;
      Wuerfelschritt* B = new Wuerfelschritt(F->Nummer1, F->Nummer2, false, Zitate, 0, true);
      NListe->Append(B, NListe->Last);
      NTabelle.emplace(k, B);
    }
    for (Node* E = Extra->First(); E != nullptr; E = Extra->Next(E)) {
      Zitat_anhaengen(Zitate, static_cast<Verweis*>(E)->Schritt());
    }
    Zitat_anhaengen(Zitate, Praemisse);
  }
  delete Implikanten;
}

// Jeder Wuerfel der auf MaskeX projizierten Zielmenge geht an den ersten NListe-Schritt, der
// ihn enthaelt; SNListe wird nach diesen Schritten geordnet, innerhalb eines Schritts in der
// Reihenfolge der Wuerfel. Wuerfel, die keiner enthaelt, fallen weg.
void Regionenschritte(const Regionen& L, uint32_t MaskeX, List* NListe, List* SNListe) {
  std::vector<Wuerfelschritt*> N;
  for (Node* K = NListe->First(); K != nullptr; K = NListe->Next(K)) {
    N.push_back(static_cast<Wuerfelschritt*>(K));
  }
  List* L2 = Transfer(L, MaskeX);
  std::vector<std::vector<Feldklammer*>> Je_Schritt(N.size());
  for (Node* K = L2->First(); K != nullptr && !Abgebrochen(); K = L2->Next(K)) {
    Feldklammer* c = static_cast<Feldklammer*>(K);
    for (size_t i = 0; i < N.size(); i++) {
      if ((c->Nummer1 & N[i]->Nummer1) == N[i]->Nummer1 &&
          (c->Nummer2 | N[i]->Nummer2) == N[i]->Nummer2) {
        Je_Schritt[i].push_back(c);
        break;
      }
    }
  }
  std::unordered_map<uint64_t, Wuerfelschritt*> SNTabelle = Wuerfeltabelle(SNListe);
  for (size_t i = 0; i < N.size() && ((i & 1023) != 0 || !Abgebrochen()); i++) {
    for (Feldklammer* c : Je_Schritt[i]) {
      uint64_t k = Schluessel(c->Nummer1, c->Nummer2);
      auto Treffer = SNTabelle.find(k);
      if (Treffer != SNTabelle.end()) {
        Zitat_anhaengen(Treffer->second->PraemissenListe, N[i]);
        continue;
      }
      List* Zitate = new List;
      Zitat_anhaengen(Zitate, N[i]);
      Wuerfelschritt* B = new Wuerfelschritt(c->Nummer1, c->Nummer2, false, Zitate, 0, true);
      SNListe->Append(B, SNListe->Last);
      SNTabelle.emplace(k, B);
    }
  }
  delete L2;
}

// Vorbedingung: jede Region von L ist gestrichen. Mit nurPraemissen (die geschachtelte Suche
// der Individualregel) zaehlen nur die Praemissen: Implikanten und Regionenschritte entfallen.
void Suchen(const Regionen& L, List* PListe, List* NListe, List* SNListe, uint32_t& MaskeX,
            Boolean nurPraemissen, Regelstapel& Stapel) {
  std::unordered_map<uint64_t, Wuerfelschritt*> NTabelle;
  if (!nurPraemissen) {
    NTabelle = Wuerfeltabelle(NListe);
  }
  Regionen L2 = L;
  Regionen LX;
  while (!L2.Leer() && !Abgebrochen()) {
    const Urteil* AktPraemi = nullptr;
    // Ohne Streichbit fuer die restlichen Regionen (sie waeren nicht gestrichen) endet die
    // Suche, statt dasselbe Bit immer wieder zu waehlen.
    if (NextPraemisse(L2, LX, AktPraemi) < 0 || AktPraemi == nullptr) {
      break;
    }
    Textschritt* Schritt = Praemissenschritt(PListe, *AktPraemi);
    uint32_t Maske = Urteilsmaske(AktPraemi->Subjekt, AktPraemi->Praedikat, AktPraemi->Art);
    MaskeX |= Maske;
    List Extra;
    if (Individuelle_Art(AktPraemi->Art) &&
        std::find(Stapel.begin(), Stapel.end(), AktPraemi) == Stapel.end()) {
      Individualregel(AktPraemi, LX, PListe, &Extra, Stapel);
    }
    if (!nurPraemissen) {
      Implikanten_eintragen(LX, Maske, Schritt, &Extra, NListe, NTabelle);
    }
  }
  if (!nurPraemissen) {
    Regionenschritte(L, MaskeX, NListe, SNListe);
  }
}

}  // namespace

Textschritt* Neuer_Praemissenschritt(const Urteil& U) {
  return new Textschritt(U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art), false,
                         new List, 0);
}

Textschritt* Praemissenschritt(List* Liste, const Urteil& U) {
  Textschritt* S =
      Gleicher_Schritt(Liste, U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art));
  if (S == nullptr) {
    S = Neuer_Praemissenschritt(U);
    Liste->Append(S, Liste->Last);
  }
  return S;
}

void Finde_Allgemeine_Praemissen(const Regionen& L, List* PListe, List* NListe, List* SNListe,
                                 uint32_t& MaskeX) {
  if (Laufstand.Diagramm == nullptr) {
    return;
  }
  Regelstapel Stapel;
  Suchen(L, PListe, NListe, SNListe, MaskeX, false, Stapel);
}

// ============================================================================================
// Verschmelzen mit Zitaten
// ============================================================================================

namespace {

// Tabelle Wuerfelschluessel -> Zahl mit offener Adressierung: ein Feld, keine Knoten je
// Eintrag; sie waechst, bevor sie halb voll ist. Kein gueltiger Schluessel ist Leer (Nummer1
// und Nummer2 haben hoechstens 30 Bits).
class Offene_Tabelle {
 public:
  // Reicht der Speicher fuer Zahl Eintraege nicht (engine/speicher), ist die Analyse
  // abgebrochen, und die Tabelle bleibt klein.
  explicit Offene_Tabelle(size_t Zahl) {
    size_t Groesse = 16;
    while (Groesse < 2 * Zahl + 1) {
      Groesse *= 2;
    }
    if (!Speicher_nachfordern(Groesse * Eintragsbytes)) {
      Groesse = 16;
    }
    Schluessel_.assign(Groesse, Leer);
    Werte.assign(Groesse, 0);
  }
  // Traegt ein, wenn der Schluessel fehlt; wahr, wenn er neu war. Ist die Tabelle halb voll und
  // reicht der Speicher nicht zum Wachsen, traegt sie nichts mehr ein (die Analyse ist dann
  // abgebrochen).
  Boolean Eintragen(uint64_t k, uint32_t Wert) {
    if (2 * (Belegt + 1) >= Schluessel_.size() && !Wachsen()) {
      return false;
    }
    size_t i = Platz_von(k);
    if (Schluessel_[i] == k) {
      return false;
    }
    Schluessel_[i] = k;
    Werte[i] = Wert;
    Belegt++;
    return true;
  }
  // Der Wert zum Schluessel, oder -1.
  int64_t Finde(uint64_t k) const {
    size_t i = Platz_von(k);
    return Schluessel_[i] == k ? static_cast<int64_t>(Werte[i]) : -1;
  }

 private:
  static constexpr uint64_t Leer = UINT64_MAX;
  static constexpr uint64_t Eintragsbytes = sizeof(uint64_t) + sizeof(uint32_t);
  Boolean Wachsen() {
    if (!Speicher_nachfordern(Schluessel_.size() * 2 * Eintragsbytes)) {
      return false;
    }
    std::vector<uint64_t> Alte_Schluessel(Schluessel_.size() * 2, Leer);
    std::vector<uint32_t> Alte_Werte(Schluessel_.size() * 2, 0);
    Alte_Schluessel.swap(Schluessel_);
    Alte_Werte.swap(Werte);
    for (size_t j = 0; j < Alte_Schluessel.size(); j++) {
      if (Alte_Schluessel[j] != Leer) {
        size_t i = Platz_von(Alte_Schluessel[j]);
        Schluessel_[i] = Alte_Schluessel[j];
        Werte[i] = Alte_Werte[j];
      }
    }
    return true;
  }
  size_t Platz_von(uint64_t k) const {
    size_t Maske = Schluessel_.size() - 1;
    // Beide Haelften des Schluessels mischen (wie splitmix64), sonst fielen die vielen Wuerfel
    // mit derselben Nummer2 auf wenige Plaetze.
    uint64_t h = k;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    h ^= h >> 31;
    size_t i = static_cast<size_t>(h) & Maske;
    while (Schluessel_[i] != Leer && Schluessel_[i] != k) {
      i = (i + 1) & Maske;
    }
    return i;
  }
  std::vector<uint64_t> Schluessel_;
  std::vector<uint32_t> Werte;
  size_t Belegt = 0;
};

Wuerfelschritt* Kopie(const Wuerfelschritt* B, Boolean Allgem) {
  Wuerfelschritt* K =
      new Wuerfelschritt(B->Nummer1, B->Nummer2, false, CopyP(B->PraemissenListe), 0, Allgem);
  K->Sammelzitate = B->Sammelzitate;
  return K;
}

// Wahr, wenn jeder Schritt ein gueltiger Wuerfel unter 2^Diagrammelemente ist und keiner doppelt
// vorkommt: die Voraussetzung des Verschmelzens, nur in assert geprueft.
[[maybe_unused]] Boolean Saubere_Eingabe(List* Liste) {
  uint32_t Voll = Vollmaske();
  std::unordered_set<uint64_t> Gesehen;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    if ((B->Nummer1 & ~B->Nummer2) != 0 || (B->Nummer2 & ~Voll) != 0 ||
        !Gesehen.insert(Schluessel(B->Nummer1, B->Nummer2)).second) {
      return false;
    }
  }
  return true;
}

// Ein Schritt einer Ebene ohne Knoten: Wuerfel und die Plaetze der beiden zitierten Schritte
// in den Gruppen g und g + 1 der vorigen Ebene (in Ebene 0 der Platz in Pliste je Gruppe).
struct Knapper_Schritt {
  uint32_t Nummer1;
  uint32_t Nummer2;
  uint32_t A;
  uint32_t B;
};

// Je Gruppe g (die Wuerfel mit g festen Nullen) ihre Schritte.
using Knappe_Ebene = std::vector<std::vector<Knapper_Schritt>>;
// Je Ebene, Gruppe und Platz eine Marke (verschmolzen, gebraucht).
using Marken = std::vector<std::vector<std::vector<char>>>;

// Das Verschmelzen als Felder von Wuerfeln: Ebenen[e] die Ebene e, Verschmolzen[e] die Schritte
// von Ebene e, die verschmolzen (die uebrigen sind prim); die letzte Ebene ist leer und hat
// keine Marken.
struct Knappe_Ebenen {
  std::vector<Knappe_Ebene> Ebenen;
  Marken Verschmolzen;
};

// Gruppen einer Ebene: eine mehr, als es Elemente gibt.
size_t Gruppenzahl() {
  return static_cast<size_t>(std::max(Laufstand.Diagrammelemente, 0)) + 1;
}

// Ebene 0: die Schritte von Pliste in ihren Gruppen (nach der Zahl ihrer festen Nullen), in
// ihrer Reihenfolge; Quelle[g][i] ist der Schritt, den Platz i der Gruppe g wiederholt.
Knappe_Ebene Ebene_null(List* Pliste, std::vector<std::vector<Wuerfelschritt*>>& Quelle) {
  const size_t G = Gruppenzahl();
  Knappe_Ebene E(G);
  Quelle.assign(G, {});
  for (Node* N = Pliste->First(); N != nullptr; N = Pliste->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    size_t g = G - 1 - static_cast<size_t>(std::popcount(B->Nummer2 & Vollmaske()));
    E[g].push_back({B->Nummer1, B->Nummer2, static_cast<uint32_t>(Quelle[g].size()), 0});
    Quelle[g].push_back(B);
  }
  return E;
}

// Vorbedingung: K haelt Ebene 0.
// Nachbedingung: K haelt alle Ebenen und die Marken der verschmolzenen Schritte.
//
// Jeder Durchgang verschmilzt jeden Schritt a der Gruppe g mit jedem der Gruppe g + 1, der
// sich nur in einem festen Bit unterscheidet. Die Partner werden nachgeschlagen statt alle
// Paare zu vergleichen: sie entstehen aus a, wenn eine feste Eins zur festen Null wird; genommen
// werden sie in ihrer Reihenfolge in der Gruppe, so dass jede neue Gruppe in derselben
// Reihenfolge entsteht wie beim Vergleich aller Paare und jeder neue Wuerfel die beiden
// Schritte zitiert, aus denen er zuerst entstand.
void Knapp_verschmelzen(Knappe_Ebenen& K) {
  const size_t G = Gruppenzahl();
  std::vector<std::pair<uint32_t, uint32_t>> Partner;  // (Platz in Gruppe g + 1, Bit)
  // Jeder Wuerfel der Ebene mit seinem Platz in der Gruppe; die Tabelle der naechsten Ebene
  // entsteht beim Eintragen ihrer Wuerfel.
  size_t Zahl = 0;
  for (const auto& Gruppe : K.Ebenen[0]) {
    Zahl += Gruppe.size();
  }
  Offene_Tabelle Platz(Zahl);
  for (size_t g = 0; g < G; g++) {
    for (size_t i = 0; i < K.Ebenen[0][g].size(); i++) {
      Platz.Eintragen(Schluessel(K.Ebenen[0][g][i].Nummer1, K.Ebenen[0][g][i].Nummer2),
                      static_cast<uint32_t>(i));
    }
  }
  Boolean verschmolzen = true;
  while (verschmolzen && !Abgebrochen()) {
    verschmolzen = false;
    const Knappe_Ebene& E = K.Ebenen.back();
    Zahl = 0;
    for (const auto& Gruppe : E) {
      Zahl += Gruppe.size();
    }
    std::vector<std::vector<char>> Benutzt(G);
    for (size_t g = 0; g < G; g++) {
      Benutzt[g].assign(E[g].size(), 0);
    }
    Knappe_Ebene Neu(G);
    Offene_Tabelle Schon_da(Zahl);
    for (size_t g = 0; g + 1 < G; g++) {
      for (size_t i = 0; i < E[g].size() && ((i & 1023) != 0 || !Abgebrochen()); i++) {
        const Knapper_Schritt& a = E[g][i];
        Partner.clear();
        for (uint32_t Rest = a.Nummer1; Rest != 0; Rest &= Rest - 1) {
          uint32_t d = Rest & (~Rest + 1);
          int64_t Treffer = Platz.Finde(Schluessel(a.Nummer1 ^ d, a.Nummer2 ^ d));
          if (Treffer >= 0) {
            Partner.emplace_back(static_cast<uint32_t>(Treffer), d);
          }
        }
        std::sort(Partner.begin(), Partner.end());
        for (const auto& [Stelle, d] : Partner) {
          Benutzt[g][i] = 1;
          Benutzt[g + 1][Stelle] = 1;
          verschmolzen = true;
          uint32_t M1 = a.Nummer1 & ~d;
          if (Platz_fuer(Neu[g]) &&
              Schon_da.Eintragen(Schluessel(M1, a.Nummer2), static_cast<uint32_t>(Neu[g].size()))) {
            Neu[g].push_back({M1, a.Nummer2, static_cast<uint32_t>(i), Stelle});
          }
        }
      }
    }
    K.Verschmolzen.push_back(std::move(Benutzt));
    K.Ebenen.push_back(std::move(Neu));
    Platz = std::move(Schon_da);
  }
}

// Rueckwaerts von den Endschritten (was nicht verschmolz): die Schritte, von denen einer ueber
// Zitate abhaengt, mit 1 markiert.
Marken Gebrauchte_Schritte(const Knappe_Ebenen& K) {
  const size_t G = Gruppenzahl();
  const std::vector<Knappe_Ebene>& Ebenen = K.Ebenen;
  Marken Noetig(Ebenen.size());
  for (size_t e = 0; e < Ebenen.size(); e++) {
    Noetig[e].resize(G);
    for (size_t g = 0; g < G; g++) {
      Noetig[e][g].assign(Ebenen[e][g].size(), 0);
      if (e < K.Verschmolzen.size()) {
        for (size_t i = 0; i < Ebenen[e][g].size(); i++) {
          Noetig[e][g][i] = K.Verschmolzen[e][g][i] == 0 ? 1 : 0;
        }
      }
    }
  }
  for (size_t e = Ebenen.size() - 1; e >= 1; e--) {
    for (size_t g = 0; g + 1 < G; g++) {
      for (size_t i = 0; i < Ebenen[e][g].size(); i++) {
        if (Noetig[e][g][i] != 0) {
          Noetig[e - 1][g][Ebenen[e][g][i].A] = 1;
          Noetig[e - 1][g + 1][Ebenen[e][g][i].B] = 1;
        }
      }
    }
  }
  return Noetig;
}

// Jeder Schritt der Ebenen ist gebraucht.
Marken Alle_Schritte(const Knappe_Ebenen& K) {
  Marken Alle(K.Ebenen.size());
  for (size_t e = 0; e < K.Ebenen.size(); e++) {
    for (const auto& Gruppe : K.Ebenen[e]) {
      Alle[e].emplace_back(Gruppe.size(), 1);
    }
  }
  return Alle;
}

// Die Ebenen als Beweisschritte (Zwischenergebnis, je Gruppe eine Liste von Wuerfelschritten),
// nur die mit Noetig markierten: Ebene 0 kopiert die Schritte von Quelle mit ihren Zitaten,
// jeder spaetere Schritt zitiert seine beiden Teile. EndListe bekommt Ebene fuer Ebene eine
// Kopie jedes Schritts, der nicht verschmolz.
List* Schritte_anlegen(const Knappe_Ebenen& K, const Marken& Noetig,
                       const std::vector<std::vector<Wuerfelschritt*>>& Quelle, List* EndListe,
                       Boolean Allgem) {
  const size_t G = Gruppenzahl();
  List* Ergebnis = new List;
  std::vector<std::vector<Wuerfelschritt*>> Vorige;
  for (size_t e = 0; e < K.Ebenen.size(); e++) {
    const Knappe_Ebene& Ebene = K.Ebenen[e];
    Boolean Markiert = e < K.Verschmolzen.size();
    List* Gruppen = new List;
    std::vector<std::vector<Wuerfelschritt*>> Diese(G);
    for (size_t g = 0; g < G; g++) {
      List* Feld = new List;
      Gruppen->Append(new Zwischenergebnis(Feld, static_cast<int>(g)), Gruppen->Last);
      Diese[g].assign(Ebene[g].size(), nullptr);
      for (size_t i = 0; i < Ebene[g].size(); i++) {
        if (Noetig[e][g][i] == 0) {
          continue;
        }
        const Knapper_Schritt& k = Ebene[g][i];
        Wuerfelschritt* B = nullptr;
        if (e == 0) {
          B = Kopie(Quelle[g][k.A], Allgem);
        } else {
          List* Zitate = new List;
          Zitat_anhaengen(Zitate, Vorige[g][k.A]);
          Zitat_anhaengen(Zitate, Vorige[g + 1][k.B]);
          B = new Wuerfelschritt(k.Nummer1, k.Nummer2, false, Zitate, 0, Allgem);
        }
        B->Benutzt = Markiert && K.Verschmolzen[e][g][i] != 0;
        Feld->Append(B, Feld->Last);
        Diese[g][i] = B;
      }
    }
    if (Markiert) {
      for (size_t g = 0; g < G; g++) {
        for (size_t i = 0; i < Ebene[g].size(); i++) {
          if (K.Verschmolzen[e][g][i] == 0) {
            EndListe->Append(Kopie(Diese[g][i], Allgem), EndListe->Last);
          }
        }
      }
    }
    Ergebnis->Append(new Zwischenergebnis(Gruppen, 0), Ergebnis->Last);
    Vorige = std::move(Diese);
  }
  return Ergebnis;
}

// Die Ebenen von Pliste, verschmolzen.
Knappe_Ebenen Verschmolzene_Ebenen(List* Pliste,
                                   std::vector<std::vector<Wuerfelschritt*>>& Quelle) {
  assert(Saubere_Eingabe(Pliste));
  Knappe_Ebenen K;
  K.Ebenen.push_back(Ebene_null(Pliste, Quelle));
  Knapp_verschmelzen(K);
  return K;
}

}  // namespace

List* BottomUpBeweis(List* Pliste, List*& EndListe, Boolean Allgem) {
  std::vector<std::vector<Wuerfelschritt*>> Quelle;
  Knappe_Ebenen K = Verschmolzene_Ebenen(Pliste, Quelle);
  EndListe = new List;
  return Schritte_anlegen(K, Alle_Schritte(K), Quelle, EndListe, Allgem);
}

List* BottomUpBeweis_zitiert(List* Pliste, List*& EndListe, Boolean Allgem) {
  std::vector<std::vector<Wuerfelschritt*>> Quelle;
  Knappe_Ebenen K = Verschmolzene_Ebenen(Pliste, Quelle);
  EndListe = new List;
  // Nach einem Abbruch (auch mangels Speicher) wird nichts mehr geschrieben: keine Schritte.
  if (Abgebrochen()) {
    return new List;
  }
  return Schritte_anlegen(K, Gebrauchte_Schritte(K), Quelle, EndListe, Allgem);
}
