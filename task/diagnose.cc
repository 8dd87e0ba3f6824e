#include "task/diagnose.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/fortschritt.h"

#include "engine/diagramm.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/aufgabe.h"
#include "task/start.h"

namespace {

std::vector<std::string> Startmeldungen;

// Laengstes Wort, das eine Meldung woertlich zeigt: eine Zeile der Aufgabe darf beliebig lang
// sein, die Meldung soll eine Zeile bleiben.
constexpr size_t WORTGRENZE = 60;

// Das Wort in Anfuehrungszeichen, zu lang gekuerzt (an einer Zeichengrenze von UTF-8) mit
// "..." dahinter. Steuerzeichen aus der Aufgabe erscheinen als "?": sie kaemen sonst als
// Steuerfolgen beim Terminal an.
std::string Zitat(const std::string& Wort) {
  std::string Text = Wort;
  if (Text.size() > WORTGRENZE) {
    size_t Ende = WORTGRENZE;
    while (Ende > 0 && (static_cast<unsigned char>(Text[Ende]) & 0xC0) == 0x80) {
      Ende--;
    }
    Text = Text.substr(0, Ende) + "...";
  }
  for (char& c : Text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      c = '?';
    }
  }
  return "\"" + Text + "\"";
}

// "im 2. Grundelement", "in der 1. Praemisse", "in der 3. Konklusion".
std::string Abschnittsangabe(Abschnitt Teil, int Nummer) {
  std::string N = std::to_string(Nummer);
  switch (Teil) {
  case Abschnitt::Grundelemente:
    return "im " + N + ". Grundelement";
  case Abschnitt::Praemissen:
    return "in der " + N + ". Praemisse";
  case Abschnitt::Konklusionen:
    return "in der " + N + ". Konklusion";
  }
  return "";
}

List* Liste_von(Abschnitt Teil) {
  switch (Teil) {
  case Abschnitt::Grundelemente:
    return GrListe;
  case Abschnitt::Praemissen:
    return PrListe;
  case Abschnitt::Konklusionen:
    return KlListe;
  }
  return nullptr;
}

// "KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION, WIDERSPRUECHE, UEBERFLUESSIGES, DIAGRAMM und
// GEGENBEISPIELE" mit dem Namen des Widerspruchstests im aktuellen Modus.
std::string Bekannte_Analysen() {
  std::string Text;
  for (int j = 0; j < 5; j++) {
    Text += j == 0 ? "" : ", ";
    Text += Names[j];
  }
  return Text + ", " + Zusatznamen[0] + " und " + Zusatznamen[1];
}

}  // namespace

void Startmeldung_merken(const std::string& Text) {
  Startmeldungen.push_back(Text);
}

std::string Startmeldungen_nehmen() {
  std::string Alle;
  for (const std::string& M : Startmeldungen) {
    Alle += M + "\n";
  }
  Startmeldungen.clear();
  return Alle;
}

void Startmeldungen_ausgeben() {
  for (const std::string& M : Startmeldungen) {
    Fehlerausgabe(Meldungsort(nullptr, 0) + M);
  }
  Startmeldungen.clear();
}

void Fehlerausgabe(const std::string& Meldung) {
  std::fprintf(stderr, "%s\n", Meldung.c_str());
}

