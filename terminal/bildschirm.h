// Terminal und feste Bildschirmaufteilung.
//
// Der Bildschirm des Dialogs: Menueleiste (Zeile 0), Ausgaberahmen win mit dem scrollbaren
// Ausgabebereich winAusgabe (ein Pad von 1000 Zeilen), Rollspur mit Marke am rechten Rand und
// Statuszeile (letzte Zeile) mit Aktionstext, Protokollfeld und Modusfeld. Dazu die kleinen
// Malroutinen aller Bildschirmteile: Statustexte, Rollmarke, Menuetexte mit markierter
// Kurzruftaste, Tastenhinweise im Rahmen (Lineforce) und das modale Meldungsfenster.
//
// Terminalinit baut alles auf, Terminalexit baut es ab. Tasten liest nur Taste: dort wird
// auch eine Groessenaenderung des Terminals behandelt (fester Bildschirm neu gezeichnet,
// solange das Terminal zu klein ist nur der Groessenhinweis). Terminalinit meldet
// Ausgabe_Bildschirm und Terminal_Notende beim Schreiber an (Bildschirm_anmelden); solange kein
// Bildschirm besteht (Stapellauf, vor Terminalinit), tun beide nichts.
// Baut auf: mystring, katalog, protokoll, start, menue, terminalart.

#ifndef ORBEL_TERMINAL_BILDSCHIRM_H_
#define ORBEL_TERMINAL_BILDSCHIRM_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typen.h"

// Das Fenster der Curses-Bibliothek, ohne deren Kopfdatei (sie definiert Makros wie move).
typedef struct _win_st WINDOW;

extern Boolean Terminal;               // Terminalinit hat den Bildschirm aufgebaut
extern Boolean Terminalfehler;         // das Terminal liess sich nicht einrichten (TERM)
extern Boolean Abbrechbar;             // eine Analyse laeuft: ESC bricht sie ab (Abbruch)
extern Boolean EndeT;                  // " ~E~nde " beendet die Hauptschleife
extern Boolean Aufgabe_ungespeichert;  // die Aufgabe hat ungespeicherte Aenderungen
extern WINDOW* win;                    // Ausgaberahmen: (LINES-2) x COLS ab Zeile 1
extern WINDOW* winAusgabe;             // Ausgabebereich: Pad 1000 x (COLS-2)
extern WINDOW* neww;                   // das offene Meldungsfenster, sonst null
extern int32_t AusEnde;                // Cursorzeile des Pads nach der letzten Ausgabe, >= LINES-4
extern int32_t CurrentPos;             // eins hinter der letzten gezeigten Padzeile
extern char* Abr;                      // "ENTER  Weiter   ESC  Abbruch"; Terminalinit legt ihn an
extern const char* const Enterweiter;  // "ENTER  Weiter"

// Zeilen des Ausgabepads (daher behaelt der Ausgabebereich hoechstens 999 ganze Zeilen).
constexpr int AUSGABEZEILEN = 1000;

// Baut Curses und den festen Bildschirm auf. Ist das Terminal zu klein, endet Curses wieder,
// der Groessenhinweis geht auf die Standardfehlerausgabe und Terminal bleibt false.
void Terminalinit();
// Loescht den Menuebaum und Abr; bei Terminal die Fenster; beendet Curses immer.
void Terminalexit();
// Mindestgroesse aus dem Menuebaum (minY = 20); wahr, wenn LINES und COLS sie erreichen.
Boolean Terminal_valid(int& minY, int& minX);

