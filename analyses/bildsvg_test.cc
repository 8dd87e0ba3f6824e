// Das SVG-Bild: ein XML-Parser (expat) liest es ganz, rsvg-convert zeichnet es als PNG, und
// an jedem Regionsort ist die Farbe die des Diagramms (schraffiert genau wo gestrichen, sonst
// weiss). Die Marken der Sterne prueft eine Karte der Regionen, die aus dem gezeichneten Bild
// ohne Streichungen und Sterne gefuellt wird: jede Marke steht in einer Region ihres Sterns
// oder auf der Grenze zweier, jede freie Region eines Sterns hat eine Marke in sich oder auf
// ihrem Rand (bei einem widerspruechlichen Stern eine rote), und Linien verbinden die Marken
// eines Sterns zu einem Baum; fuer 0 bis 8 Grundelemente in Kreisen, Ellipsen und Tafel. Dazu
// Namen mit "&", "<" und Umlauten, Latin-1, die Datei orbel.svg mit ihrer Sicherheit und die
// Lage der Regionsorte in Kreisen und Ellipsen.

#include "analyses/bildsvg.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "analyses/bild.h"
#include "analyses/bildinhalt.h"
#include "engine/diagramm.h"
#include "foundation/datei.h"
#include "task/aufgabe.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// Die Gruppe eines Sterns (id "p" und die Nummer seiner Praemisse): die Mitten seiner Marken
// (x oder Punkte), seine Linien und sein Text.
struct Sterngruppe {
  std::vector<Bildpunkt> Marken;
  std::vector<std::pair<Bildpunkt, Bildpunkt>> Linien;
  std::string Texte;
};

// Was der Parser vom Dokument behaelt.
struct Dokument {
  std::string Wurzel;
  std::string ViewBox;
  std::string Titel;
  std::string Texte;  // aller Text der <text>-Elemente, je mit "\n" abgeschlossen
  std::map<std::string, Sterngruppe> Sterne;
  int Tiefe = 0;
  Boolean Im_Titel = false;
  Boolean Im_Text = false;
  std::string Gruppe;  // die offene Sterngruppe oder leer
  int Gruppentiefe = 0;
};

std::map<std::string, std::string> Attribute(const XML_Char** Attr) {
  std::map<std::string, std::string> A;
  for (int i = 0; Attr[i] != nullptr; i += 2) {
    A[Attr[i]] = Attr[i + 1];
  }
  return A;
}

double Zahl_in(const std::map<std::string, std::string>& A, const std::string& Name) {
  auto i = A.find(Name);
  return i == A.end() ? NAN : std::atof(i->second.c_str());
}

void XMLCALL Anfang(void* d, const XML_Char* Name, const XML_Char** Attr) {
  Dokument& G = *static_cast<Dokument*>(d);
  std::string N = Name;
  std::map<std::string, std::string> A = Attribute(Attr);
  if (G.Tiefe++ == 0) {
    G.Wurzel = N;
    G.ViewBox = A["viewBox"];
  }
  G.Im_Titel = N == "title";
  G.Im_Text = N == "text";
  if (N == "g" && A.count("id") != 0 && A["id"].rfind("p", 0) == 0) {
    G.Gruppe = A["id"];
    G.Gruppentiefe = G.Tiefe;
    G.Sterne[G.Gruppe];
  }
  if (G.Gruppe.empty()) {
    return;
  }
  Sterngruppe& S = G.Sterne[G.Gruppe];
  if (A["class"] == "kreuz") {
    Bildpunkt p{NAN, NAN};
    std::sscanf(A["transform"].c_str(), "translate(%lf %lf)", &p.x, &p.y);
    S.Marken.push_back(p);
  } else if (A["class"] == "punkt") {
    S.Marken.push_back({Zahl_in(A, "cx"), Zahl_in(A, "cy")});
  } else if (N == "line") {
    S.Linien.push_back(
        {{Zahl_in(A, "x1"), Zahl_in(A, "y1")}, {Zahl_in(A, "x2"), Zahl_in(A, "y2")}});
  }
}

