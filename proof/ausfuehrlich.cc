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
// Nach einem Abbruch (abbruch) schreibt Schreibe nichts mehr; die Analyse hoert an der
// naechsten Frage danach auf. Der Fortschritt zaehlt die erledigten Konklusionen, und was die
// Suchen darin melden, zaehlt als Teil der laufenden.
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
    // Was die Suche fuer diese Konklusion meldet, zaehlt als ihr Teil des Fortschritts.
    Fortschrittsabschnitt Teil(static_cast<uint64_t>(Nummer - 1), KonklusionenListe->Eintraege);
    Fortschritt_melden(0, 1);
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Konklstr3);
    K->Dump();
    Schreibe("                   ");
    Boolean folgt = Konklusiontest(K->Subjekt, K->Praedikat, K->Nummer);
    Schreibe(folgt ? Folgtstr : Folgtnichtstr);
    Schreibe("\n");
    {
      // Beweis oder Vorschlaege sind ein Berichtsabschnitt: hinter seiner Grenze zaehlen sie.
      Berichtsabschnitt Bericht("Die Analyse dieser Konklusion");
      if (folgt) {
        Beweis(K->Subjekt, K->Praedikat, K->Nummer);
      } else {
        Abduktion(K->Subjekt, K->Praedikat, K->Nummer);
      }
    }
    Schreibe("\n");
  }
  Schreibe("\n");
}
