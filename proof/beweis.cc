/*
 * Builds the proof of a conclusion that follows and writes it as numbered steps. Beweis writes the
 * heading and picks a path by the kind of conclusion; the general and individual paths collect
 * steps for the regions to be shown empty and hand their lists to Beweis_abschliessen. That
 * merges, shortens, marks and writes, in this order: shortening changes the citations that marking
 * follows, and marking decides which steps get a number. The counter in the Beweiskontext is
 * shared state, set to 0 before each of these proofs.
 */
#include "proof/beweis.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "foundation/ausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "model/modell.h"
#include "model/urteil.h"
#include "proof/beweiskontext.h"
#include "proof/beweisschritt.h"
#include "proof/beweissuche.h"
#include "proof/partbeweis.h"

// ============================================================================================
// Gemeinsame Hilfen: Zitate uebernehmen, Schritte markieren
// ============================================================================================

void Zitate_uebernehmen(Beweisschritt* Schritt, const Beweisschritt* Vorbild) {
  if (Schritt == Vorbild) {
    return;
  }
  // The copy is made before the old list is deleted. Sammelzitate is only pointed to, so both
  // steps then share one collective list, which ~Beweisschritt leaves alone.
  List* Neu = CopyP(Vorbild->PraemissenListe);
  delete Schritt->PraemissenListe;
  Schritt->PraemissenListe = Neu;
  Schritt->Sammelzitate = Vorbild->Sammelzitate;
}

// Eine Sammelliste, die viele Schritte teilen, wird je Aufruf einmal durchlaufen.
void Zitierte_markieren(List* Liste) {
  std::unordered_set<const List*> Gesammelt;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Beweisschritt* S = static_cast<Beweisschritt*>(N);
    // Only marked steps pass the mark on. The list is walked once from front to back, so a mark
    // set on a step already passed is not followed further in this call.
    if (!S->Benutzt) {
      continue;
    }
    if (S->PraemissenListe != nullptr) {
      for (Node* Z = S->PraemissenListe->First(); Z != nullptr; Z = S->PraemissenListe->Next(Z)) {
        static_cast<Verweis*>(Z)->Schritt()->Benutzt = true;
      }
    }
    // The insertion succeeds only for a pointer not yet in the set: of 50 marked steps sharing one
    // list, the first walks it and 49 skip it.
    if (S->Sammelzitate != nullptr && Gesammelt.insert(S->Sammelzitate).second) {
      for (Node* Z = S->Sammelzitate->First(); Z != nullptr; Z = S->Sammelzitate->Next(Z)) {
        static_cast<Beweisschritt*>(Z)->Benutzt = true;
      }
    }
  }
}

// The vector holds pointers to the level lists, not copies, so marks set through it reach the
// proof. It also lets callers walk the levels backwards.
std::vector<List*> Ebenen_von(List* BUListe) {
  std::vector<List*> Ebenen;
  for (Node* N = BUListe->First(); N != nullptr; N = BUListe->Next(N)) {
    Ebenen.push_back(static_cast<Zwischenergebnis*>(N)->Liste);
  }
  return Ebenen;
}

void Ebenen_markieren(List* BUListe) {
  std::vector<List*> Ebenen = Ebenen_von(BUListe);
  // Later levels cite earlier ones, so the last goes first: with levels 0, 1 and 2, the marks
  // coming from 2 are set before 1 is read. Forwards, level 0 would be read before level 1 could
  // mark its steps.
  for (auto E = Ebenen.rbegin(); E != Ebenen.rend(); ++E) {
    for (Node* G = (*E)->First(); G != nullptr; G = (*E)->Next(G)) {
      Zitierte_markieren(static_cast<Zwischenergebnis*>(G)->Liste);
    }
  }
}

// Clears only steps inside the levels; marks in the other proof lists stay as they are. It has to
// run before marking starts, or it would wipe the new marks.
void Ebenen_loeschen(List* BUListe) {
  std::vector<List*> Ebenen = Ebenen_von(BUListe);
  for (auto E = Ebenen.rbegin(); E != Ebenen.rend(); ++E) {
    for (Node* G = (*E)->First(); G != nullptr; G = (*E)->Next(G)) {
      List* Gruppe = static_cast<Zwischenergebnis*>(G)->Liste;
      for (Node* N = Gruppe->First(); N != nullptr; N = Gruppe->Next(N)) {
        static_cast<Wuerfelschritt*>(N)->Benutzt = false;
      }
    }
  }
}

void Ebenen_schreiben(Beweiskontext& B, List* BUListe) {
  for (List* Ebene : Ebenen_von(BUListe)) {
    for (Node* G = Ebene->First(); G != nullptr; G = Ebene->Next(G)) {
      Schritte_schreiben(B, static_cast<Zwischenergebnis*>(G)->Liste);
    }
  }
}

