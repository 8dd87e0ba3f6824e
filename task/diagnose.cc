#include "task/diagnose.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/fortschritt.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/aufgabe.h"
#include "task/start.h"

namespace {

// Die Meldungen des Starts; Ort_dabei: sie beginnen mit ihrem Ort.
struct Startmeldung {
  std::string Text;
  bool Ort_dabei;
};
std::vector<Startmeldung> Startmeldungen;

// Laengstes Wort, das eine Meldung woertlich zeigt: eine Zeile der Aufgabe darf beliebig lang
// sein, die Meldung soll eine Zeile bleiben.
constexpr size_t WORTGRENZE = 60;

// Das Wort in Anfuehrungszeichen, zu lang gekuerzt (an einer Zeichengrenze von UTF-8) mit
// "..." dahinter. Steuerzeichen aus der Aufgabe erscheinen als "?": sie kaemen sonst als
// Steuerfolgen beim Terminal an.
std::string Zitat(const std::string& Wort) {
  // Ein Wort aus einer Latin-1-Datei kaeme beim Terminal (UTF-8) als ungueltige Bytes an.
  std::string Text = Gueltiges_utf8(Wort.data(), Wort.size()) ? Wort : Latin1_nach_utf8(Wort);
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
    return Laufstand.GrListe;
  case Abschnitt::Praemissen:
    return Laufstand.PrListe;
  case Abschnitt::Konklusionen:
    return Laufstand.KlListe;
  }
  return nullptr;
}

// "KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION, WIDERSPRUECHE, UEBERFLUESSIGES, DIAGRAMM,
// GEGENBEISPIELE und KURZBEWEIS" mit dem Namen des Widerspruchstests im aktuellen Modus; in der
// Aussagenlogik dazu WAHRHEITSTAFEL (sonst laeuft sie nicht).
std::string Bekannte_Analysen() {
  std::vector<const char*> Namen(Sprache.Names, Sprache.Names + 5);
  for (size_t k = 0; k < std::size(Zusatznamen); k++) {
    if (k != 3 || Laufstand.Modusnummer == 2) {
      Namen.push_back(Zusatznamen[k]);
    }
  }
  std::string Text;
  for (size_t k = 0; k < Namen.size(); k++) {
    Text += k == 0 ? "" : k + 1 == Namen.size() ? " und " : ", ";
    Text += Namen[k];
  }
  return Text;
}

// Die Woerter der Analysezeile nach "-ANALYSE:" (gross geschrieben), die keinen Namen einer
// Analyse des Modus enthalten; ein Wort ist eine Folge von Buchstaben, Ziffern, "_" und
// Zeichen ausserhalb von ASCII. Der Name, der nur im anderen Modus gilt, zaehlt hier nicht.
std::vector<std::string> Fremde_Woerter(const char* Zeile, const char* Dort) {
  std::string Gross(Zeile);
  mystrupr(Gross.data());
  const std::string Kopf = "-ANALYSE:";
  size_t Pos = Gross.find(Kopf);
  Pos = Pos == std::string::npos ? 0 : Pos + Kopf.size();
  auto Wortzeichen = [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
  };
  std::vector<std::string> Fremde;
  while (Pos < Gross.size()) {
    if (!Wortzeichen(Gross[Pos])) {
      Pos++;
      continue;
    }
    size_t Ende = Pos;
    while (Ende < Gross.size() && Wortzeichen(Gross[Ende])) {
      Ende++;
    }
    std::string Wort = Gross.substr(Pos, Ende - Pos);
    Pos = Ende;
    Boolean bekannt = Wort.find(Dort) != std::string::npos;
    for (int j = 0; j < 5 && !bekannt; j++) {
      bekannt = Wort.find(Sprache.Names[j]) != std::string::npos;
    }
    for (const char* Name : Zusatznamen) {
      bekannt = bekannt || Wort.find(Name) != std::string::npos;
    }
    if (!bekannt) {
      Fremde.push_back(Wort);
    }
  }
  return Fremde;
}

