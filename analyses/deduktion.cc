#include "analyses/deduktion.h"

#include <algorithm>
#include <bit>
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

namespace {

// Die Urteile der Wuerfel, jeder allgemein fuer sich, in ihrer Reihenfolge; nach einem Abbruch
// (gefragt je 1024 Wuerfel) keines mehr.
void Allgemeine_Urteile(const Analysekontext& K, const std::vector<Regionenwuerfel>& W) {
  for (size_t i = 0; i < W.size() && ((i & 1023) != 1023 || !K.Abgebrochen()); i++) {
    List Einer;
    Einer.Append(new Feldklammer(W[i].Nummer1, W[i].Nummer2, false), Einer.Last);
    UrteilsAusgabe(K.Bericht, &Einer, true, false, 0);
  }
}

// Die gestrichenen Regionen, zusammengefasst zu allgemeinen Urteilen. Die Suche liest die
// Menge selbst, ohne Listenknoten je Region.
void Allgemeiner_Teil(const Analysekontext& K) {
  const Regionendiagramm& D = *K.Diagramm;
  int n = D.Elemente();
  Allgemeine_Urteile(
      K, Primwuerfel(D.Gestrichen, n,
                     Wuerfelfrage::Allgemein(Hoechstens_feste_Bits(K.Aufgabenmodell, n))));
}

// Je Sternbit (partikulaere Praemissen, dann Existenzbits der Individuen) die Primwuerfel
// seiner unverstrichenen Regionen als ein partikulaeres Urteil; gleiche Urteile einmal.
void Partikulaerer_Teil(const Analysekontext& K) {
  const Regionendiagramm& D = *K.Diagramm;
  int n = D.Elemente();
  List Partikulaere;
  for (int b = D.Streichgrenze(); b < D.Bits() && !K.Abgebrochen(); b++) {
    // Ein Stern hat meist wenige freie Regionen: duenn, sonst als ganze Menge.
    Boolean Duenn = true;
    Duenne_Regionen Klein = D.Freie_Regionen_duenn(b, Duenn);
    if (Duenn && Klein.Leer()) {
      continue;
    }
    std::vector<Regionenwuerfel> W =
        Duenn ? Primwuerfel(Klein, n, Wuerfelfrage::Partikulaer())
              : Primwuerfel(D.Freie_Regionen(b), n, Wuerfelfrage::Partikulaer());
    List* Liste = Wuerfelliste(W);
    UrteilsAusgabe(K.Bericht, Liste, false, false, 0, &Partikulaere);
    delete Liste;
  }
  Urteilszeilen(K.Bericht, &Partikulaere);
}

// Jedes Grundelement, das dieselben unverstrichenen Regionen deckt wie der Term einer
// individuellen Praemisse, ist ein Individualbegriff.
void Individueller_Teil(const Analysekontext& K) {
  const std::vector<std::string>& Elemente = K.Aufgabenmodell.Elemente;
  for (uint32_t e = 0; e < Elemente.size() && !K.Abgebrochen(); e++) {
    Term G = Term::Element(e, Elemente[e]);
    for (const Urteil& U : K.Aufgabenmodell.Praemissen) {
      if (Individuelle_Art(U.Art) && Konklusiontest(G, U.Subjekt, Urteilsart::Alle_sind) &&
          Konklusiontest(G, U.Subjekt, Urteilsart::Alles_an_ist_an)) {
        Urteilszeile(K.Bericht, Urteil{Urteilsart::Individualbegriff, G, G});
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
  return Speicher_reicht(std::max(Teilungsbytes(D.Elemente()), Sterne), "die Deduktion");
}

}  // namespace

int Hoechstens_feste_Bits(const Modell& Mo, int n) {
  int Fest = 0;
  for (size_t i = 0; i < Mo.Praemissen.size() && i < Mo.Masken.size(); i++) {
    Urteilsart Art = Mo.Praemissen[i].Art;
    if (Individuelle_Art(Art)) {
      return n;
    }
    if (Allgemeine_Art(Art)) {
      Fest = std::max(Fest, std::popcount(Mo.Masken[i].Maske32() & ((uint64_t{1} << n) - 1)));
    }
  }
  return Fest;
}

void Deduktion(const Analysekontext& Kontext) {
  if (!Speicher_fuer_Deduktion(*Kontext.Diagramm)) {
    return;
  }
  Berichtskopf(Kontext.Bericht, Dedukstr, Deduktionslinie);
  {
    Berichtsabschnitt Bericht("Die Deduktion");
    Allgemeiner_Teil(Kontext);
    if (!Kontext.Abgebrochen()) {
      Partikulaerer_Teil(Kontext);
      Individueller_Teil(Kontext);
    }
  }
  Kontext.Bericht.Schreibe("\n");
}
