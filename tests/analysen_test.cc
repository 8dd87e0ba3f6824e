// Eigenschaften der Analysen des Praemissensystems auf erzeugten Aufgaben: was die Deduktion
// schreibt, folgt; was die Suche als ueberfluessig nennt, laesst sich weglassen; der
// Tautologietest nennt genau die Belegungen der Wahrheitstafel.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "analyses/ueberfluessig.h"
#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/liste.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> Z;
  std::istringstream Ein(Text);
  std::string Zeile;
  while (std::getline(Ein, Zeile)) {
    Z.push_back(Zeile);
  }
  return Z;
}

// Die Zeilen eines Berichts nach seinem Kopf (Ueberschrift, Strichlinie, Leerzeile) bis zur
// naechsten Leerzeile.
std::vector<std::string> Bericht(const std::string& Text, const std::string& Kopf) {
  std::vector<std::string> Alle = Zeilen(Text);
  std::vector<std::string> B;
  for (size_t i = 0; i < Alle.size(); i++) {
    if (Alle[i] != Kopf) {
      continue;
    }
    for (size_t j = i + 3; j < Alle.size() && !Alle[j].empty(); j++) {
      B.push_back(Alle[j]);
    }
    break;
  }
  return B;
}

class AnalysenTest : public OrbelTest {
 protected:
  // Laedt den Text einer Aufgabendatei wie beim Start; ohneIndividuen entfernt die
  // individuellen Praemissen.
  void Lade(int m, const std::string& Text, Boolean ohneIndividuen) {
    // Ein frisches Protokoll haelt das Nachlesen der Ausgabe kurz.
    Protokoll_beenden();
    std::filesystem::remove("orbel.pro");
    Protokoll_aktivieren();
    Ausgabe_leeren();
    Aufgabe_loeschen();
    Datei_schreiben("erzeugt.orb", Text);
    PEingabe.open("erzeugt.orb");
    ASSERT_TRUE(Lade_Aufgabe());
    PEingabe.clear();
    Modus(m);
    if (ohneIndividuen) {
      Node* N = PrListe->First();
      while (N != nullptr) {
        Node* Weiter = PrListe->Next(N);
        std::string Z = static_cast<GElemente*>(N)->Name;
        if (Z.find("Individualbegriff") != std::string::npos || Z.find("^I") != std::string::npos) {
          PrListe->Remove(N);
        }
        N = Weiter;
      }
    }
    changes = true;
  }

  // Ersetzt die Konklusionen und liefert je Konklusion, ob sie folgt; leer bei Syntaxfehler.
  std::vector<Boolean> Folgt(const std::vector<std::string>& Konklusionen) {
    KlListe->Delete();
    for (const std::string& K : Konklusionen) {
      KlListe->Append(new GElemente(K.c_str()), KlListe->Last);
    }
    Ausgabe_leeren();
    Konklusionentest();
    std::vector<Boolean> Ergebnis;
    for (const std::string& Z : Bericht(Ausgabe(), "Konklusionentest:")) {
      Ergebnis.push_back(Z.size() >= 7 && Z.compare(Z.size() - 7, 7, "<FOLGT>") == 0);
    }
    return Ergebnis;
  }

  // Die Praemissen, wie die Liste des Vorspiels sie schreibt.
  std::vector<std::string> Praemissentexte(const std::string& Text) {
    std::vector<std::string> P;
    for (const std::string& Z : Bericht(Text, "Die Praemissen:")) {
      P.push_back(Z.substr(Z.find(". Praemisse: ") + 13));
    }
    return P;
  }
};

// Ein Urteil der Deduktionsausgabe ist partikulaer, wenn es einen Stern behauptet.
Boolean Partikulaer(int m, const std::string& U) {
  if (m == 0) {
    return U.rfind("Einige ", 0) == 0 || U.rfind("Etwas an ", 0) == 0;
  }
  return m == 1 && U.find(" /< ") != std::string::npos;
}