void XMLCALL Ende(void* d, const XML_Char* Name) {
  Dokument& G = *static_cast<Dokument*>(d);
  if (!G.Gruppe.empty() && G.Tiefe == G.Gruppentiefe) {
    G.Gruppe.clear();
  }
  G.Tiefe--;
  if (std::string(Name) == "text") {
    G.Texte += "\n";
    if (!G.Gruppe.empty()) {
      G.Sterne[G.Gruppe].Texte += "\n";
    }
  }
  G.Im_Titel = false;
  G.Im_Text = false;
}

void XMLCALL Zeichen(void* d, const XML_Char* s, int n) {
  Dokument& G = *static_cast<Dokument*>(d);
  if (G.Im_Titel) {
    G.Titel.append(s, static_cast<size_t>(n));
  } else if (G.Im_Text) {
    G.Texte.append(s, static_cast<size_t>(n));
    if (!G.Gruppe.empty()) {
      G.Sterne[G.Gruppe].Texte.append(s, static_cast<size_t>(n));
    }
  }
}

::testing::AssertionResult Parsen(const std::string& Svg, Dokument& G) {
  XML_Parser P = XML_ParserCreate("UTF-8");
  XML_SetUserData(P, &G);
  XML_SetElementHandler(P, Anfang, Ende);
  XML_SetCharacterDataHandler(P, Zeichen);
  Boolean gut = XML_Parse(P, Svg.data(), static_cast<int>(Svg.size()), 1) == XML_STATUS_OK;
  std::string Fehler = gut ? "" : XML_ErrorString(XML_GetErrorCode(P));
  unsigned long Zeile = XML_GetCurrentLineNumber(P);
  XML_ParserFree(P);
  if (!gut) {
    return ::testing::AssertionFailure() << "XML-Fehler in Zeile " << Zeile << ": " << Fehler;
  }
  return ::testing::AssertionSuccess();
}

// Ein gezeichnetes Bild, RGBA mit 8 Bit.
struct Pixelbild {
  uint32_t Breite = 0;
  uint32_t Hoehe = 0;
  std::vector<uint8_t> Daten;

  const uint8_t* At(int x, int y) const {
    return &Daten[(static_cast<size_t>(y) * Breite + static_cast<size_t>(x)) * 4];
  }
};

Boolean Zeichnen(const std::string& Svg, Pixelbild& Bild) {
  Datei_schreiben("bild.svg", Svg);
  if (std::system("rsvg-convert -o bild.png bild.svg") != 0) {
    return false;
  }
  png_image P{};
  P.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&P, "bild.png")) {
    return false;
  }
  P.format = PNG_FORMAT_RGBA;
  Bild.Breite = P.width;
  Bild.Hoehe = P.height;
  Bild.Daten.resize(PNG_IMAGE_SIZE(P));
  return png_image_finish_read(&P, nullptr, Bild.Daten.data(), 0, nullptr) != 0;
}

struct Anteile {
  int Weiss = 0;
  int Schwarz = 0;
  int Rot = 0;
  int Alle = 0;
};

// Die Farben im Quadrat mit halber Seite h um p.
Anteile Zaehlen(const Pixelbild& Bild, Bildpunkt p, int h) {
  Anteile A;
  for (int y = static_cast<int>(p.y) - h; y <= static_cast<int>(p.y) + h; y++) {
    for (int x = static_cast<int>(p.x) - h; x <= static_cast<int>(p.x) + h; x++) {
      const uint8_t* c = Bild.At(x, y);
      A.Alle++;
      A.Weiss += c[0] >= 245 && c[1] >= 245 && c[2] >= 245 ? 1 : 0;
      A.Schwarz += c[0] < 90 && c[1] < 90 && c[2] < 90 ? 1 : 0;
      A.Rot += c[0] > 150 && c[1] < 90 && c[2] < 90 ? 1 : 0;
    }
  }
  return A;
}

