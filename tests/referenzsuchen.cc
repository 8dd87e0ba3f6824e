/*
 * Finds prime cubes over n elements from two directions, by walking lists and testing pairs. A
 * cube is two masks: a bit set in both is fixed 1, clear in both is fixed 0, and set only in
 * Nummer2 is free. Merging sorts cubes into groups by their fixed zeros, joins neighbouring groups
 * pass by pass and collects what found no partner; one variant does this for plain cubes, the
 * other for proof steps that cite their two parents. Splitting starts from the whole space and
 * counts the regions inside each candidate.
 */
#include "tests/referenzsuchen.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/liste.h"
#include "proof/beweisschritt.h"
#include "proof/beweissuche.h"

namespace {

// The shift is done in 64 bits so that n = 32 yields 0xFFFFFFFF; shifting a 32-bit one that far
// would be undefined. n = 3 yields 0b111.
uint32_t Voll(int n) {
  return n <= 0 ? 0 : static_cast<uint32_t>((uint64_t{1} << n) - 1);
}

// Zahl der festen Nullen von Nummer2 unter n Elementen: die Gruppe des Wuerfels.
int Nullen(uint32_t Nummer2, int n) {
  // Masking drops bits from n upwards, so for n from 0 to 32 the result lies in 0..n and can index
  // the groups. For n = 3 and the cube (001, 011) it is 3 - 2 = 1.
  return n - std::popcount(Nummer2 & Voll(n));
}

// 2^e, 0 fuer negative e.
uint64_t Regionen_der_Ebene(int e) {
  return e < 0 ? 0 : uint64_t{1} << e;
}

// p liegt in q: jedes in q feste Element ist in p ebenso fest.
Boolean Enthalten_in(uint32_t p1, uint32_t p2, uint32_t q1, uint32_t q2) {
  return (p1 & q1) == q1 && (p2 | q2) == q2;
}

void Anhaengen(List* Liste, uint32_t N1, uint32_t N2) {
  Liste->Append(new Feldklammer(N1, N2, false), Liste->Last);
}

// n + 1 leere Gruppen (Zwischenergebnis mit Nummer 0 .. n).
List* Neue_Gruppen(int n) {
  List* Gruppen = new List;
  for (int i = 0; i <= n; i++) {
    // Number and position agree, which lets Gruppenfeld be indexed directly with the result of
    // Nullen.
    Gruppen->Append(new Zwischenergebnis(new List, i), Gruppen->Last);
  }
  return Gruppen;
}

// Die Listen der Gruppen, nach Nummer.
std::vector<List*> Gruppenfeld(List* Gruppen) {
  std::vector<List*> Feld;
  for (Node* N = Gruppen->First(); N != nullptr; N = Gruppen->Next(N)) {
    Feld.push_back(static_cast<Zwischenergebnis*>(N)->Liste);
  }
  return Feld;
}

// Die Liste der Gruppe mit der Nummer Gruppe, oder nullptr.
List* Gruppenliste(List* Gruppen, int Gruppe) {
  for (Node* N = Gruppen->First(); N != nullptr; N = Gruppen->Next(N)) {
    if (static_cast<Zwischenergebnis*>(N)->Nummer == Gruppe) {
      return static_cast<Zwischenergebnis*>(N)->Liste;
    }
  }
  return nullptr;
}

void Zitat_anhaengen(List* Zitate, Node* Ziel) {
  Zitate->Append(new Verweis(static_cast<void*>(Ziel)), Zitate->Last);
}

// Merging sets Benutzt on the nodes it works on, so it gets copies and the caller's steps stay
// untouched. Allgem comes from the caller, not from B.
Wuerfelschritt* Kopie(const Wuerfelschritt* B, Boolean Allgem) {
  Wuerfelschritt* K =
      new Wuerfelschritt(B->Nummer1, B->Nummer2, false, CopyP(B->PraemissenListe), 0, Allgem);
  K->Sammelzitate = B->Sammelzitate;
  return K;
}

// Fuegt den verschmolzenen Schritt (m1, m2) in seine Gruppe ein, wenn er dort noch nicht steht;
// der neue Schritt zitiert a und b.
void Neuer_Schritt(Wuerfelschritt* a, Wuerfelschritt* b, uint32_t m1, uint32_t m2, List* Gruppen,
                   Boolean Allgem, int n) {
  List* Ziel = Gruppenliste(Gruppen, Nullen(m2, n));
  if (Ziel == nullptr) {
    return;
  }
  for (Node* N = Ziel->First(); N != nullptr; N = Ziel->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    if (B->Nummer1 == m1 && B->Nummer2 == m2) {
      // A cube can arise from several pairs; the first pair supplies the citations and later ones
      // add none.
      return;
    }
  }
  List* Zitate = new List;
  Zitat_anhaengen(Zitate, a);
  Zitat_anhaengen(Zitate, b);
  Ziel->Append(new Wuerfelschritt(m1, m2, false, Zitate, 0, Allgem), Ziel->Last);
}

}  // namespace

