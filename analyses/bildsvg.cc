#include "analyses/bildsvg.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "analyses/bild.h"

namespace {

// ============================================================================================
// Masse und Farben
// ============================================================================================

constexpr double Rand = 20;      // Abstand aller Inhalte vom Rand des Bildes
constexpr double Bildoben = 80;  // unter Titel und Modus beginnt das Diagramm
constexpr double Mindestbreite = 800;
constexpr double Zeilenabstand = 20;   // der Textzeilen unter dem Diagramm (Schrift 14)
constexpr double Zeichenbreite = 8.4;  // geschaetzte Breite eines Zeichens in Schrift 14
// Die Welt der Kreise und Ellipsen: ein Rahmen von 720 mal 520 bei (40, Bildoben).
constexpr double Weltx = 40;
constexpr double Weltbreite = 720;
constexpr double Welthoehe = 520;
// Die Tafel: Zellen von 48 Einheiten, Koepfe in Schrift 13 (Festbreite, 7.8 je Zeichen).
constexpr double Zelle = 48;
constexpr double Kopfzeile = 20;
constexpr double Kopfzeichen = 7.8;
// Ein x ist 10 Einheiten gross; weitere Sterne derselben Region stehen 14 daneben.
constexpr double Kreuz = 5;
constexpr double Versatz = 14;

const char* const Schwarz = "#000000";
const char* const Rot = "#cc0000";

// Eine Ellipse der Welt: Mitte, Halbachsen, Drehung in Grad (im Uhrzeigersinn, y nach unten).
struct Ellipse {
  double x, y, rx, ry, Grad;
};

// Die Kreise fuer 1 bis 3 Elemente und die vier Ellipsen, in Koordinaten der Welt. Die
// Ellipsen hat eine Suche gefunden, die den kleinsten Abstand eines Regionsorts zu den
// Raendern gross macht; jede der 16 Regionen ist zusammenhaengend (geprueft auf einem
// Raster von 1 Einheit, siehe bildsvg_test).
const Ellipse Kreise1[] = {{360, 260, 200, 200, 0}};
const Ellipse Kreise2[] = {{270, 260, 180, 180, 0}, {450, 260, 180, 180, 0}};
const Ellipse Kreise3[] = {
    {290, 200, 160, 160, 0}, {430, 200, 160, 160, 0}, {360, 330, 160, 160, 0}};
const Ellipse Ellipsen4[] = {{253, 300, 233, 124, 23.4},
                             {337, 215, 233, 124, 43.4},
                             {383, 215, 233, 124, -43.4},
                             {467, 300, 233, 124, -23.4}};

// Je Region der Punkt, der am weitesten von allen Raendern liegt (dieselbe Suche, gerundet;
// bei vier Ellipsen spiegelbildlich gemacht), Region 0 eingeschlossen.
const Bildpunkt Orte1[] = {{102, 102}, {360, 260}};
const Bildpunkt Orte2[] = {{80, 80}, {180, 260}, {540, 260}, {360, 260}};
const Bildpunkt Orte3[] = {{106, 412}, {204, 164}, {516, 164}, {360, 118},
                           {360, 420}, {250, 304}, {470, 304}, {360, 246}};
const Bildpunkt Orte4[] = {{360, 490}, {118, 258}, {234, 96},  {202, 190}, {486, 96},  {224, 322},
                           {360, 148}, {274, 224}, {602, 258}, {360, 414}, {496, 322}, {442, 366},
                           {518, 190}, {278, 366}, {446, 224}, {360, 302}};

// Wo die Namen der Elemente stehen (Grundlinie) und wie sie ausgerichtet sind: in der Region
// ausserhalb aller Kreise, fern von ihrem Ort.
struct Beschriftung {
  double x, y;
  const char* Anker;
};
const Beschriftung Namen1[] = {{360, 40, "middle"}};
const Beschriftung Namen2[] = {{200, 60, "middle"}, {520, 60, "middle"}};
const Beschriftung Namen3[] = {{150, 60, "middle"}, {570, 60, "middle"}, {180, 480, "middle"}};
const Beschriftung Namen4[] = {
    {40, 420, "start"}, {40, 30, "start"}, {680, 30, "end"}, {680, 420, "end"}};

struct Welt {
  const Ellipse* Formen;
  const Bildpunkt* Orte;
  const Beschriftung* Namen;
};
Welt Welt_fuer(size_t n) {
  switch (n) {
  case 1:
    return {Kreise1, Orte1, Namen1};
  case 2:
    return {Kreise2, Orte2, Namen2};
  case 3:
    return {Kreise3, Orte3, Namen3};
  default:
    return {Ellipsen4, Orte4, Namen4};
  }
}

// Zahlen im SVG: hoechstens zwei Nachkommastellen, ohne Nullen am Ende.
std::string Zahl(double v) {
  char Puffer[32];
  std::snprintf(Puffer, sizeof Puffer, "%.2f", v);
  std::string Z = Puffer;
  Z.erase(Z.find_last_not_of('0') + 1);
  if (Z.back() == '.') {
    Z.pop_back();
  }
  return Z == "-0" ? "0" : Z;
}

// ============================================================================================
// Die Lage der Tafel
// ============================================================================================

struct Tafellage {
  Tafelseite Zeilen;
  Tafelseite Spalten;
  Kopfart Art = Kopfart::Namen;
  std::vector<double> Kopfbreite;  // je Zeilenelement die Breite seiner Spalte von Koepfen
  double Links = 0;                // linke Kante der Zellen
  double Oben = 0;                 // obere Kante der Zellen

