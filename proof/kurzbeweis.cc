#include "proof/kurzbeweis.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/urteil.h"
#include "proof/schlussregeln.h"
#include "proof/teilraum.h"

// ============================================================================================
// Die Uebersetzung der Aufgabe
// ============================================================================================

namespace {

uint32_t Maske(const std::vector<uint32_t>& Stellen) {
  uint32_t M = 0;
  for (uint32_t e : Stellen) {
    M |= e < 32 ? uint32_t{1} << e : 0;
  }
  return M;
}

}  // namespace

// Allgemeine und partikulaere Urteile bringen ihre Menge mit (Urteilsprogramm), ein Individuum
// seinen Term. Die Seiten: das Subjekt links; eine Formel der Aussagenlogik hat keine.
Kernurteil Kernurteil_von(const Urteil& U) {
  Kernurteil K;
  if (Individuelle_Art(U.Art)) {
    K.Art = Urteilsklasse::Individuell;
    K.Programm = Termprogramm(U.Subjekt);
  } else {
    K.Art = Allgemeine_Art(U.Art) ? Urteilsklasse::Allgemein : Urteilsklasse::Partikulaer;
    K.Programm = Urteilsprogramm(U);
  }
  K.Elemente = Genannte_Elemente(K.Programm);
  if (U.Art != Urteilsart::Formel) {
    K.Subjektseite = Maske(U.Subjekt.Elemente());
    K.Bekannt = K.Subjektseite | Maske(U.Praedikat.Elemente());
  }
  return K;
}

Schreibweise Schreibweise_der_Aufgabe(const Modell& M) {
  Schreibweise W;
  W.Modus = static_cast<int>(M.Logik);
  W.Auf = Sprache.EventsU[0];
  W.Zu = Sprache.EventsU[1];
  W.Oder = Sprache.EventsU[2];
  W.Und = Sprache.EventsU[3];
  W.Nicht = Sprache.EventsU[4];
  W.Folgt = Sprache.EventsU[6];
  W.Aequi = Sprache.EventsU[7];
  W.Eins = Sprache.EinsStr;
  W.Null = Sprache.NullStr;
  W.Namen = M.Elemente;
  return W;
}

namespace {

Urteilsform Form_von(const Urteil& U) {
  return Urteilsform{U.Subjekt.Text, U.Praedikat.Text, Artnummer(U.Art)};
}

// ============================================================================================
// Der Bericht
// ============================================================================================

void Schritt_schreiben(Ausgabe& A, int Nummer, const Urteilsform& U) {
  A.Schreibe("(");
  A.Schreibe(std::to_string(Nummer).c_str());
  A.Schreibe("): ");
  PrintUrteil(A, U.Subjekt.c_str(), U.Praedikat.c_str(), U.Nummer);
  A.Schreibe("\n");
}

// "Praemisse N" (N die Nummer, unter der sie gelistet ist), "AUS i UND j (Regel)" oder, ohne
// Zitat, "Allgemeingueltig".
void Begruendung_schreiben(Ausgabe& A, const Kurzschritt& S, const std::string& Regel) {
  if (S.Praemisse >= 0) {
    A.Schreibe(Praemissenwort);
    A.Schreibe(" ");
    A.Schreibe(std::to_string(S.Praemisse + 1).c_str());
  } else if (S.Zitate.empty()) {
    A.Schreibe(Allgemeingueltig);
  } else {
    for (size_t i = 0; i < S.Zitate.size(); i++) {
      A.Schreibe(i == 0 ? AusStr : UndStr);
      A.Schreibe(std::to_string(S.Zitate[i] + 1).c_str());
    }
    A.Schreibe(" (");
    A.Schreibe(Regel.c_str());
    A.Schreibe(")");
  }
  A.Schreibe("\n\n");
}

void Beweis_schreiben(const Analysekontext& Kontext, const Kurzbeweis& B,
                      const Urteil& Konklusion) {
  Ausgabe& A = Kontext.Bericht;
  Schreibweise W = Schreibweise_der_Aufgabe(Kontext.Aufgabenmodell);
  std::vector<Urteilsform> Texte;
  for (const Kurzschritt& S : B.Schritte) {
    if (S.Konklusion) {
      Texte.push_back(Form_von(Konklusion));
    } else if (S.Praemisse >= 0) {
      Texte.push_back(
          Form_von(Kontext.Aufgabenmodell.Praemissen[static_cast<size_t>(S.Praemisse)]));
    } else {
      Texte.push_back(Kurzform(W, B.Raum, S));
    }
  }
  std::vector<std::string> Namen = Regeln(W, B, Texte);
  for (size_t s = 0; s < B.Schritte.size() && !Kontext.Abgebrochen(); s++) {
    Schritt_schreiben(A, static_cast<int>(s) + 1, Texte[s]);
    Begruendung_schreiben(A, B.Schritte[s], Namen[s]);
  }
  if (B.Vielleicht_laenger) {
    A.Schreibe(Kuerzer_moeglich);
    A.Schreibe("\n\n");
  }
}

}  // namespace

