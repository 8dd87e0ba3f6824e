// Eigenschaften der kurzen Beweise auf erzeugten Aufgaben aller Modi, mit Individuen: ein
// Beweis genau fuer jede Konklusion, die der Konklusionentest folgen laesst; Schritte ohne
// Luecke nummeriert, Zitate auf fruehere Schritte, hoechstens zwei (eine Fallunterscheidung
// drei); jeder abgeleitete Schritt folgt im Konklusionentest aus genau seinen Zitaten; die
// zitierten Praemissen sind minimal; der letzte Schritt ist die Konklusion; nie laenger als
// der Beweis der ausfuehrlichen Analyse, und im Mittel (Median) hoechstens ein Fuenftel davon.

#include "proof/kurzbeweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "proof/ausfuehrlich.h"
#include "tests/beweisbericht.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// Die Praemissen, wie der Bericht sie listet ("N. Praemisse: ..."), ab Nummer 1.
std::vector<std::string> Gelistete_Praemissen(const std::string& Text) {
  std::vector<std::string> P;
  for (const std::string& Z : Zeilen(Text)) {
    size_t p = Z.find(". Praemisse: ");
    if (p != std::string::npos && p > 0 && Z.find_first_not_of("0123456789") == p) {
      P.push_back(Z.substr(p + 13));
    }
  }
  return P;
}

const char* const Regelnamen[] = {"Barbara",
                                  "Celarent",
                                  "Darii",
                                  "Ferio",
                                  "Barbari",
                                  "Celaront",
                                  "Cesare",
                                  "Camestres",
                                  "Festino",
                                  "Baroco",
                                  "Cesaro",
                                  "Camestros",
                                  "Disamis",
                                  "Datisi",
                                  "Bocardo",
                                  "Ferison",
                                  "Darapti",
                                  "Felapton",
                                  "Camenes",
                                  "Dimaris",
                                  "Fresison",
                                  "Bamalip",
                                  "Calemos",
                                  "Fesapo",
                                  "Kettenschluss",
                                  "Modus ponens",
                                  "Modus tollens",
                                  "disjunktiver Syllogismus",
                                  "Kontraposition",
                                  "Umkehrung",
                                  "Fallunterscheidung",
                                  "Zerlegung",
                                  "Zusammenfassung",
                                  "Widerspruch",
                                  "partikulaerer Schluss",
                                  "Subalternation",
                                  "Existenz",
                                  "Individualschluss",
                                  "gleicher Umfang",
                                  "Umformung",
                                  "Abschwaechung",
                                  "Allgemeingueltig"};

class KurzbeweisTest : public OrbelTest {
 public:
  using OrbelTest::Ausgabe;
  using OrbelTest::Ausgabe_leeren;
  using OrbelTest::Lade;

  // Folgt die Konklusion aus genau diesen Praemissen (Zeilen wie geschrieben)? Danach ist die
  // Aufgabe wieder wie vorher. Ein Syntaxfehler in einer der Zeilen ist ein Fehler des Tests.
  Boolean Folgt_aus(const std::vector<std::string>& Praemissen, const std::string& Konklusion) {
    List AltP;
    List AltK;
    Tauschen(Laufstand.PrListe, AltP);
    Tauschen(Laufstand.KlListe, AltK);
    for (const std::string& P : Praemissen) {
      Laufstand.PrListe->Append(new Zeilenknoten(P.c_str()), Laufstand.PrListe->Last);
    }
    Laufstand.KlListe->Append(new Zeilenknoten(Konklusion.c_str()), Laufstand.KlListe->Last);
    Laufstand.Aufgabe_geaendert = true;
    Boolean Ergebnis = false;
    Boolean Praemissen_vorspiel = Analysevorspiel(true);
    EXPECT_TRUE(Praemissen_vorspiel) << Konklusion;
    if (Praemissen_vorspiel && Laufstand.Aufgabenmodell.Konklusionen.size() == 1) {
      Ergebnis = Konklusiontest(Laufstand.Aufgabenmodell.Konklusionen[0]);
    }
    Laufstand.PrListe->Delete();
    Laufstand.KlListe->Delete();
    Tauschen(&AltP, *Laufstand.PrListe);
    Tauschen(&AltK, *Laufstand.KlListe);
    Laufstand.Aufgabe_geaendert = true;
    return Ergebnis;
  }

