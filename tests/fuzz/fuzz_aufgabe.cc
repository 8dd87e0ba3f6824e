// Fuzz-Ziel: beliebiger Text als Aufgabendatei durch Laden, Speichern und neues Laden (das
// dieselbe Aufgabe geben muss), Syntaxpruefung, Diagramm und jede Analyse, die die Analysezeile
// nennt (nennt sie keine, und bei jeder siebten Eingabelaenge, alle), dazu die Urteilsausgabe
// der gestrichenen Regionen, das Bild, die Gegenbeispiele, die ausfuehrliche Analyse und die
// kurzen Beweise (auch, wenn die Zeile sie nicht nennt). Gebaut mit clang und libFuzzer
// (cmake -DCMAKE_CXX_COMPILER=clang++ -DORBEL_FUZZ=ON); die Saat liegt in
// tests/fuzz/corpus. Das Ziel arbeitet in einem eigenen temporaeren Verzeichnis; die
// Verzeichnisse des Korpus daher absolut angeben, das erste nimmt die neuen Eingaben auf:
//
//   mkdir -p /tmp/korpus; S="$PWD/tests/fuzz"
//   build/orbel_fuzz -max_total_time=300 -dict="$S/aufgabe.dict" /tmp/korpus "$S/corpus"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/analysen.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "tests/stapelzustand.h"

namespace {

// Mehr deklarierte Grundelemente laesst das Ziel aus: 2^n Regionen je Lauf waeren zu langsam
// zum Fuzzen (die Grenze selbst pruefen die Tests).
constexpr uint32_t HoechstensGrundelemente = 14;
// Die Analysen ausser dem Konklusionentest (Deduktion, Beweise, der Baum der ueberfluessigen
// Praemissen) wachsen schneller mit der Zahl der Grundelemente: sie laufen bis zu dieser Zahl.
constexpr uint32_t HoechstensGrundelementeAlle = 10;

// Die Aufgabe im Speicher als Text: Modus- und Analysezeile und die vier Listen. NUL trennt die
// Teile (keine geladene Zeile enthaelt es), "\n" die Zeilen.
std::string Stand() {
  std::string Text = std::string(Laufstand.Moduszeile) + '\0' + Laufstand.Analysezeile + '\0';
  for (List* L : {Laufstand.KoListe, Laufstand.GrListe, Laufstand.PrListe, Laufstand.KlListe}) {
    for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
      Text += static_cast<Zeilenknoten*>(N)->Name;
      Text += '\n';
    }
    Text += '\0';
  }
  return Text;
}

// Speichern und neues Laden muessen dieselbe Aufgabe geben; sonst bricht das Ziel ab.
void Hin_und_zurueck() {
  std::string Vorher = Stand();
  if (!Speichere_Aufgabe("kopie.orb")) {
    std::abort();
  }
  Aufgabe_loeschen();
  std::string Meldung;
  if (!Aufgabendatei_laden("kopie.orb", Meldung) || !Meldung.empty() || Stand() != Vorher) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  Stapelzustand_vorbereiten("fuzz");
  // Modus- und Analysezeile gelten sonst aus der vorigen Eingabe weiter.
  mystrcpy(Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-");
  mystrcpy(Laufstand.Analysezeile, "-ANALYSE: KONKLUSIONENTEST-");
  Aufgabe_aus_Text(std::string(reinterpret_cast<const char*>(Daten), Groesse));
  Hin_und_zurueck();
  if (Laufstand.GrListe->Eintraege > HoechstensGrundelemente) {
    return 0;
  }
  // Der Modus wie beim Start, ausgehend vom voreingestellten.
  Laufstand.Modusnummer = 0;
  Modus_aus_Moduszeile();
  Moduseinstellung();
  Laufstand.Aufgabe_geaendert = true;
  Laufstand.Fehler = 0;
  if (Laufstand.GrListe->Eintraege <= HoechstensGrundelementeAlle) {
    if (Analysen_der_Zeile(Laufstand.Analysezeile) == 0 || Groesse % 7 == 0) {
      std::string Alle = "-ANALYSE:";
      for (int j = 0; j < 5; j++) {
        Alle += std::string(" ") + Sprache.Names[j];
      }
      mystrcpy(Laufstand.Analysezeile, Alle.c_str());
    }
    Stapellauf();
  }
  Analyse_ausfuehren(Analyse::Konklusionentest);
  // Noch einmal: ohne Aenderung, mit dem vorhandenen Diagramm.
  Analyse_ausfuehren(Analyse::Konklusionentest);
  if (Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr && Laufstand.Diagrammelemente <= 10) {
    Analyse_ausfuehren(Analyse::Ausfuehrlich);
  }
  if (Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr && Laufstand.Diagrammelemente <= 10) {
    // Jede gestrichene Region als Wuerfel geschrieben, allgemein und partikulaer.
    List Wuerfel;
    for (uint64_t r = Laufstand.Diagramm->Gestrichen.Naechste(0);
         r < Laufstand.Diagramm->Anz_Elemente();
         r = Laufstand.Diagramm->Gestrichen.Naechste(r + 1)) {
      uint32_t Rn = static_cast<uint32_t>(r);
      Wuerfel.Append(new Feldklammer(Rn, Rn | (Rn >> 1), false), Wuerfel.Last);
    }
    UrteilsAusgabe(&Wuerfel, true, false, 0);
    UrteilsAusgabe(&Wuerfel, true, true, 7);
    List Partikulaere;
    UrteilsAusgabe(&Wuerfel, false, false, 0, &Partikulaere);
    Partikulaere.Dump(Laufausgabe());
  }
  if (Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr && Laufstand.Diagrammelemente <= 8) {
    Analyse_ausfuehren(Analyse::Bild);
    Analyse_ausfuehren(Analyse::Gegenbeispiele);
    Analyse_ausfuehren(Analyse::Wahrheitstafel);
  }
  if (Laufstand.Fehler == 0 && Laufstand.Diagramm != nullptr && Laufstand.Diagrammelemente <= 12) {
    Analyse_ausfuehren(Analyse::Kurzbeweis);
  }
  return 0;
}
