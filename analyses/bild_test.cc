// Das Bild des Diagramms: Tafel und Kreise zeigen so viele "X", "*" und "." wie das Diagramm
// gestrichene, besternte (nicht gestrichene) und offene Regionen hat, auf erzeugten Aufgaben
// in allen drei Modi; dazu die Grenze von sechs Grundelementen.

#include "analyses/bild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/diagramm.h"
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
  bool operator==(const Zahlen& B) const {
    return Gestrichen == B.Gestrichen && Besternt == B.Besternt && Offen == B.Offen;
  }
};

std::ostream& operator<<(std::ostream& aus, const Zahlen& Z) {
  return aus << Z.Gestrichen << " X, " << Z.Besternt << " *, " << Z.Offen << " .";
}

void Zaehlen(char c, Zahlen& Z) {
  Z.Gestrichen += c == 'X' ? 1 : 0;
  Z.Besternt += c == '*' ? 1 : 0;
  Z.Offen += c == '.' ? 1 : 0;
}

class BildTest : public OrbelTest {
 protected:
  void Lade(int m, const std::string& Text) {
    Aufgabe_loeschen();
    Datei_schreiben("erzeugt.orb", Text);
    PEingabe.open("erzeugt.orb");
    ASSERT_TRUE(Lade_Aufgabe());
    PEingabe.close();
    PEingabe.clear();
    Modus(m);
    changes = true;
  }
};

TEST_F(BildTest, ZeichenZaehlenWieDieRegionenDesDiagramms) {
  for (int Saat = 1; Saat <= 90; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 1 + Saat % 6;
      Lade(m, Erzeuge_Aufgabe(m, n, 1 + Saat % 7, 1, static_cast<unsigned>(Saat), "DIAGRAMM"));
      Ausgabe_leeren();
      Diagrammbild();
      ASSERT_EQ(0, Fehler) << Saat << "/" << m;
      ASSERT_EQ(n, Beganz);
      Zahlen Soll;
      for (uint64_t r = 0; r < Diagramm->Regionenzahl; r++) {
        Zaehlen(Diagramm->Region_gestrichen(r) ? 'X'
                : Diagramm->Region_gesternt(r) ? '*'
                                               : '.',
                Soll);
      }
      // Tafel: die letzten Felder jeder Zeile nach den Spaltenkoepfen sind die Zeichen.
      std::vector<std::string> T = Tafel();
      size_t Spaltenelemente = static_cast<size_t>(n / 2);
      size_t Spalten = size_t{1} << Spaltenelemente;
      ASSERT_EQ(Spaltenelemente + (size_t{1} << (n - n / 2)), T.size()) << Saat;
      Zahlen Ist;
      for (size_t z = Spaltenelemente; z < T.size(); z++) {
        std::istringstream Ein(T[z]);
        std::vector<std::string> Felder;
        for (std::string F; Ein >> F;) {
          Felder.push_back(F);
        }
        ASSERT_GE(Felder.size(), Spalten) << T[z];
        for (size_t s = Felder.size() - Spalten; s < Felder.size(); s++) {
          ASSERT_EQ(1U, Felder[s].size()) << T[z];
          Zaehlen(Felder[s][0], Ist);
        }
      }
      EXPECT_EQ(Soll, Ist) << "Tafel, Saat " << Saat << ", Modus " << m;
      // Der Bericht enthaelt die Tafel unveraendert.
      std::string Text = Ausgabe();
      for (const std::string& Z : T) {
        EXPECT_NE(std::string::npos, Text.find(Z + "\n")) << Z;
      }
      if (n > Kreiselemente) {
        continue;
      }
      // Kreise: im Rahmen die Zeichen; in der Namenszeile oben nur das der Region 0 (an
      // fester Stelle), die Namenszeile unten (drei Elemente) hat keines.
      std::vector<std::string> K = Kreise();
      Zahlen Kreiszahl;
      size_t Letzte = K.size() - (n == 3 ? 3 : 2);
      for (size_t z = 1; z <= Letzte; z++) {
        ASSERT_EQ("  | ", K[z].substr(0, 4)) << K[z];
        if (z == 1) {
          Zaehlen(K[z][4], Kreiszahl);
          continue;
        }
        for (char c : K[z]) {
          Zaehlen(c, Kreiszahl);
        }
      }
      EXPECT_EQ(Soll, Kreiszahl) << "Kreise, Saat " << Saat << ", Modus " << m;
    }
  }
}

TEST_F(BildTest, UeberSechsGrundelementenEineZeile) {
  Lade(1, Erzeuge_Aufgabe(1, 7, 3, 0, 1, "DIAGRAMM"));
  Ausgabe_leeren();
  Diagrammbild();
  std::string Text = Ausgabe();
  EXPECT_NE(std::string::npos,
            Text.find("Das Diagramm:\n-------------\n\nEin Bild wird bis zu 6 Grundelementen "
                      "gezeichnet; hier sind es 7.\n\n"))
      << Text;
}

}  // namespace
