// Listen und Knoten.
//
// Jede Sammlung des Programms ist eine List: eine ringfoermige, einfach verkettete Liste,
// die nur ihren letzten Knoten (Last, Last->Next ist der erste) und ihre Laenge kennt. Eine
// Liste besitzt ihre Knoten: Remove und Delete zerstoeren sie. Ein Knoten steht in hoechstens
// einer Liste. Hier stehen nur die allgemeinen Knotenarten (Zahlen, Wuerfel, Texte,
// Zwischenergebnisse); die Urteile stehen bei ihrer Ausgabe (engine/urteilsausgabe.h), die
// Beweisschritte beim Beweis (proof/beweisschritt.h), die Menueknoten bei den Menues. Baut
// auf: mystring.

#ifndef ORBEL_FOUNDATION_LISTE_H_
#define ORBEL_FOUNDATION_LISTE_H_

#include <cstdint>

#include "foundation/typen.h"

class Ausgabe;

class Node {
 public:
  Node* Next = nullptr;  // naechster Knoten im Ring; nur die Listenoperationen setzen ihn

  virtual ~Node() = default;
  // Schreibt den Knoten nach A; die Knoten ohne Text schreiben nichts.
  virtual void Dump(Ausgabe&) {}
};

class List {
 public:
  Node* Last = nullptr;    // letzter Knoten; null bei leerer Liste
  uint32_t Eintraege = 0;  // Zahl der Knoten

  List() = default;
  List(const List&) = delete;
  List& operator=(const List&) = delete;
  virtual ~List();

  Boolean Empty() const { return Last == nullptr; }
  // Erster Knoten oder null.
  Node* First() const;
  // Nachfolger von N oder null, wenn N der letzte ist.
  Node* Next(Node* N) const;
  // Vorgaenger von N oder null, wenn N der erste ist oder nicht in der Liste steht.
  Node* Prev(Node* N) const;
  // N an den Anfang; null wird uebergangen.
  void Insert(Node* N);
  // N direkt nach P; ist P der letzte (oder beide null), wird N der neue letzte Knoten.
  void Append(Node* N, Node* P);
  // Nimmt N heraus und zerstoert ihn; steht N nicht in der Liste, geschieht nichts.
  void Remove(Node* N);
  // Zerstoert alle Knoten.
  void Delete();
  // Der NP-te Knoten ab 1 (0 und 1 ergeben den ersten); null jenseits des Endes.
  Node* NPos(uint32_t NP) const;
  // Dump jedes Knotens der Reihe nach nach A.
  void Dump(Ausgabe& A);
};

// Eine Zahl: Regionsnummer oder Elementmaske.
class Feldnummer : public Node {
 public:
  uint32_t Nummer;  // Regionsnummer oder Maske

  explicit Feldnummer(uint32_t Num) : Nummer(Num) {}
};

// Ein Zahlenpaar mit Merker: ein Wuerfel von Regionen (Nummer1 <= r <= Nummer2 bitweise).
class Feldklammer : public Node {
 public:
  uint32_t Nummer1;  // die festen Einsen
  uint32_t Nummer2;  // die festen Einsen und die freien Bits
  Boolean Benutzt;   // beim Verschmelzen verwendet

  Feldklammer(uint32_t Num1, uint32_t Num2, Boolean Benu)
      : Nummer1(Num1), Nummer2(Num2), Benutzt(Benu) {}
};

// Eine Textzeile: Zeile der Aufgabe oder Name eines Grundelements.
class Zeilenknoten : public Node {
 public:
  char* Name;  // eigene Kopie

  explicit Zeilenknoten(const char* Init);
  ~Zeilenknoten() override;
  void Dump(Ausgabe& A) override;  // der Name, ohne Zeilenende
};

// Ein nummeriertes Zwischenergebnis: eine Regionsliste, die dem Knoten gehoert.
class Zwischenergebnis : public Node {
 public:
  List* Liste;     // gehoert dem Knoten
  int32_t Nummer;  // Nummer des Ergebnisses

  Zwischenergebnis(List* Li, int32_t Num) : Liste(Li), Nummer(Num) {}
  ~Zwischenergebnis() override;
  void Dump(Ausgabe& A) override;
};

#endif  // ORBEL_FOUNDATION_LISTE_H_
