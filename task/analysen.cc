#include "task/analysen.h"

#include <cassert>
#include <optional>
#include <string>

#include "analyses/bild.h"
#include "analyses/deduktion.h"
#include "analyses/gegenbeispiele.h"
#include "analyses/ueberfluessig.h"
#include "analyses/wahrheitstafel.h"
#include "analyses/widerspruch.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "proof/ausfuehrlich.h"
#include "proof/kurzbeweis.h"

namespace {

// Das Bild bekommt die Ablage des Laufs; sie gilt nicht mehr, sobald das naechste beginnt.
void Bild_zeichnen(const Analysekontext& K) {
  Diagrammbild(K, Laufstand.Letzte_Bildablage);
}

void Bildablage_vergessen() {
  Laufstand.Letzte_Bildablage = Bildablage{};
}

// Was das Vorspiel einer Analyse tut.
struct Vorspielart {
  Boolean Konklusionen;  // prueft auch die Konklusionen
  // Baut die gestrichenen Regionen ganz; sonst liest die Analyse sie Stueck fuer Stueck
  // (Streichstueck), der Konklusionentest etwa.
  Boolean Streichungen;
  // Die Analyse laeuft auf der Maschine, die die Wahl fuer Wahl nennt (maschinenwahl) ...
  Boolean Beide_Maschinen;
  Entscheidung Wahl;
  // ... sonst auf dem Regionendiagramm; so nennt die Zeile sie, die sagt, dass die Aufgabe
  // dafuer zu viele Grundelemente hat ("die Deduktion").
  const char* Nur_Regionen;
  // So nennt die Speicherwache die Analyse (in der Aussagenlogik, wenn anders, der zweite
  // Name); null: ohne Speicherwache.
  const char* Wofuer;
  const char* Wofuer_Aussagenlogik;
  // Vor dem Vorspiel, oder null.
  void (*Vorher)();
  // Statt des Vorspiels und der Analyse ausserhalb der Aussagenlogik, oder null.
  void (*Ausserhalb_der_Aussagenlogik)(Ausgabe& A);
};

struct Zeile {
  Analysebeschreibung Beschreibung;
  Vorspielart Vorspiel;
};

constexpr Entscheidung Keine = Entscheidung::Konklusionentest;  // unbenutzt ohne Beide_Maschinen

// In der Reihenfolge von Analyse.
const Zeile Analysentafel[Analysenzahl] = {
    {{Analyse::Konklusionentest, "Konklusionentest", nullptr, Konklusionentest},
     {true, false, true, Entscheidung::Konklusionentest, nullptr, "den Konklusionentest", nullptr,
      nullptr, nullptr}},
    {{Analyse::Ausfuehrlich, "Ausfuehrliche Analyse", nullptr, Ausfuehrliche_Analyse},
     {true, true, false, Keine, "den ausfuehrlichen Test", "die ausfuehrliche Analyse", nullptr,
      nullptr, nullptr}},
    {{Analyse::Deduktion, "Deduktion", nullptr, Deduktion},
     {false, true, false, Keine, "die Deduktion", "die Deduktion", nullptr, nullptr, nullptr}},
    {{Analyse::Widerspruchstest, "Widerspruchstest", "Tautologietest", Widersprueche_pruefen},
     {false, true, true, Entscheidung::Widerspruchstest, nullptr, "den Widerspruchstest",
      "den Tautologietest", nullptr, nullptr}},
    {{Analyse::Ueberfluessiges, "Test auf Ueberfluessiges", nullptr, Ueberfluessiges},
     {false, true, true, Entscheidung::Ueberfluessiges, nullptr, "die ueberfluessigen Praemissen",
      nullptr, nullptr, nullptr}},
    {{Analyse::Bild, "Bild", nullptr, Bild_zeichnen},
     {true, true, false, Keine, "das Bild des Diagramms", "das Bild", nullptr, Bildablage_vergessen,
      nullptr}},
    {{Analyse::Gegenbeispiele, "Gegenbeispiele", nullptr, Gegenbeispiele},
     {true, true, true, Entscheidung::Gegenbeispiele, nullptr, "die Gegenbeispiele", nullptr,
      nullptr, nullptr}},
    {{Analyse::Kurzbeweis, "Kurze Beweise", nullptr, Kurzbeweise},
     {true, true, false, Keine, "die Kurzbeweise", "die kurzen Beweise", nullptr, nullptr,
      nullptr}},
    {{Analyse::Wahrheitstafel, "Wahrheitstafel", nullptr, Wahrheitstafel},
     {true, true, false, Keine, "die Wahrheitstafel", nullptr, nullptr, nullptr,
      Wahrheitstafel_nur_Aussagenlogik}},
};

const Zeile& Zeile_von(Analyse A) {
  const Zeile& Z = Analysentafel[static_cast<int>(A)];
  assert(Z.Beschreibung.Was == A);  // die Tafel steht in der Reihenfolge von Analyse
  return Z;
}

Boolean In_der_Aussagenlogik() {
  return Laufstand.Modusnummer == static_cast<int32_t>(Modus::Aussagenlogik);
}

// Wenn der Tautologietest auf der SAT-Maschine das Regionendiagramm doch braucht: das
// vorhandene, wenn es zur Aufgabe passt, sonst neu gebaut.
Regionendiagramm* Regionen_nachbauen() {
  if (Laufstand.Diagramm == nullptr ||
      Laufstand.Diagrammelemente !=
          static_cast<int32_t>(Laufstand.Aufgabenmodell.Elemente.size())) {
    Diagramm_vorspiel();
  }
  if (Laufstand.Diagramm != nullptr) {
    Laufstand.Diagramm->Streichungen_bauen();
  }
  return Laufstand.Diagramm;
}

// Die erste Zeile des Kommentars; leer ohne.
std::string Kommentartitel() {
  Node* Erste = Laufstand.KoListe != nullptr ? Laufstand.KoListe->First() : nullptr;
  return Erste != nullptr ? static_cast<Zeilenknoten*>(Erste)->Name : std::string();
}

// Das Vorspiel; gelingt es, die Analyse.
void Vorspiel_und_Analyse(const Zeile& Z, Ausgabe& Bericht, const Abbruch& Halt) {
  const Vorspielart& V = Z.Vorspiel;
  Maschine M = Maschine::Regionen;
  if (V.Beide_Maschinen) {
    if (!Entscheidungsvorspiel(V.Konklusionen, V.Wahl, M, V.Streichungen) ||
        (M == Maschine::Regionen && Laufstand.Diagramm == nullptr)) {
      return;
    }
  } else if (!Analysevorspiel(V.Konklusionen, V.Streichungen, V.Nur_Regionen) ||
             Laufstand.Diagramm == nullptr) {
    return;
  }
  Laufstand.Aufgabenmodell.Titel = Kommentartitel();
  Analysekontext K{Laufstand.Aufgabenmodell,
                   M,
                   M == Maschine::Regionen ? Laufstand.Diagramm : nullptr,
                   M == Maschine::Sat ? Laufstand.Klauseldiagramm : nullptr,
                   Bericht,
                   Halt,
                   Regionen_nachbauen};
  Z.Beschreibung.Laufen(K);
}

}  // namespace