List* Regionsliste(std::span<const uint32_t> Regionen) {
  List* L = new List;
  for (uint32_t r : Regionen) {
    Anhaengen(L, r, r);
  }
  return L;
}

Boolean Quine(uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2, uint32_t& m1, uint32_t& m2) {
  m1 = a1 ^ b1;
  m2 = a2 ^ b2;
  // Equal differences mean equal free bits, since a1 ^ b1 == a2 ^ b2 exactly when a1 ^ a2 == b1 ^
  // b2. The single remaining bit is then fixed 1 in one cube and fixed 0 in the other.
  if (m1 != m2 || std::popcount(m1) != 1) {
    return false;
  }
  // AND clears the differing bit in m1 and OR sets it in m2, which makes it free: (010, 010) and
  // (011, 011) give (010, 011).
  m1 = a1 & b1;
  m2 = a2 | b2;
  return true;
}

namespace {

// Ein Durchgang des Verschmelzens: jeder Knoten der Gruppe i mit jedem der Gruppe i+1; wer
// verschmilzt, wird benutzt, und Neu(a, b, m1, m2) erhaelt den verschmolzenen Wuerfel. Wahr,
// wenn etwas verschmolz.
template <typename Knoten, typename Verschmolzen>
Boolean Paare_verschmelzen(const std::vector<List*>& Feld, Verschmolzen Neu) {
  Boolean verschmolzen = false;
  // Partners differ in one fixed bit, hence by exactly one fixed zero, so only neighbouring groups
  // can match.
  for (size_t i = 0; i + 1 < Feld.size(); i++) {
    for (Node* A = Feld[i]->First(); A != nullptr; A = Feld[i]->Next(A)) {
      Knoten* a = static_cast<Knoten*>(A);
      for (Node* B = Feld[i + 1]->First(); B != nullptr; B = Feld[i + 1]->Next(B)) {
        Knoten* b = static_cast<Knoten*>(B);
        uint32_t m1 = 0;
        uint32_t m2 = 0;
        if (Quine(a->Nummer1, a->Nummer2, b->Nummer1, b->Nummer2, m1, m2)) {
          // The search goes on after a hit, because a cube may merge with several partners and
          // each result is needed.
          a->Benutzt = true;
          b->Benutzt = true;
          verschmolzen = true;
          Neu(a, b, m1, m2);
        }
      }
    }
  }
  return verschmolzen;
}

// Nimm(K) fuer jeden Knoten der Gruppen, der nicht verschmolz, Gruppe fuer Gruppe.
template <typename Knoten, typename Jeder>
void Unverschmolzene(const std::vector<List*>& Feld, Jeder Nimm) {
  for (List* G : Feld) {
    for (Node* N = G->First(); N != nullptr; N = G->Next(N)) {
      Knoten* K = static_cast<Knoten*>(N);
      if (!K->Benutzt) {
        Nimm(K);
      }
    }
  }
}

}  // namespace

