#include "proof/partbeweis.h"

#include <bit>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/ausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "model/modell.h"
#include "proof/beweis.h"
#include "proof/beweiskontext.h"
#include "proof/beweisschritt.h"
#include "proof/beweissuche.h"

// ============================================================================================
// Partikulaere Schritte als eine Zeile
// ============================================================================================

namespace {

void Zitat_anhaengen(List* Zitate, Node* Ziel) {
  Zitate->Append(new Verweis(static_cast<void*>(Ziel)), Zitate->Last);
}

void Wuerfel_anhaengen(List* Liste, uint32_t N1, uint32_t N2) {
  Liste->Append(new Feldklammer(N1, N2, false), Liste->Last);
}

// Die Nummern der Schritte, die markierte Schritte zitieren, jede einmal, in der Reihenfolge
// ihres ersten Auftretens (wie PrInsert), mit einer Tabelle statt der Suche in der Liste; eine
// Sammelliste, die viele Schritte teilen, wird einmal gelesen.
class Nummernsammlung {
 public:
  void Zitate_von(const Beweisschritt* S) {
    if (S->PraemissenListe != nullptr) {
      for (Node* Z = S->PraemissenListe->First(); Z != nullptr; Z = S->PraemissenListe->Next(Z)) {
        Eine(static_cast<Verweis*>(Z)->Schritt()->BNum);
      }
    }
    if (S->Sammelzitate != nullptr && Listen.insert(S->Sammelzitate).second) {
      for (Node* Z = S->Sammelzitate->First(); Z != nullptr; Z = S->Sammelzitate->Next(Z)) {
        Eine(static_cast<Beweisschritt*>(Z)->BNum);
      }
    }
  }
  std::vector<int32_t> Nummern;

 private:
  void Eine(int32_t n) {
    if (Schon.insert(n).second) {
      Nummern.push_back(n);
    }
  }
  std::unordered_set<int32_t> Schon;
  std::unordered_set<const List*> Listen;
};

// Die eine Zeile fuer die Schritte (und die Wuerfel von Zusatz, die nichts zitieren).
void Zeile_schreiben(Beweiskontext& B, const std::vector<Wuerfelschritt*>& Schritte, List* Zusatz) {
  Boolean markiert = false;
  for (const Wuerfelschritt* S : Schritte) {
    markiert = markiert || S->Benutzt;
  }
  if (!markiert) {
    return;
  }
  // Gezeigt werden nur die Nummern, die markierte Schritte zitieren: ein unmarkierter kann
  // einen Schritt zitieren, der nie geschrieben wurde.
  Nummernsammlung Nummern;
  for (const Wuerfelschritt* S : Schritte) {
    if (S->Benutzt) {
      Nummern.Zitate_von(S);
    }
  }
  B.Schritt++;
  List Wuerfel;
  for (Wuerfelschritt* S : Schritte) {
    if (S->Benutzt) {
      S->BNum = B.Schritt;
    }
    Wuerfel_anhaengen(&Wuerfel, S->Nummer1, S->Nummer2);
  }
  if (Zusatz != nullptr) {
    for (Node* N = Zusatz->First(); N != nullptr; N = Zusatz->Next(N)) {
      Feldklammer* F = static_cast<Feldklammer*>(N);
      Wuerfel_anhaengen(&Wuerfel, F->Nummer1, F->Nummer2);
    }
  }
  List Partikulaere;
  Ausgabe& A = B.Bericht;
  UrteilsAusgabe(A, &Wuerfel, Schritte.back()->Allgemein, true, B.Schritt, &Partikulaere);
  A.Schreibe("(" + std::to_string(B.Schritt) + "): ");
  if (Partikulaere.Empty()) {
    // Jeder Wuerfel laesst alle Elemente frei: bewohnt ist irgendeine Region.
    PrintUrteil(A, Sprache.EinsStr, Sprache.NullStr, 32);
  } else {
    Urteilsknoten* U = static_cast<Urteilsknoten*>(Partikulaere.First());
    PrintUrteil(A, U->Subjekt, U->Praedikat, U->Nummer);
  }
  A.Schreibe("\n");
  if (Nummern.Nummern.empty()) {
    A.Schreibe(Praemissenwort);
  }
  Boolean erste = true;
  for (int32_t n : Nummern.Nummern) {
    A.Schreibe(erste ? AusStr : UndStr);
    erste = false;
    A.Schreibe(std::to_string(static_cast<uint32_t>(n)));
  }
  A.Schreibe("\n\n");
}

std::vector<Wuerfelschritt*> Schritte_von(List* Liste) {
  std::vector<Wuerfelschritt*> S;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    S.push_back(static_cast<Wuerfelschritt*>(N));
  }
  return S;
}

}  // namespace

