#include "analyses/ueberfluessig.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "engine/regionenlauf.h"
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

// Die Spalte eines Bits, wie die Suche sie liest: die gebaute Spalte des Diagramms, sonst Stueck
// fuer Stueck aus dem Programm des Bits in eine eigene Menge gerechnet, die so lange lebt wie
// der Blick. Die Suche baut vorher nur so viele Spalten, wie in Spaltenspeicher passen
// (Ueberfluessiges); ueber Regionendiagramm::Spalte baute jeder Zugriff eine weitere und behielte
// sie.
class Spaltenblick {
 public:
  Spaltenblick(const Regionendiagramm& D, int bit) {
    if (D.Spalte_gebaut(bit)) {
      Menge = &D.Spalte(bit);
      return;
    }
    Eigene = Regionen(D.Regionenzahl, Unbeschrieben);
    Puffer.resize(Stueckworte);
    Stapel.resize(std::max<size_t>(Stapel.size(), D.Stapelworte()));
    for (uint64_t s = 0; s * Stueckworte < Eigene.Worte.size(); s++) {
      const uint64_t* W = D.Spaltenstueck(bit, s, Puffer.data(), Stapel);
      std::copy(W, W + Stuecklaenge(s), Eigene.Worte.data() + s * Stueckworte);
    }
    Menge = &Eigene;
  }
  Spaltenblick(const Spaltenblick&) = delete;
  Spaltenblick& operator=(const Spaltenblick&) = delete;

  const Regionen& operator*() const { return *Menge; }
  const Regionen* operator->() const { return Menge; }

 private:
  static thread_local std::vector<uint64_t> Puffer;
  static thread_local std::vector<uint64_t> Stapel;
  Regionen Eigene;
  const Regionen* Menge = nullptr;
};
thread_local std::vector<uint64_t> Spaltenblick::Puffer;
thread_local std::vector<uint64_t> Spaltenblick::Stapel;

// So viel Speicher nimmt die Suche hoechstens fuer Spalten, die sie vorher baut; die uebrigen
// rechnet sie bei jedem Blick (Spaltenblick). Zweihunderttausend Praemissen ueber 16
// Grundelementen braeuchten sonst 1.6 GiB.
constexpr uint64_t Spaltenspeicher = uint64_t{256} << 20;
// Bis zu dieser Groesse einer Spalte (2^23 Regionen) rechnet der Spaltenblick sie bei Bedarf;
// groessere baut die Suche alle vorher.
constexpr uint64_t Blickspalte = uint64_t{1} << 20;

// Wie viel das Zaehlen der ausgelassenen Zeilen hoechstens kosten darf, in Wortoperationen der
// Tests (auf heutigen Maschinen ein bis drei Sekunden); danach nennt die Schlusszeile nur eine
// Untergrenze. Eine feste Menge Arbeit statt einer Uhr: dieselbe Aufgabe gibt ueberall
// dasselbe Protokoll.
constexpr uint64_t ZAEHLAUFWAND = 1000000000;

// Eine Suche nach ueberfluessigen Praemissen auf dem Diagramm, das ihr Kontext reicht; sie
// schreibt in dessen Ausgabe und hoert auf, wenn er abgebrochen ist. Die Tafeln, die sie sich
// merkt (Sternklassen, Antworten des Loesers), leben so lange wie sie.
class Suche {
 public:
  explicit Suche(const Analysekontext& Kontext)
      : K(Kontext),
        Rechner(Kontext.Rechner),
        Diagramm(Kontext.Diagramm),
        Klauseldiagramm(Kontext.Klauseldiagramm) {}
  Suche(const Suche&) = delete;
  Suche& operator=(const Suche&) = delete;

  // Der ganze Bericht: Kopf, Baum, Leerzeile.
  void Laufen();

 private:
  const Analysekontext& K;
  const Maschine Rechner;  // die Maschine der Suche
  Regionendiagramm* const Diagramm;
  Satdiagramm* const Klauseldiagramm;
  Sternklassen Klassen;

