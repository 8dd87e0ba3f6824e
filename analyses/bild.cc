#include "analyses/bild.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "analyses/bildsvg.h"
#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/speicher.h"
#include "foundation/bericht.h"
#include "foundation/datei.h"
#include "foundation/spalten.h"
#include "language/katalog.h"
#include "model/zustand.h"

namespace {

// Die Legende: je Marke des Bildes eine Zeile; in der Aussagenlogik ist jede Region eine
// Belegung der Aussagen, und Sterne gibt es dort nicht.
const char* const Legende_gestrichen = "  X  gestrichen: die Region ist leer";
const char* const Legende_Stern = "  n: ein Ding liegt in einer der Regionen mit n (n. Praemisse)";
const char* const Legende_Individuum =
    "  in: das Individuum der n. Praemisse liegt in genau einer der Regionen mit in";
const char* const Legende_weitere =
    "  +n: in der Region liegen n weitere Sterne, die das Bild nicht einzeln nennt";
const char* const Legende_offen = "  .  offen: weder gestrichen noch besternt";
const char* const Legende_Belegung_falsch =
    "  X  gestrichen: unter dieser Belegung ist eine Praemisse falsch";
const char* const Legende_Belegung_gilt =
    "  .  offen: unter dieser Belegung gelten alle Praemissen";

}  // namespace

std::string Marke(const Bildinhalt& B, uint64_t r) {
  if (B.Gestrichen[r]) {
    return "X";
  }
  std::string M;
  for (const Bildstern* S : B.Sterne_in(r)) {
    M += (M.empty() ? "" : " ") + std::string(S->Individuum ? "i" : "") +
         std::to_string(S->Praemisse);
  }
  if (uint64_t Weitere = B.Weitere_in_Region(r); Weitere > 0) {
    M += (M.empty() ? "+" : " +") + std::to_string(Weitere);
  }
  return M.empty() ? "." : M;
}

// ============================================================================================
// Die Karnaugh-Tafel
// ============================================================================================

namespace {

// Abstand zwischen den Spalten der Tafel und vor ihr.
const std::string Fuge = "  ";

// Die Koepfe der Tafel: das Literal des Elements k mit seinem Namen ("NICHT- A"), kurz mit
// einem Strich als Verneinung ("-A") oder mit seiner Nummer ab 1 ("-1" fuer NICHT- 1). Kurze
// Koepfe beginnen auch unverneint mit einem Zeichen (" A"), so stehen die Namen untereinander.
struct Koepfe {
  const Bildinhalt& B;
  Kopfart Art;

  // Kurze Koepfe und die Marken darunter stehen bei ungeradem Rest rechts der Mitte: unter dem
  // Namen, nicht unter dem Strich.
  Boolean Kurz() const { return Art != Kopfart::Namen; }
  std::string operator()(int k, Boolean ein) const { return Tafelkopf(B, Art, k, ein); }
};

// Jede Spalte ist so breit wie ihr laengster Kopf und ihre laengste Marke, die Marke steht in ihrer
// Mitte; die Zeilenkoepfe stehen rechtsbuendig, damit die Namen untereinander stehen.
std::vector<std::string> Tafel_mit(const Bildinhalt& B, const Koepfe& Kopf) {
  Tafelseite Zeilen;
  Tafelseite Spalten;
  Tafelseiten(static_cast<int>(B.Namen.size()), Zeilen, Spalten);
  size_t Zellbreite = 1;
  for (int k : Spalten.Elemente) {
    Zellbreite = std::max(Zellbreite, Spaltenbreite(Kopf(k, false)));
  }
  for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
    Zellbreite = std::max(Zellbreite, Marke(B, r).size());
  }
  std::vector<size_t> Kopfbreite;
  size_t Vorne = 0;
  for (int k : Zeilen.Elemente) {
    Kopfbreite.push_back(Spaltenbreite(Kopf(k, false)));
    Vorne += Kopfbreite.back() + (Vorne > 0 ? 1 : 0);
  }
  std::vector<std::string> Bild;
  for (size_t i = 0; i < Spalten.Elemente.size(); i++) {
    std::string Z = Fuge + std::string(Vorne, ' ');
    for (size_t s = 0; s < Spalten.Laenge(); s++) {
      Z += Fuge + Mittig(Kopf(Spalten.Elemente[i], Spalten.Ein(s, i)), Zellbreite, Kopf.Kurz());
    }
    Bild.push_back(Ohne_Blanks_am_Ende(Z));
  }
  for (size_t z = 0; z < Zeilen.Laenge(); z++) {
    std::string Z = Fuge;
    for (size_t i = 0; i < Zeilen.Elemente.size(); i++) {
      Z += (i > 0 ? " " : "") +
           Rechtsbuendig(Kopf(Zeilen.Elemente[i], Zeilen.Ein(z, i)), Kopfbreite[i]);
    }
    for (size_t s = 0; s < Spalten.Laenge(); s++) {
      Z += Fuge + Mittig(Marke(B, Zeilen.Bits(z) | Spalten.Bits(s)), Zellbreite, Kopf.Kurz());
    }
    Bild.push_back(Ohne_Blanks_am_Ende(Z));
  }
  return Bild;
}

