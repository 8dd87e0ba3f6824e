// Programmrahmen: Start, Befehlszeile, Stapellauf und Moduswechsel.
//
// Aller Zustand ist global und lebt den ganzen Lauf; er steht in zustand, definiert wird er
// hier. Init_Prog legt die vier globalen Zeilenlisten an (Zustand_zuruecksetzen),
// Datenstrukturen_loeschen (aufgabe) zerstoert sie. Baut auf: zustand, liste,
// mystring, katalog, aufgabe, protokoll, diagnose, diagramm, konklusionentest, die Analysen,
// ausfuehrlich und kurzbeweis.

#ifndef ORBEL_TASK_START_H_
#define ORBEL_TASK_START_H_

#include <cstdint>

#include "foundation/typen.h"
#include "model/zustand.h"

// Das ganze Programm; gibt den Endestatus zurueck. Ein Stapellauf endet mit 0, wenn alle
// verlangten Analysen liefen; mit 1, wenn eine Aufgabendatei sich nicht oeffnen oder lesen
// liess oder das Protokoll nicht angelegt oder geschrieben werden konnte; sonst mit 2, wenn
// eine verlangte Analyse nicht lief (keine Aufgabe, eine Marke fehlt, ein unbekannter Modus,
// ein unbekannter Name in der Analysezeile oder gar keiner, ein Syntaxfehler, ein zu grosses
// Diagramm, zu wenig Speicher). Das
// Bildschirmprogramm endet mit 0, ohne Terminal (Standardein- oder -ausgabe) mit 2, mit einem
// Terminal, das sich nicht einrichten laesst (Dialog gibt false zurueck), mit 1. Haelt ein
// anderer Lauf das Arbeitsverzeichnis gesperrt oder laesst es sich nicht sperren
// (Lauf_sperren), endet jeder Lauf mit 1, ohne "orbel.pro" anzuruehren; ebenso ein Stapellauf,
// wenn sich ein altes "orbel.pro" nicht loeschen liess. SIGXFSZ ist ignoriert: eine Grenze der
// Dateigroesse laesst das Schreiben scheitern wie eine volle Platte. SIGINT und SIGTERM
// unterbrechen einen Stapellauf (abbruch): er schreibt eine Schlusszeile und endet mit 130 bzw.
// 143. --help, -h und --version
// werden beantwortet, ohne dass sonst etwas geschieht. Ohne "/c" laeuft Dialog, das
// Bildschirmprogramm (main uebergibt es); der Rahmen selbst kennt den Bildschirm nicht.
int Orbel_Main(int argc, char** argv, Boolean (*Dialog)());

// Wahr, wenn die Argumente einen Stapellauf verlangen: der letzte der Schalter "/c" "-c"
// "/t" "-t" ist "/c" oder "-c". Liest nur die Argumente.
Boolean Stapellauf_verlangt(int argc, char** argv);

// Wertet die Argumente nach dem Programmnamen aus ("/c" "-c", "/t" "-t", auch gross
// geschrieben, Aufgabendateien) und leitet danach Modusnummer aus Moduszeile ab; gibt zurueck,
// ob die Moduszeile einen Modus nennt. Voraussetzung: Init_Prog und InitStrings. Eine Datei,
// die sich nicht laden liess oder der etwas fehlte, und ein Argument, das nichts bedeutet,
// ergeben Startmeldungen (diagnose).
Boolean Befehlszeile(int argc, char** argv);

// Leitet Modusnummer aus Moduszeile ab, ohne Ruecksicht auf Gross- und Kleinschreibung: es gilt
// der letzte passende Modusname. Gibt false zurueck, wenn keiner passt; der Modus bleibt dann.
Boolean Modus_aus_Moduszeile();

// Wahr, wenn die Zeile (Modus- oder Analysezeile) den Namen enthaelt, ohne Ruecksicht auf Gross-
// und Kleinschreibung. Name ist gross geschrieben.
Boolean Zeile_nennt(const char* Zeile, const char* Name);

// Bitmenge der Analysen, die eine Analysezeile nennt (gross oder klein geschrieben): 16
// Konklusionentest, 8 ausfuehrliche Analyse, 4 Deduktion, 2 Widerspruchs- bzw.
// Tautologietest (Names[3], je Modus), 1 ueberfluessige Praemissen.
int32_t Analysen_der_Zeile(const char* Analysezeile);

// Der Stapellauf: die Analysen der Analysezeile Analysezeile, hoechstes Bit zuerst; danach die
// Analysen von Zusatznamen (Bild des Diagramms, Gegenbeispiele, kurze Beweise), die die Zeile
// nennt.
void Stapellauf();

// Setzt den Zustand einer Aufgabe auf den Anfang eines Laufs: die Schalter und Zaehler von
// model/zustand auf ihre Grundwerte, die vier Listen neu und leer (bestehende werden zerstoert),
// dazu die Laufwerte anderer Module (ein leeres Modell, kein Diagramm, Diagrammelemente 0, die
// Geometrie der Bitvektoren, kein Speicher- oder Protokollfehler). Kataloge,
// Protokolldatei und Bildschirm bleiben, wie sie sind.
void Zustand_zuruecksetzen();

// Einmalige Vorbereitung: Speicherbehandlung, Zustand_zuruecksetzen, altes "orbel.pro"
// loeschen.
void Init_Prog();

// Macht die Schluesselworttabellen des Modus Modusnummer zu den aktiven.
void Moduseinstellung();

#endif  // ORBEL_TASK_START_H_