void Gleiche_uebernehmen(List* Liste, List* Vorbilder) {
  std::unordered_map<uint64_t, Wuerfelschritt*> Tabelle;
  for (Node* N = Vorbilder->First(); N != nullptr; N = Vorbilder->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    // Both numbers form one 64-bit key, so their order counts: (2, 5) gives 2 * 2^32 + 5 =
    // 8589934597, (5, 2) gives 21474836482. Widening before the shift makes room for the upper
    // half. If a cube occurs twice, emplace keeps the first step.
    Tabelle.emplace((static_cast<uint64_t>(B->Nummer1) << 32) | B->Nummer2, B);
  }
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Wuerfelschritt* B = static_cast<Wuerfelschritt*>(N);
    auto Treffer = Tabelle.find((static_cast<uint64_t>(B->Nummer1) << 32) | B->Nummer2);
    if (Treffer != Tabelle.end()) {
      Zitate_uebernehmen(B, Treffer->second);
    }
  }
}

// ============================================================================================
// Kuerzen und Markieren allgemeiner und individueller Beweise
// ============================================================================================

namespace {

// Compares the texts by content, because each Textschritt holds its own copies and equal
// judgements therefore have different pointers.
Boolean Gleiches_Urteil(const Textschritt* A, const Textschritt* B) {
  return A->Nummer == B->Nummer && std::strcmp(A->Subjekt, B->Subjekt) == 0 &&
         std::strcmp(A->Praedikat, B->Praedikat) == 0;
}

}  // namespace

// Die Regeln in dieser Reihenfolge; Regel 3 kopiert die Zitate, die der einzige Endschritt vor
// Regel 4 hatte.
void KuerzenA(List* PListe, List* NListe, List* SNListe, List* BUListe, List* EndListe,
              List* KListe) {
  // SNListe comes before the first level so that citations travel along the chain: if an NListe
  // step cites premise 1, the equal SNListe step now cites it too, and so does an equal step of
  // level 0. The steps between are then no longer needed by it and may stay unmarked.
  Gleiche_uebernehmen(SNListe, NListe);
  std::vector<List*> Ebenen = Ebenen_von(BUListe);
  if (!Ebenen.empty()) {
    for (Node* G = Ebenen[0]->First(); G != nullptr; G = Ebenen[0]->Next(G)) {
      Gleiche_uebernehmen(static_cast<Zwischenergebnis*>(G)->Liste, SNListe);
    }
  }
  Textschritt* K = KListe->Empty() ? nullptr : static_cast<Textschritt*>(KListe->First());
  // The conclusion takes over what the single end step cites instead of citing that step, which
  // can then drop out of the written proof.
  if (K != nullptr && EndListe->Eintraege == 1 && std::strcmp(K->Praedikat, Sprache.NullStr) == 0) {
    Zitate_uebernehmen(K, static_cast<Wuerfelschritt*>(EndListe->First()));
  }
  Gleiche_uebernehmen(EndListe, NListe);
  // Comes last, so when it applies, the citations of the only premise replace whatever the rules
  // above gave the conclusion.
  if (K != nullptr && PListe->Eintraege == 1 && KListe->Eintraege == 1) {
    Textschritt* P = static_cast<Textschritt*>(PListe->First());
    if (Gleiches_Urteil(P, K)) {
      Zitate_uebernehmen(K, P);
    }
  }
}

// Jedes Zitat zeigt in eine frueher geschriebene Liste oder eine fruehere Ebene; so markiert
// dieser eine Rueckwaertslauf genau die Schritte, von denen die Konklusion abhaengt.
void BenutzteSchritteA(List* NListe, List* SNListe, List* BUListe, List* EndListe, List* KListe) {
  Ebenen_loeschen(BUListe);
  for (Node* N = KListe->First(); N != nullptr; N = KListe->Next(N)) {
    static_cast<Beweisschritt*>(N)->Benutzt = true;
  }
  Zitierte_markieren(KListe);
  Zitierte_markieren(EndListe);
  Ebenen_markieren(BUListe);
  Zitierte_markieren(SNListe);
  Zitierte_markieren(NListe);
}

// ============================================================================================
// Allgemeine und individuelle Beweise
// ============================================================================================

