#include "proof/beweissuche.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyses/primwuerfel.h"
#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "model/zustand.h"
#include "proof/beweisschritt.h"
#include "tests/generator.h"
#include "tests/referenzsuchen.h"
#include "tests/testhilfe.h"

namespace {

class BeweissucheTest : public OrbelTest {
 protected:
  // Baut das Diagramm der Aufgabe (ohne Konklusionen).
  void Diagramm_aus(const char* Grundelemente, const char* Praemissenzeilen) {
    Aufgabe(Grundelemente, Praemissenzeilen);
    ASSERT_TRUE(Analysevorspiel(false));
  }

  static Regionen Menge(std::initializer_list<uint64_t> R) {
    Regionen M(Laufstand.Diagramm->Anz_Elemente());
    for (uint64_t r : R) {
      M.Setze(r);
    }
    return M;
  }
};

// Ein Beweisschritt als Text: Wuerfel bzw. Urteil und die Stellen der zitierten Schritte in
// den Listen, in denen sie stehen (Name und Platz ab 1).
std::string Zitate(const Beweisschritt* S,
                   const std::vector<std::pair<std::string, List*>>& Listen) {
  std::string T;
  for (Node* Z = S->PraemissenListe->First(); Z != nullptr; Z = S->PraemissenListe->Next(Z)) {
    Node* Ziel = static_cast<Verweis*>(Z)->Schritt();
    std::string Wo = "?";
    for (const auto& [Name, L] : Listen) {
      int i = 1;
      for (Node* N = L->First(); N != nullptr; N = L->Next(N), i++) {
        if (N == Ziel) {
          Wo = Name + std::to_string(i);
        }
      }
    }
    T += (T.empty() ? "" : ",") + Wo;
  }
  return T;
}

std::string Wuerfel(const Wuerfelschritt* B) {
  return std::to_string(B->Nummer1) + "/" + std::to_string(B->Nummer2);
}

TEST_F(BeweissucheTest, EindeutigkeitVorUeberdeckung) {
  // Elemente A, B, C (Bits 0, 1, 2, in der Reihenfolge ihres Gebrauchs). Bit 0 streicht A und
  // B und nicht C (Region 3), Bit 1 A und C (5, 7). Region 3 hat nur Bit 0: es wird gewaehlt,
  // obwohl Bit 1 mehr Regionen deckt.
  Diagramm_aus("A\nB\nC", "Alle A und B sind C\nAlle A sind nicht C");
  Regionen L2 = Menge({3, 5, 7});
  Regionen LX;
  const Urteil* U = nullptr;
  EXPECT_EQ(0, NextPraemisse(L2, LX, U));
  EXPECT_EQ("A UND B", U->Subjekt.Text);
  EXPECT_TRUE(LX == Menge({3}));
  EXPECT_TRUE(L2 == Menge({5, 7}));
}

TEST_F(BeweissucheTest, UeberdeckungBeiGleichstandDasNiedrigsteBit) {
  // Bit 2 ("Alle A sind W") streicht jede Region von A: keine Region hat ein einziges Bit.
  Diagramm_aus("A\nB\nC", "Alle A und B sind C\nAlle A sind nicht C\nAlle A sind W");
  Regionen LX;
  const Urteil* U = nullptr;
  Regionen L2 = Menge({3, 5, 7});
  EXPECT_EQ(2, NextPraemisse(L2, LX, U));
  EXPECT_TRUE(LX == Menge({1, 3, 5, 7}));
  EXPECT_TRUE(L2.Leer());
  L2 = Menge({5, 7});
  EXPECT_EQ(1, NextPraemisse(L2, LX, U));
}

// Mit Streichmarken waehlt NextPraemisse dieselben Bits wie ohne: auf erzeugten Aufgaben jedes
// Modus, fuer Teilmengen der gestrichenen Regionen, bis keine mehr bleibt.
TEST_F(BeweissucheTest, StreichmarkenWaehlenWieDieSpalten) {
  for (unsigned Saat = 1; Saat <= 12; Saat++) {
    int m = static_cast<int>(Saat % 3);
    Lade(m, Erzeuge_Aufgabe(m, 4 + static_cast<int>(Saat % 7), 30, 0, Saat, "KONKLUSIONENTEST"),
         false);
    ASSERT_TRUE(Analysevorspiel(false));
    Regionendiagramm& D = *Laufstand.Diagramm;
    ASSERT_TRUE(D.Spalten_bauen(0, D.Streichgrenze(), "den Test"));
    for (uint64_t Jede : {1, 2, 3}) {
      Regionen Ohne(D.Regionenzahl);
      for (uint64_t r = 0; r < D.Regionenzahl; r += Jede) {
        if (D.Gestrichen.Enthaelt(r)) {
          Ohne.Setze(r);
        }
      }
      Regionen Mit = Ohne;
      std::vector<int> Bits_ohne;
      std::vector<int> Bits_mit;
      Regionen LX;
      const Urteil* U = nullptr;
      for (int b = NextPraemisse(Ohne, LX, U); b >= 0; b = NextPraemisse(Ohne, LX, U)) {
        Bits_ohne.push_back(b);
      }
      {
        Streichmarken Marken;
        ASSERT_EQ(D.Regionenzahl, Marken.Einmal.Anzahl());
        for (int b = NextPraemisse(Mit, LX, U); b >= 0; b = NextPraemisse(Mit, LX, U)) {
          Bits_mit.push_back(b);
        }
      }
      EXPECT_EQ(Bits_ohne, Bits_mit) << "Saat " << Saat << ", jede " << Jede << ". Region";
    }
  }
}

TEST_F(BeweissucheTest, PraemissenschrittEinmal) {
  // Beide Praemissen streichen A und nicht B (Region 1); gewaehlt wird nur eine, ihr Implikant
  // zitiert sie, die Zielregion den Implikanten.
  Diagramm_aus("A\nB", "Alle A sind B\nAlle A und nicht-B sind B");
  List PListe;
  List NListe;
  List SNListe;
  uint32_t Maske = 3;
  Finde_Allgemeine_Praemissen(Menge({1}), &PListe, &NListe, &SNListe, Maske);
  // Region 1 haben beide Bits: keine eindeutige; die Ueberdeckung nimmt Bit 0. Die zweite
  // Praemisse wird nicht mehr gebraucht.
  ASSERT_EQ(1U, PListe.Eintraege);
  ASSERT_EQ(1U, NListe.Eintraege);
  std::vector<std::pair<std::string, List*>> Listen = {{"P", &PListe}, {"N", &NListe}};
  EXPECT_EQ("1/1", Wuerfel(static_cast<Wuerfelschritt*>(NListe.First())));
  EXPECT_EQ("P1", Zitate(static_cast<Wuerfelschritt*>(NListe.First()), Listen));
  ASSERT_EQ(1U, SNListe.Eintraege);
  EXPECT_EQ("N1", Zitate(static_cast<Wuerfelschritt*>(SNListe.First()), Listen));

  // Eine Praemisse, die schon in PListe steht, kommt nicht noch einmal hinein.
  PListe.Delete();
  NListe.Delete();
  SNListe.Delete();
  PListe.Append(new Textschritt("A", "B", 4, false, new List, 0), PListe.Last);
  Finde_Allgemeine_Praemissen(Menge({1}), &PListe, &NListe, &SNListe, Maske);
  EXPECT_EQ(1U, PListe.Eintraege);
  EXPECT_EQ("P1", Zitate(static_cast<Wuerfelschritt*>(NListe.First()), Listen));
}

TEST_F(BeweissucheTest, ZweiPraemissenMitDemselbenImplikanten) {
  // Elemente A, B, C, D (Bits 0 .. 3). Beide Praemissen haben den Implikanten "A und nicht C"
  // (Wuerfel 1/11: A fest, C fest aus, B und D frei). Region 7 (A, B, C) streicht nur die
  // zweite, Region 13 (A, C, D) nur die erste: die zweite wird zuerst gewaehlt.
  Diagramm_aus("A\nB\nC\nD", "Alle A sind B und C\nAlle A sind C und D");
  List PListe;
  List NListe;
  List SNListe;
  uint32_t Maske = 0;
  Finde_Allgemeine_Praemissen(Menge({7, 13}), &PListe, &NListe, &SNListe, Maske);
  EXPECT_EQ(15U, Maske);
  ASSERT_EQ(2U, PListe.Eintraege);
  EXPECT_STREQ("C UND D", static_cast<Textschritt*>(PListe.First())->Praedikat);
  std::vector<std::pair<std::string, List*>> Listen = {{"P", &PListe}, {"N", &NListe}};
  std::string Gemeinsam;
  for (Node* N = NListe.First(); N != nullptr; N = NListe.Next(N)) {
    auto* B = static_cast<Wuerfelschritt*>(N);
    if (Wuerfel(B) == "1/11") {
      Gemeinsam += Zitate(B, Listen) + ";";
    }
  }
  EXPECT_EQ("P1,P2;", Gemeinsam);
  // Jede Zielregion zitiert den ersten Implikanten, der sie enthaelt.
  ASSERT_EQ(2U, SNListe.Eintraege);
  for (Node* N = SNListe.First(); N != nullptr; N = SNListe.Next(N)) {
    EXPECT_EQ(1U, static_cast<Wuerfelschritt*>(N)->PraemissenListe->Eintraege);
  }
}

TEST_F(BeweissucheTest, VerschmelzenOhnePartnerGibtZweiEbenen) {
  Diagramm_aus("A\nB\nC", "Alle A und B sind C");
  ASSERT_EQ(8U, Laufstand.Diagramm->Anz_Elemente());
  List Eingabe;
  Eingabe.Append(new Wuerfelschritt(0, 0, false, new List, 0, true), Eingabe.Last);
  Eingabe.Append(new Wuerfelschritt(7, 7, false, new List, 0, true), Eingabe.Last);
  List* EndListe = nullptr;
  List* Ebenen = BottomUpBeweis(&Eingabe, EndListe, true);
  EXPECT_EQ(2U, Ebenen->Eintraege);
  ASSERT_EQ(2U, EndListe->Eintraege);
  // EndListe in der Reihenfolge der Gruppen (Zahl der festen Nullen): erst 7, dann 0.
  EXPECT_EQ("7/7", Wuerfel(static_cast<Wuerfelschritt*>(EndListe->First())));
  EXPECT_EQ("0/0", Wuerfel(static_cast<Wuerfelschritt*>(EndListe->Last)));
  delete Ebenen;
  delete EndListe;
}

// Der schnelle Weg liefert dieselben Ebenen, Gruppen, Wuerfel, Zitate und Endschritte in
// derselben Reihenfolge wie der Vergleich aller Paare.
TEST_F(BeweissucheTest, VerschmelzenWieDerPaarweiseVergleich) {
  // Die Praemisse nennt jedes Element, sonst zaehlte das Diagramm es nicht.
  Diagramm_aus("A\nB\nC\nD\nE", "Alle A und B sind C oder D oder E");
  ASSERT_EQ(32U, Laufstand.Diagramm->Anz_Elemente());
  for (unsigned Saat = 1; Saat <= 60; Saat++) {
    Zufall Z(Saat);
    List Eingabe;
    for (uint32_t r = 0; r < 32; r++) {
      if (Z.Unter(3) != 0) {
        Eingabe.Append(new Wuerfelschritt(r, r, false, new List, 0, true), Eingabe.Last);
      }
    }
    auto Beschreibung = [&](List* Ebenen, List* EndListe) {
      std::vector<std::pair<std::string, List*>> Listen;
      int e = 0;
      for (Node* E = Ebenen->First(); E != nullptr; E = Ebenen->Next(E), e++) {
        List* Gruppen = static_cast<Zwischenergebnis*>(E)->Liste;
        int g = 0;
        for (Node* G = Gruppen->First(); G != nullptr; G = Gruppen->Next(G), g++) {
          Listen.emplace_back("E" + std::to_string(e) + "G" + std::to_string(g) + ".",
                              static_cast<Zwischenergebnis*>(G)->Liste);
        }
      }
      std::string T;
      for (const auto& [Name, L] : Listen) {
        for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
          auto* B = static_cast<Wuerfelschritt*>(N);
          T += Name + Wuerfel(B) + "<" + Zitate(B, Listen) + "> ";
        }
      }
      for (Node* N = EndListe->First(); N != nullptr; N = EndListe->Next(N)) {
        auto* B = static_cast<Wuerfelschritt*>(N);
        T += "End " + Wuerfel(B) + "<" + Zitate(B, Listen) + "> ";
      }
      return T;
    };
    List* End1 = nullptr;
    List* End2 = nullptr;
    List* Schnell = BottomUpBeweis(&Eingabe, End1, true);
    List* Paarweise = BottomUpBeweis_paarweise(&Eingabe, End2, true, 5);
    EXPECT_EQ(Beschreibung(Paarweise, End2), Beschreibung(Schnell, End1)) << Saat;
    // Die Endschritte sind die Primimplikanten der Eingabe.
    List Regionen_;
    for (Node* N = Eingabe.First(); N != nullptr; N = Eingabe.Next(N)) {
      auto* B = static_cast<Wuerfelschritt*>(N);
      Regionen_.Append(new Feldklammer(B->Nummer1, B->Nummer2, false), Regionen_.Last);
    }
    List* Prim = Verschmelzen_paarweise(&Regionen_, 5);
    EXPECT_EQ(Prim->Eintraege, End1->Eintraege) << Saat;
    delete Prim;
    delete Schnell;
    delete Paarweise;
    delete End1;
    delete End2;
  }
}

