// Grenzen der Berichte: die Liste der Belegungen, die Deduktion und der Bericht zu jeder
// Konklusion der ausfuehrlichen Analyse enden nach BERICHTSZEILEN Zeilen (oder BERICHTSBYTES
// Bytes) mit einer Schlusszeile, die die ausgelassenen Zeilen zaehlt.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "analyses/widerspruch.h"
#include "engine/urteilsausgabe.h"
#include "proof/ausfuehrlich.h"
#include "task/protokoll.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class GrenzenTest : public OrbelTest {
 protected:
  // Die Namen X01 .. Xn, je Zeile einer.
  static std::string Elemente(int n) {
    std::string E;
    for (int i = 1; i <= n; i++) {
      E += (i > 1 ? "\n" : "") + Erzeugter_Name(i);
    }
    return E;
  }
  // Die Zeilen von Text nach der Ueberschrift Kopf, ihrer Unterstreichung und der Leerzeile
  // danach, bis zur naechsten Leerzeile.
  static std::vector<std::string> Abschnitt(const std::string& Text, const std::string& Kopf) {
    std::vector<std::string> Alle = Zeilen(Text);
    std::vector<std::string> A;
    size_t i = 0;
    while (i < Alle.size() && Alle[i] != Kopf) {
      i++;
    }
    for (i += 3; i < Alle.size() && !Alle[i].empty(); i++) {
      A.push_back(Alle[i]);
    }
    return A;
  }
};

// Eine Disjunktion von 24 Grundelementen laesst 2^24 - 1 Belegungen: die ersten 10000 stehen
// da, in der Reihenfolge der Regionen, die uebrigen zaehlt die Schlusszeile.
TEST_F(GrenzenTest, ListeDerBelegungenEndetNachDerGrenze) {
  Modus(2);
  std::string Oder = Erzeugter_Name(1);
  for (int i = 2; i <= 24; i++) {
    Oder += " + " + Erzeugter_Name(i);
  }
  Aufgabe(Elemente(24).c_str(), Oder.c_str());
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Widerspruchstest);
  std::vector<std::string> Liste = Abschnitt(Ausgabe(), "Tautologietest:");
  ASSERT_EQ(BERICHTSZEILEN + 1, Liste.size());
  for (uint64_t r = 1; r <= BERICHTSZEILEN; r += 999) {
    EXPECT_EQ(" -  " + Belegungstext(r), Liste[r - 1]) << r;
  }
  EXPECT_EQ(
      "Die Liste der Belegungen ist nach 10000 Zeilen abgeschnitten: 16767215 weitere Zeilen "
      "ausgelassen.",
      Liste.back());
}

// Die Paritaet von 15 Elementen: 2^14 gestrichene Regionen, jede ihr eigenes Urteil.
TEST_F(GrenzenTest, DeduktionEndetNachDerGrenze) {
  Modus(2);
  Aufgabe(Elemente(15).c_str(), Paritaet(15).c_str());
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Deduktion);
  std::vector<std::string> Urteile = Abschnitt(Ausgabe(), "Die Deduktion:");
  ASSERT_EQ(BERICHTSZEILEN + 1, Urteile.size());
  EXPECT_EQ("Die Deduktion ist nach 10000 Zeilen abgeschnitten: 6384 weitere Zeilen ausgelassen.",
            Urteile.back());
}

// Jede Konklusion der ausfuehrlichen Analyse hat ihre eigene Grenze: die fehlenden Beziehungen
// zu X01 + X02 neben der Paritaet von 17 Elementen sind 16387 Zeilen, zweimal abgeschnitten; der
// Beweis der Praemisse selbst steht danach ganz da.
TEST_F(GrenzenTest, JedeKonklusionHatIhreGrenze) {
  Modus(2);
  std::string Konklusionen = "X01 + X02\nX02 + X01\n" + Paritaet(17);
  Aufgabe(Elemente(17).c_str(), Paritaet(17).c_str(), Konklusionen.c_str());
  Ausgabe_leeren();
  Analyse_ausfuehren(Analyse::Ausfuehrlich);
  std::vector<std::string> Z = Zeilen(Ausgabe());
  std::vector<std::string> Schluesse;
  for (const std::string& Zeile : Z) {
    if (Zeile.find("abgeschnitten") != std::string::npos) {
      Schluesse.push_back(Zeile);
    }
  }
  const std::string Schluss =
      "Die Analyse dieser Konklusion ist nach 10000 Zeilen abgeschnitten: 6387 weitere Zeilen "
      "ausgelassen.";
  EXPECT_EQ(std::vector<std::string>({Schluss, Schluss}), Schluesse);
  ASSERT_GE(Z.size(), 6U);
  EXPECT_EQ("3. Konklusion: " + Paritaet(17) + "                   <FOLGT>", Z[Z.size() - 9]);
  EXPECT_EQ("(1): " + Paritaet(17), Z[Z.size() - 5]);
  EXPECT_EQ("Praemisse", Z[Z.size() - 4]);
}

}  // namespace