// Je Konklusion der Test und, wenn sie folgt, die Suche. Die Suche darf den Speicher belegen, den
// die Analyse noch bekommen kann (speicher); reicht er fuer eine Konklusion nicht, steht die
// Meldung an ihrer Stelle. Nach einem Abbruch hoert die Analyse an der naechsten Probe auf. Der
// Fortschritt zaehlt die erledigten Konklusionen.
void Kurzbeweise(const Analysekontext& Kontext) {
  Ausgabe& A = Kontext.Bericht;
  const std::vector<Urteil>& Praemissen = Kontext.Aufgabenmodell.Praemissen;
  const std::vector<Urteil>& Konklusionen = Kontext.Aufgabenmodell.Konklusionen;
  std::vector<Kernurteil> Kern;
  for (const Urteil& U : Praemissen) {
    Kern.push_back(Kernurteil_von(U));
  }
  Berichtskopf(A, KurzbeweisStr, Kurzbeweislinie);
  Kurzvorrat Vorrat;  // die Mengen der Praemissen, von Konklusion zu Konklusion
  for (size_t k = 0; k < Konklusionen.size() && !Kontext.Abgebrochen(); k++) {
    const Urteil& K = Konklusionen[k];
    Fortschrittsabschnitt Teil(k, Konklusionen.size());
    Fortschritt_melden(0, 1);
    Boolean Folgt = Konklusiontest(K);
    Konklusionszeile(A, k + 1, K, Folgt);
    A.Schreibe("\n");
    if (!Folgt) {
      continue;
    }
    int Gleich = -1;
    for (size_t i = 0; i < Praemissen.size() && Gleich < 0; i++) {
      if (Form_von(Praemissen[i]) == Form_von(K)) {
        Gleich = static_cast<int>(i);
      }
    }
    Suchrahmen Rahmen;
    Rahmen.Speicher = Verfuegbarer_Speicher();
    Rahmen.Halt = &Kontext.Halt;  // zwischen den Proben; dabei sieht der Dialog nach ESC
    Rahmen.Vorrat = &Vorrat;
    Kurzbeweis B;
    uint64_t Noetig = 0;
    Berichtsabschnitt Bericht("Der kurze Beweis dieser Konklusion");
    switch (Kurzbeweis_suchen(Kern, Kernurteil_von(K), Gleich, Rahmen, B, Noetig)) {
    case Suchergebnis::Gefunden:
      Beweis_schreiben(Kontext, B, K);
      break;
    case Suchergebnis::Zu_wenig_Speicher:
      Speicher_reicht(Noetig, "den kurzen Beweis");
      break;
    case Suchergebnis::Folgt_nicht:
      A.Schreibe(Kein_kurzer_Beweis);
      A.Schreibe("\n\n");
      break;
    case Suchergebnis::Abgebrochen:
      break;
    }
  }
  A.Schreibe("\n");
}