  double Koepfe_links() const {
    double b = 0;
    for (double w : Kopfbreite) {
      b += w;
    }
    return b;
  }
  double Breite() const { return static_cast<double>(Spalten.Laenge()) * Zelle; }
  double Hoehe() const { return static_cast<double>(Zeilen.Laenge()) * Zelle; }
  // Die ganze Tafel mit den Koepfen auf allen vier Seiten.
  double Gesamtbreite() const { return 2 * Koepfe_links() + Breite() + 12; }
  double Gesamthoehe() const {
    return 2 * static_cast<double>(Spalten.Elemente.size()) * Kopfzeile + Hoehe() + 12;
  }
};

Tafellage Tafel_legen(const Bildinhalt& B) {
  Tafellage L;
  Tafelseiten(static_cast<int>(B.Namen.size()), L.Zeilen, L.Spalten);
  L.Art = Koepfe_der_Tafel(B);
  for (int k : L.Zeilen.Elemente) {
    size_t Zeichen =
        std::max(Tafelkopf(B, L.Art, k, false).size(), Tafelkopf(B, L.Art, k, true).size());
    L.Kopfbreite.push_back(static_cast<double>(Zeichen) * Kopfzeichen + 12);
  }
  L.Links = Rand + L.Koepfe_links();
  L.Oben = Bildoben + static_cast<double>(L.Spalten.Elemente.size()) * Kopfzeile + 6;
  return L;
}

// Die Mitte der Zelle der Region r.
Bildpunkt Zellmitte(const Tafellage& L, uint64_t r) {
  for (size_t z = 0; z < L.Zeilen.Laenge(); z++) {
    for (size_t s = 0; s < L.Spalten.Laenge(); s++) {
      if ((L.Zeilen.Bits(z) | L.Spalten.Bits(s)) == r) {
        return {L.Links + (static_cast<double>(s) + 0.5) * Zelle,
                L.Oben + (static_cast<double>(z) + 0.5) * Zelle};
      }
    }
  }
  return {};
}

Boolean Mit_Kreisen(const Bildinhalt& B) {
  return B.Namen.size() <= 4;
}

// Breite und Hoehe des Diagramms ohne Titel und Texte darunter.
Bildpunkt Diagrammgroesse(const Bildinhalt& B) {
  if (Mit_Kreisen(B)) {
    return {Weltx + Weltbreite, Welthoehe};
  }
  Tafellage L = Tafel_legen(B);
  return {Rand + L.Gesamtbreite(), L.Gesamthoehe()};
}

// ============================================================================================
// Grenzen zwischen Regionen
// ============================================================================================

// Wo zwei Regionen, die sich in einem Element unterscheiden, einander beruehren: Plaetze fuer
// Marken auf ihrer gemeinsamen Grenze, der erste fern von allen anderen Raendern, die weiteren
// je Versatz weiter abwechselnd zu beiden Seiten, solange die Grenze reicht. Nicht jedes solche
// Paar beruehrt sich: bei vier Ellipsen gibt es dafuer zu wenige Bogen, in der Tafel stehen nur
// Nachbarn in Zeile oder Spalte aneinander.
struct Grenzort {
  std::vector<Bildpunkt> Plaetze;  // nie leer
};
// Schluessel: die beiden Regionen, die kleinere zuerst.
using Grenzen = std::map<std::pair<uint64_t, uint64_t>, Grenzort>;

std::pair<uint64_t, uint64_t> Paar(uint64_t a, uint64_t b) {
  return {std::min(a, b), std::max(a, b)};
}

// Der Punkt der Ellipse E beim Parameter t (Koordinaten der Welt).
Bildpunkt Randpunkt(const Ellipse& E, double t) {
  double w = E.Grad * M_PI / 180;
  double u = E.rx * std::cos(t);
  double v = E.ry * std::sin(t);
  return {E.x + u * std::cos(w) - v * std::sin(w), E.y + u * std::sin(w) + v * std::cos(w)};
}
Boolean Innen(const Ellipse& E, Bildpunkt p) {
  double w = E.Grad * M_PI / 180;
  double dx = p.x - E.x;
  double dy = p.y - E.y;
  double u = (dx * std::cos(w) + dy * std::sin(w)) / E.rx;
  double v = (-dx * std::sin(w) + dy * std::cos(w)) / E.ry;
  return u * u + v * v < 1;
}

// So viele Proben je Rand: ein Abstand von hoechstens etwa 2 Einheiten auf der groessten Ellipse.
constexpr int Randproben = 720;
// Eine Marke auf einer Grenze haelt so viel Abstand von den anderen Raendern (ein x und etwas
// Luft); so viele weitere Plaetze je Seite hat eine Grenze hoechstens.
constexpr double Grenzabstand = Kreuz + 4;
constexpr int Seitenplaetze = 3;

// Die Proben eines Randes: Punkt, die anderen Formen, in denen er liegt, und sein Abstand zu
// ihren Raendern und zum Rahmen.
struct Randprobe {
  Bildpunkt Ort;
  uint64_t Rest = 0;
  double Abstand = 0;
};

// Von der Probe i des Randes aus in Richtung Schritt (+1, -1) die Plaetze je Versatz auf
// demselben Bogen, solange sie Grenzabstand halten.
std::vector<Bildpunkt> Weiter_auf_dem_Bogen(const std::vector<Randprobe>& Proben, size_t i,
                                            int Schritt) {
  std::vector<Bildpunkt> Plaetze;
  const size_t N = Proben.size();
  double Weg = 0;
  size_t j = i;
  for (size_t Gegangen = 1; Gegangen < N && static_cast<int>(Plaetze.size()) < Seitenplaetze;
       Gegangen++) {
    size_t Naechste = Schritt > 0 ? (j + 1) % N : (j + N - 1) % N;
    Weg += std::hypot(Proben[Naechste].Ort.x - Proben[j].Ort.x,
                      Proben[Naechste].Ort.y - Proben[j].Ort.y);
    j = Naechste;
    if (Proben[j].Rest != Proben[i].Rest || Proben[j].Abstand < Grenzabstand) {
      break;
    }
    if (Weg >= Versatz * static_cast<double>(Plaetze.size() + 1)) {
      Plaetze.push_back(Proben[j].Ort);
    }
  }
  return Plaetze;
}

// Kreise und Ellipsen: jeder Rand k trennt an jeder Stelle die Region ohne k von der mit k,
// in denselben anderen Formen. Von allen Proben eines Paars gilt die mit dem groessten Abstand
// zu den anderen Raendern und zum Rahmen (ungefaehr die Mitte seines laengsten Bogens).
Grenzen Grenzen_der_Welt(size_t n) {
  const Ellipse* F = Welt_fuer(n).Formen;
  std::vector<std::vector<Randprobe>> Raender(n);
  for (size_t k = 0; k < n; k++) {
    for (int i = 0; i < Randproben; i++) {
      Raender[k].push_back({Randpunkt(F[k], 2 * M_PI * i / Randproben), 0, 0});
    }
  }
  for (size_t k = 0; k < n; k++) {
    for (Randprobe& P : Raender[k]) {
      const Bildpunkt& p = P.Ort;
      double Rahmen = std::min({p.x, Weltbreite - p.x, p.y, Welthoehe - p.y});
      double Quadrat = Rahmen * Rahmen;
      for (size_t j = 0; j < n; j++) {
        if (j == k) {
          continue;
        }
        P.Rest |= Innen(F[j], p) ? uint64_t{1} << j : 0;
        for (const Randprobe& Q : Raender[j]) {
          const Bildpunkt& q = Q.Ort;
          Quadrat = std::min(Quadrat, (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
        }
      }
      P.Abstand = std::sqrt(Quadrat);
    }
  }
  // Je Paar die beste Probe: Bogen und Index.
  std::map<std::pair<uint64_t, uint64_t>, std::pair<size_t, size_t>> Beste;
  for (size_t k = 0; k < n; k++) {
    for (size_t i = 0; i < Raender[k].size(); i++) {
      uint64_t Rest = Raender[k][i].Rest;
      auto [Eintrag, neu] = Beste.insert({Paar(Rest, Rest | uint64_t{1} << k), {k, i}});
      auto [bk, bi] = Eintrag->second;
      if (!neu && Raender[k][i].Abstand > Raender[bk][bi].Abstand) {
        Eintrag->second = {k, i};
      }
    }
  }
  Grenzen G;
  auto Verschoben = [](Bildpunkt p) { return Bildpunkt{Weltx + p.x, Bildoben + p.y}; };
  for (const auto& [Schluessel, Wo] : Beste) {
    const std::vector<Randprobe>& Proben = Raender[Wo.first];
    Grenzort& O = G[Schluessel];
    O.Plaetze.push_back(Verschoben(Proben[Wo.second].Ort));
    std::vector<Bildpunkt> Vor = Weiter_auf_dem_Bogen(Proben, Wo.second, 1);
    std::vector<Bildpunkt> Zurueck = Weiter_auf_dem_Bogen(Proben, Wo.second, -1);
    for (size_t m = 0; m < std::max(Vor.size(), Zurueck.size()); m++) {
      if (m < Vor.size()) {
        O.Plaetze.push_back(Verschoben(Vor[m]));
      }
      if (m < Zurueck.size()) {
        O.Plaetze.push_back(Verschoben(Zurueck[m]));
      }
    }
  }
  return G;
}

// Die Tafel: Nachbarzellen in einer Zeile teilen eine senkrechte Kante, Nachbarn in einer
// Spalte eine waagerechte; der Grenzort ist die Mitte der Kante.
Grenzen Grenzen_der_Tafel(const Tafellage& L) {
  Grenzen G;
  for (size_t z = 0; z < L.Zeilen.Laenge(); z++) {
    for (size_t s = 0; s < L.Spalten.Laenge(); s++) {
      uint64_t r = L.Zeilen.Bits(z) | L.Spalten.Bits(s);
      double x = L.Links + static_cast<double>(s) * Zelle;
      double y = L.Oben + static_cast<double>(z) * Zelle;
      // Auf der Kante: die Mitte, dann je Versatz darueber und darunter bzw. rechts und links.
      if (s + 1 < L.Spalten.Laenge()) {
        double m = y + Zelle / 2;
        G[Paar(r, L.Zeilen.Bits(z) | L.Spalten.Bits(s + 1))].Plaetze = {
            {x + Zelle, m}, {x + Zelle, m - Versatz}, {x + Zelle, m + Versatz}};
      }
      if (z + 1 < L.Zeilen.Laenge()) {
        double m = x + Zelle / 2;
        G[Paar(r, L.Zeilen.Bits(z + 1) | L.Spalten.Bits(s))].Plaetze = {
            {m, y + Zelle}, {m + Versatz, y + Zelle}, {m - Versatz, y + Zelle}};
      }
    }
  }
  return G;
}

// Die Grenzen der Welt haengen nur von der Zahl der Formen ab: je Zahl einmal gerechnet, beim
// ersten Bild mit ihr, und danach unveraendert.
template <size_t n>
const Grenzen& Weltgrenzen() {
  static const Grenzen G = Grenzen_der_Welt(n);
  return G;
}

Grenzen Grenzen_im_Bild(const Bildinhalt& B) {
  switch (Mit_Kreisen(B) ? B.Namen.size() : 5) {
  case 0:
    return {};
  case 1:
    return Weltgrenzen<1>();
  case 2:
    return Weltgrenzen<2>();
  case 3:
    return Weltgrenzen<3>();
  case 4:
    return Weltgrenzen<4>();
  default:
    return Grenzen_der_Tafel(Tafel_legen(B));
  }
}

// ============================================================================================
// Das Dokument
// ============================================================================================

class Svg {
 public:
  std::string Text;

  void Zeile(const std::string& Z) { Text += Z + "\n"; }
  void Schrift(double x, double y, const std::string& T, const std::string& Art) {
    Zeile("<text x=\"" + Zahl(x) + "\" y=\"" + Zahl(y) + "\" " + Art + ">" + Xml_Text(T) +
          "</text>");
  }
  void Linie(Bildpunkt a, Bildpunkt b, const char* Farbe, double Dicke) {
    Zeile("<line x1=\"" + Zahl(a.x) + "\" y1=\"" + Zahl(a.y) + "\" x2=\"" + Zahl(b.x) + "\" y2=\"" +
          Zahl(b.y) + "\" stroke=\"" + Farbe + "\" stroke-width=\"" + Zahl(Dicke) + "\"/>");
  }
  void Rechteck(double x, double y, double b, double h, const std::string& Art) {
    Zeile("<rect x=\"" + Zahl(x) + "\" y=\"" + Zahl(y) + "\" width=\"" + Zahl(b) + "\" height=\"" +
          Zahl(h) + "\" " + Art + "/>");
  }
};

// Der Pfad einer Ellipse (zwei Bogen), fuer Schnittpfade mit Loch.
std::string Ellipsenpfad(const Ellipse& E, double dy) {
  double w = E.Grad * M_PI / 180;
  double ax = E.rx * std::cos(w);
  double ay = E.rx * std::sin(w);
  std::string Bogen = "A " + Zahl(E.rx) + " " + Zahl(E.ry) + " " + Zahl(E.Grad) + " 1 0 ";
  return "M " + Zahl(Weltx + E.x + ax) + " " + Zahl(dy + E.y + ay) + " " + Bogen +
         Zahl(Weltx + E.x - ax) + " " + Zahl(dy + E.y - ay) + " " + Bogen + Zahl(Weltx + E.x + ax) +
         " " + Zahl(dy + E.y + ay) + " Z";
}

std::string Ellipsenform(const Ellipse& E, double dy, const std::string& Art) {
  return "<ellipse cx=\"" + Zahl(Weltx + E.x) + "\" cy=\"" + Zahl(dy + E.y) + "\" rx=\"" +
         Zahl(E.rx) + "\" ry=\"" + Zahl(E.ry) + "\" transform=\"rotate(" + Zahl(E.Grad) + " " +
         Zahl(Weltx + E.x) + " " + Zahl(dy + E.y) + ")\" " + Art + "/>";
}

// Kreise oder Ellipsen: die gestrichenen Regionen als Schnitt der Formen, in denen sie liegen,
// mit den Aussenseiten der anderen (je Form ein Schnittpfad "innen" und einer "aussen").
void Welt_zeichnen(Svg& S, const Bildinhalt& B) {
  size_t n = B.Namen.size();
  Welt W = Welt_fuer(n);
  std::string Rahmen = "M " + Zahl(Weltx) + " " + Zahl(Bildoben) + " h " + Zahl(Weltbreite) +
                       " v " + Zahl(Welthoehe) + " h " + Zahl(-Weltbreite) + " Z ";
  S.Zeile("<defs>");
  for (size_t k = 0; k < n; k++) {
    S.Zeile("<clipPath id=\"innen" + std::to_string(k) + "\">" +
            Ellipsenform(W.Formen[k], Bildoben, "") + "</clipPath>");
    S.Zeile("<clipPath id=\"aussen" + std::to_string(k) + "\"><path clip-rule=\"evenodd\" d=\"" +
            Rahmen + Ellipsenpfad(W.Formen[k], Bildoben) + "\"/></clipPath>");
  }
  S.Zeile("</defs>");
  S.Rechteck(Weltx, Bildoben, Weltbreite, Welthoehe, "fill=\"#ffffff\"");
  for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
    if (!B.Gestrichen[r]) {
      continue;
    }
    std::string Auf;
    std::string Zu;
    for (size_t k = 0; k < n; k++) {
      Auf += "<g clip-path=\"url(#" + std::string((r >> k) & 1U ? "innen" : "aussen") +
             std::to_string(k) + ")\">";
      Zu += "</g>";
    }
    S.Zeile("<g class=\"gestrichen\">" + Auf + "<rect x=\"" + Zahl(Weltx) + "\" y=\"" +
            Zahl(Bildoben) + "\" width=\"" + Zahl(Weltbreite) + "\" height=\"" + Zahl(Welthoehe) +
            "\" fill=\"url(#schraffur)\"/>" + Zu + "</g>");
  }
  S.Rechteck(Weltx, Bildoben, Weltbreite, Welthoehe,
             "fill=\"none\" stroke=\"" + std::string(Schwarz) + "\" stroke-width=\"2\"");
  for (size_t k = 0; k < n; k++) {
    S.Zeile(
        Ellipsenform(W.Formen[k], Bildoben,
                     "fill=\"none\" stroke=\"" + std::string(Schwarz) + "\" stroke-width=\"2\""));
  }
  for (size_t k = 0; k < n; k++) {
    const Beschriftung& N = W.Namen[k];
    S.Schrift(Weltx + N.x, Bildoben + N.y, B.Namen[k],
              "font-size=\"16\" font-weight=\"bold\" text-anchor=\"" + std::string(N.Anker) +
                  "\" paint-order=\"stroke\" stroke=\"#ffffff\" stroke-width=\"4\"");
  }
}

// Die Tafel: eine Zelle je Region, die Koepfe oben und unten, links und rechts.
void Tafel_zeichnen(Svg& S, const Bildinhalt& B) {
  Tafellage L = Tafel_legen(B);
  for (size_t z = 0; z < L.Zeilen.Laenge(); z++) {
    for (size_t s = 0; s < L.Spalten.Laenge(); s++) {
      uint64_t r = L.Zeilen.Bits(z) | L.Spalten.Bits(s);
      S.Rechteck(L.Links + static_cast<double>(s) * Zelle, L.Oben + static_cast<double>(z) * Zelle,
                 Zelle, Zelle,
                 std::string(B.Gestrichen[r] ? "class=\"gestrichen\" fill=\"url(#schraffur)\""
                                             : "fill=\"#ffffff\"") +
                     " stroke=\"" + Schwarz + "\" stroke-width=\"1\"");
    }
  }
  const std::string Kopfschrift = "font-family=\"monospace\" font-size=\"13\" ";
  size_t ce = L.Spalten.Elemente.size();
  double Unten = L.Oben + L.Hoehe();
  for (size_t i = 0; i < ce; i++) {
    for (size_t s = 0; s < L.Spalten.Laenge(); s++) {
      std::string K = Tafelkopf(B, L.Art, L.Spalten.Elemente[i], L.Spalten.Ein(s, i));
      double x = L.Links + (static_cast<double>(s) + 0.5) * Zelle;
      S.Schrift(x, L.Oben - 8 - static_cast<double>(ce - 1 - i) * Kopfzeile, K,
                Kopfschrift + "text-anchor=\"middle\"");
      S.Schrift(x, Unten + 18 + static_cast<double>(i) * Kopfzeile, K,
                Kopfschrift + "text-anchor=\"middle\"");
    }
  }
  // Die Zeilenkoepfe stehen in Spalten, links wie rechts in derselben Reihenfolge, je in der
  // Mitte ihrer Spalte.
  double Rechts = L.Links + L.Breite() + 6;
  for (size_t z = 0; z < L.Zeilen.Laenge(); z++) {
    double y = L.Oben + (static_cast<double>(z) + 0.5) * Zelle + 4;
    double xl = Rand;
    double xr = Rechts;
    for (size_t i = 0; i < L.Zeilen.Elemente.size(); i++) {
      std::string K = Tafelkopf(B, L.Art, L.Zeilen.Elemente[i], L.Zeilen.Ein(z, i));
      S.Schrift(xl + L.Kopfbreite[i] / 2, y, K, Kopfschrift + "text-anchor=\"middle\"");
      S.Schrift(xr + L.Kopfbreite[i] / 2, y, K, Kopfschrift + "text-anchor=\"middle\"");
      xl += L.Kopfbreite[i];
      xr += L.Kopfbreite[i];
    }
  }
}

// Der Ort der Marke Nummer Platz (ab 0) in der Region mit dem Ort O: die erste in der Mitte,
// weitere rundherum.
Bildpunkt Platz_in(Bildpunkt O, size_t Platz) {
  static const double Richtung[][2] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                       {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const double* d = Richtung[Platz % (sizeof Richtung / sizeof Richtung[0])];
  return {O.x + d[0] * Versatz, O.y + d[1] * Versatz};
}

// Der Ort der Marke Nummer Platz (ab 0) auf einer Grenze; sind alle Plaetze belegt, beginnen
// sie von vorn.
Bildpunkt Platz_auf(const Grenzort& G, size_t Platz) {
  return G.Plaetze[Platz % G.Plaetze.size()];
}

// Paart Regionen eines Sterns, die eine Grenze teilen, so dass moeglichst wenige allein
// bleiben: immer wieder die Region mit den wenigsten ungepaarten Nachbarn mit dem ihrer
// Nachbarn, der selbst die wenigsten hat (bei Gleichstand die erste). Liefert je Region (Index
// in R) den Index ihres Partners oder R.size().
std::vector<size_t> Paare_bilden(const std::vector<uint64_t>& R, const Grenzen& G) {
  std::vector<std::vector<size_t>> Nachbarn(R.size());
  for (size_t i = 0; i < R.size(); i++) {
    for (size_t j = i + 1; j < R.size(); j++) {
      if (G.count(Paar(R[i], R[j])) != 0) {
        Nachbarn[i].push_back(j);
        Nachbarn[j].push_back(i);
      }
    }
  }
  const size_t Keiner = R.size();
  std::vector<size_t> Partner(R.size(), Keiner);
  auto Offen = [&](size_t i) {
    size_t Zahl = 0;
    for (size_t j : Nachbarn[i]) {
      Zahl += Partner[j] == Keiner ? 1 : 0;
    }
    return Zahl;
  };
  auto Wenigste = [&](const std::vector<size_t>& Kandidaten) {
    size_t Beste = Keiner;
    for (size_t i : Kandidaten) {
      if (Partner[i] == Keiner && Offen(i) > 0 && (Beste == Keiner || Offen(i) < Offen(Beste))) {
        Beste = i;
      }
    }
    return Beste;
  };
  std::vector<size_t> Alle(R.size());
  for (size_t i = 0; i < R.size(); i++) {
    Alle[i] = i;
  }
  for (size_t i = Wenigste(Alle); i != Keiner; i = Wenigste(Alle)) {
    size_t j = Wenigste(Nachbarn[i]);
    Partner[i] = j;
    Partner[j] = i;
  }
  return Partner;
}

// Wo die Marken der Sterne stehen. Ein Stern hat je Paar benachbarter Regionen eine Marke auf
// ihrer Grenze ("auf der Linie": das Ding liegt in der einen oder der anderen) und je Region
// ohne Partner eine in ihrer Mitte; die Plaetze zaehlen je Region und je Grenze, damit Sterne,
// die sich eine Region teilen, einander nicht ueberdecken.
class Markenplaetze {
 public:
  explicit Markenplaetze(const Bildinhalt& B)
      : Orte(Regionsorte(B)), G(Grenzen_im_Bild(B)), In_Region(B.Regionenzahl(), 0) {}

  std::vector<Bildpunkt> Legen(const std::vector<uint64_t>& R) {
    std::vector<size_t> Partner = Paare_bilden(R, G);
    std::vector<Bildpunkt> P;
    for (size_t i = 0; i < R.size(); i++) {
      if (Partner[i] == R.size()) {
        P.push_back(Platz_in(Orte[R[i]], In_Region[R[i]]++));
      } else if (i < Partner[i]) {
        auto Schluessel = Paar(R[i], R[Partner[i]]);
        auto Grenze = G.find(Schluessel);
        assert(Grenze != G.end());  // Partner teilen eine Grenze
        P.push_back(Platz_auf(Grenze->second, Auf_Grenze[Schluessel]++));
      }
    }
    return P;
  }

 private:
  std::vector<Bildpunkt> Orte;
  Grenzen G;
  std::vector<size_t> In_Region;                               // je Region: so viele Marken
  std::map<std::pair<uint64_t, uint64_t>, size_t> Auf_Grenze;  // je Grenze: so viele Marken
};

// Verbindet die Punkte mit dem kuerzesten Baum (Prim): eine Kette von x, ohne Umwege.
std::vector<std::pair<size_t, size_t>> Kuerzester_Baum(const std::vector<Bildpunkt>& P) {
  std::vector<std::pair<size_t, size_t>> Kanten;
  if (P.empty()) {
    return Kanten;
  }
  std::vector<Boolean> Drin(P.size(), false);
  std::vector<double> Abstand(P.size(), INFINITY);
  std::vector<size_t> Von(P.size(), 0);
  Abstand[0] = 0;
  for (size_t Runde = 0; Runde < P.size(); Runde++) {
    size_t Beste = P.size();
    for (size_t i = 0; i < P.size(); i++) {
      if (!Drin[i] && (Beste == P.size() || Abstand[i] < Abstand[Beste])) {
        Beste = i;
      }
    }
    Drin[Beste] = true;
    if (Runde > 0) {
      Kanten.push_back({Von[Beste], Beste});
    }
    for (size_t i = 0; i < P.size(); i++) {
      double d = std::hypot(P[i].x - P[Beste].x, P[i].y - P[Beste].y);
      if (!Drin[i] && d < Abstand[i]) {
        Abstand[i] = d;
        Von[i] = Beste;
      }
    }
  }
  return Kanten;
}

// Die Sterne: ein x (ein Punkt beim Individuum) je Paar benachbarter freier Regionen auf ihrer
// Grenze und je weitere freie Region in ihr, verbunden, nummeriert.
void Sterne_zeichnen(Svg& S, const Bildinhalt& B) {
  Markenplaetze Plaetze(B);
  for (const Bildstern& St : B.Sterne) {
    Boolean rot = St.Widerspruechlich();
    const char* Farbe = rot ? Rot : Schwarz;
    std::vector<Bildpunkt> P = Plaetze.Legen(rot ? St.Regionen : St.Frei);
    S.Zeile(std::string("<g class=\"") + (St.Individuum ? "individuum" : "stern") + "\" id=\"p" +
            std::to_string(St.Praemisse) + "\">");
    for (auto [a, b] : Kuerzester_Baum(P)) {
      S.Linie(P[a], P[b], Farbe, 1.5);
    }
    for (size_t i = 0; i < P.size(); i++) {
      Bildpunkt p = P[i];
      if (St.Individuum) {
        S.Zeile("<circle class=\"punkt\" cx=\"" + Zahl(p.x) + "\" cy=\"" + Zahl(p.y) +
                "\" r=\"5\" fill=\"" + Farbe + "\"/>");
        if (i == 0) {
          S.Schrift(p.x + 8, p.y - 6, St.Name,
                    std::string("font-size=\"12\" fill=\"") + Farbe + "\"");
        }
        continue;
      }
      S.Zeile("<path class=\"kreuz\" transform=\"translate(" + Zahl(p.x) + " " + Zahl(p.y) +
              ")\" d=\"M " + Zahl(-Kreuz) + " " + Zahl(-Kreuz) + " L " + Zahl(Kreuz) + " " +
              Zahl(Kreuz) + " M " + Zahl(-Kreuz) + " " + Zahl(Kreuz) + " L " + Zahl(Kreuz) + " " +
              Zahl(-Kreuz) + "\" stroke=\"" + Farbe +
              "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>");
      S.Schrift(p.x + Kreuz + 1, p.y - Kreuz - 1, std::to_string(St.Praemisse),
                std::string("font-size=\"11\" fill=\"") + Farbe + "\"");
    }
    S.Zeile("</g>");
  }
}

}  // namespace

std::vector<Bildpunkt> Regionsorte(const Bildinhalt& B) {
  std::vector<Bildpunkt> Orte;
  size_t n = B.Namen.size();
  if (n == 0) {
    Orte.push_back({Weltx + Weltbreite / 2, Bildoben + Welthoehe / 2});
  } else if (Mit_Kreisen(B)) {
    const Bildpunkt* O = Welt_fuer(n).Orte;
    for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
      Orte.push_back({Weltx + O[r].x, Bildoben + O[r].y});
    }
  } else {
    Tafellage L = Tafel_legen(B);
    for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
      Orte.push_back(Zellmitte(L, r));
    }
  }
  return Orte;
}

