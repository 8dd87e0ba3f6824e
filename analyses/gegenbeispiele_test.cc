// Gegenbeispiele: jede geschriebene Welt wird mit einer eigenen Auswertung der Terme auf den
// Literalen ihrer Dinge (nicht ueber das Regionendiagramm) gegen alle Praemissen und die
// Konklusion geprueft; bis zu drei Grundelementen zaehlt eine vollstaendige Suche ueber alle
// Welten nach, dass die Meldungen ohne Welt stimmen.

#include "analyses/gegenbeispiele.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/aufgabe.h"
#include "task/start.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// ---------------------------------------------------------------------------------------
// Eine eigene Auswertung normalisierter Terme in der Schreibweise des Modus: Klammern, die
// vorangestellte Negation, Konjunktion und Disjunktion gleichrangig von links, "=>" und
// "<=>" ueber ganze Operanden (rechts zusammengefasst), die Konstanten EinsStr und NullStr.
// ---------------------------------------------------------------------------------------

class Textterm {
 public:
  Textterm(const std::string& Text, const std::vector<std::string>& Namen) : Elemente(Namen) {
    std::istringstream Ein(Text);
    std::string T;
    while (Ein >> T) {
      Token.push_back(T);
    }
  }

  // Wert fuer ein Ding, das genau in den Elementen mit gesetztem Bit liegt.
  bool Wert(uint32_t Ding) {
    Bel = Ding;
    Pos = 0;
    return Ausdruck();
  }

 private:
  bool Ist(const char* Schluesselwort) const {
    return Pos < Token.size() && *Schluesselwort != '\0' && Token[Pos] == Schluesselwort;
  }

  bool Ausdruck() {
    bool L = Kette();
    if (Ist(Sprache.Events[7])) {
      Pos++;
      return L == Ausdruck();
    }
    if (Ist(Sprache.Events[6])) {
      Pos++;
      bool R = Ausdruck();
      return !L || R;
    }
    return L;
  }

  bool Kette() {
    bool W = Operand();
    while (Ist(Sprache.Events[3]) || Ist(Sprache.Events[2])) {
      bool Und = Token[Pos++] == Sprache.Events[3];
      bool R = Operand();
      W = Und ? (W && R) : (W || R);
    }
    return W;
  }

  bool Operand() {
    if (Pos >= Token.size()) {
      ADD_FAILURE() << "Term endet zu frueh";
      return false;
    }
    const std::string T = Token[Pos++];
    if (T == Sprache.Events[4]) {
      return !Operand();
    }
    if (T == "(") {
      bool W = Ausdruck();
      Pos++;  // ")"
      return W;
    }
    if (T == Sprache.EinsStr) {
      return true;
    }
    if (T == Sprache.NullStr) {
      return false;
    }
    for (size_t k = 0; k < Elemente.size(); k++) {
      if (Elemente[k] == T) {
        return ((Bel >> k) & 1) != 0;
      }
    }
    ADD_FAILURE() << "unbekanntes Token " << T;
    return false;
  }

  std::vector<std::string> Token;
  std::vector<std::string> Elemente;
  uint32_t Bel = 0;
  size_t Pos = 0;
};

// Ein Urteil, ausgewertet auf jeder Lage eines Dings (0 .. 2^n - 1): liegt es in der Menge,
// die das Urteil leer erklaert (allgemein), bewohnt verlangt (partikulaer) oder im Term des
// Individuums?
struct Auswertung {
  int Art;
  std::vector<bool> In;  // je Lage
};

Auswertung Auswerten(const Urteil& U, const std::vector<std::string>& Namen) {
  Auswertung E{Artnummer(U.Art), {}};
  Textterm S(U.Subjekt.Text, Namen);
  Textterm P(U.Praedikat.Text, Namen);
  for (uint32_t d = 0; d < (1U << Namen.size()); d++) {
    bool s = S.Wert(d);
    bool p = P.Wert(d);
    bool In = false;
    switch (E.Art) {
    case 1:
    case 128:
      In = !s && !p;
      break;
    case 2:
    case 64:
      In = !s && p;
      break;
    case 4:
    case 32:
      In = s && !p;
      break;
    case 5:
      In = !s;
      break;
    case 6:
      In = s != p;
      break;
    case 8:
    case 16:
      In = s && p;
      break;
    case 256:
      In = s;
      break;
    }
    E.In.push_back(In);
  }
  return E;
}

