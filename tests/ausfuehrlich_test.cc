// Eigenschaften der ausfuehrlichen Analyse auf erzeugten Aufgaben aller Modi: jede Zeile eines
// Beweises folgt aus den Praemissen, jedes Zitat nennt einen frueher geschriebenen Schritt,
// die Nummern laufen ohne Luecke und der letzte Schritt ist die Konklusion; wer die
// vorgeschlagenen Beziehungen als Praemissen hinzufuegt, macht die Konklusion folgend.

#include "proof/ausfuehrlich.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/deduktion.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "model/zustand.h"
#include "proof/beweissuche.h"
#include "task/aufgabe.h"
#include "tests/beweisbericht.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

class AusfuehrlichTest : public OrbelTest {
 public:
  std::string Ausgabe_() { return Ausgabe(); }
  void Ausgabe_leeren_() { Ausgabe_leeren(); }
  using OrbelTest::Lade;

  // Je Konklusion, ob sie folgt (Konklusionentest); die Konklusionen der Aufgabe bleiben.
  std::vector<Boolean> Folgt(const std::vector<std::string>& Konklusionen) {
    List Alt;
    while (!Laufstand.KlListe->Empty()) {
      Node* N = Laufstand.KlListe->First();
      Alt.Append(new Zeilenknoten(static_cast<Zeilenknoten*>(N)->Name), Alt.Last);
      Laufstand.KlListe->Remove(N);
    }
    for (const std::string& K : Konklusionen) {
      Laufstand.KlListe->Append(new Zeilenknoten(K.c_str()), Laufstand.KlListe->Last);
    }
    std::vector<Boolean> Ergebnis;
    if (Analysevorspiel(true)) {
      for (const Urteil& U : Laufstand.Aufgabenmodell.Konklusionen) {
        Ergebnis.push_back(Konklusiontest(U));
      }
    }
    Laufstand.KlListe->Delete();
    for (Node* N = Alt.First(); N != nullptr; N = Alt.Next(N)) {
      Laufstand.KlListe->Append(new Zeilenknoten(static_cast<Zeilenknoten*>(N)->Name),
                                Laufstand.KlListe->Last);
    }
    return Ergebnis;
  }

  // Haengt die ersten hoechstens Zahl Urteile der Deduktion an die Konklusionen der Aufgabe.
  void Deduktion_als_Konklusionen(size_t Zahl) {
    Ausgabe_leeren();
    Analyse_ausfuehren(Analyse::Deduktion);
    for (const std::string& U : Urteile_der_Deduktion(Ausgabe(), Zahl)) {
      Laufstand.KlListe->Append(new Zeilenknoten(U.c_str()), Laufstand.KlListe->Last);
    }
  }

  // Wahr, wenn eine partikulaere oder individuelle Praemisse nur gestrichene Regionen hat
  // (der Widerspruchstest nennt sie), oder in der Aussagenlogik jede Region gestrichen ist
  // (der Tautologietest).
  Boolean Widerspruechlich() {
    EXPECT_TRUE(Analysevorspiel(false));
    if (Laufstand.Modusnummer == 2 &&
        Laufstand.Diagramm->Gestrichen.Zahl() == Laufstand.Diagramm->Anz_Elemente()) {
      return true;
    }
    for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
      if (!Allgemeine_Art(U.Art)) {
        Regionen Q = Urteil_Regionen(U);
        if (Q.Teilmenge_von(Laufstand.Diagramm->Gestrichen)) {
          return true;
        }
      }
    }
    return false;
  }

  // Folgt die Konklusion, wenn die Beziehungen als Praemissen hinzukommen? Wahr auch, wenn die
  // Praemissen dann widerspruechlich sind. Danach ist die Aufgabe wieder wie vorher.
  Boolean Folgt_mit(const std::string& Konklusion, const std::vector<std::string>& Zusatz) {
    for (const std::string& Z : Zusatz) {
      Laufstand.PrListe->Append(new Zeilenknoten(Z.c_str()), Laufstand.PrListe->Last);
    }
    Laufstand.Aufgabe_geaendert = true;
    std::vector<Boolean> F = Folgt({Konklusion});
    Boolean Ergebnis = (F.size() == 1 && F[0]) || Widerspruechlich();
    for (size_t i = 0; i < Zusatz.size(); i++) {
      Laufstand.PrListe->Remove(Laufstand.PrListe->Last);
    }
    Laufstand.Aufgabe_geaendert = true;
    return Ergebnis;
  }
};

// Ein partikulaeres Urteil der Vorschlaege: es behauptet einen Stern.
Boolean Partikulaeres_Urteil(int m, const std::string& U) {
  if (m == 0) {
    return U.rfind("Einige ", 0) == 0 || U.rfind("Etwas an ", 0) == 0;
  }
  return m == 1 && U.find(" /< ") != std::string::npos;
}

// Was die Pruefungen gesehen haben.
struct Zaehler {
  int Beweise = 0;
  int Partikulaere = 0;  // Alternativen partikulaerer Beweise
  int Vorschlaege = 0;
};

// Die Pruefungen auf den erzeugten Aufgaben der Saaten Von .. Bis in jedem Modus, mit n
// Grundelementen (0: 2 bis 6 je nach Saat). Zu den erzeugten Konklusionen kommen individuelle
// und die ersten Zeilen der Deduktion: sie folgen, so dass auch viele partikulaere Konklusionen
// einen Beweis bekommen.
void Pruefe_Aufgaben(AusfuehrlichTest& T, int Von, int Bis, int n_fest, Zaehler& Z);