size_t Breite(const std::vector<std::string>& Zeilen) {
  size_t b = 0;
  for (const std::string& Z : Zeilen) {
    b = std::max(b, Spaltenbreite(Z));
  }
  return b;
}

}  // namespace

Boolean Tafelseite::Ein(size_t j, size_t i) const {
  size_t Gray = j ^ (j >> 1);
  return (Gray >> (Elemente.size() - 1 - i)) & 1U;
}

uint64_t Tafelseite::Bits(size_t j) const {
  uint64_t r = 0;
  for (size_t i = 0; i < Elemente.size(); i++) {
    if (Ein(j, i)) {
      r |= uint64_t{1} << Elemente[i];
    }
  }
  return r;
}

// Die Zeilen bekommen die erste Haelfte der Elemente (aufgerundet), die Spalten den Rest; so
// bleibt die Tafel schmal, denn Spalten kosten Breite, Zeilen nur Hoehe.
void Tafelseiten(int n, Tafelseite& Zeilen, Tafelseite& Spalten) {
  for (int k = 0; k < n; k++) {
    (k < (n + 1) / 2 ? Zeilen : Spalten).Elemente.push_back(k);
  }
}

std::string Tafelkopf(const Bildinhalt& B, Kopfart Art, int k, Boolean ein) {
  size_t i = static_cast<size_t>(k);
  switch (Art) {
  case Kopfart::Namen:
    return B.Literal(i, ein);
  case Kopfart::Kurz:
    return (ein ? " " : "-") + B.Namen[i];
  case Kopfart::Nummern:
    break;
  }
  return (ein ? " " : "-") + std::to_string(k + 1);
}

Kopfart Koepfe_der_Tafel(const Bildinhalt& B) {
  for (Kopfart Art : {Kopfart::Namen, Kopfart::Kurz}) {
    if (Breite(Tafel_mit(B, Koepfe{B, Art})) <= Zeilenbreite) {
      return Art;
    }
  }
  return Kopfart::Nummern;
}

std::vector<std::string> Tafel(const Bildinhalt& B) {
  return Tafel_mit(B, Koepfe{B, Koepfe_der_Tafel(B)});
}

std::vector<std::string> Tafelschluessel(const Bildinhalt& B) {
  Kopfart Art = Koepfe_der_Tafel(B);
  switch (Art) {
  case Kopfart::Namen:
    return {};
  case Kopfart::Kurz:
    return {Fuge + "In den Koepfen steht -X fuer " + B.Verneinung + " X."};
  case Kopfart::Nummern:
    break;
  }
  std::vector<std::string> Schluessel = {Fuge +
                                         "Die Koepfe nennen die Grundelemente mit ihrer Nummer "
                                         "(-n steht fuer " +
                                         B.Verneinung + " n):"};
  for (size_t k = 0; k < B.Namen.size(); k++) {
    Schluessel.push_back(Fuge + Rechtsbuendig(std::to_string(k + 1), 2) + "  " + B.Namen[k]);
  }
  return Schluessel;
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
  return Spaltenbreite(Name) <= Breite ? Name
                                       : Name.substr(0, Bytes_in_Spalten(Name, Breite - 1)) + "~";
}

// Schreibt T mittig ueber Spalte Mitte in die Zeile (die Zeile waechst nach Bedarf); Spalten
// zaehlen Zeichen, auch wenn schon ein Name mit Umlauten in der Zeile steht.
void Einsetzen(std::string& Zeile, const std::string& T, int Mitte) {
  size_t Breite = Spaltenbreite(T);
  size_t Anfang = static_cast<size_t>(std::max(0, Mitte - static_cast<int>(Breite) / 2));
  if (Spaltenbreite(Zeile) < Anfang + Breite) {
    Zeile = Auf_Spalten(Zeile, Anfang + Breite);
  }
  size_t Von = Bytes_in_Spalten(Zeile, Anfang);
  Zeile.replace(Von, Bytes_in_Spalten(Zeile, Anfang + Breite) - Von, T);
}

