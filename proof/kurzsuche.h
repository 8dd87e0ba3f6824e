// Die Suche der kurzen Beweise.
//
// Eingabe sind die Praemissen und eine Konklusion als Kernurteile: ihre Klasse (allgemein,
// partikulaer, individuell) und ihre Menge als Termprogramm ueber den Stellen der Aufgabe
// (allgemein die Regionen, die das Urteil leer erklaert, partikulaer sein Stern, individuell
// sein Term). Die Suche kennt weder Texte noch Modus; die Schreibweise und die Namen der
// Schritte kommen danach (kurzform, schlussregeln).
//
// Sie rechnet auf einem Teilraum (teilraum) ein Modell, das dem Diagramm gleicht: die
// allgemeinen Praemissen streichen, partikulaere Praemissen und Individuen setzen Sterne, und
// in hoechstens I Durchgaengen streicht jedes Individuum (in der Reihenfolge der Praemissen)
// die Regionen seines Terms, denen ein Stern fehlt, dessen unverstrichene Regionen alle im Term
// liegen. Eine allgemeine Konklusion folgt, wenn ihre Menge gestrichen ist; eine partikulaere,
// wenn ein Stern unverstrichene Regionen hat und alle in ihrer Menge liegen; eine individuelle
// S, wenn ein Individuum T dieselben unverstrichenen Regionen hat.
//
// Der Weg:
//   1. Eine minimale Menge von Praemissen: aus einem Vorschlag (die Praemissen, die eine
//      gierige Ueberdeckung der Konklusionsmenge waehlt, oder alle) fallen Praemissen weg,
//      solange die Konklusion im Modell folgt, bis keine mehr wegfallen kann.
//   2. Ein Beweis aus ihr: die Praemissen, dann Schritte, die je zwei Schritte verbinden (eine
//      Fallunterscheidung drei). Allgemeine Schritte werden vereinigt und verlieren die
//      Grundelemente, die kein anderer Schritt und nicht das Ziel nennt (Kettenschluss); ein
//      Stern verliert, was ein allgemeiner Schritt leer erklaert; ein Individuum mit einem
//      Stern in seinem Term erklaert den Rest seines Terms leer. Der letzte Schritt ist die
//      Konklusion. So hat ein Beweis aus p Praemissen hoechstens p - 1 abgeleitete Schritte,
//      wenn keine Individuen streichen muessen; sonst kommen Schritte dazu, und der Beweis
//      heisst vielleicht nicht der kuerzeste.
// Invarianten: jeder abgeleitete Schritt folgt im Modell aus genau den Schritten, die er
// zitiert; Zitate zeigen auf fruehere Schritte; alle Praemissenschritte stehen vorn.
// Dieselbe Eingabe gibt immer denselben Beweis (keine Faeden, feste Reihenfolgen).
// Baut auf: regionen (Termprogramm), teilraum.

#ifndef ORBEL_PROOF_KURZSUCHE_H_
#define ORBEL_PROOF_KURZSUCHE_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/regionen.h"
#include "foundation/abbruch.h"
#include "foundation/typen.h"
#include "proof/teilraum.h"

enum class Urteilsklasse : uint8_t { Allgemein, Partikulaer, Individuell };

struct Kernurteil {
  Urteilsklasse Art = Urteilsklasse::Allgemein;
  Termprogramm Programm;      // die Menge (siehe oben)
  uint32_t Elemente = 0;      // Stellen der Aufgabe, die das Urteil nennt
  uint32_t Subjektseite = 0;  // davon die Stellen seines Subjekts (fuer die Schreibweise)
  uint32_t Bekannt = 0;       // Stellen, deren Seite das Urteil zeigt
};

struct Kurzschritt {
  Urteilsklasse Art = Urteilsklasse::Allgemein;
  Menge M;                     // die Menge des Schritts ueber dem Teilraum des Beweises
  int Praemisse = -1;          // Index (ab 0) der Praemisse bei Praemissenschritten, sonst -1
  std::vector<int> Zitate;     // Indizes frueherer Schritte, aufsteigend
  uint32_t Subjekt = 0;        // Stellen des Teilraums, die lieber im Subjekt stehen
  uint32_t Bekannt = 0;        // Stellen des Teilraums, deren Seite bekannt ist
  Boolean Konklusion = false;  // der Schritt ist die Konklusion (der letzte)
};

struct Kurzbeweis {
  Teilraum Raum;
  std::vector<Kurzschritt> Schritte;
  Boolean Vielleicht_laenger = false;  // es gibt vielleicht einen kuerzeren Beweis
};

struct Praemissenmengen;

// Die Mengen aller Praemissen auf dem Teilraum der letzten Suche: Suchen mit denselben
// Praemissen (demselben Vektor) auf demselben Teilraum rechnen sie nicht neu.
struct Kurzvorrat {
  const std::vector<Kernurteil>* Praemissen = nullptr;
  uint32_t Elemente = 0;  // die Stellen des Teilraums
  std::shared_ptr<const Praemissenmengen> Mengen;
};

// Was die Suche braucht, ausser den Urteilen: wie viele Bytes ihre Mengen belegen duerfen, das
// Zeichen, nach dem sie zwischen ihren Proben sieht, und eine Frage, die sie dort stellt
// (falsch: aufhoeren); beide duerfen fehlen. Mit einem Vorrat behalten Suchen ueber dieselben
// Praemissen deren Mengen fuer die naechste.
struct Suchrahmen {
  uint64_t Speicher = uint64_t{1} << 40;
  const Abbruch* Halt = nullptr;
  Boolean (*Weiter)() = nullptr;
  Kurzvorrat* Vorrat = nullptr;
};

enum class Suchergebnis : uint8_t { Gefunden, Folgt_nicht, Zu_wenig_Speicher, Abgebrochen };

// Sucht den Beweis der Konklusion aus den Praemissen. Gleich: Index einer Praemisse, die genau
// so geschrieben wird wie die Konklusion, oder -1 (dann ist der Beweis diese Praemisse allein).
// Bei Zu_wenig_Speicher steht in Noetig, wie viele Bytes sie gebraucht haette.
Suchergebnis Kurzbeweis_suchen(const std::vector<Kernurteil>& Praemissen,
                               const Kernurteil& Konklusion, int Gleich, const Suchrahmen& Rahmen,
                               Kurzbeweis& Ergebnis, uint64_t& Noetig);

#endif  // ORBEL_PROOF_KURZSUCHE_H_
