// Beide Maschinen, ein Bericht: auf erzeugten Aufgaben aller Modi (mit partikulaeren und
// individuellen Praemissen und Konklusionen) schreiben das Regionendiagramm und das
// Satdiagramm fuer jede Analyse, die auf beiden laeuft, Byte fuer Byte dasselbe. Ein Fehler,
// der einer der beiden Maschinen eine einzige Region verfaelscht, faellt dabei auf.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analyses/gegenbeispiele.h"
#include "analyses/ueberfluessig.h"
#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/satdiagramm.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

struct Entscheidende {
  const char* Name;
  Entscheidung Art;
  Boolean mitKonklusionen;
  Analyse Welche;
};

const Entscheidende Analysen[] = {
    {"KONKLUSIONENTEST", Entscheidung::Konklusionentest, true, Analyse::Konklusionentest},
    {"WIDERSPRUECHE", Entscheidung::Widerspruchstest, false, Analyse::Widerspruchstest},
    {"GEGENBEISPIELE", Entscheidung::Gegenbeispiele, true, Analyse::Gegenbeispiele},
    {"UEBERFLUESSIGES", Entscheidung::Ueberfluessiges, false, Analyse::Ueberfluessiges},
};

// Ein Term aus ein oder zwei Grundelementen der erzeugten Aufgabe, in der Schreibweise des
// Modus (0 KRT, 1 SWD).
std::string Kleiner_Term(Zufall& Z, int Modus, int n) {
  std::string T = Erzeugter_Name(1 + Z.Unter(n));
  if (Z.Unter(2) == 0) {
    const char* Und = Modus == 0 ? " und " : " & ";
    const char* Nicht = Modus == 0 ? "nicht-" : "-";
    T += Und + std::string(Z.Unter(2) == 0 ? Nicht : "") + Erzeugter_Name(1 + Z.Unter(n));
  }
  return T;
}

std::string Individuum(Zufall& Z, int Modus, int n) {
  return Kleiner_Term(Z, Modus, n) + (Modus == 0 ? " ist ein Individualbegriff" : " ^I");
}

// Eine erzeugte Aufgabe mit bis zu Hoechstens Grundelementen; in der Begriffslogik oft mit
// weiteren individuellen Praemissen (bis zu drei, damit die Ausschlussdurchgaenge
// zusammenspielen), einer partikulaeren Praemisse ueber kleinen Termen und einer individuellen
// Konklusion.
std::string Aufgabe_der_Reihe(int Modus, unsigned Saat, int Hoechstens) {
  int n = 1 + static_cast<int>(Saat * 7 % static_cast<unsigned>(Hoechstens));
  int Praemissen = static_cast<int>(Saat % 9);
  int Konklusionen = 1 + static_cast<int>(Saat % 5);
  std::string Text = Erzeuge_Aufgabe(Modus, n, Praemissen, Konklusionen, Saat);
  Zufall Z(Saat * 3 + static_cast<unsigned>(Modus));
  if (Modus == 2 || Z.Unter(3) == 0) {
    return Text;
  }
  std::string Neue;
  int Individuen = 1 + Z.Unter(3);
  for (int i = 0; i < Individuen; i++) {
    Neue += Individuum(Z, Modus, n) + "\n";
  }
  if (Z.Unter(2) == 0) {
    std::string S = Kleiner_Term(Z, Modus, n);
    std::string P = Kleiner_Term(Z, Modus, n);
    Neue += Modus == 0 ? "Einige " + S + " sind " + P + "\n" : S + " /< " + P + "\n";
  }
  Text.insert(Text.find("-KONKLUSIONEN:-\n"), Neue);
  Text.insert(Text.rfind("-ENDE-"), Individuum(Z, Modus, n) + "\n");
  return Text;
}

class MaschinenTest : public OrbelTest {
 protected:
  void TearDown() override {
    unsetenv("ORBEL_ENGINE");
    OrbelTest::TearDown();
  }

  // Der Bericht der Analyse auf der Maschine ("regionen" oder "sat"), von einer frisch
  // geladenen Aufgabe. Mit Verfaelschen wird vorher die kleinste unverstrichene Region
  // gestrichen, auf der gewaehlten Maschine allein.
  std::string Bericht(const char* Maschine, int Modus, const std::string& Text,
                      const Entscheidende& A, Boolean Verfaelschen = false) {
    setenv("ORBEL_ENGINE", Maschine, 1);
    Lade(Modus, Text, false);
    if (Verfaelschen) {
      Region_streichen(A);
    }
    Analyse_ausfuehren(A.Welche);
    return Ausgabe();
  }

