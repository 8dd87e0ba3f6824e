#include "analyses/primwuerfel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

using Wuerfelliste = std::vector<std::pair<uint32_t, uint32_t>>;

class PrimwuerfelTest : public OrbelTest {};

// Haengt an die Praemissen von Aufgabenmodell eine der Art Nummer mit der Elementmaske Maske
// (Bit e fuer Stelle e) an; ein Individualbegriff legt alle Elemente fest.
void Praemisse_mit_Maske(int Nummer, uint32_t Maske) {
  Urteil U;
  ASSERT_TRUE(Art_der_Nummer(Nummer, U.Art));
  Elementmenge M = Individuelle_Art(U.Art) ? Elementmenge::Alle() : Elementmenge();
  for (uint32_t e = 0; e < 32; e++) {
    if (((Maske >> e) & 1U) != 0) {
      M.Hinzu(e);
    }
  }
  Laufstand.Aufgabenmodell.Praemissen.push_back(U);
  Laufstand.Aufgabenmodell.Masken.push_back(M);
}

// Nur eine allgemeine Praemisse mit der Elementmaske Maske.
void Nur_Praemisse_mit_Maske(uint32_t Maske) {
  Laufstand.Aufgabenmodell.Praemissen.clear();
  Laufstand.Aufgabenmodell.Masken.clear();
  Praemisse_mit_Maske(4, Maske);
}

// Neue Liste aus Zahlenpaaren.
List* Liste_aus(const Wuerfelliste& W) {
  List* L = new List;
  for (const auto& [N1, N2] : W) {
    L->Append(new Feldklammer(N1, N2, false), L->Last);
  }
  return L;
}

// Liste einzelner Regionen, aufsteigend.
List* Regionsliste(const std::vector<uint32_t>& R) {
  Wuerfelliste W;
  for (uint32_t r : R) {
    W.push_back({r, r});
  }
  return Liste_aus(W);
}

// Die Menge duenn: ihre Worte, die nicht 0 sind.
Duenne_Regionen Duenn(const ::Regionen& M) {
  Duenne_Regionen D;
  D.Anzahl = M.Anzahl();
  for (size_t i = 0; i < M.Worte.size(); i++) {
    if (M.Worte[i] != 0) {
      D.Nummern.push_back(i);
      D.Worte.push_back(M.Worte[i]);
    }
  }
  return D;
}

// Die Zahlenpaare einer Wuerfelliste; zerstoert die Liste.
Wuerfelliste Paare(List* L) {
  Wuerfelliste W;
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    W.push_back({F->Nummer1, F->Nummer2});
  }
  delete L;
  return W;
}

// Verschmelzende und teilende Suche auf einzelnen Regionen; die Eingabe wird danach zerstoert.
Wuerfelliste Von_unten(const std::vector<uint32_t>& R) {
  List* Eingabe = Regionsliste(R);
  Wuerfelliste W = Paare(BottomUpDeduktion(Eingabe));
  delete Eingabe;
  return W;
}

Wuerfelliste Von_oben(const std::vector<uint32_t>& R, Boolean paarweise = false) {
  List* Eingabe = Regionsliste(R);
  Wuerfelliste W = Paare(paarweise ? TopDownDeduktion_paarweise(Eingabe, false, true)
                                   : TopDownDeduktion(Eingabe, false, true));
  delete Eingabe;
  return W;
}

// Alle Primwuerfel einer Menge ueber n Elementen, durch Probieren aller 3^n Wuerfel.
std::set<std::pair<uint32_t, uint32_t>> Primwuerfel_roh(const std::vector<bool>& Menge, int n) {
  uint32_t Voll = (1U << n) - 1;
  auto Drin = [&](uint32_t N1, uint32_t N2) {
    uint32_t Frei = N1 ^ N2;
    for (uint32_t s = 0;; s = (s - Frei) & Frei) {
      if (!Menge[N1 | s]) {
        return false;
      }
      if (((s - Frei) & Frei) == 0) {
        return true;
      }
    }
  };
  std::set<std::pair<uint32_t, uint32_t>> Prim;
  for (uint32_t N2 = 0; N2 <= Voll; N2++) {
    for (uint32_t N1 = N2;; N1 = (N1 - 1) & N2) {
      if (Drin(N1, N2)) {
        Boolean groesser = false;
        for (int j = 0; j < n && !groesser; j++) {
          uint32_t b = 1U << j;
          if ((N1 ^ N2) & b) {
            continue;
          }
          groesser = Drin(N1 & ~b, N2 | b);
        }
        if (!groesser) {
          Prim.insert({N1, N2});
        }
      }
      if (N1 == 0) {
        break;
      }
    }
  }
  return Prim;
}

