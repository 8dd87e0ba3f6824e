#include "analyses/ueberfluessig.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/fortschritt.h"
#include "language/katalog.h"
#include "model/zustand.h"

namespace {

// Je Diagrammbit 1, wenn es weggelassen ist; jede Ebene der Suche setzt ihr Bit und nimmt es
// wieder.
using Weglassung = std::vector<uint8_t>;

// Die Sterne (partikulaere Praemissen und Existenzbits der Individuen, gezaehlt ab dem ersten
// Sternbit) nach ihren unverstrichenen Regionen: Sterne mit denselben bilden eine Klasse. Der
// Stern q traegt den Existenzanspruch von b, wenn die Regionen seiner Klasse nicht leer sind
// und in den Sternregionen von b liegen; zwei Individuen nennen dasselbe Ding, wenn ihre
// Existenzbits in derselben Klasse liegen. So braucht die Suche Platz je Stern und je Klasse,
// nicht je Paar von Sternen. Haengt nicht davon ab, was weggelassen ist, und wird fuer die
// ganze Suche einmal berechnet.
struct Sternklassen {
  std::vector<Regionen> Frei;             // je Klasse die unverstrichenen Regionen
  std::vector<std::vector<int>> Glieder;  // je Klasse ihre Sterne, aufsteigend
  std::vector<int> Klasse;                // je Stern seine Klasse
};
Sternklassen Klassen;

// Wie viel das Zaehlen der ausgelassenen Zeilen hoechstens kosten darf, in Wortoperationen der
// Tests (auf heutigen Maschinen ein bis drei Sekunden); danach nennt die Schlusszeile nur eine
// Untergrenze. Eine feste Menge Arbeit statt einer Uhr: dieselbe Aufgabe gibt ueberall
// dasselbe Protokoll.
constexpr uint64_t ZAEHLAUFWAND = 1000000000;

// Die Maschine der laufenden Suche.
Maschine Rechner = Maschine::Regionen;

// Die Gruppen der Bits im Diagramm der Suche.
int Streichende() {
  return Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Streichgrenze()
                                  : Laufstand.Diagramm->Streichgrenze();
}

int Sternende() {
  return Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Sterngrenze()
                                  : Laufstand.Diagramm->Sterngrenze();
}

int Bitzahl() {
  return Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Bits() : Laufstand.Diagramm->Bits();
}

int Allgemeine() {
  return Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Allgemeine()
                                  : Laufstand.Diagramm->Allgemeine();
}

int Individuelle() {
  return Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Individuelle()
                                  : Laufstand.Diagramm->Individuelle();
}

// Wie oft jede Region von den behaltenen Streichbits gestrichen wird (alle Streichbits und nur
// die allgemeinen), nachgefuehrt, waehrend die Suche Bits weglaesst und zuruecknimmt: ein Test
// kostet so einen Gang ueber die Regionen seines Bits, keine Ebene einen Gang ueber alle
// Spalten, und die Suche haelt je Ebene nur ihr Bit. Ungedeckt zaehlt die Regionen, die die
// allgemeinen Praemissen streichen, die behaltenen aber nicht mehr. Braeuchten die Zaehler
// mehr Speicher, als da ist, zaehlt Zweimal nach jedem Schritt neu aus den Spalten (Einmal,
// Zweimal: mindestens ein- und zweimal gestrichen).
class Streichzaehler {
 public:
  // Auf dem Satdiagramm zaehlt er nichts: dort fragen die Tests den Loeser.
  void Anfangen(const Weglassung& Test) {
    if (Rechner == Maschine::Sat) {
      Zaehlend = false;
      return;
    }
    const uint64_t N = Laufstand.Diagramm->Regionenzahl;
    Zaehlend = N <= (uint64_t{1} << 26) && N * 2 * sizeof(uint32_t) <= Verfuegbarer_Speicher();
    if (!Zaehlend) {
      Neu_zaehlen(Test);
      return;
    }
    Alle.assign(N, 0);
    Allgemein.assign(N, 0);
    std::vector<uint64_t> Allgemein_gestrichen(Laufstand.Diagramm->Gestrichen.Worte.size(), 0);
    for (int j = 0; j < Laufstand.Diagramm->Allgemeine(); j++) {
      const Wortfeld& S = Laufstand.Diagramm->Spalte(j).Worte;
      for (size_t i = 0; i < S.size(); i++) {
        Allgemein_gestrichen[i] |= S[i];
      }
    }
    for (int j = 0; j < Streichende(); j++) {
      if (Test[static_cast<size_t>(j)] == 0) {
        Jede_Region(j, [&](uint64_t r) {
          Alle[r]++;
          Allgemein[r] += j < Laufstand.Diagramm->Allgemeine() ? 1 : 0;
        });
      }
    }
    Ungedeckt = 0;
    for (size_t i = 0; i < Allgemein_gestrichen.size(); i++) {
      for (uint64_t w = Allgemein_gestrichen[i]; w != 0; w &= w - 1) {
        Ungedeckt += Allgemein[i * 64 + static_cast<uint64_t>(std::countr_zero(w))] == 0 ? 1 : 0;
      }
    }
  }