void Neuer_Eintrag(uint32_t m1, uint32_t m2, List* Gruppen, int n) {
  List* Ziel = Gruppenliste(Gruppen, Nullen(m2, n));
  if (Ziel == nullptr) {
    return;
  }
  for (Node* N = Ziel->First(); N != nullptr; N = Ziel->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    if (F->Nummer1 == m1 && F->Nummer2 == m2) {
      return;
    }
  }
  Anhaengen(Ziel, m1, m2);
}

List* NeueEbene(List* LetzteEbene, uint32_t Vergleich, int n) {
  List* Ergebnis = new List;
  for (Node* N = LetzteEbene->First(); N != nullptr; N = LetzteEbene->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    uint32_t Frei = F->Nummer2 ^ F->Nummer1;
    uint32_t Fest = Voll(n) ^ Frei;
    // Only bits above the highest fixed one are split, so each cube arises along one path. For n =
    // 3, a cube with only bit 1 fixed is split at bit 2; bits 0 and 1 together come from the cube
    // with bit 0 fixed.
    for (int j = std::bit_width(Fest); j < n; j++) {
      uint32_t Bit = uint32_t{1} << j;
      if ((Vergleich & Bit) != 0) {
        continue;
      }
      Anhaengen(Ergebnis, F->Nummer1, F->Nummer2 & ~Bit);
      Anhaengen(Ergebnis, F->Nummer1 | Bit, F->Nummer2);
    }
  }
  return Ergebnis;
}

List* Verschmelzen_paarweise(List* Wuerfel, int n) {
  List* Gruppen = Neue_Gruppen(n);
  std::vector<List*> Feld = Gruppenfeld(Gruppen);
  for (Node* N = Wuerfel->First(); N != nullptr; N = Wuerfel->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    Anhaengen(Feld[static_cast<size_t>(Nullen(F->Nummer2, n))], F->Nummer1, F->Nummer2);
  }
  List* Ergebnis = new List;
  Boolean verschmolzen = true;
  while (verschmolzen) {
    List* Neue = Neue_Gruppen(n);
    verschmolzen =
        Paare_verschmelzen<Feldklammer>(Feld, [&](Feldklammer*, Feldklammer*, uint32_t m1,
                                                  uint32_t m2) { Neuer_Eintrag(m1, m2, Neue, n); });
    // Was sich nicht vergroessern liess, ist prim.
    Unverschmolzene<Feldklammer>(
        Feld, [&](Feldklammer* F) { Anhaengen(Ergebnis, F->Nummer1, F->Nummer2); });
    // Feld points to the lists of the old groups, so it may be read only before this point and is
    // refilled from the new ones.
    delete Gruppen;
    Gruppen = Neue;
    Feld = Gruppenfeld(Gruppen);
  }
  delete Gruppen;
  return Ergebnis;
}

