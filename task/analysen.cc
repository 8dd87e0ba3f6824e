#include "task/analysen.h"

#include <cassert>

#include "analyses/bild.h"
#include "analyses/deduktion.h"
#include "analyses/gegenbeispiele.h"
#include "analyses/ueberfluessig.h"
#include "analyses/wahrheitstafel.h"
#include "analyses/widerspruch.h"
#include "engine/konklusionentest.h"
#include "proof/ausfuehrlich.h"
#include "proof/kurzbeweis.h"

namespace {

// In der Reihenfolge von Analyse.
const Analysebeschreibung Analysentafel[Analysenzahl] = {
    {Analyse::Konklusionentest, "Konklusionentest", nullptr, Konklusionentest},
    {Analyse::Ausfuehrlich, "Ausfuehrliche Analyse", nullptr, Ausfuehrliche_Analyse},
    {Analyse::Deduktion, "Deduktion", nullptr, Deduktion},
    {Analyse::Widerspruchstest, "Widerspruchstest", "Tautologietest", Widersprueche_starten},
    {Analyse::Ueberfluessiges, "Test auf Ueberfluessiges", nullptr, Ueberfluessiges},
    {Analyse::Bild, "Bild", nullptr, Diagrammbild},
    {Analyse::Gegenbeispiele, "Gegenbeispiele", nullptr, Gegenbeispiele},
    {Analyse::Kurzbeweis, "Kurze Beweise", nullptr, Kurzbeweise},
    {Analyse::Wahrheitstafel, "Wahrheitstafel", nullptr, Wahrheitstafel},
};

}  // namespace

const Analysebeschreibung& Beschreibung(Analyse A) {
  const Analysebeschreibung& B = Analysentafel[static_cast<int>(A)];
  assert(B.Was == A);  // die Tafel steht in der Reihenfolge von Analyse
  return B;
}

const char* Analysename(Analyse A, Modus Logik) {
  const Analysebeschreibung& B = Beschreibung(A);
  return Logik == Modus::Aussagenlogik && B.Name_Aussagenlogik != nullptr ? B.Name_Aussagenlogik
                                                                          : B.Name;
}

void Analyse_ausfuehren(Analyse A) {
  Beschreibung(A).Laufen();
}
