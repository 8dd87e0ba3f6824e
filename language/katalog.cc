/*
 * Sets up and clears the texts of Laufstand and Sprache. The Laufstand texts are heap buffers that
 * are allocated and freed here, while the Sprache entries are only pointed at constant texts and
 * reset without freeing.
 */
#include "language/katalog.h"

#include <cstddef>

#include "foundation/mystring.h"

Modussprache Sprache;

namespace {

// Ziel is the address of the text pointer, so the constant table can still replace the buffer.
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
    // Frees the empty buffer just created and puts the copy in its place.
    mystrcpy(*E.Ziel, E.Text);
  }
  for (int i = 0; i < 9; i++) {
    Sprache.Events[i] = "";
    Sprache.EventsU[i] = "";
    Sprache.Sub[i] = "";
    Sprache.SubU[i] = "";
  }
  for (int j = 0; j < 5; j++) {
    Sprache.Names[j] = Analysennamen[j];
  }
}

void DeleteStrings() {
  for (const Eintrag& E : Aufgabentexte) {
    delete[] * E.Ziel;
    *E.Ziel = nullptr;
  }
  for (int i = 0; i < 9; i++) {
    Sprache.Events[i] = nullptr;
    Sprache.EventsU[i] = nullptr;
    Sprache.Sub[i] = nullptr;
    Sprache.SubU[i] = nullptr;
  }
  for (int j = 0; j < 5; j++) {
    Sprache.Names[j] = nullptr;
  }
  Sprache.EinsStr = nullptr;
  Sprache.NullStr = nullptr;
}
