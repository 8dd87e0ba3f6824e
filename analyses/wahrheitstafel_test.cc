// Die Wahrheitstafel: auf erzeugten Aufgaben der Aussagenlogik sagt sie von jeder Konklusion
// dasselbe wie der Konklusionentest, ihre markierten Zeilen sind genau die Belegungen des
// Tautologietests, und jede Zeile ist eine andere Belegung; jede Zeile des Berichts hat
// hoechstens 80 Zeichen, auch mit langen Namen und vielen Praemissen (die Tafel in Teilen, jeder
// mit allen Belegungen, jede Formel in genau einem); dazu die Modusregel.

#include "analyses/wahrheitstafel.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class WahrheitstafelTest : public OrbelTest {};

// Die Zeilen eines Berichts ab seiner Ueberschrift bis zur naechsten Ueberschrift.
std::vector<std::string> Zeilen_nach(const std::string& Text, const std::string& Kopf) {
  std::vector<std::string> Z;
  size_t Pos = Text.find(Kopf + "\n");
  if (Pos == std::string::npos) {
    return Z;
  }
  std::istringstream Ein(Text.substr(Pos));
  for (std::string L; std::getline(Ein, L);) {
    Z.push_back(L);
  }
  return Z;
}

TEST_F(WahrheitstafelTest, WieKonklusionentestUndTautologietest) {
  for (int Saat = 1; Saat <= 80; Saat++) {
    int n = 1 + Saat % 8;
    Lade(2,
         Erzeuge_Aufgabe(2, n, Saat % 5, 1 + Saat % 3, static_cast<unsigned>(Saat),
                         "WAHRHEITSTAFEL"),
         false);
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Wahrheitstafel);
    ASSERT_EQ(0, Laufstand.Fehler) << Saat;
    std::vector<std::string> Tafel = Zeilen_nach(Ausgabe(), "Wahrheitstafel:");
    ASSERT_GT(Tafel.size(), 4U) << Saat;
    // Zeilen der Tafel: "  Nr  W  F | ... *"; die Nummer zaehlt von 1 ohne Luecke.
    uint64_t Zeilen = uint64_t{1} << Laufstand.Diagrammelemente;
    std::set<std::string> Markiert;
    std::set<std::string> Belegungen;
    for (uint64_t z = 0; z < Zeilen; z++) {
      const std::string& L = Tafel[4 + z];
      std::istringstream Ein(L);
      uint64_t Nr = 0;
      Ein >> Nr;
      ASSERT_EQ(z + 1, Nr) << Saat << ": " << L;
      uint64_t r = 0;
      for (int k = 0; k < Laufstand.Diagrammelemente; k++) {
        std::string W;
        Ein >> W;
        ASSERT_TRUE(W == "W" || W == "F") << L;
        r |= W == "W" ? uint64_t{1} << k : 0;
      }
      std::string Text = Belegungstext(r);
      EXPECT_TRUE(Belegungen.insert(Text).second) << Saat << ": zweimal " << Text;
      if (L.back() == '*') {
        Markiert.insert(" -  " + Text);
      }
    }
    // Die Urteile je Konklusion gegen den Konklusionentest.
    std::vector<std::string> Urteile_der_Tafel;
    for (const std::string& L : Tafel) {
      if (L.rfind("   folgt", 0) == 0) {
        Urteile_der_Tafel.push_back(L);
      }
    }
    ASSERT_EQ(Laufstand.Aufgabenmodell.Konklusionen.size(), Urteile_der_Tafel.size()) << Saat;
    for (size_t i = 0; i < Laufstand.Aufgabenmodell.Konklusionen.size(); i++) {
      Boolean folgt = Konklusiontest(Laufstand.Aufgabenmodell.Konklusionen[i]);
      EXPECT_EQ(folgt, Urteile_der_Tafel[i].rfind("   folgt:", 0) == 0)
          << "Saat " << Saat << ", " << i + 1 << ". Konklusion: " << Urteile_der_Tafel[i];
    }
    // Die markierten Zeilen gegen den Tautologietest.
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Widerspruchstest);
    std::set<std::string> Tautologie;
    for (const std::string& L : Zeilen_nach(Ausgabe(), "Tautologietest:")) {
      if (L.rfind(" -  ", 0) == 0 && L != " -  Keine Moeglichkeit") {
        Tautologie.insert(L);
      }
    }
    EXPECT_EQ(Tautologie, Markiert) << "Saat " << Saat;
  }
}

// Die Bloecke eines Berichts: Folgen von Zeilen zwischen Leerzeilen.
std::vector<std::vector<std::string>> Bloecke(const std::vector<std::string>& Zeilen) {
  std::vector<std::vector<std::string>> B(1);
  for (const std::string& Z : Zeilen) {
    if (Z.empty()) {
      if (!B.back().empty()) {
        B.emplace_back();
      }
    } else {
      B.back().push_back(Z);
    }
  }
  return B;
}

