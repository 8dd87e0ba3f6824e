// Das Bild des Diagramms: Tafel und Kreise zeigen so viele "X", Sternmarken und "." wie das
// Diagramm gestrichene, besternte (nicht gestrichene) und offene Regionen hat, jede
// Praemissennummer in so vielen Zellen, wie ihr Stern freie Regionen hat, auf erzeugten
// Aufgaben in allen drei Modi; die Breite der Tafel; die Grenze von sechs Grundelementen; die
// Grenze der Sterne, die ein Bild zeigt.

#include "analyses/bild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/bildinhalt.h"
#include "engine/diagramm.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

struct Zahlen {
  uint64_t Gestrichen = 0;
  uint64_t Besternt = 0;
  uint64_t Offen = 0;
  std::map<std::string, uint64_t> Je_Marke;  // "2", "i3": in so vielen Regionen
  bool operator==(const Zahlen& B) const {
    return Gestrichen == B.Gestrichen && Besternt == B.Besternt && Offen == B.Offen &&
           Je_Marke == B.Je_Marke;
  }
};

std::ostream& operator<<(std::ostream& aus, const Zahlen& Z) {
  aus << Z.Gestrichen << " X, " << Z.Besternt << " besternt, " << Z.Offen << " .";
  for (const auto& [M, Anzahl] : Z.Je_Marke) {
    aus << ", " << M << " in " << Anzahl;
  }
  return aus;
}

// Eine Zelle: "X", "." oder Marken wie "1 i3" (in den Kreisen auch gekuerzt: "1~").
void Zaehlen(const std::string& Zelle, Zahlen& Z, Boolean ganz = true) {
  if (Zelle == "X") {
    Z.Gestrichen++;
  } else if (Zelle == ".") {
    Z.Offen++;
  } else {
    Z.Besternt++;
    std::istringstream Ein(Zelle);
    for (std::string M; ganz && Ein >> M;) {
      Z.Je_Marke[M]++;
    }
  }
}

// Die Zellen einer Zeile der Tafel: Felder, die mindestens zwei Blanks trennen; die letzten
// Spalten davon (davor stehen die Koepfe).
std::vector<std::string> Zellen(const std::string& Zeile, size_t Spalten) {
  std::vector<std::string> Felder;
  size_t i = Zeile.find_first_not_of(' ');
  while (i != std::string::npos) {
    size_t Ende = Zeile.find("  ", i);
    Felder.push_back(Zeile.substr(i, Ende == std::string::npos ? std::string::npos : Ende - i));
    i = Ende == std::string::npos ? Ende : Zeile.find_first_not_of(' ', Ende);
  }
  if (Felder.size() < Spalten) {
    return {};
  }
  return std::vector<std::string>(Felder.end() - static_cast<long>(Spalten), Felder.end());
}

// Die Marken einer Zeile der Kreise: "X", "." oder Nummern wie "1 i3" (je ein Blank dazwischen,
// gekuerzt mit "~"); Raender bestehen aus anderen Zeichen.
std::vector<std::string> Kreismarken(const std::string& Z) {
  auto Nummernzeichen = [](char c) { return c == 'i' || c == '~' || (c >= '0' && c <= '9'); };
  std::vector<std::string> Marken;
  for (size_t i = 0; i < Z.size(); i++) {
    if (Z[i] == 'X' || Z[i] == '.') {
      Marken.push_back(std::string(1, Z[i]));
    } else if (Nummernzeichen(Z[i])) {
      size_t j = i;
      while (j < Z.size() && (Nummernzeichen(Z[j]) ||
                              (Z[j] == ' ' && j + 1 < Z.size() && Nummernzeichen(Z[j + 1])))) {
        j++;
      }
      Marken.push_back(Z.substr(i, j - i));
      i = j - 1;
    }
  }
  return Marken;
}

