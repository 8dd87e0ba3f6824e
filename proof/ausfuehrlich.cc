#include "proof/ausfuehrlich.h"

#include <cstdint>
#include <string>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "proof/abduktion.h"
#include "proof/beweis.h"
#include "task/protokoll.h"
#include "task/zustand.h"

// Dasselbe Vorspiel wie beim Konklusionentest: die Konklusionen werden jedes Mal neu geprueft,
// das Diagramm nur nach einer Aenderung oder fuer neue Grundelemente der Konklusionen neu gebaut.
// Nach ESC im Bildschirmprogramm (Abbruch) schreibt Schreibe nichts mehr; die Analyse hoert
// dann nach der laufenden Konklusion auf. Der Fortschritt zaehlt die erledigten Konklusionen.
void Ausfuehrliche_Analyse() {
  if (!Analysevorspiel(true)) {
    return;
  }
  // Die Beweissuche liest die Spalten der Praemissenbits oft: alle werden vorher gebaut, wenn
  // der Speicher reicht.
  if (!Diagramm->Spalten_bauen(0, Diagramm->Bits(), "die ausfuehrliche Analyse")) {
    return;
  }
  Berichtskopf(Ausfuehrstr, Ausfuehrstr2);
  int Nummer = 1;
  for (Node* N = KonklusionenListe->First(); N != nullptr && !Abgebrochen();
       N = KonklusionenListe->Next(N)) {
    Urteile* K = static_cast<Urteile*>(N);
    Fortschritt_melden(static_cast<uint64_t>(Nummer - 1), KonklusionenListe->Eintraege);
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Konklstr3);
    K->Dump();
    Schreibe("                   ");
    if (Konklusiontest(K->Subjekt, K->Praedikat, K->Nummer)) {
      Schreibe(Folgtstr);
      Schreibe("\n");
      Beweis(K->Subjekt, K->Praedikat, K->Nummer);
    } else {
      Schreibe(Folgtnichtstr);
      Schreibe("\n");
      Abduktion(K->Subjekt, K->Praedikat, K->Nummer);
    }
    Schreibe("\n");
  }
  Schreibe("\n");
}