  Boolean Abgebrochen() const { return K.Abgebrochen(); }

  // Die Gruppen der Bits im Diagramm der Suche.
  int Streichende() {
    return Rechner == Maschine::Sat ? Klauseldiagramm->Streichgrenze() : Diagramm->Streichgrenze();
  }

  int Sternende() {
    return Rechner == Maschine::Sat ? Klauseldiagramm->Sterngrenze() : Diagramm->Sterngrenze();
  }

  int Bitzahl() { return Rechner == Maschine::Sat ? Klauseldiagramm->Bits() : Diagramm->Bits(); }

  int Allgemeine() {
    return Rechner == Maschine::Sat ? Klauseldiagramm->Allgemeine() : Diagramm->Allgemeine();
  }

  int Individuelle() {
    return Rechner == Maschine::Sat ? Klauseldiagramm->Individuelle() : Diagramm->Individuelle();
  }

  // Zaehler je Region in Bitebenen: je Wort i der Regionenmengen die Ebenen E[i * P] ..
  // E[i * P + P - 1]; Bit k der Ebene p ist Bit p des Zaehlers der Region 64 i + k. Eine Spalte
  // dazuzaehlen oder abziehen kostet so wenige Wortoperationen je Wort (der Uebertrag endet
  // meist nach zwei Ebenen), wie viele Regionen sie auch hat.
  class Bitzaehler {
   public:
    void Anlegen(size_t Worte, size_t Ebenen) {
      P = Ebenen;
      E.assign(Worte * P, 0);
    }
    // Zaehlt in den Ebenen ab Ebene zu jedem der 64 Zaehler das Bit von w dazu bzw. zieht es ab
    // (Voraussetzung: die Zaehler sind dort nicht 0).
    static void Dazu(uint64_t* Ebene, uint64_t w) {
      for (uint64_t Uebertrag = w; Uebertrag != 0; Ebene++) {
        uint64_t Weiter = *Ebene & Uebertrag;
        *Ebene ^= Uebertrag;
        Uebertrag = Weiter;
      }
    }
    static void Weg(uint64_t* Ebene, uint64_t w) {
      for (uint64_t Borgen = w; Borgen != 0; Ebene++) {
        uint64_t Weiter = ~*Ebene & Borgen;
        *Ebene ^= Borgen;
        Borgen = Weiter;
      }
    }
    void Dazu(size_t i, uint64_t w) { Dazu(E.data() + i * P, w); }
    void Weg(size_t i, uint64_t w) { Weg(E.data() + i * P, w); }
    // Addiert die 64 Zaehler der Ebenen B (P Ebenen hintereinander) zu denen von Wort i.
    void Addieren(size_t i, const uint64_t* B) {
      uint64_t* A = E.data() + i * P;
      uint64_t Uebertrag = 0;
      for (size_t p = 0; p < P; p++) {
        uint64_t x = A[p] ^ B[p];
        uint64_t Neu = (A[p] & B[p]) | (Uebertrag & x);
        A[p] = x ^ Uebertrag;
        Uebertrag = Neu;
      }
    }
    // Die Regionen von Wort i, deren Zaehler mindestens 1 bzw. mindestens 2 ist.
    uint64_t Mindestens_zwei(size_t i) const {
      uint64_t m = 0;
      for (size_t p = 1; p < P; p++) {
        m |= E[i * P + p];
      }
      return m;
    }
    uint64_t Mindestens_eins(size_t i) const { return P == 0 ? 0 : E[i * P] | Mindestens_zwei(i); }

   private:
    size_t P = 0;
    std::vector<uint64_t> E;
  };

