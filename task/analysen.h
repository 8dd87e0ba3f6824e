// Wie Analysen laufen.
//
// Jede Analyse steht mit ihrer Funktion in einer festen Tafel, in der Reihenfolge von Analyse
// (der des Stapellaufs); Analyse_ausfuehren ruft sie. So rufen der Stapellauf (start), das
// Menue (terminal/aktion), Tests und Benchmarks jede Analyse an einer Stelle. Eine neue Analyse
// bekommt einen Wert in Analyse (model/aufgabe), eine Zeile in der Tafel und, wo sie aufgerufen
// wird, einen Namen in der Analysezeile (start) und einen Menuepunkt (terminal/aktion).
// Die Analysen machen ihr Vorspiel (Pruefung, Diagramm) noch selbst und lesen Modell und
// Diagramm aus Aufgabenmodell und Diagramm; sie schreiben in die Ausgabe des Laufs
// (Laufausgabe) und hoeren auf dessen Abbruch (Laufabbruch). Baut auf: aufgabe (model), allen
// Analysen.

#ifndef ORBEL_TASK_ANALYSEN_H_
#define ORBEL_TASK_ANALYSEN_H_

#include "model/aufgabe.h"

struct Analysebeschreibung {
  Analyse Was;
  const char* Name;                // fuer die Fortschrittsanzeige des Stapellaufs
  const char* Name_Aussagenlogik;  // dort, wenn anders (der Tautologietest), sonst null
  void (*Laufen)();                // die Analyse mit ihrem Vorspiel
};

// Die Zeile der Analyse in der Tafel.
const Analysebeschreibung& Beschreibung(Analyse A);
// Ihr Name fuer die Fortschrittsanzeige im Modus Logik.
const char* Analysename(Analyse A, Modus Logik);
// Die Analyse mit ihrem Vorspiel.
void Analyse_ausfuehren(Analyse A);

#endif  // ORBEL_TASK_ANALYSEN_H_