  // Das Streichbit b kommt zu den weggelassenen (Test hat es dann schon) oder wieder dazu.
  void Weglassen(int b, const Weglassung& Test) { Aendern(b, -1, Test); }
  void Zuruecknehmen(int b, const Weglassung& Test) { Aendern(b, 1, Test); }

  // Allgemeiner Test: jede gestrichene Region bleibt durch ein behaltenes Streichbit
  // gestrichen, wenn Bit b zu den weggelassenen kommt; warBehalten sagt, ob b dazugehoerte.
  Boolean Bleiben(int b, Boolean warBehalten) const {
    const Regionen& G = Laufstand.Diagramm->Gestrichen;
    if (Zaehlend) {
      Boolean gut = true;
      if (warBehalten) {
        Jede_Region(b, [&](uint64_t r) { gut = gut && (!G.Enthaelt(r) || Alle[r] >= 2); });
        return gut;
      }
      for (uint64_t r = 0; r < Laufstand.Diagramm->Regionenzahl && gut; r++) {
        gut = !G.Enthaelt(r) || Alle[r] >= 1;
      }
      return gut;
    }
    const Wortfeld& S = Laufstand.Diagramm->Spalte(b).Worte;
    for (size_t i = 0; i < G.Worte.size(); i++) {
      uint64_t Bleibt = warBehalten ? ((Einmal[i] & ~S[i]) | (Zweimal[i] & S[i])) : Einmal[i];
      if ((G.Worte[i] & ~Bleibt) != 0) {
        return false;
      }
    }
    return true;
  }

  // Streichen die behaltenen allgemeinen Praemissen noch alles, was alle allgemeinen streichen?
  // Ohne Zaehler unbekannt: false.
  Boolean Allgemeine_vollstaendig() const { return Zaehlend && Ungedeckt == 0; }
  // Werden die Streichungen Region fuer Region gezaehlt?
  Boolean Zaehlt() const { return Zaehlend; }

 private:
  // Ruft Tun(r) fuer jede Region r der Spalte j.
  template <class F>
  static void Jede_Region(int j, F Tun) {
    const Wortfeld& S = Laufstand.Diagramm->Spalte(j).Worte;
    for (size_t i = 0; i < S.size(); i++) {
      for (uint64_t w = S[i]; w != 0; w &= w - 1) {
        Tun(i * 64 + static_cast<uint64_t>(std::countr_zero(w)));
      }
    }
  }
  void Aendern(int j, int d, const Weglassung& Test) {
    if (Rechner == Maschine::Sat) {
      return;
    }
    if (!Zaehlend) {
      Neu_zaehlen(Test);
      return;
    }
    Boolean allgemein = j < Laufstand.Diagramm->Allgemeine();
    Jede_Region(j, [&](uint64_t r) {
      Alle[r] = d > 0 ? Alle[r] + 1 : Alle[r] - 1;
      if (!allgemein) {
        return;
      }
      if (d < 0 && --Allgemein[r] == 0) {
        Ungedeckt++;
      } else if (d > 0 && Allgemein[r]++ == 0) {
        Ungedeckt--;
      }
    });
  }
  void Neu_zaehlen(const Weglassung& Test) {
    size_t Worte = Laufstand.Diagramm->Gestrichen.Worte.size();
    Einmal.assign(Worte, 0);
    Zweimal.assign(Worte, 0);
    for (int j = 0; j < Streichende(); j++) {
      if (Test[static_cast<size_t>(j)] != 0) {
        continue;
      }
      const Wortfeld& S = Laufstand.Diagramm->Spalte(j).Worte;
      for (size_t i = 0; i < Worte; i++) {
        Zweimal[i] |= Einmal[i] & S[i];
        Einmal[i] |= S[i];
      }
    }
  }