  // Wie oft jede Region von den behaltenen Streichbits gestrichen wird (alle Streichbits und nur
  // die allgemeinen), in Bitebenen nachgefuehrt, waehrend die Suche Bits weglaesst und
  // zuruecknimmt, dazu die Regionen, die mindestens ein- und zweimal gestrichen sind: ein Test
  // kostet so einen Gang ueber die Worte seines Bits, keine Ebene einen Gang ueber alle Spalten,
  // und die Suche haelt je Ebene nur ihr Bit. Ungedeckt zaehlt die Regionen, die die allgemeinen
  // Praemissen streichen, die behaltenen aber nicht mehr. Braeuchten die Zaehler mehr Speicher,
  // als da ist, zaehlt Zweimal nach jedem Schritt neu aus den Spalten (Einmal, Zweimal:
  // mindestens ein- und zweimal gestrichen).
  class Streichzaehler {
   public:
    Streichzaehler(Maschine R, const Regionendiagramm* D, int Streichende, const Abbruch& H)
        : Rechner(R), Diagramm(D), Streichzahl(Streichende), Halt(H) {}
    // Auf dem Satdiagramm zaehlt er nichts: dort fragen die Tests den Loeser. Die Zaehler
    // entstehen Stueck fuer Stueck der Regionen, die Bits auf alle Faeden verteilt, jeder Faden
    // mit eigenen Ebenen, die danach zusammengezaehlt werden.
    void Anfangen(const Weglassung& Test) {
      if (Rechner == Maschine::Sat) {
        Zaehlend = false;
        return;
      }
      const Regionendiagramm& D = *Diagramm;
      const uint64_t Worte = D.Gestrichen.Worte.size();
      const int Streichbits = Streichzahl;
      const int Allgemeine_Bits = D.Allgemeine();
      const size_t Ebenen = static_cast<size_t>(std::bit_width(static_cast<uint64_t>(Streichbits)));
      Zaehlend = D.Regionenzahl <= (uint64_t{1} << 26) &&
                 Worte * 8 * (2 * Ebenen + 4) <= Verfuegbarer_Speicher();
      if (!Zaehlend) {
        Neu_zaehlen(Test);
        return;
      }
      Alle.Anlegen(Worte, Ebenen);
      Allgemein.Anlegen(Worte, Ebenen);
      Einmal.assign(Worte, 0);
      Zweimal.assign(Worte, 0);
      Allgemein_einmal.assign(Worte, 0);
      Allgemein_gestrichen.assign(Worte, 0);
      // Ein Stueck des Bitlaufs ist ein Bit (Stueckworte "Worte" des Laufs je Bit); der Puffer
      // eines Fadens: ein Stueck einer Spalte, die Ebenen der Zaehler der allgemeinen und der
      // Ausschlussbits fuer ein Stueck, die Vereinigung aller allgemeinen Spalten.
      const uint64_t Bitworte = static_cast<uint64_t>(Streichbits) * Stueckworte;
      std::vector<Fadenspeicher> Speicher = Fadenspeicher_anlegen(
          Regionenlauf(Bitworte), D.Stapelworte(), Stueckworte * (2 * Ebenen + 2));
      for (uint64_t s = 0; Streichbits > 0 && s * Stueckworte < Worte && !Halt.Abgebrochen(); s++) {
        const uint64_t n = Stuecklaenge(s);
        for (Fadenspeicher& F : Speicher) {
          std::fill(F.Puffer.begin() + Stueckworte, F.Puffer.end(), 0);
        }
        Regionenlauf Bitlauf(Bitworte);
        Bitlauf.Laufen([&](uint64_t j, int Faden) {
          Boolean allgemein = static_cast<int>(j) < Allgemeine_Bits;
          Boolean behalten = Test[j] == 0;
          if (!behalten && !allgemein) {
            return;
          }
          Fadenspeicher& F = Speicher[static_cast<size_t>(Faden)];
          uint64_t* E_allgemein = F.Puffer.data() + Stueckworte;
          uint64_t* E_ausschluss = E_allgemein + Ebenen * Stueckworte;
          uint64_t* Oder = E_ausschluss + Ebenen * Stueckworte;
          uint64_t* E = allgemein ? E_allgemein : E_ausschluss;
          const uint64_t* S = D.Spaltenstueck(static_cast<int>(j), s, F.Puffer.data(), F.Stapel);
          for (uint64_t i = 0; i < n; i++) {
            if (behalten) {
              Bitzaehler::Dazu(E + i * Ebenen, S[i]);
            }
            if (allgemein) {
              Oder[i] |= S[i];
            }
          }
        });
        const uint64_t w0 = s * Stueckworte;
        for (const Fadenspeicher& F : Speicher) {
          const uint64_t* E_allgemein = F.Puffer.data() + Stueckworte;
          const uint64_t* E_ausschluss = E_allgemein + Ebenen * Stueckworte;
          const uint64_t* Oder = E_ausschluss + Ebenen * Stueckworte;
          for (uint64_t i = 0; i < n; i++) {
            Alle.Addieren(w0 + i, E_allgemein + i * Ebenen);
            Alle.Addieren(w0 + i, E_ausschluss + i * Ebenen);
            Allgemein.Addieren(w0 + i, E_allgemein + i * Ebenen);
            Allgemein_gestrichen[w0 + i] |= Oder[i];
          }
        }
      }
      Ungedeckt = 0;
      for (size_t i = 0; i < Worte; i++) {
        Marken_setzen(i);
        Ungedeckt +=
            static_cast<uint64_t>(std::popcount(Allgemein_gestrichen[i] & ~Allgemein_einmal[i]));
      }
    }