// Fuellt das Fenster mit Blanks im aktuellen Attribut des Fensters.
void myWerase(WINDOW* w);
// Modusfeld der Statuszeile aus Modusnummer.
void DisplayModus();
// Protokollfeld der Statuszeile aus Protokoll.
void DisplayProtokoll();
// text invers ab Zeile LINES-1, Spalte 2; loescht nicht (Aufrufer schreiben Blanks). Ein Text
// nur aus Blanks zeichnet danach Protokoll- und Modusfeld neu, falls er sie ueberdeckt hatte.
// Der letzte Text, der nicht nur aus Blanks besteht, steht nach einer Groessenaenderung
// wieder da; ein Text nur aus Blanks loescht ihn.
void ActionMessage(const char* text);
// Der Name einer Aufgabendatei fuer Breite Spalten: Steuerzeichen als "?", ein zu langer Name
// mit "..." statt seines Anfangs (an einer Zeichengrenze von UTF-8), "" wenn danach nicht
// wenigstens 8 Zeichen des Namens passen. ActionMessage zeigt so Dateiname rechts in der
// Statuszeile, vor dem Protokollfeld.
std::string Dateifeldtext(const char* Name, int Breite);
// Spalten eines UTF-8-Texts (jedes Zeichen eine).
int Anzeigebreite(const std::string& Text);
// Leert den Ausgabebereich (auch was nach einer Groessenaenderung wiederkaeme) und schreibt Kopf
// als seine erste Zeile; das Protokoll bleibt unberuehrt. Nach Laden, Neu und einem
// Moduswechsel steht so oben, welche Aufgabe die Berichte darunter meinen.
void Ausgabe_neu(const char* Kopf);
// Der Kopf dazu: "Aufgabe <Name>" bzw. ohne Name "Neue Aufgabe", unterstrichen, Leerzeile.
std::string Aufgabenkopf(const char* Name);
// Bricht text an Blanks in Zeilen von hoechstens Breite Zeichen um; ein Wort, das fuer eine
// Zeile zu lang ist, wird geteilt. So steht der Groessenhinweis auch auf schmalen Terminals
// in ganzen Woertern da.
std::vector<std::string> Hinweis_umbrechen(const std::string& text, int Breite);
// Zeichnet die Rollmarke (normales Blank) in die Rollspur bzw. loescht sie (inverses Blank).
void MarkerUpdate();
void MarkerDelete();
// Zeile der Rollmarke in win fuer diese Werte (Zeilen = LINES).
int Markerzeile(int Zeilen, int Pos, int Ende);
// Schreibt text am Cursor des Fensters, jedes Blank als waagrechte Linie.
void Lineforce(WINDOW* w, const char* text);
// Menuetext, die Kurzruftaste zwischen zwei Tilden: hervorgehoben (invers/fett) und schlicht
// (normal/fett); Akt false (gesperrt): ganz matt, ohne Markierung. Das Attribut bleibt danach
// stehen.
void SchreibeMenupunkt(WINDOW* w, const char* Punkt, Boolean Akt);
void SchreibeAktMenupunkt(WINDOW* w, const char* Punkt, Boolean Akt);
// Modales Meldungsfenster mit text und dem Tastenhinweis tasten im unteren Rand; gibt die
// schliessende Taste zurueck. Danach zeigt der Bildschirm wieder den Ausgabebereich.
int Message(WINDOW* wi, const char* text, const char* tasten);

// Zeigt den Ausgabebereich bei CurrentPos und alles, was unter Aufklappfenstern lag, wieder.
void Ausgabe_zeigen();
// Liest eine Taste aus w. Aendert sich dabei die Terminalgroesse, ist der feste Bildschirm
// schon neu gezeichnet (bei zu kleinem Terminal wird gewartet, bis es wieder gross genug
// ist), und es kommt KEY_RESIZE zurueck: der Aufrufer zeichnet dann sein Fenster neu.
int Taste(WINDOW* w);

// Haengt text an den Ausgabebereich und zeigt dessen Ende; tut nichts, solange kein
// Bildschirm besteht. Der Bildschirmzweig von Schreibe. Ist Abbrechbar wahr und endet mit text
// eine Zeile, setzt ein anliegendes ESC Abbruch (andere Tasten bleiben in der Eingabe).
void Ausgabe_Bildschirm(const char* text);
// Waehrend einer Analyse (Abbrechbar) zeigt Ausgabe_Bildschirm das Ende des Ausgabebereichs nur
// an Zeilenenden und hoechstens alle 30 ms; danach holt dies die letzte Anzeige nach.
void Ausgabe_nachziehen();
// Waehrend einer Analyse: setzt ein anliegendes ESC Abbruch, wie am Ende einer Zeile.
void Abbruch_nachsehen();

// Was der Ausgabebereich und das Protokoll nach einem Abbruch durch ESC sagen. Der
// Ausgabebereich zeigt es, sobald ESC gelesen ist, auch wenn die Analyse danach noch abbaut,
// was sie gebaut hat; Abbruch_melden schreibt es nach dem Ende der Analyse (mit Schreibe) und
// dabei nur dorthin, wo es noch fehlt. Abbruchmeldung_vergessen vor jeder Analyse.
inline constexpr char Abbruchmeldung[] = "Analyse abgebrochen.\n\n";
void Abbruchmeldung_vergessen();
void Abbruch_melden();

// Stellt das Terminal wieder her, falls es im Bildschirmmodus ist (Speichermangel, Signale).
void Terminal_Notende();

#endif  // ORBEL_TERMINAL_BILDSCHIRM_H_
