#include "analyses/bild.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/protokoll.h"
#include "task/zustand.h"

namespace {

// Das Zeichen der Region r: gestrichen vor besternt.
char Zeichen(uint64_t r) {
  if (Diagramm->Region_gestrichen(r)) {
    return 'X';
  }
  return Diagramm->Region_gesternt(r) ? '*' : '.';
}

std::string Name_an(int k) {
  Node* N = GrundelementeListe->NPos(static_cast<uint32_t>(k + 1));
  return N != nullptr ? static_cast<GElemente*>(N)->Name : "";
}

// Das Element an Stelle k (ab 0) schlicht oder verneint, in der Schreibweise des Modus.
std::string Literal(int k, Boolean ein) {
  return ein ? Name_an(k) : std::string(Events[4]) + " " + Name_an(k);
}

std::string Ohne_Blanks_am_Ende(std::string Z) {
  Z.erase(Z.find_last_not_of(' ') + 1);
  return Z;
}

std::string Mittig(const std::string& T, size_t Breite) {
  size_t Links = T.size() < Breite ? (Breite - T.size()) / 2 : 0;
  std::string Z = std::string(Links, ' ') + T;
  return Z + std::string(Z.size() < Breite ? Breite - Z.size() : 0, ' ');
}

std::string Rechts(const std::string& T, size_t Breite) {
  return std::string(T.size() < Breite ? Breite - T.size() : 0, ' ') + T;
}

// ============================================================================================
// Die Karnaugh-Tafel
// ============================================================================================

// Eine Seite der Tafel: ihre Elemente (Stellen ab 0, in Listenordnung) und je Zeile bzw.
// Spalte j der Gray-Code j ^ (j >> 1). Das erste Element der Seite ist das hoechste Bit des
// Codes: es wechselt nur einmal, in der Mitte.
struct Seite {
  std::vector<int> Elemente;

  size_t Laenge() const { return size_t{1} << Elemente.size(); }
  Boolean Ein(size_t j, size_t i) const {
    size_t Gray = j ^ (j >> 1);
    return (Gray >> (Elemente.size() - 1 - i)) & 1U;
  }
  // Der Anteil der Regionsnummer, den Zeile bzw. Spalte j festlegt.
  uint64_t Bits(size_t j) const {
    uint64_t r = 0;
    for (size_t i = 0; i < Elemente.size(); i++) {
      if (Ein(j, i)) {
        r |= uint64_t{1} << Elemente[i];
      }
    }
    return r;
  }
};

// Abstand zwischen den Spalten der Tafel und vor ihr.
const std::string Fuge = "  ";

}  // namespace

// Die Zeilen bekommen die erste Haelfte der Elemente (aufgerundet), die Spalten den Rest; so
// bleibt die Tafel schmal, denn Spalten kosten Breite, Zeilen nur Hoehe. Jede Spalte ist so
// breit wie ihr laengster Kopf, das Zeichen steht in ihrer Mitte; die Zeilenkoepfe stehen
// rechtsbuendig, damit die Namen untereinander stehen.
std::vector<std::string> Tafel() {
  int n = Beganz;
  Seite Zeilen;
  Seite Spalten;
  for (int k = 0; k < n; k++) {
    (k < (n + 1) / 2 ? Zeilen : Spalten).Elemente.push_back(k);
  }
  size_t Zellbreite = 1;
  for (int k : Spalten.Elemente) {
    Zellbreite = std::max(Zellbreite, Literal(k, false).size());
  }
  std::vector<size_t> Kopfbreite;
  size_t Vorne = 0;
  for (int k : Zeilen.Elemente) {
    Kopfbreite.push_back(Literal(k, false).size());
    Vorne += Kopfbreite.back() + (Vorne > 0 ? 1 : 0);
  }
  std::vector<std::string> Bild;
  for (size_t i = 0; i < Spalten.Elemente.size(); i++) {
    std::string Z = Fuge + std::string(Vorne, ' ');
    for (size_t s = 0; s < Spalten.Laenge(); s++) {
      Z += Fuge + Mittig(Literal(Spalten.Elemente[i], Spalten.Ein(s, i)), Zellbreite);
    }
    Bild.push_back(Ohne_Blanks_am_Ende(Z));
  }
  for (size_t z = 0; z < Zeilen.Laenge(); z++) {
    std::string Z = Fuge;
    for (size_t i = 0; i < Zeilen.Elemente.size(); i++) {
      Z +=
          (i > 0 ? " " : "") + Rechts(Literal(Zeilen.Elemente[i], Zeilen.Ein(z, i)), Kopfbreite[i]);
    }
    for (size_t s = 0; s < Spalten.Laenge(); s++) {
      Z += Fuge + Mittig(std::string(1, Zeichen(Zeilen.Bits(z) | Spalten.Bits(s))), Zellbreite);
    }
    Bild.push_back(Ohne_Blanks_am_Ende(Z));
  }
  return Bild;
}

// ============================================================================================
// Die Kreise
// ============================================================================================

