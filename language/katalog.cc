#include "language/katalog.h"

#include <cstddef>

#include "foundation/mystring.h"

const char* Events[9] = {};
const char* EventsU[9] = {};
const char* Sub[9] = {};
const char* SubU[9] = {};
const char* EinsStr = nullptr;
const char* NullStr = nullptr;
const char* Names[5] = {};

namespace {

struct Eintrag {
  char** Ziel;
  const char* Text;
};

// Die Texte der Aufgabe mit ihren Anfangswerten.
const Eintrag Aufgabentexte[] = {
    {&Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-"},
    {&Laufstand.Analysezeile, "-ANALYSE: KONKLUSIONENTEST-"},
    {&Laufstand.Dateiname, ""},
    {&Laufstand.Naechster_Dateiname, ""},
};

}  // namespace

void InitStrings() {
  for (const Eintrag& E : Aufgabentexte) {
    *E.Ziel = neuerText("");
    mystrcpy(*E.Ziel, E.Text);
  }
  for (int i = 0; i < 9; i++) {
    Events[i] = "";
    EventsU[i] = "";
    Sub[i] = "";
    SubU[i] = "";
  }
  for (int j = 0; j < 5; j++) {
    Names[j] = Analysennamen[j];
  }
}

void DeleteStrings() {
  for (const Eintrag& E : Aufgabentexte) {
    delete[] * E.Ziel;
    *E.Ziel = nullptr;
  }
  for (int i = 0; i < 9; i++) {
    Events[i] = nullptr;
    EventsU[i] = nullptr;
    Sub[i] = nullptr;
    SubU[i] = nullptr;
  }
  for (int j = 0; j < 5; j++) {
    Names[j] = nullptr;
  }
  EinsStr = nullptr;
  NullStr = nullptr;
}
