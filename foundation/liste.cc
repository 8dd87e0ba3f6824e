#include "foundation/liste.h"

#include <string>

#include "engine/urteilsausgabe.h"
#include "foundation/ausgabe.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/protokoll.h"

int32_t BeweisSchritt = 0;

List::~List() {
  Delete();
}

Node* List::First() const {
  return Last == nullptr ? nullptr : Last->Next;
}

Node* List::Next(Node* N) const {
  if (N == nullptr || N == Last) {
    return nullptr;
  }
  return N->Next;
}

// Laeuft hoechstens einmal um den Ring, damit ein fremder Knoten nicht endlos sucht.
Node* List::Prev(Node* N) const {
  if (Last == nullptr || N == nullptr || N == First()) {
    return nullptr;
  }
  Node* P = Last;
  for (uint32_t i = 0; i < Eintraege; i++) {
    if (P->Next == N) {
      return P;
    }
    P = P->Next;
  }
  return nullptr;
}

void List::Insert(Node* N) {
  if (N == nullptr) {
    return;
  }
  if (Last == nullptr) {
    Last = N;
    N->Next = N;
  } else {
    N->Next = Last->Next;
    Last->Next = N;
  }
  Eintraege++;
}

void List::Append(Node* N, Node* P) {
  if (N == nullptr) {
    return;
  }
  if (P == Last) {
    Insert(N);
    Last = N;
    return;
  }
  N->Next = P->Next;
  P->Next = N;
  Eintraege++;
}

void List::Remove(Node* N) {
  if (Last == nullptr || N == nullptr) {
    return;
  }
  Node* P = Last;
  while (P->Next != N && P->Next != Last) {
    P = P->Next;
  }
  if (P->Next != N) {
    return;
  }
  P->Next = N->Next;
  if (N == Last) {
    Last = (P == N) ? nullptr : P;
  }
  delete N;
  Eintraege--;
}

void List::Delete() {
  while (Last != nullptr) {
    Remove(First());
  }
}

Node* List::NPos(uint32_t NP) const {
  if (Last == nullptr || NP > Eintraege) {
    return nullptr;
  }
  Node* N = First();
  for (uint32_t i = 1; i < NP; i++) {
    N = N->Next;
  }
  return N;
}

void List::Dump() {
  Dump(Laufausgabe());
}

void List::Dump(Ausgabe& A) {
  for (Node* N = First(); N != nullptr; N = Next(N)) {
    N->Dump(A);
  }
}

GElemente::GElemente(const char* Init) : Name(neuerText(Init)) {}

GElemente::~GElemente() {
  delete[] Name;
}

void GElemente::Dump(Ausgabe& A) {
  A.Schreibe(Name);
}

Urteile::Urteile(const char* SubjektStr, const char* PraedikatStr, int32_t Num)
    : Subjekt(neuerText(SubjektStr)), Praedikat(neuerText(PraedikatStr)), Nummer(Num) {}

Urteile::~Urteile() {
  delete[] Subjekt;
  delete[] Praedikat;
}

void Urteile::Dump(Ausgabe& A) {
  PrintUrteil(A, Subjekt, Praedikat, Nummer);
}

Loesungen::~Loesungen() {
  delete Liste;
}

void Loesungen::Dump(Ausgabe& A) {
  if (Liste != nullptr) {
    Liste->Dump(A);
  }
}

// Begruendung eines Schritts: "Praemisse" oder "AUS n UND m ...", dann eine Leerzeile. Nach
// den Zitaten die Schritte der Sammelliste, wenn es eine gibt.
static void Begruendung(Ausgabe& A, List* Zitate, List* Sammelzitate) {
  Boolean erster = true;
  auto Nummer = [&A, &erster](const Beweisschritt* Ziel) {
    A.Schreibe(erster ? AusStr : UndStr);
    erster = false;
    A.Schreibe(std::to_string(Ziel != nullptr ? Ziel->BNum : 0));
  };
  if (Zitate != nullptr) {
    for (Node* N = Zitate->First(); N != nullptr; N = Zitate->Next(N)) {
      Nummer(static_cast<Praemissen*>(N)->Schritt());
    }
  }
  if (Sammelzitate != nullptr) {
    for (Node* N = Sammelzitate->First(); N != nullptr; N = Sammelzitate->Next(N)) {
      Nummer(static_cast<Beweisschritt*>(N));
    }
  }
  if (erster) {
    A.Schreibe(PraemStrx);
  }
  A.Schreibe("\n\n");
}

Beweisschritt::~Beweisschritt() {
  delete PraemissenListe;
}

void Beweise::Dump(Ausgabe& A) {
  if (!Benutzt) {
    return;
  }
  BNum = ++BeweisSchritt;
  List Wuerfel;
  Wuerfel.Append(new Feldklammer(Nummer1, Nummer2, false), Wuerfel.Last);
  UrteilsAusgabe(A, &Wuerfel, Allgemein, true, BNum);
  Begruendung(A, PraemissenListe, Sammelzitate);
}

UBeweise::UBeweise(const char* SubText, const char* PraeText, int32_t Numx, Boolean Benu,
                   List* Praemi, int32_t Num)
    : Beweisschritt(Benu, Praemi, Num),
      Subjekt(neuerText(SubText)),
      Praedikat(neuerText(PraeText)),
      Nummer(Numx) {}

UBeweise::~UBeweise() {
  delete[] Subjekt;
  delete[] Praedikat;
}

void UBeweise::Dump(Ausgabe& A) {
  if (!Benutzt) {
    return;
  }
  BNum = ++BeweisSchritt;
  A.Schreibe("(");
  A.Schreibe(std::to_string(BNum));
  A.Schreibe("): ");
  PrintUrteil(A, Subjekt, Praedikat, Nummer);
  A.Schreibe("\n");
  Begruendung(A, PraemissenListe, Sammelzitate);
}