TEST_F(AnalysenTest, JedesUrteilDerDeduktionFolgt) {
  int Geprueft = 0;
  for (int Saat = 1; Saat <= 60; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 2 + Saat % 5;
      int Zahl = 1 + Saat % 7;
      Boolean ohneIndividuen = Saat % 2 == 0;
      Lade(m, Erzeuge_Aufgabe(m, n, Zahl, 0, static_cast<unsigned>(Saat)), ohneIndividuen);
      Ausgabe_leeren();
      Deduktion();
      ASSERT_EQ(0, Fehler) << Saat << "/" << m;
      std::vector<std::string> Urteile;
      for (const std::string& Z : Bericht(Ausgabe(), "Die Deduktion:")) {
        ASSERT_EQ(" -  ", Z.substr(0, 4)) << Z;
        std::string U = Z.substr(4);
        // Partikulaere Urteile aus dem Stern eines Individuums sieht der Konklusionentest
        // nicht: nur ohne Individuen muessen auch sie folgen.
        if (IndiviPrae == 0 || !Partikulaer(m, U)) {
          Urteile.push_back(U);
        }
      }
      std::vector<Boolean> Ergebnis = Folgt(Urteile);
      ASSERT_EQ(Urteile.size(), Ergebnis.size()) << Saat << "/" << m;
      for (size_t i = 0; i < Urteile.size(); i++) {
        EXPECT_TRUE(Ergebnis[i]) << "Saat " << Saat << ", Modus " << m << ": " << Urteile[i];
      }
      Geprueft += static_cast<int>(Urteile.size());
    }
  }
  EXPECT_GT(Geprueft, 300);
}

// Ohne Individuen: jede Praemisse, die die Suche ohne Einrueckung nennt, laesst sich
// streichen, ohne dass sich ein Ergebnis des Konklusionentests aendert. Geprueft werden die
// erzeugten Konklusionen und alle Praemissen selbst.
TEST_F(AnalysenTest, UeberfluessigePraemisseLaesstSichStreichen) {
  int Gestrichen = 0;
  for (int Saat = 1; Saat <= 80; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 2 + Saat % 4;
      int Zahl = 2 + Saat % 6;
      std::string Text = Erzeuge_Aufgabe(m, n, Zahl, 6, static_cast<unsigned>(Saat));
      Lade(m, Text, true);
      Ausgabe_leeren();
      Ueberfluessiges();
      std::string Ausg = Ausgabe();
      ASSERT_EQ(0, Fehler) << Saat << "/" << m;
      std::vector<std::string> Praemissen = Praemissentexte(Ausg);
      ASSERT_EQ(PrListe->Eintraege, Praemissen.size());
      std::set<std::string> Oben;
      for (const std::string& Z : Bericht(Ausg, "Ueberfluessige Praemissen:")) {
        if (Z[0] != ' ') {
          Oben.insert(Z);
        }
      }
      std::vector<std::string> Konklusionen = Praemissen;
      for (Node* N = KlListe->First(); N != nullptr; N = KlListe->Next(N)) {
        Konklusionen.push_back(static_cast<GElemente*>(N)->Name);
      }
      std::vector<Boolean> Vorher = Folgt(Konklusionen);
      ASSERT_EQ(Konklusionen.size(), Vorher.size());
      for (size_t i = 0; i < Praemissen.size(); i++) {
        if (Oben.count(Praemissen[i]) == 0) {
          continue;
        }
        Lade(m, Text, true);
        PrListe->Remove(PrListe->NPos(static_cast<uint32_t>(i + 1)));
        EXPECT_EQ(Vorher, Folgt(Konklusionen))
            << "Saat " << Saat << ", Modus " << m << ", ohne " << Praemissen[i];
        Gestrichen++;
      }
    }
  }
  EXPECT_GT(Gestrichen, 30);
}

// ---------------------------------------------------------------------------------------
// Eine eigene Auswertung aussagenlogischer Terme fuer die Wahrheitstafel: Klammern, "-" vor
// einem Operanden, "&" und "+" gleichrangig von links, "=>" und "<=>" ueber ganze Operanden.
// ---------------------------------------------------------------------------------------