 private:
  // Verschiebt die Zeilen von Von ans Ende von Nach.
  static void Tauschen(List* Von, List& Nach) {
    while (!Von->Empty()) {
      Node* N = Von->First();
      Nach.Append(new Zeilenknoten(static_cast<Zeilenknoten*>(N)->Name), Nach.Last);
      Von->Remove(N);
    }
  }
};

// Was die Pruefungen gesehen haben.
struct Zaehler {
  int Beweise = 0;
  int Partikulaere = 0;
  int Individuelle = 0;
  int Mit_Individuum = 0;           // Beweise mit einem Schritt "Existenz" oder "Individualschluss"
  std::vector<double> Verhaeltnis;  // kurz / ausfuehrlich (die kuerzeste Alternative)
  int Unvollstaendig = 0;    // Alternativen der ausfuehrlichen Analyse mit ungenannten Praemissen
  int Mehrfach_kuerzer = 0;  // kuerzer, weil ein Schritt der ausfuehrlichen drei Schritte zitiert
};

// Prueft die kurzen Beweise der geladenen Aufgabe; mitAusfuehrlich vergleicht die Laengen.
void Pruefe_Aufgabe(KurzbeweisTest& T, const std::string& Fall, Boolean mitAusfuehrlich,
                    Zaehler& Zahlen) {
  T.Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Kurzbeweis);
  ASSERT_EQ(0, Laufstand.Fehler) << Fall;
  std::string Bericht = T.Ausgabe();
  std::vector<std::string> Praemissen = Gelistete_Praemissen(Bericht);
  std::vector<Kurzabschnitt> Abschnitte = Kurz_zerlegen(Bericht);
  ASSERT_EQ(Laufstand.Aufgabenmodell.Konklusionen.size(), Abschnitte.size()) << Fall << "\n"
                                                                             << Bericht;
  std::vector<Boolean> Folgt;
  std::vector<Urteilsart> Arten;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Konklusionen) {
    Folgt.push_back(Konklusiontest(U));
    Arten.push_back(U.Art);
  }
  std::vector<Ausfuehrlicher_Abschnitt> Ausfuehrlich;
  if (mitAusfuehrlich) {
    T.Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Ausfuehrlich);
    Ausfuehrlich = Ausfuehrlich_zerlegen(T.Ausgabe());
    ASSERT_EQ(Abschnitte.size(), Ausfuehrlich.size()) << Fall;
  }
  for (size_t k = 0; k < Abschnitte.size(); k++) {
    const Kurzabschnitt& A = Abschnitte[k];
    std::string Wo = Fall + ": " + A.Konklusion;
    EXPECT_EQ(Folgt[k], A.folgt) << Wo;
    // Ein Beweis genau dann, wenn die Konklusion folgt.
    EXPECT_EQ(A.folgt, !A.Schritte.empty()) << Wo << "\n" << Bericht;
    if (A.Schritte.empty()) {
      continue;
    }
    Zahlen.Beweise++;
    Zahlen.Partikulaere += Partikulaere_Art(Arten[k]) ? 1 : 0;
    Zahlen.Individuelle += Individuelle_Art(Arten[k]) ? 1 : 0;
    EXPECT_EQ(A.Konklusion, A.Schritte.back().Urteil) << Wo;
    std::vector<int> Genutzt;  // Nummern der zitierten Praemissen
    Boolean Individuum = false;
    for (size_t s = 0; s < A.Schritte.size(); s++) {
      const Kurzschritt_gelesen& S = A.Schritte[s];
      std::string Schritt = Wo + ", Schritt " + std::to_string(S.Nummer);
      EXPECT_EQ(static_cast<int>(s + 1), S.Nummer) << Schritt;
      if (S.G.Praemisse) {
        int n = S.G.Praemissennummer;
        ASSERT_TRUE(n >= 1 && n <= static_cast<int>(Praemissen.size())) << Schritt;
        EXPECT_EQ(Praemissen[static_cast<size_t>(n - 1)], S.Urteil) << Schritt;
        Genutzt.push_back(n);
        continue;
      }
      EXPECT_TRUE(std::find(std::begin(Regelnamen), std::end(Regelnamen), S.G.Regel) !=
                  std::end(Regelnamen))
          << Schritt << ": " << S.G.Regel;
      Individuum = Individuum || S.G.Regel == "Existenz" || S.G.Regel == "Individualschluss";
      size_t Hoechstens = S.G.Regel == "Fallunterscheidung" ? 3 : 2;
      EXPECT_LE(S.G.Zitate.size(), Hoechstens) << Schritt;
      EXPECT_EQ(S.G.Zitate.empty(), S.G.Regel == "Allgemeingueltig") << Schritt;
      std::vector<std::string> Zitiert;
      for (int z : S.G.Zitate) {
        ASSERT_TRUE(z >= 1 && z < S.Nummer) << Schritt;
        Zitiert.push_back(A.Schritte[static_cast<size_t>(z - 1)].Urteil);
      }
      EXPECT_TRUE(T.Folgt_aus(Zitiert, S.Urteil)) << Schritt << "\n" << Bericht;
    }
    Zahlen.Mit_Individuum += Individuum ? 1 : 0;
    // Die zitierten Praemissen, in ihrer Reihenfolge: genug, und keine zu viel.
    std::sort(Genutzt.begin(), Genutzt.end());
    EXPECT_TRUE(std::adjacent_find(Genutzt.begin(), Genutzt.end()) == Genutzt.end()) << Wo;
    std::vector<std::string> Satz;
    for (int n : Genutzt) {
      Satz.push_back(Praemissen[static_cast<size_t>(n - 1)]);
    }
    EXPECT_TRUE(T.Folgt_aus(Satz, A.Konklusion)) << Wo << "\n" << Bericht;
    for (size_t i = 0; i < Satz.size(); i++) {
      std::vector<std::string> Ohne = Satz;
      Ohne.erase(Ohne.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_FALSE(T.Folgt_aus(Ohne, A.Konklusion)) << Wo << ": ohne " << Satz[i] << "\n"
                                                    << Bericht;
    }
    if (mitAusfuehrlich) {
      // Die kuerzeste Alternative der ausfuehrlichen Analyse. Stuetzt sie sich auf
      // Praemissen, die sie nicht zitiert (ihre Praemissen allein tragen die Konklusion
      // nicht), zaehlt sie nicht: ein Beweis aus Schritten, die aus ihren Zitaten folgen, kann
      // nicht so kurz sein. Ebenso, wo sie nur kuerzer ist, weil ein Schritt mehr als zwei
      // Schritte zitiert (die kurzen zitieren hoechstens zwei, eine Fallunterscheidung drei).
      size_t Kuerzeste = 0;
      Boolean Mehrfach = false;
      for (const std::vector<Schritt>& B : Ausfuehrlich[k].Beweise) {
        std::vector<std::string> Ihre;
        for (const Schritt& S : B) {
          if (S.Zitate.empty() && std::find(Ihre.begin(), Ihre.end(), S.Urteil) == Ihre.end()) {
            Ihre.push_back(S.Urteil);
          }
          Mehrfach = Mehrfach || S.Zitate.size() > 2;
        }
        if (Ihre.size() < Satz.size() && !T.Folgt_aus(Ihre, A.Konklusion)) {
          Zahlen.Unvollstaendig++;
          continue;
        }
        Kuerzeste = Kuerzeste == 0 ? B.size() : std::min(Kuerzeste, B.size());
      }
      if (Kuerzeste > 0 && Mehrfach && A.Schritte.size() > Kuerzeste) {
        Zahlen.Mehrfach_kuerzer++;
      } else if (Kuerzeste > 0) {
        EXPECT_LE(A.Schritte.size(), Kuerzeste) << Wo << "\n" << Bericht;
        Zahlen.Verhaeltnis.push_back(static_cast<double>(A.Schritte.size()) /
                                     static_cast<double>(Kuerzeste));
      }
    }
  }
}

