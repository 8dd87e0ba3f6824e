// Der Zustand eines Laufs.
//
// Ein Lauf (der Stapellauf oder das Bildschirmprogramm) haelt alles, was zwischen seinen
// Schritten bleibt, in einem Wert: wie er begann, die Zeilen und Texte der Aufgabe, das
// gepruefte Modell, die Diagramme beider Maschinen und was am Ende der Endestatus meldet. Es
// gibt genau einen Lauf je Prozess, Laufstand; Zustand_zuruecksetzen (task/start) gibt ihm seine
// Grundwerte und legt die vier Zeilenlisten an, Datenstrukturen_loeschen (task/aufgabe) baut ab,
// was er besitzt. Die Analysen lesen ihn nicht: sie bekommen, was sie brauchen, im
// Analysekontext (engine/analysekontext). Wer was schreibt:
//
//   Stapelbetrieb, Dialog_verlangt  Befehlszeile und Orbel_Main (start)
//   Aufgabe_geaendert              Aufgabe_loeschen (aufgabe) und der Editor (terminal) setzen
//                                  ihn, Vorspiel2 (diagramm) loescht ihn
//   Fehler                         Syntaxcheck (syntaxcheck), Vorspiel, Analysevorspiel und
//                                  Vorspiel2 (diagramm)
//   Modusnummer                    Modus_aus_Moduszeile (start), Modusmenue (aktion)
//   GrListe, PrListe, KlListe,     Lade_Aufgabe, Aufgabe_loeschen (aufgabe), Editor und
//   KoListe                        Aufgabe_einlesen (terminal)
//   Moduszeile, Analysezeile,      InitStrings und DeleteStrings (katalog) legen sie an und
//   Dateiname, Naechster_Dateiname geben sie frei; Laden, Speichern und Dialoge schreiben sie
//   Aufgabenmodell,                Syntaxcheck und KonklusionenSyntaxcheck (syntaxcheck)
//   Syntaxfehlerstelle
//   Diagramm, Klauseldiagramm      das Vorspiel (diagramm); Diagramme_loeschen baut sie ab
//   Speicher_verweigert            Speicher_reicht (diagramm) setzt ihn, wenn eine Analyse
//                                  mangels Speicher unterbleibt; Orbel_Main (start) liest ihn
//   Diagramm_verweigert            Analysevorspiel (diagramm) setzt ihn, wenn eine Analyse
//                                  unterbleibt, die das Regionendiagramm braucht, das die
//                                  Aufgabe nicht fasst; Orbel_Main (start) liest ihn
//   Letzte_Bildablage              das Bild (task/analysen); die Statuszeile und der
//                                  Endestatus lesen sie
//
// Baut auf: typen, modell, syntaxfehler.

#ifndef ORBEL_MODEL_ZUSTAND_H_
#define ORBEL_MODEL_ZUSTAND_H_

#include <cstdint>
#include <string>

#include "foundation/typen.h"
#include "model/modell.h"
#include "model/syntaxfehler.h"

class List;
class Regionendiagramm;
class Satdiagramm;

// Was das letzte Diagrammbild mit "orbel.svg" tat, fuer die Statuszeile des Bildschirmprogramms
// und den Endestatus des Stapellaufs; leer, solange kein Bild gezeichnet wurde.
struct Bildablage {
  Boolean Gespeichert = false;     // "orbel.svg" ist geschrieben
  Boolean Fehlgeschlagen = false;  // sollte geschrieben werden, liess sich aber nicht
  std::string Pfad;                // der volle Pfad der Datei, wenn gespeichert
  std::string Meldung;             // beim Fehlschlag die Meldung (ohne Zeilenende)
};

struct Laufzustand {
  // Wie der Lauf begann.
  Boolean Stapelbetrieb = false;    // "orbel /c": nichts auf den Bildschirm, Praemissenliste
  Boolean Dialog_verlangt = false;  // das Bildschirmprogramm soll starten

  // Die Aufgabe, wie der Benutzer sie schrieb.
  int32_t Modusnummer = 0;  // 0 KRT, 1 SWD, 2 ALG
  List* GrListe = nullptr;  // Grundelementzeilen
  List* PrListe = nullptr;  // Praemissenzeilen
  List* KlListe = nullptr;  // Konklusionenzeilen
  List* KoListe = nullptr;  // Kommentarzeilen
  // Heap-Texte (katalog: InitStrings, DeleteStrings; geaendert ueber mystrcpy und seine
  // Geschwister).
  char* Moduszeile = nullptr;           // die Moduszeile der Aufgabe
  char* Analysezeile = nullptr;         // die Analysezeile der Aufgabe
  char* Dateiname = nullptr;            // der Name der aktuellen Aufgabendatei
  char* Naechster_Dateiname = nullptr;  // der einer Datei, die geladen oder gespeichert wird
  Boolean Aufgabe_geaendert = true;     // seit dem letzten Vorspiel; das Diagramm ist alt

  // Die gepruefte Aufgabe.
  int32_t Fehler = 0;               // Code des letzten Syntaxfehlers, 0 = keiner
  Modell Aufgabenmodell;            // das Modell der Aufgabe (syntaxcheck)
  Syntaxfehler Syntaxfehlerstelle;  // der erste Fehler der letzten Pruefung, solange Fehler gilt

  // Die Diagramme der Praemissen, zwischen den Analysen behalten, bis die Aufgabe sich aendert;
  // null, solange keines gebaut ist. Der Lauf besitzt sie (Diagramme_loeschen, diagramm).
  Regionendiagramm* Diagramm = nullptr;
  Satdiagramm* Klauseldiagramm = nullptr;

  // Was der Endestatus meldet.
  Boolean Speicher_verweigert = false;  // eine Analyse unterblieb: der Speicher reichte nicht
  Boolean Diagramm_verweigert = false;  // eine Analyse unterblieb: zu viele Grundelemente
  Bildablage Letzte_Bildablage;         // was das letzte Bild mit "orbel.svg" tat
};

// Der Lauf dieses Prozesses.
extern Laufzustand Laufstand;

// Die vier Zeilenlisten des Laufs, fuer Anlegen, Abbauen und Pruefen an einer Stelle.
constexpr int Zustandslisten_Zahl = 4;
extern List** const Zustandslisten[Zustandslisten_Zahl];

#endif  // ORBEL_MODEL_ZUSTAND_H_
