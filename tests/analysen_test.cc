// Eigenschaften der Analysen des Praemissensystems auf erzeugten Aufgaben: was die Deduktion
// schreibt, folgt; was die Suche als ueberfluessig nennt, laesst sich weglassen; der
// Tautologietest nennt genau die Belegungen der Wahrheitstafel.

#include "task/analysen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "analyses/ueberfluessig.h"
#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/abbruch.h"
#include "foundation/ausgabe.h"
#include "foundation/liste.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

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

// Fuegt in den Praemissenteil einer erzeugten Aufgabe (Modus m: 0 KRT, 1 SWD, n Elemente)
// ein oder zwei individuelle Praemissen an zufaelligen Stellen ein: ein Element oder eine
// Konjunktion zweier Literale. Manchmal kommt ein gleichwertiges Individuum dazu (derselbe
// Term mit vertauschten Gliedern), damit auch zwei Individuen mit denselben Regionen vorkommen.
std::string Mit_Individuen(const std::string& Text, int m, int n, unsigned Saat) {
  Zufall Z(Saat * 7919u + 17u);
  std::vector<std::string> Text_Zeilen = Zeilen(Text);
  auto Literal = [&]() {
    std::string L = Z.Unter(3) == 0 ? (m == 0 ? "nicht-" : "-") : "";
    return L + Erzeugter_Name(1 + Z.Unter(n));
  };
  auto Urteil = [&](const std::string& Term) {
    return m == 0 ? Term + " ist ein Individualbegriff" : Term + " ^I";
  };
  std::vector<std::string> Neue;
  int Zahl = 1 + Z.Unter(2);
  for (int i = 0; i < Zahl; i++) {
    if (Z.Unter(2) == 0) {
      Neue.push_back(Urteil(Literal()));
      continue;
    }
    std::string A = Literal();
    std::string B = Literal();
    const char* Und = m == 0 ? " und " : " & ";
    Neue.push_back(Urteil(A + Und + B));
    if (Z.Unter(3) == 0) {
      Neue.push_back(Urteil(B + Und + A));
    }
  }
  size_t Anfang = 0;
  size_t Ende = 0;
  for (size_t i = 0; i < Text_Zeilen.size(); i++) {
    if (Text_Zeilen[i] == "-PRAEMISSEN:-") {
      Anfang = i + 1;
    } else if (Text_Zeilen[i] == "-KONKLUSIONEN:-") {
      Ende = i;
    }
  }
  for (const std::string& U : Neue) {
    size_t Stelle = Anfang + static_cast<size_t>(Z.Unter(static_cast<int>(Ende - Anfang) + 1));
    Text_Zeilen.insert(Text_Zeilen.begin() + static_cast<long>(Stelle), U);
    Ende++;
  }
  std::string Neu;
  for (const std::string& Zeile : Text_Zeilen) {
    Neu += Zeile + "\n";
  }
  return Neu;
}

