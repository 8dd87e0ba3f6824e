// Aufgaben jenseits des Regionendiagramms und boese Eingaben in grossem Massstab: mehr
// Grundelemente, als irgendeine Maschine fasst, eine Aufgabe von 50 MB, eine Praemisse von 1 MB.
// Immer eine klare Meldung oder ein Ergebnis, kein Absturz, kein unbegrenzter Speicher (das
// echte Programm laeuft unter einer Grenze des Adressraums). Dazu die Liste des
// Tautologietests hinter ihrer Grenze, auf beiden Maschinen und ueber 30 Grundelementen.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyses/widerspruch.h"
#include "engine/maschinenwahl.h"
#include "engine/satdiagramm.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// Der Text einer Aufgabe der Aussagenlogik mit den Grundelementen Namen (eine Zeile je Name).
std::string Aussagen(const std::string& Analyse, const std::vector<std::string>& Namen,
                     const std::string& Praemissen, const std::string& Konklusionen) {
  std::string T = "-ANFANG-\n-MODUS: AUSSAGENLOGIK-\n-ANALYSE: " + Analyse +
                  "-\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n";
  for (const std::string& N : Namen) {
    T += N + "\n";
  }
  return T + "-PRAEMISSEN:-\n" + Praemissen + "-KONKLUSIONEN:-\n" + Konklusionen + "-ENDE-\n";
}

std::vector<std::string> Namen(int n) {
  std::vector<std::string> N;
  for (int i = 1; i <= n; i++) {
    N.push_back("E" + std::to_string(i));
  }
  return N;
}

// Die Disjunktion aller Namen: eine Praemisse, die jedes Grundelement gebraucht.
std::string Disjunktion(const std::vector<std::string>& N) {
  std::string D;
  for (const std::string& x : N) {
    D += (D.empty() ? "" : " + ") + x;
  }
  return D;
}

struct Lauf {
  int Status = -1;
  std::string Fehler;
  std::string Protokoll;
};

class GrosseAufgabenTest : public OrbelTest {
 protected:
  void TearDown() override {
    unsetenv("ORBEL_ENGINE");
    OrbelTest::TearDown();
  }

  // Das Programm auf der Aufgabe in einem eigenen Verzeichnis, unter einer Grenze des
  // Adressraums von GiB GiB (nicht unter dem AddressSanitizer, der selbst viel Adressraum
  // belegt).
  Lauf Starte(const std::string& Aufgabentext, int GiB = 2) {
    std::filesystem::create_directory("lauf");
    Datei_schreiben("lauf/a.orb", Aufgabentext);
    std::string Grenze = "ulimit -v " + std::to_string(GiB * 1048576) + ";";
#if defined(__SANITIZE_ADDRESS__)
    Grenze = "";
#endif
    std::string Befehl = "cd lauf && (" + Grenze +
                         " exec timeout 300 '" ORBEL_BINARY
                         "' /c a.orb) </dev/null >/dev/null 2>../fehler.txt";
    int Roh = std::system(Befehl.c_str());
    Lauf L;
    L.Status = WIFEXITED(Roh) ? WEXITSTATUS(Roh) : 1000;
    L.Fehler = Datei_lesen("fehler.txt");
    L.Protokoll = Datei_lesen("lauf/orbel.pro");
    std::filesystem::remove_all("lauf");
    return L;
  }

  // Der Tautologietest auf der Maschine, von einer frisch geladenen Aufgabe.
  std::string Tautologien(const char* Maschine, const std::string& Text) {
    setenv("ORBEL_ENGINE", Maschine, 1);
    Lade(2, Text, false);
    Analyse_ausfuehren(Analyse::Widerspruchstest);
    return Ausgabe();
  }
};

// Die Zahlen N und M der Schlusszeile "... nach N Zeilen abgeschnitten: M weitere Zeilen
// ausgelassen." und die Zahl der Belegungen davor.
struct Schnitt {
  uint64_t Geschrieben = 0;
  uint64_t Ausgelassen = 0;
  uint64_t Zeilen = 0;
};

Schnitt Schnitt_von(const std::string& Bericht) {
  Schnitt S;
  for (const std::string& Z : Zeilen(Bericht)) {
    if (Z.rfind(" -  ", 0) == 0) {
      S.Zeilen++;
    }
    size_t p = Z.find(" ist nach ");
    if (p != std::string::npos) {
      S.Geschrieben = std::stoull(Z.substr(p + 10));
      S.Ausgelassen = std::stoull(Z.substr(Z.find(": ", p) + 2));
    }
  }
  return S;
}