// Zaehlt fuer jeden Kandidaten alle Eintraege der Liste durch und prueft jeden ueberdeckten
// Kandidaten gegen alle bisherigen Ergebnisse.
List* Teilen_paarweise(List* Regionen, int n, int Hoechstens_fest) {
  uint32_t Vergleich = 0;
  if (!Regionen->Empty()) {
    Feldklammer* Letzter = static_cast<Feldklammer*>(Regionen->Last);
    // Single regions have equal masks, so this is 0 and NeueEbene skips no bit.
    Vergleich = Letzter->Nummer2 ^ Letzter->Nummer1;
  }
  int L = n;
  int EndEbene = n - Hoechstens_fest;
  List* Ergebnis = new List;
  if (Regionen->Eintraege == Regionen_der_Ebene(n)) {
    Anhaengen(Ergebnis, 0, Voll(n));
    return Ergebnis;
  }
  List* Kandidaten = new List;
  Anhaengen(Kandidaten, 0, Voll(n));
  // A cube with L free bits needs 2^L regions, so levels too large for the list are split without
  // counting. With n = 4 and 3 regions, 16, 8 and 4 are out of reach and counting starts at L = 1,
  // if EndEbene allows it.
  while (L >= EndEbene && Regionen->Eintraege < Regionen_der_Ebene(L)) {
    List* Neu = NeueEbene(Kandidaten, Vergleich, n);
    delete Kandidaten;
    Kandidaten = Neu;
    L--;
  }
  while (L >= EndEbene) {
    Node* N = Kandidaten->First();
    while (N != nullptr) {
      Node* Weiter = Kandidaten->Next(N);
      Feldklammer* c = static_cast<Feldklammer*>(N);
      uint64_t Zahl = 0;
      for (Node* E = Regionen->First(); E != nullptr; E = Regionen->Next(E)) {
        Feldklammer* e = static_cast<Feldklammer*>(E);
        if (Enthalten_in(e->Nummer1, e->Nummer2, c->Nummer1, c->Nummer2)) {
          Zahl++;
        }
      }
      // Zahl counts list entries, so this equality means a full cube only if no region is listed
      // twice.
      if (Zahl == Regionen_der_Ebene(L)) {
        Boolean schon = false;
        for (Node* R = Ergebnis->First(); R != nullptr && !schon; R = Ergebnis->Next(R)) {
          Feldklammer* r = static_cast<Feldklammer*>(R);
          // A full candidate can still lie in a larger result reached by another path: (010, 110)
          // lies in (010, 111).
          schon = Enthalten_in(c->Nummer1, c->Nummer2, r->Nummer1, r->Nummer2);
        }
        if (!schon) {
          Anhaengen(Ergebnis, c->Nummer1, c->Nummer2);
        }
        // Full and empty candidates are dropped, as their parts yield no new prime cube; partly
        // filled ones stay to be split.
        Kandidaten->Remove(c);
      } else if (Zahl == 0) {
        Kandidaten->Remove(c);
      }
      N = Weiter;
    }
    L--;
    if (L >= EndEbene) {
      List* Neu = NeueEbene(Kandidaten, Vergleich, n);
      delete Kandidaten;
      Kandidaten = Neu;
    }
  }
  delete Kandidaten;
  return Ergebnis;
}

// Jeder Durchgang vergleicht jeden Schritt der Gruppe g mit jedem der Gruppe g + 1.
List* BottomUpBeweis_paarweise(List* Pliste, List*& EndListe, Boolean Allgem, int n) {
  List* Ergebnis = new List;
  List* Ebene = Neue_Gruppen(n);
  std::vector<List*> Erste = Gruppenfeld(Ebene);
  for (Node* N = Pliste->First(); N != nullptr; N = Pliste->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    List* Ziel = Erste[static_cast<size_t>(Nullen(B->Nummer2, n))];
    Ziel->Append(Kopie(B, Allgem), Ziel->Last);
  }
  // Each level is kept in the result instead of being deleted, because the citations of the next
  // level point to its steps.
  Ergebnis->Append(new Zwischenergebnis(Ebene, 0), Ergebnis->Last);
  EndListe = new List;
  Boolean verschmolzen = true;
  while (verschmolzen) {
    std::vector<List*> Feld = Gruppenfeld(Ebene);
    List* Naechste = Neue_Gruppen(n);
    verschmolzen = Paare_verschmelzen<Wuerfelschritt>(
        Feld, [&](Wuerfelschritt* a, Wuerfelschritt* b, uint32_t m1, uint32_t m2) {
          Neuer_Schritt(a, b, m1, m2, Naechste, Allgem, n);
        });
    // Was in dieser Ebene nicht verschmolz, ist prim.
    Unverschmolzene<Wuerfelschritt>(
        Feld, [&](Wuerfelschritt* B) { EndListe->Append(Kopie(B, Allgem), EndListe->Last); });
    // The last pass merges nothing and still adds its empty level: regions 00 and 01 give three
    // levels, the third empty.
    Ergebnis->Append(new Zwischenergebnis(Naechste, 0), Ergebnis->Last);
    Ebene = Naechste;
  }
  return Ergebnis;
}
