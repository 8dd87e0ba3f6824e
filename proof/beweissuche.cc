#include "proof/beweissuche.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyses/primwuerfel.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/bitvektor.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "task/zustand.h"

// ============================================================================================
// Die Regionen eines Urteils
// ============================================================================================

Regionen Urteil_Regionen(const char* Subjekt, const char* Praedikat, int Nummer) {
  if (Individuelle_Art(Nummer)) {
    return Generate_Menge(Subjekt);
  }
  Regionen M(uint64_t{1} << std::clamp(Beganz, 0, 62));
  Termprogramm T = Termprogramm::Urteil(Subjekt, Praedikat, Nummer);
  if (!T.Gueltig()) {
    return M;
  }
  for (Blockauswertung B(T); B.Naechster();) {
    std::copy(B.Worte(), B.Worte() + B.Laenge(), M.Worte.begin() + B.Anfang());
  }
  return M;
}

// ============================================================================================
// Gierige Wahl der Praemissen
// ============================================================================================

namespace {

// 2^Beganz - 1: alle Elemente.
uint32_t Vollmaske() {
  return Beganz <= 0 ? 0 : Beganz >= 32 ? UINT32_MAX : (uint32_t{1} << Beganz) - 1;
}

// Schluessel eines Wuerfels fuer Nachschlagetabellen.
uint64_t Schluessel(uint32_t N1, uint32_t N2) {
  return (static_cast<uint64_t>(N1) << 32) | N2;
}

// Zahl der Regionen von A, die in B liegen (ohne_B: die nicht in B liegen).
uint64_t Zahl_in(const Regionen& A, const Regionen& B, Boolean ohne_B) {
  uint64_t z = 0;
  for (size_t i = 0; i < A.Worte.size() && i < B.Worte.size(); i++) {
    z += static_cast<uint64_t>(std::popcount(A.Worte[i] & (ohne_B ? ~B.Worte[i] : B.Worte[i])));
  }
  return z;
}

}  // namespace

