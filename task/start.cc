#include "task/start.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "analyses/deduktion.h"
#include "analyses/ueberfluessig.h"
#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/bitvektor.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "proof/ausfuehrlich.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"

Boolean Parameter = false;
Boolean Terminalset = false;
Boolean changes = true;
int32_t Fehler = 0;
int32_t Modusnummer = 0;
int32_t Analysenummer = 0;
int32_t AllgemPrae = 0;
int32_t PartikPrae = 0;
int32_t IndiviPrae = 0;
int32_t error = 0;

List* GrundelementeZwischenListe = nullptr;
List* GrundelementeListe = nullptr;
List* PraemissenListe = nullptr;
List* KonklusionenListe = nullptr;
List* MaskenListe = nullptr;
List* GrListe = nullptr;
List* PrListe = nullptr;
List* KlListe = nullptr;
List* KoListe = nullptr;

List** const Zustandslisten[Zustandslisten_Zahl] = {&GrundelementeZwischenListe,
                                                    &GrundelementeListe,
                                                    &PraemissenListe,
                                                    &KonklusionenListe,
                                                    &MaskenListe,
                                                    &GrListe,
                                                    &PrListe,
                                                    &KlListe,
                                                    &KoListe};

void Zustand_zuruecksetzen() {
  Parameter = false;
  Terminalset = false;
  changes = true;
  Fehler = 0;
  Modusnummer = 0;
  Analysenummer = 0;
  AllgemPrae = 0;
  PartikPrae = 0;
  IndiviPrae = 0;
  error = 0;
  Diagramm_loeschen();
  for (List** L : Zustandslisten) {
    delete *L;
    *L = new List;
  }
  Beganz = 0;
  WORTLAENGE = 32;  // Bits eines Bit_Vek_Typ (uint32_t)
  Bit_Vektor_Laenge = WORTLAENGE;
  Bit_Vektor_Wortbreite = 1;
  BeweisSchritt = 0;
  Speicherfehler = false;
  Protokollverlust = false;
}

// Jeder Start beginnt ohne Protokolldatei: ein altes "orbel.pro" wird geloescht (ein
// Fehlschlag zaehlt nicht); erst das Einschalten des Protokolls legt es mit Banner neu an.
void Init_Prog() {
  std::set_new_handler(Speicherfehlerbehandlung);
  Zustand_zuruecksetzen();
  PE.open("orbel.pro");
  if (PE.is_open()) {
    PE.close();
    error = std::remove("orbel.pro");
  }
  PE.clear();
}

void Moduseinstellung() {
  char** EventsQuelle[] = {EventsM1, EventsM2, EventsM3};
  char** EventsUQuelle[] = {EventsUM1, EventsUM2, EventsUM3};
  char** SubQuelle[] = {SubM1, SubM2, SubM3};
  char** SubUQuelle[] = {SubUM1, SubUM2, SubUM3};
  const char* Eins[] = {"M", "1", "T"};
  const char* Null[] = {"W", "0", "F"};
  int m = Modusnummer;
  assert(m >= 0 && m <= 2);  // nur Befehlszeile und Modusmenue setzen Modusnummer
  for (int i = 0; i < 9; i++) {
    mystrcpy(Events[i], EventsQuelle[m][i]);
    mystrcpy(EventsU[i], EventsUQuelle[m][i]);
    mystrcpy(Sub[i], SubQuelle[m][i]);
    mystrcpy(SubU[i], SubUQuelle[m][i]);
  }
  mystrcpy(Names[3], Widersprueche[m == 2 ? 1 : 0]);
  mystrcpy(EinsStr, Eins[m]);
  mystrcpy(NullStr, Null[m]);
}