// Die Flaeche um Start (4 Nachbarn) aus Punkten, von denen ein Farbanteil mindestens Hell ist:
// Markierung Nummer in Feld.
int Fuellen(const Pixelbild& Bild, std::vector<int>& Feld, Bildpunkt Start, int Nummer,
            int Hell = 90) {
  auto Frei = [&](int x, int y) {
    const uint8_t* c = Bild.At(x, y);
    return c[0] >= Hell || c[1] >= Hell || c[2] >= Hell;
  };
  int W = static_cast<int>(Bild.Breite);
  int H = static_cast<int>(Bild.Hoehe);
  std::vector<std::pair<int, int>> Stapel = {
      {static_cast<int>(Start.x), static_cast<int>(Start.y)}};
  int Groesse = 0;
  while (!Stapel.empty()) {
    auto [x, y] = Stapel.back();
    Stapel.pop_back();
    if (x < 0 || y < 0 || x >= W || y >= H || Feld[static_cast<size_t>(y * W + x)] != 0 ||
        !Frei(x, y)) {
      continue;
    }
    Feld[static_cast<size_t>(y * W + x)] = Nummer;
    Groesse++;
    Stapel.insert(Stapel.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return Groesse;
}

// Die Karte der Regionen: das Bild ohne Streichungen und Sterne, jede Region von ihrem Ort aus
// gefuellt (Feld: Region + 1, 0 fuer Raender und Text). Raender sind dort, wo das Bild nicht
// weiss ist, auch die halb deckenden Striche der Tafel.
Boolean Regionskarte(Bildinhalt B, std::vector<int>& Feld, uint32_t& Breite) {
  std::fill(B.Gestrichen.begin(), B.Gestrichen.end(), false);
  B.Sterne.clear();
  Pixelbild Bild;
  if (!Zeichnen(Svg_Bild(B), Bild)) {
    return false;
  }
  std::vector<Bildpunkt> Orte = Regionsorte(B);
  Feld.assign(static_cast<size_t>(Bild.Breite) * Bild.Hoehe, 0);
  Breite = Bild.Breite;
  for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
    Fuellen(Bild, Feld, Orte[r], static_cast<int>(r) + 1, 200);
  }
  return true;
}

// Die Regionen der Karte im Quadrat mit halber Seite h um p: eine im Inneren einer Region, zwei
// auf ihrer Grenze.
std::set<uint64_t> Regionen_bei(const std::vector<int>& Feld, uint32_t Breite, Bildpunkt p, int h) {
  std::set<uint64_t> R;
  int Hoehe = static_cast<int>(Feld.size() / Breite);
  for (int y = static_cast<int>(p.y) - h; y <= static_cast<int>(p.y) + h; y++) {
    for (int x = static_cast<int>(p.x) - h; x <= static_cast<int>(p.x) + h; x++) {
      if (x >= 0 && y >= 0 && x < static_cast<int>(Breite) && y < Hoehe) {
        int Marke = Feld[static_cast<size_t>(y) * Breite + static_cast<size_t>(x)];
        if (Marke > 0) {
          R.insert(static_cast<uint64_t>(Marke - 1));
        }
      }
    }
  }
  return R;
}

// Verbinden die Linien alle Marken zu einem Baum (jede Linie von Marke zu Marke, eine weniger
// als Marken, alles zusammenhaengend)? Ein Stern ohne Regionen hat weder Marken noch Linien.
Boolean Baum(const Sterngruppe& S) {
  if (S.Marken.empty() || S.Linien.size() + 1 != S.Marken.size()) {
    return S.Marken.empty() && S.Linien.empty();
  }
  std::vector<size_t> Wurzel(S.Marken.size());
  std::iota(Wurzel.begin(), Wurzel.end(), 0);
  auto Finde = [&](size_t i) {
    while (Wurzel[i] != i) {
      i = Wurzel[i];
    }
    return i;
  };
  auto Marke_bei = [&](Bildpunkt p) {
    for (size_t i = 0; i < S.Marken.size(); i++) {
      if (std::hypot(S.Marken[i].x - p.x, S.Marken[i].y - p.y) < 0.02) {
        return i;
      }
    }
    return S.Marken.size();
  };
  for (auto [a, b] : S.Linien) {
    size_t i = Marke_bei(a);
    size_t j = Marke_bei(b);
    if (i == S.Marken.size() || j == S.Marken.size() || Finde(i) == Finde(j)) {
      return false;
    }
    Wurzel[Finde(i)] = Finde(j);
  }
  return true;
}

class BildsvgTest : public OrbelTest {
 protected:
  void Laden(int m, const std::string& Text) {
    Lade(m, Text, false);
    ASSERT_TRUE(Analysevorspiel(true));
    ASSERT_NE(nullptr, Laufstand.Diagramm);
  }

  // Parsen, zeichnen und an jeder Region die Farbe pruefen, dann die Marken der Sterne gegen die
  // Karte der Regionen; Name nennt den Fall. Liefert je Praemisse mit Stern die Zahl ihrer Marken.
  std::map<int, size_t> Pruefen(const std::string& Name) {
    std::map<int, size_t> Marken;
    Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
    std::string Svg = Svg_Bild(B);
    Dokument G;
    EXPECT_TRUE(Parsen(Svg, G)) << Name;
    EXPECT_EQ("svg", G.Wurzel) << Name;
    EXPECT_EQ(0U, G.ViewBox.rfind("0 0 ", 0)) << Name << ": " << G.ViewBox;
    EXPECT_EQ(B.Titel.empty() ? "Das Diagramm" : B.Titel, G.Titel) << Name;
    for (size_t i = 0; i < B.Praemissen.size(); i++) {
      EXPECT_NE(std::string::npos,
                G.Texte.find(std::to_string(i + 1) + ". Praemisse: " + B.Praemissen[i] + "\n"))
          << Name << ": " << B.Praemissen[i];
    }
    Pixelbild Bild;
    std::vector<int> Karte;
    uint32_t Kartenbreite = 0;
    if (!Zeichnen(Svg, Bild) || !Regionskarte(B, Karte, Kartenbreite)) {
      ADD_FAILURE() << Name << ": rsvg-convert zeichnet das Bild nicht";
      return Marken;
    }
    std::vector<Bildpunkt> Orte = Regionsorte(B);
    EXPECT_EQ(B.Regionenzahl(), Orte.size());
    for (uint64_t r = 0; r < B.Regionenzahl() && r < Orte.size(); r++) {
      Anteile A = Zaehlen(Bild, Orte[r], 12);
      double Weiss = static_cast<double>(A.Weiss) / A.Alle;
      if (B.Gestrichen[r]) {
        EXPECT_LT(Weiss, 0.05) << Name << ": Region " << r << " ist gestrichen";
      } else {
        EXPECT_GT(Weiss, 0.4) << Name << ": Region " << r << " ist offen";
      }
    }
    for (const Bildstern& S : B.Sterne) {
      std::string Wer = Name + ": Stern der " + std::to_string(S.Praemisse) + ". Praemisse";
      const std::vector<uint64_t>& R = S.Widerspruechlich() ? S.Regionen : S.Frei;
      const Sterngruppe& Gruppe = G.Sterne["p" + std::to_string(S.Praemisse)];
      Marken[S.Praemisse] = Gruppe.Marken.size();
      std::set<uint64_t> Gedeckt;
      for (const Bildpunkt& m : Gruppe.Marken) {
        std::set<uint64_t> Bei = Regionen_bei(Karte, Kartenbreite, m, 3);
        EXPECT_TRUE(Bei.size() == 1 || Bei.size() == 2)
            << Wer << ": Marke bei " << m.x << ", " << m.y << " in " << Bei.size();
        for (uint64_t r : Bei) {
          EXPECT_TRUE(std::binary_search(R.begin(), R.end(), r))
              << Wer << ": Marke bei " << m.x << ", " << m.y << " in fremder Region " << r;
        }
        Gedeckt.insert(Bei.begin(), Bei.end());
        Anteile A = Zaehlen(Bild, m, 5);
        EXPECT_GE(S.Widerspruechlich() ? A.Rot : A.Schwarz, 8)
            << Wer << ": keine Marke gezeichnet bei " << m.x << ", " << m.y;
      }
      EXPECT_EQ(std::set<uint64_t>(R.begin(), R.end()), Gedeckt) << Wer;
      EXPECT_TRUE(Baum(Gruppe)) << Wer << ": " << Gruppe.Linien.size() << " Linien zwischen "
                                << Gruppe.Marken.size() << " Marken";
      const std::string Beschriftung = (S.Individuum ? S.Name : std::to_string(S.Praemisse)) + "\n";
      size_t Nummern = 0;
      for (size_t i = Gruppe.Texte.find(Beschriftung); i != std::string::npos;
           i = Gruppe.Texte.find(Beschriftung, i + 1)) {
        Nummern += i == 0 || Gruppe.Texte[i - 1] == '\n' ? 1 : 0;
      }
      EXPECT_EQ(S.Individuum ? std::min<size_t>(1, R.size()) : Gruppe.Marken.size(), Nummern)
          << Wer << ": " << Gruppe.Texte;
    }
    return Marken;
  }
};

TEST_F(BildsvgTest, XmlTextMaskiertUndWandeltLatin1) {
  struct Fall {
    std::string Ein;
    std::string Aus;
  };
  const Fall Faelle[] = {
      {"A&B", "A&amp;B"},
      {"x<y>\"z\"", "x&lt;y&gt;&quot;z&quot;"},
      {"B\xC3\xA4ume", "B\xC3\xA4ume"},  // UTF-8 bleibt
      {"B\xE4ume", "B\xC3\xA4ume"},      // Latin-1 wird UTF-8
      {"\xE2\x82", "\xC3\xA2\xC2\x82"},  // abgebrochene Folge: Latin-1
      {"a\x01"
       "b\tc",
       "ab c"},                                      // Steuerzeichen fallen weg, Tab wird Blank
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // Ersatzzeichen sind kein UTF-8
  };
  for (const Fall& F : Faelle) {
    EXPECT_EQ(F.Aus, Xml_Text(F.Ein)) << F.Ein;
  }
}

// Kreise, Ellipsen und Tafel auf erzeugten Aufgaben mit allgemeinen, partikulaeren und
// individuellen Praemissen.
TEST_F(BildsvgTest, ErzeugteAufgabenVonNullBisAchtElementen) {
  for (int n = 1; n <= Hoechstelemente; n++) {
    for (unsigned Saat = 1; Saat <= 3; Saat++) {
      Laden(static_cast<int>(Saat % 2),
            Erzeuge_Aufgabe(static_cast<int>(Saat % 2), n, 2 + n / 2, 0, Saat * 7 + n, "DIAGRAMM"));
      Pruefen(std::to_string(n) + " Elemente, Saat " + std::to_string(Saat));
    }
  }
  Aufgabe("", "Einige M sind M");
  Modus(0);
  ASSERT_TRUE(Analysevorspiel(true));
  Pruefen("ohne Elemente");
}

// Wo zwei freie Regionen eines Sterns eine Grenze teilen, steht ein x fuer beide auf ihr:
// Marken nennt je Praemisse, wie viele ihr Stern hat (Kreise: je Paar eine; Tafel: Nachbarn in
// Zeile oder Spalte).
TEST_F(BildsvgTest, SterneIndividuenWidersprueche) {
  struct Fall {
    const char* Name;
    const char* Elemente;
    const char* Praemissen;
    std::map<int, size_t> Marken;
  };
  const Fall Faelle[] = {
      {"ueber einer, zwei und geteilten Regionen",
       "A\nB\nC",
       "Alle A sind B\nEinige A sind C\nEinige B sind nicht C\nEinige B sind A",
       {{2, 1}, {3, 1}, {4, 1}}},
      {"ein Element, ueber beiden Regionen", "A", "Einige M sind M", {{1, 1}}},
      {"zwei Paare in drei Kreisen", "A\nB\nC", "Einige A sind M\nAlle B UND C sind B", {{1, 2}}},
      {"ueber vielen Regionen", "A\nB\nC\nD", "Einige A ODER B sind nicht W\nAlle C sind D", {}},
      {"Individuum auf der Linie",
       "Menschen\nSterbliche\nSokrates",
       "Sokrates ist ein Individualbegriff\nAlle Sokrates sind Menschen",
       {{1, 1}}},
      {"Individuen",
       "Menschen\nSterbliche\nSokrates\nPlaton",
       "Sokrates ist ein Individualbegriff\nAlle Sokrates sind Menschen\nAlle Sokrates sind "
       "Sterbliche\nPlaton ist ein Individualbegriff\nAlle Platon sind Menschen",
       {}},
      {"widerspruechlich", "A\nB", "Einige A sind B\nAlle A sind nicht B", {{1, 1}}},
      {"widerspruechlich in der Tafel",
       "A\nB\nC\nD\nE",
       "Einige A UND B sind E\nAlle A sind nicht B\nAlle C sind D",
       {{1, 2}}},
      {"Tafel von acht Elementen: 4 mal 16 Zellen",
       "A\nB\nC\nD\nE\nF\nG\nH",
       "Einige A sind B\nAlle C UND D UND E UND F UND G UND H sind C",
       {{1, 32}}},
      {"Namen mit & < und Umlauten",
       "A&B\nx<y\nB\xC3\xA4ume",
       "Einige A&B sind x<y\nAlle B\xC3\xA4ume sind x<y",
       {{1, 1}}},
  };
  for (const Fall& F : Faelle) {
    Aufgabe(F.Elemente, F.Praemissen);
    Zeilen_anhaengen(Laufstand.KoListe, (std::string("Fall: ") + F.Name).c_str());
    Modus(0);
    ASSERT_TRUE(Analysevorspiel(true)) << F.Name;
    std::map<int, size_t> Marken = Pruefen(F.Name);
    for (auto [Praemisse, Zahl] : F.Marken) {
      EXPECT_EQ(Zahl, Marken[Praemisse]) << F.Name << ": " << Praemisse << ". Praemisse";
    }
  }
}

// Bild mit allen Regionen gestrichen, ohne Sterne: jede Region ist eine schraffierte Flaeche
// zwischen schwarzen Raendern. Um jeden Regionsort liegen 18 Einheiten in jeder Richtung kein Rand;
// die Fuellung von einem Ort erreicht keinen anderen (die Regionen sind getrennt), und im
// Rahmen der Welt gibt es keine weitere Flaeche (keine Region zerfaellt in Stuecke): bei vier
// Ellipsen genau 16 zusammenhaengende Regionen.
TEST_F(BildsvgTest, KreiseUndEllipsenSindVennDiagramme) {
  for (int n = 1; n <= 4; n++) {
    std::string Elemente;
    std::string Praemissen;
    for (int k = 0; k < n; k++) {
      Elemente += std::string(1, static_cast<char>('A' + k)) + "\n";
      Praemissen += "Einige " + std::string(1, static_cast<char>('A' + k)) + " sind M\n";
    }
    Aufgabe(Elemente.c_str(), Praemissen.c_str());
    Modus(0);
    ASSERT_TRUE(Analysevorspiel(true));
    Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
    std::fill(B.Gestrichen.begin(), B.Gestrichen.end(), true);
    B.Sterne.clear();
    Pixelbild Bild;
    ASSERT_TRUE(Zeichnen(Svg_Bild(B), Bild));
    std::vector<Bildpunkt> Orte = Regionsorte(B);
    std::vector<int> Feld(static_cast<size_t>(Bild.Breite) * Bild.Hoehe, 0);
    for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
      EXPECT_EQ(0, Zaehlen(Bild, Orte[r], 18).Schwarz)
          << n << " Elemente: ein Rand nahe am Ort der Region " << r;
      int Marke =
          Feld[static_cast<size_t>(Orte[r].y) * Bild.Breite + static_cast<size_t>(Orte[r].x)];
      EXPECT_EQ(0, Marke) << n << " Elemente: Region " << r << " haengt mit Region " << Marke - 1
                          << " zusammen";
      Fuellen(Bild, Feld, Orte[r], static_cast<int>(r) + 1);
    }
    // Der Rahmen: die Flaeche der Region 0 reicht bis an ihn.
    int x0 = static_cast<int>(Bild.Breite);
    int y0 = static_cast<int>(Bild.Hoehe);
    int x1 = 0;
    int y1 = 0;
    for (int y = 0; y < static_cast<int>(Bild.Hoehe); y++) {
      for (int x = 0; x < static_cast<int>(Bild.Breite); x++) {
        if (Feld[static_cast<size_t>(y) * Bild.Breite + static_cast<size_t>(x)] == 1) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
      }
    }
    int Weitere = 0;
    for (int y = y0; y <= y1; y++) {
      for (int x = x0; x <= x1; x++) {
        // Kleine Flaechen sind Loecher in Buchstaben der Namen, keine Stuecke einer Region.
        if (Fuellen(Bild, Feld, {static_cast<double>(x), static_cast<double>(y)}, -1) > 60) {
          Weitere++;
        }
      }
    }
    EXPECT_EQ(0, Weitere) << n << " Elemente: eine Region zerfaellt in Stuecke";
  }
}