// Wahr, wenn die Analysezeile eine Analyse nennt, die laeuft.
Boolean Nennt_Analyse(const char* Zeile) {
  if (Analysen_der_Zeile(Zeile) != 0) {
    return true;
  }
  for (const char* Name : Zusatznamen) {
    if (Zeile_nennt(Zeile, Name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Startmeldung_merken(const std::string& Text, bool Mit_Ort) {
  Startmeldungen.push_back({Text, Mit_Ort});
}

std::string Startmeldungen_nehmen() {
  std::string Alle;
  for (const Startmeldung& M : Startmeldungen) {
    Alle += M.Text + "\n";
  }
  Startmeldungen.clear();
  return Alle;
}

void Startmeldungen_ausgeben() {
  for (const Startmeldung& M : Startmeldungen) {
    Fehlerausgabe(M.Ort_dabei ? M.Text : Meldungsort(nullptr, 0) + M.Text);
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
  int Anteil =
      static_cast<int>(100.0 * static_cast<double>(Erledigt) / static_cast<double>(Gesamt));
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

namespace {

// Die Meldung zum Syntaxfehler in Syntaxfehlerstelle, jede Zeile mit Ort davor.
std::string Syntaxfehlertext(const std::string& Ort) {
  const Syntaxfehler& S = Laufstand.Syntaxfehlerstelle;
  std::string Text = Ort;
  if (Laufstand.Fehler >= 1 && Laufstand.Fehler <= 9) {
    Text += FehlerListe[Laufstand.Fehler - 1];
  }
  if (!S.Wort.empty()) {
    Text += " " + Zitat(S.Wort);
  }
  Text += " " + Abschnittsangabe(S.Teil, S.Nummer);
  if (!S.Hinweis.empty()) {
    Text += ": " + S.Hinweis;
  }
  // Zu einer Zeile ohne Urteilsform (9) nennt die naechste Zeile die Formen des Modus, zu
  // einem Grundelement direkt nach einem Term (6: meist ein Operator, den der Modus nicht kennt,
  // wie "und" in der Aussagenlogik) seine Operatoren.
  const char* const Formen[] = {
      "Alle S sind P, Alle S sind nicht P, Einige S sind P, Einige S sind nicht P, Alles an S "
      "ist an P, Alles an S ist nicht an P, Etwas an S ist an P, Etwas an S ist nicht an P, X "
      "ist ein Individualbegriff",
      "S < P, S /< P, X ^I",
      "",  // in der Aussagenlogik ist jede Formel ein Urteil
  };
  const char* const Operatoren[] = {"UND, ODER, NICHT- und Klammern", "&, +, - und Klammern",
                                    "&, +, -, =>, <=> und Klammern"};
  if (Laufstand.Modusnummer >= 0 && Laufstand.Modusnummer <= 2 &&
      (Laufstand.Fehler == 9 || Laufstand.Fehler == 6)) {
    Text +=
        "\n" + Ort + (Laufstand.Fehler == 9 ? "Die Urteile in " : "Die Operatoren in ") +
        Modi[Laufstand.Modusnummer] + ": " +
        (Laufstand.Fehler == 9 ? Formen[Laufstand.Modusnummer] : Operatoren[Laufstand.Modusnummer]);
  }
  return Text;
}

}  // namespace

std::string Aufgabenfehlermeldung() {
  if (Laufstand.Fehler == Diagrammfehler) {
    return Meldungsort(Laufstand.Dateiname, 0) +
           "Das Diagramm der Aufgabe laesst sich nicht bauen (die Meldung steht im Protokoll)";
  }
  const Syntaxfehler& S = Laufstand.Syntaxfehlerstelle;
  Herkunft H = Zeilenherkunft(Liste_von(S.Teil), S.Index);
  return Syntaxfehlertext(Meldungsort(H.Datei, H.Zeile));
}

std::string Syntaxfehlerhinweis() {
  if (Laufstand.Fehler < 1 || Laufstand.Fehler > 9) {
    return "";
  }
  return Syntaxfehlertext("Hinweis: ") + "\n\n";
}

std::string Modusmeldung() {
  Herkunft H = Moduszeilenherkunft();
  std::string Ort =
      H.Datei != nullptr ? Meldungsort(H.Datei, H.Zeile) : Meldungsort(Laufstand.Dateiname, 0);
  return Ort + "Die Moduszeile " + Zitat(Laufstand.Moduszeile) +
         " nennt keinen Modus; bekannt sind " + Modi[0] + ", " + Modi[1] + " und " + Modi[2];
}

std::string Speichermangelmeldung() {
  return Meldungsort(Laufstand.Dateiname, 0) +
         "Eine Analyse unterblieb, weil der Speicher nicht reichte (die Meldung steht im "
         "Protokoll)";
}

std::string Diagrammgrenzenmeldung() {
  return Meldungsort(Laufstand.Dateiname, 0) +
         "Eine Analyse, die das Regionendiagramm braucht, unterblieb: die Aufgabe hat mehr als " +
         std::to_string(MaxGrundelemente) + " Grundelemente (die Meldung steht im Protokoll)";
}

std::string Analysezeilenmeldung() {
  // Der Widerspruchstest heisst in der Aussagenlogik anders: der Name des anderen Modus
  // waehlt nichts.
  const char* Hier = Widersprueche[Laufstand.Modusnummer == 2 ? 1 : 0];
  const char* Dort = Widersprueche[Laufstand.Modusnummer == 2 ? 0 : 1];
  std::string Text;
  std::vector<std::string> Fremde = Fremde_Woerter(Laufstand.Analysezeile, Dort);
  if (Zeile_nennt(Laufstand.Analysezeile, Dort)) {
    Text = std::string(Dort) + " gibt es in der " +
           (Laufstand.Modusnummer == 2 ? "Aussagenlogik" : "Begriffslogik") +
           " nicht, der Test heisst dort " + Hier;
  } else if (Laufstand.Modusnummer != 2 && Zeile_nennt(Laufstand.Analysezeile, Zusatznamen[3])) {
    Text = std::string(Zusatznamen[3]) + " gibt es nur in der Aussagenlogik";
  } else if (Analysezeilenherkunft().Datei == nullptr && *Laufstand.Dateiname != '\0') {
    // Keine geladene Datei hatte eine Analysezeile: es gilt die voreingestellte.
    return Meldungsort(Laufstand.Dateiname, 0) + "Die Aufgabe hat keine Analysezeile, es gilt " +
           Zitat(Laufstand.Analysezeile) + "; bekannt sind " + Bekannte_Analysen();
  } else if (!Nennt_Analyse(Laufstand.Analysezeile)) {
    Text = "Die Analysezeile " + Zitat(Laufstand.Analysezeile) + " nennt keine bekannte Analyse";
  } else if (!Fremde.empty()) {
    Text = "Die Analysezeile nennt ";
    for (size_t k = 0; k < Fremde.size(); k++) {
      Text += (k == 0 ? "" : k + 1 == Fremde.size() ? " und " : ", ") + Zitat(Fremde[k]);
    }
    Text += Fremde.size() == 1 ? ", das ist keine Analyse" : ", das sind keine Analysen";
  } else {
    return "";
  }
  Herkunft H = Analysezeilenherkunft();
  return Meldungsort(H.Datei, H.Zeile) + Text + "; bekannt sind " + Bekannte_Analysen();
}