TEST_F(AusfuehrlichTest, BeweiseUndVorschlaegeAufErzeugtenAufgaben) {
  Zaehler Z;
  Pruefe_Aufgaben(*this, 1, 120, 0, Z);
  // Mit sechs Elementen zeigen sich die Zeilen der Ebenen partikulaerer Beweise, die ohne die
  // frueher fertigen Wuerfel nicht folgten.
  Pruefe_Aufgaben(*this, 1000, 1150, 6, Z);
  EXPECT_GT(Z.Beweise, 1000);
  EXPECT_GT(Z.Partikulaere, 300);
  EXPECT_GT(Z.Vorschlaege, 300);
}

// Die lange Reihe: mehr Saaten, sechs und sieben Grundelemente.
TEST_F(AusfuehrlichTest, DISABLED_LangeReihe) {
  Zaehler Z;
  Pruefe_Aufgaben(*this, 2000, 4000, 6, Z);
  Pruefe_Aufgaben(*this, 5000, 5500, 7, Z);
  EXPECT_GT(Z.Partikulaere, 3000);
}

void Pruefe_Aufgaben(AusfuehrlichTest& T, int Von, int Bis, int n_fest, Zaehler& Zahlen) {
  for (int Saat = Von; Saat <= Bis; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = n_fest > 0 ? n_fest : 2 + Saat % 5;
      int Zahl = 1 + Saat % 7;
      std::string Text = Erzeuge_Aufgabe(m, n, Zahl, 6, static_cast<unsigned>(Saat));
      // Jede zweite Aufgabe ohne individuelle Praemissen.
      T.Lade(m, Mit_individuellen_Konklusionen(m, n, Text), Saat % 2 == 0);
      T.Deduktion_als_Konklusionen(12);
      T.Ausgabe_leeren_();
      Analyse_ausfuehren(Analyse::Ausfuehrlich);
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      std::string Bericht = T.Ausgabe_();
      std::vector<Ausfuehrlicher_Abschnitt> Abschnitte = Ausfuehrlich_zerlegen(Bericht);
      ASSERT_EQ(Laufstand.Aufgabenmodell.Konklusionen.size(), Abschnitte.size()) << Bericht;
      // Die Arten und Mengen der Konklusionen, bevor die Aufgabe fuer die Pruefungen wechselt.
      std::vector<int> Arten;
      std::vector<Boolean> Ganz_gestrichen_;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Konklusionen) {
        Arten.push_back(Artnummer(U.Art));
        Ganz_gestrichen_.push_back(Partikulaere_Art(U.Art) && Urteil_Regionen(U).Teilmenge_von(
                                                                  Laufstand.Diagramm->Gestrichen));
      }
      Boolean Widerspruch = T.Widerspruechlich();
      std::string Fall = "Saat " + std::to_string(Saat) + ", Modus " + std::to_string(m);
      std::vector<std::string> Zeilen_der_Beweise;
      for (size_t k = 0; k < Abschnitte.size(); k++) {
        const Ausfuehrlicher_Abschnitt& A = Abschnitte[k];
        if (A.folgt) {
          ASSERT_FALSE(A.Beweise.empty()) << Fall << ": " << A.Konklusion;
          for (const std::vector<Schritt>& B : A.Beweise) {
            ASSERT_FALSE(B.empty()) << Fall << ": " << A.Konklusion;
            for (size_t s = 0; s < B.size(); s++) {
              EXPECT_EQ(static_cast<int>(s + 1), B[s].Nummer) << Fall << ": " << A.Konklusion;
              for (int z : B[s].Zitate) {
                EXPECT_TRUE(z >= 1 && z < B[s].Nummer)
                    << Fall << ": " << A.Konklusion << ", Schritt " << B[s].Nummer;
              }
              Zeilen_der_Beweise.push_back(B[s].Urteil);
            }
            EXPECT_EQ(A.Konklusion, B.back().Urteil) << Fall;
            Zahlen.Beweise++;
            Zahlen.Partikulaere += Partikulaere_Art(Arten[k]) ? 1 : 0;
          }
          continue;
        }
        if (Ganz_gestrichen_[k]) {
          continue;
        }
        // Allgemein: alle Beziehungen zusammen; partikulaer und individuell: jede Alternative
        // fuer sich; eine Existenzaussage: jedes ihrer Urteile allein.
        std::vector<std::vector<std::string>> Proben;
        if (Allgemeine_Art(Arten[k])) {
          Proben.emplace_back();
          for (const auto& V : A.Vorschlaege) {
            Proben.back().insert(Proben.back().end(), V.begin(), V.end());
          }
        } else {
          for (const auto& V : A.Vorschlaege) {
            if (V.size() >= 1 && Partikulaeres_Urteil(m, V[0])) {
              for (const std::string& U : V) {
                Proben.push_back({U});
              }
            } else {
              Proben.push_back(V);
            }
          }
        }
        for (const auto& P : Proben) {
          EXPECT_TRUE(T.Folgt_mit(A.Konklusion, P)) << Fall << ": " << A.Konklusion << "\n"
                                                    << Bericht;
          Zahlen.Vorschlaege++;
        }
      }
      if (Widerspruch) {
        continue;
      }
      std::vector<Boolean> F = T.Folgt(Zeilen_der_Beweise);
      ASSERT_EQ(Zeilen_der_Beweise.size(), F.size()) << Fall;
      for (size_t i = 0; i < F.size(); i++) {
        EXPECT_TRUE(F[i]) << Fall << ": " << Zeilen_der_Beweise[i] << "\n" << Bericht;
      }
    }
  }
}

}  // namespace