class BildTest : public OrbelTest {
 protected:
  void Lade(int m, const std::string& Text) {
    Aufgabe_loeschen();
    Datei_schreiben("erzeugt.orb", Text);
    Laufstand.Aufgabeneingabe.open("erzeugt.orb");
    ASSERT_TRUE(Lade_Aufgabe());
    Laufstand.Aufgabeneingabe.close();
    Laufstand.Aufgabeneingabe.clear();
    Modus(m);
    Laufstand.Aufgabe_geaendert = true;
  }

  Zahlen Soll() {
    Zahlen Z;
    for (uint64_t r = 0; r < Laufstand.Diagramm->Regionenzahl; r++) {
      Zaehlen(Laufstand.Diagramm->Region_gestrichen(r) ? "X"
              : Laufstand.Diagramm->Region_gesternt(r) ? "*"
                                                       : ".",
              Z, false);
    }
    return Z;
  }
};

TEST_F(BildTest, ZeichenZaehlenWieDieRegionenDesDiagramms) {
  for (int Saat = 1; Saat <= 90; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 1 + Saat % 6;
      Lade(m, Erzeuge_Aufgabe(m, n, 1 + Saat % 7, 1, static_cast<unsigned>(Saat), "DIAGRAMM"));
      Ausgabe_leeren();
      Analyse_ausfuehren(Analyse::Bild);
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      ASSERT_EQ(n, Laufstand.Diagrammelemente);
      Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
      Zahlen Erwartet = Soll();
      for (const Bildstern& S : B.Sterne) {
        if (!S.Frei.empty()) {
          Erwartet.Je_Marke[(S.Individuum ? "i" : "") + std::to_string(S.Praemisse)] =
              S.Frei.size();
        }
      }
      // Tafel: die letzten Felder jeder Zeile nach den Spaltenkoepfen sind die Zellen.
      std::vector<std::string> T = Tafel(B);
      size_t Spaltenelemente = static_cast<size_t>(n / 2);
      size_t Spalten = size_t{1} << Spaltenelemente;
      ASSERT_EQ(Spaltenelemente + (size_t{1} << (n - n / 2)), T.size()) << Saat;
      Zahlen Ist;
      for (size_t z = Spaltenelemente; z < T.size(); z++) {
        std::vector<std::string> Z = Zellen(T[z], Spalten);
        ASSERT_EQ(Spalten, Z.size()) << T[z];
        for (const std::string& Zelle : Z) {
          Zaehlen(Zelle, Ist);
        }
      }
      EXPECT_EQ(Erwartet, Ist) << "Tafel, Saat " << Saat << ", Modus " << m;
      // Der Bericht enthaelt die Tafel unveraendert.
      std::string Text = Ausgabe();
      for (const std::string& Z : T) {
        EXPECT_NE(std::string::npos, Text.find(Z + "\n")) << Z;
      }
      if (n > Kreiselemente) {
        continue;
      }
      // Kreise: im Rahmen je Region eine Marke; Raender und Namen bestehen aus anderen
      // Zeichen. In der Namenszeile oben steht nur die Marke der Region 0 (am Anfang), die
      // Namenszeile unten (drei Elemente) hat keine.
      std::vector<std::string> K = Kreise(B);
      Zahlen Kreiszahl;
      size_t Letzte = K.size() - (n == 3 ? 3 : 2);
      for (size_t z = 1; z <= Letzte; z++) {
        ASSERT_EQ("  | ", K[z].substr(0, 4)) << K[z];
        std::string Innen = K[z].substr(4);
        if (z == 1) {
          Innen = Innen.substr(0, Innen.find("  "));
        }
        for (const std::string& M : Kreismarken(Innen)) {
          Zaehlen(M, Kreiszahl, false);
        }
      }
      EXPECT_EQ(Soll(), Kreiszahl) << "Kreise, Saat " << Saat << ", Modus " << m;
    }
  }
}

