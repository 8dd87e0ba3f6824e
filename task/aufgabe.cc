#include "task/aufgabe.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/zustand.h"

std::ifstream PEingabe;
std::ofstream PA;

namespace {

// ---------------------------------------------------------------------------------------
// Herkunft der geladenen Zeilen: je Zeile von GrListe, PrListe und KlListe die Datei (als
// Stelle in Quellen) und die Zeilennummer, in der Reihenfolge der Liste. Eine Tabelle gilt
// nur, solange sie so viele Eintraege hat wie ihre Liste.
// ---------------------------------------------------------------------------------------

struct Zeilenort {
  size_t Quelle;  // Stelle in Quellen
  long Zeile;     // ab 1
};

std::vector<std::string> Quellen;  // die Namen der geladenen Dateien
std::vector<Zeilenort> GrOrte, PrOrte, KlOrte;
Zeilenort AnalyseOrt{0, 0};  // Zeile 0: AnalyseStr stammt aus keiner Datei
long Zeilennummer = 0;       // die zuletzt gelesene Zeile der Datei, die gerade laedt

std::vector<Zeilenort>* Orte_von(const List* Liste) {
  if (Liste == nullptr) {
    return nullptr;
  }
  if (Liste == GrListe) {
    return &GrOrte;
  }
  if (Liste == PrListe) {
    return &PrOrte;
  }
  return Liste == KlListe ? &KlOrte : nullptr;
}

void Herkunft_vergessen() {
  Quellen.clear();
  GrOrte.clear();
  PrOrte.clear();
  KlOrte.clear();
  AnalyseOrt = {0, 0};
}

// Liest eine Zeile aus PEingabe nach Text: Zeichen bis zum Zeilenvorschub, der verbraucht und
// nicht gespeichert wird; NUL-Bytes fallen weg, ein CR direkt vor dem Zeilenvorschub gehoert
// zum Zeilenende. Gibt false zurueck, wenn der Strom kein einziges Zeichen mehr lieferte
// (Dateiende oder Lesefehler): dann gibt es keine Zeile mehr.
Boolean Lies_Zeile(std::string& Text) {
  // getline scheitert nur, wenn es kein einziges Zeichen (auch keinen Zeilenvorschub) gab.
  if (!std::getline(PEingabe, Text)) {
    Text.clear();
    return false;
  }
  Zeilennummer++;
  Boolean mit_Zeilenvorschub = !PEingabe.eof();
  Text.erase(std::remove(Text.begin(), Text.end(), '\0'), Text.end());
  if (mit_Zeilenvorschub && !Text.empty() && Text.back() == '\r') {
    Text.pop_back();
  }
  return true;
}

// Liest Zeilen, bis eine die Marke enthaelt (Teilstring, Gross-/Kleinschreibung zaehlt); jede
// andere Zeile kommt als GElemente an das Ende von Ziel, falls Ziel nicht null ist. Gibt false
// zurueck, wenn die Datei vor der Marke endet.
Boolean Lies_bis(const char* Marke, List* Ziel) {
  std::string Text;
  while (Lies_Zeile(Text)) {
    if (std::strstr(Text.c_str(), Marke) != nullptr) {
      return true;
    }
    if (Ziel != nullptr) {
      Ziel->Append(new GElemente(Text.c_str()), Ziel->Last);
      if (std::vector<Zeilenort>* Orte = Orte_von(Ziel)) {
        Orte->push_back({Quellen.size() - 1, Zeilennummer});
      }
    }
  }
  return false;
}

// Die eben gelesene Zeile ist die Analysezeile; gibt true zurueck.
Boolean Analysezeile_merken() {
  AnalyseOrt = {Quellen.size() - 1, Zeilennummer};
  return true;
}

// Ersetzt Eintrag durch die naechste Zeile; gibt false zurueck, wenn die Datei zu Ende ist
// (Eintrag bleibt dann, wie er war).
Boolean Lies_Eintrag(char*& Eintrag) {
  std::string Text;
  if (!Lies_Zeile(Text)) {
    return false;
  }
  mystrcpy(Eintrag, Text.c_str());
  return true;
}

}  // namespace

Herkunft Zeilenherkunft(const List* Liste, size_t Index) {
  const std::vector<Zeilenort>* Orte = Orte_von(Liste);
  if (Orte == nullptr || Orte->size() != Liste->Eintraege || Index >= Orte->size()) {
    return {nullptr, 0};
  }
  const Zeilenort& O = (*Orte)[Index];
  return {Quellen[O.Quelle].c_str(), O.Zeile};
}