TEST_F(PrimwuerfelTest, BitzaehlungNurUeberBeganzBits) {
  Beganz = 3;
  EXPECT_EQ(3, Null(0));
  EXPECT_EQ(0, Eins(0));
  EXPECT_EQ(1, Null(0b1011));  // Bit 3 liegt ausserhalb
  EXPECT_EQ(2, Eins(0b1011));
  EXPECT_EQ(0, Null(7));
  Beganz = 0;
  EXPECT_EQ(0, Null(5));
  EXPECT_EQ(0, Eins(5));
}

TEST_F(PrimwuerfelTest, QuineVerschmilztNurBeiGleichenFreienBits) {
  Beganz = 3;
  struct Fall {
    uint32_t a1, a2, b1, b2;
    bool verschmolzen;
    uint32_t m1, m2;
  };
  const Fall Faelle[] = {
      {3, 3, 1, 1, true, 1, 3},   // A,B fest 1 und A fest 1, B fest 0
      {1, 3, 5, 7, true, 1, 7},   // gleiche freie Bits, C verschieden
      {3, 3, 0, 0, false, 0, 0},  // zwei Bits verschieden
      {1, 3, 0, 6, false, 0, 0},  // ein festes Bit verschieden, aber andere freie Bits
      {5, 5, 5, 5, false, 0, 0},  // gleich
  };
  for (const Fall& F : Faelle) {
    unsigned long m1 = 99;
    unsigned long m2 = 99;
    EXPECT_EQ(F.verschmolzen, Quine(F.a1, F.a2, F.b1, F.b2, m1, m2)) << F.a1 << "," << F.a2;
    if (F.verschmolzen) {
      EXPECT_EQ(F.m1, m1);
      EXPECT_EQ(F.m2, m2);
    }
  }
}

TEST_F(PrimwuerfelTest, NeuerEintragEinmalInSeinerGruppe) {
  Beganz = 2;
  List Gruppen;
  for (int i = 0; i <= 2; i++) {
    Gruppen.Append(new Zwischenergebnis(new List, i), Gruppen.Last);
  }
  Neuer_Eintrag(1, 3, &Gruppen);  // Null(3) = 0
  Neuer_Eintrag(0, 2, &Gruppen);  // Null(2) = 1
  Neuer_Eintrag(1, 3, &Gruppen);
  List* G0 = static_cast<Zwischenergebnis*>(Gruppen.NPos(1))->Liste;
  List* G1 = static_cast<Zwischenergebnis*>(Gruppen.NPos(2))->Liste;
  EXPECT_EQ(1u, G0->Eintraege);
  EXPECT_EQ(1u, G1->Eintraege);
  EXPECT_EQ(0u, static_cast<Zwischenergebnis*>(Gruppen.NPos(3))->Liste->Eintraege);
  EXPECT_EQ(2u, static_cast<Feldklammer*>(G1->First())->Nummer2);
}

TEST_F(PrimwuerfelTest, VerschmelzendeSucheKleineFaelle) {
  Beganz = 2;
  EXPECT_EQ((Wuerfelliste{{1, 3}}), Von_unten({1, 3}));
  EXPECT_EQ((Wuerfelliste{{1, 1}, {2, 2}}), Von_unten({1, 2}));
  EXPECT_EQ((Wuerfelliste{{2, 2}, {1, 1}}), Von_unten({2, 1}));
  EXPECT_EQ(Wuerfelliste{}, Von_unten({}));
  EXPECT_EQ((Wuerfelliste{{0, 3}}), Von_unten({0, 1, 2, 3}));
  // Kleinste Wuerfel zuerst: Region 0 bleibt allein, 1 und 3 verschmelzen.
  Beganz = 3;
  EXPECT_EQ((Wuerfelliste{{6, 6}, {1, 3}}), Von_unten({1, 3, 6}));
}