namespace {

// Ein Kreis, 29 Zeichen breit und 10 Zeilen hoch (Zeichen sind etwa doppelt so hoch wie breit).
const char* const Ellipse[] = {
    "        _____________",          //
    "    ,-''             ''-,",      //
    "  ,'                     ',",    //
    " /                         \\",  //
    "|                           |",  //
    "|                           |",  //
    "|                           |",  //
    " \\                         /",  //
    "  ',                     ,'",    //
    "    '-,,_____________,,-'",      //
};
constexpr int Ellipsenhoehe = 10;
constexpr int Ellipsenbreite = 29;

struct Ort {
  int Zeile;
  int Spalte;
};

// Lage der Kreise je Zahl der Elemente: links das erste, rechts das zweite, darunter mittig
// das dritte; die Versaetze lassen jeder Schnittmenge Platz fuer ihr Zeichen.
const Ort Kreislage[3] = {{0, 0}, {0, 18}, {5, 9}};
// Wo das Zeichen der Region r steht, je Zahl der Elemente (1, 2, 3), Region 0 ausgenommen:
// sie steht in der linken oberen Ecke des Rahmens.
const Ort Zeichenort[3][8] = {
    {{0, 0}, {5, 14}},
    {{0, 0}, {5, 8}, {5, 38}, {5, 23}},
    {{0, 0}, {3, 8}, {3, 38}, {3, 23}, {11, 23}, {7, 15}, {7, 31}, {7, 23}},
};
// Platz fuer den Namen ueber (erstes und zweites Element) bzw. unter (drittes) dem Kreis;
// laengere Namen werden gekuerzt und enden mit "~".
constexpr size_t Namensbreite[3] = {27, 16, 27};

std::string Gekuerzt(const std::string& Name, size_t Breite) {
  return Name.size() <= Breite ? Name : Name.substr(0, Breite - 1) + "~";
}

// Schreibt T mittig ueber Spalte Mitte in die Zeile (die Zeile waechst nach Bedarf).
void Einsetzen(std::string& Zeile, const std::string& T, int Mitte) {
  int Anfang = std::max(0, Mitte - static_cast<int>(T.size()) / 2);
  size_t Ende = static_cast<size_t>(Anfang) + T.size();
  if (Zeile.size() < Ende) {
    Zeile.resize(Ende, ' ');
  }
  Zeile.replace(static_cast<size_t>(Anfang), T.size(), T);
}

}  // namespace

// Die Kreise werden nacheinander in ein Zeichenfeld gelegt; ein spaeterer Kreis ueberdeckt den
// Rand eines frueheren, nur "_" (der flache Teil oben und unten) nie. Darum der Rahmen der Welt
// mit den Namen ueber den beiden oberen Kreisen und unter dem dritten.
std::vector<std::string> Kreise() {
  int n = std::clamp(Beganz, 1, Kreiselemente);
  int Hoehe = 0;
  int Breite = 0;
  for (int i = 0; i < n; i++) {
    Hoehe = std::max(Hoehe, Kreislage[i].Zeile + Ellipsenhoehe);
    Breite = std::max(Breite, Kreislage[i].Spalte + Ellipsenbreite);
  }
  std::vector<std::string> Feld(static_cast<size_t>(Hoehe), std::string(Breite, ' '));
  for (int i = 0; i < n; i++) {
    for (int y = 0; y < Ellipsenhoehe; y++) {
      const std::string Rand = Ellipse[y];
      for (size_t x = 0; x < Rand.size(); x++) {
        char& Z = Feld[Kreislage[i].Zeile + y][Kreislage[i].Spalte + x];
        if (Rand[x] != ' ' && (Rand[x] != '_' || Z == ' ')) {
          Z = Rand[x];
        }
      }
    }
  }
  for (uint64_t r = 1; r < (uint64_t{1} << n); r++) {
    const Ort& O = Zeichenort[n - 1][r];
    assert(Feld[O.Zeile][O.Spalte] == ' ');  // jedes Zeichen steht innen, nicht auf einem Rand
    Feld[O.Zeile][O.Spalte] = Zeichen(r);
  }
  // Die Namen: ueber den oberen Kreisen, unter dem dritten.
  std::string Oben(1, Zeichen(0));
  std::string Unten;
  for (int i = 0; i < n; i++) {
    std::string Name = Gekuerzt(Name_an(i), Namensbreite[i]);
    Einsetzen(i < 2 ? Oben : Unten, Name, Kreislage[i].Spalte + Ellipsenbreite / 2);
  }
  std::vector<std::string> Innen;
  Innen.push_back(Oben);
  Innen.insert(Innen.end(), Feld.begin(), Feld.end());
  if (!Unten.empty()) {
    Innen.push_back(Unten);
  }
  std::vector<std::string> Bild;
  std::string Linie = Fuge + "+" + std::string(static_cast<size_t>(Breite) + 2, '-') + "+";
  Bild.push_back(Linie);
  for (std::string Z : Innen) {
    Z.resize(static_cast<size_t>(Breite), ' ');
    Bild.push_back(Fuge + "| " + Z + " |");
  }
  Bild.push_back(Linie);
  return Bild;
}

void Diagrammbild() {
  if (!Analysevorspiel(true) || Diagramm == nullptr) {
    return;
  }
  Berichtskopf(DiagrammStr, DiagrammStr2);
  if (Beganz > Bildelemente) {
    Schreibe(Bildgrenze);
    Schreibe(std::to_string(Beganz).c_str());
    Schreibe(".\n\n");
    return;
  }
  for (const std::string& Z : Tafel()) {
    Schreibe(Z.c_str());
    Schreibe("\n");
  }
  Schreibe("\n");
  for (const char* L : Legende) {
    Schreibe(L);
    Schreibe("\n");
  }
  Schreibe("\n");
  if (Beganz >= 1 && Beganz <= Kreiselemente) {
    for (const std::string& Z : Kreise()) {
      Schreibe(Z.c_str());
      Schreibe("\n");
    }
    Schreibe("\n");
  }
}