Herkunft Analysezeilenherkunft() {
  if (AnalyseOrt.Zeile == 0) {
    return {nullptr, 0};
  }
  return {Quellen[AnalyseOrt.Quelle].c_str(), AnalyseOrt.Zeile};
}

char* Zeile() {
  std::string Text;
  Lies_Zeile(Text);
  return neuerText(Text.c_str());
}

// Die Abschnitte werden nur in ihrer Reihenfolge gesucht; endet die Datei vorher, bleibt
// alles bis dahin Gelesene in den Listen.
Boolean Lade_Aufgabe(const char* Quelle) {
  // Ein Verzeichnis oder eine unlesbare Datei laesst sich oeffnen, liefert aber beim ersten
  // Lesen einen Fehler statt eines Zeichens oder des Dateiendes.
  PEingabe.peek();
  Boolean lesbar = !PEingabe.bad() && (PEingabe.good() || PEingabe.eof());
  PEingabe.clear();
  Quellen.push_back(Quelle != nullptr ? Quelle : "");
  Zeilennummer = 0;
  if (lesbar && Lies_bis(AnfangStr, nullptr) && Lies_Eintrag(ModusStr) &&
      Lies_Eintrag(AnalyseStr) && Analysezeile_merken() && Lies_bis(KommentarStr, nullptr) &&
      Lies_bis(GrundelementeStr, KoListe) && Lies_bis(PraemissenStr, GrListe) &&
      Lies_bis(KonklusionenStr, PrListe)) {
    Lies_bis(EndeStr, KlListe);
  }
  PEingabe.close();
  PEingabe.clear();
  return lesbar;
}

void Schreibe_Liste(List* Liste) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    PA << static_cast<GElemente*>(N)->Name << '\n';
  }
}

namespace {

// Schreibt die Aufgabe nach PA, Markenzeilen in ihrer festen Form, Zeilenende "\n".
void Schreibe_Aufgabe() {
  PA << AnfangStr << '\n' << ModusStr << '\n' << AnalyseStr << '\n' << KommentarStr << '\n';
  Schreibe_Liste(KoListe);
  PA << GrundelementeStr << '\n';
  Schreibe_Liste(GrListe);
  PA << PraemissenStr << '\n';
  Schreibe_Liste(PrListe);
  PA << KonklusionenStr << '\n';
  Schreibe_Liste(KlListe);
  PA << EndeStr << '\n';
}

}  // namespace

// Erst in eine Hilfsdatei im selben Verzeichnis, die dann die alte Datei ersetzt: misslingt
// das Schreiben auf halbem Weg (Platte voll), bleibt die alte Datei unversehrt. Ein
// symbolischer Verweis bleibt Verweis; ersetzt wird die Datei, auf die er zeigt. Die neue
// Datei erhaelt die Zugriffsrechte der alten.
Boolean Speichere_Aufgabe(const char* Name) {
  namespace fs = std::filesystem;
  if (Name == nullptr || *Name == '\0') {
    return false;
  }
  std::error_code ec;
  fs::path Ziel(Name);
  if (fs::is_symlink(Ziel, ec)) {
    fs::path Echt = fs::canonical(Ziel, ec);
    if (ec) {
      return false;
    }
    Ziel = Echt;
  }
  fs::path Hilfe = Ziel;
  Hilfe += ".tmp" + std::to_string(static_cast<long>(getpid()));
  PA.open(Hilfe, std::ios::out | std::ios::trunc);
  if (!PA.is_open()) {
    PA.clear();
    return false;
  }
  Schreibe_Aufgabe();
  PA.close();
  Boolean gut = !PA.fail();
  PA.clear();
  if (gut) {
    fs::file_status Alt = fs::status(Ziel, ec);
    if (!ec && fs::is_regular_file(Alt)) {
      fs::permissions(Hilfe, Alt.permissions(), ec);
    }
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
  Herkunft_vergessen();
  List* Listen[] = {GrundelementeListe,
                    GrundelementeZwischenListe,
                    PraemissenListe,
                    KonklusionenListe,
                    MaskenListe,
                    GrListe,
                    PrListe,
                    KlListe,
                    KoListe};
  for (List* L : Listen) {
    if (L != nullptr) {
      L->Delete();
    }
  }
}

// Erst das Diagramm mit seinen Vektoren, dann die Listen mit allen Knoten.
void Datenstrukturen_loeschen() {
  Diagramm_loeschen();
  Herkunft_vergessen();
  for (List** L : Zustandslisten) {
    delete *L;
    *L = nullptr;
  }
}
