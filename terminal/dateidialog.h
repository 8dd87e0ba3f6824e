// Die Dateidialoge: Aufgabe laden und unter neuem Namen speichern.
//
// Speichern_als fragt nach einem Dateinamen und speichert die Aufgabe darunter; Aufgabe_laden
// zeigt die Aufgabendateien des Arbeitsverzeichnisses (regulaere Dateien auf ".orb" oder
// ".ORB", nach Namen sortiert), laesst eine waehlen oder einen Namen tippen und laedt sie.
// Beide teilen ein Namensfeld von 13 sichtbaren Spalten: anfangs im Ueberschreibmodus, und das
// erste angenommene Zeichen ersetzt den Vorschlag. Ein Name ohne Punkt erhaelt ".orb".
//
// Nichts geht dabei verloren: gespeichert wird mit Speichere_Aufgabe (erst eine Hilfsdatei,
// die dann die alte Datei ersetzt); misslingt es, sagt es eine Meldung, und die Aufgabe gilt
// weiter als ungespeichert. Eine andere vorhandene Datei wird erst nach Rueckfrage
// ueberschrieben, ebenso die Datei, aus der eine unvollstaendige Aufgabe kam; ungespeicherte
// Aenderungen werden erst nach Rueckfrage durch Laden ersetzt, und eine Datei, die sich nicht
// lesen laesst, laesst die aktuelle Aufgabe unberuehrt.
//
// Namensfeld und Dateiliste (Zustand und Tasten) sind ohne Bildschirm pruefbar.
// Baut auf: liste, mystring, katalog, zustand, aufgabe, start, bildschirm, menue.

#ifndef ORBEL_TERMINAL_DATEIDIALOG_H_
#define ORBEL_TERMINAL_DATEIDIALOG_H_

#include <string>
#include <vector>

#include "foundation/typen.h"

typedef struct _win_st WINDOW;

// Hoechstens so viele Zeichen nimmt das Namensfeld beim Tippen an.
constexpr int NAMENSLAENGE = 79;
// Sichtbare Spalten des Namensfelds.
constexpr int FELDBREITE = 13;
// Sichtbare Zeilen der Dateiliste.
constexpr int LISTENZEILEN = 11;
// Die Frage, bevor " Speichern " oder " Speichern als " die Datei ueberschreibt, aus der eine
// unvollstaendige Aufgabe kam (Aufgabe_fehlt): sie hielte danach weniger, als darin stand.
inline constexpr char Unvollstaendig_frage[] = "Keine vollstaendige Aufgabe: Datei ueberschreiben?";

// Der Schluss der Frage, bevor eine schreibgeschuetzte Datei (Schreibgeschuetzt) ersetzt wird:
// "Datei <Name> ist schreibgeschuetzt! Trotzdem ersetzen?". Die neue Datei behaelt die Rechte.
inline constexpr char Schreibschutz_frage[] = " ist schreibgeschuetzt! Trotzdem ersetzen?";

// Ist Name schreibgeschuetzt, fragt es; wahr, wenn Enter das Ersetzen bestaetigt oder die
// Datei nicht geschuetzt ist.
Boolean Schreibschutz_bestaetigt(const char* Name);

// Wahr fuer 'A'..'Z', 'a'..'z', '0'..'9', '.', '_' und '-': die einzigen Zeichen, mit denen
// sich ein Dateiname tippen laesst (also nur Namen im Arbeitsverzeichnis).
Boolean Valid_Char(int ch);

// Das Namensfeld. Invariante: 0 <= Counter <= Laenge von Text, und Anfang <= Counter <=
// Anfang + FELDBREITE - 1 (der Cursor ist sichtbar).
struct Namensfeld {
  std::string Text;      // der Name, der bearbeitet wird
  int Counter = 0;       // Cursor im Text
  int Anfang = 0;        // erste gezeigte Spalte des Texts
  Boolean Ins = false;   // Einfuegen; sonst Ueberschreiben
  Boolean First = true;  // der Text ist noch der Vorschlag
};

enum class Feldende { Weiter, Angenommen, Abgebrochen };

// Legt einen Vorschlag ins Feld: Cursor hinter den Text, so gerollt, dass er sichtbar ist;
// First wird wahr, Ins bleibt.
void Feld_setzen(Namensfeld& F, const std::string& Text);
// Fuehrt eine Taste des Namensfelds aus (127 und KEY_BACKSPACE gelten als Backspace 8,
// KEY_ENTER als Enter 10).
Feldende Feldtaste(Namensfeld& F, int taste);
// Der angenommene Name: ohne Punkt mit ".orb" dahinter.
std::string Name_vervollstaendigen(const std::string& Text);

// Die Dateiliste des Ladedialogs.
struct Dateiliste {
  std::vector<std::string> Namen;  // die Aufgabendateien, sortiert
  int Zeile = 0;                   // die gewaehlte Zeile
  int Anfang2 = 0;                 // erste gezeigte Zeile
};

// Die Aufgabendateien im Verzeichnis (regulaere Dateien, auch ueber einen Verweis, deren Name
// auf ".orb" oder ".ORB" endet), nach Namen sortiert; leer, wenn es sich nicht lesen laesst.
std::vector<std::string> Aufgabendateien(const char* Verzeichnis);
// Waehlt den Namen Aktuell (sonst den ersten) und rollt so, dass er sichtbar ist.
void Liste_anfangen(Dateiliste& L, std::vector<std::string> Namen, const std::string& Aktuell);
// KEY_UP, Ctrl-P, KEY_DOWN und Ctrl-N waehlen den vorigen bzw. naechsten Namen; gibt wahr
// zurueck, wenn sich die Wahl geaendert hat. Andere Tasten tun nichts.
Boolean Listentaste(Dateiliste& L, int taste);

// Laedt die Aufgabendatei Name anstelle der aktuellen Aufgabe (wie Aufgabe_loeschen, dann
// Lade_Aufgabe). Ist sie keine regulaere Datei oder laesst sie sich nicht oeffnen oder lesen,
// gibt es false zurueck, und die aktuelle Aufgabe bleibt ganz, wie sie war.
Boolean Aufgabe_einlesen(const char* Name);

// Der Speicherdialog mit dem Vorschlag Vorschlag; angenommen wird der Name nach Vorschlag
// geschrieben und die Aufgabe darunter gespeichert; gelingt das, ist er der Name der
// aktuellen Aufgabe.
void Speichern_als(WINDOW* wi, char*& Vorschlag, const char* Title);
// Der Ladedialog; Aktuelle_Datei ist der Name der aktuellen Aufgabe. Nach dem Laden folgen Modus,
// Statuszeile und Modusmenue der Moduszeile der Datei.
void Aufgabe_laden(WINDOW* wi, const char* Aktuelle_Datei, const char* Title);

#endif  // ORBEL_TERMINAL_DATEIDIALOG_H_