// Bis sechs Grundelemente passt die Tafel in 80 Spalten, auch mit langen Namen: dann
// tragen die Koepfe Nummern, und der Schluessel nennt jedes Element. Kurze Namen mit einem
// Strich als Verneinung, wo nur "NICHT- " zu breit ist.
TEST_F(BildTest, TafelPasstInAchtzigSpalten) {
  const std::string Namen[] = {"Menschenaffenverwandtschaft",
                               "Lebewesen",
                               "Sterbliche",
                               "Griechen",
                               "Philosophen",
                               "Athener"};
  for (int n = 1; n <= Bildelemente; n++) {
    std::string Elemente;
    std::string Praemissen;
    for (int k = 0; k < n; k++) {
      Elemente += Namen[k] + "\n";
      Praemissen += k + 1 < n ? "Alle " + Namen[k] + " sind " + Namen[k + 1] + "\n"
                              : "Einige " + Namen[0] + " sind nicht " + Namen[k] + "\n";
    }
    Aufgabe(Elemente.c_str(), Praemissen.c_str());
    Modus(0);
    Analyse_ausfuehren(Analyse::Bild);
    ASSERT_EQ(0, Laufstand.Fehler);
    ASSERT_EQ(n, Laufstand.Diagrammelemente);
    Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
    for (const std::string& Z : Tafel(B)) {
      EXPECT_LE(Z.size(), Zeilenbreite) << n << ": " << Z;
    }
    std::vector<std::string> S = Tafelschluessel(B);
    Kopfart Art = Koepfe_der_Tafel(B);
    EXPECT_EQ(Art == Kopfart::Namen, S.empty());
    if (Art == Kopfart::Nummern) {
      ASSERT_EQ(static_cast<size_t>(n) + 1, S.size());
      EXPECT_EQ("   " + std::to_string(n) + "  " + Namen[n - 1], S.back());
    }
    if (n == 1 || n == Bildelemente) {
      EXPECT_EQ(n == 1 ? Kopfart::Namen : Kopfart::Nummern, Art) << n;
    }
  }
}

TEST_F(BildTest, KurzeKoepfeMitStrich) {
  Aufgabe("A\nB\nC\nD\nE\nF", "Alle A sind B\nEinige C sind nicht D\nAlle E sind F");
  Modus(0);
  Analyse_ausfuehren(Analyse::Bild);
  Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
  EXPECT_EQ(Kopfart::Kurz, Koepfe_der_Tafel(B));
  std::vector<std::string> T = Tafel(B);
  EXPECT_EQ("            -D  -D  -D  -D   D   D   D   D", T[0]);
  EXPECT_EQ("  -A  B  C   2   2   2   X   X   .   .   .", T[5]);
  EXPECT_EQ(std::vector<std::string>{"  In den Koepfen steht -X fuer NICHT- X."},
            Tafelschluessel(B));
}

