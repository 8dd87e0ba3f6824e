// Terme als Programme.
//
// Ein Term der Aufgabe (Grundelemente und Konstanten, verbunden durch Negation, Konjunktion,
// Disjunktion und in der Aussagenlogik Implikation und Aequivalenz, mit Klammern) ist ein
// Programm in Postfixordnung fuer einen Stapel von Werten: Wahrheitswerte einer Belegung,
// Regionenmengen des Diagramms oder Variablen einer Klauselmenge. Die Syntaxpruefung baut es
// einmal, waehrend sie den Term liest (Termbauer); Text ist der normalisierte Text, der nur
// zum Schreiben dient. Ein Element steht fuer seine Stelle in der Elementliste des Modells
// (model/modell). Jedes Programm berechnet genau einen Wert.
//
// Der Termbauer ordnet ohne Rekursion, mit einem Stapel fuer Operatoren und offene Klammern:
// innerhalb einer Klammerebene bindet die Aequivalenz am schwaechsten (rechtsassoziativ), dann
// die Implikation (rechtsassoziativ), dann Konjunktion und Disjunktion (gleichrangig, von links
// nach rechts), dann die vorangestellte Negation; eine doppelte Negation hebt sich auf. Auch
// fehlerhafte Folgen ergeben ein Programm: fehlende Operanden werden zur leeren Menge
// (Null), ueberzaehlige ")" uebergangen, offene "(" am Ende geschlossen, mehrere Werte am Ende
// durch Konjunktion verbunden. Baut auf: typen.

#ifndef ORBEL_MODEL_TERM_H_
#define ORBEL_MODEL_TERM_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typen.h"

class Term {
 public:
  enum class Art : uint8_t { Element, Eins, Null, Nicht, Und, Oder, Folgt, Aequi };
  struct Befehl {
    Art Was;
    uint32_t Element;  // bei Art::Element die Stelle in der Elementliste, sonst 0
    bool operator==(const Befehl&) const = default;
  };

  std::vector<Befehl> Programm;  // Postfixordnung, berechnet genau einen Wert
  std::string Text;              // der normalisierte Text, Token durch Blanks getrennt

  // Der Term aus dem einen Element an Stelle e, mit seinem Namen als Text.
  static Term Element(uint32_t e, std::string Name);
  // Die Konstante fuer alles (Wahr) oder nichts, mit ihrem Text im Modus ("M", "W", ...).
  static Term Konstante(Boolean Wahr, std::string Text);

  // Der Wert bei einer Belegung: Gilt(e) sagt, ob Element e wahr ist.
  template <typename Belegung>
  Boolean Wert(const Belegung& Gilt) const;
  // Die Elemente, die das Programm nennt, aufsteigend und jedes einmal.
  std::vector<uint32_t> Elemente() const;
  // Die groesste Stapelhoehe beim Auswerten.
  uint32_t Tiefe() const;
  bool operator==(const Term&) const = default;
};

// Baut ein Programm aus den Token eines Terms, von links nach rechts.
class Termbauer {
 public:
  void Element(uint32_t Stelle) { Ausgeben(Term::Art::Element, Stelle); }
  void Eins() { Ausgeben(Term::Art::Eins); }
  void Null() { Ausgeben(Term::Art::Null); }
  void Auf();
  void Zu();
  // Ein Operator: Nicht (vorangestellt) oder einer der zweistelligen.
  void Operator(Term::Art Was);
  // Schliesst ab und gibt das Programm mit dem Text zurueck; der Bauer ist danach leer.
  Term Fertig(std::string Text);

 private:
  void Ausgeben(Term::Art Was, uint32_t Stelle = 0);
  Term Ergebnis;
  std::vector<Term::Art> Operatoren;  // wartende Operatoren; Art::Element steht fuer "("
  uint32_t OffeneKlammern = 0;
  uint32_t Hoehe = 0;  // Stapelhoehe nach den bisherigen Befehlen
};

template <typename Belegung>
Boolean Term::Wert(const Belegung& Gilt) const {
  std::vector<Boolean> Stapel;
  for (const Befehl& B : Programm) {
    Boolean b = false;
    Boolean a = false;
    if (B.Was != Art::Element && B.Was != Art::Eins && B.Was != Art::Null) {
      b = Stapel.back();
      Stapel.pop_back();
      if (B.Was != Art::Nicht) {
        a = Stapel.back();
        Stapel.pop_back();
      }
    }
    switch (B.Was) {
    case Art::Element:
      Stapel.push_back(Gilt(B.Element));
      break;
    case Art::Eins:
      Stapel.push_back(true);
      break;
    case Art::Null:
      Stapel.push_back(false);
      break;
    case Art::Nicht:
      Stapel.push_back(!b);
      break;
    case Art::Und:
      Stapel.push_back(a && b);
      break;
    case Art::Oder:
      Stapel.push_back(a || b);
      break;
    case Art::Folgt:
      Stapel.push_back(!a || b);
      break;
    case Art::Aequi:
      Stapel.push_back(a == b);
      break;
    }
  }
  return !Stapel.empty() && Stapel.back();
}

#endif  // ORBEL_MODEL_TERM_H_
