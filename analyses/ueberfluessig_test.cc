#include "analyses/ueberfluessig.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/testhilfe.h"

namespace {

class UeberfluessigTest : public OrbelTest {
 protected:
  // Die Zeilen des Berichts nach Kopf und Leerzeile, ohne die abschliessende Leerzeile.
  std::vector<std::string> Baum() {
    const std::string Kopf = "Ueberfluessige Praemissen:\n--------------------------\n\n";
    std::string Text = Ausgabe();
    size_t Anfang = Text.find(Kopf);
    EXPECT_NE(std::string::npos, Anfang);
    EXPECT_EQ("\n\n", Text.substr(Text.size() - 2));
    std::istringstream Ein(
        Text.substr(Anfang + Kopf.size(), Text.size() - 2 - Anfang - Kopf.size()));
    std::vector<std::string> Zeilen;
    std::string Zeile;
    while (std::getline(Ein, Zeile)) {
      Zeilen.push_back(Zeile);
    }
    return Zeilen;
  }
};

// Die Klassen K1 .. Kn, jede in jeder spaeteren enthalten: alle Praemissen "Alle Ki sind Kj"
// (i < j) in der Reihenfolge von i, dann j.
struct Kette {
  std::string Grundelemente;
  std::string Praemissen;
  std::vector<std::string> Texte;  // je Praemisse, wie der Bericht sie schreibt
  std::vector<bool> Entbehrlich;   // nicht die Nachbarn i, i+1: die tragen die Kette
};

Kette Kette_bauen(int n) {
  Kette K;
  for (int i = 1; i <= n; i++) {
    K.Grundelemente += (i > 1 ? "\nK" : "K") + std::to_string(i);
    for (int j = i + 1; j <= n; j++) {
      std::string P = "Alle K" + std::to_string(i) + " sind K" + std::to_string(j);
      K.Praemissen += (K.Texte.empty() ? "" : "\n") + P;
      K.Texte.push_back(P);
      K.Entbehrlich.push_back(j > i + 1);
    }
  }
  return K;
}

// Der erwartete Baum der Kette: jede Teilmenge der entbehrlichen Praemissen laesst sich
// weglassen, keine mit einem Nachbarpaar. Tiefensuche in Bitreihenfolge wie der Bericht.
void Erwarteter_Baum(const Kette& K, size_t ab, int Tiefe, std::vector<std::string>& Baum) {
  for (size_t b = ab; b < K.Texte.size(); b++) {
    if (!K.Entbehrlich[b]) {
      continue;
    }
    Baum.push_back(std::string(2 * static_cast<size_t>(Tiefe), ' ') + K.Texte[b]);
    Erwarteter_Baum(K, b + 1, Tiefe + 1, Baum);
  }
}

// Baeume unter der Grenze stehen ganz da; ab der Grenze folgt nur noch die Schlusszeile mit der
// genauen Zahl der ausgelassenen Zeilen. Sechs Klassen: 2^10 - 1 Zeilen, sieben: 2^15 - 1,
// acht: 2^21 - 1 (ungekuerzt ueber zwei Millionen Zeilen).
TEST_F(UeberfluessigTest, BaumEndetNachDerGrenze) {
  struct Fall {
    int n;
    size_t Zeilen;
    const char* Schluss;
  };
  const Fall Faelle[] = {
      {6, 1023, nullptr},
      {7, 32767, "Der Baum ist nach 10000 Zeilen abgeschnitten: 22767 weitere Zeilen ausgelassen."},
      {8, 2097151,
       "Der Baum ist nach 10000 Zeilen abgeschnitten: 2087151 weitere Zeilen ausgelassen."},
  };
  for (const Fall& F : Faelle) {
    Kette K = Kette_bauen(F.n);
    std::vector<std::string> Soll;
    Erwarteter_Baum(K, 0, 0, Soll);
    ASSERT_EQ(F.Zeilen, Soll.size()) << F.n;
    if (Soll.size() > BERICHTSZEILEN) {
      Soll.resize(BERICHTSZEILEN);
      Soll.push_back(F.Schluss);
    }
    Aufgabe(K.Grundelemente.c_str(), K.Praemissen.c_str());
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Ueberfluessiges);
    std::vector<std::string> Ist = Baum();
    EXPECT_EQ(Soll.size(), Ist.size()) << F.n;
    for (size_t i = 0; i < Soll.size() && i < Ist.size(); i++) {
      ASSERT_EQ(Soll[i], Ist[i]) << F.n << ", Zeile " << i;
    }
  }
}