TEST_F(PrimwuerfelTest, NeueEbeneTeiltOberhalbDesHoechstenFestenBits) {
  Beganz = 3;
  List* Ganz = Liste_aus({{0, 7}});
  EXPECT_EQ((Wuerfelliste{{0, 6}, {1, 7}, {0, 5}, {2, 7}, {0, 3}, {4, 7}}),
            Paare(NeueEbene(Ganz, 0)));
  // Element 2 fest: nur noch Element 3 wird geteilt.
  List* Zwei = Liste_aus({{2, 7}});
  EXPECT_EQ((Wuerfelliste{{2, 3}, {6, 7}}), Paare(NeueEbene(Zwei, 0)));
  // In Vergleich gesetzte Bits werden nicht geteilt.
  EXPECT_EQ((Wuerfelliste{{0, 6}, {1, 7}, {0, 3}, {4, 7}}), Paare(NeueEbene(Ganz, 2)));
  delete Ganz;
  delete Zwei;
}

TEST_F(PrimwuerfelTest, MaximumMaskeNachKlasse) {
  Beganz = 4;
  struct P {
    int Art;
    uint32_t Maske;
  };
  const P Praemissen[] = {{4, 0b0011}, {16, 0b0111}, {8, 0b1100}, {2, 0b1001}, {32, 0b1110}};
  for (const P& p : Praemissen) {
    Praemisse_mit_Maske(p.Art, p.Maske);
  }
  EXPECT_EQ(0b0011u, MaximumMaske(true));  // bei gleicher Zahl bleibt die erste
  EXPECT_EQ(0b0111u, MaximumMaske(false));
  Praemisse_mit_Maske(256, 0);
  EXPECT_EQ(0b1111u, MaximumMaske(true));  // individuelle Praemisse: alle Elemente
}