// Schreibt die Marke M moeglichst mittig ueber Spalte Mitte in die Luecke aus Blanks, in der
// Mitte liegt, mit einem Blank Abstand zu ihren Raendern (Zeilenanfang: ohne Abstand). Passt
// sie nicht, wird sie gekuerzt und endet mit "~"; die Tafel zeigt sie ganz.
void Marke_einsetzen(std::string& Zeile, const std::string& M, int Mitte) {
  assert(Zeile[static_cast<size_t>(Mitte)] == ' ');  // jede Marke steht innen, nicht auf einem Rand
  int Links = Mitte;
  while (Links > 0 && Zeile[static_cast<size_t>(Links) - 1] == ' ') {
    Links--;
  }
  int Rechts = Mitte;
  while (static_cast<size_t>(Rechts) + 1 < Zeile.size() &&
         Zeile[static_cast<size_t>(Rechts) + 1] == ' ') {
    Rechts++;
  }
  int Von = Links > 0 ? Links + 1 : 0;
  int Bis = Rechts - 1;
  int Platz = std::max(1, Bis - Von + 1);
  std::string T = static_cast<int>(M.size()) <= Platz ? M : Gekuerzt(M, static_cast<size_t>(Platz));
  int Anfang = std::clamp(Mitte - static_cast<int>(T.size() - 1) / 2, Von,
                          std::max(Von, Bis - static_cast<int>(T.size()) + 1));
  Zeile.replace(static_cast<size_t>(Anfang), T.size(), T);
}

}  // namespace

// Die Kreise werden nacheinander in ein Zeichenfeld gelegt; ein spaeterer Kreis ueberdeckt den
// Rand eines frueheren, nur "_" (der flache Teil oben und unten) nie. Darum der Rahmen der Welt
// mit den Namen ueber den beiden oberen Kreisen und unter dem dritten.
std::vector<std::string> Kreise(const Bildinhalt& B) {
  int n = std::clamp(static_cast<int>(B.Namen.size()), 1, Kreiselemente);
  int Hoehe = 0;
  int Breite_ = 0;
  for (int i = 0; i < n; i++) {
    Hoehe = std::max(Hoehe, Kreislage[i].Zeile + Ellipsenhoehe);
    Breite_ = std::max(Breite_, Kreislage[i].Spalte + Ellipsenbreite);
  }
  std::vector<std::string> Feld(static_cast<size_t>(Hoehe), std::string(Breite_, ' '));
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
  // Erst alle Marken an ihre Stelle, damit eine gekuerzte nicht eine andere verdraengt.
  for (uint64_t r = 1; r < B.Regionenzahl() && r < (uint64_t{1} << n); r++) {
    const Ort& O = Zeichenort[n - 1][r];
    Marke_einsetzen(Feld[O.Zeile], Marke(B, r), O.Spalte);
  }
  // Die Namen: ueber den oberen Kreisen, unter dem dritten; die Marke der Region 0 links oben.
  std::string Oben;
  std::string Unten;
  for (int i = 0; i < n && i < static_cast<int>(B.Namen.size()); i++) {
    std::string Name = Gekuerzt(B.Namen[i], Namensbreite[i]);
    Einsetzen(i < 2 ? Oben : Unten, Name, Kreislage[i].Spalte + Ellipsenbreite / 2);
  }
  Oben = Auf_Spalten(Oben, static_cast<size_t>(Breite_));
  if (Oben[0] == ' ') {
    Marke_einsetzen(Oben, Marke(B, 0), 0);
  }
  std::vector<std::string> Innen;
  Innen.push_back(Oben);
  Innen.insert(Innen.end(), Feld.begin(), Feld.end());
  if (!Unten.empty()) {
    Innen.push_back(Unten);
  }
  std::vector<std::string> Bild;
  std::string Linie = Fuge + "+" + std::string(static_cast<size_t>(Breite_) + 2, '-') + "+";
  Bild.push_back(Linie);
  for (const std::string& Z : Innen) {
    Bild.push_back(Fuge + "| " + Auf_Spalten(Z, static_cast<size_t>(Breite_)) + " |");
  }
  Bild.push_back(Linie);
  return Bild;
}

