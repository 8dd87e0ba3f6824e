#include "engine/diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/stueckprogramm.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class DiagrammTest : public OrbelTest {
 protected:
  // Baut das Diagramm der Aufgabe ueber das Vorspiel.
  void Baue(const char* Grundelemente, const char* Praemissenzeilen) {
    Aufgabe(Grundelemente, Praemissenzeilen);
    ASSERT_TRUE(Analysevorspiel(false)) << Ausgabe();
    ASSERT_NE(nullptr, Laufstand.Diagramm);
  }

  static std::vector<uint64_t> Regionen_von(const Regionen& M) {
    std::vector<uint64_t> V;
    // Naechste(r) gives the first member at or after r, and Anzahl() when there is none, so an
    // empty set yields an empty vector.
    for (uint64_t r = M.Naechste(0); r < M.Anzahl(); r = M.Naechste(r + 1)) {
      V.push_back(r);
    }
    return V;
  }

  // Die Bits 0 .. Bits()-1 einer Region: je Bit 1, wenn es dort gilt.
  static std::vector<uint8_t> Vektor(uint64_t r) {
    std::vector<uint8_t> V;
    for (int b = 0; b < Laufstand.Diagramm->Bits(); b++) {
      V.push_back(Laufstand.Diagramm->Hat(b, r) ? 1 : 0);
    }
    return V;
  }
  // Dieselben Bits als Text "0101...".
  static std::string Bits(uint64_t r) {
    std::string T;
    for (uint8_t b : Vektor(r)) {
      T += b != 0 ? '1' : '0';
    }
    return T;
  }
  // Gilt eines der Bits von .. bis-1?
  static Boolean Eines(const std::vector<uint8_t>& V, int von, int bis) {
    for (int b = von; b < bis; b++) {
      if (V[static_cast<size_t>(b)] != 0) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(DiagrammTest, OhnePraemissen) {
  Baue("A\nB", "");
  EXPECT_EQ(0, Laufstand.Diagramm->Bits());
  EXPECT_EQ(0, Laufstand.Diagrammelemente);  // kein Grundelement ist in Gebrauch
  EXPECT_EQ(1u, Laufstand.Diagramm->Anz_Elemente());
  EXPECT_TRUE(Laufstand.Diagramm->Gestrichen.Leer());
  EXPECT_FALSE(Laufstand.Diagramm->Region_gesternt(0));
  EXPECT_FALSE(Laufstand.Aufgabe_geaendert);
}

TEST_F(DiagrammTest, AllgemeinePraemisseStreichtEineRegion) {
  Baue("A\nB", "Alle A sind B");
  EXPECT_EQ(2, Laufstand.Diagrammelemente);
  EXPECT_EQ((std::vector<uint64_t>{1}), Regionen_von(Laufstand.Diagramm->Gestrichen));
  EXPECT_EQ((std::vector<uint64_t>{1}), Regionen_von(Laufstand.Diagramm->Spalte(0)));
  EXPECT_EQ("1", Bits(1));
  EXPECT_EQ("0", Bits(3));
}

TEST_F(DiagrammTest, BitsNachGruppenNichtNachReihenfolge) {
  Baue("A\nB", "Einige A sind B\nAlle A sind nicht B");
  // Bit 0 gehoert der allgemeinen Praemisse, obwohl sie als zweite steht.
  EXPECT_EQ((std::vector<uint64_t>{3}), Regionen_von(Laufstand.Diagramm->Spalte(0)));
  EXPECT_EQ((std::vector<uint64_t>{3}), Regionen_von(Laufstand.Diagramm->Spalte(1)));
  EXPECT_EQ("11", Bits(3));
  EXPECT_TRUE(Laufstand.Diagramm->Region_gestrichen(3));
  EXPECT_TRUE(Laufstand.Diagramm->Region_gesternt(3));
}

TEST_F(DiagrammTest, GruppenDerBits) {
  std::string Zeilen;
  for (int i = 0; i < 31; i++) {
    Zeilen += "Alle A sind B\n";
  }
  Zeilen += "Einige A sind B\nA ist ein Individualbegriff";
  Baue("A\nB", Zeilen.c_str());
  EXPECT_EQ(34, Laufstand.Diagramm->Bits());
  EXPECT_EQ(31, Laufstand.Diagramm->Allgemeine());
  EXPECT_EQ(1, Laufstand.Diagramm->Individuelle());
  EXPECT_EQ(1, Laufstand.Diagramm->Partikulaere());
  EXPECT_EQ(32, Laufstand.Diagramm->Streichgrenze());
  EXPECT_EQ(33, Laufstand.Diagramm->Sterngrenze());
  EXPECT_FALSE(Laufstand.Diagramm->Region_gestrichen(3));
  EXPECT_TRUE(Laufstand.Diagramm->Region_gesternt(3));
  EXPECT_TRUE(Laufstand.Diagramm->Hat(32, 3));
  EXPECT_TRUE(Laufstand.Diagramm->Hat(33, 1));
}

TEST_F(DiagrammTest, IndividuumMitZweiSternen) {
  Baue("X\nB", "X ist ein Individualbegriff\nEinige X sind B\nEinige X sind nicht B");
  // Bits: 0 Ausschluss von X, 1 und 2 die Sterne, 3 die Existenz von X.
  ASSERT_EQ(4, Laufstand.Diagramm->Bits());
  EXPECT_EQ((std::vector<uint64_t>{1, 3}), Regionen_von(Laufstand.Diagramm->Spalte(3)));
  // Beide Sterne liegen ganz in X, jeder Region von X fehlt einer: beide gestrichen.
  EXPECT_EQ((std::vector<uint64_t>{1, 3}), Regionen_von(Laufstand.Diagramm->Spalte(0)));
  EXPECT_EQ("1011", Bits(1));
  EXPECT_EQ("1101", Bits(3));
}

TEST_F(DiagrammTest, IndividuumAlleinStreichtNichts) {
  Baue("X\nB", "X ist ein Individualbegriff\nEinige B sind B");
  EXPECT_TRUE(Laufstand.Diagramm->Gestrichen.Leer());
  // Der Stern von B liegt nicht ganz in X: auch er streicht nichts.
  EXPECT_TRUE(Laufstand.Diagramm->Spalte(0).Leer());
}

// Zwei Individuen, deren Ausschluesse aufeinander aufbauen: erst legt "Einige Y sind Z" das
// Ding Y in Y UND Z fest (Y UND NICHT- Z wird gestrichen); erst danach liegt der Stern der
// vierten Praemisse ganz in X UND Z und legt das Ding X fest. Der Durchgang fuer X kommt vor dem
// fuer Y: ein einziger Durchgang ueber die Individuen liesse X UND NICHT- Z offen.
TEST_F(DiagrammTest, AusschluesseEinesIndividuumsWartenAufDieDesAnderen) {
  Aufgabe("X\nY\nZ",
          "X ist ein Individualbegriff\nY ist ein Individualbegriff\nEinige Y sind Z\n"
          "Einige ( X UND Z ) ODER ( Y UND NICHT- Z UND NICHT- X ) sind M",
          "Alle X sind Z");
  ASSERT_TRUE(Analysevorspiel(true)) << Ausgabe();
  // Elemente X, Y, Z an den Bits 0, 1, 2: X UND NICHT- Z sind die Regionen 1 und 3.
  EXPECT_TRUE(Laufstand.Diagramm->Region_gestrichen(1));
  EXPECT_TRUE(Laufstand.Diagramm->Region_gestrichen(3));
  EXPECT_TRUE(Laufstand.Diagramm->Spalte(0).Enthaelt(1));  // gestrichen vom Ausschlussbit von X
  EXPECT_TRUE(Konklusiontest(Laufstand.Aufgabenmodell.Konklusionen.front()));
}

// Die Ausschlussdurchgaenge mengenweise gegen das Verfahren Region fuer Region mit Vektoren:
// In, Out, Only, dann jede unverstrichene Region des Terms der Reihe nach. Die letzten 30
// Aufgaben haben 7 Grundelemente und 30 Praemissen, also gleiche Sterne auf den freien Regionen.
TEST_F(DiagrammTest, AusschlussGleichDemVerfahrenMitVektoren) {
  int Ausgeschlossen = 0;  // so viele Regionen strichen die Durchgaenge in allen Faellen
  for (unsigned Saat = 1; Saat <= 90; Saat++) {
    Modus(0);
    std::string Text = Erzeuge_Aufgabe(0, Saat <= 60 ? 4 : 7, Saat <= 60 ? 8 : 30, 0, Saat);
    // Mehr Individuen als der Erzeuger von sich aus macht.
    Text.replace(Text.find("-KONKLUSIONEN:-"), 0,
                 "X01 ist ein Individualbegriff\nX02 und X03 ist ein Individualbegriff\n"
                 "Einige X01 sind X02\nEinige X01 sind nicht X03\n");
    Datei_schreiben("t.orb", Text);
    Aufgabe_loeschen();
    Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, "t.orb", AUFGABE_HOECHSTGROESSE);
    ASSERT_TRUE(Lade_Aufgabe());
    Laufstand.Aufgabeneingabe.clear();
    Laufstand.Aufgabe_geaendert = true;
    ASSERT_TRUE(Analysevorspiel(false)) << Text;
    const int A = Laufstand.Diagramm->Allgemeine();
    const int I = Laufstand.Diagramm->Individuelle();
    const int P = Laufstand.Diagramm->Partikulaere();
    const int Bitzahl = Laufstand.Diagramm->Bits();
    const size_t Z = static_cast<size_t>(Bitzahl);
    const uint64_t N = Laufstand.Diagramm->Anz_Elemente();
    // Ausgangslage vor den Durchgaengen: die Vektoren ohne Ausschlussbits.
    std::vector<std::vector<uint8_t>> Vek;
    for (uint64_t r = 0; r < N; r++) {
      Vek.push_back(Vektor(r));
      for (int b = A; b < A + I; b++) {
        Vek.back()[static_cast<size_t>(b)] = 0;
      }
    }
    auto gestrichen = [&](const std::vector<uint8_t>& V) { return Eines(V, 0, A + I); };
    Boolean Geaendert = true;
    for (int Durchgang = 0; Durchgang < I && Geaendert; Durchgang++) {
      Geaendert = false;
      for (int k = 0; k < I; k++) {
        const Regionen& L = Laufstand.Diagramm->Spalte(A + I + P + k);
        std::vector<uint8_t> In(Z, 0);
        std::vector<uint8_t> Out(Z, 0);
        for (uint64_t r = 0; r < N; r++) {
          if (gestrichen(Vek[r])) {
            continue;
          }
          for (size_t b = 0; b < Z; b++) {
            (L.Enthaelt(r) ? In : Out)[b] |= Vek[r][b];
          }
        }
        // Only: die Bits, die in einer Region des Terms gelten und in keiner ausserhalb.
        std::vector<uint8_t> Only(Z, 0);
        for (size_t b = 0; b < Z; b++) {
          Only[b] = In[b] != 0 && Out[b] == 0 ? 1 : 0;
        }
        for (uint64_t r = 0; r < N; r++) {
          if (!L.Enthaelt(r) || gestrichen(Vek[r])) {
            continue;
          }
          Boolean fehlt = false;
          for (size_t b = 0; b < Z; b++) {
            fehlt = fehlt || (Only[b] != 0 && Vek[r][b] == 0);
          }
          if (fehlt) {
            Vek[r][static_cast<size_t>(A + k)] = 1;
            Ausgeschlossen++;
            Geaendert = true;
          }
        }
      }
    }
    for (uint64_t r = 0; r < N; r++) {
      std::vector<uint8_t> V = Vektor(r);
      ASSERT_TRUE(V == Vek[r]) << "Saat " << Saat << ", Region " << r;
      ASSERT_EQ(gestrichen(V), Laufstand.Diagramm->Region_gestrichen(r));
      ASSERT_EQ(Eines(V, A + I, Bitzahl), Laufstand.Diagramm->Region_gesternt(r));
    }
  }
  EXPECT_GT(Ausgeschlossen, 20);
}

// Ab 17 Grundelementen kommen die gestrichenen Regionen aus vorberechneten Mustern, ganze
// Stuecke oft ohne Blick auf ihre Worte. Gebaut und ungebaut (Stueck fuer Stueck gerechnet)
// muessen sie die Vereinigung der Mengen der allgemeinen Praemissen sein, Term fuer Term
// ausgewertet.
TEST_F(DiagrammTest, GestricheneRegionenAusMusternWieAusTermen) {
  int Volle = 0;  // so viele Stuecke waren in allen Faellen ganz gestrichen
  for (int m = 0; m < 3; m++) {
    for (int n : {18, 21}) {
      std::string Text = Erzeuge_Aufgabe(m, n, 30, 0, static_cast<unsigned>(3 * n + m));
      Lade(m, Text, true);
      ASSERT_TRUE(Analysevorspiel(false, false)) << Text;
      Regionen Soll(Laufstand.Diagramm->Anz_Elemente());
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        if (Allgemeine_Art(U.Art)) {
          Soll |= Generate_Urteil_Menge(Generate_Menge(U.Subjekt.Text.c_str()),
                                        Generate_Menge(U.Praedikat.Text.c_str()), U.Art);
        }
      }
      std::vector<uint64_t> Puffer(2 * Stueckworte);
      std::vector<uint64_t> Stapel(Laufstand.Diagramm->Stapelworte());
      for (int gebaut = 0; gebaut < 2; gebaut++) {
        ASSERT_EQ(gebaut != 0, Laufstand.Diagramm->Streichungen_gebaut()) << Text;
        for (uint64_t s = 0; s < Soll.Worte.size() / Stueckworte; s++) {
          Boolean Voll = false;
          const uint64_t* g = Laufstand.Diagramm->Streichstueck(s, Puffer.data(), Stapel, Voll);
          const uint64_t* w = Soll.Worte.data() + s * Stueckworte;
          ASSERT_TRUE(std::equal(w, w + Stueckworte, g)) << Text << "Stueck " << s;
          ASSERT_EQ(Voll, std::count(w, w + Stueckworte, ~uint64_t{0}) == Stueckworte) << s;
          Volle += Voll ? 1 : 0;
        }
        ASSERT_TRUE(Analysevorspiel(false));
        EXPECT_TRUE(Soll == Laufstand.Diagramm->Gestrichen) << Text;
      }
    }
  }
  EXPECT_GT(Volle, 10);
}

