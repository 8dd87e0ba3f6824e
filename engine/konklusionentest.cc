#include "engine/konklusionentest.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/regionenlauf.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "engine/stueckprogramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/fortschritt.h"
#include "foundation/maschinencode.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

namespace {

// Ein allgemeines oder partikulaeres Urteil, das der gemeinsame Lauf entscheidet.
struct Pruefling {
  Termprogramm Q;     // die Regionen, die es leer erklaert oder von denen eine bewohnt ist
  Boolean Allgemein;  // Art unter 16
  Boolean Folgt = false;
};

// Hat Q (n Worte) eine Region, die g nicht streicht?
ORBEL_MASCHINENNAH Boolean Frei_in(const uint64_t* Q, const uint64_t* g, uint64_t n) {
  uint64_t Frei = 0;
  for (uint64_t i = 0; i < n; i++) {
    Frei |= Q[i] & ~g[i];
  }
  return Frei != 0;
}

// So viele Urteile teilen sich einen Lauf; ihre Bloecke liegen zugleich im Puffer jedes Fadens.
constexpr size_t Urteile_je_Lauf = 16;

// Entscheidet die Prueflinge in einem Lauf ueber alle Regionen, auf allen Faeden.
//
// Allgemein: es folgt, wenn jede Region von Q gestrichen ist; die erste unverstrichene
// entscheidet (Offen). Partikulaer: es folgt, wenn ein Stern Z (eine partikulaere Praemisse
// oder das Existenzbit eines Individuums, das existiert wie bei "Einige X sind X")
// unverstrichene Regionen hat und alle in Q liegen (Innen und nicht Aussen); der Stern wird je
// Block einmal aus seinem Programm gerechnet und von allen Prueflingen geteilt. Alle Befunde
// sind Merker, die nur gesetzt werden: ist Aussen gesetzt, kommt es auf Innen nicht mehr an,
// und sonst hat jeder Faden jedes Stueck beigetragen. Das Ergebnis haengt also nicht von der
// Zahl der Faeden ab.
void Gemeinsam_pruefen(std::vector<Pruefling>& Faelle) {
  assert(Faelle.size() <= Urteile_je_Lauf);  // so viele Bloecke haben Platz im Puffer
  Regionendiagramm& D = *Laufstand.Diagramm;
  int Erster = D.Streichgrenze();
  int Sterne = std::max(D.Bits() - Erster, 0);
  size_t C = Faelle.size();
  using Merker = std::atomic<uint8_t>;
  std::vector<Merker> Offen(C);
  std::vector<Merker> Innen(C * static_cast<size_t>(Sterne));
  std::vector<Merker> Aussen(C * static_cast<size_t>(Sterne));
  for (Merker& M : Offen) {
    M.store(0, std::memory_order_relaxed);
  }
  for (size_t i = 0; i < Innen.size(); i++) {
    Innen[i].store(0, std::memory_order_relaxed);
    Aussen[i].store(0, std::memory_order_relaxed);
  }
  auto Merker_von = [&](std::vector<Merker>& M, size_t c, int p) -> Merker& {
    return M[c * static_cast<size_t>(Sterne) + static_cast<size_t>(p)];
  };
  // Noch offen: ein allgemeiner Fall ohne unverstrichene Region, ein partikulaerer mit einem
  // Stern ohne Region ausserhalb Q.
  auto Lebt = [&](size_t c) {
    if (Faelle[c].Allgemein) {
      return Offen[c].load(std::memory_order_relaxed) == 0;
    }
    for (int p = 0; p < Sterne; p++) {
      if (Merker_von(Aussen, c, p).load(std::memory_order_relaxed) == 0) {
        return true;
      }
    }
    return false;
  };
  // Die Urteile als Stueckprogramme: kleine Muster, wo sich das lohnt (stueckprogramm).
  uint64_t Vorrat = uint64_t{16} << 20;
  std::vector<Stueckprogramm> Programme;
  Programme.reserve(C);
  uint64_t Stapel = D.Stapelworte();
  std::vector<Stueckprogramm*> Zeiger;
  for (const Pruefling& F : Faelle) {
    Programme.emplace_back(F.Q, Vorrat, false);
    Stapel = std::max(Stapel, Programme.back().Stapelworte());
    Zeiger.push_back(&Programme.back());
  }
  Stueckprogramm::Muster_rechnen(Zeiger);
  Regionenlauf Lauf(Regionenworte());
  std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(Lauf, Stapel, (C + 3) * Stueckworte);
  Lauf.Laufen([&](uint64_t Stueck, int Faden) {
    std::vector<uint64_t>& St = Speicher[Faden].Stapel;
    // Stueck c fuer Fall c, dann der Stern, dann zwei fuer die gestrichenen Regionen.
    uint64_t* Puffer = Speicher[Faden].Puffer.data();
    uint64_t* Z = Puffer + C * Stueckworte;
    const uint64_t* Q[Urteile_je_Lauf];
    uint8_t Lebendig[Urteile_je_Lauf];
    Boolean Irgendeiner = false;
    for (size_t c = 0; c < C; c++) {
      Lebendig[c] = Lebt(c) ? 1 : 0;
      Irgendeiner = Irgendeiner || Lebendig[c] != 0;
    }
    if (!Irgendeiner) {
      Lauf.Beenden();
      return;
    }
    // Ein ganz gestrichenes Stueck hat keine freie Region: es entscheidet nichts.
    Boolean Voll = false;
    const uint64_t* g = D.Streichstueck(Stueck, Z + Stueckworte, St, Voll);
    if (Voll) {
      return;
    }
    uint64_t n = Lauf.Laenge(Stueck);
    Boolean Partikulaere = false;
    for (size_t c = 0; c < C; c++) {
      if (Lebendig[c] == 0) {
        continue;
      }
      if (!Faelle[c].Allgemein) {
        Q[c] = Programme[c].Stueck(Stueck, Puffer + c * Stueckworte, St);
        Partikulaere = true;
        continue;
      }
      // Ein leeres Stueck des Urteils erklaert hier nichts leer.
      if (Programme[c].Art(Stueck) == Stueckart::Leer) {
        continue;
      }
      Q[c] = Programme[c].Stueck(Stueck, Puffer + c * Stueckworte, St);
      if (Frei_in(Q[c], g, n)) {
        Offen[c].store(1, std::memory_order_relaxed);
        Lebendig[c] = 0;
      }
    }
    for (int p = 0; p < Sterne && Partikulaere; p++) {
      Boolean gebraucht = false;
      for (size_t c = 0; c < C && !gebraucht; c++) {
        gebraucht = Lebendig[c] != 0 && !Faelle[c].Allgemein &&
                    Merker_von(Aussen, c, p).load(std::memory_order_relaxed) == 0;
      }
      if (!gebraucht) {
        continue;
      }
      const uint64_t* S = D.Spaltenstueck(Erster + p, Stueck, Z, St);
      for (size_t c = 0; c < C; c++) {
        if (Lebendig[c] == 0 || Faelle[c].Allgemein ||
            Merker_von(Aussen, c, p).load(std::memory_order_relaxed) != 0) {
          continue;
        }
        Stern_vermerken(S, g, Q[c], n, Merker_von(Innen, c, p), Merker_von(Aussen, c, p));
      }
    }
  });
  for (size_t c = 0; c < C; c++) {
    if (Faelle[c].Allgemein) {
      Faelle[c].Folgt = Offen[c].load() == 0;
      continue;
    }
    for (int p = 0; p < Sterne && !Faelle[c].Folgt; p++) {
      Faelle[c].Folgt = Merker_von(Innen, c, p).load() != 0 && Merker_von(Aussen, c, p).load() == 0;
    }
  }
}

// Die Entscheidung fuer ein Urteil ohne Lauf, wo sie ohne Regionen feststeht; sonst false und
// der Pruefling fuer den Lauf. Ein partikulaeres Urteil ohne Sterne folgt nie.
Boolean Ohne_Lauf(const Term& Subjekt, const Term& Praedikat, Urteilsart Art, Boolean& Folgt,
                  Pruefling& P) {
  P.Q = Urteilsprogramm(Subjekt, Praedikat, Art);
  P.Allgemein = Allgemeine_Art(Art);
  if (P.Allgemein) {
    Folgt = !P.Q.Gueltig();
    return Folgt;
  }
  Folgt = false;
  return !Partikulaere_Art(Art) || !P.Q.Gueltig() ||
         Laufstand.Diagramm->Bits() <= Laufstand.Diagramm->Streichgrenze();
}

// Individuelles Urteil: S und der Term T einer individuellen Praemisse decken dieselben
// unverstrichenen Regionen (alle S sind T, und jede Region von T ausserhalb S ist gestrichen).
Boolean Individuell_folgt(const Term& Subjekt) {
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    if (Individuelle_Art(U.Art) && Konklusiontest(Subjekt, U.Subjekt, Urteilsart::Alle_sind) &&
        Konklusiontest(Subjekt, U.Subjekt, Urteilsart::Alles_an_ist_an)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Vorbedingung: Diagramm ist aus den aktuellen Praemissen gebaut, Aufgabenmodell.Elemente
// enthaelt die Grundelemente des Urteils. Ohne Diagramm folgt nichts.
Boolean Konklusiontest(const Term& Subjekt, const Term& Praedikat, Urteilsart Art) {
  if (Laufstand.Diagramm == nullptr) {
    return false;
  }
  if (Individuelle_Art(Art)) {
    return Individuell_folgt(Subjekt);
  }
  Boolean Folgt = false;
  std::vector<Pruefling> Fall(1);
  if (!Ohne_Lauf(Subjekt, Praedikat, Art, Folgt, Fall[0])) {
    Gemeinsam_pruefen(Fall);
    Folgt = Fall[0].Folgt;
  }
  return Folgt;
}

Boolean Konklusiontest(const Urteil& U) {
  return Konklusiontest(U.Subjekt, U.Praedikat, U.Art);
}

namespace {

// Auf dem Regionendiagramm: je bis zu Urteile_je_Lauf Urteile in einem gemeinsamen Lauf.
void Konklusionen_entscheiden(const std::vector<Urteil>& Konklusionen,
                              std::vector<uint8_t>& Folgt) {
  std::vector<Pruefling> Faelle;
  std::vector<size_t> Stelle;  // welche Konklusion Fall i ist
  auto Faelle_entscheiden = [&]() {
    Gemeinsam_pruefen(Faelle);
    for (size_t i = 0; i < Faelle.size(); i++) {
      Folgt[Stelle[i]] = Faelle[i].Folgt ? 1 : 0;
    }
    Faelle.clear();
    Stelle.clear();
  };
  for (size_t k = 0; k < Konklusionen.size(); k++) {
    const Urteil& K = Konklusionen[k];
    if (Laufstand.Diagramm == nullptr) {
      break;
    }
    if (Individuelle_Art(K.Art)) {
      Folgt[k] = Konklusiontest(K) ? 1 : 0;
      continue;
    }
    Boolean Sofort = false;
    Pruefling P;
    if (Ohne_Lauf(K.Subjekt, K.Praedikat, K.Art, Sofort, P)) {
      Folgt[k] = Sofort ? 1 : 0;
      continue;
    }
    Faelle.push_back(std::move(P));
    Stelle.push_back(k);
    if (Faelle.size() == Urteile_je_Lauf) {
      Faelle_entscheiden();
    }
  }
  if (!Faelle.empty()) {
    Faelle_entscheiden();
  }
}

// Auf dem Satdiagramm: jede Konklusion fuer sich.
void Konklusionen_des_Loesers(const Analysekontext& Kontext,
                              const std::vector<Urteil>& Konklusionen,
                              std::vector<uint8_t>& Folgt) {
  for (size_t k = 0; k < Konklusionen.size() && !Kontext.Abgebrochen(); k++) {
    Folgt[k] = Sat_Konklusiontest(*Kontext.Klauseldiagramm, Kontext.Aufgabenmodell, Konklusionen[k])
                   ? 1
                   : 0;
    Fortschritt_melden(k + 1, Konklusionen.size());
  }
}

// Der Bericht in der Reihenfolge der Konklusionen.
void Konklusionen_berichten(const Analysekontext& Kontext, const std::vector<Urteil>& Konklusionen,
                            const std::vector<uint8_t>& Folgt) {
  Berichtskopf(Kontext.Bericht, Konklstr, Konklusionenlinie);
  for (size_t k = 0; k < Konklusionen.size() && !Kontext.Abgebrochen(); k++) {
    Konklusionszeile(Kontext.Bericht, k + 1, Konklusionen[k], Folgt[k] != 0);
  }
  Kontext.Bericht.Schreibe("\n");
}

}  // namespace

void Konklusionszeile(Ausgabe& A, size_t Nummer, const Urteil& K, Boolean Folgt) {
  A.Schreibe(std::to_string(Nummer));
  A.Schreibe(Konklusion_Nummer);
  PrintUrteil(A, K);
  A.Schreibe("                   ");
  A.Schreibe(Folgt ? Folgtstr : Folgtnichtstr);
  A.Schreibe("\n");
}

void Konklusionszeile(size_t Nummer, const Urteil& K, Boolean Folgt) {
  Konklusionszeile(Laufausgabe(), Nummer, K, Folgt);
}

// Erst alle Urteile entschieden (auf der Maschine, die die Wahl nennt), dann der Bericht. Die
// gestrichenen Regionen liest der Test nur Stueck fuer Stueck: ungebaut rechnet er sie dort, wo
// er sie braucht, im Cache.
void Konklusionentest(const Analysekontext& Kontext) {
  const std::vector<Urteil>& Konklusionen = Kontext.Aufgabenmodell.Konklusionen;
  std::vector<uint8_t> Folgt(Konklusionen.size(), 0);
  if (Kontext.Rechner == Maschine::Sat) {
    Konklusionen_des_Loesers(Kontext, Konklusionen, Folgt);
  } else {
    Konklusionen_entscheiden(Konklusionen, Folgt);
  }
  Konklusionen_berichten(Kontext, Konklusionen, Folgt);
}