class Formel {
 public:
  Formel(const std::string& Text, const std::vector<std::string>& Namen) : Elemente(Namen) {
    std::istringstream Ein(Text);
    std::string T;
    while (Ein >> T) {
      Token.push_back(T);
    }
  }

  Boolean Wert(uint32_t Belegung) {
    Bel = Belegung;
    Pos = 0;
    return Ausdruck();
  }

 private:
  // Aequivalenz und Implikation binden am schwaechsten, beide rechts zusammengefasst.
  Boolean Ausdruck() {
    Boolean L = Kette();
    if (Pos < Token.size() && Token[Pos] == "<=>") {
      Pos++;
      return L == Ausdruck();
    }
    if (Pos < Token.size() && Token[Pos] == "=>") {
      Pos++;
      Boolean R = Ausdruck();
      return !L || R;
    }
    return L;
  }

  Boolean Kette() {
    Boolean W = Operand();
    while (Pos < Token.size() && (Token[Pos] == "&" || Token[Pos] == "+")) {
      Boolean Und = Token[Pos++] == "&";
      Boolean R = Operand();
      W = Und ? (W && R) : (W || R);
    }
    return W;
  }

  Boolean Operand() {
    const std::string T = Token[Pos++];
    if (T == "-") {
      return !Operand();
    }
    if (T == "(") {
      Boolean W = Ausdruck();
      Pos++;  // ")"
      return W;
    }
    if (T == "T") {
      return true;
    }
    if (T == "F") {
      return false;
    }
    for (size_t k = 0; k < Elemente.size(); k++) {
      if (Elemente[k] == T) {
        return ((Bel >> k) & 1) != 0;
      }
    }
    ADD_FAILURE() << "unbekanntes Token " << T;
    return false;
  }

  std::vector<std::string> Token;
  std::vector<std::string> Elemente;
  uint32_t Bel = 0;
  size_t Pos = 0;
};

TEST_F(AnalysenTest, TautologietestNenntGenauDieBelegungenDerWahrheitstafel) {
  for (int Saat = 1; Saat <= 60; Saat++) {
    int n = 1 + Saat % 6;
    int Zahl = Saat % 5;
    Lade(2, Erzeuge_Aufgabe(2, n, Zahl, 0, static_cast<unsigned>(Saat), "TAUTOLOGIETEST"), false);
    Ausgabe_leeren();
    Tautologietest();
    ASSERT_EQ(0, Fehler) << Saat;
    std::vector<std::string> Namen;
    for (Node* N = GrundelementeListe->First(); N != nullptr; N = GrundelementeListe->Next(N)) {
      Namen.push_back(static_cast<GElemente*>(N)->Name);
    }
    std::vector<std::string> Soll;
    for (uint32_t r = 0; r < (1U << Namen.size()); r++) {
      Boolean moeglich = true;
      for (Node* N = PraemissenListe->First(); N != nullptr && moeglich;
           N = PraemissenListe->Next(N)) {
        Urteile* U = static_cast<Urteile*>(N);
        Boolean S = Formel(U->Subjekt, Namen).Wert(r);
        Boolean P = Formel(U->Praedikat, Namen).Wert(r);
        moeglich = U->Nummer == 4 ? (!S || P) : U->Nummer == 6 ? (S == P) : S;
      }
      if (moeglich) {
        std::string Z = " -  ";
        for (size_t k = 0; k < Namen.size(); k++) {
          Z += (k > 0 ? " & " : "") + std::string(((r >> k) & 1) != 0 ? "" : "- ") + Namen[k];
        }
        Soll.push_back(Z);
      }
    }
    if (Soll.empty()) {
      Soll.push_back(" -  Keine Moeglichkeit");
    }
    EXPECT_EQ(Soll, Bericht(Ausgabe(), "Tautologietest:")) << "Saat " << Saat;
  }
}

}  // namespace
