#include "analyses/widerspruch.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/protokoll.h"
#include "task/zustand.h"

namespace {

// Die erste partikulaere oder individuelle Praemisse, deren Sternregionen alle gestrichen
// sind, oder null. Allgemeine Praemissen allein widersprechen sich nie: jede Region darf leer
// sein. Eine individuelle Praemisse zaehlt mit den Regionen ihres Terms (Art 16 mit P = S).
const Urteil* Erster_Widerspruch() {
  for (const Urteil& U : Aufgabenmodell.Praemissen) {
    if (Allgemeine_Art(U.Art)) {
      continue;
    }
    Urteilsart Art = Individuelle_Art(U.Art) ? Urteilsart::Einige_sind : U.Art;
    if (Ganz_gestrichen(Urteilsprogramm(U.Subjekt, U.Praedikat, Art))) {
      return &U;
    }
  }
  return nullptr;
}

}  // namespace

void Widerspruechetest() {
  Speicherwache Wache("den Widerspruchstest");
  if (!Analysevorspiel(false)) {
    return;
  }
  Berichtskopf(WiderspruchStr, WiderspruchStr2);
  const Urteil* Ursache = Erster_Widerspruch();
  if (Ursache != nullptr) {
    Schreibe(WiderspruchStr3);
    PrintUrteil(*Ursache);
    Schreibe("\n\n");
  } else {
    Schreibe(WiderspruchStr4);
    Schreibe("\n\n");
  }
  // Jedes Grundelement: leer (alle G sind W) und alles (alle M sind G)?
  const std::vector<std::string>& Elemente = Aufgabenmodell.Elemente;
  const Term Nichts = Term::Konstante(false, NullStr);
  const Term Alles = Term::Konstante(true, EinsStr);
  for (uint32_t e = 0; e < Elemente.size(); e++) {
    const char* G = Elemente[e].c_str();
    Term T = Term::Element(e, Elemente[e]);
    if (Konklusiontest(T, Nichts, Urteilsart::Alle_sind)) {
      Schreibe(G);
      Schreibe(WiderspruchStr5);
      Schreibe("\n\n");
    }
    if (Konklusiontest(Alles, T, Urteilsart::Alle_sind)) {
      Schreibe(G);
      Schreibe(WiderspruchStr6);
      Schreibe("\n\n");
    }
  }
}

// Jede unverstrichene Region ist eine moegliche Belegung: die Konjunktion aller Grundelemente,
// verneint, wo die Region das Element nicht enthaelt.
void Tautologietest() {
  Speicherwache Wache("den Tautologietest");
  if (!Analysevorspiel(false)) {
    return;
  }
  Berichtskopf(TautologieStr, TautologieStr2);
  Regionen Moeglich = ~Diagramm->Gestrichen;
  uint64_t r = Moeglich.Naechste(0);
  if (r >= Moeglich.Anzahl()) {
    Schreibe(Keine_Moeglichkeit);
    Schreibe("\n");
  }
  {
    // Hinter der Grenze des Abschnitts zaehlen die uebrigen Belegungen nur.
    Berichtsabschnitt Liste("Die Liste der Belegungen");
    for (; r < Moeglich.Anzahl() && !Abgebrochen(); r = Moeglich.Naechste(r + 1)) {
      if (Liste.Voll()) {
        Moeglich.Worte[r >> 6] &= ~uint64_t{0} << (r & 63);
        for (uint64_t w = 0; w < (r >> 6); w++) {
          Moeglich.Worte[w] = 0;
        }
        Liste.Auslassen(Moeglich.Zahl());
        break;
      }
      std::string Formel = Belegungstext(r);
      Urteilszeile(Formel.c_str(), Formel.c_str(), Artnummer(Urteilsart::Formel));
    }
  }
  Schreibe("\n");
}

void Widersprueche_starten() {
  if (Modusnummer == 2) {
    Tautologietest();
  } else {
    Widerspruechetest();
  }
}