namespace {

// Die Analyse des Bits 16, 8, 4, 2 oder 1 der Analysezeile.
void Analyse_des_Bits(int Bit) {
  switch (Bit) {
  case 16:
    Konklusionentest();
    break;
  case 8:
    Ausfuehrliche_Analyse();
    break;
  case 4:
    Deduktion();
    break;
  case 2:
    if (Modusnummer == 2) {
      Tautologietest();
    } else {
      Widerspruechetest();
    }
    break;
  case 1:
    Ueberfluessiges();
    break;
  }
}

// Laedt die Aufgabendatei eines Arguments; meldet, wenn sie sich nicht oeffnen oder lesen
// laesst (auch ein Verzeichnis). Der Dateiname gilt erst, wenn die Datei gelesen ist.
void Lade_Argument(const char* Argument) {
  PEingabe.open(Argument);
  Boolean geladen = PEingabe.is_open() && Lade_Aufgabe();
  PEingabe.close();
  PEingabe.clear();
  if (geladen) {
    mystrcpy(DateiName2, Argument);
    mystrcpy(DateiName, DateiName2);
    return;
  }
  if (Protokoll) {
    Schreibe(DateiStr1);
    Schreibe(Argument);
    Schreibe(DateiStr2);
  } else {
    // Weder Protokoll noch Bildschirm (der entsteht erst im Dialog): die Meldung geht auf die
    // Standardfehlerausgabe, damit sie nicht verloren ist.
    std::fprintf(stderr, "%s%s%s", DateiStr1, Argument, DateiStr2);
  }
}

// Kurze Hilfe fuer --help und -h.
const char* const Aufrufhilfe =
    "Aufruf: orbel [/c | -c] [/t | -t] [AUFGABE.orb ...]\n"
    "        orbel --help | -h | --version\n"
    "\n"
    "ORBEL untersucht Argumente mit Regionendiagrammen.\n"
    "\n"
    "  /c, -c     Stapellauf: die in der Analysezeile der Aufgabe genannten Analysen\n"
    "             laufen ohne Bildschirm; die Berichte stehen danach in \"orbel.pro\".\n"
    "  /t, -t     Dialog auf dem Bildschirm (so startet orbel auch ohne Schalter).\n"
    "  AUFGABE    jedes Argument, das \".orb\" oder \".ORB\" enthaelt, wird als\n"
    "             Aufgabendatei geladen; mehrere Dateien werden aneinandergehaengt.\n"
    "  -h, --help Diese Hilfe zeigen.\n"
    "  --version  Die Version zeigen.\n"
    "\n"
    "Beim Start wird ein altes \"orbel.pro\" im Arbeitsverzeichnis geloescht.\n";

// Beantwortet --help, -h und --version, bevor irgendetwas anderes geschieht (auch bevor
// "orbel.pro" geloescht wird). Gibt true zurueck, wenn eines davon kam.
Boolean Auskunft(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(Aufrufhilfe, stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", VersionsStr);
      return true;
    }
  }
  return false;
}

}  // namespace

int32_t Analysen_der_Zeile(const char* Analysezeile) {
  int32_t Bits = 0;
  for (int j = 0; j < 5; j++) {
    if (std::strstr(Analysezeile, Names[j]) != nullptr) {
      Bits += 1 << (4 - j);
    }
  }
  return Bits;
}

// Die gesetzten Bits laufen vom hoechsten (16) zum niedrigsten (1); die Reihenfolge der Namen
// in der Zeile zaehlt nicht.
void Stapellauf() {
  Analysenummer = Analysen_der_Zeile(AnalyseStr);
  int j = 4;
  while (true) {
    while (j >= 0 && Analysenummer < (1 << j)) {
      j--;
    }
    if (j < 0) {
      break;
    }
    Analyse_des_Bits(1 << j);
    Analysenummer -= 1 << j;
    j--;
  }
}

// Jedes Argument durchlaeuft drei Pruefungen nacheinander; was keine trifft, zaehlt nicht.
// Gross-/Kleinschreibung zaehlt ("/C" ist kein Schalter, "aufgabe.Orb" keine Aufgabe).
void Befehlszeile(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    if (std::strcmp(a, "/c") == 0 || std::strcmp(a, "-c") == 0) {
      Parameter = true;
      Terminalset = false;
      Protokoll_aktivieren();
    }
    if (std::strcmp(a, "/t") == 0 || std::strcmp(a, "-t") == 0) {
      Terminalset = true;
      Parameter = false;
    }
    if (std::strstr(a, ".orb") != nullptr || std::strstr(a, ".ORB") != nullptr) {
      Lade_Argument(a);
    }
  }
  // Erst nach allen Argumenten: es zaehlt die Moduszeile der zuletzt geladenen Aufgabe.
  Modus_aus_Moduszeile();
}

void Modus_aus_Moduszeile() {
  for (int i = 0; i < 3; i++) {
    if (std::strstr(ModusStr, Modi[i]) != nullptr) {
      Modusnummer = i;
    }
  }
}

int Orbel_Main(int argc, char** argv, void (*Dialog)()) {
  if (Auskunft(argc, argv)) {
    return 0;
  }
  Init_Prog();
  InitStrings();
  Befehlszeile(argc, argv);
  Moduseinstellung();
  if (Parameter) {
    Stapellauf();
  } else {
    Terminalset = true;
    Dialog();
  }
  Protokoll_beenden();
  Datenstrukturen_loeschen();
  DeleteStrings();
  // Ein Stapellauf, dessen Ergebnisse verloren gingen, darf nicht als Erfolg enden.
  if (Parameter && Protokollfehler()) {
    std::fputs("orbel: Das Protokoll orbel.pro konnte nicht angelegt oder geschrieben werden!\n",
               stderr);
    return 1;
  }
  return 0;
}