const Analysebeschreibung& Beschreibung(Analyse A) {
  return Zeile_von(A).Beschreibung;
}

const char* Analysename(Analyse A, Modus Logik) {
  const Analysebeschreibung& B = Beschreibung(A);
  return Logik == Modus::Aussagenlogik && B.Name_Aussagenlogik != nullptr ? B.Name_Aussagenlogik
                                                                          : B.Name;
}

void Analyse_ausfuehren(Analyse A) {
  Analyse_ausfuehren(A, Laufausgabe(), Laufabbruch());
}

void Analyse_ausfuehren(Analyse A, Ausgabe& Bericht, const Abbruch& Halt) {
  const Zeile& Z = Zeile_von(A);
  const Vorspielart& V = Z.Vorspiel;
  Boolean Aussagenlogik = In_der_Aussagenlogik();
  if (V.Ausserhalb_der_Aussagenlogik != nullptr && !Aussagenlogik) {
    V.Ausserhalb_der_Aussagenlogik(Bericht);
    return;
  }
  const char* Wofuer =
      Aussagenlogik && V.Wofuer_Aussagenlogik != nullptr ? V.Wofuer_Aussagenlogik : V.Wofuer;
  // Die Wache lebt laenger als die Analyse: ihr Ende meldet, wenn ihr der Speicher ausging.
  std::optional<Speicherwache> Wache;
  if (Wofuer != nullptr) {
    Wache.emplace(Wofuer);
  }
  if (V.Vorher != nullptr) {
    V.Vorher();
  }
  Vorspiel_und_Analyse(Z, Bericht, Halt);
}
