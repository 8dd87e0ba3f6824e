/*
 * Writes proof steps and their reasons, and manages the memory they hold. Schritte_schreiben calls
 * Schreiben on each step of a list; a marked step takes the next number from the Beweiskontext,
 * prints its judgement and then the numbers of the steps it cites. Cited steps must therefore have
 * been written earlier.
 */
#include "proof/beweisschritt.h"

#include <string>

#include "engine/urteilsausgabe.h"
#include "foundation/ausgabe.h"
#include "foundation/mystring.h"
#include "language/katalog.h"

// Begruendung eines Schritts: "Praemisse" oder "AUS n UND m ...", dann eine Leerzeile. Nach
// den Zitaten die Schritte der Sammelliste, wenn es eine gibt.
static void Begruendung(Ausgabe& A, List* Zitate, List* Sammelzitate) {
  // Stays true until a number is printed, so it picks the joining word and later detects a step
  // without citations. Citations 3 and 5 with a collective step 7 give AusStr 3, UndStr 5, UndStr
  // 7.
  Boolean erster = true;
  auto Nummer = [&A, &erster](const Beweisschritt* Ziel) {
    A.Schreibe(erster ? AusStr : UndStr);
    erster = false;
    A.Schreibe(std::to_string(Ziel != nullptr ? Ziel->BNum : 0));
  };
  if (Zitate != nullptr) {
    for (Node* N = Zitate->First(); N != nullptr; N = Zitate->Next(N)) {
      Nummer(static_cast<Verweis*>(N)->Schritt());
    }
  }
  if (Sammelzitate != nullptr) {
    for (Node* N = Sammelzitate->First(); N != nullptr; N = Sammelzitate->Next(N)) {
      Nummer(static_cast<Beweisschritt*>(N));
    }
  }
  if (erster) {
    A.Schreibe(Praemissenwort);
  }
  A.Schreibe("\n\n");
}

Beweisschritt::~Beweisschritt() {
  // Sammelzitate is not deleted, because many steps may share it.
  delete PraemissenListe;
}

void Wuerfelschritt::Schreiben(Beweiskontext& B) {
  if (!Benutzt) {
    return;
  }
  Ausgabe& A = B.Bericht;
  // Unmarked steps returned above without using a number, so the written numbers have no gaps.
  BNum = ++B.Schritt;
  List Wuerfel;
  Wuerfel.Append(new Feldklammer(Nummer1, Nummer2, false), Wuerfel.Last);
  UrteilsAusgabe(A, &Wuerfel, Allgemein, true, BNum);
  Begruendung(A, PraemissenListe, Sammelzitate);
}

Textschritt::Textschritt(const char* SubText, const char* PraeText, int32_t Numx, Boolean Benu,
                         List* Praemi, int32_t Num)
    : Beweisschritt(Benu, Praemi, Num),
      Subjekt(neuerText(SubText)),
      Praedikat(neuerText(PraeText)),
      Nummer(Numx) {}

Textschritt::~Textschritt() {
  delete[] Subjekt;
  delete[] Praedikat;
}

void Textschritt::Schreiben(Beweiskontext& B) {
  if (!Benutzt) {
    return;
  }
  Ausgabe& A = B.Bericht;
  BNum = ++B.Schritt;
  A.Schreibe("(");
  A.Schreibe(std::to_string(BNum));
  A.Schreibe("): ");
  PrintUrteil(A, Subjekt, Praedikat, Nummer);
  A.Schreibe("\n");
  Begruendung(A, PraemissenListe, Sammelzitate);
}

void Schritte_schreiben(Beweiskontext& B, List* Liste) {
  // The cast is unchecked: every node in Liste must be a Beweisschritt.
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    static_cast<Beweisschritt*>(N)->Schreiben(B);
  }
}