std::string Xml_Text(const std::string& T) {
  std::string X;
  for (size_t i = 0; i < T.size(); i++) {
    unsigned char c = static_cast<unsigned char>(T[i]);
    switch (c) {
    case '&':
      X += "&amp;";
      continue;
    case '<':
      X += "&lt;";
      continue;
    case '>':
      X += "&gt;";
      continue;
    case '"':
      X += "&quot;";
      continue;
    }
    if (c < 0x20) {
      if (c == '\t') {
        X += ' ';
      }
      continue;
    }
    if (c < 0x80) {
      X += static_cast<char>(c);
      continue;
    }
    // Eine vollstaendige UTF-8-Folge (2 bis 4 Bytes, ohne Ueberlaenge und Ersatzzeichen) bleibt.
    size_t Laenge = c >= 0xC2 && c <= 0xDF   ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    Boolean gut = Laenge > 0 && i + Laenge <= T.size();
    for (size_t j = 1; gut && j < Laenge; j++) {
      gut = (static_cast<unsigned char>(T[i + j]) & 0xC0) == 0x80;
    }
    if (gut && Laenge == 3) {
      unsigned char d = static_cast<unsigned char>(T[i + 1]);
      gut = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
    }
    if (gut && Laenge == 4) {
      unsigned char d = static_cast<unsigned char>(T[i + 1]);
      gut = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
    }
    if (gut) {
      X += T.substr(i, Laenge);
      i += Laenge - 1;
      continue;
    }
    // Latin-1: ein Byte 0x80 .. 0xFF ist das Zeichen U+0080 .. U+00FF.
    X += static_cast<char>(0xC0 | (c >> 6));
    X += static_cast<char>(0x80 | (c & 0x3F));
  }
  return X;
}

