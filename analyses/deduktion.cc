#include "analyses/deduktion.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analyses/primwuerfel.h"
#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/regionenlauf.h"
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

// Die Primwuerfel der gestrichenen Regionen fuer die allgemeinen Urteile. Die Suche liest die
// Menge selbst, ohne Listenknoten je Region.
std::vector<Regionenwuerfel> Allgemeine_Wuerfel(const Analysekontext& K) {
  const Regionendiagramm& D = *K.Diagramm;
  int n = D.Elemente();
  return Primwuerfel(D.Gestrichen, n,
                     Wuerfelfrage::Allgemein(Hoechstens_feste_Bits(K.Aufgabenmodell, n)));
}

// Ein Sternbit (partikulaere Praemissen, dann Existenzbits der Individuen) mit seinen
// unverstrichenen Regionen und, wenn gerechnet, deren Primwuerfeln.
struct Stern {
  int Bit = 0;
  // Ein Stern hat meist wenige freie Regionen: duenn, sonst ist Klein leer und die Menge
  // wird erst zum Rechnen ganz gebaut.
  Boolean Duenn = true;
  Duenne_Regionen Klein;
  std::vector<Regionenwuerfel> Wuerfel;
  bool Gerechnet = false;
};

// Die naechsten Sterne ab Bit b (danach hinter dem letzten), ohne die ohne freie Region. Es
// kommen so viele, bis ihre duennen Mengen zusammen die Haelfte von Mengenbytes() erreichen,
// mindestens einer.
std::vector<Stern> Naechste_Sterne(const Analysekontext& K, int& b) {
  const Regionendiagramm& D = *K.Diagramm;
  std::vector<Stern> Sterne;
  uint64_t Bytes = 0;
  for (; b < D.Bits() && !K.Abgebrochen() && (Sterne.empty() || Bytes < D.Mengenbytes() / 2); b++) {
    Stern S;
    S.Bit = b;
    S.Klein = D.Freie_Regionen_duenn(b, S.Duenn);
    if (S.Duenn && S.Klein.Leer()) {
      continue;
    }
    Bytes += S.Klein.Bytes();
    Sterne.push_back(std::move(S));
  }
  return Sterne;
}

// Die Primwuerfel der duennen Sterne, je Stern eine Aufgabe auf den Faeden der Regionenlaeufe;
// der Hauptfaden rechnet vorher Zuerst (wenn gegeben), die anderen Faeden derweil Sterne. Sie
// fordern keinen Speicher an ausser den gezaehlten Eintraegen einer Zerlegung (je Faden ein
// gleicher Teil des Zerlegungsplatzes) und zerlegen nur: was sie so nicht rechnen, bleibt
// ungerechnet fuer den Hauptfaden, ebenso die Sterne, deren Menge ganz zu bauen ist. Das
// Ergebnis haengt nicht davon ab, welcher Faden einen Stern rechnet.
void Sterne_rechnen(const Analysekontext& K, std::vector<Stern>& Sterne,
                    const std::function<void()>& Zuerst) {
  bool Vorher = Zuerst != nullptr;
  if (!Sterne.empty()) {
    int n = K.Diagramm->Elemente();
    // Die groessten zuerst, damit kein grosser Stern am Ende allein laeuft; mit Zuerst vorn
    // eine Aufgabe ohne Stern (meist die des Hauptfadens), so dass jeder Stern einen Faden
    // neben dem Hauptfaden findet.
    std::vector<size_t> Folge(Sterne.size());
    for (size_t i = 0; i < Folge.size(); i++) {
      Folge[i] = i;
    }
    std::stable_sort(Folge.begin(), Folge.end(), [&](size_t a, size_t b) {
      return Sterne[a].Klein.Worte.size() > Sterne[b].Klein.Worte.size();
    });
    uint64_t Ohne = Vorher ? 1 : 0;
    Regionenlauf Lauf(Regionenlauf::Aufgaben{Sterne.size() + Ohne});
    Wuerfelfrage Nebenfaden = Wuerfelfrage::Partikulaer();
    Nebenfaden.Zerlegungsplatz =
        std::max<uint64_t>(Zerlegungsgrenze() / static_cast<uint64_t>(Lauf.Faeden()), 1);
    Nebenfaden.Nur_zerlegen = true;
    Lauf.Laufen([&](uint64_t s, int Faden) {
      if (Faden == 0 && Vorher) {
        Vorher = false;
        Zuerst();
      }
      if (s < Ohne) {
        return;
      }
      Stern& S = Sterne[Folge[s - Ohne]];
      if (S.Duenn) {
        S.Wuerfel = Primwuerfel(S.Klein, n, Faden == 0 ? Wuerfelfrage::Partikulaer() : Nebenfaden);
        S.Gerechnet = Faden == 0 || !S.Wuerfel.empty();
      }
    });
  }
  if (Vorher) {
    Zuerst();
  }
}

// Je Stern die Primwuerfel als ein partikulaeres Urteil, in der Reihenfolge der Sternbits;
// gleiche Urteile einmal. Sterne enthaelt die ersten, gerechnet oder nicht; die folgenden
// beginnen bei Bit b.
void Partikulaerer_Teil(const Analysekontext& K, std::vector<Stern> Sterne, int b) {
  const Regionendiagramm& D = *K.Diagramm;
  int n = D.Elemente();
  List Partikulaere;
  while (!Sterne.empty()) {
    for (Stern& S : Sterne) {
      if (K.Abgebrochen()) {
        break;
      }
      if (!S.Gerechnet) {
        S.Wuerfel = S.Duenn ? Primwuerfel(S.Klein, n, Wuerfelfrage::Partikulaer())
                            : Primwuerfel(D.Freie_Regionen(S.Bit), n, Wuerfelfrage::Partikulaer());
      }
      List* Liste = Wuerfelliste(S.Wuerfel);
      UrteilsAusgabe(K.Bericht, Liste, false, false, 0, &Partikulaere);
      delete Liste;
      S = Stern();
    }
    if (K.Abgebrochen()) {
      break;
    }
    Sterne = Naechste_Sterne(K, b);
    Sterne_rechnen(K, Sterne, nullptr);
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
  // Die teilende Suche (allgemeiner Teil) laeuft neben den Zerlegungen der ersten duennen
  // Sterne (zusammen etwa eine halbe Menge, ihre Zerlegungen je Faden ein Teil des
  // Zerlegungsplatzes; was der Hauptfaden mehr anfordert, prueft die Speicherwache), danach
  // je Stern die verschmelzende.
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
    // Die allgemeinen Urteile rechnet der Hauptfaden, waehrend die uebrigen Faeden die ersten
    // Sterne zerlegen; geschrieben wird in der Reihenfolge des Berichts.
    int b = Kontext.Diagramm->Streichgrenze();
    std::vector<Stern> Sterne = Naechste_Sterne(Kontext, b);
    std::vector<Regionenwuerfel> Allgemeine;
    Sterne_rechnen(Kontext, Sterne, [&] { Allgemeine = Allgemeine_Wuerfel(Kontext); });
    Allgemeine_Urteile(Kontext, Allgemeine);
    if (!Kontext.Abgebrochen()) {
      Partikulaerer_Teil(Kontext, std::move(Sterne), b);
      Individueller_Teil(Kontext);
    }
  }
  Kontext.Bericht.Schreibe("\n");
}