  // Baut das Diagramm der Analyse und streicht darin die kleinste unverstrichene Region.
  void Region_streichen(const Entscheidende& A) {
    Maschine M = Maschine::Regionen;
    if (!Entscheidungsvorspiel(A.mitKonklusionen, A.Art, M)) {
      return;
    }
    Ausgabe_leeren();
    if (M == Maschine::Regionen) {
      uint64_t r = (~Laufstand.Diagramm->Gestrichen).Naechste(0);
      if (r < Laufstand.Diagramm->Regionenzahl) {
        Laufstand.Diagramm->Gestrichen.Setze(r);
      }
      return;
    }
    Satdiagramm& D = *Laufstand.Klauseldiagramm;
    std::vector<uint8_t> Region;
    if (D.Erste_freie(Region)) {
      std::vector<Schaltung::Kante> Wuerfel;
      for (int k = 0; k < D.Elemente(); k++) {
        Schaltung::Kante x = D.Kreis.Element(k);
        Wuerfel.push_back(Region[static_cast<size_t>(k)] != 0 ? x : Schaltung::Nicht(x));
      }
      D.Diagrammsitzung.Behaupten(Schaltung::Nicht(D.Kreis.Und_aller(Wuerfel)));
    }
  }

  // Vergleicht alle Analysen auf der Aufgabe; false nach dem ersten Unterschied.
  bool Gleich(int Modus, const std::string& Text) {
    for (const Entscheidende& A : Analysen) {
      std::string R = Bericht("regionen", Modus, Text, A);
      std::string S = Bericht("sat", Modus, Text, A);
      EXPECT_EQ(R, S) << A.Name << "\n" << Text;
      if (R != S) {
        return false;
      }
    }
    return true;
  }

  // Zahl Aufgaben je Modus ab Saat Erste mit bis zu Hoechstens Grundelementen.
  void Reihe(unsigned Erste, unsigned Zahl, int Hoechstens) {
    for (unsigned Saat = Erste; Saat < Erste + Zahl; Saat++) {
      for (int m = 0; m < 3; m++) {
        std::string Text = Aufgabe_der_Reihe(m, Saat, Hoechstens);
        ASSERT_TRUE(Gleich(m, Text)) << "Modus " << m << ", Saat " << Saat;
      }
    }
  }
};

TEST_F(MaschinenTest, ErzeugteAufgabenGleich) {
  Reihe(1, 100, 12);
}

// Die lange Reihe: 3 x 3400 Aufgaben bis 20 Grundelemente, je vier Analysen.
TEST_F(MaschinenTest, DISABLED_LangeReihe) {
  Reihe(1000, 3400, 20);
}

// Eine einzige falsch gestrichene Region, auf der einen oder der anderen Maschine, aendert auf
// einer Reihe von Aufgaben den Bericht jeder Analyse mindestens einmal.
TEST_F(MaschinenTest, EinVerfaelschtesDiagrammFaelltAuf) {
  for (const char* Falsch : {"regionen", "sat"}) {
    const char* Richtig = std::string(Falsch) == "sat" ? "regionen" : "sat";
    for (const Entscheidende& A : Analysen) {
      int Unterschiede = 0;
      for (unsigned Saat = 1; Saat <= 30 && Unterschiede == 0; Saat++) {
        for (int m = 0; m < 3; m++) {
          std::string Text = Aufgabe_der_Reihe(m, Saat, 8);
          Unterschiede += Bericht(Richtig, m, Text, A) != Bericht(Falsch, m, Text, A, true);
        }
      }
      EXPECT_GT(Unterschiede, 0) << A.Name << " verfaelscht auf " << Falsch;
    }
  }
}

// Zwei Individuen, deren Ausschlussdurchgaenge voneinander abhaengen: erst der zweite
// Durchgang legt X in Z fest.
TEST_F(MaschinenTest, VerketteteAusschluesse) {
  std::string Text =
      "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST-\n-KOMMENTAR:-\n"
      "-GRUNDELEMENTE:-\nX\nY\nZ\n-PRAEMISSEN:-\nX ist ein Individualbegriff\n"
      "Y ist ein Individualbegriff\nEinige Y sind Z\n"
      "Einige ( X UND Z ) ODER ( Y UND NICHT- Z UND NICHT- X ) sind M\n"
      "-KONKLUSIONEN:-\nAlle X sind Z\nAlle Y sind Z\nEinige X sind Z\n-ENDE-\n";
  std::string Soll = Bericht("regionen", 0, Text, Analysen[0]);
  EXPECT_NE(std::string::npos, Soll.find("1. Konklusion: Alle X sind Z                   <FOLGT>"));
  EXPECT_EQ(Soll, Bericht("sat", 0, Text, Analysen[0]));
  EXPECT_TRUE(Gleich(0, Text));
}

}  // namespace
