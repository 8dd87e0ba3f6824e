#include "analyses/widerspruch.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/fortschritt.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"

namespace {

// Die SAT-Maschine zaehlt die Belegungen hinter der Grenze mit so vielen Fragen an den Loeser;
// sonst nennt die Schlusszeile eine Untergrenze. Eine Frage kostet den Loeser etwa so viel, wie
// die Aufgabe Grundelemente hat: ueber 64 Grundelementen sind es darum entsprechend weniger
// Fragen (bei 1000 Grundelementen 12800), so dass die Zaehlung nicht mit der Aufgabe waechst.
constexpr uint64_t ZAEHLFRAGEN = 200000;
constexpr uint64_t ZAEHLAUFWAND = ZAEHLFRAGEN * 64;

uint64_t Zaehlfragen(int Elemente) {
  uint64_t n = static_cast<uint64_t>(std::max(Elemente, 1));
  return std::min(ZAEHLFRAGEN, std::max<uint64_t>(ZAEHLAUFWAND / n, 100));
}

// Die erste partikulaere oder individuelle Praemisse, deren Sternregionen alle gestrichen
// sind, oder null. Allgemeine Praemissen allein widersprechen sich nie: jede Region darf leer
// sein. Eine individuelle Praemisse zaehlt mit den Regionen ihres Terms (Art 16 mit P = S).
const Urteil* Erster_Widerspruch(const Analysekontext& K) {
  for (const Urteil& U : K.Aufgabenmodell.Praemissen) {
    if (Allgemeine_Art(U.Art)) {
      continue;
    }
    if (K.Abgebrochen()) {
      return nullptr;
    }
    Urteilsart Art = Individuelle_Art(U.Art) ? Urteilsart::Einige_sind : U.Art;
    Boolean Leer = false;
    if (K.Rechner == Maschine::Sat) {
      Satdiagramm& D = *K.Klauseldiagramm;
      Leer = !D.Frei({D.Kreis.Urteil_von(U.Subjekt, U.Praedikat, Art)});
    } else {
      Leer = Ganz_gestrichen(Urteilsprogramm(U.Subjekt, U.Praedikat, Art));
    }
    if (Leer) {
      return &U;
    }
  }
  return nullptr;
}

// Alle S sind P, auf der Maschine M.
Boolean Folgt_auf(const Analysekontext& K, const Term& S, const Term& P) {
  if (K.Rechner == Maschine::Sat) {
    Urteil U{Urteilsart::Alle_sind, S, P};
    return Sat_Konklusiontest(*K.Klauseldiagramm, K.Aufgabenmodell, U);
  }
  return Konklusiontest(S, P, Urteilsart::Alle_sind);
}

// Die Belegungen auf dem Regionendiagramm. Hinter der Grenze des Abschnitts zaehlen die
// uebrigen nur.
void Belegungen_der_Regionen(const Analysekontext& K) {
  Regionen Moeglich = ~K.Diagramm->Gestrichen;
  uint64_t r = Moeglich.Naechste(0);
  if (r >= Moeglich.Anzahl()) {
    K.Bericht.Schreibe(Keine_Moeglichkeit);
    K.Bericht.Schreibe("\n");
  }
  Berichtsabschnitt Liste("Die Liste der Belegungen");
  for (; r < Moeglich.Anzahl() && !K.Abgebrochen(); r = Moeglich.Naechste(r + 1)) {
    if (Liste.Voll()) {
      Moeglich.Worte[r >> 6] &= ~uint64_t{0} << (r & 63);
      for (uint64_t w = 0; w < (r >> 6); w++) {
        Moeglich.Worte[w] = 0;
      }
      Liste.Auslassen(Moeglich.Zahl());
      break;
    }
    std::string Formel = Belegungstext(r);
    Urteilszeile(K.Bericht, Formel.c_str(), Formel.c_str(), Artnummer(Urteilsart::Formel));
  }
}

// Die Belegungen auf dem Satdiagramm, die kleinste zuerst. Die uebrigen hinter der Grenze
// zaehlt bis zur Grenze des Regionendiagramms dieses selbst (genau, wie es die
// Regionenmaschine taete), darueber der Loeser nach Teilwuerfeln, mit begrenzt vielen Fragen.
void Belegungen_des_Loesers(const Analysekontext& K) {
  Satdiagramm& D = *K.Klauseldiagramm;
  std::vector<uint8_t> Region;
  Boolean Weiter = D.Erste_freie(Region);
  if (!Weiter) {
    K.Bericht.Schreibe(Keine_Moeglichkeit);
    K.Bericht.Schreibe("\n");
  }
  Berichtsabschnitt Liste("Die Liste der Belegungen");
  uint64_t Geschrieben = 0;
  while (Weiter && !Liste.Voll() && !K.Abgebrochen()) {
    std::string Formel = Belegungstext(Region);
    Urteilszeile(K.Bericht, Formel.c_str(), Formel.c_str(), Artnummer(Urteilsart::Formel));
    Geschrieben++;
    Fortschritt_melden(Geschrieben, BERICHTSZEILEN);
    Weiter = D.Naechste_freie(Region);
  }
  if (!Weiter || K.Abgebrochen()) {
    return;
  }
  if (D.Elemente() <= MaxGrundelemente) {
    Regionendiagramm* R = K.Regionen_nachbauen ? K.Regionen_nachbauen() : nullptr;
    if (R != nullptr) {
      Liste.Auslassen((~R->Gestrichen).Zahl() - Geschrieben);
    }
    return;
  }
  uint64_t Zahl = 0;
  if (!D.Freie_zaehlen(Zaehlfragen(D.Elemente()), Zahl)) {
    Liste.Zaehlung_beendet();
  }
  Liste.Auslassen(Zahl > Geschrieben ? Zahl - Geschrieben : 1);
}

}  // namespace

