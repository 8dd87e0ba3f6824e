// Der gemeinsame Zustand einer Aufgabe.
//
// Die Schalter, Zaehler und Listen, die Sprache, Maschine, Analysen und Beweise lesen. Der
// Header deklariert sie, zustand.cc definiert sie mit ihren Grundwerten; der Programmrahmen
// legt sie mit Zustand_zuruecksetzen (task/start) an und baut sie mit Datenstrukturen_loeschen
// (task/aufgabe) ab. Wer was schreibt:
//
//   Parameter, Terminalset      Befehlszeile und Orbel_Main (start)
//   changes                     Aufgabe_loeschen (aufgabe) und der Editor (terminal) setzen
//                               ihn, Vorspiel2 (diagramm) loescht ihn
//   Fehler                      Syntaxcheck (syntaxcheck), Vorspiel, Analysevorspiel und
//                               Vorspiel2 (diagramm)
//   Modusnummer                 Modus_aus_Moduszeile (start), Modusmenue (aktion)
//   Speicher_verweigert         Speicher_reicht (diagramm) setzt ihn, wenn eine Analyse
//                               mangels Speicher unterbleibt; Orbel_Main (start) liest ihn
//   Diagramm_verweigert         Analysevorspiel (diagramm) setzt ihn, wenn eine Analyse
//                               unterbleibt, die das Regionendiagramm braucht, das die
//                               Aufgabe nicht fasst; Orbel_Main (start) liest ihn
//   GrListe, PrListe, KlListe,  Lade_Aufgabe, Aufgabe_loeschen (aufgabe), Editor und
//   KoListe                     Aufgabe_einlesen (terminal)
//
// Das gepruefte Modell der Aufgabe steht in Aufgabenmodell (language/syntaxcheck).
//
// Baut auf: typen.

#ifndef ORBEL_MODEL_ZUSTAND_H_
#define ORBEL_MODEL_ZUSTAND_H_

#include <cstdint>

#include "foundation/typen.h"

class List;

extern Boolean Parameter;            // Stapellauf: nichts auf den Bildschirm, Praemissenliste
extern Boolean Terminalset;          // der Dialog soll starten
extern Boolean changes;              // Aufgabe seit dem letzten Vorspiel geaendert
extern int32_t Fehler;               // Code des letzten Syntaxfehlers, 0 = keiner
extern int32_t Modusnummer;          // 0 KRT, 1 SWD, 2 ALG
extern Boolean Speicher_verweigert;  // eine Analyse unterblieb, weil der Speicher nicht reichte
extern Boolean Diagramm_verweigert;  // eine Analyse unterblieb: zu viele Grundelemente fuer sie

extern List* GrListe;  // Grundelementzeilen
extern List* PrListe;  // Praemissenzeilen
extern List* KlListe;  // Konklusionenzeilen
extern List* KoListe;  // Kommentarzeilen

// Die vier Listen oben, fuer Anlegen, Abbauen und Pruefen an einer Stelle.
constexpr int Zustandslisten_Zahl = 4;
extern List** const Zustandslisten[Zustandslisten_Zahl];

#endif  // ORBEL_MODEL_ZUSTAND_H_