  Boolean Zaehlend = false;
  std::vector<uint32_t> Alle;       // je Region: behaltene Streichbits, die sie streichen
  std::vector<uint32_t> Allgemein;  // je Region: behaltene allgemeine Bits, die sie streichen
  uint64_t Ungedeckt = 0;
  std::vector<uint64_t> Einmal;
  std::vector<uint64_t> Zweimal;
};

// Wahr, wenn das Sternbit q noch gilt: weder q selbst noch (beim Existenzbit eines
// Individuums) dessen Ausschlussbit ist weggelassen; wer ein Individuum weglaesst, laesst
// beide Bits weg.
Boolean Stern_behalten(int q, const Weglassung& Test) {
  if (Test[q] != 0) {
    return false;
  }
  if (q >= Sternende()) {
    return Test[static_cast<size_t>(Allgemeine() + (q - Sternende()))] == 0;
  }
  return true;
}

// Sterntest: der Existenzanspruch des Sternbits b folgt aus einem behaltenen Stern q mit
// unverstrichenen Regionen, die alle in den Sternregionen von b liegen. Es zaehlen die
// partikulaeren Praemissen und die Existenzbits der Individuen, wie im Konklusionentest.
Boolean Stern_getragen(int b, const Weglassung& Test) {
  const Regionen& Sterne_von_b = Laufstand.Diagramm->Spalte(b);
  for (size_t c = 0; c < Klassen.Frei.size(); c++) {
    if (Klassen.Frei[c].Leer() || !Klassen.Frei[c].Teilmenge_von(Sterne_von_b)) {
      continue;
    }
    for (int q : Klassen.Glieder[c]) {
      if (Stern_behalten(Streichende() + q, Test)) {
        return true;
      }
    }
  }
  return false;
}

// Eine individuelle Praemisse (Ausschlussbit b) nennt genau ein Ding; das Diagramm hat dafuer
// kein Bit. Sie ist nur entbehrlich, wenn eine andere behaltene individuelle Praemisse einen
// Term mit denselben unverstrichenen Regionen nennt; dann gehen beide Bits.
Boolean Individuum_vertreten(int b, const Weglassung& Test) {
  int P = Laufstand.Diagramm->Partikulaere();
  int k = b - Laufstand.Diagramm->Allgemeine();
  for (int q : Klassen.Glieder[static_cast<size_t>(Klassen.Klasse[static_cast<size_t>(P + k)])]) {
    int l = q - P;
    if (l >= 0 && l != k && Test[static_cast<size_t>(Laufstand.Diagramm->Allgemeine() + l)] == 0) {
      return true;
    }
  }
  return false;
}

// Mit Individuen haengen Streichungen an Sternen: ein Ausschlussbit streicht, weil ein Stern
// das Individuum im Term festlegt, und dieser Stern liegt vielleicht nur wegen anderer
// Streichungen im Term. Wahr, wenn die Ausschlussdurchgaenge, mit den behaltenen Praemissen
// wiederholt (allgemeine Streichungen, Sterne und Individuen, von denen keins ihrer Bits
// weggelassen ist), genau die gestrichenen Regionen des ganzen Diagramms ergeben.
//
// Streichen die behaltenen allgemeinen Praemissen alles, was alle streichen, und ist keine
// individuelle oder partikulaere Praemisse weggelassen, wiederholen die Durchgaenge den Aufbau
// des Diagramms: dann ohne Rechnung wahr.
Boolean Ausschluesse_bleiben(const Weglassung& Test, const Streichzaehler& Z) {
  Regionendiagramm& D = *Laufstand.Diagramm;
  if (Z.Allgemeine_vollstaendig() &&
      std::find(Test.begin() + D.Allgemeine(), Test.end(), 1) == Test.end()) {
    return true;
  }

  Regionen Gestrichen(D.Regionenzahl);
  for (int j = 0; j < Laufstand.Diagramm->Allgemeine(); j++) {
    if (Test[j] == 0) {
      Gestrichen |= D.Spalte(j);
    }
  }
  std::vector<int> Sterne;  // die behaltenen Sternbits
  for (int q = Streichende(); q < Laufstand.Diagramm->Bits(); q++) {
    if (Stern_behalten(q, Test)) {
      Sterne.push_back(q);
    }
  }
  std::vector<int> Individuen;  // die Existenzbits der behaltenen Individuen
  for (int k = 0; k < Laufstand.Diagramm->Individuelle(); k++) {
    if (Stern_behalten(Sternende() + k, Test)) {
      Individuen.push_back(Sternende() + k);
    }
  }
  Boolean Geaendert = true;
  for (size_t Durchgang = 0; Durchgang < Individuen.size() && Geaendert; Durchgang++) {
    Geaendert = false;
    for (int E : Individuen) {
      const Regionen& Term = D.Spalte(E);
      // Die Sterne, deren unverstrichene Regionen alle im Term liegen (und nicht keine).
      Regionen Alle_Sterne(D.Regionenzahl, true);
      Boolean einer = false;
      for (int q : Sterne) {
        Regionen Frei = D.Spalte(q);
        Frei.Ohne(Gestrichen);
        if (Frei.Schneidet(Term) && Frei.Teilmenge_von(Term)) {
          Alle_Sterne &= D.Spalte(q);
          einer = true;
        }
      }
      if (!einer) {
        continue;
      }
      Regionen Streichen = Term;
      Streichen.Ohne(Gestrichen);
      Streichen.Ohne(Alle_Sterne);
      if (!Streichen.Leer()) {
        Gestrichen |= Streichen;
        Geaendert = true;
      }
    }
  }
  return Gestrichen == D.Gestrichen;
}

// ============================================================================================
// Dieselben Tests auf dem Satdiagramm
// ============================================================================================

using Kante = Schaltung::Kante;

// Die Tafeln Traegt und Gleiche_Individuen, auf dem Satdiagramm erst bei Bedarf gefragt und je
// Paar gemerkt.
std::unordered_map<uint64_t, uint8_t> Sat_Traegt;
std::unordered_map<uint64_t, uint8_t> Sat_Gleiche;

uint64_t Paar(int a, int b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Der Stern q hat unverstrichene Regionen, und alle liegen in den Sternregionen von b.
Boolean Sat_traegt(int q, int b) {
  auto [Stelle, neu] = Sat_Traegt.try_emplace(Paar(q, b), 0);
  if (neu) {
    Satdiagramm& D = *Laufstand.Klauseldiagramm;
    Stelle->second = D.Stern_lebt(q) && !D.Frei({D.Spalte(q), Schaltung::Nicht(D.Spalte(b))});
  }
  return Stelle->second != 0;
}

// Die Terme der individuellen Praemissen k und l haben dieselben unverstrichenen Regionen.
Boolean Sat_gleiche_Individuen(int k, int l) {
  auto [Stelle, neu] = Sat_Gleiche.try_emplace(Paar(std::min(k, l), std::max(k, l)), 0);
  if (neu) {
    Satdiagramm& D = *Laufstand.Klauseldiagramm;
    Stelle->second = !D.Frei({D.Kreis.Xor(D.Spalte(Sternende() + k), D.Spalte(Sternende() + l))});
  }
  return Stelle->second != 0;
}

// Die Annahmen, dass eine Region in keinem behaltenen Streichbit unter Grenze liegt.
std::vector<Kante> Ausserhalb_der_behaltenen(const Weglassung& Test, int Grenze) {
  std::vector<Kante> A;
  for (int j = 0; j < Grenze; j++) {
    if (Test[static_cast<size_t>(j)] == 0) {
      A.push_back(Schaltung::Nicht(Laufstand.Klauseldiagramm->Spalte(j)));
    }
  }
  return A;
}

// Jede gestrichene Region bleibt durch ein behaltenes Streichbit gestrichen. Die Suche fuegt
// ein Bit nur hinzu, wenn danach alles gestrichen bleibt; eine Region, die es nicht mehr
// bleibt, liegt also in der Spalte des neuen Bits b.
Boolean Sat_Streichungen_bleiben(int b, const Weglassung& Test) {
  std::vector<Kante> Annahmen = Ausserhalb_der_behaltenen(Test, Streichende());
  Annahmen.push_back(Laufstand.Klauseldiagramm->Spalte(b));
  return !Laufstand.Klauseldiagramm->Freie_Sitzung().Erfuellbar(Annahmen);
}

Boolean Sat_Stern_getragen(int b, const Weglassung& Test) {
  for (int q = Streichende(); q < Bitzahl(); q++) {
    if (Stern_behalten(q, Test) && Sat_traegt(q, b)) {
      return true;
    }
  }
  return false;
}

Boolean Sat_Individuum_vertreten(int b, const Weglassung& Test) {
  int k = b - Allgemeine();
  for (int l = 0; l < Individuelle(); l++) {
    if (l != k && Test[static_cast<size_t>(Allgemeine() + l)] == 0 &&
        Sat_gleiche_Individuen(k, l)) {
      return true;
    }
  }
  return false;
}

// Die Ausschlussdurchgaenge mit den behaltenen Praemissen, wie auf dem Regionendiagramm, als
// Fragen an die freie Sitzung. Was sie streichen, sind Annahmen: eine Region ausserhalb liegt
// in keiner behaltenen allgemeinen Praemisse und in keiner Streichung der Durchgaenge. Gleich
// sind die Streichungen, wenn keine gestrichene Region ausserhalb liegt und jede Streichung nur
// gestrichene Regionen trifft.
Boolean Sat_Ausschluesse_bleiben(const Weglassung& Test) {
  Satdiagramm& D = *Laufstand.Klauseldiagramm;
  Satsitzung& F = D.Freie_Sitzung();
  std::vector<Kante> Ausserhalb = Ausserhalb_der_behaltenen(Test, Allgemeine());
  std::vector<int> Sterne;
  for (int q = Streichende(); q < Bitzahl(); q++) {
    if (Stern_behalten(q, Test)) {
      Sterne.push_back(q);
    }
  }
  std::vector<int> Individuen;
  for (int k = 0; k < Individuelle(); k++) {
    if (Stern_behalten(Sternende() + k, Test)) {
      Individuen.push_back(Sternende() + k);
    }
  }
  std::vector<Kante> Streichungen;
  Boolean Geaendert = true;
  for (size_t Durchgang = 0; Durchgang < Individuen.size() && Geaendert; Durchgang++) {
    Geaendert = false;
    for (int E : Individuen) {
      Kante Term = D.Spalte(E);
      // Die Sterne, deren Regionen ausserhalb alle im Term liegen (und nicht keine).
      std::vector<Kante> Alle_Sterne;
      for (int q : Sterne) {
        std::vector<Kante> A = Ausserhalb;
        A.push_back(D.Spalte(q));
        A.push_back(Term);
        if (!F.Erfuellbar(A)) {
          continue;
        }
        A.back() = Schaltung::Nicht(Term);
        if (!F.Erfuellbar(A)) {
          Alle_Sterne.push_back(D.Spalte(q));
        }
      }
      if (Alle_Sterne.empty()) {
        continue;
      }
      Kante Streichen =
          D.Kreis.Und(Term, Schaltung::Nicht(D.Kreis.Und_aller(std::move(Alle_Sterne))));
      std::vector<Kante> A = Ausserhalb;
      A.push_back(Streichen);
      if (F.Erfuellbar(A)) {
        Ausserhalb.push_back(Schaltung::Nicht(Streichen));
        Streichungen.push_back(Streichen);
        Geaendert = true;
      }
    }
  }
  Ausserhalb.push_back(D.Gestrichen());
  if (F.Erfuellbar(Ausserhalb)) {
    return false;
  }
  for (Kante S : Streichungen) {
    if (D.Frei({S})) {
      return false;
    }
  }
  return true;
}

Boolean Sat_entbehrlich(int b, const Weglassung& Test) {
  if (b < Streichende()) {
    if (!Sat_Streichungen_bleiben(b, Test)) {
      return false;
    }
    if (b >= Allgemeine() && !Sat_Individuum_vertreten(b, Test)) {
      return false;
    }
  } else if (!Sat_Stern_getragen(b, Test)) {
    return false;
  }
  return Individuelle() == 0 || Sat_Ausschluesse_bleiben(Test);
}

// Wahr, wenn Bit b zusaetzlich zu den weggelassenen entbehrlich ist; b steht schon in Test,
// Z zaehlt noch mit b, wenn warBehalten.
Boolean Entbehrlich(int b, Boolean warBehalten, Streichzaehler& Z, const Weglassung& Test) {
  if (Rechner == Maschine::Sat) {
    return Sat_entbehrlich(b, Test);
  }
  if (b < Streichende()) {
    if (!Z.Bleiben(b, warBehalten)) {
      return false;
    }
    if (b >= Laufstand.Diagramm->Allgemeine() && !Individuum_vertreten(b, Test)) {
      return false;
    }
  } else if (!Stern_getragen(b, Test)) {
    return false;
  }
  if (Laufstand.Diagramm->Individuelle() == 0) {
    return true;
  }
  // Die Durchgaenge fragen die Zaehler ohne b.
  Boolean ohne_b = b < Streichende() && warBehalten && Z.Zaehlt();
  if (ohne_b) {
    Z.Weglassen(b, Test);
  }
  Boolean bleiben = Ausschluesse_bleiben(Test, Z);
  if (ohne_b) {
    Z.Zuruecknehmen(b, Test);
  }
  return bleiben;
}

// Die Sternklassen aus dem aktuellen Diagramm.
void Sterne_vorbereiten() {
  int Zahl = Laufstand.Diagramm->Bits() - Streichende();
  Klassen = Sternklassen{};
  Klassen.Klasse.assign(static_cast<size_t>(Zahl), 0);
  std::unordered_map<uint64_t, std::vector<int>> Nach_Streuwert;
  for (int q = 0; q < Zahl && !Abgebrochen(); q++) {
    Regionen Frei = Laufstand.Diagramm->Spalte(Streichende() + q);
    Frei.Ohne(Laufstand.Diagramm->Gestrichen);
    uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (uint64_t w : Frei.Worte) {
      h = (h ^ w) * 0xBF58476D1CE4E5B9ULL;
      h ^= h >> 31;
    }
    int Gefunden = -1;
    for (int c : Nach_Streuwert[h]) {
      if (Klassen.Frei[static_cast<size_t>(c)] == Frei) {
        Gefunden = c;
      }
    }
    if (Gefunden < 0) {
      Gefunden = static_cast<int>(Klassen.Frei.size());
      Nach_Streuwert[h].push_back(Gefunden);
      Klassen.Frei.push_back(std::move(Frei));
      Klassen.Glieder.emplace_back();
    }
    Klassen.Glieder[static_cast<size_t>(Gefunden)].push_back(q);
    Klassen.Klasse[static_cast<size_t>(q)] = Gefunden;
  }
}

// Eine Ebene der Suche: das Bit, das sie als naechstes probiert.
struct Ebene {
  int Bit;
};

// Die Zeile eines entbehrlichen Bits: Einrueckung und Praemisse.
void Zeile_schreiben(int b, int spaces) {
  const Urteil* U = Urteil_such(b);
  Schreibe(std::string(static_cast<size_t>(spaces), ' ').c_str());
  if (U != nullptr) {
    PrintUrteil(*U);
  }
  Schreibe("\n");
}

// Die Worte der Regionenmengen, nach denen die Zaehlung ihren Aufwand misst: die des
// Regionendiagramms, auf dem Satdiagramm ebenso viele, wie ein Regionendiagramm seiner
// Grundelemente haette (ueber dessen Grenze so viele wie an der Grenze). So zaehlen beide
// Maschinen gleich weit.
uint64_t Regionenworte_der_Suche() {
  if (Rechner == Maschine::Regionen) {
    return Laufstand.Diagramm->Gestrichen.Worte.size();
  }
  int n = std::min(Laufstand.Klauseldiagramm->Elemente(), MaxGrundelemente);
  return ((uint64_t{1} << n) + 63) / 64;
}

// Aufwand einer Ebene und eines Tests in Wortoperationen, fuer die Grenze der Zaehlung.
uint64_t Ebenenaufwand() {
  return static_cast<uint64_t>(Streichende()) * Regionenworte_der_Suche() +
         static_cast<uint64_t>(Sternende());
}

uint64_t Testaufwand() {
  uint64_t Worte = Regionenworte_der_Suche();
  uint64_t Aufwand = Worte + static_cast<uint64_t>(Bitzahl() - Streichende());
  if (Individuelle() > 0) {
    Aufwand += static_cast<uint64_t>(Bitzahl()) * Worte;
  }
  return Aufwand;
}

// Probiert jedes Bit ab zaehler zusaetzlich zu den in Test gesetzten (weggelassenen) Bits;
// schreibt jedes entbehrliche Bit um spaces Blanks eingerueckt und sucht darunter weiter. Der
// Baum ist ein Berichtsabschnitt (protokoll): hinter seiner Grenze (BERICHTSZEILEN Zeilen oder
// BERICHTSBYTES Bytes) zaehlt die Suche weitere Zeilen nur, mit begrenztem Aufwand, und die
// Schlusszeile sagt, wie viele ausgelassen sind. Test hat danach dieselben Bits wie vorher,
// ausser Bits ab zaehler, die schon gesetzt waren.
//
// Die Suche ist eine Tiefensuche mit eigenem Stapel statt Rekursion: Tausende von Praemissen
// ergeben ebenso tiefe Baeume. Jede Ebene probiert ihre Bits der Reihe nach; ein entbehrliches
// Bit wird geschrieben, bleibt in Test, und eine neue Ebene probiert die Bits danach. Ist eine
// Ebene fertig, nimmt ihre Elternebene ihr Bit aus Test und probiert das naechste.
void Ueberfluess(int zaehler, int spaces, Weglassung& Test) {
  if (Rechner == Maschine::Regionen &&
      Klassen.Klasse.size() != static_cast<size_t>(Laufstand.Diagramm->Bits() - Streichende())) {
    Sterne_vorbereiten();
  }
  // Der Baum ist ein Berichtsabschnitt: hinter seiner Grenze zaehlt die Suche die Zeilen nur,
  // und die Schlusszeile nennt sie.
  Berichtsabschnitt Baum("Der Baum");
  uint64_t Aufwand = 0;
  std::vector<Ebene> Stapel;
  Streichzaehler Z;
  Z.Anfangen(Test);
  Stapel.push_back(Ebene{zaehler});
  while (!Stapel.empty() && !Abgebrochen()) {
    Ebene& E = Stapel.back();
    if (E.Bit >= Sternende()) {
      Stapel.pop_back();
      if (!Stapel.empty()) {
        int Eltern = Stapel.back().Bit;
        Test[static_cast<size_t>(Eltern)] = 0;
        if (Eltern < Streichende()) {
          Z.Zuruecknehmen(Eltern, Test);
        }
        Stapel.back().Bit++;
      }
      continue;
    }

    // Jenseits der Grenze wird nur gezaehlt, und nur bis der Aufwand erschoepft ist.
    Boolean zaehlen = Baum.Voll();
    if (zaehlen) {
      Aufwand += Testaufwand();
      if (Aufwand > ZAEHLAUFWAND) {
        Baum.Zaehlung_beendet();
        break;
      }
      // Fortschritt hinter der Grenze: wie viel des Zaehlaufwands verbraucht ist.
      Fortschritt_melden(Aufwand, ZAEHLAUFWAND);
    }
    int b = E.Bit;
    Boolean warBehalten = Test[b] == 0;
    Test[b] = 1;
    if (!Entbehrlich(b, warBehalten, Z, Test)) {
      Test[b] = 0;
      E.Bit++;
      continue;
    }
    if (zaehlen) {
      Baum.Auslassen(1);
      Aufwand += Ebenenaufwand();
    } else {
      Zeile_schreiben(b, spaces + 2 * static_cast<int>(Stapel.size() - 1));
      Fortschritt_melden(Baum.Geschrieben(), BERICHTSZEILEN);
    }
    if (b < Streichende() && warBehalten) {
      Z.Weglassen(b, Test);
    }
    Stapel.push_back(Ebene{b + 1});
  }
  // Nach einem Abbruch der Zaehlung (oder der Analyse) stehen die Bits der offenen Ebenen noch
  // in Test.
  for (size_t i = 0; i + 1 < Stapel.size(); i++) {
    Test[Stapel[i].Bit] = 0;
  }
}

}  // namespace

void Ueberfluessiges(const Analysekontext& Kontext) {
  Rechner = Kontext.Rechner;
  // Die Suche liest jede Spalte oft: alle werden vorher gebaut, wenn der Speicher reicht.
  if (Rechner == Maschine::Regionen &&
      !Laufstand.Diagramm->Spalten_bauen(0, Laufstand.Diagramm->Bits(),
                                         "die ueberfluessigen Praemissen")) {
    return;
  }
  Berichtskopf(UeberfluessigeStr, Ueberfluessigenlinie);
  int Elemente = Rechner == Maschine::Sat ? Laufstand.Klauseldiagramm->Elemente() : Beganz;
  if (Elemente > 0) {
    if (Rechner == Maschine::Regionen) {
      Sterne_vorbereiten();
    }
    Weglassung Weggelassen(static_cast<size_t>(Bitzahl()), 0);
    Ueberfluess(0, 0, Weggelassen);
    Klassen = Sternklassen{};
    Sat_Traegt.clear();
    Sat_Gleiche.clear();
  }
  Rechner = Maschine::Regionen;
  Schreibe("\n");
}