// Mehr Sterne, als das Bild zeigt (bericht: BILDSTERNE): die Tafel nennt die ersten und zaehlt
// die weiteren je Region ("+n"), Legende und SVG-Bild sagen, wie viele fehlen, das SVG-Bild
// zeichnet nur die ersten und listet die Praemissen bis zur Grenze eines Berichtsabschnitts.
// Bis zur Grenze bleibt alles, wie es war. Jede Region traegt so viele Sterne, wie in ihr frei
// sind: "Einige A sind B" hat eine freie Region, "Einige B sind C" auch, "Einige A sind C" keine
// ("Alle A sind nicht C").
TEST_F(BildTest, VieleSterneBisZurGrenzeDesBildes) {
  const char* const Formen[] = {"Einige A sind B", "Einige B sind C", "Einige A sind C"};
  for (uint64_t k : {BILDSTERNE, BILDSTERNE + 1, BERICHTSZEILEN + 50}) {
    std::string Praemissen = "Alle A sind nicht C\n";
    for (uint64_t i = 0; i < k; i++) {
      Praemissen += std::string(Formen[i % 3]) + "\n";
    }
    Aufgabe("A\nB\nC", Praemissen.c_str());
    Modus(0);
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Bild);
    ASSERT_EQ(0, Laufstand.Fehler) << k;
    std::string Text = Ausgabe();
    ASSERT_NE(std::string::npos, Text.find("Das Diagramm:"));
    Text = Text.substr(Text.find("Das Diagramm:"));
    std::string Svg = Datei_lesen("orbel.svg");
    EXPECT_LT(Text.size(), size_t{64} << 10) << k;
    EXPECT_LT(Svg.size(), size_t{2} << 20) << k;
    Bildinhalt B = Bildinhalt_lesen(Laufstand.Aufgabenmodell, *Laufstand.Diagramm);
    // Die Tafel: Marken und Zaehler zusammen sind die freien Sterne aller Regionen.
    uint64_t Frei = 0;
    uint64_t Gezaehlt = 0;
    for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
      std::istringstream Ein(Marke(B, r));
      for (std::string M; Ein >> M;) {
        Gezaehlt += M[0] == '+' ? std::stoull(M.substr(1)) : M == "X" || M == "." ? 0 : 1;
      }
    }
    for (uint64_t i = 0; i < k; i++) {
      Frei += i % 3 < 2 ? 1 : 0;
    }
    EXPECT_EQ(Frei, Gezaehlt) << k;
    uint64_t Weitere = k > BILDSTERNE ? k - BILDSTERNE : 0;
    uint64_t Widersprueche = 0;
    for (uint64_t i = BILDSTERNE; i < k; i++) {
      Widersprueche += i % 3 == 2 ? 1 : 0;
    }
    std::string Hinweis =
        "Das Bild zeigt die Sterne der ersten 100 Praemissen mit Stern (bis "
        "zur 101. Praemisse); ausgelassene Sterne: " +
        std::to_string(Weitere) +
        (Widersprueche > 0
             ? ", davon ganz in gestrichenen Regionen: " + std::to_string(Widersprueche)
             : "") +
        ".";
    EXPECT_EQ(Weitere > 0 ? Hinweis : "", Sterngrenzhinweis(B)) << k;
    std::string Worte;
    std::istringstream Ein(Text);
    for (std::string W; Ein >> W;) {
      Worte += (Worte.empty() ? "" : " ") + W;
    }
    EXPECT_EQ(Weitere > 0, Worte.find(Hinweis) != std::string::npos) << Text;
    EXPECT_EQ(Weitere > 0,
              Text.find("\n  +n: in der Region liegen n weitere Sterne") != std::string::npos)
        << Text;
    Boolean Zaehler = false;
    for (size_t i = Text.find(" +"); i != std::string::npos; i = Text.find(" +", i + 1)) {
      Zaehler = Zaehler || (i + 2 < Text.size() && std::isdigit(Text[i + 2]) != 0);
    }
    EXPECT_EQ(Weitere > 0, Zaehler) << Text;
    // Das SVG-Bild: die Gruppen der ersten Sterne, die Praemissen bis zur Grenze.
    size_t Gruppen = 0;
    for (size_t i = Svg.find("<g class=\"stern\""); i != std::string::npos;
         i = Svg.find("<g class=\"stern\"", i + 1)) {
      Gruppen++;
    }
    EXPECT_EQ(std::min(k, BILDSTERNE), Gruppen) << k;
    EXPECT_EQ(Weitere > 0, Svg.find(Hinweis) != std::string::npos) << k;
    std::string Liste =
        "Die Liste der Praemissen ist nach 10000 Zeilen abgeschnitten: 51 "
        "weitere Zeilen ausgelassen.";
    EXPECT_EQ(k + 1 > BERICHTSZEILEN, Svg.find(Liste) != std::string::npos) << k;
    EXPECT_EQ(std::string::npos, Svg.find(">10001. Praemisse: ")) << k;
    EXPECT_NE(std::string::npos,
              Svg.find(">" + std::to_string(std::min(k + 1, BERICHTSZEILEN)) + ". Praemisse: "))
        << k;
  }
}

TEST_F(BildTest, UeberSechsGrundelementenEineZeile) {
  Lade(1, Erzeuge_Aufgabe(1, 7, 3, 0, 1, "DIAGRAMM"));
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Bild);
  std::string Text = Ausgabe();
  EXPECT_NE(std::string::npos,
            Text.find("Das Diagramm:\n-------------\n\nEin Bild wird bis zu 6 Grundelementen "
                      "gezeichnet; hier sind es 7.\n\n"))
      << Text;
}

}  // namespace