// 30000 gleiche Praemissen: jede Teilmenge bis auf alle laesst sich weglassen, der Baum ist eine
// Kette von 30000 Ebenen (und mehr als 2^29999 Zeilen). Die Suche haengt nicht vom
// Aufrufstapel ab, schreibt die ersten Zeilen der Kette und bricht das Zaehlen ab. Die Zeilen
// wachsen mit der Tiefe: die Grenze der Bytes (BERICHTSBYTES) schneidet den Baum vor der der
// Zeilen ab, mit der ersten Zeile, die danach begaenne.
TEST_F(UeberfluessigTest, TausendeGleichePraemissen) {
  constexpr int Zahl = 30000;
  std::string Praemissen;
  for (int i = 0; i < Zahl; i++) {
    Praemissen += i > 0 ? "\nAlle A sind B" : "Alle A sind B";
  }
  Aufgabe("A\nB", Praemissen.c_str());
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Ueberfluessiges);
  std::vector<std::string> Ist = Baum();
  size_t Zeilen = 0;
  for (uint64_t Bytes = 0; Bytes < BERICHTSBYTES; Zeilen++) {
    Bytes += 2 * Zeilen + std::string("Alle A sind B\n").size();
  }
  ASSERT_LT(Zeilen, BERICHTSZEILEN);
  ASSERT_EQ(Zeilen + 1, Ist.size());
  for (size_t i = 0; i < Zeilen; i++) {
    ASSERT_EQ(std::string(2 * i, ' ') + "Alle A sind B", Ist[i]) << i;
  }
  const std::string Anfang =
      "Der Baum ist nach " + std::to_string(Zeilen) + " Zeilen abgeschnitten: mindestens ";
  const std::string Ende = " weitere Zeilen ausgelassen (Zaehlung vorzeitig beendet).";
  const std::string& Schluss = Ist.back();
  ASSERT_EQ(0U, Schluss.find(Anfang)) << Schluss;
  ASSERT_GT(Schluss.size(), Anfang.size() + Ende.size()) << Schluss;
  EXPECT_EQ(Ende, Schluss.substr(Schluss.size() - Ende.size()));
  std::string Zahltext =
      Schluss.substr(Anfang.size(), Schluss.size() - Anfang.size() - Ende.size());
  // Das Zaehlen ging tiefer, als der alte rekursive Abstieg kam (rund 22000 Ebenen).
  EXPECT_GT(std::stoull(Zahltext), 12000U) << Schluss;
}

// Hinter der Grenze zaehlt die Suche mit fester Arbeit, und ein Test mit Individuen zaehlt ihre
// Ausschlussdurchgaenge mit. Eine kleine Aufgabe mit vielen Praemissen und Individuen zaehlte
// sonst ueber zehn Millionen Zeilen (fuenfmal laenger als vorgesehen), ehe die Zaehlung endete.
TEST_F(UeberfluessigTest, ZaehlenKleinerAufgabenIstBegrenzt) {
  std::string Praemissen;
  for (int i = 0; i < 4; i++) {
    Praemissen += std::string(i > 0 ? "\n" : "") +
                  "X ist ein Individualbegriff\nAlle X sind nicht Y\nAlle P sind X ODER Y\n"
                  "Alle Q sind X ODER Y\nAlle P sind nicht Q\nEinige P sind P\nEinige Q sind Q";
  }
  Aufgabe("X\nY\nP\nQ", Praemissen.c_str());
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Ueberfluessiges);
  std::vector<std::string> Ist = Baum();
  ASSERT_EQ(BERICHTSZEILEN + 1, Ist.size());
  const std::string Anfang = "Der Baum ist nach 10000 Zeilen abgeschnitten: mindestens ";
  const std::string& Schluss = Ist.back();
  ASSERT_EQ(0U, Schluss.find(Anfang)) << Schluss;
  uint64_t Gezaehlt = std::stoull(Schluss.substr(Anfang.size()));
  EXPECT_GT(Gezaehlt, 100000U) << Schluss;
  EXPECT_LT(Gezaehlt, 2500000U) << Schluss;
}

}  // namespace
