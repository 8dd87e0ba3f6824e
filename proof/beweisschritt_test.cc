#include "proof/beweisschritt.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "model/modell.h"
#include "task/protokoll.h"
#include "tests/testhilfe.h"

namespace {

Beweisschritt* Schritt(List& Schritte, int i) {
  return static_cast<Beweisschritt*>(Schritte.NPos(i));
}

class BeweisschrittTest : public OrbelTest {
 protected:
  Modell Leer;
  // Schreibt in den Lauf, den die Fixture liest.
  Beweiskontext B{Leer, nullptr, Laufausgabe(), Laufabbruch()};
};

// Ein Beweisschritt erhaelt beim Ausdruck die naechste Schrittnummer und nennt danach die
// Nummern der Schritte, aus denen er folgt.
TEST_F(BeweisschrittTest, BeweisschritteNummernUndBegruendung) {
  List Schritte;
  Schritte.Append(new Textschritt("A", "B", 8, true, new List, 0), Schritte.Last);
  Schritte.Append(new Textschritt("B", "C", 8, false, new List, 0), Schritte.Last);
  Schritte.Append(new Textschritt("B", "C", 8, true, nullptr, 0), Schritte.Last);
  List* Zitate = new List;
  Zitate->Append(new Verweis(Schritte.NPos(1)), Zitate->Last);
  Zitate->Append(new Verweis(Schritte.NPos(3)), Zitate->Last);
  Schritte.Append(new Textschritt("A", "C", 8, true, Zitate, 0), Schritte.Last);

  Schritt(Schritte, 1)->Schreiben(B);
  std::string Erster = Ausgabe();
  EXPECT_EQ(0U, Erster.find("(1): ")) << Erster;
  EXPECT_EQ("\nPraemisse\n\n", Erster.substr(Erster.size() - 12)) << Erster;

  Ausgabe_leeren();
  Schritt(Schritte, 2)->Schreiben(B);  // nicht benutzt: schreibt nichts und zaehlt nicht
  EXPECT_EQ("", Ausgabe());
  EXPECT_EQ(1, B.Schritt);

  Schritt(Schritte, 3)->Schreiben(B);
  Ausgabe_leeren();
  Schritt(Schritte, 4)->Schreiben(B);
  std::string Letzter = Ausgabe();
  EXPECT_EQ(0U, Letzter.find("(3): ")) << Letzter;
  EXPECT_EQ("\nAUS 1 UND 2\n\n", Letzter.substr(Letzter.size() - 14)) << Letzter;
  EXPECT_EQ(3, static_cast<Textschritt*>(Schritte.NPos(4))->BNum);
}

// Ein Wuerfelschritt schreibt sein Urteil ueber die Urteilsausgabe mit seiner Nummer.
TEST_F(BeweisschrittTest, WuerfelschrittSchreibtSeinUrteil) {
  Aufgabe("A\nB", "Alle A sind B");
  ASSERT_TRUE(Analysevorspiel(false));
  Ausgabe_leeren();
  B.Schritt = 4;
  List Schritte;
  Schritte.Append(new Wuerfelschritt(1, 1, true, nullptr, 0, true), Schritte.Last);
  List* Zitat = new List;
  Zitat->Append(new Verweis(Schritte.First()), Zitat->Last);
  Schritte.Append(new Wuerfelschritt(1, 1, true, Zitat, 0, true), Schritte.Last);
  Schritte_schreiben(B, &Schritte);
  // Die Nullform: die Region A ohne B ist leer.
  EXPECT_EQ(
      "(5): Alle A UND NICHT- B sind W\nPraemisse\n\n(6): Alle A UND NICHT- B sind W\nAUS 5\n\n",
      Ausgabe());
}

}  // namespace