TEST_F(BildsvgTest, OrbelSvgWieDasProtokoll) {
  Aufgabe("A\nB", "Alle A sind B");
  Modus(0);
  Analyse_ausfuehren(Analyse::Bild);
  EXPECT_TRUE(Laufstand.Letzte_Bildablage.Gespeichert);
  std::string Svg = Datei_lesen("orbel.svg");
  Dokument G;
  EXPECT_TRUE(Parsen(Svg, G));
  EXPECT_NE(std::string::npos, Ausgabe().find("\nBild gespeichert in orbel.svg\n\n"));
  struct stat Info;
  ASSERT_EQ(0, stat("orbel.svg", &Info));
  EXPECT_EQ(0, Info.st_mode & 0022 & ~(0666 & ~umask(umask(0))));
  // Ein Verweis wird nicht verfolgt und bleibt, ein Verzeichnis ebenso; die Meldung sagt es.
  struct Fall {
    const char* Was;
    const char* Grund;
  };
  const Fall Faelle[] = {{"verweis", "ist ein symbolischer Verweis"},
                         {"verzeichnis", "ist keine gewoehnliche Datei"}};
  for (const Fall& F : Faelle) {
    std::filesystem::remove("orbel.svg");
    Datei_schreiben("ziel.txt", "bleibt");
    if (std::string(F.Was) == "verweis") {
      std::filesystem::create_symlink("ziel.txt", "orbel.svg");
    } else {
      std::filesystem::create_directory("orbel.svg");
    }
    Ausgabe_leeren();
    Laufstand.Aufgabe_geaendert = true;
    Analyse_ausfuehren(Analyse::Bild);
    EXPECT_TRUE(Laufstand.Letzte_Bildablage.Fehlgeschlagen) << F.Was;
    EXPECT_NE(std::string::npos,
              Ausgabe().find(std::string("\nDas Bild liess sich nicht speichern: orbel.svg ") +
                             F.Grund + "!\n\n"))
        << F.Was << ": " << Ausgabe();
    EXPECT_EQ("bleibt", Datei_lesen("ziel.txt"));
    std::filesystem::remove_all("orbel.svg");
  }
  // Ueber acht Elementen kein Bild, eine Zeile sagt es.
  Lade(1, Erzeuge_Aufgabe(1, 9, 4, 0, 3, "DIAGRAMM"), false);
  Analyse_ausfuehren(Analyse::Bild);
  EXPECT_NE(std::string::npos,
            Ausgabe().find("Ein Bild in orbel.svg wird bis zu 8 Grundelementen gezeichnet; hier "
                           "sind es 9.\n\n"));
  EXPECT_FALSE(std::filesystem::exists("orbel.svg"));
  // Die Hilfsdateien sind fort.
  for (const auto& E : std::filesystem::directory_iterator(".")) {
    EXPECT_EQ(std::string::npos, E.path().filename().string().find("orbel.svg.")) << E.path();
  }
}

}  // namespace