// Die freien Regionen eines Sterns, duenn gesammelt, sind die der ganzen Menge; auch mit
// Individuen und wenn ganze Stuecke gestrichen sind.
TEST_F(DiagrammTest, FreieRegionenDuennWieGanz) {
  int Sterne = 0;  // so viele Sterne hatten freie Regionen
  for (int m = 0; m < 2; m++) {
    for (int n : {12, 19}) {
      Lade(m, Erzeuge_Aufgabe(m, n, 30, 0, static_cast<unsigned>(5 * n + m)), false);
      ASSERT_TRUE(Analysevorspiel(false));
      for (int b = Laufstand.Diagramm->Streichgrenze(); b < Laufstand.Diagramm->Bits(); b++) {
        Regionen Ganz = Laufstand.Diagramm->Freie_Regionen(b);
        Boolean Duenn = false;
        Duenne_Regionen D = Laufstand.Diagramm->Freie_Regionen_duenn(b, Duenn);
        ASSERT_TRUE(Duenn) << n << " Bit " << b;
        std::vector<uint64_t> Soll;
        std::vector<uint64_t> Worte;
        for (size_t i = 0; i < Ganz.Worte.size(); i++) {
          if (Ganz.Worte[i] != 0) {
            Soll.push_back(i);
            Worte.push_back(Ganz.Worte[i]);
          }
        }
        EXPECT_EQ(Soll, D.Nummern) << n << " Bit " << b;
        EXPECT_EQ(Worte, D.Worte) << n << " Bit " << b;
        EXPECT_EQ(Ganz.Zahl(), D.Zahl());
        Sterne += D.Leer() ? 0 : 1;
      }
    }
  }
  EXPECT_GT(Sterne, 4);
}