// Zahl der Dinge der Welt in der Menge des Urteils.
int Zahl_in(const Auswertung& U, const std::vector<uint32_t>& Welt) {
  int n = 0;
  for (uint32_t d : Welt) {
    n += U.In[d] ? 1 : 0;
  }
  return n;
}

bool Gilt(const Auswertung& U, const std::vector<uint32_t>& Welt) {
  int n = Zahl_in(U, Welt);
  if (U.Art == 256) {
    return n == 1;
  }
  return U.Art < 16 ? n == 0 : n > 0;
}

// Eine Zeile " -  A UND NICHT- B ..." als Lage: jedes Element muss genau einmal vorkommen.
bool Lage_lesen(const std::string& Zeile, const std::vector<std::string>& Namen, uint32_t& Lage) {
  std::string Und = std::string(" ") + Sprache.Events[3] + " ";
  std::string Nicht = std::string(Sprache.Events[4]) + " ";
  std::string Rest = Zeile.substr(4);
  Lage = 0;
  for (size_t k = 0; k < Namen.size(); k++) {
    std::string Teil = Rest.substr(0, Rest.find(Und));
    Rest = Teil.size() < Rest.size() ? Rest.substr(Teil.size() + Und.size()) : "";
    if (Teil == Namen[k]) {
      Lage |= 1U << k;
    } else if (Teil != Nicht + Namen[k]) {
      return false;
    }
  }
  return Rest.empty();
}

struct Block {
  int Nummer;
  std::vector<std::string> Zeilen;
};

// Die Bloecke des Berichts: Nummer aus "N. Konklusion: ...", dann die Zeilen bis zur Leerzeile.
std::vector<Block> Bloecke(const std::string& Text) {
  std::vector<std::string> Z;
  std::istringstream Ein(Text.substr(Text.find("Gegenbeispiele:\n")));
  for (std::string L; std::getline(Ein, L);) {
    Z.push_back(L);
  }
  std::vector<Block> B;
  for (size_t i = 3; i < Z.size(); i++) {
    if (Z[i].find(". Konklusion: ") != std::string::npos) {
      B.push_back({std::stoi(Z[i]), {}});
    } else if (!Z[i].empty() && !B.empty()) {
      B.back().Zeilen.push_back(Z[i]);
    }
  }
  return B;
}

// Alle Welten ueber n Elementen mit 0, 1 oder 2 Dingen je Lage (mehr braucht keine
// Bedingung); ruft Pruefe(Welt) auf, bis es true liefert. Gibt zurueck, ob das geschah.
template <typename F>
bool Irgendeine_Welt(size_t n, bool Aussagenlogik, F Pruefe) {
  uint32_t Lagen = 1U << n;
  if (Aussagenlogik) {
    for (uint32_t d = 0; d < Lagen; d++) {
      if (Pruefe(std::vector<uint32_t>{d})) {
        return true;
      }
    }
    return false;
  }
  uint64_t Alle = 1;
  for (uint32_t i = 0; i < Lagen; i++) {
    Alle *= 3;
  }
  for (uint64_t w = 0; w < Alle; w++) {
    std::vector<uint32_t> Welt;
    uint64_t v = w;
    for (uint32_t d = 0; d < Lagen; d++, v /= 3) {
      for (uint64_t i = 0; i < v % 3; i++) {
        Welt.push_back(d);
      }
    }
    if (Pruefe(Welt)) {
      return true;
    }
  }
  return false;
}

