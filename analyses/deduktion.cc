#include "analyses/deduktion.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analyses/primwuerfel.h"
#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

namespace {

// Die gestrichenen Regionen, zusammengefasst zu allgemeinen Urteilen. Die teilende Suche
// schreibt jeden Wuerfel, sobald sie ihn findet; nach der verschmelzenden wird geschrieben.
// Die Suchen lesen die Menge selbst, ohne Listenknoten je Region.
void Allgemeiner_Teil() {
  Boolean Direkt = true;
  List* Wuerfel = NormDeduktion_Menge(Laufstand.Diagramm->Gestrichen, Direkt, true);
  if (!Direkt) {
    UrteilsAusgabe(Wuerfel, true, false, 0);
  }
  delete Wuerfel;
}

// Je Sternbit (partikulaere Praemissen, dann Existenzbits der Individuen) die Primwuerfel
// seiner unverstrichenen Regionen als ein partikulaeres Urteil; gleiche Urteile einmal.
void Partikulaerer_Teil() {
  PartDeduktion = new List;
  for (int b = Laufstand.Diagramm->Streichgrenze();
       b < Laufstand.Diagramm->Bits() && !Abgebrochen(); b++) {
    // Ein Stern hat meist wenige freie Regionen: duenn, sonst als ganze Menge.
    Boolean Duenn = true;
    Duenne_Regionen Klein = Laufstand.Diagramm->Freie_Regionen_duenn(b, Duenn);
    List* Wuerfel = nullptr;
    if (Duenn) {
      if (Klein.Leer()) {
        continue;
      }
      Wuerfel = BottomUpDeduktion_duenn(Klein);
    } else {
      Wuerfel = BottomUpDeduktion_Menge(Laufstand.Diagramm->Freie_Regionen(b));
    }
    UrteilsAusgabe(Wuerfel, false, false, 0);
    delete Wuerfel;
  }
  Urteilszeilen(PartDeduktion);
  delete PartDeduktion;
  PartDeduktion = nullptr;
}

// Jedes Grundelement, das dieselben unverstrichenen Regionen deckt wie der Term einer
// individuellen Praemisse, ist ein Individualbegriff.
void Individueller_Teil() {
  const std::vector<std::string>& Elemente = Laufstand.Aufgabenmodell.Elemente;
  for (uint32_t e = 0; e < Elemente.size() && !Abgebrochen(); e++) {
    Term G = Term::Element(e, Elemente[e]);
    for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
      if (Individuelle_Art(U.Art) && Konklusiontest(G, U.Subjekt, Urteilsart::Alle_sind) &&
          Konklusiontest(G, U.Subjekt, Urteilsart::Alles_an_ist_an)) {
        Urteilszeile(Urteil{Urteilsart::Individualbegriff, G, G});
        break;
      }
    }
  }
}

// Der groesste Bedarf: die Zusammenfassung der teilenden Suche oder, gibt es Sterne, die
// unverstrichenen Regionen eines Sterns als Menge und ihre verschmelzende Suche (hoechstens
// Verschmelzungsgrenze Regionen; groessere Sterne zerlegt die Suche, und die Zerlegung nimmt
// sich nur, was frei ist). Reicht der Speicher nicht, steht die Meldung da und die Deduktion
// schreibt nichts.
Boolean Speicher_fuer_Deduktion(const Regionendiagramm& D) {
  int Sternbits = D.Bits() - D.Streichgrenze();
  // Erst laeuft die teilende Suche (allgemeiner Teil), danach je Stern die verschmelzende.
  uint64_t Sterne =
      Sternbits <= 0 ? 0 : D.Mengenbytes() + Verschmelzungsbytes(Verschmelzungsgrenze);
  return Speicher_reicht(std::max(Teilungsbytes(), Sterne), "die Deduktion");
}

}  // namespace

void Deduktion(const Analysekontext& Kontext) {
  if (!Speicher_fuer_Deduktion(*Kontext.Diagramm)) {
    return;
  }
  Berichtskopf(Dedukstr, Dedukstr2);
  {
    Berichtsabschnitt Bericht("Die Deduktion");
    Allgemeiner_Teil();
    if (!Abgebrochen()) {
      Partikulaerer_Teil();
      Individueller_Teil();
    }
  }
  Schreibe("\n");
}
