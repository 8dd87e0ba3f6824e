/*
 * Checks a singly linked ring list that owns its nodes: Last points to the final node and
 * Last->Next to the first. Fuelle builds the lists 1 .. n, Nummern turns a list into a string for
 * comparison, and Pruefe_Ring follows the raw Next pointers to match the ring against Eintraege.
 * Tables of cases cover inserting, appending and removing at each kind of position. Ownership is
 * checked by counting live Zaehlknoten, since the tests never delete a node themselves.
 */
#include "foundation/liste.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/testhilfe.h"

namespace {

// Die Nummern einer Liste von Feldnummer-Knoten in Gehreihenfolge, etwa "1 2 3".
std::string Nummern(const List& L) {
  std::string Text;
  // L.Next yields null after Last, which ends the loop; following N->Next instead would circle
  // forever.
  for (Node* N = L.First(); N != nullptr; N = L.Next(N)) {
    if (!Text.empty()) {
      Text += ' ';
    }
    Text += std::to_string(static_cast<Feldnummer*>(N)->Nummer);
  }
  return Text;
}

// Prueft die Ringinvariante: Eintraege Schritte ueber Next fuehren von Last zu Last zurueck.
void Pruefe_Ring(const List& L) {
  if (L.Empty()) {
    EXPECT_EQ(0U, L.Eintraege);
    return;
  }
  Node* N = L.Last;
  for (uint32_t i = 0; i < L.Eintraege; i++) {
    N = N->Next;
    // With three entries, steps 0 and 1 must land on other nodes and only step 2 on Last.
    if (i + 1 < L.Eintraege) {
      EXPECT_NE(L.Last, N) << "Ring kuerzer als Eintraege";
    }
  }
  EXPECT_EQ(L.Last, N) << "Ring laenger als Eintraege";
}

// Liste 1 .. n, angehaengt wie bei allen Aufrufern: Append(N, Last).
void Fuelle(List& L, int n) {
  for (int i = 1; i <= n; i++) {
    // L.Last is read afresh in each pass, so every node goes behind the one before it and the
    // numbers stay ascending.
    L.Append(new Feldnummer(static_cast<uint32_t>(i)), L.Last);
  }
}

// Zaehlt die lebenden Knoten dieser Art, um Besitz und Zerstoerung zu pruefen.
struct Zaehlknoten : Feldnummer {
  static int Lebend;
  explicit Zaehlknoten(uint32_t n) : Feldnummer(n) { Lebend++; }
  // The list deletes through a base pointer; the count drops only because the base destructor is
  // virtual, which override enforces here.
  ~Zaehlknoten() override { Lebend--; }
};
int Zaehlknoten::Lebend = 0;

TEST(ListeTest, EinfuegenUndAnhaengen) {
  struct Fall {
    const char* Name;
    int Anfang;  // Liste 1 .. Anfang
    int Nach;    // 0: Insert, sonst Append nach dem Knoten an dieser Stelle
    const char* Soll;
    uint32_t SollLetzter;
  };
  const Fall Faelle[] = {
      {"Insert in leere Liste", 0, 0, "9", 9},
      {"Insert vorn laesst Last", 3, 0, "9 1 2 3", 3},
      {"Append nach Last wird Last", 3, 3, "1 2 3 9", 9},
      {"Append in der Mitte laesst Last", 3, 2, "1 2 9 3", 3},
      {"Append nach dem ersten", 1, 1, "1 9", 9},
  };
  for (const Fall& F : Faelle) {
    List L;
    Fuelle(L, F.Anfang);
    // 9 does not occur in 1 .. Anfang, so its place in the string shows where the node went.
    Node* Neu = new Feldnummer(9);
    if (F.Nach == 0) {
      L.Insert(Neu);
    } else {
      L.Append(Neu, L.NPos(static_cast<uint32_t>(F.Nach)));
    }
    EXPECT_EQ(F.Soll, Nummern(L)) << F.Name;
    // Last may move only if the list was empty or the node was appended behind the old Last.
    EXPECT_EQ(F.SollLetzter, static_cast<Feldnummer*>(L.Last)->Nummer) << F.Name;
    EXPECT_EQ(static_cast<uint32_t>(F.Anfang + 1), L.Eintraege) << F.Name;
    Pruefe_Ring(L);
  }
  List Leer;
  Leer.Append(new Feldnummer(5), Leer.Last);  // beide null: der einzige Knoten
  // A single node closes the ring on itself.
  EXPECT_EQ(Leer.Last, Leer.Last->Next);
  // Null nodes must be ignored by both calls, so the count stays at 1.
  Leer.Insert(nullptr);
  Leer.Append(nullptr, Leer.Last);
  EXPECT_EQ(1U, Leer.Eintraege);
}

TEST(ListeTest, Entfernen) {
  struct Fall {
    const char* Name;
    int Anfang;
    int Stelle;  // 1-basiert
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"einziger Knoten", 1, 1, ""},
      {"erster", 3, 1, "2 3"},
      {"mittlerer", 3, 2, "1 3"},
      {"letzter: Vorgaenger wird Last", 3, 3, "1 2"},
  };
  for (const Fall& F : Faelle) {
    List L;
    Fuelle(L, F.Anfang);
    // Remove destroys the node, so afterwards only the remaining numbers are compared.
    L.Remove(L.NPos(static_cast<uint32_t>(F.Stelle)));
    EXPECT_EQ(F.Soll, Nummern(L)) << F.Name;
    EXPECT_EQ(static_cast<uint32_t>(F.Anfang - 1), L.Eintraege) << F.Name;
    Pruefe_Ring(L);
  }
  List L;
  Fuelle(L, 3);
  EXPECT_EQ(3U, static_cast<Feldnummer*>(L.Last)->Nummer);
  L.Remove(L.Last);
  EXPECT_EQ(2U, static_cast<Feldnummer*>(L.Last)->Nummer);
}

