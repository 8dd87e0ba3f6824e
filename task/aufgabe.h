// Die Aufgabendatei.
//
// Eine Aufgabe besteht aus Moduszeile (Moduszeile), Analysezeile (Analysezeile) und den vier
// Zeilenlisten KoListe, GrListe, PrListe, KlListe (Zeilenknoten je Zeile, ohne Zeilenende). Die
// Datei speichert die Zeilen unveraendert zwischen festen Markenzeilen. Baut auf: datei,
// liste, mystring, katalog, zustand, diagramm (Diagramm_loeschen).

#ifndef ORBEL_TASK_AUFGABE_H_
#define ORBEL_TASK_AUFGABE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/datei.h"
#include "foundation/typen.h"

class List;

// Groessere Aufgabendateien (256 MiB) werden gar nicht erst gelesen.
constexpr uint64_t AUFGABE_HOECHSTGROESSE = uint64_t{256} << 20;

// Liest die naechste Zeile aus Aufgabeneingabe (ohne Zeilenvorschub, ohne CRs an ihrem Ende, ohne
// NUL-Bytes; beliebig lang) als neuen Heap-Text, den der Aufrufer freigibt. Am Dateiende oder
// bei einem Lesefehler das bis dahin Gelesene, womoeglich "".
char* Zeile();

// Voraussetzung: Aufgabeneingabe ist auf der Aufgabendatei offen. Haengt die Zeilen an die vier
// Listen an (ohne sie vorher zu leeren), ersetzt Moduszeile und Analysezeile und schliesst
// Aufgabeneingabe. Stehen alle sechs Marken in ihrer Reihenfolge da, gilt jede Zeile dazwischen als
// Zeile ihres Abschnitts, auch wenn sie eine andere Marke enthaelt. Fehlt eine, ist jede Zeile
// mit einer Marke eine Markenzeile, wo sie auch steht: die Abschnitte, die da sind, werden
// gelesen, ohne -ANFANG- gilt eine Zeile mit "-MODUS:" bzw. "-ANALYSE:" als Modus- bzw.
// Analysezeile, und Aufgabe_luecken nennt, was fehlt. Gibt false zurueck und liest nichts,
// wenn sich die Datei zwar oeffnen, aber nicht lesen liess; der Aufrufer meldet das wie eine
// nicht zu oeffnende Datei.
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
// Herkunft der Analysezeile Analysezeile bzw. der Moduszeile Moduszeile; unbekannt, solange keine
// Datei sie gesetzt hat.
Herkunft Analysezeilenherkunft();
Herkunft Moduszeilenherkunft();

// Oeffnet die Aufgabendatei Name (nur eine gewoehnliche Datei bis AUFGABE_HOECHSTGROESSE,
// ohne an einer Pipe zu warten) und laedt sie mit Lade_Aufgabe. Gibt true zurueck, wenn sie
// geladen ist, auch unvollstaendig. Meldung ist danach "" oder die Meldung fuer den Benutzer
// mit Zeilenende: nicht zu oeffnen, keine gewoehnliche Datei, zu gross, oder unvollstaendig
// (dann ist sie trotzdem geladen).
Boolean Aufgabendatei_laden(const char* Name, std::string& Meldung);
// Die Meldungen ueber die unvollstaendig geladene Datei Name, je Luecke eine Zeile mit Ort
// ("halb.orb:12: Nach der letzten Zeile fehlt -ENDE-") und Zeilenende; "" wenn Aufgabe_fehlt
// null ist.
std::string Unvollstaendig_meldung(const char* Name);

// Die Hilfsdatei eines Speicherns heisst wie die Datei mit diesem Zusatz und sechs zufaelligen
// Zeichen ("a.orb.orbel-speichern-Xy12ab").
inline constexpr char HILFSDATEI_ZUSATZ[] = ".orbel-speichern-";

// Wahr, wenn Name (einem Verweis folgend) eine gewoehnliche Datei ist, die der Benutzer nicht
// schreiben darf oder die gar kein Schreibrecht hat (auch fuer root, der sie sonst ohne Frage
// ersetzte).
Boolean Schreibgeschuetzt(const char* Name);

// Schreibt die ganze Aufgabe in die Datei Dateiname: erst in eine neue Hilfsdatei mit
// zufaelligem Namen im selben Verzeichnis (HILFSDATEI_ZUSATZ), die auf die Platte gebracht wird
// und dann die alte Datei ersetzt; Hilfsdateien derselben Datei, die ein abgebrochenes
// Speichern liegen liess, entfernt es vorher; die neue Datei bekommt Rechte (und, wo der Benutzer
// sie setzen darf, Besitzer und Gruppe) der alten. Ein symbolischer Verweis bleibt Verweis; ersetzt
// wird die Datei, auf die er zeigt. Gibt false zurueck, wenn das misslang oder das Ziel keine
// gewoehnliche Datei ist; die alte Datei bleibt dann unversehrt.
Boolean Speichere_Aufgabe(const char* Dateiname);

// Leert die Aufgabe im Speicher (auch die Herkunft ihrer Zeilen) und setzt Aufgabe_geaendert.
void Aufgabe_loeschen();

// Zerstoert bei Programmende alle globalen Listen und Bitvektoren.
void Datenstrukturen_loeschen();

#endif  // ORBEL_TASK_AUFGABE_H_
