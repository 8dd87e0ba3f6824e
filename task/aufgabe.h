// Die Aufgabendatei.
//
// Eine Aufgabe besteht aus Moduszeile (ModusStr), Analysezeile (AnalyseStr) und den vier
// Zeilenlisten KoListe, GrListe, PrListe, KlListe (GElemente je Zeile, ohne Zeilenende). Die
// Datei speichert die Zeilen unveraendert zwischen festen Markenzeilen. Baut auf: liste,
// mystring, katalog, zustand, diagramm (Diagramm_loeschen).

#ifndef ORBEL_TASK_AUFGABE_H_
#define ORBEL_TASK_AUFGABE_H_

#include <cstddef>
#include <fstream>

#include "foundation/typen.h"

class List;

extern std::ifstream PEingabe;  // Eingabe einer Aufgabendatei, nur waehrend des Ladens offen
extern std::ofstream PA;        // Ausgabe einer Aufgabendatei, nur waehrend des Speicherns

// Liest die naechste Zeile aus PEingabe (ohne Zeilenvorschub, ohne ein CR direkt davor, ohne
// NUL-Bytes; beliebig lang) als neuen Heap-Text, den der Aufrufer freigibt. Am Dateiende oder
// bei einem Lesefehler das bis dahin Gelesene, womoeglich "".
char* Zeile();

// Voraussetzung: PEingabe ist auf der Aufgabendatei offen. Haengt die Zeilen an die vier
// Listen an (ohne sie vorher zu leeren), ersetzt ModusStr und AnalyseStr und schliesst
// PEingabe. Endet die Datei vor allen Marken, bleibt das bis dahin Gelesene erhalten.
// Gibt false zurueck und liest nichts, wenn sich die Datei zwar oeffnen, aber nicht lesen
// liess (etwa ein Verzeichnis); der Aufrufer meldet das wie eine nicht zu oeffnende Datei.
// Quelle ist der Name der Datei fuer Meldungen mit Zeilenangabe (Zeilenherkunft).
Boolean Lade_Aufgabe(const char* Quelle = "");

// Woher eine geladene Zeile stammt: die Datei, wie sie beim Laden hiess, und die Nummer der
// Zeile darin (ab 1). Datei ist null, wenn die Herkunft unbekannt ist.
struct Herkunft {
  const char* Datei;  // gehoert dem Modul; gilt bis zum naechsten Aufgabe_loeschen
  long Zeile;
};
// Herkunft der Zeile Index (ab 0) von GrListe, PrListe oder KlListe. Unbekannt fuer andere
// Listen und fuer Listen, die nicht nur aus geladenen Zeilen bestehen (etwa bearbeitete).
Herkunft Zeilenherkunft(const List* Liste, size_t Index);
// Herkunft der Analysezeile AnalyseStr; unbekannt, solange keine Datei sie gesetzt hat.
Herkunft Analysezeilenherkunft();

// Schreibt den Namen jedes GElemente-Knotens mit Zeilenende nach PA.
void Schreibe_Liste(List* Liste);

// Schreibt die ganze Aufgabe in die Datei DateiName: erst in eine Hilfsdatei im selben
// Verzeichnis, die dann die alte Datei ersetzt. Gibt false zurueck, wenn das misslang; die
// alte Datei bleibt dann unversehrt.
Boolean Speichere_Aufgabe(const char* DateiName);

// Leert die Aufgabe im Speicher (auch die Herkunft ihrer Zeilen) und setzt changes.
void Aufgabe_loeschen();

// Zerstoert bei Programmende alle globalen Listen und Bitvektoren.
void Datenstrukturen_loeschen();

#endif  // ORBEL_TASK_AUFGABE_H_
