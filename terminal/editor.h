// Der Zeileneditor fuer die vier Teile der Aufgabe.
//
// Editor bearbeitet eine Liste von Zeilenknoten (Grundelemente, Praemissen, Konklusionen,
// Kommentar) in einem Rahmen ueber dem Ausgabebereich, auf einer Arbeitskopie: Ctrl-W
// schreibt sie in die Liste zurueck, ESC verwirft sie. Zeilen haben keine Laengengrenze; eine
// Zeile von n Zeichen belegt n / W + 1 Bildschirmzeilen der Breite W (TextLineBreite), ohne
// Ruecksicht auf Woerter umbrochen; eine Zeile von genau W Zeichen also zwei, damit die
// Stelle hinter ihrem letzten Zeichen eine eigene Zeile hat. Hinter der letzten Zeile liegt
// die Endposition in einer eigenen, leeren Bildschirmzeile; ein leerer Text hat nur sie.
//
// Ein Zeichen ist ein Zeichen nach dem Gebietsschema (in UTF-8 eine ganze Bytefolge); ein
// ungueltiges Byte zaehlt als ein Zeichen. Jedes Zeichen belegt eine Spalte; was sich nicht
// in einer Spalte zeigen laesst, erscheint als "?".
//
// Die Bearbeitung selbst (Editorzustand, Editortaste) kennt keinen Bildschirm und ist ohne
// Terminal pruefbar; Editor zeichnet, liest die Tasten und setzt die Aenderungsschalter.
// Baut auf: liste, mystring, zustand (Aufgabe_geaendert), bildschirm.

#ifndef ORBEL_TERMINAL_EDITOR_H_
#define ORBEL_TERMINAL_EDITOR_H_

#include "foundation/typen.h"

typedef struct _win_st WINDOW;
class List;
class Zeilenknoten;

// Der Zustand eines Editordialogs. Positionen zaehlen Zeichen, nicht Bytes. Invarianten:
// 0 <= AktSpalte <= Laenge von AktZeile (0 an der Endposition); der Cursor liegt in der
// Ansicht, Oben <= Bildschirmzeile des Cursors < Oben + H.
struct Editorzustand {
  List* TextListe = nullptr;         // die Arbeitskopie; gehoert dem Zustand
  Zeilenknoten* AktZeile = nullptr;  // Zeile des Cursors; null ist die Endposition
  int AktSpalte = 0;                 // Zeichen vor dem Cursor in AktZeile
  int Oben = 0;                      // erste gezeigte Bildschirmzeile, ab dem Textanfang gezaehlt
  int W = 1;                         // Spalten des Textbereichs
  int H = 1;                         // Zeilen des Textbereichs
  Boolean Ins = true;                // Einfuegen; sonst Ueberschreiben
  Boolean geaendert = false;         // eine Taste hat den Text bearbeitet (bleibt gesetzt)
  int Ausstehend = 0;                // Folgebytes, die das gerade getippte Zeichen noch braucht
};

// Was eine Taste aus dem Dialog macht.
enum class Editorende { Weiter, Uebernehmen, Verwerfen };

// Legt die Arbeitskopie von Quelle an (eine neue Zeile je Zeile, gleiche Texte), Cursor und
// Ansicht an den Textanfang, Einfuegen an. Voraussetzung: W >= 1, H >= 1.
void Editor_anfangen(Editorzustand& Z, const List* Quelle, int W, int H);
// Loescht die Arbeitskopie.
void Editor_beenden(Editorzustand& Z);
// Fuehrt eine Taste aus (die Codes von wgetch; 127 und KEY_BACKSPACE gelten als Backspace 8,
// KEY_ENTER als Enter 10; ERR tut nichts). Danach liegt der Cursor in der Ansicht.
Editorende Editortaste(Editorzustand& Z, int taste);
// Neue Groesse des Textbereichs: Text und Cursor bleiben, die Ansicht beginnt mit der
// Bildschirmzeile, in der ihr bisheriger Anfang jetzt liegt, und folgt dem Cursor.
void Editorgroesse(Editorzustand& Z, int W, int H);
// Der Cursor im Textbereich: Zeile (cury) und Spalte (curx).
int Editorzeile(const Editorzustand& Z);
int Editorspalte(const Editorzustand& Z);
// Schreibt die Arbeitskopie nach Ziel zurueck: Ziel wird geleert und erhaelt eine neue Zeile
// je Zeile der Kopie, leere Zeilen eingeschlossen.
void Editor_uebernehmen(const Editorzustand& Z, List* Ziel);

// Bildschirmzeilen einer Zeile bei xlength Spalten: Zahl ihrer Zeichen / xlength + 1.
int TextLineBreite(const char* Zeile, int xlength);

// Zeichnet den Textbereich newp (ylength x xlength) neu: leert ihn, dann jede Zeile ab
// FirstZeile (in ihr ab Zeichen FirstSpalte, einem Vielfachen von xlength) von einer neuen
// Bildschirmzeile an, bis ylength Zeilen belegt sind oder der Text endet. wert erhaelt die
// belegten Zeilen, EndZeile/EndSpalte die erste nicht gezeigte Stelle (null und 0, wenn der
// Text auf dem Schirm endet). FirstZeile null: nur die Endposition, nichts zu zeigen.
void ScreenDump(List* TextListe, WINDOW* newp, int xlength, int ylength, Zeilenknoten*& FirstZeile,
                int FirstSpalte, Zeilenknoten*& EndZeile, int& EndSpalte, int& wert);

// Der Dialog: bearbeitet EditListe im Rahmen mit dem Titel Title; bei Ctrl-W wird die Liste
// ersetzt. Jede Bearbeitung setzt Aufgabe_ungespeichert, bei CEffekt auch Aufgabe_geaendert (das
// Diagramm muss neu entstehen); ESC nimmt keinen der Schalter zurueck. Danach zeigt der Bildschirm
// wieder den Ausgabebereich wi. Eine Groessenaenderung zeichnet den Dialog in der neuen Groesse
// neu.
void Editor(WINDOW* wi, List* EditListe, Boolean CEffekt, const char* Title);

#endif  // ORBEL_TERMINAL_EDITOR_H_
