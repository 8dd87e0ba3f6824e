/*
 * Orders a term's tokens by binding strength: values enter the program at once, while operators
 * wait on a stack until a later operator, a closing parenthesis or the end releases them. The
 * builder appends through Ausgeben, which keeps Hoehe in step with the program, so Fertig can tell
 * from it how many values are left over. The finished program is then read in a single pass by
 * Elemente and Tiefe.
 */
#include "model/term.h"

#include <algorithm>
#include <utility>

namespace {

// Operanden eines Befehls.
uint32_t Operanden(Term::Art Was) {
  switch (Was) {
  case Term::Art::Element:
  case Term::Art::Eins:
  case Term::Art::Null:
    return 0;
  case Term::Art::Nicht:
    return 1;
  default:
    return 2;
  }
}

// Rang innerhalb einer Klammerebene: hoeher bindet staerker.
int Rang(Term::Art Was) {
  switch (Was) {
  case Term::Art::Aequi:
    return 1;
  case Term::Art::Folgt:
    return 2;
  case Term::Art::Oder:
  case Term::Art::Und:
    return 3;
  case Term::Art::Nicht:
    return 4;
  default:
    return 0;
  }
}

Boolean Rechtsassoziativ(Term::Art Was) {
  return Was == Term::Art::Aequi || Was == Term::Art::Folgt;
}

// Auf dem Operatorstapel steht Art::Element fuer eine offene Klammer.
constexpr Term::Art KLAMMER = Term::Art::Element;

}  // namespace

Term Term::Element(uint32_t e, std::string Name) {
  return Term{{Befehl{Art::Element, e}}, std::move(Name)};
}

Term Term::Konstante(Boolean Wahr, std::string Text) {
  return Term{{Befehl{Wahr ? Art::Eins : Art::Null, 0}}, std::move(Text)};
}

std::vector<uint32_t> Term::Elemente() const {
  std::vector<uint32_t> E;
  for (const Befehl& B : Programm) {
    if (B.Was == Art::Element) {
      E.push_back(B.Element);
    }
  }
  // unique drops only adjacent duplicates, so the sort must come first.
  std::sort(E.begin(), E.end());
  E.erase(std::unique(E.begin(), E.end()), E.end());
  return E;
}

uint32_t Term::Tiefe() const {
  uint32_t Hoehe = 0;
  uint32_t Groesste = 0;
  for (const Befehl& B : Programm) {
    uint32_t n = Operanden(B.Was);
    // Adding before subtracting keeps the unsigned height from wrapping when a binary operator
    // takes the last two values.
    Hoehe = Hoehe + 1 - n;
    Groesste = std::max(Groesste, Hoehe);
  }
  return Groesste;
}

// Fehlende Operanden werden zur leeren Menge; zwei Negationen hintereinander heben sich auf.
void Termbauer::Ausgeben(Term::Art Was, uint32_t Stelle) {
  uint32_t n = Operanden(Was);
  while (Hoehe < n) {
    Ausgeben(Term::Art::Null);
  }
  std::vector<Term::Befehl>& P = Ergebnis.Programm;
  // The last command yields the operand, so dropping its negation is enough; Hoehe stays, as a
  // negation takes one value and leaves one.
  if (Was == Term::Art::Nicht && !P.empty() && P.back().Was == Term::Art::Nicht) {
    P.pop_back();
    return;
  }
  P.push_back(Term::Befehl{Was, Stelle});
  Hoehe = Hoehe + 1 - n;
}

void Termbauer::Auf() {
  Operatoren.push_back(KLAMMER);
  OffeneKlammern++;
}

void Termbauer::Zu() {
  if (OffeneKlammern == 0) {
    return;  // ueberzaehlige Klammer
  }
  // OffeneKlammern counts the KLAMMER entries on the stack, so the loop meets one before the stack
  // runs empty.
  while (Operatoren.back() != KLAMMER) {
    Ausgeben(Operatoren.back());
    Operatoren.pop_back();
  }
  Operatoren.pop_back();
  OffeneKlammern--;
}

// Zweistellig: staerker bindende (bei Linksassoziativitaet auch gleichrangige) wartende
// Operatoren zuerst.
void Termbauer::Operator(Term::Art Was) {
  // A prefix operator releases nothing: otherwise the second "!" in "! ! a" would emit the first
  // before a is there.
  if (Was != Term::Art::Nicht) {
    int r = Rang(Was);
    while (
        !Operatoren.empty() && Operatoren.back() != KLAMMER &&
        (Rang(Operatoren.back()) > r || (Rang(Operatoren.back()) == r && !Rechtsassoziativ(Was)))) {
      Ausgeben(Operatoren.back());
      Operatoren.pop_back();
    }
  }
  Operatoren.push_back(Was);
}

// Nachbedingung: das Programm berechnet genau einen Wert (Hoehe 1).
Term Termbauer::Fertig(std::string Text) {
  while (!Operatoren.empty()) {
    if (Operatoren.back() != KLAMMER) {
      Ausgeben(Operatoren.back());
    }
    Operatoren.pop_back();
  }
  if (Hoehe == 0) {
    Ausgeben(Term::Art::Null);
  }
  // Each conjunction lowers the height by one: "a b c" ends as abc&&.
  while (Hoehe > 1) {
    Ausgeben(Term::Art::Und);
  }
  Term T = std::move(Ergebnis);
  T.Text = std::move(Text);
  // A moved-from term has unspecified contents; the fresh one and the zeroed counters let the next
  // term start empty.
  Ergebnis = Term();
  OffeneKlammern = 0;
  Hoehe = 0;
  return T;
}