class GegenbeispieleTest : public OrbelTest {
 protected:
  void Lade(int m, const std::string& Text) {
    Protokoll_beenden();
    std::filesystem::remove("orbel.pro");
    Protokoll_aktivieren();
    Aufgabe_loeschen();
    Datei_schreiben("erzeugt.orb", Text);
    Laufstand.Aufgabeneingabe.open("erzeugt.orb");
    ASSERT_TRUE(Lade_Aufgabe());
    Laufstand.Aufgabeneingabe.close();
    Laufstand.Aufgabeneingabe.clear();
    Modus(m);
    Laufstand.Aufgabe_geaendert = true;
    Ausgabe_leeren();
  }
};

TEST_F(GegenbeispieleTest, JedeWeltWiderlegtIhreKonklusionUndErfuelltDiePraemissen) {
  int Welten = 0;
  int Nachgezaehlt = 0;
  int Ohne_Welt = 0;
  for (int Saat = 1; Saat <= 120; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 1 + Saat % 5;
      int Zahl = Saat % 6;
      Lade(m, Erzeuge_Aufgabe(m, n, Zahl, 4, static_cast<unsigned>(Saat), "GEGENBEISPIELE"));
      // Jede zweite begriffslogische Aufgabe bekommt ein oder zwei Individuen dazu: dann sucht
      // die Analyse mit Ruecksetzen.
      for (int i = 0; m != 2 && i < Saat % 2 + Saat % 4 / 3; i++) {
        std::string X = Erzeugter_Name(1 + (Saat + i) % n);
        if (i == 1 && n > 1) {
          X += m == 0 ? " UND " + Erzeugter_Name(1 + Saat % (n - 1))
                      : " & " + Erzeugter_Name(1 + Saat % (n - 1));
        }
        X += m == 0 ? " ist ein Individualbegriff" : " ^I";
        Laufstand.PrListe->Append(new Zeilenknoten(X.c_str()), Laufstand.PrListe->Last);
      }
      Analyse_ausfuehren(Analyse::Gegenbeispiele);
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      std::string Text = Ausgabe();
      std::vector<std::string> Namen(
          Laufstand.Aufgabenmodell.Elemente.begin(),
          Laufstand.Aufgabenmodell.Elemente.begin() + Laufstand.Diagrammelemente);
      std::vector<Auswertung> Praemissen;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        Praemissen.push_back(Auswerten(U, Namen));
      }
      auto Praemissen_gelten = [&](const std::vector<uint32_t>& Welt) {
        for (const Auswertung& P : Praemissen) {
          if (!Gilt(P, Welt)) {
            return false;
          }
        }
        return true;
      };
      // Ob die Praemissen eine Welt haben: bis zu drei Elementen durch Nachzaehlen, ohne
      // Individuen auch sonst (je partikulaere Praemisse eine Lage, die keine allgemeine
      // verbietet); sonst unbekannt.
      bool Kleine_Aufgabe = Namen.size() <= 3;
      int Praemissenwelt = -1;
      if (Kleine_Aufgabe) {
        Praemissenwelt = Irgendeine_Welt(Namen.size(), m == 2, Praemissen_gelten) ? 1 : 0;
      } else if (Laufstand.Aufgabenmodell.Individuelle == 0) {
        Praemissenwelt = 1;
        for (const Auswertung& P : Praemissen) {
          bool Zeuge = P.Art < 16;
          for (uint32_t d = 0; d < P.In.size() && !Zeuge; d++) {
            bool Erlaubt = P.In[d];
            for (const Auswertung& A : Praemissen) {
              Erlaubt = Erlaubt && !(A.Art < 16 && A.In[d]);
            }
            Zeuge = Erlaubt;
          }
          Praemissenwelt = Zeuge ? Praemissenwelt : 0;
        }
      }
      std::vector<Block> B = Bloecke(Text);
      size_t b = 0;
      int Nummer = 0;
      for (const Urteil& K : Laufstand.Aufgabenmodell.Konklusionen) {
        Nummer++;
        std::string Wo = "Saat " + std::to_string(Saat) + ", Modus " + std::to_string(m) +
                         ", Konklusion " + std::to_string(Nummer);
        if (Konklusiontest(K)) {
          EXPECT_TRUE(b >= B.size() || B[b].Nummer != Nummer) << Wo << ": folgt, steht aber da";
          continue;
        }
        ASSERT_LT(b, B.size()) << Wo << " fehlt\n" << Text;
        ASSERT_EQ(Nummer, B[b].Nummer) << Wo << "\n" << Text;
        const std::vector<std::string>& Z = B[b++].Zeilen;
        ASSERT_FALSE(Z.empty()) << Wo;
        Auswertung Konklusion = Auswerten(K, Namen);
        auto Widerlegt = [&](const std::vector<uint32_t>& Welt) {
          return Praemissen_gelten(Welt) && !Gilt(Konklusion, Welt);
        };
        if (Z[0] == "   Kein Gegenbeispiel: die Praemissen sind widerspruechlich.") {
          ASSERT_EQ(1U, Z.size()) << Wo;
          EXPECT_NE(1, Praemissenwelt) << Wo << "\n" << Text;
          continue;
        }
        if (Z[0] == "   Kein Gegenbeispiel gefunden.") {
          ASSERT_EQ(1U, Z.size()) << Wo;
          Ohne_Welt++;
          EXPECT_TRUE(!Kleine_Aufgabe || !Irgendeine_Welt(Namen.size(), m == 2, Widerlegt))
              << Wo << "\n"
              << Text;
          continue;
        }
        std::vector<uint32_t> Welt;
        if (Z.size() != 1 || Z[0] != Leere_Welt) {
          for (const std::string& L : Z) {
            uint32_t Lage = 0;
            ASSERT_EQ(" -  ", L.substr(0, 4)) << Wo;
            ASSERT_TRUE(Lage_lesen(L, Namen, Lage)) << Wo << ": " << L;
            Welt.push_back(Lage);
          }
        }
        if (m == 2) {
          EXPECT_EQ(1U, Welt.size()) << Wo << ": eine Belegung";
        }
        EXPECT_TRUE(Widerlegt(Welt)) << Wo << "\n" << Text;
        Welten++;
        Nachgezaehlt += Kleine_Aufgabe ? 1 : 0;
      }
      EXPECT_EQ(B.size(), b) << "Saat " << Saat << ", Modus " << m << "\n" << Text;
    }
  }
  EXPECT_GT(Welten, 300);
  EXPECT_GT(Nachgezaehlt, 100);
  // Auch mit Individuen stimmen Gegenbeispiele und Konklusionentest auf diesen Aufgaben
  // ueberein: zu jeder Konklusion, die nicht folgt, eine Welt, ausser die Praemissen haben
  // keine. Wo das Diagramm "genau ein Ding" nicht ausdrueckt (zwei Sterne, die beide das Ding
  // eines Individuums verlangen, gegenbeispiele_krt_individuum_grenze), bleibt "Kein
  // Gegenbeispiel gefunden."; solche Aufgaben erzeugt der Erzeuger hier nicht, und kommen sie
  // vor, prueft das Nachzaehlen oben die Meldung.
  EXPECT_EQ(0, Ohne_Welt);
}

