#include "task/aufgabe.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/start.h"

std::ifstream PEingabe;
std::ofstream PA;

char* Zeile() {
  std::string Text;
  char c;
  while (PEingabe.get(c)) {
    if (c == '\n') {
      break;
    }
    if (c != '\0') {
      Text.push_back(c);
    }
  }
  // Ein CR direkt vor dem Zeilenende gehoert zum Zeilenende.
  if (!Text.empty() && Text.back() == '\r') {
    Text.pop_back();
  }
  return neuerText(Text.c_str());
}

namespace {

// Liest Zeilen, bis eine die Marke enthaelt oder die Datei endet; jede andere Zeile kommt in
// Ziel, falls Ziel nicht null ist. Gibt true zurueck, wenn die Marke gefunden wurde.
Boolean Lies_bis(const char* Marke, List* Ziel) {
  while (PEingabe.good()) {
    char* z = Zeile();
    if (std::strstr(z, Marke) != nullptr) {
      delete[] z;
      return true;
    }
    if (Ziel != nullptr && !(PEingabe.eof() && z[0] == '\0')) {
      Ziel->Append(new GElemente(z), Ziel->Last);
    }
    delete[] z;
  }
  return false;
}

}  // namespace

Boolean Lade_Aufgabe() {
  Boolean lesbar = PEingabe.peek() != EOF || PEingabe.eof();
  PEingabe.clear();
  if (!lesbar) {
    PEingabe.close();
    return false;
  }
  if (Lies_bis(AnfangStr, nullptr) && PEingabe.good()) {
    char* z = Zeile();
    mystrcpy(ModusStr, z);
    delete[] z;
    if (PEingabe.good()) {
      z = Zeile();
      mystrcpy(AnalyseStr, z);
      delete[] z;
    }
    if (Lies_bis(KommentarStr, nullptr) && Lies_bis(GrundelementeStr, KoListe) &&
        Lies_bis(PraemissenStr, GrListe) && Lies_bis(KonklusionenStr, PrListe)) {
      Lies_bis(EndeStr, KlListe);
    }
  }
  PEingabe.close();
  PEingabe.clear();
  return true;
}

void Schreibe_Liste(List* Liste) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    PA << static_cast<GElemente*>(N)->Name << '\n';
  }
}

Boolean Speichere_Aufgabe(const char* Name) {
  namespace fs = std::filesystem;
  fs::path Ziel(Name);
  fs::path Hilfe = Ziel;
  Hilfe += ".tmp" + std::to_string(static_cast<long>(getpid()));
  PA.open(Hilfe, std::ios::out | std::ios::trunc);
  if (!PA.is_open()) {
    PA.clear();
    return false;
  }
  PA << AnfangStr << '\n' << ModusStr << '\n' << AnalyseStr << '\n' << KommentarStr << '\n';
  Schreibe_Liste(KoListe);
  PA << GrundelementeStr << '\n';
  Schreibe_Liste(GrListe);
  PA << PraemissenStr << '\n';
  Schreibe_Liste(PrListe);
  PA << KonklusionenStr << '\n';
  Schreibe_Liste(KlListe);
  PA << EndeStr << '\n';
  PA.close();
  Boolean gut = !PA.fail();
  PA.clear();
  std::error_code ec;
  if (gut) {
    fs::rename(Hilfe, Ziel, ec);
    gut = !ec;
  }
  if (!gut) {
    fs::remove(Hilfe, ec);
  }
  return gut;
}

void Aufgabe_loeschen() {
  changes = true;
  List* Listen[] = {GrundelementeListe, GrundelementeZwischenListe, PraemissenListe,
                    KonklusionenListe,  MaskenListe,                GrListe,
                    PrListe,            KlListe,                    KoListe};
  for (List* L : Listen) {
    if (L != nullptr) {
      L->Delete();
    }
  }
}

void Datenstrukturen_loeschen() {
  Diagramm_loeschen();
  List** Listen[] = {&GrListe,         &PrListe,         &KlListe,
                     &KoListe,         &GrundelementeListe, &GrundelementeZwischenListe,
                     &PraemissenListe, &KonklusionenListe,  &MaskenListe};
  for (List** L : Listen) {
    delete *L;
    *L = nullptr;
  }
}