TEST_F(PrimwuerfelTest, TeilendeSucheGrenzenUndGanzerRaum) {
  Beganz = 3;
  // Groesste Maske zwei Elemente.
  Praemisse_mit_Maske(4, 0b011);
  EXPECT_EQ((Wuerfelliste{{0, 7}}), Von_oben({0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Wuerfelliste{}, Von_oben({}));
  // A UND NICHT- B, A UND C: groessere Wuerfel zuerst, dann in Teilungsreihenfolge.
  EXPECT_EQ((Wuerfelliste{{1, 5}, {5, 7}}), Von_oben({1, 5, 7}));
  // Vier Elemente, Maske zwei: Wuerfel mit drei festen Bits entstehen nie.
  Beganz = 4;
  EXPECT_EQ((Wuerfelliste{{3, 15}}), Von_oben({3, 7, 11, 13, 15}));
  EXPECT_EQ((Wuerfelliste{{3, 15}}), Von_oben({3, 7, 11, 13, 15}, true));
}

TEST_F(PrimwuerfelTest, NormDeduktionWaehltNachGroesse) {
  Beganz = 6;  // Grenze 2^(6/3) = 4 Regionen
  Praemisse_mit_Maske(4, 0b11);
  Boolean Direkt = true;
  List* Vier = Regionsliste({1, 3, 5, 7});
  delete NormDeduktion(Vier, Direkt, true);
  EXPECT_FALSE(Direkt);
  Direkt = true;
  List* Fuenf = Regionsliste({1, 3, 5, 7, 9});
  delete NormDeduktion(Fuenf, Direkt, true);
  EXPECT_TRUE(Direkt);
  delete Vier;
  delete Fuenf;
}

// Die verschmelzende Suche liefert auf jeder Menge genau die Primwuerfel; auf aufsteigenden
// Regionen geordnet nach Groesse, Gruppe, Nummer2, Nummer1.
TEST_F(PrimwuerfelTest, VerschmelzendeSucheFindetGenauDiePrimwuerfel) {
  std::mt19937 Zufall(4711);
  for (int Versuch = 0; Versuch < 300; Versuch++) {
    int n = 1 + Versuch % 6;
    Beganz = n;
    uint32_t Regionen = 1U << n;
    std::vector<bool> Menge(Regionen);
    std::vector<uint32_t> R;
    int Dichte = 1 + static_cast<int>(Zufall() % 9);
    for (uint32_t r = 0; r < Regionen; r++) {
      Menge[r] = static_cast<int>(Zufall() % 10) < Dichte;
      if (Menge[r]) {
        R.push_back(r);
      }
    }
    Wuerfelliste Ergebnis = Von_unten(R);
    auto Soll = Primwuerfel_roh(Menge, n);
    std::set<std::pair<uint32_t, uint32_t>> Ist(Ergebnis.begin(), Ergebnis.end());
    EXPECT_EQ(Soll, Ist) << "Versuch " << Versuch;
    EXPECT_EQ(Soll.size(), Ergebnis.size()) << "Versuch " << Versuch;
    auto Rang = [&](const std::pair<uint32_t, uint32_t>& w) {
      return std::make_tuple(Eins(w.first ^ w.second), Null(w.second), w.second, w.first);
    };
    for (size_t i = 1; i < Ergebnis.size(); i++) {
      EXPECT_LT(Rang(Ergebnis[i - 1]), Rang(Ergebnis[i])) << "Versuch " << Versuch;
    }
  }
}

// Beide Suchen auf derselben Eingabe: die schnellen geben dieselben Listen in derselben
// Reihenfolge wie die paarweisen.
void Schnell_wie_paarweise(List* Wuerfel, const std::vector<uint32_t>& Regionen, uint32_t Maske,
                           const std::string& Fall) {
  EXPECT_EQ(Paare(BottomUpDeduktion_paarweise(Wuerfel)), Paare(BottomUpDeduktion(Wuerfel))) << Fall;
  Nur_Praemisse_mit_Maske(Maske);
  List* R = Regionsliste(Regionen);
  EXPECT_EQ(Paare(TopDownDeduktion_paarweise(R, false, true)),
            Paare(TopDownDeduktion(R, false, true)))
      << Fall;
  // Dieselben Regionen als Menge des Diagramms: gleiche Listen wie aus der Regionsliste.
  ::Regionen M(uint64_t{1} << Beganz);
  for (uint32_t r : Regionen) {
    M.Setze(r);
  }
  EXPECT_EQ(Paare(BottomUpDeduktion(R)), Paare(BottomUpDeduktion_Menge(M))) << Fall;
  EXPECT_EQ(Paare(TopDownDeduktion(R, false, true)), Paare(TopDownDeduktion_Menge(M, false, true)))
      << Fall;
  Boolean Direkt_Liste = true;
  Boolean Direkt_Menge = true;
  EXPECT_EQ(Paare(NormDeduktion(R, Direkt_Liste, true)),
            Paare(NormDeduktion_Menge(M, Direkt_Menge, true)))
      << Fall;
  EXPECT_EQ(Direkt_Liste, Direkt_Menge) << Fall;
  delete R;
}

// Ein Zufallsfall ueber n Elementen: fuer die verschmelzende Suche Wuerfel gleicher freier
// Bits in zufaelliger Reihenfolge, wie sie Projektionen ergeben; fuer die teilende
// aufsteigende Regionen (zufaellig oder, wie gestrichene Regionen, eine Vereinigung von
// Wuerfeln) unter einer Maske zufaelliger Groesse.
void Zufallsvergleich(std::mt19937& Zufall, int Versuch, int n) {
  Beganz = n;
  uint32_t Voll = (1U << n) - 1;
  uint32_t Frei = Versuch % 3 == 0 ? (Zufall() & Voll) : 0;
  std::set<uint32_t> Basen;
  std::vector<uint32_t> Reihe;
  int Zahl = static_cast<int>(Zufall() % (Voll + 2));
  for (int i = 0; i < Zahl; i++) {
    uint32_t b = Zufall() & Voll & ~Frei;
    if (Basen.insert(b).second) {
      Reihe.push_back(b);
    }
  }
  if (Versuch % 2 == 0) {
    std::sort(Reihe.begin(), Reihe.end());
  }
  Wuerfelliste W;
  for (uint32_t b : Reihe) {
    W.push_back({b, b | Frei});
  }
  uint32_t Maske = Zufall() & Voll;
  std::vector<uint32_t> R;
  int Dichte = static_cast<int>(Zufall() % 11);
  std::vector<std::pair<uint32_t, uint32_t>> Wuerfel;
  for (int i = Versuch % 2 == 1 ? 1 + static_cast<int>(Zufall() % 6) : 0; i > 0; i--) {
    uint32_t Fest = Zufall() & Voll;
    Wuerfel.push_back({Fest, Zufall() & Fest});
  }
  for (uint32_t r = 0; r <= Voll; r++) {
    Boolean drin = static_cast<int>(Zufall() % 10) < Dichte;
    if (!Wuerfel.empty()) {
      drin = false;
      for (const auto& [Fest, Wert] : Wuerfel) {
        drin = drin || (r & Fest) == Wert;
      }
    }
    if (drin) {
      R.push_back(r);
    }
  }
  List* Eingabe = Liste_aus(W);
  Schnell_wie_paarweise(Eingabe, R, Maske,
                        "n = " + std::to_string(n) + ", Versuch " + std::to_string(Versuch));
  delete Eingabe;
}

// Feste Regionsmengen ueber 11 Elementen, Maske alle Elemente: so viele Primwuerfel, dass die
// teilende Suche ueber der Sperrgrenze den Wuerfel jeder Teilmenge der festen Bits
// nachschlagen muss. Je Hexziffer vier Regionen, das niedrigste Bit zuerst: Ziffer i haelt
// die Regionen 4i .. 4i+3.
struct Feste_Menge {
  const char* Name;
  const char* Regionen;  // 512 Hexziffern
};
const Feste_Menge Feste_Mengen[] = {
    {"halb voll",
     "fe1481b93e7f2636da3ae536f7030cff1055340fe0fa53c92fdefdbfb750bc20"
     "3c344d6eebf98fafa8416209c3243dddf75a232ab3fe6ca4e55b2eab5eb9319b"
     "7b721c21d0e74ff78c6720b12cff66b24650feba021fde2c11ef07aa2feba32c"
     "ae69704558c2dd128134660a8c34b3be560bb96c85da1929ed01f2704356d31f"
     "6cb31a53c9561c0c30c170fb9c0749eac7d668036f95d2ad58b41c01930684b5"
     "7a043a96984d4e49ebab6e5e71d39bd2dc5731626f2dcf2e2cc636c168b9609a"
     "5800ecf4d450bee70805f61ef8736bc6e03758b953e38afed5bae3fc6dd65c84"
     "d835c26d23f6240b1535420f3f6548cbea5fb319de70ebc4ae19c24660b62664"},
    {"sechs Zehntel",
     "9497af76ed7f0eb0efab757cb446b41e5deebc971e33a4acf4e5dbc4ede0f56a"
     "f0f7bfaf9a1fc3bdd7add9f33f92f6462f1aecbbdedfa679cc85f8c1e7fd55cf"
     "74a58bf4f6defde3aefe2f6bfdb7f7ffb787c5c69e7d3fc70bf55fff55dce7f1"
     "e90da0ab1cd6b4d48d3d49cf52aa1b7dfed6cf3a7659bce831d62bf2e5fbafff"
     "df75c66ceb1e105711eb4a8ab7eb1cfedfffbfe667df97ddfdbec174e3df3758"
     "4fae0e7db1cbd597cfe32926e3dfaba47fe9d6e3bd2f997bff3f51f4a1ff3972"
     "32ce5badbaf5c8e06dfbafce16d3796e91fd84ac4fd90975f677c9e466b09695"
     "b3bbb4f1fffd7dfe5f7e5babcddcb6d7bbae8b3ccabd6f637dc4fafe7f37155f"},
};

std::vector<uint32_t> Regionen_aus_Hex(const char* Hex) {
  std::vector<uint32_t> R;
  for (uint32_t i = 0; Hex[i] != '\0'; i++) {
    char z = Hex[i];
    uint32_t Wert = z <= '9' ? static_cast<uint32_t>(z - '0') : static_cast<uint32_t>(z - 'a' + 10);
    for (uint32_t b = 0; b < 4; b++) {
      if ((Wert >> b) & 1) {
        R.push_back(4 * i + b);
      }
    }
  }
  return R;
}

TEST_F(PrimwuerfelTest, SchnelleUndPaarweiseSucheGleich) {
  Beganz = 11;
  for (const Feste_Menge& M : Feste_Mengen) {
    ASSERT_EQ(512u, std::strlen(M.Regionen)) << M.Name;
    std::vector<uint32_t> R = Regionen_aus_Hex(M.Regionen);
    Wuerfelliste W;
    for (uint32_t r : R) {
      W.push_back({r, r});
    }
    List* Eingabe = Liste_aus(W);
    Schnell_wie_paarweise(Eingabe, R, (1U << 11) - 1, M.Name);
    delete Eingabe;
  }
  std::mt19937 Zufall(1234);
  for (int Versuch = 0; Versuch < 400; Versuch++) {
    Zufallsvergleich(Zufall, Versuch, Versuch < 380 ? 1 + Versuch % 8 : 10);
  }
}

// Die lange Reihe: viele Zufallsfaelle bis 11 Elemente. Laeuft nicht mit den anderen Tests,
// sondern als eigener CTest primwuerfel.lange_reihe (ctest -C Lang -L lang).
TEST_F(PrimwuerfelTest, DISABLED_LangeReiheSchnellWiePaarweise) {
  std::mt19937 Zufall(20261223);
  for (int Versuch = 0; Versuch < 4000; Versuch++) {
    Zufallsvergleich(Zufall, Versuch, 1 + Versuch % 11);
  }
}

// Grosse Mengen: die teilende Suche zerlegt sie, wenn sie sonst sehr viele Wuerfel pruefen
// muesste (ueber 14 Elementen mit der Maske aller oder zehn Elemente), die Suche auf der Menge
// zerlegt einen Stern mit mehr als 64 Regionen, statt zu verschmelzen; beide liefern
// dieselben Listen in derselben Reihenfolge wie ohne Zerlegung. Die Mengen sind
// Vereinigungen weniger Wuerfel (wie gestrichene Regionen), mit und ohne verstreute Luecken
// (wie Sterne, aus denen einzelne Regionen gestrichen sind), und duenner Zufall.
TEST_F(PrimwuerfelTest, ZerlegungWieTeilendeUndVerschmelzendeSuche) {
  std::mt19937 Zufall(2512);
  for (int Versuch = 0; Versuch < 9; Versuch++) {
    int Art = Versuch % 3;
    int n = 14;
    Beganz = n;
    uint32_t Voll = (1U << n) - 1;
    std::vector<std::pair<uint32_t, uint32_t>> Wuerfel;
    for (int i = 2 + static_cast<int>(Zufall() % 4); i > 0; i--) {
      uint32_t Fest = 0;
      for (int k = 5 + static_cast<int>(Zufall() % 4); k > 0; k--) {
        Fest |= 1U << (Zufall() % n);
      }
      Wuerfel.push_back({Fest, Zufall() & Fest});
    }
    std::vector<uint32_t> R;
    ::Regionen M(uint64_t{1} << n);
    for (uint32_t r = 0; r <= Voll; r++) {
      Boolean drin = false;
      if (Art == 2) {
        drin = Zufall() % 100 < 2;
      } else {
        for (const auto& [Fest, Wert] : Wuerfel) {
          drin = drin || (r & Fest) == Wert;
        }
        drin = drin && !(Art == 1 && Zufall() % 32 == 0);
      }
      if (drin) {
        R.push_back(r);
        M.Setze(r);
      }
    }
    std::string Fall = "Versuch " + std::to_string(Versuch);
    List* Eingabe = Regionsliste(R);
    for (uint32_t Maske : {Voll, (1U << 10) - 1}) {
      Nur_Praemisse_mit_Maske(Maske);
      Wuerfelliste Teilend = Paare(TopDownDeduktion_teilend(Eingabe, false, true));
      EXPECT_EQ(Teilend, Paare(TopDownDeduktion(Eingabe, false, true))) << Fall;
      EXPECT_EQ(Teilend, Paare(TopDownDeduktion_Menge(M, false, true))) << Fall;
    }
    EXPECT_GT(R.size(), 64u) << Fall;
    Wuerfelliste Verschmolzen = Paare(BottomUpDeduktion(Eingabe));
    EXPECT_EQ(Verschmolzen, Paare(BottomUpDeduktion_Menge(M))) << Fall;
    EXPECT_EQ(Verschmolzen, Paare(BottomUpDeduktion_duenn(Duenn(M)))) << Fall;
    delete Eingabe;
    // Wenige Regionen (unter der Grenze des Verschmelzens) verschmilzt auch die duenne Menge.
    R.resize(40);
    ::Regionen Klein(uint64_t{1} << n);
    for (uint32_t r : R) {
      Klein.Setze(r);
    }
    Eingabe = Regionsliste(R);
    EXPECT_EQ(Paare(BottomUpDeduktion(Eingabe)), Paare(BottomUpDeduktion_duenn(Duenn(Klein))))
        << Fall;
    delete Eingabe;
  }
}

// Eingaben mit doppelten Wuerfeln gehen den paarweisen Weg und bleiben gleich.
TEST_F(PrimwuerfelTest, DoppelteEingabenWieGeschrieben) {
  Beganz = 2;
  List* Doppelt = Liste_aus({{1, 1}, {1, 1}, {3, 3}});
  EXPECT_EQ((Wuerfelliste{{1, 3}}), Paare(BottomUpDeduktion(Doppelt)));
  delete Doppelt;
}

}  // namespace
