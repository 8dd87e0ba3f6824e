// Die Schritte eines Beweises als Listenknoten.
//
// Ein Beweis ist eine Liste von Beweisschritten: Wuerfelschritte (das Urteil ist ein Wuerfel
// von Regionen) und Textschritte (das Urteil liegt als Text vor). Ein Schritt zitiert fruehere
// Schritte ueber Verweise. Geschrieben werden nur die benutzten Schritte, fortlaufend nummeriert
// mit dem Zaehler des Beweiskontexts. Baut auf: liste, urteilsausgabe, katalog, beweiskontext.

#ifndef ORBEL_PROOF_BEWEISSCHRITT_H_
#define ORBEL_PROOF_BEWEISSCHRITT_H_

#include <cstdint>

#include "foundation/liste.h"
#include "foundation/typen.h"
#include "proof/beweiskontext.h"

// Was beide Arten von Beweisschritten haben (Wuerfelschritt, Textschritt): Merker, Zitate, Nummer.
class Beweisschritt : public Node {
 public:
  Boolean Benutzt;        // gehoert zum gezeigten Beweis
  List* PraemissenListe;  // Verweise auf fruehere Schritte; gehoert dem Schritt
  int32_t BNum;           // Nummer beim Ausdruck
  // Nach den Zitaten von PraemissenListe zitiert der Schritt jeden Schritt dieser Liste, in
  // ihrer Reihenfolge (null: keinen). Die Liste gehoert ihm nicht. So teilen viele Schritte
  // einer Zeile partikulaerer Schritte, die alle dieselbe lange Liste zitieren, diese eine Liste,
  // statt sie je zu kopieren.
  List* Sammelzitate = nullptr;

  Beweisschritt(Boolean Benu, List* Praemi, int32_t Num)
      : Benutzt(Benu), PraemissenListe(Praemi), BNum(Num) {}
  ~Beweisschritt() override;
  // Ist der Schritt benutzt: bekommt er die naechste Nummer (B.Schritt) und schreibt sich mit
  // seiner Begruendung nach B.Bericht; sonst nichts.
  virtual void Schreiben(Beweiskontext& B) = 0;
};

// Ein Beweisschritt, dessen Urteil ein Wuerfel ist.
class Wuerfelschritt : public Beweisschritt {
 public:
  uint32_t Nummer1;   // Wuerfel: feste Einsen
  uint32_t Nummer2;   // Wuerfel: feste Einsen und freie Bits
  Boolean Allgemein;  // allgemeines Urteil (der Wuerfel ist leer), sonst partikulaer

  Wuerfelschritt(uint32_t Num1, uint32_t Num2, Boolean Benu, List* Praemi, int32_t Num,
                 Boolean Allgem)
      : Beweisschritt(Benu, Praemi, Num), Nummer1(Num1), Nummer2(Num2), Allgemein(Allgem) {}
  void Schreiben(Beweiskontext& B) override;
};

// Ein Beweisschritt, dessen Urteil als Text vorliegt.
class Textschritt : public Beweisschritt {
 public:
  char* Subjekt;    // eigene Kopie
  char* Praedikat;  // eigene Kopie
  int32_t Nummer;   // Urteilsart

  Textschritt(const char* SubText, const char* PraeText, int32_t Numx, Boolean Benu, List* Praemi,
              int32_t Num);
  ~Textschritt() override;
  void Schreiben(Beweiskontext& B) override;
};

// Verweis auf einen Knoten einer anderen Liste; der Verweis besitzt ihn nicht. In den Zitaten
// eines Beweisschritts zeigt er auf einen Beweisschritt.
class Verweis : public Node {
 public:
  void* naechste;  // der Knoten, auf den verwiesen wird

  explicit Verweis(void* naechster) : naechste(naechster) {}
  // Der zitierte Schritt; nur fuer Zitate, die mit einem Node-Zeiger auf einen Beweisschritt
  // angelegt wurden.
  Beweisschritt* Schritt() const {
    return static_cast<Beweisschritt*>(static_cast<Node*>(naechste));
  }
};

// Schreibt jeden Schritt der Liste (Beweisschritte) der Reihe nach (Beweisschritt::Schreiben).
void Schritte_schreiben(Beweiskontext& B, List* Liste);

#endif  // ORBEL_PROOF_BEWEISSCHRITT_H_
