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
#include "model/zustand.h"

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
const Urteil* Erster_Widerspruch(Maschine M) {
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    if (Allgemeine_Art(U.Art)) {
      continue;
    }
    if (Abgebrochen()) {
      return nullptr;
    }
    Urteilsart Art = Individuelle_Art(U.Art) ? Urteilsart::Einige_sind : U.Art;
    Boolean Leer = false;
    if (M == Maschine::Sat) {
      Satdiagramm& D = *Laufstand.Klauseldiagramm;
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
Boolean Folgt_auf(Maschine M, const Term& S, const Term& P) {
  if (M == Maschine::Sat) {
    Urteil U{Urteilsart::Alle_sind, S, P};
    return Sat_Konklusiontest(*Laufstand.Klauseldiagramm, Laufstand.Aufgabenmodell, U);
  }
  return Konklusiontest(S, P, Urteilsart::Alle_sind);
}

// Die Belegungen auf dem Regionendiagramm. Hinter der Grenze des Abschnitts zaehlen die
// uebrigen nur.
void Belegungen_der_Regionen() {
  Regionen Moeglich = ~Laufstand.Diagramm->Gestrichen;
  uint64_t r = Moeglich.Naechste(0);
  if (r >= Moeglich.Anzahl()) {
    Schreibe(Keine_Moeglichkeit);
    Schreibe("\n");
  }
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

// Die Belegungen auf dem Satdiagramm, die kleinste zuerst. Die uebrigen hinter der Grenze
// zaehlt bis zur Grenze des Regionendiagramms dieses selbst (genau, wie es die
// Regionenmaschine taete), darueber der Loeser nach Teilwuerfeln, mit begrenzt vielen Fragen.
void Belegungen_des_Loesers(const Analysekontext& Kontext) {
  Satdiagramm& D = *Laufstand.Klauseldiagramm;
  std::vector<uint8_t> Region;
  Boolean Weiter = D.Erste_freie(Region);
  if (!Weiter) {
    Schreibe(Keine_Moeglichkeit);
    Schreibe("\n");
  }
  Berichtsabschnitt Liste("Die Liste der Belegungen");
  uint64_t Geschrieben = 0;
  while (Weiter && !Liste.Voll() && !Abgebrochen()) {
    std::string Formel = Belegungstext(Region);
    Urteilszeile(Formel.c_str(), Formel.c_str(), Artnummer(Urteilsart::Formel));
    Geschrieben++;
    Fortschritt_melden(Geschrieben, BERICHTSZEILEN);
    Weiter = D.Naechste_freie(Region);
  }
  if (!Weiter || Abgebrochen()) {
    return;
  }
  if (D.Elemente() <= MaxGrundelemente) {
    Regionendiagramm* R = Kontext.Regionen_nachbauen ? Kontext.Regionen_nachbauen() : nullptr;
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

void Widerspruechetest(const Analysekontext& Kontext) {
  Maschine M = Kontext.Rechner;
  Berichtskopf(WiderspruchStr, Widerspruchslinie);
  const Urteil* Ursache = Erster_Widerspruch(M);
  if (Ursache != nullptr) {
    Schreibe(Widerspruechlich_durch);
    PrintUrteil(*Ursache);
    Schreibe("\n\n");
  } else {
    Schreibe(Praemissen_in_Ordnung);
    Schreibe("\n\n");
  }
  // Jedes Grundelement: leer (alle G sind W) und alles (alle M sind G)?
  const std::vector<std::string>& Elemente = Laufstand.Aufgabenmodell.Elemente;
  const Term Nichts = Term::Konstante(false, Sprache.NullStr);
  const Term Alles = Term::Konstante(true, Sprache.EinsStr);
  for (uint32_t e = 0; e < Elemente.size() && !Abgebrochen(); e++) {
    const char* G = Elemente[e].c_str();
    Term T = Term::Element(e, Elemente[e]);
    if (Folgt_auf(M, T, Nichts)) {
      Schreibe(G);
      Schreibe(Ist_widerspruechlich);
      Schreibe("\n\n");
    }
    if (Folgt_auf(M, Alles, T)) {
      Schreibe(G);
      Schreibe(Ist_meinbar);
      Schreibe("\n\n");
    }
  }
}

// Jede unverstrichene Region ist eine moegliche Belegung: die Konjunktion aller Grundelemente,
// verneint, wo die Region das Element nicht enthaelt.
void Tautologietest(const Analysekontext& Kontext) {
  Maschine M = Kontext.Rechner;
  Berichtskopf(TautologieStr, Tautologielinie);
  if (M == Maschine::Sat) {
    Belegungen_des_Loesers(Kontext);
  } else {
    Belegungen_der_Regionen();
  }
  Schreibe("\n");
}

void Widersprueche_pruefen(const Analysekontext& Kontext) {
  if (Kontext.Aufgabenmodell.Logik == Modus::Aussagenlogik) {
    Tautologietest(Kontext);
  } else {
    Widerspruechetest(Kontext);
  }
}