// Die Ausschlussbits streichen nur, was noch frei war, also jede Region hoechstens eines, und
// zusammen genau, was die allgemeinen Praemissen nicht streichen. Ihre Spalten bleiben duenn,
// bis jemand sie ganz braucht; Hat, die ganze Spalte und die gestrichenen Regionen stimmen
// ueberein.
TEST_F(DiagrammTest, DuenneAusschlussspaltenWieGestrichen) {
  uint64_t Ausgeschlossen = 0;
  for (int m = 0; m < 2; m++) {
    for (unsigned Saat = 1; Saat <= 4; Saat++) {
      std::string Text = Erzeuge_Aufgabe(m, 19, 30, 0, Saat);
      Text.replace(Text.find("-KONKLUSIONEN:-"), 0,
                   m == 0 ? "X01 ist ein Individualbegriff\nEinige X01 sind X02\n"
                            "Einige X01 sind nicht X02\n"
                          : "X01 ^I\nX01 /< X02\nX01 /< - X02\n");
      Lade(m, Text, false);
      ASSERT_TRUE(Analysevorspiel(false)) << Text;
      Regionen Rest = Laufstand.Diagramm->Gestrichen;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        if (Allgemeine_Art(U.Art)) {
          Rest.Ohne(Generate_Urteil_Menge(Generate_Menge(U.Subjekt.Text.c_str()),
                                          Generate_Menge(U.Praedikat.Text.c_str()), U.Art));
        }
      }
      Regionen Alle(Laufstand.Diagramm->Anz_Elemente());
      for (int b = Laufstand.Diagramm->Allgemeine(); b < Laufstand.Diagramm->Streichgrenze(); b++) {
        ASSERT_FALSE(Laufstand.Diagramm->Spalte_gebaut(b));
        std::vector<uint64_t> Hat;  // die Regionen einer Stichprobe, die Bit b hat (duenn)
        for (uint64_t r = 0; r < Laufstand.Diagramm->Anz_Elemente(); r += 97) {
          if (Laufstand.Diagramm->Hat(b, r)) {
            Hat.push_back(r);
          }
        }
        const Regionen& A = Laufstand.Diagramm->Spalte(b);
        EXPECT_FALSE(A.Schneidet(Alle)) << Text;
        Alle |= A;
        std::vector<uint64_t> Soll;
        for (uint64_t r = 0; r < A.Anzahl(); r += 97) {
          if (A.Enthaelt(r)) {
            Soll.push_back(r);
          }
        }
        EXPECT_EQ(Soll, Hat) << Text;
      }
      EXPECT_TRUE(Alle == Rest) << Text;
      Ausgeschlossen += Alle.Zahl();
    }
  }
  EXPECT_GT(Ausgeschlossen, 1000u);
}

