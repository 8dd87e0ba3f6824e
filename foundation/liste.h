// Listen und Knoten.
//
// Jede Sammlung des Programms ist eine List: eine ringfoermige, einfach verkettete Liste,
// die nur ihren letzten Knoten (Last, Last->Next ist der erste) und ihre Laenge kennt. Eine
// Liste besitzt ihre Knoten: Remove und Delete zerstoeren sie. Ein Knoten steht in hoechstens
// einer Liste. Die Knotenarten der Logik stehen hier; die Menueknoten stehen bei den Menues.
// Baut auf: mystring, katalog, protokoll (Laufausgabe), urteilsausgabe (PrintUrteil,
// UrteilsAusgabe); die Ausnahme von den Schichten, siehe HACKING.md.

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
  // Dump jedes Knotens der Reihe nach, nach A oder in die Ausgabe des Laufs (Laufausgabe).
  void Dump(Ausgabe& A);
  void Dump();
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
class GElemente : public Node {
 public:
  char* Name;  // eigene Kopie

  explicit GElemente(const char* Init);
  ~GElemente() override;
  void Dump(Ausgabe& A) override;  // der Name, ohne Zeilenende
};

// Ein zerlegtes Urteil: normalisierte Terme und die Urteilsart.
class Urteile : public Node {
 public:
  char* Subjekt;    // eigene Kopie
  char* Praedikat;  // eigene Kopie
  int32_t Nummer;   // Urteilsart: 1, 2, 4, 5, 6, 8, 16, 32, 64, 128, 256

  Urteile(const char* SubjektStr, const char* PraedikatStr, int32_t Num);
  ~Urteile() override;
  void Dump(Ausgabe& A) override;  // PrintUrteil(A, Subjekt, Praedikat, Nummer)
};

// Die Klassen der Urteilsarten (Urteile::Nummer): allgemein 1, 2, 4, 5, 6, 8 (unter 16),
// partikulaer 16, 32, 64, 128 (ueber 8 und unter 256), individuell 256. Jede Frage nach der
// Klasse einer Art geht durch diese drei.
inline Boolean Allgemeine_Art(int32_t Art) {
  return Art < 16;
}
inline Boolean Partikulaere_Art(int32_t Art) {
  return Art > 8 && Art < 256;
}
inline Boolean Individuelle_Art(int32_t Art) {
  return Art == 256;
}

// Ein nummeriertes Zwischenergebnis: eine Regionsliste, die dem Knoten gehoert.
class Loesungen : public Node {
 public:
  List* Liste;     // gehoert dem Knoten
  int32_t Nummer;  // Nummer des Ergebnisses

  Loesungen(List* Li, int32_t Num) : Liste(Li), Nummer(Num) {}
  ~Loesungen() override;
  void Dump(Ausgabe& A) override;
};

// Was beide Arten von Beweisschritten haben (Beweise, UBeweise): Merker, Zitate, Nummer.
class Beweisschritt : public Node {
 public:
  Boolean Benutzt;        // gehoert zum gezeigten Beweis
  List* PraemissenListe;  // Praemissen-Knoten auf fruehere Schritte; gehoert dem Schritt
  int32_t BNum;           // Nummer beim Ausdruck
  // Nach den Zitaten von PraemissenListe zitiert der Schritt jeden Schritt dieser Liste, in
  // ihrer Reihenfolge (null: keinen). Die Liste gehoert ihm nicht. So teilen viele Schritte
  // einer Zeile partikulaerer Schritte, die alle dieselbe lange Liste zitieren, diese eine Liste,
  // statt sie je zu kopieren.
  List* Sammelzitate = nullptr;

  Beweisschritt(Boolean Benu, List* Praemi, int32_t Num)
      : Benutzt(Benu), PraemissenListe(Praemi), BNum(Num) {}
  ~Beweisschritt() override;
};

// Ein Beweisschritt, dessen Urteil ein Wuerfel ist.
class Beweise : public Beweisschritt {
 public:
  uint32_t Nummer1;   // Wuerfel: feste Einsen
  uint32_t Nummer2;   // Wuerfel: feste Einsen und freie Bits
  Boolean Allgemein;  // allgemeines Urteil (der Wuerfel ist leer), sonst partikulaer

  Beweise(uint32_t Num1, uint32_t Num2, Boolean Benu, List* Praemi, int32_t Num, Boolean Allgem)
      : Beweisschritt(Benu, Praemi, Num), Nummer1(Num1), Nummer2(Num2), Allgemein(Allgem) {}
  void Dump(Ausgabe& A) override;
};

// Ein Beweisschritt, dessen Urteil als Text vorliegt.
class UBeweise : public Beweisschritt {
 public:
  char* Subjekt;    // eigene Kopie
  char* Praedikat;  // eigene Kopie
  int32_t Nummer;   // Urteilsart

  UBeweise(const char* SubText, const char* PraeText, int32_t Numx, Boolean Benu, List* Praemi,
           int32_t Num);
  ~UBeweise() override;
  void Dump(Ausgabe& A) override;
};

// Verweis auf einen Knoten einer anderen Liste; der Verweis besitzt ihn nicht. In den Zitaten
// eines Beweisschritts zeigt er auf einen Beweisschritt.
class Praemissen : public Node {
 public:
  void* naechste;  // der Knoten, auf den verwiesen wird

  explicit Praemissen(void* naechster) : naechste(naechster) {}
  // Der zitierte Schritt; nur fuer Zitate, die mit einem Node-Zeiger auf einen Beweisschritt
  // angelegt wurden.
  Beweisschritt* Schritt() const {
    return static_cast<Beweisschritt*>(static_cast<Node*>(naechste));
  }
};

// Zaehler der gedruckten Beweisschritte; der Beweis setzt ihn zurueck.
extern int32_t BeweisSchritt;

#endif  // ORBEL_FOUNDATION_LISTE_H_
