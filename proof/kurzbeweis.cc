#include "proof/kurzbeweis.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "proof/schlussregeln.h"
#include "proof/teilraum.h"
#include "task/protokoll.h"
#include "task/zustand.h"

// ============================================================================================
// Die Uebersetzung der Aufgabe
// ============================================================================================

// Allgemeine und partikulaere Urteile bringen ihre Menge mit (Termprogramm::Urteil), ein
// Individuum seinen Term. Die Seiten: das Subjekt links; eine Formel der Aussagenlogik (Art 5)
// hat keine.
Kernurteil Kernurteil_von(const Urteile& U) {
  Kernurteil K;
  if (Individuelle_Art(U.Nummer)) {
    K.Art = Klasse::Individuell;
    K.Programm = Termprogramm(U.Subjekt);
  } else {
    K.Art = Allgemeine_Art(U.Nummer) ? Klasse::Allgemein : Klasse::Partikulaer;
    K.Programm = Termprogramm::Urteil(U.Subjekt, U.Praedikat, U.Nummer);
  }
  K.Elemente = Genannte_Elemente(K.Programm);
  if (U.Nummer != 5) {
    K.Subjektseite = Genannte_Elemente(Termprogramm(U.Subjekt));
    K.Bekannt = K.Subjektseite | Genannte_Elemente(Termprogramm(U.Praedikat));
  }
  return K;
}

Schreibweise Schreibweise_der_Aufgabe() {
  Schreibweise W;
  W.Modus = Modusnummer;
  W.Auf = EventsU[0];
  W.Zu = EventsU[1];
  W.Oder = EventsU[2];
  W.Und = EventsU[3];
  W.Nicht = EventsU[4];
  W.Eins = EinsStr;
  W.Null = NullStr;
  for (Node* N = GrundelementeListe->First(); N != nullptr; N = GrundelementeListe->Next(N)) {
    W.Namen.emplace_back(static_cast<GElemente*>(N)->Name);
  }
  return W;
}

namespace {

Urteilstext Text_von(const Urteile& U) {
  return Urteilstext{U.Subjekt, U.Praedikat, U.Nummer};
}

// Die Suche fragt zwischen ihren Proben, ob sie weiter darf; dabei sieht der Dialog nach ESC.
Boolean Weiter() {
  Fortschritt_melden(0, 1);
  return !Abbruch;
}

// ============================================================================================
// Der Bericht
// ============================================================================================

void Schritt_schreiben(int Nummer, const Urteilstext& U) {
  Schreibe("(");
  Schreibe(std::to_string(Nummer).c_str());
  Schreibe("): ");
  PrintUrteil(U.Subjekt.c_str(), U.Praedikat.c_str(), U.Nummer);
  Schreibe("\n");
}

// "Praemisse N", "AUS i UND j (Regel)" oder, ohne Zitat, "Allgemeingueltig".
void Begruendung_schreiben(const Kurzschritt& S, const std::string& Regel,
                           const std::vector<int>& Praemissennummer) {
  if (S.Praemisse >= 0) {
    Schreibe(PraemStrx);
    Schreibe(" ");
    Schreibe(std::to_string(Praemissennummer[static_cast<size_t>(S.Praemisse)]).c_str());
  } else if (S.Zitate.empty()) {
    Schreibe(Allgemeingueltig);
  } else {
    for (size_t i = 0; i < S.Zitate.size(); i++) {
      Schreibe(i == 0 ? AusStr : UndStr);
      Schreibe(std::to_string(S.Zitate[i] + 1).c_str());
    }
    Schreibe(" (");
    Schreibe(Regel.c_str());
    Schreibe(")");
  }
  Schreibe("\n\n");
}

void Beweis_schreiben(const Kurzbeweis& B, const std::vector<Urteile*>& Praemissen,
                      const Urteile& Konklusion) {
  Schreibweise W = Schreibweise_der_Aufgabe();
  std::vector<Urteilstext> Texte;
  for (const Kurzschritt& S : B.Schritte) {
    if (S.Konklusion) {
      Texte.push_back(Text_von(Konklusion));
    } else if (S.Praemisse >= 0) {
      Texte.push_back(Text_von(*Praemissen[static_cast<size_t>(S.Praemisse)]));
    } else {
      Texte.push_back(Kurzform(W, B.Raum, S));
    }
  }
  std::vector<std::string> Namen = Regeln(W, B, Texte);
  std::vector<int> Nummern(Praemissen.size());
  for (size_t i = 0; i < Nummern.size(); i++) {
    Nummern[i] = static_cast<int>(i) + 1;
  }
  for (size_t s = 0; s < B.Schritte.size() && !Abbruch; s++) {
    // Die Konklusion, wie sie gelistet ist, auch wenn sie eine Praemisse ist.
    Schritt_schreiben(static_cast<int>(s) + 1, Texte[s]);
    Begruendung_schreiben(B.Schritte[s], Namen[s], Nummern);
  }
  if (B.Vielleicht_laenger) {
    Schreibe(Kuerzer_moeglich);
    Schreibe("\n\n");
  }
}

}  // namespace

// Das Vorspiel der anderen Konklusionsanalysen; dann je Konklusion der Test und, wenn sie
// folgt, die Suche. Die Suche darf den Speicher belegen, den das Diagramm frei laesst; reicht
// er fuer eine Konklusion nicht, steht die Meldung an ihrer Stelle. Nach ESC (Abbruch) hoert
// die Analyse an der naechsten Probe auf.
void Kurzbeweise() {
  if (!Analysevorspiel(true)) {
    return;
  }
  std::vector<Urteile*> Praemissen;
  std::vector<Kernurteil> Kern;
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    Praemissen.push_back(U);
    Kern.push_back(Kernurteil_von(*U));
  }
  Berichtskopf(KurzbeweisStr, KurzbeweisStr2);
  int Nummer = 1;
  for (Node* N = KonklusionenListe->First(); N != nullptr && !Abbruch;
       N = KonklusionenListe->Next(N)) {
    Urteile* K = static_cast<Urteile*>(N);
    Fortschritt_melden(static_cast<uint64_t>(Nummer - 1), KonklusionenListe->Eintraege);
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Konklstr3);
    K->Dump();
    Schreibe("                   ");
    Boolean Folgt = Konklusiontest(K->Subjekt, K->Praedikat, K->Nummer);
    Schreibe(Folgt ? Folgtstr : Folgtnichtstr);
    Schreibe("\n\n");
    if (!Folgt) {
      continue;
    }
    int Gleich = -1;
    for (size_t i = 0; i < Praemissen.size() && Gleich < 0; i++) {
      if (Text_von(*Praemissen[i]) == Text_von(*K)) {
        Gleich = static_cast<int>(i);
      }
    }
    Suchrahmen Rahmen;
    Rahmen.Speicher = Freier_Speicher();
    Rahmen.Weiter = Weiter;
    Kurzbeweis B;
    uint64_t Noetig = 0;
    switch (Kurzbeweis_suchen(Kern, Kernurteil_von(*K), Gleich, {}, Rahmen, B, Noetig)) {
    case Suchergebnis::Gefunden:
      Beweis_schreiben(B, Praemissen, *K);
      break;
    case Suchergebnis::Zu_wenig_Speicher:
      Speicher_reicht(Noetig, "den kurzen Beweis");
      break;
    case Suchergebnis::Folgt_nicht:
      Schreibe(Kein_kurzer_Beweis);
      Schreibe("\n\n");
      break;
    case Suchergebnis::Abgebrochen:
      break;
    }
  }
  Schreibe("\n");
}