namespace {

void Zeilen_schreiben(Ausgabe& A, const std::vector<std::string>& Zeilen) {
  for (const std::string& Z : Zeilen) {
    A.Schreibe(Z);
    A.Schreibe("\n");
  }
}

// Je Marke, die im Bild vorkommt, eine Zeile; dazu je Stern, dessen Regionen alle gestrichen
// sind, der Hinweis, dass die Praemissen einander dort widersprechen.
std::vector<std::string> Legende(const Bildinhalt& B) {
  if (B.Modus == 2) {
    return {Legende_Belegung_falsch, Legende_Belegung_gilt};
  }
  Boolean Stern = false;
  Boolean Individuum = false;
  std::vector<std::string> Hinweise;
  for (const Bildstern& S : B.Sterne) {
    if (S.Widerspruechlich()) {
      Hinweise.push_back(Widerspruchshinweis(S));
    }
    (S.Individuum ? Individuum : Stern) |= !S.Widerspruechlich();
  }
  std::vector<std::string> L = {Legende_gestrichen};
  if (Stern) {
    L.push_back(Legende_Stern);
  }
  if (Individuum) {
    L.push_back(Legende_Individuum);
  }
  if (B.Weitere_Sterne > B.Weitere_widerspruechlich) {
    L.push_back(Legende_weitere);
  }
  L.push_back(Legende_offen);
  Hinweise.push_back(Sterngrenzhinweis(B));
  for (const std::string& H : Hinweise) {
    if (H.empty()) {
      continue;
    }
    std::vector<std::string> Zeilen = Umbrochen(Fuge, Woerter(H), Fuge.size(), Zeilenbreite);
    L.insert(L.end(), Zeilen.begin(), Zeilen.end());
  }
  return L;
}

// Schreibt das SVG-Bild von B nach "orbel.svg" und die Zeile, die sagt, ob und wo es liegt.
void Svg_speichern(const Bildinhalt& B, Ausgabe& A, Bildablage& Ablage) {
  std::string Grund;
  if (!Datei_ersetzen(SvgDatei, Svg_Bild(B), Grund)) {
    Ablage.Fehlgeschlagen = true;
    Ablage.Meldung = "Das Bild liess sich nicht speichern: " + Grund + "!";
    A.Schreibe(Ablage.Meldung + "\n\n");
    return;
  }
  Ablage.Gespeichert = true;
  std::error_code ec;
  std::filesystem::path Pfad = std::filesystem::absolute(SvgDatei, ec);
  Ablage.Pfad = ec ? std::string(SvgDatei) : Pfad.string();
  A.Schreibe("Bild gespeichert in " + std::string(SvgDatei) + "\n\n");
}

}  // namespace

// Ueber Hoechstelemente Grundelementen liest es den Inhalt nicht: er waere zu gross, und kein
// Bild zeigt ihn.
void Diagrammbild(const Analysekontext& Kontext, Bildablage& Ablage) {
  const Regionendiagramm& D = *Kontext.Diagramm;
  Ausgabe& A = Kontext.Bericht;
  int n = D.Elemente();
  Ablage = Bildablage{};
  Berichtskopf(A, DiagrammStr, Diagrammlinie);
  if (n > Bildelemente) {
    A.Schreibe(Bildgrenze);
    A.Schreibe(std::to_string(n));
    A.Schreibe(".\n\n");
  }
  if (n > Hoechstelemente) {
    A.Schreibe("Ein Bild in " + std::string(SvgDatei) + " wird bis zu " +
               std::to_string(Hoechstelemente) + " Grundelementen gezeichnet; hier sind es " +
               std::to_string(n) + ".\n\n");
    return;
  }
  Bildinhalt B = Bildinhalt_lesen(Kontext.Aufgabenmodell, D);
  if (n <= Bildelemente) {
    Zeilen_schreiben(A, Tafel(B));
    A.Schreibe("\n");
    std::vector<std::string> Schluessel = Tafelschluessel(B);
    if (!Schluessel.empty()) {
      Zeilen_schreiben(A, Schluessel);
      A.Schreibe("\n");
    }
    Zeilen_schreiben(A, Legende(B));
    A.Schreibe("\n");
    if (n >= 1 && n <= Kreiselemente) {
      Zeilen_schreiben(A, Kreise(B));
      A.Schreibe("\n");
    }
  }
  Svg_speichern(B, A, Ablage);
}