void PrInsert(List* Nummern, List* PraeListe) {
  if (PraeListe == nullptr) {
    return;
  }
  for (Node* Z = PraeListe->First(); Z != nullptr; Z = PraeListe->Next(Z)) {
    uint32_t Nummer = static_cast<uint32_t>(static_cast<Verweis*>(Z)->Schritt()->BNum);
    Boolean schon = false;
    for (Node* N = Nummern->First(); N != nullptr && !schon; N = Nummern->Next(N)) {
      schon = static_cast<Feldnummer*>(N)->Nummer == Nummer;
    }
    if (!schon) {
      Nummern->Append(new Feldnummer(Nummer), Nummern->Last);
    }
  }
}

void PartDump(Beweiskontext& B, List* xy, List* Zusatz) {
  if (xy == nullptr || xy->Empty()) {
    return;
  }
  Zeile_schreiben(B, Schritte_von(xy), Zusatz);
}

// ============================================================================================
// Die Schritte eines partikulaeren Beweises
// ============================================================================================

void Finde_Partikulaere_Praemissen(const Regionen& LA, List* PListe, List* PNListe, List* PSNListe,
                                   uint32_t Maske) {
  List* Projiziert = Transfer(LA, Maske);
  List* Implikanten = Primwuerfel_der_Menge(LA, Maske);
  for (Node* N = Implikanten->First(); N != nullptr; N = Implikanten->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    List* Zitate = new List;
    Zitat_anhaengen(Zitate, PListe->Last);
    PNListe->Append(new Wuerfelschritt(F->Nummer1, F->Nummer2, false, Zitate, 0, false),
                    PNListe->Last);
  }
  for (Node* N = Projiziert->First(); N != nullptr; N = Projiziert->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    List* Zitate = new List;
    Zitat_anhaengen(Zitate, PNListe->Last);
    PSNListe->Append(new Wuerfelschritt(F->Nummer1, F->Nummer2, false, Zitate, 0, false),
                     PSNListe->Last);
  }
  delete Implikanten;
  delete Projiziert;
}

namespace {

// Wahr, wenn die beiden Listen an jeder Stelle, bis eine von ihnen endet, denselben Wuerfel
// haben.
Boolean Gleich_bis_Ende(List* A, List* B) {
  Node* a = A->First();
  Node* b = B->First();
  while (a != nullptr && b != nullptr) {
    Wuerfelschritt* x = static_cast<Wuerfelschritt*>(a);
    Wuerfelschritt* y = static_cast<Wuerfelschritt*>(b);
    if (x->Nummer1 != y->Nummer1 || x->Nummer2 != y->Nummer2) {
      return false;
    }
    a = A->Next(a);
    b = B->Next(b);
  }
  return true;
}

Boolean Gleiches_Urteil(const char* S1, const char* P1, int N1, const char* S2, const char* P2,
                        int N2) {
  return N1 == N2 && std::strcmp(S1, S2) == 0 && std::strcmp(P1, P2) == 0;
}

// Die Schrittlisten eines partikulaeren Beweises (alle Beweise partikulaer, ausser denen der
// allgemeinen Suche).
struct Partikulaere_Listen {
  List PPListe;   // die partikulaere (oder individuelle) Praemisse
  List PListe;    // die allgemeinen Praemissen der Suche
  List NListe;    // ihre Implikanten
  List SNListe;   // die Sternregionen ausserhalb L, je mit ihrem Implikanten
  List PNListe;   // die Sternmenge als Primimplikanten
  List PSNListe;  // die Sternmenge als Wuerfel
  List PKListe;   // die Sternregionen in L
  List* BUListe = nullptr;
  List* EndListe = nullptr;
  List KUListe;  // die Menge der Konklusion als Primimplikanten
  List KListe;   // die Konklusion

