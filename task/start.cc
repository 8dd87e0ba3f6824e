#include "task/start.h"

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
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "terminal/menue.h"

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

void Init_Prog() {
  std::set_new_handler(Speicherfehlerbehandlung);
  GrundelementeZwischenListe = new List;
  GrundelementeListe = new List;
  PraemissenListe = new List;
  KonklusionenListe = new List;
  MaskenListe = new List;
  GrListe = new List;
  PrListe = new List;
  KlListe = new List;
  KoListe = new List;
  PE.open("orbel.pro");
  if (PE.is_open()) {
    PE.close();
    error = std::remove("orbel.pro");
  }
  PE.clear();
  WORTLAENGE = 32;
  Bit_Vektor_Laenge = WORTLAENGE;
}

void Moduseinstellung() {
  char** EventsQuelle[] = {EventsM1, EventsM2, EventsM3};
  char** EventsUQuelle[] = {EventsUM1, EventsUM2, EventsUM3};
  char** SubQuelle[] = {SubM1, SubM2, SubM3};
  char** SubUQuelle[] = {SubUM1, SubUM2, SubUM3};
  const char* Eins[] = {"M", "1", "T"};
  const char* Null[] = {"W", "0", "F"};
  int m = Modusnummer;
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

void Vorspiel() {
  GrundelementeListe->Delete();
  PraemissenListe->Delete();
  GrundelementeZwischenListe->Delete();
  MaskenListe->Delete();
  AllgemPrae = 0;
  PartikPrae = 0;
  IndiviPrae = 0;
  Fehler = 0;
  Fehler = Syntaxcheck();
  if (!Parameter || Fehler != 0) {
    return;
  }
  Schreibe(Praemstr);
  Schreibe("\n");
  Schreibe(Praemstr2);
  Schreibe("\n\n");
  int Nummer = 1;
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Praemstr3);
    N->Dump();
    Schreibe("\n");
  }
  Schreibe("\n");
}

Boolean Analysevorspiel(Boolean mitKonklusionen) {
  if (changes) {
    Vorspiel();
  }
  if (mitKonklusionen && Fehler == 0) {
    KonklusionenListe->Delete();
    Fehler = KonklusionenSyntaxcheck();
  }
  if (changes || (mitKonklusionen && static_cast<int32_t>(GrundelementeListe->Eintraege) > Beganz)) {
    Vorspiel2();
  }
  return Fehler == 0;
}

namespace {

// Laedt die Aufgabendatei eines Arguments; meldet, wenn sie nicht zu oeffnen ist.
void Lade_Argument(const char* Argument) {
  PEingabe.open(Argument);
  Boolean offen = PEingabe.is_open();
  if (offen) {
    mystrcpy(DateiName2, Argument);
    mystrcpy(DateiName, DateiName2);
    offen = Lade_Aufgabe();
  }
  PEingabe.clear();
  if (offen) {
    return;
  }
  if (Protokoll) {
    Schreibe(DateiStr1);
    Schreibe(Argument);
    Schreibe(DateiStr2);
  } else {
    // Weder Protokoll noch Bildschirm: die Meldung geht auf die Standardfehlerausgabe.
    std::fprintf(stderr, "%s%s%s", DateiStr1, Argument, DateiStr2);
  }
}

// Die Analysen des Stapellaufs, hoechstes Bit zuerst.
void Stapellauf() {
  for (int j = 0; j < 5; j++) {
    if (std::strstr(AnalyseStr, Names[j]) != nullptr) {
      Analysenummer += 1 << (4 - j);
    }
  }
  for (int j = 4; j >= 0; j--) {
    if (Analysenummer < (1 << j)) {
      continue;
    }
    switch (1 << j) {
      case 16:
        Konklusionentest();
        break;
      case 8:
        // Die ausfuehrliche Analyse ist noch nicht eingebaut.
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
    Analysenummer -= 1 << j;
  }
}

}  // namespace

int Orbel_Main(int argc, char** argv) {
  Init_Prog();
  InitStrings();
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    if (std::strcmp(a, "/c") == 0 || std::strcmp(a, "-c") == 0) {
      Parameter = true;
      Terminalset = false;
      Protokoll_aktivieren();
    } else if (std::strcmp(a, "/t") == 0 || std::strcmp(a, "-t") == 0) {
      Terminalset = true;
      Parameter = false;
    } else if (std::strstr(a, ".orb") != nullptr || std::strstr(a, ".ORB") != nullptr) {
      Lade_Argument(a);
    }
  }
  for (int i = 0; i < 3; i++) {
    if (std::strstr(ModusStr, Modi[i]) != nullptr) {
      Modusnummer = i;
    }
  }
  Moduseinstellung();
  if (Parameter) {
    Stapellauf();
  } else {
    Terminalset = true;
    Terminalaktion();
  }
  Protokoll_beenden();
  Datenstrukturen_loeschen();
  DeleteStrings();
  int Status = 0;
  if (Parameter && Protokollfehler()) {
    std::fprintf(stderr, "Das Protokoll orbel.pro konnte nicht geschrieben werden!\n");
    Status = 1;
  }
  return Status;
}