TEST_F(DiagrammTest, ZuVieleGrundelemente) {
  Modus(1);
  std::string Namen;
  std::string Term = "X01";
  for (int i = 1; i <= 31; i++) {
    Namen += Erzeugter_Name(i) + "\n";
    if (i > 1) {
      Term += " + " + Erzeugter_Name(i);
    }
  }
  Aufgabe(Namen.c_str(), (Term + " < X01").c_str(), "X01 < X02");
  Ausgabe_leeren();
  EXPECT_FALSE(Analysevorspiel(true));
  EXPECT_EQ(nullptr, Laufstand.Diagramm);
  EXPECT_EQ(Diagrammfehler, Laufstand.Fehler);
  EXPECT_FALSE(Laufstand.Aufgabe_geaendert);
  std::string A = Ausgabe();
  EXPECT_NE(std::string::npos,
            A.find("Zu viele Grundelemente: 31 sind in Gebrauch, hoechstens 30 sind moeglich!\n"))
      << A;
  // Eine weitere Analyse auf derselben Aufgabe schreibt nichts und rechnet nichts.
  Ausgabe_leeren();
  EXPECT_FALSE(Analysevorspiel(true));
  EXPECT_EQ("", Ausgabe());
}

TEST_F(DiagrammTest, ZuWenigSpeicher) {
  // 30 Grundelemente und 10.000 Individuen braeuchten ueber ein Terabyte (die Ausschluesse
  // brauchen je Bit eine Spalte): eine Meldung statt eines Abbruchs mitten im Aufbau.
  Modus(1);
  std::string Namen;
  std::string Term = "X01";
  for (int i = 1; i <= 30; i++) {
    Namen += Erzeugter_Name(i) + "\n";
    if (i > 1) {
      Term += " + " + Erzeugter_Name(i);
    }
  }
  std::string Zeilen = Term + " < X01";
  for (int i = 1; i < 10000; i++) {
    Zeilen += "\nX01 ^I";
  }
  Aufgabe(Namen.c_str(), Zeilen.c_str());
  Ausgabe_leeren();
  EXPECT_FALSE(Analysevorspiel(false));
  EXPECT_EQ(nullptr, Laufstand.Diagramm);
  EXPECT_EQ(Diagrammfehler, Laufstand.Fehler);
  std::string A = Ausgabe();
  EXPECT_NE(std::string::npos, A.find("\nZu wenig Speicher fuer das Diagramm: "))
      << A.substr(0, 200);
}

