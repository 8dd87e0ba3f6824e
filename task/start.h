// Programmrahmen: Start, Befehlszeile, Stapellauf, Moduswechsel und Vorspiel der Analysen.
//
// Aller Zustand ist global und lebt den ganzen Lauf. Init_Prog legt die neun globalen Listen
// an, Datenstrukturen_loeschen (aufgabe) zerstoert sie. Baut auf: liste, katalog,
// syntaxcheck, aufgabe, protokoll, diagramm, die Analysen und menue.

#ifndef ORBEL_TASK_START_H_
#define ORBEL_TASK_START_H_

#include <cstdint>

#include "foundation/typen.h"

class List;

extern Boolean Parameter;      // Stapellauf: nichts auf den Bildschirm, Praemissenliste
extern Boolean Terminalset;    // der Dialog soll starten
extern Boolean changes;        // Aufgabe seit dem letzten Vorspiel geaendert
extern int32_t Fehler;         // Code des letzten Syntaxfehlers, 0 = keiner
extern int32_t Modusnummer;    // 0 KRT, 1 SWD, 2 ALG
extern int32_t Analysenummer;  // Bitmenge der Analysen des Stapellaufs
extern int32_t AllgemPrae;     // Zahl der allgemeinen Praemissen
extern int32_t PartikPrae;     // Zahl der partikulaeren Praemissen
extern int32_t IndiviPrae;     // Zahl der individuellen Praemissen
extern int32_t error;          // Ergebnis der letzten Dateiloeschung; nie ausgewertet

extern List* GrundelementeZwischenListe;  // angenommene Grundelemente
extern List* GrundelementeListe;          // benutzte Grundelemente in Reihenfolge
extern List* PraemissenListe;             // zerlegte Praemissen (Urteile)
extern List* KonklusionenListe;           // zerlegte Konklusionen (Urteile)
extern List* MaskenListe;                 // Elementmaske je Praemisse (Feldnummer)
extern List* GrListe;                     // Grundelementzeilen
extern List* PrListe;                     // Praemissenzeilen
extern List* KlListe;                     // Konklusionenzeilen
extern List* KoListe;                     // Kommentarzeilen

// Das ganze Programm; gibt den Endestatus zurueck: 0, oder 1 nach einem Stapellauf, dessen
// Protokoll nicht angelegt oder geschrieben werden konnte. --help, -h und --version werden
// beantwortet, ohne dass sonst etwas geschieht.
int Orbel_Main(int argc, char** argv);

// Wertet die Argumente nach dem Programmnamen aus ("/c" "-c", "/t" "-t", Aufgabendateien)
// und leitet danach Modusnummer aus ModusStr ab. Voraussetzung: Init_Prog und InitStrings.
void Befehlszeile(int argc, char** argv);

// Leitet Modusnummer aus ModusStr ab: es gilt der letzte passende Modusname; passt keiner,
// bleibt der Modus.
void Modus_aus_Moduszeile();

// Bitmenge der Analysen, die eine Analysezeile nennt: 16 Konklusionentest, 8 ausfuehrliche
// Analyse, 4 Deduktion, 2 Widerspruchs- bzw. Tautologietest (Names[3], je Modus), 1
// ueberfluessige Praemissen.
int32_t Analysen_der_Zeile(const char* Analysezeile);

// Der Stapellauf: die Analysen der Analysezeile AnalyseStr, hoechstes Bit zuerst.
void Stapellauf();

// Einmalige Vorbereitung: Speicherbehandlung, Listen, altes "orbel.pro" loeschen.
void Init_Prog();

// Macht die Schluesselworttabellen des Modus Modusnummer zu den aktiven.
void Moduseinstellung();

// Erste Haelfte des Vorspiels: leert die abgeleiteten Listen und prueft Grundelemente und
// Praemissen; im Stapellauf folgt die Liste der Praemissen.
void Vorspiel();

// Das ganze Vorspiel einer Analyse: Vorspiel bei changes, bei mitKonklusionen die
// Konklusionen, dann bei Bedarf Vorspiel2. Gibt true zurueck, wenn die Analyse
// weiterlaufen darf (Fehler == 0).
Boolean Analysevorspiel(Boolean mitKonklusionen);

#endif  // ORBEL_TASK_START_H_