// Vorbedingung: Diagramm besteht; L2 ist ueber seinen Regionen angelegt.
int NextPraemisse(Regionen& L2, Regionen& LX, Urteile*& AktPraemi) {
  const Regionendiagramm& D = *Diagramm;
  int Grenze = std::min(D.Streichgrenze(), static_cast<int>(D.Spalten.size()));
  int Bit = -1;
  // Eindeutigkeit: die erste Region von L2 mit genau einem Streichbit. Je Wort werden die
  // Regionen mit mindestens einem (Eins) und mit mehr als einem Bit (Mehr) gesammelt.
  for (size_t i = 0; i < L2.Worte.size() && Bit < 0; i++) {
    uint64_t l = L2.Worte[i];
    if (l == 0) {
      continue;
    }
    uint64_t Eins_ = 0;
    uint64_t Mehr = 0;
    for (int b = 0; b < Grenze; b++) {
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
  std::vector<bool> Schon(static_cast<size_t>(Voll) + 1, false);
  for (uint64_t r = NList.Naechste(0); r < NList.Anzahl(); r = NList.Naechste(r + 1)) {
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

List* CopyP(List* NList) {
  List* Ergebnis = new List;
  if (NList == nullptr) {
    return Ergebnis;
  }
  for (Node* N = NList->First(); N != nullptr; N = NList->Next(N)) {
    Ergebnis->Append(new Praemissen(static_cast<Praemissen*>(N)->naechste), Ergebnis->Last);
  }
  return Ergebnis;
}

// Innen: der Stern trifft den Term (gestrichen oder nicht); Aussen: er hat eine
// unverstrichene Region ausserhalb. Kandidat ist, was innen und nicht aussen liegt und eine
// Region von LX nicht bestarnt.
Bit_Vektor* Finde_partikulaer(const char* Subjekt, const Regionen& LX, Regionen& xy) {
  const Regionendiagramm& D = *Diagramm;
  xy = Generate_Menge(Subjekt);
  Bit_Vektor* Ergebnis = new Bit_Vektor(0);
  const std::vector<uint64_t>& G = D.Gestrichen.Worte;
  for (size_t j = static_cast<size_t>(D.Streichgrenze()); j < D.Spalten.size(); j++) {
    const std::vector<uint64_t>& S = D.Spalten[j].Worte;
    Boolean Innen = false;
    Boolean Aussen = false;
    Boolean Fehlt = false;
    for (size_t i = 0; i < S.size() && !Aussen; i++) {
      Innen = Innen || (S[i] & xy.Worte[i]) != 0;
      Aussen = (S[i] & ~xy.Worte[i] & ~G[i]) != 0;
      Fehlt = Fehlt || (LX.Worte[i] & ~S[i]) != 0;
    }
    if (Innen && !Aussen && Fehlt) {
      *Ergebnis += static_cast<int>(j);
    }
  }
  return Ergebnis;
}

// ============================================================================================
// Die Suche nach allgemeinen Praemissen
// ============================================================================================

namespace {

// Der Schritt einer Liste von UBeweise mit demselben Urteil, oder null.
UBeweise* Gleicher_Schritt(List* Liste, const char* Subjekt, const char* Praedikat, int Nummer) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    UBeweise* U = static_cast<UBeweise*>(N);
    if (U->Nummer == Nummer && std::strcmp(U->Subjekt, Subjekt) == 0 &&
        std::strcmp(U->Praedikat, Praedikat) == 0) {
      return U;
    }
  }
  return nullptr;
}

// Der Praemissenschritt fuer U in Liste: der vorhandene gleiche oder ein neuer am Ende.
UBeweise* Praemissenschritt(List* Liste, const Urteile* U) {
  UBeweise* S = Gleicher_Schritt(Liste, U->Subjekt, U->Praedikat, U->Nummer);
  if (S == nullptr) {
    S = new UBeweise(U->Subjekt, U->Praedikat, U->Nummer, false, new List, 0);
    Liste->Append(S, Liste->Last);
  }
  return S;
}

// Zitate zeigen als Node-Zeiger auf ihren Schritt (Praemissen::Schritt liest sie so).
void Zitat_anhaengen(List* Zitate, Node* Ziel) {
  Zitate->Append(new Praemissen(static_cast<void*>(Ziel)), Zitate->Last);
}

// Tabelle der Beweise einer Liste nach ihrem Wuerfel (die Listen halten jeden Wuerfel einmal).
std::unordered_map<uint64_t, Beweise*> Wuerfeltabelle(List* Liste) {
  std::unordered_map<uint64_t, Beweise*> T;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Beweise* B = static_cast<Beweise*>(N);
    T.emplace(Schluessel(B->Nummer1, B->Nummer2), B);
  }
  return T;
}

// Die individuellen Praemissen, deren Regel gerade laeuft: eine Praemisse, die in ihrer
// eigenen geschachtelten Suche wieder gewaehlt wird, durchlaeuft die Regel nicht noch einmal.
using Regelstapel = std::vector<const Urteile*>;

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
void Individualregel(const Urteile* X, const Regionen& LX, List* PListe, List* Extra,
                     Regelstapel& Stapel) {
  const Regionendiagramm& D = *Diagramm;
  Regionen LGH;
  Bit_Vektor* PartVek = Finde_partikulaer(X->Subjekt, LX, LGH);
  Regionen LF = LX;               // noch zu erklaerende Regionen
  Regionen LZ(D.Anz_Elemente());  // Sterne der gewaehlten Praemissen ausserhalb
  List P2Liste;
  int Ende = static_cast<int>(D.Spalten.size());
  while (!LF.Leer()) {
    // xi: Regionen von LF, die Bit i nicht bestarnt (dort liegt das Individuum nicht);
    // xa: Regionen ausserhalb des Terms, die es bestarnt. Am besten das groesste xi, dann das
    // kleinste xa; bei Gleichstand das niedrigste Bit.
    int j = 0;
    uint64_t Bestes_xi = 0;
    uint64_t Bestes_xa = 0;
    for (int i = D.Streichgrenze(); i < Ende; i++) {
      if (PartVek->BVWert(i) == 0) {
        continue;
      }
      uint64_t xi = Zahl_in(LF, D.Spalten[i], true);
      uint64_t xa = Zahl_in(D.Spalten[i], LGH, true);
      if (xi > Bestes_xi || (xi == Bestes_xi && xa < Bestes_xa)) {
        j = i;
        Bestes_xi = xi;
        Bestes_xa = xa;
      }
    }
    // Erklaert auch der beste Kandidat keine Region mehr, endet die Regel.
    if (Bestes_xi == 0) {
      break;
    }
    Regionen LT = D.Spalten[j];
    LT.Ohne(LGH);
    LZ |= LT;
    Regionen LR = LX;
    LR.Ohne(D.Spalten[j]);
    LF.Ohne(LR);
    Urteile* U = Urteil_such(j);
    if (U != nullptr) {
      P2Liste.Append(new UBeweise(U->Subjekt, U->Praedikat, U->Nummer, false, new List, 0),
                     P2Liste.Last);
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
    UBeweise* S = static_cast<UBeweise*>(N);
    UBeweise* T = Gleicher_Schritt(PListe, S->Subjekt, S->Praedikat, S->Nummer);
    if (T == nullptr) {
      T = new UBeweise(S->Subjekt, S->Praedikat, S->Nummer, false, new List, 0);
      PListe->Append(T, PListe->Last);
    }
    Zitat_anhaengen(Extra, T);
  }
  delete PartVek;
}

// Die Implikanten der Praemisse (ihre gestrichenen Regionen LX ueber ihren eigenen Elementen)
// kommen nach NListe; ein schon vorhandener Wuerfel bekommt die Zitate dazu.
void Implikanten_eintragen(const Regionen& LX, uint32_t Maske, UBeweise* Praemisse, List* Extra,
                           List* NListe, std::unordered_map<uint64_t, Beweise*>& NTabelle) {
  List* Projiziert = Transfer(LX, Maske);
  List* Implikanten = BottomUpDeduktion(Projiziert);
  delete Projiziert;
  for (Node* N = Implikanten->First(); N != nullptr; N = Implikanten->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    uint64_t k = Schluessel(F->Nummer1, F->Nummer2);
    auto Treffer = NTabelle.find(k);
    List* Zitate = nullptr;
    if (Treffer != NTabelle.end()) {
      Zitate = Treffer->second->PraemissenListe;
    } else {
      Zitate = new List;
      Beweise* B = new Beweise(F->Nummer1, F->Nummer2, false, Zitate, 0, true);
      NListe->Append(B, NListe->Last);
      NTabelle.emplace(k, B);
    }
    for (Node* E = Extra->First(); E != nullptr; E = Extra->Next(E)) {
      Zitat_anhaengen(Zitate, static_cast<Praemissen*>(E)->Schritt());
    }
    Zitat_anhaengen(Zitate, Praemisse);
  }
  delete Implikanten;
}

// Jeder Wuerfel der auf MaskeX projizierten Zielmenge geht an den ersten NListe-Schritt, der
// ihn enthaelt; SNListe wird nach diesen Schritten geordnet, innerhalb eines Schritts in der
// Reihenfolge der Wuerfel. Wuerfel, die keiner enthaelt, fallen weg.
void Regionenschritte(const Regionen& L, uint32_t MaskeX, List* NListe, List* SNListe) {
  std::vector<Beweise*> N;
  for (Node* K = NListe->First(); K != nullptr; K = NListe->Next(K)) {
    N.push_back(static_cast<Beweise*>(K));
  }
  List* L2 = Transfer(L, MaskeX);
  std::vector<std::vector<Feldklammer*>> Je_Schritt(N.size());
  for (Node* K = L2->First(); K != nullptr; K = L2->Next(K)) {
    Feldklammer* c = static_cast<Feldklammer*>(K);
    for (size_t i = 0; i < N.size(); i++) {
      if ((c->Nummer1 & N[i]->Nummer1) == N[i]->Nummer1 &&
          (c->Nummer2 | N[i]->Nummer2) == N[i]->Nummer2) {
        Je_Schritt[i].push_back(c);
        break;
      }
    }
  }
  std::unordered_map<uint64_t, Beweise*> SNTabelle = Wuerfeltabelle(SNListe);
  for (size_t i = 0; i < N.size(); i++) {
    for (Feldklammer* c : Je_Schritt[i]) {
      uint64_t k = Schluessel(c->Nummer1, c->Nummer2);
      auto Treffer = SNTabelle.find(k);
      if (Treffer != SNTabelle.end()) {
        Zitat_anhaengen(Treffer->second->PraemissenListe, N[i]);
        continue;
      }
      List* Zitate = new List;
      Zitat_anhaengen(Zitate, N[i]);
      Beweise* B = new Beweise(c->Nummer1, c->Nummer2, false, Zitate, 0, true);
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
  std::unordered_map<uint64_t, Beweise*> NTabelle;
  if (!nurPraemissen) {
    NTabelle = Wuerfeltabelle(NListe);
  }
  Regionen L2 = L;
  Regionen LX;
  while (!L2.Leer()) {
    Urteile* AktPraemi = nullptr;
    // Ohne Streichbit fuer die restlichen Regionen (sie waeren nicht gestrichen) endet die
    // Suche, statt dasselbe Bit immer wieder zu waehlen.
    if (NextPraemisse(L2, LX, AktPraemi) < 0 || AktPraemi == nullptr) {
      break;
    }
    UBeweise* Schritt = Praemissenschritt(PListe, AktPraemi);
    uint32_t Maske = Grund(AktPraemi->Subjekt, AktPraemi->Praedikat, AktPraemi->Nummer);
    MaskeX |= Maske;
    List Extra;
    if (Individuelle_Art(AktPraemi->Nummer) &&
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

void Finde_Allgemeine_Praemissen(const Regionen& L, List* PListe, List* NListe, List* SNListe,
                                 uint32_t& MaskeX) {
  if (Diagramm == nullptr) {
    return;
  }
  Regelstapel Stapel;
  Suchen(L, PListe, NListe, SNListe, MaskeX, false, Stapel);
}

// ============================================================================================
// Verschmelzen mit Zitaten
// ============================================================================================

namespace {

// Beganz + 1 leere Gruppen (Loesungen mit Nummer 0 .. Beganz).
List* Neue_Gruppen() {
  List* Gruppen = new List;
  for (int i = 0; i <= std::max(Beganz, 0); i++) {
    Gruppen->Append(new Loesungen(new List, i), Gruppen->Last);
  }
  return Gruppen;
}

std::vector<List*> Gruppenfeld(List* Gruppen) {
  std::vector<List*> Feld;
  for (Node* N = Gruppen->First(); N != nullptr; N = Gruppen->Next(N)) {
    Feld.push_back(static_cast<Loesungen*>(N)->Liste);
  }
  return Feld;
}

Beweise* Kopie(const Beweise* B, Boolean Allgem) {
  return new Beweise(B->Nummer1, B->Nummer2, false, CopyP(B->PraemissenListe), 0, Allgem);
}

// Ebene 0: die Schritte von Pliste in ihren Gruppen, mit denselben Zitaten.
List* Erste_Ebene(List* Pliste, Boolean Allgem) {
  List* Gruppen = Neue_Gruppen();
  std::vector<List*> Feld = Gruppenfeld(Gruppen);
  for (Node* N = Pliste->First(); N != nullptr; N = Pliste->Next(N)) {
    Beweise* B = static_cast<Beweise*>(N);
    List* Ziel = Feld[static_cast<size_t>(Null(B->Nummer2))];
    Ziel->Append(Kopie(B, Allgem), Ziel->Last);
  }
  return Gruppen;
}

// Was in dieser Ebene nicht verschmolz, ist prim: eine Kopie mit denselben Zitaten nach EndListe.
void Prime_ablegen(const std::vector<List*>& Feld, List* EndListe, Boolean Allgem) {
  for (List* G : Feld) {
    for (Node* N = G->First(); N != nullptr; N = G->Next(N)) {
      Beweise* B = static_cast<Beweise*>(N);
      if (!B->Benutzt) {
        EndListe->Append(Kopie(B, Allgem), EndListe->Last);
      }
    }
  }
}

// Wahr, wenn jeder Schritt ein gueltiger Wuerfel unter 2^Beganz ist und keiner doppelt
// vorkommt; nur dann nimmt die Verschmelzung den schnellen Weg.
Boolean Saubere_Eingabe(List* Liste) {
  uint32_t Voll = Vollmaske();
  std::unordered_set<uint64_t> Gesehen;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Beweise* B = static_cast<Beweise*>(N);
    if ((B->Nummer1 & ~B->Nummer2) != 0 || (B->Nummer2 & ~Voll) != 0 ||
        !Gesehen.insert(Schluessel(B->Nummer1, B->Nummer2)).second) {
      return false;
    }
  }
  return true;
}

}  // namespace

void Neuer_EintragB(Beweise* Akt, Beweise* Akt2, uint32_t Num1, uint32_t Num2, List* Liste5,
                    Boolean Allgem) {
  int Gruppe = Null(Num2);
  List* Ziel = nullptr;
  for (Node* N = Liste5->First(); N != nullptr; N = Liste5->Next(N)) {
    if (static_cast<Loesungen*>(N)->Nummer == Gruppe) {
      Ziel = static_cast<Loesungen*>(N)->Liste;
      break;
    }
  }
  if (Ziel == nullptr) {
    return;
  }
  for (Node* N = Ziel->First(); N != nullptr; N = Ziel->Next(N)) {
    Beweise* B = static_cast<Beweise*>(N);
    if (B->Nummer1 == Num1 && B->Nummer2 == Num2) {
      return;
    }
  }
  List* Zitate = new List;
  Zitat_anhaengen(Zitate, Akt);
  Zitat_anhaengen(Zitate, Akt2);
  Ziel->Append(new Beweise(Num1, Num2, false, Zitate, 0, Allgem), Ziel->Last);
}

// Jeder Durchgang vergleicht jeden Schritt der Gruppe g mit jedem der Gruppe g + 1.
List* BottomUpBeweis_paarweise(List* Pliste, List*& EndListe, Boolean Allgem) {
  List* Ergebnis = new List;
  List* Ebene = Erste_Ebene(Pliste, Allgem);
  Ergebnis->Append(new Loesungen(Ebene, 0), Ergebnis->Last);
  EndListe = new List;
  Boolean verschmolzen = true;
  while (verschmolzen) {
    verschmolzen = false;
    std::vector<List*> Feld = Gruppenfeld(Ebene);
    List* Naechste = Neue_Gruppen();
    for (size_t g = 0; g + 1 < Feld.size(); g++) {
      for (Node* A = Feld[g]->First(); A != nullptr; A = Feld[g]->Next(A)) {
        Beweise* F = static_cast<Beweise*>(A);
        for (Node* B = Feld[g + 1]->First(); B != nullptr; B = Feld[g + 1]->Next(B)) {
          Beweise* F2 = static_cast<Beweise*>(B);
          unsigned long Num1 = 0;
          unsigned long Num2 = 0;
          if (Quine(F->Nummer1, F->Nummer2, F2->Nummer1, F2->Nummer2, Num1, Num2)) {
            F->Benutzt = true;
            F2->Benutzt = true;
            verschmolzen = true;
            Neuer_EintragB(F, F2, static_cast<uint32_t>(Num1), static_cast<uint32_t>(Num2),
                           Naechste, Allgem);
          }
        }
      }
    }
    Prime_ablegen(Feld, EndListe, Allgem);
    Ergebnis->Append(new Loesungen(Naechste, 0), Ergebnis->Last);
    Ebene = Naechste;
  }
  return Ergebnis;
}

// Dieselben Durchgaenge ohne Vergleich aller Paare: ein Schritt a der Gruppe g verschmilzt
// genau mit den Schritten, die aus a entstehen, wenn eine feste Eins zur festen Null wird
// (sie stehen in Gruppe g + 1). Sie werden nachgeschlagen und in ihrer Listenreihenfolge
// genommen, so dass jede neue Gruppe in derselben Reihenfolge entsteht wie beim Vergleich
// aller Paare, und jeder neue Schritt dieselben beiden Schritte zitiert.
List* BottomUpBeweis(List* Pliste, List*& EndListe, Boolean Allgem) {
  if (!Saubere_Eingabe(Pliste)) {
    return BottomUpBeweis_paarweise(Pliste, EndListe, Allgem);
  }
  List* Ergebnis = new List;
  List* Ebene = Erste_Ebene(Pliste, Allgem);
  Ergebnis->Append(new Loesungen(Ebene, 0), Ergebnis->Last);
  EndListe = new List;
  std::vector<std::pair<uint32_t, uint32_t>> Partner;  // (Platz in Gruppe g + 1, Bit)
  Boolean verschmolzen = true;
  while (verschmolzen) {
    verschmolzen = false;
    std::vector<List*> Feld = Gruppenfeld(Ebene);
    // Je Gruppe die Schritte als Feld und jeder Wuerfel mit seinem Platz in der Gruppe.
    std::vector<std::vector<Beweise*>> Schritte(Feld.size());
    std::unordered_map<uint64_t, uint32_t> Platz;
    for (size_t g = 0; g < Feld.size(); g++) {
      for (Node* N = Feld[g]->First(); N != nullptr; N = Feld[g]->Next(N)) {
        Beweise* B = static_cast<Beweise*>(N);
        Platz.emplace(Schluessel(B->Nummer1, B->Nummer2),
                      static_cast<uint32_t>(Schritte[g].size()));
        Schritte[g].push_back(B);
      }
    }
    List* Naechste = Neue_Gruppen();
    std::vector<List*> NeuesFeld = Gruppenfeld(Naechste);
    std::unordered_set<uint64_t> Schon_da;
    for (size_t g = 0; g + 1 < Schritte.size(); g++) {
      for (Beweise* a : Schritte[g]) {
        Partner.clear();
        for (uint32_t Rest = a->Nummer1; Rest != 0; Rest &= Rest - 1) {
          uint32_t d = Rest & (~Rest + 1);
          auto Treffer = Platz.find(Schluessel(a->Nummer1 ^ d, a->Nummer2 ^ d));
          if (Treffer != Platz.end()) {
            Partner.emplace_back(Treffer->second, d);
          }
        }
        std::sort(Partner.begin(), Partner.end());
        for (const auto& [Stelle, d] : Partner) {
          Beweise* b = Schritte[g + 1][Stelle];
          a->Benutzt = true;
          b->Benutzt = true;
          verschmolzen = true;
          uint32_t M1 = a->Nummer1 & ~d;
          if (Schon_da.insert(Schluessel(M1, a->Nummer2)).second) {
            List* Zitate = new List;
            Zitat_anhaengen(Zitate, a);
            Zitat_anhaengen(Zitate, b);
            NeuesFeld[g]->Append(new Beweise(M1, a->Nummer2, false, Zitate, 0, Allgem),
                                 NeuesFeld[g]->Last);
          }
        }
      }
    }
    Prime_ablegen(Feld, EndListe, Allgem);
    Ergebnis->Append(new Loesungen(Naechste, 0), Ergebnis->Last);
    Ebene = Naechste;
  }
  return Ergebnis;
}