TEST_F(DiagrammTest, SyntaxfehlerBautKeinDiagramm) {
  Baue("A\nB", "Alle A sind B");
  Aufgabe("A\nB", "Alle A sind Q");
  EXPECT_FALSE(Analysevorspiel(false));
  EXPECT_NE(0, Laufstand.Fehler);
  EXPECT_FALSE(Laufstand.Aufgabe_geaendert);
}

TEST_F(DiagrammTest, UrteileAlsRegionslisten) {
  Baue("A\nB", "Alle A sind B");
  Regionen S = Element_Menge(1);  // 1, 3
  Regionen P = Element_Menge(2);  // 2, 3
  struct Fall {
    int Art;
    std::vector<uint64_t> Regionen;
  };
  const Fall Faelle[] = {{1, {0}}, {2, {2}},  {4, {1}},  {5, {0, 2}}, {6, {1, 2}},
                         {8, {3}}, {16, {3}}, {32, {1}}, {64, {2}},   {128, {0}}};
  for (const Fall& F : Faelle) {
    Urteilsart Art;
    ASSERT_TRUE(Art_der_Nummer(F.Art, Art));
    EXPECT_EQ(F.Regionen, Regionen_von(Generate_Urteil_Menge(S, P, Art))) << F.Art;
  }
  EXPECT_TRUE(Generate_Urteil_Menge(S, P, Urteilsart::Individualbegriff).Leer());
}