TEST_F(WahrheitstafelTest, JedeZeileInAchtzigSpalten) {
  struct Fall {
    int Aussagen;
    size_t Namenslaenge;
    int Praemissen;
  };
  const Fall Faelle[] = {
      {8, 1, 30},  // viele Formeln: die Tafel in Teilen
      {8, 12, 6},  // lange Namen: G1, ... als Koepfe, lange Formeln im Schluessel
      {3, 30, 3},  // wenige lange Namen
      {2, 90, 1},  // ein Name laenger als eine Zeile
  };
  for (const Fall& F : Faelle) {
    std::string Name = std::to_string(F.Aussagen) + " Aussagen, Namen aus " +
                       std::to_string(F.Namenslaenge) + " Zeichen";
    std::vector<std::string> Namen;
    std::string Elemente;
    for (int k = 0; k < F.Aussagen; k++) {
      Namen.push_back(std::string(F.Namenslaenge, "abcdeghk"[k]));  // "f" und "t" sind Konstanten
      Elemente += Namen.back() + "\n";
    }
    auto N = [&](int i) { return Namen[static_cast<size_t>(i % F.Aussagen)]; };
    std::string Praemissen;
    for (int i = 0; i < F.Praemissen; i++) {
      Praemissen += N(i) + " => " + N(i + 1) + " + - ( " + N(i + 2) + " & " + N(i + 3) + " )\n";
    }
    std::string Konklusionen = N(0) + " => " + N(1) + "\n" + N(1) + " + - " + N(0) + "\n";
    Modus(2);
    Aufgabe(Elemente.c_str(), Praemissen.c_str(), Konklusionen.c_str());
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Wahrheitstafel);
    ASSERT_EQ(0, Laufstand.Fehler) << Name;
    std::vector<std::string> Bericht = Zeilen_nach(Ausgabe(), "Wahrheitstafel:");
    for (const std::string& Z : Bericht) {
      EXPECT_LE(Z.size(), 80U) << Name << ": " << Z;
    }
    // Die Teile: Bloecke, deren zweite Zeile mit der Nummer 1 beginnt. Jeder hat alle
    // Belegungen mit denselben Werten der Aussagen und derselben Marke; jede Formel steht in
    // genau einem Kopf.
    uint64_t Zeilen = uint64_t{1} << F.Aussagen;
    std::vector<std::vector<std::string>> Teile;
    for (const std::vector<std::string>& B : Bloecke(Bericht)) {
      if (B.size() > 1 && B[1].find_first_not_of(' ') == B[1].find("1  ")) {
        Teile.push_back(B);
      }
    }
    ASSERT_FALSE(Teile.empty()) << Name;
    std::multiset<std::string> Koepfe;
    for (const std::vector<std::string>& T : Teile) {
      ASSERT_EQ(Zeilen + 1, T.size()) << Name;
      std::istringstream Kopf(T[0].substr(T[0].find('|') + 1));
      for (std::string K; Kopf >> K;) {
        if (K != "|") {
          Koepfe.insert(K);
        }
      }
      for (uint64_t z = 0; z < Zeilen; z++) {
        const std::string& Erste = Teile[0][z + 1];
        const std::string& Diese = T[z + 1];
        EXPECT_EQ(Erste.substr(0, Erste.find('|')), Diese.substr(0, Diese.find('|')))
            << Name << ", Zeile " << z + 1;
        EXPECT_EQ(Erste.back() == '*', Diese.back() == '*') << Name << ", Zeile " << z + 1;
      }
    }
    std::multiset<std::string> Soll;
    for (int i = 1; i <= F.Praemissen; i++) {
      Soll.insert("P" + std::to_string(i));
    }
    Soll.insert({"K1", "K2"});
    EXPECT_EQ(Soll, Koepfe) << Name;
    EXPECT_EQ(F.Praemissen > 10, Teile.size() > 1) << Name;
  }
}

// Sehr viele Formeln: die Tafel endet an der Grenze ihres Berichtsabschnitts, eine Zeile sagt,
// wie viele Zeilen fehlen, und die Urteile ueber die Konklusionen folgen doch.
TEST_F(WahrheitstafelTest, VieleFormelnAnDerGrenzeAbgeschnitten) {
  std::string Praemissen;
  for (int i = 0; i < 700; i++) {
    Praemissen += "a + b + c + d + e + g + h + - k\n";
  }
  Modus(2);
  Aufgabe("a\nb\nc\nd\ne\ng\nh\nk", Praemissen.c_str(), "a => b");
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Wahrheitstafel);
  std::string Text = Ausgabe();
  size_t Ende = Text.find("\nDie Wahrheitstafel ist nach 10000 Zeilen abgeschnitten: ");
  ASSERT_NE(std::string::npos, Ende) << Text.substr(Text.size() - 500);
  EXPECT_NE(std::string::npos,
            Text.find(" weitere Zeilen ausgelassen.\n\n  *  alle Praemissen gelten\n\n"
                      "1. Konklusion: a => b\n   folgt nicht: in Zeile 65 ",
                      Ende));
}

// Ausserhalb der Aussagenlogik sagt eine Zeile, dass es keine Tafel gibt.
TEST_F(WahrheitstafelTest, NurInDerAussagenlogik) {
  for (int m = 0; m < 2; m++) {
    Modus(m);
    Aufgabe("A\nB", m == 0 ? "Alle A sind B" : "A < B");
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Wahrheitstafel);
    EXPECT_EQ(
        "Wahrheitstafel:\n---------------\n\nEine Wahrheitstafel gibt es nur in der "
        "Aussagenlogik.\n\n",
        Ausgabe());
  }
}

}  // namespace