// Hinter der Grenze der Liste zaehlen beide Maschinen die uebrigen Belegungen gleich.
TEST_F(GrosseAufgabenTest, TautologietestHinterDerGrenzeAufBeidenMaschinen) {
  std::vector<std::string> N = Namen(14);
  std::string Text = Aussagen("TAUTOLOGIETEST", N, "E1 + - E1\n" + Disjunktion(N) + " + E1\n", "");
  std::string R = Tautologien("regionen", Text);
  EXPECT_EQ(R, Tautologien("sat", Text));
  Schnitt S = Schnitt_von(R);
  EXPECT_EQ(S.Geschrieben, S.Zeilen);
  EXPECT_EQ(16384U - 1, S.Geschrieben + S.Ausgelassen) << R.substr(R.size() - 300);
}

// Ueber 30 Grundelementen schreibt der Loeser die kleinsten Belegungen der Reihe nach und zaehlt
// die weiteren genau: (E1 => E2) mit der Disjunktion aller 40 hat 3 * 2^38 - 1 Belegungen.
TEST_F(GrosseAufgabenTest, TautologietestUeberDreissigGrundelementen) {
  std::vector<std::string> N = Namen(40);
  std::string Text = Aussagen("TAUTOLOGIETEST", N, "E1 => E2\n" + Disjunktion(N) + "\n", "");
  Lade(2, Text, false);
  Analyse_ausfuehren(Analyse::Widerspruchstest);
  std::string B = Ausgabe();
  Schnitt S = Schnitt_von(B);
  EXPECT_EQ(S.Geschrieben, S.Zeilen);
  EXPECT_EQ(3 * (uint64_t{1} << 38) - 1, S.Geschrieben + S.Ausgelassen);
  // Die ersten: nur E2, dann E1 und E2, dann nur E3 (Regionen 2, 3, 4).
  std::vector<std::string> Z = Zeilen(B.substr(B.find("Tautologietest:")));
  std::string Rest;
  for (int i = 4; i <= 40; i++) {
    Rest += " & - E" + std::to_string(i);
  }
  ASSERT_GE(Z.size(), 6U);
  EXPECT_EQ(" -  - E1 & E2 & - E3" + Rest, Z[3]);
  EXPECT_EQ(" -  E1 & E2 & - E3" + Rest, Z[4]);
  EXPECT_EQ(" -  - E1 & - E2 & E3" + Rest, Z[5]);
}

// Hinter der Grenze der Liste zaehlt der Loeser ueber 64 Grundelementen mit weniger Fragen: die
// Arbeit waechst nicht mit der Aufgabe (1000 Grundelemente, 500 Implikationen: 12800 Fragen statt
// 200000, die eine Viertelstunde kosteten, wo die Aufgabe 4000 hat).
TEST_F(GrosseAufgabenTest, TautologietestUeberDreissigZaehltMitBegrenzterArbeit) {
  std::vector<std::string> N = Namen(1000);
  std::string P;
  for (size_t i = 0; i + 1 < N.size(); i += 2) {
    P += N[i] + " => " + N[i + 1] + "\n";
  }
  Lade(2, Aussagen("TAUTOLOGIETEST", N, P, ""), false);
  Analyse_ausfuehren(Analyse::Widerspruchstest);
  std::string B = Ausgabe();
  EXPECT_NE(std::string::npos,
            B.find(" weitere Zeilen ausgelassen (Zaehlung vorzeitig beendet).\n"))
      << B.substr(B.size() > 300 ? B.size() - 300 : 0);
  ASSERT_NE(nullptr, Laufstand.Klauseldiagramm);
  EXPECT_LT(Laufstand.Klauseldiagramm->Fragen(), 20000U);
}

// Mehr Grundelemente, als die SAT-Maschine fasst (200000, alle in einer Praemisse von 1.5 MB):
// die Meldung, Status 2.
TEST_F(GrosseAufgabenTest, ZweihunderttausendGrundelemente) {
  std::vector<std::string> N = Namen(200000);
  Lauf L = Starte(Aussagen("KONKLUSIONENTEST TAUTOLOGIETEST", N, Disjunktion(N) + "\n", "E1\n"));
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_NE(std::string::npos,
            L.Protokoll.find("Zu viele Grundelemente: 200000 sind in Gebrauch, hoechstens " +
                             std::to_string(MaxSatGrundelemente) + " sind moeglich!"))
      << L.Protokoll.substr(L.Protokoll.size() - 300);
  EXPECT_NE(std::string::npos, L.Fehler.find("a.orb: "));
}