// Die erzeugten Aufgaben der Saaten Von .. Bis in jedem Modus (n Grundelemente, 0: 2 bis 6 je
// nach Saat), mit individuellen Konklusionen, den ersten Praemissen und Zeilen der Deduktion
// als Konklusionen (die folgen).
void Pruefe_Aufgaben(KurzbeweisTest& T, int Von, int Bis, int n_fest, Zaehler& Zahlen) {
  for (int Saat = Von; Saat <= Bis; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = n_fest > 0 ? n_fest : 2 + Saat % 5;
      int Zahl = 1 + Saat % 7;
      std::string Text = Erzeuge_Aufgabe(m, n, Zahl, 6, static_cast<unsigned>(Saat));
      Text = Mit_individuellen_Konklusionen(m, n, Text);
      T.Lade(m, Text, Saat % 2 == 0);
      T.Ausgabe_leeren();
      Analyse_ausfuehren(Analyse::Deduktion);
      for (const std::string& U : Urteile_der_Deduktion(T.Ausgabe(), 12)) {
        Laufstand.KlListe->Append(new Zeilenknoten(U.c_str()), Laufstand.KlListe->Last);
      }
      Laufstand.Aufgabe_geaendert = true;
      Pruefe_Aufgabe(T, "Saat " + std::to_string(Saat) + ", Modus " + std::to_string(m), true,
                     Zahlen);
    }
  }
}

