#include "proof/ausfuehrlich.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "proof/abduktion.h"
#include "proof/beweis.h"
#include "proof/beweiskontext.h"
#include "proof/beweissuche.h"

// Nach einem Abbruch (abbruch) schreibt die Ausgabe des Laufs nichts mehr; die Analyse hoert an
// der naechsten Frage danach auf. Der Fortschritt zaehlt die erledigten Konklusionen, und was die
// Suchen darin melden, zaehlt als Teil der laufenden.
void Ausfuehrliche_Analyse(const Analysekontext& Kontext) {
  // Die Beweissuche liest die Spalten der streichenden Bits oft: sie werden vorher gebaut, wenn
  // der Speicher reicht. Die Sterne liest sie Stueck fuer Stueck aus ihren Programmen.
  Regionendiagramm& D = *Kontext.Diagramm;
  if (!D.Spalten_bauen(0, D.Streichgrenze(), "die ausfuehrliche Analyse")) {
    return;
  }
  // Jeder Beweis waehlt seine Praemissen nach den ein- und zweimal gestrichenen Regionen.
  Streichmarken Marken;
  Ausgabe& A = Kontext.Bericht;
  Berichtskopf(A, Ausfuehrstr, Ausfuehrlinie);
  Beweiskontext B{Kontext.Aufgabenmodell, Kontext.Diagramm, A, Kontext.Halt};
  int Nummer = 1;
  const std::vector<Urteil>& Konklusionen = Kontext.Aufgabenmodell.Konklusionen;
  for (size_t k = 0; k < Konklusionen.size() && !Kontext.Abgebrochen(); k++) {
    const Urteil& K = Konklusionen[k];
    // Was die Suche fuer diese Konklusion meldet, zaehlt als ihr Teil des Fortschritts.
    Fortschrittsabschnitt Teil(static_cast<uint64_t>(Nummer - 1), Konklusionen.size());
    Fortschritt_melden(0, 1);
    Boolean folgt = Konklusiontest(K);
    Konklusionszeile(A, static_cast<size_t>(Nummer++), K, folgt);
    {
      // Beweis oder Vorschlaege sind ein Berichtsabschnitt: hinter seiner Grenze zaehlen sie.
      Berichtsabschnitt Bericht("Die Analyse dieser Konklusion");
      if (folgt) {
        Beweis(B, K);
      } else {
        Abduktion(B, K);
      }
    }
    A.Schreibe("\n");
  }
  A.Schreibe("\n");
}