  ~Partikulaere_Listen() {
    delete BUListe;
    delete EndListe;
  }
};

// Die Regeln in dieser Reihenfolge. Regel 4 vergleicht in Nullform, Regel 5 die allgemeinen
// Praemissen: so kann ein Beweis ein Urteil zweimal zeigen (aus "Einige A sind B" etwa die
// Praemisse, die Endzeile, dieselbe Zeile noch einmal und die Konklusion) und eine partikulaere
// oder individuelle Praemisse zugleich als partikulaeren Schritt und im allgemeinen Teil (ein
// Individuum mit seinem Ausschlussbit). Solche Zeilen wiederholen, was schon dasteht; falsch
// sind sie nicht.
void Kuerzen(Partikulaere_Listen& B) {
  Gleiche_uebernehmen(&B.SNListe, &B.NListe);
  if (!B.PSNListe.Empty() && !B.PNListe.Empty() && Gleich_bis_Ende(&B.PSNListe, &B.PNListe)) {
    Zitate_uebernehmen(static_cast<Wuerfelschritt*>(B.PSNListe.Last),
                       static_cast<Wuerfelschritt*>(B.PNListe.Last));
  }
  if (!B.EndListe->Empty() && !B.PSNListe.Empty() && Gleich_bis_Ende(B.EndListe, &B.PSNListe)) {
    Zitate_uebernehmen(static_cast<Wuerfelschritt*>(B.EndListe->Last),
                       static_cast<Wuerfelschritt*>(B.PSNListe.Last));
  }
  Textschritt* K = static_cast<Textschritt*>(B.KListe.First());
  List Wuerfel;
  for (Node* N = B.KUListe.First(); N != nullptr; N = B.KUListe.Next(N)) {
    Wuerfelschritt* W = static_cast<Wuerfelschritt*>(N);
    Wuerfel_anhaengen(&Wuerfel, W->Nummer1, W->Nummer2);
  }
  List Partikulaere;
  UrteilsAusgabe(&Wuerfel, false, true, 0, &Partikulaere);
  if (Partikulaere.Eintraege == 1 && B.KListe.Eintraege == 1 && !B.KUListe.Empty()) {
    Urteilsknoten* U = static_cast<Urteilsknoten*>(Partikulaere.First());
    if (Gleiches_Urteil(U->Subjekt, U->Praedikat, U->Nummer, K->Subjekt, K->Praedikat, K->Nummer)) {
      Zitate_uebernehmen(K, static_cast<Wuerfelschritt*>(B.KUListe.First()));
    }
  }
  if (B.PListe.Eintraege == 1 && B.KListe.Eintraege == 1) {
    Textschritt* P = static_cast<Textschritt*>(B.PListe.First());
    if (Gleiches_Urteil(P->Subjekt, P->Praedikat, P->Nummer, K->Subjekt, K->Praedikat, K->Nummer)) {
      Zitate_uebernehmen(K, P);
    }
  }
}

// Rueckwaerts von der Konklusion; Praemissenschritte werden markiert, nicht verfolgt.
void Markieren(Partikulaere_Listen& B) {
  Ebenen_loeschen(B.BUListe);
  Zitierte_markieren(&B.KListe);
  Zitierte_markieren(&B.KUListe);
  Zitierte_markieren(B.EndListe);
  Ebenen_markieren(B.BUListe);
  Zitierte_markieren(&B.PKListe);
  Zitierte_markieren(&B.SNListe);
  Zitierte_markieren(&B.PSNListe);
  Zitierte_markieren(&B.NListe);
  Zitierte_markieren(&B.PNListe);
}

// Eine Zeile je Ebene des Verschmelzens. Wuerfel, die in einer frueheren Ebene fertig wurden
// (die Primimplikanten dort), gehoeren keiner spaeteren Ebene mehr an; die Zeile einer Ebene
// nennt sie darum mit (ohne Zitate), sonst naennte sie weniger Regionen, als die Praemissen dem
// Bewohner lassen, und folgte nicht aus der Zeile davor. Ebene k hat Wuerfel mit Basis + k
// freien Bits; fertig vor ihr sind die Endschritte mit weniger freien Bits.
void Partikulaere_Ebenen_schreiben(Beweiskontext& K, Partikulaere_Listen& B) {
  int Basis = -1;
  List Fertige;
  Node* Naechster_Fertiger = B.EndListe->First();
  int k = 0;
  for (List* Ebene : Ebenen_von(B.BUListe)) {
    std::vector<Wuerfelschritt*> Schritte;
    for (Node* G = Ebene->First(); G != nullptr; G = Ebene->Next(G)) {
      List* Gruppe = static_cast<Zwischenergebnis*>(G)->Liste;
      for (Node* N = Gruppe->First(); N != nullptr; N = Gruppe->Next(N)) {
        Wuerfelschritt* S = static_cast<Wuerfelschritt*>(N);
        S->BNum = K.Schritt + 1;
        Schritte.push_back(S);
        if (Basis < 0) {
          Basis = std::popcount(S->Nummer1 ^ S->Nummer2);
        }
      }
    }
    while (Naechster_Fertiger != nullptr) {
      Wuerfelschritt* E = static_cast<Wuerfelschritt*>(Naechster_Fertiger);
      if (std::popcount(E->Nummer1 ^ E->Nummer2) >= Basis + k) {
        break;
      }
      Wuerfel_anhaengen(&Fertige, E->Nummer1, E->Nummer2);
      Naechster_Fertiger = B.EndListe->Next(Naechster_Fertiger);
    }
    if (!Schritte.empty()) {
      Zeile_schreiben(K, Schritte, &Fertige);
    }
    k++;
  }
}

// Ein Beweis aus der Praemisse U mit der Sternmenge Q.
void Alternative(Beweiskontext& Kontext, const Urteil& K, const Regionen& L, const Urteil& U,
                 const Regionen& Q) {
  Kontext.Schritt = 0;
  uint32_t MaskeX = Urteilsmaske(K.Subjekt, K.Praedikat, K.Art);
  Regionen LA = Q;
  LA.Ohne(L);
  Regionen Innen = Q;
  Innen &= L;
  // Ein Individuum steht hier wie "Einige X sind X": seine Sternmenge sind die Regionen seines
  // Terms, seine Elemente die des Terms (nicht alle, wie fuer sein Ausschlussbit). Sonst liefe
  // die Kette ueber alle 2^n Regionen, und ihre Zeilen naennten Zehntausende von Wuerfeln.
  uint32_t MaskeP =
      (Individuelle_Art(U.Art) ? Urteilsmaske(U.Subjekt, U.Subjekt, Urteilsart::Einige_sind)
                               : Urteilsmaske(U.Subjekt, U.Praedikat, U.Art)) |
      MaskeX;
  Partikulaere_Listen B;
  Finde_Allgemeine_Praemissen(LA, &B.PListe, &B.NListe, &B.SNListe, MaskeP);
  B.PPListe.Append(Neuer_Praemissenschritt(U), B.PPListe.Last);
  Finde_Partikulaere_Praemissen(Q, &B.PPListe, &B.PNListe, &B.PSNListe, MaskeP);
  // Die Sternregionen in L: aus der Sternmenge und der Leere der Regionen ausserhalb.
  List* Projiziert = Transfer(Innen, MaskeP);
  for (Node* N = Projiziert->First(); N != nullptr; N = Projiziert->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    // Jeder dieser Schritte zitiert den letzten Schritt von PSNListe und jeden von SNListe;
    // die lange Liste teilen sie, statt sie je zu kopieren.
    List* Zitate = new List;
    Zitat_anhaengen(Zitate, B.PSNListe.Last);
    Wuerfelschritt* S = new Wuerfelschritt(F->Nummer1, F->Nummer2, false, Zitate, 0, false);
    S->Sammelzitate = B.SNListe.Empty() ? nullptr : &B.SNListe;
    B.PKListe.Append(S, B.PKListe.Last);
  }
  delete Projiziert;
  B.BUListe = BottomUpBeweis(&B.PKListe, B.EndListe, false);
  // Die Menge der Konklusion ueber ihren eigenen Elementen.
  List* Implikanten = Primwuerfel_der_Menge(L, MaskeX);
  for (Node* N = Implikanten->First(); N != nullptr; N = Implikanten->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    List* Zitate = new List;
    Zitat_anhaengen(Zitate, B.EndListe->Last);
    B.KUListe.Append(new Wuerfelschritt(F->Nummer1, F->Nummer2, false, Zitate, 0, false),
                     B.KUListe.Last);
  }
  delete Implikanten;
  List* Zitate = new List;
  for (Node* N = B.KUListe.First(); N != nullptr; N = B.KUListe.Next(N)) {
    Zitat_anhaengen(Zitate, N);
  }
  B.KListe.Append(new Textschritt(K.Subjekt.Text.c_str(), K.Praedikat.Text.c_str(),
                                  Artnummer(K.Art), true, Zitate, 0),
                  B.KListe.Last);

  Kuerzen(B);
  Markieren(B);

  Schritte_schreiben(Kontext, &B.PPListe);
  Schritte_schreiben(Kontext, &B.PListe);
  PartDump(Kontext, &B.PNListe);
  Schritte_schreiben(Kontext, &B.NListe);
  PartDump(Kontext, &B.PSNListe);
  Schritte_schreiben(Kontext, &B.SNListe);
  // PKListe zitiert niemand (die erste Ebene wiederholt sie mit ihren Zitaten); ihre Zeile
  // ist die der ersten Ebene.
  PartDump(Kontext, &B.PKListe);
  Partikulaere_Ebenen_schreiben(Kontext, B);
  PartDump(Kontext, B.EndListe);
  PartDump(Kontext, &B.KUListe);
  Schritte_schreiben(Kontext, &B.KListe);
}

}  // namespace