// Die Ebenen nur mit den Schritten, von denen ein Endschritt abhaengt: dieselben Endschritte,
// und in jeder Ebene und Gruppe genau die Schritte der vollen Ebenen, die ein Endschritt ueber
// Zitate erreicht, in derselben Reihenfolge und mit Zitaten auf dieselben Wuerfel; die Eingabe
// in beliebiger Reihenfolge, mit und ohne Bits, die ueberall frei sind.
TEST_F(BeweissucheTest, ZitierteEbenenWieDieVollenEbenen) {
  // Die Praemisse nennt jedes Element, sonst zaehlte das Diagramm es nicht.
  Diagramm_aus("A\nB\nC\nD\nE\nF", "Alle A und B und C sind D oder E oder F");
  ASSERT_EQ(64U, Laufstand.Diagramm->Anz_Elemente());
  for (unsigned Saat = 1; Saat <= 80; Saat++) {
    Zufall Z(Saat);
    uint32_t Frei = Saat % 2 == 0 ? static_cast<uint32_t>(Z.Unter(64)) & 0x2DU : 0;
    std::vector<uint32_t> Menge;
    for (uint32_t r = 0; r < 64; r++) {
      if ((r & Frei) == 0 && Z.Unter(4) != 0) {
        Menge.push_back(r);
      }
    }
    for (size_t i = Menge.size(); i > 1; i--) {
      std::swap(Menge[i - 1], Menge[static_cast<size_t>(Z.Unter(static_cast<int>(i)))]);
    }
    List Eingabe;
    for (uint32_t r : Menge) {
      Eingabe.Append(new Wuerfelschritt(r, r | Frei, false, new List, 0, true), Eingabe.Last);
    }
    // Beschreibung der Ebenen: alle Schritte, oder nur die, die ein Endschritt erreicht;
    // Zitate als Ebene, Gruppe und Wuerfel.
    auto Beschreibung = [&](List* Ebenen, List* EndListe, bool alle) {
      std::unordered_map<const Node*, std::string> Name;
      std::vector<std::vector<List*>> Gruppen;
      int e = 0;
      for (Node* E = Ebenen->First(); E != nullptr; E = Ebenen->Next(E), e++) {
        Gruppen.emplace_back();
        List* GL = static_cast<Zwischenergebnis*>(E)->Liste;
        int g = 0;
        for (Node* G = GL->First(); G != nullptr; G = GL->Next(G), g++) {
          List* L = static_cast<Zwischenergebnis*>(G)->Liste;
          Gruppen.back().push_back(L);
          for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
            Name[N] = "E" + std::to_string(e) + "G" + std::to_string(g) + ":" +
                      Wuerfel(static_cast<Wuerfelschritt*>(N));
          }
        }
      }
      auto Zitiert = [&](const Beweisschritt* S) {
        std::string T;
        for (Node* Z2 = S->PraemissenListe->First(); Z2 != nullptr;
             Z2 = S->PraemissenListe->Next(Z2)) {
          auto Treffer = Name.find(static_cast<Verweis*>(Z2)->Schritt());
          T += (Treffer == Name.end() ? std::string("?") : Treffer->second) + ",";
        }
        return T;
      };
      std::unordered_set<const Node*> Erreicht;
      std::vector<const Beweisschritt*> Offen;
      std::string T;
      for (Node* N = EndListe->First(); N != nullptr; N = EndListe->Next(N)) {
        auto* B = static_cast<Wuerfelschritt*>(N);
        T += "End " + Wuerfel(B) + "<" + Zitiert(B) + "> ";
        Offen.push_back(B);
      }
      while (!Offen.empty()) {
        const Beweisschritt* S = Offen.back();
        Offen.pop_back();
        for (Node* Z2 = S->PraemissenListe->First(); Z2 != nullptr;
             Z2 = S->PraemissenListe->Next(Z2)) {
          const Beweisschritt* Ziel = static_cast<Verweis*>(Z2)->Schritt();
          if (Name.count(Ziel) != 0 && Erreicht.insert(Ziel).second) {
            Offen.push_back(Ziel);
          }
        }
      }
      for (const auto& Ebene : Gruppen) {
        T += "| ";
        for (List* L : Ebene) {
          for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
            auto* B = static_cast<Wuerfelschritt*>(N);
            // Dazu jeder Schritt, der nicht verschmolz: seine Kopie ist der Endschritt.
            if (alle || Erreicht.count(N) != 0 || !B->Benutzt) {
              T += Name[N] + "<" + Zitiert(B) + "> ";
            }
          }
        }
      }
      return T;
    };
    List* End1 = nullptr;
    List* End2 = nullptr;
    List* Voll = BottomUpBeweis(&Eingabe, End1, true);
    List* Zitiert = BottomUpBeweis_zitiert(&Eingabe, End2, true);
    EXPECT_EQ(Beschreibung(Voll, End1, false), Beschreibung(Zitiert, End2, true)) << Saat;
    delete Voll;
    delete Zitiert;
    delete End1;
    delete End2;
  }
}