TEST(ListeTest, FremderKnotenBleibtUnberuehrt) {
  List L;
  Fuelle(L, 3);
  List Andere;
  Fuelle(Andere, 2);
  // Fremd carries number 1 just like the first node of L, so a match by number instead of by node
  // would leave "2 3" in L.
  Node* Fremd = Andere.First();
  L.Remove(Fremd);  // darf ihn weder zerstoeren noch aushaengen
  EXPECT_EQ("1 2 3", Nummern(L));
  EXPECT_EQ("1 2", Nummern(Andere));
  EXPECT_EQ(nullptr, L.Prev(Fremd));  // und sucht nicht endlos
  List Leer;
  Leer.Remove(Fremd);
  EXPECT_EQ(nullptr, Leer.Prev(Fremd));
  EXPECT_EQ("1 2", Nummern(Andere));
}

TEST(ListeTest, GehenUndPositionen) {
  List L;
  EXPECT_TRUE(L.Empty());
  EXPECT_EQ(nullptr, L.First());
  EXPECT_EQ(nullptr, L.NPos(0));
  EXPECT_EQ(nullptr, L.NPos(1));
  Fuelle(L, 3);
  EXPECT_FALSE(L.Empty());
  // Positions 0 and 1 both mean the first node; a position beyond the count gives null.
  EXPECT_EQ(L.First(), L.NPos(0));
  EXPECT_EQ(L.First(), L.NPos(1));
  EXPECT_EQ(L.Last, L.NPos(3));
  EXPECT_EQ(nullptr, L.NPos(4));
  EXPECT_EQ(nullptr, L.Next(L.Last));  // obwohl Last->Next der erste ist
  EXPECT_EQ(L.First(), L.Last->Next);
  EXPECT_EQ(nullptr, L.Prev(L.First()));
  EXPECT_EQ(L.First(), L.Prev(L.NPos(2)));
  EXPECT_EQ(L.NPos(2), L.Prev(L.Last));
}

TEST(ListeTest, ListeBesitztIhreKnoten) {
  // The counter is static and outlives a single test, so it starts from a known value here.
  Zaehlknoten::Lebend = 0;
  {
    List L;
    for (uint32_t i = 0; i < 4; i++) {
      L.Append(new Zaehlknoten(i), L.Last);
    }
    L.Remove(L.First());
    EXPECT_EQ(3, Zaehlknoten::Lebend);
    L.Delete();
    EXPECT_EQ(0, Zaehlknoten::Lebend);
    EXPECT_TRUE(L.Empty());
    EXPECT_EQ(0U, L.Eintraege);
    // A list emptied by Delete must accept nodes again; this one is left for the destructor at the
    // end of the block.
    L.Append(new Zaehlknoten(7), L.Last);
  }
  EXPECT_EQ(0, Zaehlknoten::Lebend);  // der Destruktor der Liste

  // Ein Zwischenergebnis besitzt seine Regionsliste mit allen Knoten.
  List* Regionen = new List;
  for (uint32_t i = 0; i < 3; i++) {
    Regionen->Append(new Zaehlknoten(i), Regionen->Last);
  }
  List Ergebnisse;
  Ergebnisse.Append(new Zwischenergebnis(Regionen, 1), Ergebnisse.Last);
  // The second result has no region list; it is destroyed along with Ergebnisse, so null must be
  // accepted there too.
  Ergebnisse.Append(new Zwischenergebnis(nullptr, 2), Ergebnisse.Last);
  EXPECT_EQ(3, Zaehlknoten::Lebend);
  // One removal has to cascade: the result goes, with it its list, and with that the three nodes,
  // so the count falls from 3 to 0.
  Ergebnisse.Remove(Ergebnisse.First());
  EXPECT_EQ(0, Zaehlknoten::Lebend);
}

class KnotenAusgabeTest : public OrbelTest {};

TEST_F(KnotenAusgabeTest, TexteGehenDurchSchreibe) {
  const char* Text = "Menschen";
  Zeilenknoten G(Text);
  EXPECT_NE(Text, G.Name);  // eigene Kopie
  G.Dump(Laufausgabe());
  EXPECT_EQ("Menschen", Ausgabe());
}

}  // namespace