std::string Svg_Bild(const Bildinhalt& B) {
  assert(B.Namen.size() <= static_cast<size_t>(Hoechstelemente));
  // Die Texte unter dem Diagramm: der Schluessel der Koepfe, die Praemissen, die Hinweise.
  std::vector<std::string> Unter;
  if (!Mit_Kreisen(B)) {
    for (const std::string& Z : Tafelschluessel(B)) {
      Unter.push_back(Z.substr(Z.find_first_not_of(' ')));
    }
  }
  std::vector<std::string> Hinweise;
  for (const Bildstern& St : B.Sterne) {
    if (St.Widerspruechlich()) {
      Hinweise.push_back(Widerspruchshinweis(St));
    }
  }
  // Hinter den Grenzen des Bildes: die ausgelassenen Praemissen und Sterne.
  std::vector<std::string> Schluss;
  if (B.Weitere_Praemissen > 0) {
    Schluss.push_back("Die Liste der Praemissen ist nach " + std::to_string(B.Praemissen.size()) +
                      " Zeilen abgeschnitten: " + std::to_string(B.Weitere_Praemissen) +
                      " weitere Zeilen ausgelassen.");
  }
  if (std::string T = Sterngrenzhinweis(B); !T.empty()) {
    Schluss.push_back(T);
  }
  Bildpunkt Diagramm = Diagrammgroesse(B);
  // Schrift 20 fett ist etwa anderthalbmal so breit wie Schrift 14.
  double Breite = std::max({Mindestbreite, Diagramm.x + Rand,
                            2 * Rand + static_cast<double>(B.Titel.size()) * Zeichenbreite * 1.5});
  for (const std::string& Z : Unter) {
    Breite = std::max(Breite, 2 * Rand + static_cast<double>(Z.size()) * Zeichenbreite);
  }
  for (size_t i = 0; i < B.Praemissen.size(); i++) {
    Breite = std::max(Breite,
                      2 * Rand + static_cast<double>(B.Praemissen[i].size() + 16) * Zeichenbreite);
  }
  for (const std::vector<std::string>* Zeilen : {&Hinweise, &Schluss}) {
    for (const std::string& Z : *Zeilen) {
      Breite = std::max(Breite, 2 * Rand + static_cast<double>(Z.size()) * Zeichenbreite);
    }
  }
  double y = Bildoben + Diagramm.y + 36;
  double Hoehe = y +
                 Zeilenabstand * static_cast<double>(Unter.size() + B.Praemissen.size() +
                                                     Hinweise.size() + Schluss.size() + 2) +
                 Rand;
  Svg S;
  S.Zeile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  S.Zeile("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Zahl(Breite) +
          "\" height=\"" + Zahl(Hoehe) + "\" viewBox=\"0 0 " + Zahl(Breite) + " " + Zahl(Hoehe) +
          "\" font-family=\"sans-serif\">");
  // Ohne Kommentar heisst das Bild wie sein Abschnitt im Protokoll.
  const std::string Titel = B.Titel.empty() ? "Das Diagramm" : B.Titel;
  S.Zeile("<title>" + Xml_Text(Titel) + "</title>");
  // Die Schraffur: hellgrau mit dunkleren Strichen unter 45 Grad, auch ohne Farbe zu erkennen.
  S.Zeile(
      "<defs><pattern id=\"schraffur\" patternUnits=\"userSpaceOnUse\" width=\"8\" "
      "height=\"8\" patternTransform=\"rotate(45)\"><rect width=\"8\" height=\"8\" "
      "fill=\"#d9d9d9\"/><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"8\" stroke=\"#808080\" "
      "stroke-width=\"2\"/></pattern></defs>");
  S.Rechteck(0, 0, Breite, Hoehe, "fill=\"#ffffff\"");
  S.Schrift(Rand, 36, Titel, "font-size=\"20\" font-weight=\"bold\"");
  S.Schrift(Rand, 60, "Modus: " + B.Modusname, "font-size=\"14\"");
  if (Mit_Kreisen(B)) {
    Welt_zeichnen(S, B);
  } else {
    Tafel_zeichnen(S, B);
  }
  Sterne_zeichnen(S, B);
  for (const std::string& Z : Unter) {
    S.Schrift(Rand, y, Z, "font-size=\"14\"");
    y += Zeilenabstand;
  }
  S.Schrift(Rand, y, "Die Praemissen:", "font-size=\"14\" font-weight=\"bold\"");
  y += Zeilenabstand;
  for (size_t i = 0; i < B.Praemissen.size(); i++) {
    S.Schrift(Rand, y, std::to_string(i + 1) + ". Praemisse: " + B.Praemissen[i],
              "font-size=\"14\"");
    y += Zeilenabstand;
  }
  for (const std::string& Z : Hinweise) {
    S.Schrift(Rand, y, Z, std::string("font-size=\"14\" fill=\"") + Rot + "\"");
    y += Zeilenabstand;
  }
  for (const std::string& Z : Schluss) {
    S.Schrift(Rand, y, Z, "font-size=\"14\"");
    y += Zeilenabstand;
  }
  S.Zeile("</svg>");
  return S.Text;
}
