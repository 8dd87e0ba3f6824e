// Die Schreibweise der Schritte eines kurzen Beweises.
//
// Ein abgeleiteter Schritt ist eine Menge auf dem Teilraum seines Beweises (kurzsuche); hier
// wird er zum Urteil in der Schreibweise des Modus, als normalisierte Texte von Subjekt und
// Praedikat mit der Urteilsart, wie PrintUrteil sie schreibt und die Syntaxpruefung sie wieder
// liest. Bevorzugt wird die Form "Alle S sind P" (SWD "S < P", ALG "S => P") bzw. "Einige S
// sind P" mit Subjekt und Praedikat aus getrennten Grundelementen: die Menge ist dann ein
// Rechteck, ein Term ueber den Grundelementen des Subjekts und einer ueber denen des
// Praedikats. Welche Grundelemente wohin gehoeren, sagen die Seiten, die der Schritt von
// seinen Zitaten erbt; sonst entscheiden die kuerzeren Terme. Jeder Term ist eine Disjunktion
// von Konjunktionen oder eine Konjunktion von Disjunktionen, je nachdem, welche weniger
// Literale hat.
// Baut auf: teilraum, kurzsuche.

#ifndef ORBEL_PROOF_KURZFORM_H_
#define ORBEL_PROOF_KURZFORM_H_

#include <string>
#include <vector>

#include "proof/kurzsuche.h"
#include "proof/teilraum.h"

// Die Schluesselworte eines Modus in ihrer normalisierten Form und die Namen der Grundelemente.
struct Schreibweise {
  int Modus = 0;      // 0 KRT, 1 SWD, 2 ALG
  std::string Und;    // " UND " bzw. " & "
  std::string Oder;   // " ODER " bzw. " + "
  std::string Nicht;  // "NICHT- " bzw. "- "
  std::string Auf = "( ";
  std::string Zu = " )";
  std::string Folgt;               // " => " (nur ALG)
  std::string Aequi;               // " <=> " (nur ALG)
  std::string Eins;                // "M", "1", "T"
  std::string Null;                // "W", "0", "F"
  std::vector<std::string> Namen;  // die Grundelemente, Stelle i = Namen[i]
};

// Ein Urteil als Texte: so, wie die Syntaxpruefung es zerlegt haette.
struct Urteilsform {
  std::string Subjekt;
  std::string Praedikat;
  int Nummer = 0;  // Urteilsart
  bool operator==(const Urteilsform& B) const {
    return Nummer == B.Nummer && Subjekt == B.Subjekt && Praedikat == B.Praedikat;
  }
};

// Das Urteil eines Schritts (Klasse, Menge, Seiten) auf dem Teilraum.
Urteilsform Kurzform(const Schreibweise& W, const Teilraum& Raum, const Kurzschritt& S);

// Der kuerzeste Term einer Menge (nur ihre Grundelemente): Eins und Null fuer die volle und
// die leere Menge.
std::string Termtext(const Schreibweise& W, const Teilraum& Raum, const Menge& M);

#endif  // ORBEL_PROOF_KURZFORM_H_
