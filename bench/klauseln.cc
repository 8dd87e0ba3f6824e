/*
 * Turns a task text into one clause file per conclusion, using the engine's own syntax check and
 * term programs. Klauseln_schreiben loads the text into the global task state, encodes the
 * premises once into a Kodierer and gives each conclusion a copy to extend, so no file carries
 * clauses of another conclusion. The Kodierer runs a program on a stack of literals and adds
 * variables and clauses on the way, so the header counts are final only after the last Literal
 * call.
 */
#include "bench/klauseln.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "task/zustand.h"
#include "tests/stapelzustand.h"

namespace {

using Klausel = std::vector<int>;

// Tseitin-Kodierung der Programme: jeder zweistellige Befehl bekommt eine Variable, die
// Negation nur ein Vorzeichen.
class Kodierer {
 public:
  // Variables 1 to n belong to the Grundelemente; each constant, Und or Xor takes the next free
  // number, from n + 1 on.
  explicit Kodierer(int n) : Variablen(n) {}

  // Das Literal, das genau dann wahr ist, wenn eine Belegung in der Menge des Programms liegt.
  int Literal(const Termprogramm& P) {
    std::vector<int> Stapel;
    using Art = Termprogramm::Art;
    for (const Termprogramm::Befehl& B : P.Befehle) {
      switch (B.Was) {
      case Art::Element:
        // Shifted by one because 0 ends a clause in DIMACS and cannot carry a sign.
        Stapel.push_back(B.Stelle + 1);
        break;
      case Art::Eins:
        Stapel.push_back(Konstante(true));
        break;
      case Art::Null:
        Stapel.push_back(Konstante(false));
        break;
      case Art::Nicht:
        Stapel.back() = -Stapel.back();
        break;
      default: {
        // The right operand lies on top; swapping the two would turn Folgt around.
        int b = Stapel.back();
        Stapel.pop_back();
        int a = Stapel.back();
        Stapel.back() = Zweistellig(B.Was, a, b);
        break;
      }
      }
    }
    // An empty program counts as the empty set: as a premise it rules nothing out, as a conclusion
    // it makes the formula unsatisfiable.
    return Stapel.empty() ? Konstante(false) : Stapel.back();
  }

  int Variablen;
  std::vector<Klausel> Klauseln;

 private:
  int Konstante(bool Wert) {
    int v = ++Variablen;
    Klauseln.push_back({Wert ? v : -v});
    return v;
  }

  // With Variablen at 2, Und(1, 2) returns 3 and adds (-3 1), (-3 2) and (3 -1 -2), which together
  // force 3 to equal the conjunction.
  int Und(int a, int b) {
    int c = ++Variablen;
    Klauseln.push_back({-c, a});
    Klauseln.push_back({-c, b});
    Klauseln.push_back({c, -a, -b});
    return c;
  }

  int Xor(int a, int b) {
    int c = ++Variablen;
    Klauseln.push_back({-c, a, b});
    Klauseln.push_back({-c, -a, -b});
    Klauseln.push_back({c, -a, b});
    Klauseln.push_back({c, a, -b});
    return c;
  }

  int Zweistellig(Termprogramm::Art Was, int a, int b) {
    using Art = Termprogramm::Art;
    switch (Was) {
    case Art::Und:
      return Und(a, b);
    case Art::Oder:
      return -Und(-a, -b);
    case Art::Folgt:
      return -Und(a, -b);
    case Art::Aequi:
      return -Xor(a, b);
    default:
      return Xor(a, b);
    }
  }
};

}  // namespace

std::vector<std::string> Klauseln_schreiben(const std::string& Aufgabentext,
                                            const std::string& Verzeichnis) {
  Stapelzustand_vorbereiten("klauseln");
  Aufgabe_aus_Text(Aufgabentext);
  Modusnummer = 2;
  Moduseinstellung();
  Vorspiel();
  if (Fehler == 0) {
    KonklusionenListe->Delete();
    Fehler = KonklusionenSyntaxcheck();
  }
  std::vector<std::string> Dateien;
  if (Fehler != 0) {
    return Dateien;
  }
  // Read only after the conclusions are checked, since they can bring in further Grundelemente;
  // with a smaller count their variables would collide with the auxiliary ones.
  Beganz = static_cast<int32_t>(GrundelementeListe->Eintraege);
  // Die Praemissen: die Menge, die jede leer erklaert, ist leer.
  Kodierer K(Beganz);
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    K.Klauseln.push_back({-K.Literal(Termprogramm::Urteil(U->Subjekt, U->Praedikat, U->Nummer))});
  }
  // Je Konklusion: eine Belegung in der Menge, die sie leer erklaert.
  int Nummer = 1;
  for (Node* N = KonklusionenListe->First(); N != nullptr; N = KonklusionenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    if (!Allgemeine_Art(U->Nummer)) {
      return {};
    }
    Kodierer F = K;
    F.Klauseln.push_back({F.Literal(Termprogramm::Urteil(U->Subjekt, U->Praedikat, U->Nummer))});
    std::string Name = Verzeichnis + "/konklusion" + std::to_string(Nummer++) + ".cnf";
    std::ofstream Aus(Name, std::ios::binary | std::ios::trunc);
    Aus << "p cnf " << F.Variablen << ' ' << F.Klauseln.size() << '\n';
    for (const Klausel& C : F.Klauseln) {
      for (int l : C) {
        Aus << l << ' ';
      }
      Aus << "0\n";
    }
    Dateien.push_back(Name);
  }
  return Dateien;
}
