/*
 * Implements the owning ring list and its general nodes. Only Last is stored, so both ends are
 * reached in constant time, while finding a predecessor means walking the ring. Removing a node
 * also deletes it, and a node's destructor releases the text or list it holds.
 */
#include "foundation/liste.h"

#include "foundation/ausgabe.h"
#include "foundation/mystring.h"

List::~List() {
  Delete();
}

Node* List::First() const {
  return Last == nullptr ? nullptr : Last->Next;
}

Node* List::Next(Node* N) const {
  // The ring has no null at its end; stopping at Last is what ends a walk.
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
    // Insert puts N between Last and the first node, and moving Last onto N then makes it the end:
    // A, B becomes A, B, C. In an empty list both steps agree.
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
  // Stops at the predecessor of N, or at that of Last after one full round; in the second case N
  // is not in the list unless it is Last.
  while (P->Next != N && P->Next != Last) {
    P = P->Next;
  }
  if (P->Next != N) {
    return;
  }
  P->Next = N->Next;
  if (N == Last) {
    // P equals N only when N was the sole node; otherwise its predecessor becomes the last.
    Last = (P == N) ? nullptr : P;
  }
  delete N;
  Eintraege--;
}

void List::Delete() {
  while (Last != nullptr) {
    // Last is the predecessor of the first node, so each removal finds its place without
    // searching.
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

void List::Dump(Ausgabe& A) {
  for (Node* N = First(); N != nullptr; N = Next(N)) {
    N->Dump(A);
  }
}

Zeilenknoten::Zeilenknoten(const char* Init) : Name(neuerText(Init)) {}

Zeilenknoten::~Zeilenknoten() {
  delete[] Name;
}

void Zeilenknoten::Dump(Ausgabe& A) {
  A.Schreibe(Name);
}

Zwischenergebnis::~Zwischenergebnis() {
  delete Liste;
}

void Zwischenergebnis::Dump(Ausgabe& A) {
  if (Liste != nullptr) {
    Liste->Dump(A);
  }
}
