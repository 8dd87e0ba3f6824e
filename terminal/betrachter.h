// Der Textbetrachter fuer Protokoll und Hilfe.
//
// Protokoll_sehen zeigt eine Textdatei in einem rollbaren Fenster ueber dem Ausgabebereich:
// " S~e~hen " im Protokollmenue das Protokoll "orbel.pro", " ~H~ilfe " die Hilfedatei
// "orbel.hlp". Zeilen, die breiter sind als das Fenster, laufen in der naechsten Zeile
// weiter. Waehrend das Protokoll gezeigt wird, ist sein Strom geschlossen (die Datei ist also
// vollstaendig) und wird danach zum Anhaengen wieder geoeffnet. Die Zerlegung in
// Bildschirmzeilen und das Rollen sind ohne Bildschirm pruefbar.
// Baut auf: datei, protokoll, bildschirm.

#ifndef ORBEL_TERMINAL_BETRACHTER_H_
#define ORBEL_TERMINAL_BETRACHTER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/typen.h"

typedef struct _win_st WINDOW;

// Eine Bildschirmzeile des Betrachters: Bytes Anfang .. Anfang+Laenge-1 des Texts (ohne
// Zeilenende).
struct Textzeile {
  size_t Anfang;
  size_t Laenge;
};

// Zerlegt text in Bildschirmzeilen von hoechstens Breite Spalten (Zeichen nach dem Gebietsschema,
// breite Zeichen zaehlen doppelt): ein Zeilenende beendet eine Zeile, eine volle Zeile ebenso
// (einem Zeilenende direkt danach entspricht dann eine leere Zeile). Eine letzte Zeile ohne
// Zeilenende zaehlt mit, wenn sie Zeichen hat.
std::vector<Textzeile> Zeilen_umbrechen(const std::string& text, int Breite);

// Neue erste Zeile Anfang nach einer Taste, bei Zeilen Textzeilen (mindestens Hoehe) und
// Hoehe sichtbaren Zeilen; unbekannte Tasten lassen Anfang stehen.
int Betrachterposition(int taste, int Anfang, int Zeilen, int Hoehe);
// Wahr fuer die Tasten, die den Betrachter schliessen: ESC, KEY_CANCEL, Ctrl-W.
Boolean Betrachterende(int taste);

// Die Orte, an denen die Hilfedatei gesucht wird, in dieser Reihenfolge: das
// Arbeitsverzeichnis, das Verzeichnis des Programms Programmpfad, dessen ../share/orbel und
// das Verzeichnis, in das die Installation die Hilfe legt.
std::vector<std::string> Hilfeorte(const std::string& Programmpfad);
// Der erste Ort, an dem "orbel.hlp" als gewoehnliche Datei lesbar ist, sonst "".
std::string Hilfedatei();
// Liest die gewoehnliche Datei dat ganz nach Inhalt. Was keine ist (ein Verzeichnis, eine
// benannte Pipe, ein Geraet), wird abgewiesen, ohne zu warten; false auch, wenn sich die Datei
// nicht oeffnen oder lesen laesst (Inhalt bleibt dann, wie er war).
Boolean Textdatei_lesen(const char* dat, std::string& Inhalt);

// Die Meldung, wenn sich dat nicht lesen laesst. Beim Protokoll nennt sie die Datei, die
// gesucht wurde: "Kein Protokoll: die Datei orbel.pro fehlt!" bzw. "Die Datei orbel.pro liess
// sich nicht lesen!"; sonst "Datei liess sich nicht oeffnen!".
std::string Lesefehlermeldung(const char* dat);

// Zeigt die Datei dat mit dem Titel Title, bis ESC, KEY_CANCEL oder Ctrl-W; danach zeigt der
// Bildschirm wieder den Ausgabebereich wi. Ist die Datei nicht lesbar, erscheint
// Lesefehlermeldung(dat).
void Protokoll_sehen(const char* dat, WINDOW* wi, const char* Title);

#endif  // ORBEL_TERMINAL_BETRACHTER_H_