void Widerspruechetest(const Analysekontext& K) {
  Berichtskopf(K.Bericht, WiderspruchStr, Widerspruchslinie);
  const Urteil* Ursache = Erster_Widerspruch(K);
  if (Ursache != nullptr) {
    K.Bericht.Schreibe(Widerspruechlich_durch);
    PrintUrteil(K.Bericht, *Ursache);
    K.Bericht.Schreibe("\n\n");
  } else {
    K.Bericht.Schreibe(Praemissen_in_Ordnung);
    K.Bericht.Schreibe("\n\n");
  }
  // Jedes Grundelement: leer (alle G sind W) und alles (alle M sind G)?
  const std::vector<std::string>& Elemente = K.Aufgabenmodell.Elemente;
  const Term Nichts = Term::Konstante(false, Sprache.NullStr);
  const Term Alles = Term::Konstante(true, Sprache.EinsStr);
  for (uint32_t e = 0; e < Elemente.size() && !K.Abgebrochen(); e++) {
    const char* G = Elemente[e].c_str();
    Term T = Term::Element(e, Elemente[e]);
    if (Folgt_auf(K, T, Nichts)) {
      K.Bericht.Schreibe(G);
      K.Bericht.Schreibe(Ist_widerspruechlich);
      K.Bericht.Schreibe("\n\n");
    }
    if (Folgt_auf(K, Alles, T)) {
      K.Bericht.Schreibe(G);
      K.Bericht.Schreibe(Ist_meinbar);
      K.Bericht.Schreibe("\n\n");
    }
  }
}

// Jede unverstrichene Region ist eine moegliche Belegung: die Konjunktion aller Grundelemente,
// verneint, wo die Region das Element nicht enthaelt.
void Tautologietest(const Analysekontext& K) {
  Berichtskopf(K.Bericht, TautologieStr, Tautologielinie);
  if (K.Rechner == Maschine::Sat) {
    Belegungen_des_Loesers(K);
  } else {
    Belegungen_der_Regionen(K);
  }
  K.Bericht.Schreibe("\n");
}

void Widersprueche_pruefen(const Analysekontext& Kontext) {
  if (Kontext.Aufgabenmodell.Logik == Modus::Aussagenlogik) {
    Tautologietest(Kontext);
  } else {
    Widerspruechetest(Kontext);
  }
}