class AnalysenTest : public OrbelTest {
 protected:
  // Ersetzt die Konklusionen und liefert je Konklusion, ob sie folgt; leer bei Syntaxfehler.
  std::vector<Boolean> Folgt(const std::vector<std::string>& Konklusionen) {
    Laufstand.KlListe->Delete();
    for (const std::string& K : Konklusionen) {
      Laufstand.KlListe->Append(new Zeilenknoten(K.c_str()), Laufstand.KlListe->Last);
    }
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Konklusionentest);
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

// Ein Urteil (wie geschrieben) ist individuell.
Boolean Individuell(const std::string& U) {
  return U.find(" ist ein Individualbegriff") != std::string::npos ||
         U.find(" ^I") != std::string::npos;
}

// Ein Urteil der Deduktionsausgabe ist partikulaer, wenn es einen Stern behauptet.
Boolean Partikulaer(int m, const std::string& U) {
  if (m == 0) {
    return U.rfind("Einige ", 0) == 0 || U.rfind("Etwas an ", 0) == 0;
  }
  return m == 1 && U.find(" /< ") != std::string::npos;
}

TEST_F(AnalysenTest, JedesUrteilDerDeduktionFolgt) {
  int Geprueft = 0;
  int AusIndividuen = 0;
  for (int Saat = 1; Saat <= 60; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 2 + Saat % 5;
      int Zahl = 1 + Saat % 7;
      // Jede zweite Aufgabe ohne Individuen, die anderen (in der Begriffslogik) mit mehr.
      std::string Text = Erzeuge_Aufgabe(m, n, Zahl, 0, static_cast<unsigned>(Saat));
      Boolean ohneIndividuen = Saat % 2 == 0;
      if (!ohneIndividuen && m < 2) {
        Text = Mit_Individuen(Text, m, n, static_cast<unsigned>(Saat));
      }
      Lade(m, Text, ohneIndividuen);
      Ausgabe_leeren();
      Analyse_ausfuehren(Analyse::Deduktion);
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      std::vector<std::string> Urteile;
      for (const std::string& Z : Bericht(Ausgabe(), "Die Deduktion:")) {
        ASSERT_EQ(" -  ", Z.substr(0, 4)) << Z;
        Urteile.push_back(Z.substr(4));
        if (Laufstand.Aufgabenmodell.Individuelle > 0 && Partikulaer(m, Urteile.back())) {
          AusIndividuen++;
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
  // Partikulaere Urteile von Aufgaben mit Individuen waren dabei.
  EXPECT_GT(AusIndividuen, 20);
}

// Ein Stern ueber fast allen 2^30 Regionen: das Verschmelzen braechte Hunderte von GiB, die
// Zerlegung fasst ihn zu den 30 Grundelementen zusammen. Der Konklusionentest danach laeuft
// wie sonst.
TEST_F(AnalysenTest, DeduktionFasstRiesigenSternZusammen) {
  std::string Elemente;
  std::string Oder;
  std::string Erwartet = " -  Einige ";
  for (int i = 1; i <= 30; i++) {
    Elemente += Erzeugter_Name(i) + "\n";
    Oder += (i > 1 ? " ODER " : "") + Erzeugter_Name(i);
    Erwartet += (i > 1 ? " ODER ( " : "( ") + Erzeugter_Name(i) + " )";
  }
  Erwartet += " sind nicht W\n";
  std::string Praemisse = "Einige " + Oder + " sind " + Oder;
  Aufgabe(Elemente.c_str(), Praemisse.c_str(), "Einige X01 sind X01");
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Deduktion);
  std::string Text = Ausgabe();
  EXPECT_EQ(std::string::npos, Text.find("Zu wenig Speicher")) << Text.substr(0, 300);
  EXPECT_NE(std::string::npos, Text.find("Die Deduktion:\n--------------\n\n" + Erwartet + "\n"))
      << Text.substr(0, 300);
  EXPECT_EQ(0, Laufstand.Fehler);
  ASSERT_NE(nullptr, Laufstand.Diagramm);
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Konklusionentest);
  EXPECT_NE(std::string::npos, Ausgabe().find("<FOLGT NICHT>")) << Ausgabe();
}

// Jede Praemisse, die die Suche ohne Einrueckung nennt, laesst sich streichen, ohne dass sich
// ein Ergebnis des Konklusionentests aendert, auch mit Individuen. Geprueft werden die
// erzeugten Konklusionen, alle Praemissen selbst, die Zeilen der Deduktion und fuer jedes
// Grundelement, ob es ein Individualbegriff ist.
TEST_F(AnalysenTest, UeberfluessigePraemisseLaesstSichStreichen) {
  int Gestrichen = 0;
  int Individuen = 0;
  for (int Saat = 1; Saat <= 80; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 2 + Saat % 4;
      int Zahl = 2 + Saat % 6;
      std::string Text = Erzeuge_Aufgabe(m, n, Zahl, 6, static_cast<unsigned>(Saat));
      if (m < 2 && Saat % 2 == 1) {
        Text = Mit_Individuen(Text, m, n, static_cast<unsigned>(Saat));
      }
      Lade(m, Text, false);
      Ausgabe_leeren();
      Analyse_ausfuehren(Analyse::Ueberfluessiges);
      Analyse_ausfuehren(Analyse::Deduktion);
      std::string Ausg = Ausgabe();
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      std::vector<std::string> Praemissen = Praemissentexte(Ausg);
      ASSERT_EQ(Laufstand.PrListe->Eintraege, Praemissen.size());
      std::set<std::string> Oben;
      for (const std::string& Z : Bericht(Ausg, "Ueberfluessige Praemissen:")) {
        if (Z[0] != ' ') {
          Oben.insert(Z);
        }
      }
      std::vector<std::string> Konklusionen = Praemissen;
      for (Node* N = Laufstand.KlListe->First(); N != nullptr; N = Laufstand.KlListe->Next(N)) {
        Konklusionen.push_back(static_cast<Zeilenknoten*>(N)->Name);
      }
      for (const std::string& Z : Bericht(Ausg, "Die Deduktion:")) {
        Konklusionen.push_back(Z.substr(4));
      }
      if (m < 2) {
        for (int i = 1; i <= n; i++) {
          Konklusionen.push_back(Erzeugter_Name(i) +
                                 (m == 0 ? " ist ein Individualbegriff" : " ^I"));
        }
      }
      std::vector<Boolean> Vorher = Folgt(Konklusionen);
      ASSERT_EQ(Konklusionen.size(), Vorher.size()) << Saat << "/" << m;
      for (size_t i = 0; i < Praemissen.size(); i++) {
        if (Oben.count(Praemissen[i]) == 0) {
          continue;
        }
        Lade(m, Text, false);
        Individuen += Individuell(Praemissen[i]) ? 1 : 0;
        Laufstand.PrListe->Remove(Laufstand.PrListe->NPos(static_cast<uint32_t>(i + 1)));
        EXPECT_EQ(Vorher, Folgt(Konklusionen))
            << "Saat " << Saat << ", Modus " << m << ", ohne " << Praemissen[i];
        Gestrichen++;
      }
    }
  }
  EXPECT_GT(Gestrichen, 30);
  EXPECT_GT(Individuen, 0);
}

// Ersetzt in Text jeden Namen eines erzeugten Grundelements ("X" und zwei Ziffern) durch
// Namen(i), i seine Nummer.
std::string Umbenannt(const std::string& Text, std::string (*Namen)(int)) {
  std::string Neu;
  for (size_t i = 0; i < Text.size(); i++) {
    if (Text[i] == 'X' && i + 2 < Text.size() && std::isdigit(Text[i + 1]) != 0 &&
        std::isdigit(Text[i + 2]) != 0) {
      Neu += Namen((Text[i + 1] - '0') * 10 + (Text[i + 2] - '0'));
      i += 2;
    } else {
      Neu += Text[i];
    }
  }
  return Neu;
}

// Ersetzt in den Woertern eines Berichts die Namen Namen(1) .. Namen(n) durch die erzeugten.
std::string Zurueckbenannt(const std::string& Bericht, int n, std::string (*Namen)(int)) {
  std::map<std::string, std::string> Zurueck;
  for (int i = 1; i <= n; i++) {
    Zurueck[Namen(i)] = Erzeugter_Name(i);
  }
  std::string Neu;
  std::string Wort;
  for (char c : Bericht + "\n") {
    if (c == ' ' || c == '\n') {
      auto Treffer = Zurueck.find(Wort);
      Neu += (Treffer != Zurueck.end() ? Treffer->second : Wort) + c;
      Wort.clear();
    } else {
      Wort += c;
    }
  }
  return Neu;
}

// Namen, von denen einer im anderen steckt ("x1" in "x10"), und Namen ohne das.
std::string Kurzname(int i) {
  return "x" + std::to_string(i);
}
std::string Langname(int i) {
  return (i < 10 ? "e0" : "e") + std::to_string(i);
}

// Wie die Elemente heissen, aendert die Deduktion nur in den Namen: die Grenze der teilenden
// Suche haengt an den Elementen, die eine Praemisse als ganze Woerter nennt.
TEST_F(AnalysenTest, DeduktionHaengtNichtAnDenNamen) {
  for (unsigned Saat = 1; Saat <= 12; Saat++) {
    int n = 10 + static_cast<int>(Saat % 3);
    for (int m = 0; m < 2; m++) {
      std::string Text = Erzeuge_Aufgabe(m, n, 8, 0, Saat);
      std::string Bericht[2];
      std::string (*Namen[2])(int) = {Kurzname, Langname};
      for (int j = 0; j < 2; j++) {
        Lade(m, Umbenannt(Text, Namen[j]), false);
        Ausgabe_leeren();
        Analyse_ausfuehren(Analyse::Deduktion);
        ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
        Bericht[j] = Zurueckbenannt(Ausgabe(), n, Namen[j]);
      }
      EXPECT_EQ(Bericht[0], Bericht[1]) << "Saat " << Saat << ", Modus " << m;
    }
  }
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
    Analyse_ausfuehren(Analyse::Widerspruchstest);
    ASSERT_EQ(0, Laufstand.Fehler) << Saat;
    std::vector<std::string> Namen = Laufstand.Aufgabenmodell.Elemente;
    std::vector<std::string> Soll;
    for (uint32_t r = 0; r < (1U << Namen.size()); r++) {
      Boolean moeglich = true;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        Boolean S = Formel(U.Subjekt.Text, Namen).Wert(r);
        Boolean P = Formel(U.Praedikat.Text, Namen).Wert(r);
        int Art = Artnummer(U.Art);
        moeglich = moeglich && (Art == 4 ? (!S || P) : Art == 6 ? (S == P) : S);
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

// Eine Analyse schreibt ihren Bericht in die Ausgabe, die sie bekommt, und nichts daran vorbei in
// den Lauf: eine Textausgabe haelt Wort fuer Wort, was sie sonst ins Protokoll schreibt.
TEST_F(AnalysenTest, BerichtGehtInDieGegebeneAusgabe) {
  const Analyse Analysen[] = {
      Analyse::Konklusionentest, Analyse::Ausfuehrlich,    Analyse::Deduktion,
      Analyse::Widerspruchstest, Analyse::Ueberfluessiges, Analyse::Bild,
      Analyse::Gegenbeispiele,   Analyse::Kurzbeweis,      Analyse::Wahrheitstafel};
  for (int Saat = 1; Saat <= 12; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 2 + Saat % 3;
      std::string Text = Erzeuge_Aufgabe(m, n, 2 + Saat % 4, 3, static_cast<unsigned>(Saat));
      if (m < 2 && Saat % 2 == 0) {
        Text = Mit_Individuen(Text, m, n, static_cast<unsigned>(Saat));
      }
      Lade(m, Text, false);
      for (Analyse A : Analysen) {
        Analyse_ausfuehren(A);  // das Vorspiel mit der Liste der Praemissen
        Ausgabe_leeren();
        Analyse_ausfuehren(A);
        std::string Im_Lauf = Ausgabe();
        Ausgabe_leeren();
        Textausgabe Bericht;
        Abbruch Halt;
        Analyse_ausfuehren(A, Bericht, Halt);
        std::string Fall = std::to_string(Saat) + "/" + std::to_string(m) + " " +
                           Analysename(A, static_cast<::Modus>(m));
        EXPECT_EQ("", Ausgabe()) << Fall;
        EXPECT_EQ(Im_Lauf, Bericht.Text) << Fall;
        EXPECT_FALSE(Bericht.Text.empty()) << Fall;
      }
    }
  }
}
