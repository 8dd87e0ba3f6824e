// Die Zahl der Faeden aendert kein Protokoll (auch nicht die Beweise): dieselbe Aufgabe mit
// ORBEL_THREADS=1, 2, 8 und 15 im echten Programm ergibt Byte fuer Byte dasselbe "orbel.pro". Die
// Aufgaben haben 20 Grundelemente, also 16 Stuecke zu 2^16 Regionen, so dass acht Faeden wirklich
// mitarbeiten, oder 22 (64 Stuecke, fuer 15 Faeden).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class FadenTest : public OrbelTest {
 protected:
  // Laesst "orbel /c aufgabe.orb" mit ORBEL_THREADS=Faeden in einem eigenen Verzeichnis
  // laufen und liefert das Protokoll; "" wenn der Lauf scheitert.
  std::string Protokoll_mit(const std::string& Aufgabe, int Faeden) {
    std::string Verz = "lauf" + std::to_string(Faeden);
    std::filesystem::create_directory(Verz);
    Datei_schreiben(Verz + "/aufgabe.orb", Aufgabe);
    std::string Befehl = "cd " + Verz + " && ORBEL_THREADS=" + std::to_string(Faeden) +
                         " timeout 120 '" ORBEL_BINARY
                         "' /c aufgabe.orb </dev/null >/dev/null 2>&1";
    int Roh = std::system(Befehl.c_str());
    if (!WIFEXITED(Roh) || WEXITSTATUS(Roh) != 0) {
      return "";
    }
    return Datei_lesen(Verz + "/orbel.pro");
  }
};

// Fuegt vor der ersten Praemisse einer erzeugten Aufgabe die Zeilen ein.
std::string Mit_Praemissen(std::string Text, const std::string& Zeilen) {
  const std::string Marke = "-PRAEMISSEN:-\n";
  size_t Stelle = Text.find(Marke);
  if (Stelle != std::string::npos) {
    Text.insert(Stelle + Marke.size(), Zeilen);
  }
  return Text;
}

TEST_F(FadenTest, JedeFadenzahlGibtDasselbeProtokoll) {
  struct Fall {
    const char* Name;
    std::string Aufgabe;
  };
  const std::string Begriffslogik = "KONKLUSIONENTEST DEDUKTION WIDERSPRUECHE GEGENBEISPIELE";
  const std::string Aussagenlogik = "KONKLUSIONENTEST DEDUKTION TAUTOLOGIETEST GEGENBEISPIELE";
  // Ohne die Deduktion: deren Sterne im Term eines Individuums sind gross und verschmelzen
  // langsam.
  const std::string Individuen = "KONKLUSIONENTEST WIDERSPRUECHE GEGENBEISPIELE";
  const Fall Faelle[] = {
      {"KRT", Erzeuge_Aufgabe(0, 20, 30, 10, 1, Begriffslogik)},
      {"SWD", Erzeuge_Aufgabe(1, 20, 30, 10, 2, Begriffslogik)},
      {"ALG", Erzeuge_Aufgabe(2, 20, 30, 10, 3, Aussagenlogik)},
      // Zwei Sterne im Term des Individuums: die Ausschlussdurchgaenge streichen.
      {"KRT mit Individuum", Mit_Praemissen(Erzeuge_Aufgabe(0, 20, 30, 10, 9, Individuen),
                                            "X01 ist ein Individualbegriff\nEinige X01 sind X07\n"
                                            "Einige X01 sind nicht X09\n")},
      {"SWD mit Individuum", Mit_Praemissen(Erzeuge_Aufgabe(1, 20, 30, 10, 11, Individuen),
                                            "X03 ^I\nX03 /< X09\nX03 /< -X07\n")},
      // Die Saaten lassen viele Konklusionen folgen, mit Individuen in den Beweisen.
      {"KRT, kurze Beweise", Erzeuge_Aufgabe(0, 20, 30, 10, 3, "KURZBEWEIS")},
      {"SWD, kurze Beweise", Erzeuge_Aufgabe(1, 20, 30, 10, 6, "KURZBEWEIS")},
      {"ALG, kurze Beweise", Erzeuge_Aufgabe(2, 20, 30, 10, 14, "KURZBEWEIS")},
      {"KRT, ueberfluessige Praemissen", Erzeuge_Aufgabe(0, 20, 12, 4, 6, "UEBERFLUESSIGES")},
      {"ALG, ueberfluessige Praemissen", Erzeuge_Aufgabe(2, 20, 12, 4, 7, "UEBERFLUESSIGES")},
      // Der Konklusionentest allein rechnet die gestrichenen Regionen Stueck fuer Stueck.
      {"ALG, nur Konklusionentest", Erzeuge_Aufgabe(2, 22, 30, 10, 4, "KONKLUSIONENTEST")},
      {"SWD, nur Konklusionentest", Erzeuge_Aufgabe(1, 22, 12, 10, 5, "KONKLUSIONENTEST")},
      {"KRT, Deduktion", Erzeuge_Aufgabe(0, 22, 30, 10, 3, "DEDUKTION")},
      // Die Sterne zerlegen die Faeden, die gestrichenen Regionen derweil der Hauptfaden.
      {"SWD, Deduktion mit Individuum", Erzeuge_Aufgabe(1, 24, 30, 10, 6, "DEDUKTION")},
      // Beweise und fehlende Beziehungen lesen die Sterne Stueck fuer Stueck auf allen Faeden.
      {"KRT, ausfuehrlich", Erzeuge_Aufgabe(0, 20, 30, 10, 6, "AUSFUEHRLICHER_TEST")},
      {"SWD, ausfuehrlich", Erzeuge_Aufgabe(1, 20, 12, 10, 4, "AUSFUEHRLICHER_TEST")},
  };
  for (const Fall& F : Faelle) {
    std::string Einer = Protokoll_mit(F.Aufgabe, 1);
    ASSERT_NE("", Einer) << F.Name;
    for (int Faeden : {2, 8, 15}) {
      EXPECT_EQ(Einer, Protokoll_mit(F.Aufgabe, Faeden)) << F.Name << ", " << Faeden << " Faeden";
    }
  }
}

}  // namespace
