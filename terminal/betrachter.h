// Der Textbetrachter fuer Protokoll und Hilfe.
//
// Protokoll_sehen zeigt eine Textdatei in einem rollbaren Fenster ueber dem Ausgabebereich:
// " S~e~hen " im Protokollmenue das Protokoll "orbel.pro", " ~H~ilfe " die Hilfedatei
// "orbel.hlp". Zeilen, die breiter sind als das Fenster, werden nicht umbrochen: Pfeil links
// und rechts rollen seitwaerts, und der Tastenhinweis sagt es. Waehrend das Protokoll gezeigt wird,
// ist sein Strom geschlossen (die Datei ist also vollstaendig) und wird danach zum Anhaengen wieder
// geoeffnet. Die Zerlegung in Bildschirmzeilen und das Rollen sind ohne Bildschirm pruefbar. Baut
// auf: datei, protokoll, bildschirm.

#ifndef ORBEL_TERMINAL_BETRACHTER_H_
#define ORBEL_TERMINAL_BETRACHTER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/typen.h"

typedef struct _win_st WINDOW;

// Eine Zeile des Texts: Bytes Anfang .. Anfang+Laenge-1 (ohne Zeilenende, auch ohne ein CR
// davor) und ihre Breite in Spalten.
struct Textzeile {
  size_t Anfang;
  size_t Laenge;
  int Spalten;
};

// Zerlegt text an den Zeilenenden; eine letzte Zeile ohne Zeilenende zaehlt mit, wenn sie
// Zeichen hat. Die Spalten zaehlen Zeichen nach dem Gebietsschema (breite doppelt, ungueltige
// Bytes und Steuerzeichen je eine). Eine Zeile wird nicht umbrochen: was breiter ist als das
// Fenster, zeigt der Betrachter seitwaerts gerollt.
std::vector<Textzeile> Zeilen_teilen(const std::string& text);
// Was von Zeile in einem Fenster von Breite Spalten steht, dessen erste Spalte die Spalte Links
// der Zeile ist: nicht darstellbare Zeichen als "?", ein Tabulator als Blank, von einem breiten
// Zeichen, das links nur halb hereinragt, Blanks; eines, das rechts nicht ganz passt, fehlt.
std::string Ausschnitt(const std::string& Zeile, int Links, int Breite);
// Neue erste Spalte Links nach einer Taste: Pfeil rechts (Ctrl-F) und links (Ctrl-B) rollen um
// eine halbe Fensterbreite, bis die breiteste Zeile (Breitester Spalten) an den rechten Rand
// reicht bzw. bis Spalte 0; andere Tasten lassen Links stehen.
int Seitwaertsposition(int taste, int Links, int Breitester, int Breite);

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
