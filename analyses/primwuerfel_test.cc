#include "analyses/primwuerfel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analyses/deduktion.h"
#include "engine/regionen.h"
#include "foundation/liste.h"
#include "model/modell.h"
#include "tests/referenzsuchen.h"
#include "tests/testhilfe.h"

namespace {

using Paarliste = std::vector<std::pair<uint32_t, uint32_t>>;

class PrimwuerfelTest : public OrbelTest {};

// Neue Liste aus Zahlenpaaren.
List* Liste_aus(const Paarliste& W) {
  List* L = new List;
  for (const auto& [N1, N2] : W) {
    L->Append(new Feldklammer(N1, N2, false), L->Last);
  }
  return L;
}

// Die Regionen als Menge ueber n Elementen.
::Regionen Menge_aus(const std::vector<uint32_t>& R, int n) {
  ::Regionen M(uint64_t{1} << n);
  for (uint32_t r : R) {
    M.Setze(r);
  }
  return M;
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

// Die Zahlenpaare einer Paarliste; zerstoert die Liste.
Paarliste Paare(List* L) {
  Paarliste W;
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    Feldklammer* F = static_cast<Feldklammer*>(N);
    W.push_back({F->Nummer1, F->Nummer2});
  }
  delete L;
  return W;
}

Paarliste Paare(const std::vector<Regionenwuerfel>& V) {
  Paarliste W;
  for (const Regionenwuerfel& w : V) {
    W.push_back({w.Nummer1, w.Nummer2});
  }
  return W;
}

// Die Frage mit dem Zerlegungsplatz Platz (0: nie zerlegen).
Wuerfelfrage Mit_Platz(Wuerfelfrage F, uint64_t Platz) {
  F.Zerlegungsplatz = Platz;
  return F;
}

// Die Suche auf einzelnen Regionen in ihrer Reihenfolge.
Paarliste Von_unten(const std::vector<uint32_t>& R, int n) {
  return Paare(Primwuerfel(Suchmenge::Folge(R), n, Wuerfelfrage::Partikulaer()));
}

// Die Referenzen auf einzelnen Regionen in ihrer Reihenfolge.
Paarliste Verschmolzen_paarweise(const std::vector<uint32_t>& R, int n) {
  List* Eingabe = Regionsliste(R);
  Paarliste W = Paare(Verschmelzen_paarweise(Eingabe, n));
  delete Eingabe;
  return W;
}

Paarliste Geteilt_paarweise(const std::vector<uint32_t>& R, int n, int Hoechstens_fest) {
  List* Eingabe = Regionsliste(R);
  Paarliste W = Paare(Teilen_paarweise(Eingabe, n, Hoechstens_fest));
  delete Eingabe;
  return W;
}

// Allgemeine Urteile auf der Menge der Regionen R (aufsteigend) ueber n Elementen.
Paarliste Allgemein(const std::vector<uint32_t>& R, int n, int Hoechstens_fest) {
  ::Regionen M = Menge_aus(R, n);
  return Paare(Primwuerfel(M, n, Wuerfelfrage::Allgemein(Hoechstens_fest)));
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

// Die Bausteine der paarweisen Fassungen (tests/referenzsuchen), an denen die Tests unten die
// schnelle Suche messen.
TEST(ReferenzsuchenTest, QuineVerschmilztNurBeiGleichenFreienBits) {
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
    uint32_t m1 = 99;
    uint32_t m2 = 99;
    EXPECT_EQ(F.verschmolzen, Quine(F.a1, F.a2, F.b1, F.b2, m1, m2)) << F.a1 << "," << F.a2;
    if (F.verschmolzen) {
      EXPECT_EQ(F.m1, m1);
      EXPECT_EQ(F.m2, m2);
    }
  }
}

TEST(ReferenzsuchenTest, NeuerEintragEinmalInSeinerGruppe) {
  List Gruppen;
  for (int i = 0; i <= 2; i++) {
    Gruppen.Append(new Zwischenergebnis(new List, i), Gruppen.Last);
  }
  Neuer_Eintrag(1, 3, &Gruppen, 2);  // keine feste Null
  Neuer_Eintrag(0, 2, &Gruppen, 2);  // eine feste Null
  Neuer_Eintrag(1, 3, &Gruppen, 2);
  List* G0 = static_cast<Zwischenergebnis*>(Gruppen.NPos(1))->Liste;
  List* G1 = static_cast<Zwischenergebnis*>(Gruppen.NPos(2))->Liste;
  EXPECT_EQ(1u, G0->Eintraege);
  EXPECT_EQ(1u, G1->Eintraege);
  EXPECT_EQ(0u, static_cast<Zwischenergebnis*>(Gruppen.NPos(3))->Liste->Eintraege);
  EXPECT_EQ(2u, static_cast<Feldklammer*>(G1->First())->Nummer2);
}

TEST(ReferenzsuchenTest, NeueEbeneTeiltOberhalbDesHoechstenFestenBits) {
  List* Ganz = Liste_aus({{0, 7}});
  EXPECT_EQ((Paarliste{{0, 6}, {1, 7}, {0, 5}, {2, 7}, {0, 3}, {4, 7}}),
            Paare(NeueEbene(Ganz, 0, 3)));
  // Element 2 fest: nur noch Element 3 wird geteilt.
  List* Zwei = Liste_aus({{2, 7}});
  EXPECT_EQ((Paarliste{{2, 3}, {6, 7}}), Paare(NeueEbene(Zwei, 0, 3)));
  // In Vergleich gesetzte Bits werden nicht geteilt.
  EXPECT_EQ((Paarliste{{0, 6}, {1, 7}, {0, 3}, {4, 7}}), Paare(NeueEbene(Ganz, 2, 3)));
  delete Ganz;
  delete Zwei;
}

TEST_F(PrimwuerfelTest, VerschmelzenKleineFaelle) {
  EXPECT_EQ((Paarliste{{1, 3}}), Von_unten({1, 3}, 2));
  EXPECT_EQ((Paarliste{{1, 1}, {2, 2}}), Von_unten({1, 2}, 2));
  EXPECT_EQ((Paarliste{{2, 2}, {1, 1}}), Von_unten({2, 1}, 2));
  EXPECT_EQ(Paarliste{}, Von_unten({}, 2));
  EXPECT_EQ((Paarliste{{0, 3}}), Von_unten({0, 1, 2, 3}, 2));
  // Kleinste Wuerfel zuerst: Region 0 bleibt allein, 1 und 3 verschmelzen.
  EXPECT_EQ((Paarliste{{6, 6}, {1, 3}}), Von_unten({1, 3, 6}, 3));
  // Kein Element: der Raum ist die eine Region 0.
  EXPECT_EQ((Paarliste{{0, 0}}), Von_unten({0}, 0));
  EXPECT_EQ((Paarliste{{0, 0}}), Allgemein({0}, 0, 0));
  EXPECT_EQ(Paarliste{}, Allgemein({}, 0, 0));
}

// Bei weniger als sechs Elementen liest die Suche nur die 2^n gueltigen Bits des Worts.
TEST_F(PrimwuerfelTest, NurDieGueltigenBitsDesWorts) {
  const uint64_t Wort[] = {0b1010 | 0xFF00};  // Regionen 1 und 3, dahinter Unrat
  for (Wuerfelfrage F : {Wuerfelfrage::Partikulaer(), Wuerfelfrage::Allgemein(2)}) {
    EXPECT_EQ((Paarliste{{1, 3}}), Paare(Primwuerfel(Suchmenge::Dicht(Wort), 2, F)));
  }
}

TEST_F(PrimwuerfelTest, HoechstensFesteBitsNachKlasse) {
  Modell Mo;
  struct P {
    int Art;
    uint32_t Maske;
  };
  // Allgemein: 4 und 8 (je zwei Elemente); partikulaer 16 und 32 mit drei zaehlen nicht.
  const P Praemissen[] = {{4, 0b0011}, {16, 0b0111}, {8, 0b1100}, {32, 0b1110}};
  for (const P& p : Praemissen) {
    Urteil U;
    ASSERT_TRUE(Art_der_Nummer(p.Art, U.Art));
    Elementmenge M;
    for (uint32_t e = 0; e < 32; e++) {
      if (((p.Maske >> e) & 1U) != 0) {
        M.Hinzu(e);
      }
    }
    Mo.Praemissen.push_back(U);
    Mo.Masken.push_back(M);
  }
  EXPECT_EQ(2, Hoechstens_feste_Bits(Mo, 4));
  EXPECT_EQ(1, Hoechstens_feste_Bits(Mo, 1));  // nur Elemente unter n zaehlen
  Urteil Individuell;
  ASSERT_TRUE(Art_der_Nummer(256, Individuell.Art));
  Mo.Praemissen.push_back(Individuell);
  Mo.Masken.push_back(Elementmenge::Alle());
  EXPECT_EQ(4, Hoechstens_feste_Bits(Mo, 4));  // ein Individualbegriff: alle Elemente
}

TEST_F(PrimwuerfelTest, TeilenGrenzenUndGanzerRaum) {
  // Hoechstens zwei feste Bits.
  EXPECT_EQ((Paarliste{{0, 7}}), Allgemein({0, 1, 2, 3, 4, 5, 6, 7}, 3, 2));
  EXPECT_EQ(Paarliste{}, Allgemein({}, 3, 2));
  // A UND NICHT- B, A UND C: groessere Wuerfel zuerst, dann in Teilungsreihenfolge.
  EXPECT_EQ((Paarliste{{1, 5}, {5, 7}}), Allgemein({1, 5, 7}, 3, 2));
  EXPECT_EQ((Paarliste{{1, 5}, {5, 7}}), Geteilt_paarweise({1, 5, 7}, 3, 2));
  // Vier Elemente, zwei feste Bits: Wuerfel mit drei festen Bits entstehen nie.
  EXPECT_EQ((Paarliste{{3, 15}}), Allgemein({3, 7, 11, 13, 15}, 4, 2));
  EXPECT_EQ((Paarliste{{3, 15}}), Geteilt_paarweise({3, 7, 11, 13, 15}, 4, 2));
}

// Allgemeine Urteile: bis 2^(n/3) Regionen verschmolzen (ohne Grenze der festen Bits),
// darueber geteilt.
TEST_F(PrimwuerfelTest, AllgemeinWaehltNachGroesse) {
  // n = 6: Grenze 4 Regionen; {1, 3, 5, 7} ist ein Wuerfel mit vier festen Bits.
  EXPECT_EQ((Paarliste{{1, 7}}), Allgemein({1, 3, 5, 7}, 6, 2));
  EXPECT_EQ(Paarliste{}, Allgemein({1, 3, 5, 7, 9}, 6, 2));
}

// Das Verschmelzen liefert auf jeder Menge genau die Primwuerfel; auf aufsteigenden Regionen
// geordnet nach Groesse, Gruppe, Nummer2, Nummer1.
TEST_F(PrimwuerfelTest, VerschmelzenFindetGenauDiePrimwuerfel) {
  std::mt19937 Zufall(4711);
  for (int Versuch = 0; Versuch < 300; Versuch++) {
    int n = 1 + Versuch % 6;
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
    Paarliste Ergebnis = Von_unten(R, n);
    auto Soll = Primwuerfel_roh(Menge, n);
    std::set<std::pair<uint32_t, uint32_t>> Ist(Ergebnis.begin(), Ergebnis.end());
    EXPECT_EQ(Soll, Ist) << "Versuch " << Versuch;
    EXPECT_EQ(Soll.size(), Ergebnis.size()) << "Versuch " << Versuch;
    auto Rang = [&](const std::pair<uint32_t, uint32_t>& w) {
      return std::make_tuple(std::popcount(w.first ^ w.second), n - std::popcount(w.second),
                             w.second, w.first);
    };
    for (size_t i = 1; i < Ergebnis.size(); i++) {
      EXPECT_LT(Rang(Ergebnis[i - 1]), Rang(Ergebnis[i])) << "Versuch " << Versuch;
    }
  }
}

// Die schnelle Suche auf derselben Eingabe wie die paarweise: dieselben Listen in derselben
// Reihenfolge, als Folge (Reihe, in ihrer Reihenfolge verschmolzen) und als dichte, duenne und
// aufsteigende Menge R, mit und ohne Zerlegung.
void Schnell_wie_paarweise(const std::vector<uint32_t>& Reihe, const std::vector<uint32_t>& R,
                           int n, int Hoechstens_fest, const std::string& Fall) {
  EXPECT_EQ(Verschmolzen_paarweise(Reihe, n), Von_unten(Reihe, n)) << Fall;
  ::Regionen M = Menge_aus(R, n);
  Duenne_Regionen D = Duenn(M);
  const Wuerfelfrage Fragen[] = {Wuerfelfrage::Partikulaer(),
                                 Wuerfelfrage::Allgemein(Hoechstens_fest)};
  for (const Wuerfelfrage& F : Fragen) {
    Paarliste Soll = F.Was == Wuerfelfrage::Art::Allgemein && R.size() > (uint64_t{1} << (n / 3))
                         ? Geteilt_paarweise(R, n, Hoechstens_fest)
                         : Verschmolzen_paarweise(R, n);
    for (uint64_t Platz : {Wuerfelfrage::Nach_Speicher, uint64_t{0}}) {
      std::string Wie = Fall + (F.Was == Wuerfelfrage::Art::Allgemein ? ", allgemein" : "") +
                        (Platz == 0 ? ", ohne Zerlegung" : "");
      EXPECT_EQ(Soll, Paare(Primwuerfel(M, n, Mit_Platz(F, Platz)))) << Wie;
      EXPECT_EQ(Soll, Paare(Primwuerfel(D, n, Mit_Platz(F, Platz)))) << Wie << ", duenn";
      EXPECT_EQ(Soll, Paare(Primwuerfel(Suchmenge::Folge(R), n, Mit_Platz(F, Platz))))
          << Wie << ", Folge";
    }
  }
}

// Ein Zufallsfall ueber n Elementen: fuer das Verschmelzen einer Folge Regionen in zufaelliger
// Reihenfolge; fuer die Mengen aufsteigende Regionen (zufaellig oder, wie gestrichene
// Regionen, eine Vereinigung von Wuerfeln) unter einer Grenze zufaelliger Groesse.
void Zufallsvergleich(std::mt19937& Zufall, int Versuch, int n) {
  uint32_t Voll = (1U << n) - 1;
  std::set<uint32_t> Gesehen;
  std::vector<uint32_t> Reihe;
  int Zahl = static_cast<int>(Zufall() % (Voll + 2));
  for (int i = 0; i < Zahl; i++) {
    uint32_t r = Zufall() & Voll;
    if (Gesehen.insert(r).second) {
      Reihe.push_back(r);
    }
  }
  if (Versuch % 2 == 0) {
    std::sort(Reihe.begin(), Reihe.end());
  }
  int Hoechstens_fest = std::popcount(Zufall() & Voll);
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
  Schnell_wie_paarweise(Reihe, R, n, Hoechstens_fest,
                        "n = " + std::to_string(n) + ", Versuch " + std::to_string(Versuch));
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
  for (const Feste_Menge& M : Feste_Mengen) {
    ASSERT_EQ(512u, std::strlen(M.Regionen)) << M.Name;
    std::vector<uint32_t> R = Regionen_aus_Hex(M.Regionen);
    Schnell_wie_paarweise(R, R, 11, 11, M.Name);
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

// Grosse Mengen: das Teilen zerlegt sie, wenn es sonst sehr viele Wuerfel pruefen muesste
// (ueber 14 Elementen mit bis zu 14 oder 10 festen Bits), das Verschmelzen zerlegt Mengen mit
// mehr als 64 Regionen; beide liefern dieselben Listen in derselben Reihenfolge wie ohne
// Zerlegung, auch wenn der Platz der Zerlegung nicht reicht. Die Mengen sind Vereinigungen
// weniger Wuerfel (wie gestrichene Regionen), mit und ohne verstreute Luecken (wie Sterne, aus
// denen einzelne Regionen gestrichen sind), und duenner Zufall.
TEST_F(PrimwuerfelTest, ZerlegungWieTeilenUndVerschmelzen) {
  std::mt19937 Zufall(2512);
  for (int Versuch = 0; Versuch < 9; Versuch++) {
    int Art = Versuch % 3;
    int n = 14;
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
      }
    }
    ASSERT_GT(R.size(), 64u);
    ::Regionen M = Menge_aus(R, n);
    Duenne_Regionen D = Duenn(M);
    std::string Fall = "Versuch " + std::to_string(Versuch);
    for (Wuerfelfrage F :
         {Wuerfelfrage::Allgemein(n), Wuerfelfrage::Allgemein(10), Wuerfelfrage::Partikulaer()}) {
      Paarliste Ohne = Paare(Primwuerfel(M, n, Mit_Platz(F, 0)));
      EXPECT_EQ(Ohne, Paare(Primwuerfel(M, n, F))) << Fall;
      EXPECT_EQ(Ohne, Paare(Primwuerfel(D, n, F))) << Fall;
      EXPECT_EQ(Ohne, Paare(Primwuerfel(Suchmenge::Folge(R), n, F))) << Fall;
      EXPECT_EQ(Ohne, Paare(Primwuerfel(M, n, Mit_Platz(F, 64)))) << Fall << ", wenig Platz";
    }
    // Nur zerlegen: dieselbe Liste, wo der Platz reicht, sonst keine; eine Folge verschmilzt es
    // nicht.
    Wuerfelfrage Nur = Wuerfelfrage::Partikulaer();
    Nur.Nur_zerlegen = true;
    Paarliste Partikulaer = Paare(Primwuerfel(D, n, Wuerfelfrage::Partikulaer()));
    EXPECT_EQ(Partikulaer, Paare(Primwuerfel(D, n, Nur))) << Fall;
    EXPECT_EQ(Partikulaer, Paare(Primwuerfel(M, n, Nur))) << Fall;
    EXPECT_TRUE(Primwuerfel(D, n, Mit_Platz(Nur, 1)).empty()) << Fall;
    EXPECT_TRUE(Primwuerfel(Suchmenge::Folge(R), n, Nur).empty()) << Fall;
    Wuerfelfrage Allgemein_nur = Wuerfelfrage::Allgemein(n);
    Allgemein_nur.Nur_zerlegen = true;
    EXPECT_EQ(Paare(Primwuerfel(M, n, Wuerfelfrage::Allgemein(n))),
              Paare(Primwuerfel(M, n, Allgemein_nur)))
        << Fall;
    EXPECT_TRUE(Primwuerfel(M, n, Mit_Platz(Allgemein_nur, 1)).empty()) << Fall;
    // Wenige Regionen (unter der Grenze des Verschmelzens) verschmilzt auch die duenne Menge,
    // nur zerlegend keine.
    R.resize(40);
    ::Regionen Klein = Menge_aus(R, n);
    EXPECT_EQ(Von_unten(R, n), Paare(Primwuerfel(Duenn(Klein), n, Wuerfelfrage::Partikulaer())))
        << Fall;
    EXPECT_TRUE(Primwuerfel(Duenn(Klein), n, Nur).empty()) << Fall;
  }
}

// Die Liste der Wuerfel fuer die Urteilsausgabe: Feldklammern in derselben Reihenfolge.
TEST_F(PrimwuerfelTest, WuerfellisteInIhrerReihenfolge) {
  const std::vector<Regionenwuerfel> W = {{5, 7}, {0, 3}, {2, 2}};
  EXPECT_EQ((Paarliste{{5, 7}, {0, 3}, {2, 2}}), Paare(::Wuerfelliste(W)));
}

}  // namespace