namespace {

// Schluss eines allgemeinen oder individuellen Beweises, wenn die Suche PListe, NListe und
// SNListe gefuellt hat: Verschmelzen, die Konklusion (sie zitiert, wenn Erstes nicht null ist,
// zuerst diesen Schritt, dann jeden Endschritt), Kuerzen, Markieren, Schreiben.
void Beweis_abschliessen(Beweiskontext& B, const char* Subjekt, const char* Praedikat, int Nummer,
                         List* PListe, List* NListe, List* SNListe, Beweisschritt* Erstes) {
  List* EndListe = nullptr;
  // Geschrieben werden nur markierte Schritte; jeder markierte Schritt der Ebenen haengt an einem
  // Endschritt, also genuegen die Ebenen mit diesen Schritten.
  List* BUListe = BottomUpBeweis_zitiert(SNListe, EndListe, true);
  // After an abort no step of this proof is written. This exit bypasses the deletes at the end, so
  // both lists are freed here.
  if (B.Abgebrochen()) {
    delete BUListe;
    delete EndListe;
    return;
  }
  List* Zitate = new List;
  if (Erstes != nullptr) {
    // The cast goes through Node* so that the void* holds a Node address, the same form the loop
    // below stores for the end steps.
    Zitate->Append(new Verweis(static_cast<void*>(static_cast<Node*>(Erstes))), Zitate->Last);
  }
  for (Node* N = EndListe->First(); N != nullptr; N = EndListe->Next(N)) {
    Zitate->Append(new Verweis(static_cast<void*>(N)), Zitate->Last);
  }
  List KListe;
  KListe.Append(new Textschritt(Subjekt, Praedikat, Nummer, true, Zitate, 0), KListe.Last);
  KuerzenA(PListe, NListe, SNListe, BUListe, EndListe, &KListe);
  BenutzteSchritteA(NListe, SNListe, BUListe, EndListe, &KListe);
  // Writing assigns the numbers, so the lists must go out in citation order. With two marked
  // premises and one marked implicant, these become 1, 2 and 3, and a later step can print them; a
  // step cited before it was written would show a stale number.
  Schritte_schreiben(B, PListe);
  Schritte_schreiben(B, NListe);
  Schritte_schreiben(B, SNListe);
  Ebenen_schreiben(B, BUListe);
  Schritte_schreiben(B, EndListe);
  Schritte_schreiben(B, &KListe);
  delete BUListe;
  delete EndListe;
}

// Die Regionen, die die Konklusion leer erklaert, sind alle gestrichen.
void Allgemeiner_Beweis(Beweiskontext& B, const Urteil& K) {
  // Numbering restarts here, so the first written step is (1).
  B.Schritt = 0;
  uint32_t MaskeX = Urteilsmaske(K.Subjekt, K.Praedikat, K.Art);
  Regionen L = Urteil_Regionen(K);
  List PListe;
  List NListe;
  List SNListe;
  Finde_Allgemeine_Praemissen(L, &PListe, &NListe, &SNListe, MaskeX);
  Beweis_abschliessen(B, K.Subjekt.Text.c_str(), K.Praedikat.Text.c_str(), Artnummer(K.Art),
                      &PListe, &NListe, &SNListe, nullptr);
}

// Je individuelle Praemisse, deren Term dieselben unverstrichenen Regionen deckt wie X, ein
// Beweis: die Regionen, in denen sich die beiden Terme unterscheiden, sind leer.
void Individueller_Beweis(Beweiskontext& B, const Urteil& K) {
  const Term& X = K.Subjekt;
  Boolean geschrieben = false;
  for (const Urteil& U : B.Aufgabenmodell.Praemissen) {
    // Both tests must hold, one for each direction; a premise that passes only one gives no proof
    // and no separator.
    if (!Individuelle_Art(U.Art) || !Konklusiontest(X, U.Subjekt, Urteilsart::Alle_sind) ||
        !Konklusiontest(X, U.Subjekt, Urteilsart::Alles_an_ist_an)) {
      continue;
    }
    // The separator is written before every alternative but the first. If premises 1 and 3 of
    // three qualify, the output is proof, separator, proof, each numbered from 1.
    if (geschrieben) {
      B.Bericht.Schreibe(OderStr);
      B.Bericht.Schreibe("\n\n");
    }
    geschrieben = true;
    B.Schritt = 0;
    uint32_t MaskeX = Urteilsmaske(X, K.Praedikat, K.Art);
    Regionen L = Urteil_Regionen(X, U.Subjekt, Urteilsart::Alle_sind);
    // L needs the regions of both directions, since the search must account for every region in
    // which the terms differ.
    L |= Urteil_Regionen(X, U.Subjekt, Urteilsart::Alles_an_ist_an);
    List PListe;
    // The individual premise enters PListe ahead of those the search adds. It is also passed on as
    // the first citation of the conclusion, because the general search does not supply that link.
    Textschritt* Praemisse = Praemissenschritt(&PListe, U);
    List NListe;
    List SNListe;
    Finde_Allgemeine_Praemissen(L, &PListe, &NListe, &SNListe, MaskeX);
    Beweis_abschliessen(B, X.Text.c_str(), K.Praedikat.Text.c_str(), Artnummer(K.Art), &PListe,
                        &NListe, &SNListe, Praemisse);
  }
}

}  // namespace

void Beweis(Beweiskontext& B, const Urteil& K) {
  B.Bericht.Schreibe("\n");
  B.Bericht.Schreibe(BeweiseStr);
  B.Bericht.Schreibe("\n\n");
  // Without a diagram only the heading appears, since no regions can be examined.
  if (B.Diagramm == nullptr) {
    return;
  }
  if (Allgemeine_Art(K.Art)) {
    Allgemeiner_Beweis(B, K);
  } else if (Partikulaere_Art(K.Art)) {
    Partikulaerer_Beweis(B, K);
  } else if (Individuelle_Art(K.Art)) {
    Individueller_Beweis(B, K);
  }
}