    // Das Streichbit b kommt zu den weggelassenen (Test hat es dann schon) oder wieder dazu.
    void Weglassen(int b, const Weglassung& Test) { Aendern(b, -1, Test); }
    void Zuruecknehmen(int b, const Weglassung& Test) { Aendern(b, 1, Test); }

    // Allgemeiner Test: jede gestrichene Region bleibt durch ein behaltenes Streichbit
    // gestrichen, wenn Bit b zu den weggelassenen kommt; warBehalten sagt, ob b dazugehoerte.
    // Mit Zaehlern: keine gestrichene Region von b ist nur einmal gestrichen (war b behalten),
    // sonst keine gestrichene gar nicht.
    Boolean Bleiben(int b, Boolean warBehalten) const {
      const Regionen& G = Diagramm->Gestrichen;
      if (Zaehlend && !warBehalten) {
        for (size_t i = 0; i < G.Worte.size(); i++) {
          if ((G.Worte[i] & ~Einmal[i]) != 0) {
            return false;
          }
        }
        return true;
      }
      Spaltenblick Spalte(*Diagramm, b);
      const Wortfeld& S = Spalte->Worte;
      for (size_t i = 0; i < G.Worte.size(); i++) {
        uint64_t Bleibt = Zaehlend      ? Zweimal[i] | ~S[i]
                          : warBehalten ? ((Einmal[i] & ~S[i]) | (Zweimal[i] & S[i]))
                                        : Einmal[i];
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
    const Maschine Rechner;
    const Regionendiagramm* const Diagramm;
    const int Streichzahl;  // die Streichbits sind die Bits 0 .. Streichzahl - 1
    const Abbruch& Halt;
    // Die Marken von Wort i nach den Zaehlern.
    void Marken_setzen(size_t i) {
      Zweimal[i] = Alle.Mindestens_zwei(i);
      Einmal[i] = Alle.Mindestens_eins(i);
      Allgemein_einmal[i] = Allgemein.Mindestens_eins(i);
    }
    void Aendern(int j, int d, const Weglassung& Test) {
      if (Rechner == Maschine::Sat) {
        return;
      }
      if (!Zaehlend) {
        Neu_zaehlen(Test);
        return;
      }
      Boolean allgemein = j < Diagramm->Allgemeine();
      Spaltenblick Spalte(*Diagramm, j);
      const Wortfeld& S = Spalte->Worte;
      for (size_t i = 0; i < S.size(); i++) {
        if (S[i] == 0) {
          continue;
        }
        if (d > 0) {
          Alle.Dazu(i, S[i]);
        } else {
          Alle.Weg(i, S[i]);
        }
        if (allgemein) {
          Ungedeckt -=
              static_cast<uint64_t>(std::popcount(Allgemein_gestrichen[i] & ~Allgemein_einmal[i]));
          if (d > 0) {
            Allgemein.Dazu(i, S[i]);
          } else {
            Allgemein.Weg(i, S[i]);
          }
        }
        Marken_setzen(i);
        if (allgemein) {
          Ungedeckt +=
              static_cast<uint64_t>(std::popcount(Allgemein_gestrichen[i] & ~Allgemein_einmal[i]));
        }
      }
    }
    void Neu_zaehlen(const Weglassung& Test) {
      size_t Worte = Diagramm->Gestrichen.Worte.size();
      Einmal.assign(Worte, 0);
      Zweimal.assign(Worte, 0);
      for (int j = 0; j < Streichzahl; j++) {
        if (Test[static_cast<size_t>(j)] != 0) {
          continue;
        }
        Spaltenblick Spalte(*Diagramm, j);
        const Wortfeld& S = Spalte->Worte;
        for (size_t i = 0; i < Worte; i++) {
          Zweimal[i] |= Einmal[i] & S[i];
          Einmal[i] |= S[i];
        }
      }
    }

    Boolean Zaehlend = false;
    Bitzaehler Alle;       // je Region: behaltene Streichbits, die sie streichen
    Bitzaehler Allgemein;  // je Region: behaltene allgemeine Bits, die sie streichen
    uint64_t Ungedeckt = 0;
    std::vector<uint64_t> Einmal;                // mindestens einmal gestrichen
    std::vector<uint64_t> Zweimal;               // mindestens zweimal gestrichen
    std::vector<uint64_t> Allgemein_einmal;      // von einem behaltenen allgemeinen Bit gestrichen
    std::vector<uint64_t> Allgemein_gestrichen;  // von irgendeinem allgemeinen Bit gestrichen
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
    Spaltenblick Sterne_von_b(*Diagramm, b);
    for (size_t c = 0; c < Klassen.Frei.size(); c++) {
      if (Klassen.Frei[c].Leer() || !Klassen.Frei[c].Teilmenge_von(*Sterne_von_b)) {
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
    int P = Diagramm->Partikulaere();
    int k = b - Diagramm->Allgemeine();
    for (int q : Klassen.Glieder[static_cast<size_t>(Klassen.Klasse[static_cast<size_t>(P + k)])]) {
      int l = q - P;
      if (l >= 0 && l != k && Test[static_cast<size_t>(Diagramm->Allgemeine() + l)] == 0) {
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
    Regionendiagramm& D = *Diagramm;
    if (Z.Allgemeine_vollstaendig() &&
        std::find(Test.begin() + D.Allgemeine(), Test.end(), 1) == Test.end()) {
      return true;
    }

    Regionen Gestrichen(D.Regionenzahl);
    for (int j = 0; j < Diagramm->Allgemeine(); j++) {
      if (Test[j] == 0) {
        Gestrichen |= *Spaltenblick(*Diagramm, j);
      }
    }
    std::vector<int> Sterne;  // die behaltenen Sternbits
    for (int q = Streichende(); q < Diagramm->Bits(); q++) {
      if (Stern_behalten(q, Test)) {
        Sterne.push_back(q);
      }
    }
    std::vector<int> Individuen;  // die Existenzbits der behaltenen Individuen
    for (int k = 0; k < Diagramm->Individuelle(); k++) {
      if (Stern_behalten(Sternende() + k, Test)) {
        Individuen.push_back(Sternende() + k);
      }
    }
    Boolean Geaendert = true;
    for (size_t Durchgang = 0; Durchgang < Individuen.size() && Geaendert; Durchgang++) {
      Geaendert = false;
      for (int E : Individuen) {
        Spaltenblick Termblick(*Diagramm, E);
        const Regionen& Term = *Termblick;
        // Die Sterne, deren unverstrichene Regionen alle im Term liegen (und nicht keine).
        Regionen Alle_Sterne(D.Regionenzahl, true);
        Boolean einer = false;
        for (int q : Sterne) {
          Spaltenblick Stern(*Diagramm, q);
          Regionen Frei = *Stern;
          Frei.Ohne(Gestrichen);
          if (Frei.Schneidet(Term) && Frei.Teilmenge_von(Term)) {
            Alle_Sterne &= *Stern;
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

  static uint64_t Paar(int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  }

  // Der Stern q hat unverstrichene Regionen, und alle liegen in den Sternregionen von b.
  Boolean Sat_traegt(int q, int b) {
    auto [Stelle, neu] = Sat_Traegt.try_emplace(Paar(q, b), 0);
    if (neu) {
      Satdiagramm& D = *Klauseldiagramm;
      Stelle->second = D.Stern_lebt(q) && !D.Frei({D.Spalte(q), Schaltung::Nicht(D.Spalte(b))});
    }
    return Stelle->second != 0;
  }

  // Die Terme der individuellen Praemissen k und l haben dieselben unverstrichenen Regionen.
  Boolean Sat_gleiche_Individuen(int k, int l) {
    auto [Stelle, neu] = Sat_Gleiche.try_emplace(Paar(std::min(k, l), std::max(k, l)), 0);
    if (neu) {
      Satdiagramm& D = *Klauseldiagramm;
      Stelle->second = !D.Frei({D.Kreis.Xor(D.Spalte(Sternende() + k), D.Spalte(Sternende() + l))});
    }
    return Stelle->second != 0;
  }

  // Die Annahmen, dass eine Region in keinem behaltenen Streichbit unter Grenze liegt.
  std::vector<Kante> Ausserhalb_der_behaltenen(const Weglassung& Test, int Grenze) {
    std::vector<Kante> A;
    for (int j = 0; j < Grenze; j++) {
      if (Test[static_cast<size_t>(j)] == 0) {
        A.push_back(Schaltung::Nicht(Klauseldiagramm->Spalte(j)));
      }
    }
    return A;
  }

  // Jede gestrichene Region bleibt durch ein behaltenes Streichbit gestrichen. Die Suche fuegt
  // ein Bit nur hinzu, wenn danach alles gestrichen bleibt; eine Region, die es nicht mehr
  // bleibt, liegt also in der Spalte des neuen Bits b.
  Boolean Sat_Streichungen_bleiben(int b, const Weglassung& Test) {
    std::vector<Kante> Annahmen = Ausserhalb_der_behaltenen(Test, Streichende());
    Annahmen.push_back(Klauseldiagramm->Spalte(b));
    return !Klauseldiagramm->Freie_Sitzung().Erfuellbar(Annahmen);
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
    Satdiagramm& D = *Klauseldiagramm;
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
      if (b >= Diagramm->Allgemeine() && !Individuum_vertreten(b, Test)) {
        return false;
      }
    } else if (!Stern_getragen(b, Test)) {
      return false;
    }
    if (Diagramm->Individuelle() == 0) {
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
    int Zahl = Diagramm->Bits() - Streichende();
    Klassen = Sternklassen{};
    Klassen.Klasse.assign(static_cast<size_t>(Zahl), 0);
    std::unordered_map<uint64_t, std::vector<int>> Nach_Streuwert;
    for (int q = 0; q < Zahl && !Abgebrochen(); q++) {
      Regionen Frei = *Spaltenblick(*Diagramm, Streichende() + q);
      Frei.Ohne(Diagramm->Gestrichen);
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
    const Urteil* U = Urteil_such(K.Aufgabenmodell, b);
    K.Bericht.Schreibe(std::string(static_cast<size_t>(spaces), ' '));
    if (U != nullptr) {
      PrintUrteil(K.Bericht, *U);
    }
    K.Bericht.Schreibe("\n");
  }

  // Die Worte der Regionenmengen, nach denen die Zaehlung ihren Aufwand misst: die des
  // Regionendiagramms, auf dem Satdiagramm ebenso viele, wie ein Regionendiagramm seiner
  // Grundelemente haette (ueber dessen Grenze so viele wie an der Grenze). So zaehlen beide
  // Maschinen gleich weit.
  uint64_t Regionenworte_der_Suche() {
    if (Rechner == Maschine::Regionen) {
      return Diagramm->Gestrichen.Worte.size();
    }
    int n = std::min(Klauseldiagramm->Elemente(), MaxGrundelemente);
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
      // Die Ausschlussdurchgaenge (Ausschluesse_bleiben): bis zu so vielen Durchgaengen, wie es
      // Individuen gibt, je Individuum ein Blick auf jeden Stern, jeder mit eigenen Mengen.
      uint64_t I = static_cast<uint64_t>(Individuelle());
      uint64_t Sternbits = static_cast<uint64_t>(Bitzahl() - Streichende());
      Aufwand += static_cast<uint64_t>(Bitzahl()) * Worte + I * I * Sternbits * (Worte + 1);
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
        Klassen.Klasse.size() != static_cast<size_t>(Diagramm->Bits() - Streichende())) {
      Sterne_vorbereiten();
    }
    // Der Baum ist ein Berichtsabschnitt: hinter seiner Grenze zaehlt die Suche die Zeilen nur,
    // und die Schlusszeile nennt sie.
    Berichtsabschnitt Baum("Der Baum");
    uint64_t Aufwand = 0;
    std::vector<Ebene> Stapel;
    Streichzaehler Z(Rechner, Diagramm, Streichende(), K.Halt);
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
};

void Suche::Laufen() {
  // Die Suche liest jede Spalte oft: vorher gebaut werden so viele, wie in Spaltenspeicher und
  // ein Viertel des freien Speichers passen, zuerst die der Sterne (jeder Sterntest liest
  // viele), dann die der Streichbits von vorn. Die uebrigen rechnet sie nur bei Bedarf, wo eine
  // Spalte klein ist (bis Blickspalte); sonst braucht sie alle, und fehlt dafuer der Speicher,
  // sagt sie es.
  if (Rechner == Maschine::Regionen) {
    Regionendiagramm& D = *Diagramm;
    uint64_t Platz = std::min(Spaltenspeicher, Verfuegbarer_Speicher() / 4) /
                     std::max<uint64_t>(D.Mengenbytes(), 1);
    if (D.Mengenbytes() > Blickspalte) {
      Platz = static_cast<uint64_t>(D.Bits());
    }
    int Sternbits = std::min(D.Bits() - D.Streichgrenze(),
                             static_cast<int>(std::min<uint64_t>(Platz, INT32_MAX)));
    int Streichbits = std::min(D.Streichgrenze(),
                               static_cast<int>(std::min<uint64_t>(Platz - Sternbits, INT32_MAX)));
    if (!D.Spalten_bauen(D.Streichgrenze(), D.Streichgrenze() + Sternbits,
                         "die ueberfluessigen Praemissen") ||
        !D.Spalten_bauen(0, Streichbits, "die ueberfluessigen Praemissen")) {
      return;
    }
  }
  Berichtskopf(K.Bericht, UeberfluessigeStr, Ueberfluessigenlinie);
  int Elemente = Rechner == Maschine::Sat ? Klauseldiagramm->Elemente() : Diagramm->Elemente();
  if (Elemente > 0) {
    if (Rechner == Maschine::Regionen) {
      Sterne_vorbereiten();
    }
    Weglassung Weggelassen(static_cast<size_t>(Bitzahl()), 0);
    Ueberfluess(0, 0, Weggelassen);
  }
  K.Bericht.Schreibe("\n");
}

}  // namespace

void Ueberfluessiges(const Analysekontext& Kontext) {
  Suche(Kontext).Laufen();
}
