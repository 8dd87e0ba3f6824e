#include "engine/konklusionentest.h"

#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/protokoll.h"
#include "task/zustand.h"

namespace {

// Partikulaeres Urteil mit der Menge Q: es folgt, wenn eine partikulaere oder individuelle
// Praemisse (Stern Z, ihre Spalte im Diagramm) unverstrichene Regionen hat und alle in Q
// liegen. Ein Individuum existiert: sein Existenzbit ist ein Stern auf den Regionen seines
// Terms, wie bei "Einige X sind X". Ein Durchgang ueber Q fuehrt die Befunde aller Sterne
// zugleich; die erste passende Praemisse gilt.
Boolean Partikulaer_folgt(const Termprogramm& Q) {
  int Erstes = Diagramm->Streichgrenze();
  int Ende = static_cast<int>(Diagramm->Spalten.size());
  if (Ende <= Erstes) {
    return false;
  }
  size_t Zahl = static_cast<size_t>(Ende - Erstes);
  std::vector<char> Innen(Zahl, 0);   // Z und Q haben eine unverstrichene Region
  std::vector<char> Aussen(Zahl, 0);  // Z hat eine unverstrichene Region ausserhalb Q
  const std::vector<uint64_t>& G = Diagramm->Gestrichen.Worte;
  for (Blockauswertung B(Q); B.Naechster();) {
    for (size_t p = 0; p < Zahl; p++) {
      if (Aussen[p] != 0) {
        continue;
      }
      const std::vector<uint64_t>& Z = Diagramm->Spalten[Erstes + p].Worte;
      for (uint64_t i = 0; i < B.Laenge(); i++) {
        uint64_t w = B.Anfang() + i;
        uint64_t Frei = Z[w] & ~G[w];
        Innen[p] |= static_cast<char>((Frei & B.Worte()[i]) != 0);
        if ((Frei & ~B.Worte()[i]) != 0) {
          Aussen[p] = 1;
          break;
        }
      }
    }
  }
  for (size_t p = 0; p < Zahl; p++) {
    if (Innen[p] != 0 && Aussen[p] == 0) {
      return true;
    }
  }
  return false;
}

// Individuelles Urteil: S und der Term T einer individuellen Praemisse decken dieselben
// unverstrichenen Regionen (alle S sind T, und jede Region von T ausserhalb S ist gestrichen).
Boolean Individuell_folgt(char*& Subjekt) {
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    if (!Individuelle_Art(U->Nummer)) {
      continue;
    }
    if (Konklusiontest(Subjekt, U->Subjekt, 4) && Konklusiontest(Subjekt, U->Subjekt, 2)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Vorbedingung: Diagramm ist aus den aktuellen Praemissen gebaut, GrundelementeListe enthaelt
// die Grundelemente des Urteils. Ohne Diagramm folgt nichts.
Boolean Konklusiontest(char*& Subjekt, char*& Praedikat, int Nummer) {
  if (Diagramm == nullptr) {
    return false;
  }
  if (Individuelle_Art(Nummer)) {
    return PraemissenListe != nullptr && Individuell_folgt(Subjekt);
  }
  Termprogramm Q = Termprogramm::Urteil(Subjekt, Praedikat, Nummer);
  if (Allgemeine_Art(Nummer)) {
    // Es folgt genau dann, wenn jede Region, die das Urteil leer erklaert, gestrichen ist.
    // Eine unbekannte allgemeine Art erklaert nichts leer und folgt wie die leere Menge.
    return !Q.Gueltig() || Ganz_gestrichen(Q);
  }
  if (Partikulaere_Art(Nummer) && Q.Gueltig()) {
    return Partikulaer_folgt(Q);
  }
  return false;
}

void Konklusionentest() {
  if (!Analysevorspiel(true)) {
    return;
  }
  Berichtskopf(Konklstr, Konklstr2);
  int Nummer = 1;
  for (Node* N = KonklusionenListe->First(); N != nullptr && !Abbruch;
       N = KonklusionenListe->Next(N)) {
    Urteile* K = static_cast<Urteile*>(N);
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Konklstr3);
    PrintUrteil(K->Subjekt, K->Praedikat, K->Nummer);
    Schreibe("                   ");
    Schreibe(Konklusiontest(K->Subjekt, K->Praedikat, K->Nummer) ? Folgtstr : Folgtnichtstr);
    Schreibe("\n");
  }
  Schreibe("\n");
}