Boolean Sternpraemisse(const Urteil& U) {
  return Partikulaere_Art(U.Art) || Individuelle_Art(U.Art);
}

void Stern_pruefen(const Regionendiagramm& D, const Urteil& U, int Bit, const Regionen& L,
                   Boolean& Innen, Boolean& Aussen) {
  if (Bit >= 0) {
    D.Stern_in(Bit, L, Innen, Aussen);
    return;
  }
  Regionen Frei = Urteil_Regionen(U);
  Frei.Ohne(D.Gestrichen);
  Regionen Frei_aussen = Frei;
  Frei_aussen.Ohne(L);
  Frei &= L;
  Innen = !Frei.Leer();
  Aussen = !Frei_aussen.Leer();
}

// Dieselbe Bedingung, mit der der Konklusionentest eine partikulaere Konklusion folgen laesst:
// eine Region von Q und L ist unverstrichen, jede Region von Q ausserhalb L gestrichen. Geprueft
// wird am Sternbit der Praemisse, Stueck fuer Stueck; ihre Menge Q entsteht nur fuer einen
// Beweis.
void Partikulaerer_Beweis(Beweiskontext& B, const Urteil& K) {
  Regionen L = Urteil_Regionen(K);
  const std::vector<Urteil>& Praemissen = B.Aufgabenmodell.Praemissen;
  std::vector<int> Bits = Sternbits();
  Boolean geschrieben = false;
  for (size_t p = 0; p < Praemissen.size(); p++) {
    const Urteil& U = Praemissen[p];
    if (B.Abgebrochen()) {
      break;
    }
    if (!Sternpraemisse(U)) {
      continue;
    }
    Boolean Innen = false;
    Boolean Aussen = false;
    Stern_pruefen(*B.Diagramm, U, Bits[p], L, Innen, Aussen);
    if (!Innen || Aussen) {
      continue;
    }
    Regionen Q = Urteil_Regionen(U);
    if (geschrieben) {
      B.Bericht.Schreibe(OderStr);
      B.Bericht.Schreibe("\n\n");
    }
    geschrieben = true;
    Alternative(B, K, L, U, Q);
  }
}
