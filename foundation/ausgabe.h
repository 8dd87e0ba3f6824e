// Wohin ein Bericht geht.
//
// Jede Analyse schreibt ihren Bericht in die Ausgabe, die ihr der Aufrufer gibt: der Lauf gibt
// ihr den Bericht des Laufs (foundation/bericht, Laufausgabe), ein Test eine
// Textausgabe, die alles sammelt. Eine Ausgabe schreibt Texte unveraendert hintereinander; ein
// Zeilenende ist ein "\n" im Text. Baut auf nichts.

#ifndef ORBEL_FOUNDATION_AUSGABE_H_
#define ORBEL_FOUNDATION_AUSGABE_H_

#include <string>
#include <string_view>

class Ausgabe {
 public:
  virtual ~Ausgabe() = default;
  // Schreibt den Text, wie er ist.
  virtual void Schreibe(std::string_view Text) = 0;
};

// Sammelt alles, was geschrieben wird, in Text.
class Textausgabe final : public Ausgabe {
 public:
  void Schreibe(std::string_view T) override { Text += T; }
  std::string Text;
};

#endif  // ORBEL_FOUNDATION_AUSGABE_H_
