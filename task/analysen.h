// Wie Analysen laufen.
//
// Jede Analyse steht mit ihrer Funktion in einer festen Tafel, in der Reihenfolge von Analyse
// (der des Stapellaufs). Analyse_ausfuehren macht fuer sie das Vorspiel: die Speicherwache, die
// Pruefung der Aufgabe (im Stapellauf nach einer Aenderung mit der Liste der Praemissen, bei
// Bedarf die Konklusionen), die Wahl der Maschine und deren Diagramm; dann gibt es der Analyse
// in einem Analysekontext, was sie liest: das Modell, das Diagramm, die Ausgabe und den
// Abbruch. So rufen der Stapellauf (start), das Menue (terminal/aktion), Tests und Benchmarks
// jede Analyse an einer Stelle. Eine neue Analyse bekommt einen Wert in Analyse
// (model/aufgabe), eine Zeile in der Tafel und, wo sie aufgerufen wird, einen Namen in der
// Analysezeile (start) und einen Menuepunkt (terminal/aktion). Baut auf: aufgabe (model),
// analysekontext, diagramm, satdiagramm, speicher, syntaxcheck und allen Analysen.

#ifndef ORBEL_TASK_ANALYSEN_H_
#define ORBEL_TASK_ANALYSEN_H_

#include "engine/analysekontext.h"
#include "model/aufgabe.h"

struct Analysebeschreibung {
  Analyse Was;
  const char* Name;                         // fuer die Fortschrittsanzeige des Stapellaufs
  const char* Name_Aussagenlogik;           // dort, wenn anders (der Tautologietest), sonst null
  void (*Laufen)(const Analysekontext& K);  // die Analyse nach ihrem Vorspiel
};

// Die Zeile der Analyse in der Tafel.
const Analysebeschreibung& Beschreibung(Analyse A);
// Ihr Name fuer die Fortschrittsanzeige im Modus Logik.
const char* Analysename(Analyse A, Modus Logik);
// Das Vorspiel der Analyse und, wenn es gelingt (kein Fehler der Aufgabe, ein Diagramm, kein
// Abbruch), die Analyse selbst mit Aufgabenmodell, dem Diagramm ihrer Maschine, der Ausgabe
// des Laufs (Laufausgabe) und seinem Abbruch (Laufabbruch).
void Analyse_ausfuehren(Analyse A);
// Dasselbe, doch der Bericht der Analyse geht nach Bericht, und sie hoert auf Halt (ein Test
// sammelt den Bericht so in einer Textausgabe); was das Vorspiel meldet (Syntaxfehler, die Liste
// der Praemissen im Stapellauf, fehlender Speicher), geht weiter in den Lauf.
void Analyse_ausfuehren(Analyse A, Ausgabe& Bericht, const Abbruch& Halt);

#endif  // ORBEL_TASK_ANALYSEN_H_