// Die Primimplikanten einer Menge ohne Zwischenebenen: dieselbe Liste in derselben
// Reihenfolge wie die verschmelzende Suche auf den projizierten Regionen, fuer dichte und
// duenne Mengen, mit und ohne Projektion.
TEST_F(BeweissucheTest, PrimwuerfelDerMengeWieDieVerschmelzendeSuche) {
  // Acht Elemente, und zuletzt zehn (Mengen ueber mehrere Worte, Bits ueber 6); die Praemisse
  // nennt jedes, sonst zaehlte das Diagramm es nicht.
  Diagramm_aus("A\nB\nC\nD\nE\nF\nG\nH", "Alle A und B und C und D sind E oder F oder G oder H");
  ASSERT_EQ(256U, Laufstand.Diagramm->Anz_Elemente());
  for (unsigned Saat = 1; Saat <= 180; Saat++) {
    if (Saat == 151) {
      Diagramm_aus("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ",
                   "Alle A und B und C und D und E sind F oder G oder H oder I oder J");
      ASSERT_EQ(1024U, Laufstand.Diagramm->Anz_Elemente());
    }
    Zufall Z(Saat);
    int Dichte = 1 + Z.Unter(6);
    Regionen M(Laufstand.Diagramm->Anz_Elemente());
    for (uint64_t r = 0; r < M.Anzahl(); r++) {
      // Saat 1: die leere Menge, Saat 2: alle Regionen.
      if (Saat == 2 || (Saat != 1 && Z.Unter(Dichte + 1) != 0)) {
        M.Setze(r);
      }
    }
    uint32_t Alle = static_cast<uint32_t>(Laufstand.Diagramm->Anz_Elemente() - 1);
    uint32_t Maske =
        Saat % 3 == 0 ? Alle : static_cast<uint32_t>(Z.Unter(static_cast<int>(Alle) + 1));
    if (Saat % 2 == 1) {
      // Eine Menge, die von den Bits ausserhalb Maske nicht abhaengt, wie die eines Urteils.
      for (uint64_t r = 0; r < M.Anzahl(); r++) {
        if (M.Enthaelt(r & Maske)) {
          M.Setze(r);
        } else {
          M.Loesche(r);
        }
      }
    }
    List* Projiziert = Transfer(M, Maske);
    List* Erwartet = Verschmelzen_paarweise(Projiziert, Laufstand.Diagrammelemente);
    List* Schnell = Primwuerfel_der_Menge(M, Maske);
    std::string E;
    std::string S;
    for (Node* N = Erwartet->First(); N != nullptr; N = Erwartet->Next(N)) {
      auto* F = static_cast<Feldklammer*>(N);
      E += std::to_string(F->Nummer1) + "/" + std::to_string(F->Nummer2) + " ";
    }
    for (Node* N = Schnell->First(); N != nullptr; N = Schnell->Next(N)) {
      auto* F = static_cast<Feldklammer*>(N);
      S += std::to_string(F->Nummer1) + "/" + std::to_string(F->Nummer2) + " ";
    }
    EXPECT_EQ(E, S) << "Saat " << Saat << ", Maske " << Maske;
    delete Projiziert;
    delete Erwartet;
    delete Schnell;
  }
}

}  // namespace