// Eine Praemisse von 1 MB: 250000 Klammern tief, und eine Disjunktion von 160000 Gliedern ueber
// 40 Grundelementen in der Begriffslogik. Beide ergeben ihre Berichte.
TEST_F(GrosseAufgabenTest, PraemisseVonEinemMegabyte) {
  std::string Tief;
  for (int i = 0; i < 250000; i++) {
    Tief += "( ";
  }
  Tief += "A";
  for (int i = 0; i < 250000; i++) {
    Tief += " )";
  }
  ASSERT_GT(Tief.size(), 1000000U);
  Lauf L = Starte(Aussagen("KONKLUSIONENTEST TAUTOLOGIETEST UEBERFLUESSIGES GEGENBEISPIELE",
                           {"A", "B"}, Tief + " => B\n", "A => B\nB\n"));
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_NE(std::string::npos, L.Protokoll.find("1. Konklusion: A => B                   <FOLGT>"));
  EXPECT_NE(std::string::npos, L.Protokoll.find("2. Konklusion: B\n -  - A & - B\n"));

  std::string Elemente;
  std::string Oder;
  for (int i = 0; i < 160000; i++) {
    Oder += (i > 0 ? " ODER " : "") + Erzeugter_Name(1 + i % 40);
  }
  for (int i = 1; i <= 40; i++) {
    Elemente += Erzeugter_Name(i) + "\n";
  }
  ASSERT_GT(Oder.size(), 1000000U);
  std::string Text =
      "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST WIDERSPRUECHE "
      "UEBERFLUESSIGES GEGENBEISPIELE-\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n" +
      Elemente + "-PRAEMISSEN:-\nAlle " + Oder +
      " sind X01\nEinige X02 sind X03\n-KONKLUSIONEN:-\nAlle X02 sind X01\nEinige X01 sind "
      "X03\nAlle X01 sind X02\n-ENDE-\n";
  L = Starte(Text);
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_NE(std::string::npos,
            L.Protokoll.find("2. Konklusion: Einige X01 sind X03                   <FOLGT>"));
  EXPECT_NE(std::string::npos, L.Protokoll.find("Das Praemissensystem ist in Ordnung"));
}

// Eine Aufgabe von Groesse Bytes: Klauseln der Aussagenlogik ueber 99 Grundelementen.
std::string Klauselaufgabe(size_t Groesse) {
  std::vector<std::string> N;
  for (int i = 1; i <= 99; i++) {
    N.push_back(Erzeugter_Name(i));
  }
  std::string P;
  Zufall Z(5);
  while (P.size() < Groesse) {
    // Drei verschiedene: jede Klausel hat zwei positive Literale, alles wahr erfuellt sie, und
    // X01 ohne X02 bleibt moeglich.
    int a = Z.Unter(99);
    int b = (a + 1 + Z.Unter(98)) % 99;
    int c = (a + 1 + Z.Unter(98)) % 99;
    if (c == b) {
      continue;
    }
    P += N[static_cast<size_t>(a)] + " + -" + N[static_cast<size_t>(b)] + " + " +
         N[static_cast<size_t>(c)] + "\n";
  }
  return Aussagen("KONKLUSIONENTEST", N, P, "X01 => X02\nX01 + - X01\n");
}

// Eine Aufgabe von 5 MB (250000 Praemissen ueber 99 Grundelementen) auf dem Loeser.
TEST_F(GrosseAufgabenTest, AufgabeVonFuenfMegabyte) {
  Lauf L = Starte(Klauselaufgabe(size_t{5} << 20));
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_NE(std::string::npos,
            L.Protokoll.find("1. Konklusion: X01 => X02                   <FOLGT NICHT>"));
  EXPECT_NE(std::string::npos,
            L.Protokoll.find("2. Konklusion: X01 + - X01                   <FOLGT>"));
}

// Dasselbe mit 50 MB (drei Millionen Praemissen): eine lange Reihe, etwa 20 s. Schon das
// Modell der gelesenen Aufgabe braucht dann mehr als 1 GiB; die Grenze ist 4 GiB.
TEST_F(GrosseAufgabenTest, DISABLED_AufgabeVonFuenfzigMegabyte) {
  Lauf L = Starte(Klauselaufgabe(size_t{50} << 20), 4);
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_NE(std::string::npos,
            L.Protokoll.find("1. Konklusion: X01 => X02                   <FOLGT NICHT>"));
}

}  // namespace