// Die Bits folgen den Klassen: allgemeine, individuelle (Ausschluss), partikulaere,
// individuelle (Existenz), je in Listenreihenfolge, auch wenn die Liste sie mischt.
TEST_F(DiagrammTest, UrteilSuchFolgtDerBitordnung) {
  const struct {
    const char* Subjekt;
    int Art;
  } Praemissen[] = {{"P1", 16},  {"A1", 4},   {"I1", 256}, {"A2", 8},
                    {"P2", 128}, {"I2", 256}, {"A3", 5}};
  for (const auto& P : Praemissen) {
    Urteil U;
    ASSERT_TRUE(Art_der_Nummer(P.Art, U.Art));
    U.Subjekt.Text = P.Subjekt;
    U.Praedikat.Text = P.Subjekt;
    Laufstand.Aufgabenmodell.Praemissen.push_back(U);
  }
  const char* Erwartet[] = {"A1", "A2", "A3", "I1", "I2", "P1", "P2", "I1", "I2"};
  for (int b = 0; b < 9; b++) {
    const Urteil* U = Urteil_such(b);
    ASSERT_NE(nullptr, U) << b;
    EXPECT_EQ(Erwartet[b], U->Subjekt.Text) << b;
  }
  EXPECT_EQ(nullptr, Urteil_such(9));
  EXPECT_EQ(nullptr, Urteil_such(-1));
  Laufstand.Aufgabenmodell.Praemissen.clear();
  EXPECT_EQ(nullptr, Urteil_such(0));
}

}  // namespace