namespace {

int Zeilenlaenge = 0;  // Zeichen der zuletzt gezeigten Fortschrittszeile

// Ueberschreibt die Zeile; ein fester Puffer, denn die Anzeige fordert keinen Speicher an.
void Fortschrittszeile_zeigen(const char* Was, uint64_t Erledigt, uint64_t Gesamt) {
  int Anteil = static_cast<int>(100.0 * static_cast<double>(Erledigt) / static_cast<double>(Gesamt));
  char Zeile[160];
  int n = std::snprintf(Zeile, sizeof Zeile, "orbel: %s: %3d %%", Was, Anteil);
  n = n < 0 ? 0 : (n >= static_cast<int>(sizeof Zeile) ? static_cast<int>(sizeof Zeile) - 1 : n);
  std::fprintf(stderr, "\r%s%*s", Zeile, Zeilenlaenge > n ? Zeilenlaenge - n : 0, "");
  std::fflush(stderr);
  Zeilenlaenge = n;
}

void Fortschrittszeile_wegnehmen() {
  std::fprintf(stderr, "\r%*s\r", Zeilenlaenge, "");
  std::fflush(stderr);
  Zeilenlaenge = 0;
}

const Fortschrittsanzeige Fortschrittszeile = {Fortschrittszeile_zeigen,
                                               Fortschrittszeile_wegnehmen, nullptr};

}  // namespace

void Fortschrittszeile_anmelden() {
  if (isatty(STDERR_FILENO)) {
    Fortschritt_anzeigen(&Fortschrittszeile);
  }
}

std::string Meldungsort(const char* Datei, long Zeile) {
  if (Datei == nullptr || *Datei == '\0') {
    return "orbel: ";
  }
  if (Zeile <= 0) {
    return std::string(Datei) + ": ";
  }
  return std::string(Datei) + ":" + std::to_string(Zeile) + ": ";
}

std::string Aufgabenfehlermeldung() {
  if (Fehler == Diagrammfehler) {
    return Meldungsort(DateiName, 0) +
           "Das Diagramm der Aufgabe laesst sich nicht bauen (die Meldung steht im Protokoll)";
  }
  const Syntaxfehler& S = Syntaxfehlerstelle;
  Herkunft H = Zeilenherkunft(Liste_von(S.Teil), S.Index);
  std::string Text = Meldungsort(H.Datei, H.Zeile);
  if (Fehler >= 1 && Fehler <= 9) {
    Text += FehlerListe[Fehler - 1];
  }
  if (!S.Wort.empty()) {
    Text += " " + Zitat(S.Wort);
  }
  return Text + " " + Abschnittsangabe(S.Teil, S.Nummer);
}

std::string Speichermangelmeldung() {
  return Meldungsort(DateiName, 0) +
         "Eine Analyse unterblieb, weil der Speicher nicht reichte (die Meldung steht im "
         "Protokoll)";
}

std::string Analysezeilenmeldung() {
  // Der Widerspruchstest heisst in der Aussagenlogik anders: der Name des anderen Modus
  // waehlt nichts.
  const char* Hier = Widersprueche[Modusnummer == 2 ? 1 : 0];
  const char* Dort = Widersprueche[Modusnummer == 2 ? 0 : 1];
  std::string Text;
  if (std::strstr(AnalyseStr, Dort) != nullptr) {
    Text = std::string(Dort) + " gibt es in der " +
           (Modusnummer == 2 ? "Aussagenlogik" : "Begriffslogik") +
           " nicht, der Test heisst dort " + Hier;
  } else if (Analysezeilenherkunft().Datei == nullptr && *DateiName != '\0') {
    // Keine geladene Datei hatte eine Analysezeile: es gilt die voreingestellte.
    return Meldungsort(DateiName, 0) + "Die Aufgabe hat keine Analysezeile, es gilt " +
           Zitat(AnalyseStr) + "; bekannt sind " + Bekannte_Analysen();
  } else if (Analysen_der_Zeile(AnalyseStr) == 0 &&
             std::strstr(AnalyseStr, Zusatznamen[0]) == nullptr &&
             std::strstr(AnalyseStr, Zusatznamen[1]) == nullptr) {
    Text = "Die Analysezeile " + Zitat(AnalyseStr) + " nennt keine bekannte Analyse";
  } else {
    return "";
  }
  Herkunft H = Analysezeilenherkunft();
  return Meldungsort(H.Datei, H.Zeile) + Text + "; bekannt sind " + Bekannte_Analysen();
}