// Ohne individuelle Praemissen ist das Diagramm vollstaendig: eine Konklusion, die der
// Konklusionentest nicht folgen laesst, hat eine Welt, ausser die Praemissen haben selbst
// keine (eine partikulaere Praemisse ohne Lage, die keine allgemeine verbietet). Dann, und
// nur dann, steht die Meldung der widerspruechlichen Praemissen; "Kein Gegenbeispiel
// gefunden." kommt nie vor. Zu den erzeugten Konklusionen kommt eine individuelle.
TEST_F(GegenbeispieleTest, OhneIndividuenEineWeltGenauDannWennDieKonklusionNichtFolgt) {
  int Welten = 0;
  int Widersprueche = 0;
  for (int Saat = 1; Saat <= 150; Saat++) {
    for (int m = 0; m < 3; m++) {
      int n = 1 + Saat % 6;
      std::istringstream Ein(
          Erzeuge_Aufgabe(m, n, 1 + Saat % 7, 4, static_cast<unsigned>(Saat), "GEGENBEISPIELE"));
      std::string Text;
      for (std::string L; std::getline(Ein, L);) {
        if (L.find(" ist ein Individualbegriff") == std::string::npos &&
            L.find(" ^I") == std::string::npos) {
          Text += L + "\n";
        }
      }
      Lade(m, Text);
      if (m != 2) {
        std::string X =
            Erzeugter_Name(1 + Saat % n) + (m == 0 ? " ist ein Individualbegriff" : " ^I");
        Laufstand.KlListe->Append(new Zeilenknoten(X.c_str()), Laufstand.KlListe->Last);
      }
      Analyse_ausfuehren(Analyse::Gegenbeispiele);
      ASSERT_EQ(0, Laufstand.Fehler) << Saat << "/" << m;
      ASSERT_EQ(0, Laufstand.Aufgabenmodell.Individuelle);
      std::string Bericht = Ausgabe();
      std::vector<std::string> Namen(
          Laufstand.Aufgabenmodell.Elemente.begin(),
          Laufstand.Aufgabenmodell.Elemente.begin() + Laufstand.Diagrammelemente);
      std::vector<Auswertung> Praemissen;
      for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
        Praemissen.push_back(Auswerten(U, Namen));
      }
      // Jede partikulaere Praemisse braucht eine Lage, die keine allgemeine verbietet.
      bool Praemissenwelt = true;
      for (const Auswertung& P : Praemissen) {
        bool Zeuge = P.Art < 16;
        for (uint32_t d = 0; d < P.In.size() && !Zeuge; d++) {
          bool Erlaubt = P.In[d];
          for (const Auswertung& A : Praemissen) {
            Erlaubt = Erlaubt && !(A.Art < 16 && A.In[d]);
          }
          Zeuge = Erlaubt;
        }
        Praemissenwelt = Praemissenwelt && Zeuge;
      }
      std::vector<Block> B = Bloecke(Bericht);
      size_t b = 0;
      int Nummer = 0;
      for (const Urteil& K : Laufstand.Aufgabenmodell.Konklusionen) {
        Nummer++;
        std::string Wo = "Saat " + std::to_string(Saat) + ", Modus " + std::to_string(m) +
                         ", Konklusion " + std::to_string(Nummer) + "\n" + Bericht;
        if (Konklusiontest(K)) {
          continue;
        }
        ASSERT_LT(b, B.size()) << Wo;
        ASSERT_EQ(Nummer, B[b].Nummer) << Wo;
        const std::vector<std::string>& Z = B[b++].Zeilen;
        ASSERT_FALSE(Z.empty()) << Wo;
        if (!Praemissenwelt) {
          EXPECT_EQ("   Kein Gegenbeispiel: die Praemissen sind widerspruechlich.", Z[0]) << Wo;
          Widersprueche++;
          continue;
        }
        ASSERT_EQ(" -  ", Z[0].substr(0, 4)) << Wo;
        std::vector<uint32_t> Welt;
        for (const std::string& L : Z) {
          uint32_t Lage = 0;
          if (L != Leere_Welt) {
            ASSERT_TRUE(Lage_lesen(L, Namen, Lage)) << Wo;
            Welt.push_back(Lage);
          }
        }
        bool Gelten = true;
        for (const Auswertung& P : Praemissen) {
          Gelten = Gelten && Gilt(P, Welt);
        }
        EXPECT_TRUE(Gelten && !Gilt(Auswerten(K, Namen), Welt)) << Wo;
        Welten++;
      }
      EXPECT_EQ(B.size(), b) << "Saat " << Saat << ", Modus " << m << "\n" << Bericht;
    }
  }
  EXPECT_GT(Welten, 500);
  EXPECT_GT(Widersprueche, 10);
}

}  // namespace