TEST_F(KurzbeweisTest, BeweiseAufErzeugtenAufgaben) {
  Zaehler Z;
  Pruefe_Aufgaben(*this, 1, 200, 0, Z);
  Pruefe_Aufgaben(*this, 1000, 1100, 6, Z);
  EXPECT_GT(Z.Beweise, 1000);
  EXPECT_GT(Z.Partikulaere, 200);
  EXPECT_GT(Z.Individuelle, 20);
  EXPECT_GT(Z.Mit_Individuum, 20);
  EXPECT_LT(Z.Mehrfach_kuerzer * 1000, Z.Beweise);
}

// Klassenaufgaben: 8 Grundelemente, 30 Praemissen und 10 Konklusionen des Erzeugers; der Median
// der Laengen der Beweise ist hoechstens ein Fuenftel der ausfuehrlichen.
TEST_F(KurzbeweisTest, KlassenaufgabenImMittelEinFuenftel) {
  Zaehler Z;
  for (int Saat = 1; Saat <= 30; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 8;
      int Zahl = 30;
      Lade(m, Erzeuge_Aufgabe(m, n, Zahl, 10, static_cast<unsigned>(Saat)), Saat % 2 == 0);
      Pruefe_Aufgabe(*this, "Klasse, Saat " + std::to_string(Saat) + ", Modus " + std::to_string(m),
                     true, Z);
    }
  }
  ASSERT_GT(Z.Verhaeltnis.size(), 100U);
  std::sort(Z.Verhaeltnis.begin(), Z.Verhaeltnis.end());
  double Median = Z.Verhaeltnis[Z.Verhaeltnis.size() / 2];
  EXPECT_LE(Median, 0.2) << Z.Verhaeltnis.size() << " Beweise";
}

// Die lange Reihe: mehr Saaten, sechs und sieben Grundelemente.
TEST_F(KurzbeweisTest, DISABLED_LangeReihe) {
  Zaehler Z;
  Pruefe_Aufgaben(*this, 2000, 3000, 6, Z);
  Pruefe_Aufgaben(*this, 5000, 5300, 7, Z);
  EXPECT_GT(Z.Partikulaere, 2000);
  EXPECT_LT(Z.Mehrfach_kuerzer * 1000, Z.Beweise);
}

}  // namespace
