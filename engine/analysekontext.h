// Was eine Analyse bekommt.
//
// Der Lauf (task/analysen) prueft die Aufgabe, baut das Diagramm der Maschine, auf der die
// Analyse rechnet, und gibt ihr dann alles, was sie liest, in einem Analysekontext: das
// gepruefte Modell, die Maschine mit ihrem Diagramm, die Ausgabe fuer den Bericht und das
// Zeichen, auf das sie aufhoert. Eine Analyse liest nichts anderes und schreibt nur in die
// Ausgabe; ein Test baut sich den Kontext selbst und liest den Bericht aus einer Textausgabe.
// Der Kontext besitzt nichts: Modell, Diagramme, Ausgabe und Abbruch gehoeren dem Lauf und
// leben laenger als die Analyse. Baut auf: modell, maschinenwahl, ausgabe, abbruch.

#ifndef ORBEL_ENGINE_ANALYSEKONTEXT_H_
#define ORBEL_ENGINE_ANALYSEKONTEXT_H_

#include <functional>

#include "engine/maschinenwahl.h"
#include "foundation/abbruch.h"
#include "foundation/ausgabe.h"
#include "model/modell.h"

class Regionendiagramm;
class Satdiagramm;

struct Analysekontext {
  const Modell& Aufgabenmodell;  // die gepruefte Aufgabe, mit den Konklusionen, wenn verlangt
  Maschine Rechner;              // die Maschine, auf der die Analyse rechnet
  // Das Regionendiagramm der Praemissen; nie null, wenn Rechner Regionen ist.
  Regionendiagramm* Diagramm;
  // Das Satdiagramm der Praemissen; nie null, wenn Rechner Sat ist, sonst null.
  Satdiagramm* Klauseldiagramm;
  Ausgabe& Bericht;     // wohin der Bericht geht
  const Abbruch& Halt;  // die Analyse hoert auf, sobald es abgebrochen ist
  // Gibt das Regionendiagramm, wenn eine Analyse auf der SAT-Maschine es doch braucht (der
  // Tautologietest zaehlt damit, was hinter der Grenze seiner Liste bleibt): gebaut, mit den
  // gestrichenen Regionen, oder null, wenn es nicht geht. Leer, wo es keines gibt.
  std::function<Regionendiagramm*()> Regionen_nachbauen;

  Boolean Abgebrochen() const { return Halt.Abgebrochen(); }
};

#endif  // ORBEL_ENGINE_ANALYSEKONTEXT_H_
