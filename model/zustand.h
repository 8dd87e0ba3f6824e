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
//                                  ihn, Diagramm_vorspiel (diagramm) loescht ihn
//   Fehler                         Syntaxcheck (syntaxcheck), Praemissen_vorspiel, Analysevorspiel
//   und
//                                  Diagramm_vorspiel (diagramm)
//   Modusnummer                    Modus_aus_Moduszeile (start), Modusmenue (aktion)
//   GrListe, PrListe, KlListe,     Lade_Aufgabe, Aufgabe_loeschen (aufgabe), Editor und
//   KoListe                        Aufgabe_einlesen (terminal)
//   Moduszeile, Analysezeile,      InitStrings und DeleteStrings (katalog) legen sie an und
//   Dateiname, Naechster_Dateiname geben sie frei; Laden, Speichern und Dialoge schreiben sie
//   Aufgabenmodell,                Syntaxcheck und KonklusionenSyntaxcheck (syntaxcheck)
//   Syntaxfehlerstelle
//   Diagramm, Klauseldiagramm,     das Vorspiel (diagramm); Diagramme_loeschen baut sie ab
//   Diagrammelemente
//   Speicher_verweigert            Speicher_reicht (diagramm) setzt ihn, wenn eine Analyse
//                                  mangels Speicher unterbleibt; Orbel_Main (start) liest ihn
//   Diagramm_verweigert            Analysevorspiel (diagramm) setzt ihn, wenn eine Analyse
//                                  unterbleibt, die das Regionendiagramm braucht, das die
//                                  Aufgabe nicht fasst; Orbel_Main (start) liest ihn
//   Letzte_Bildablage              das Bild (task/analysen); die Statuszeile und der
//                                  Endestatus lesen sie
//   Aufgabeneingabe, Aufgabe_...   das Laden (task/aufgabe)
//   Protokoll_offen, Protokoll...  das Protokoll (task/protokoll); Speicherfehler setzt die
//                                  Behandlung von Speichermangel dort
//
// Baut auf: typen, datei, modell, syntaxfehler.

#ifndef ORBEL_MODEL_ZUSTAND_H_
#define ORBEL_MODEL_ZUSTAND_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/datei.h"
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

// Ein Stueck, das der geladenen Datei fehlte, und wo es stehen muesste.
struct Luecke {
  const char* Was;  // die Marke ("-KOMMENTAR:-"), "die Moduszeile" oder "die Analysezeile"
  long Vor;         // die Zeile (ab 1), vor der es stehen muesste; 0: nach der letzten Zeile
};
// Alle Luecken der zuletzt geladenen Datei, in der Reihenfolge der Datei; gesetzt und
// geloescht wie Aufgabe_fehlt (Aufgabe_fehlt ist das erste Stueck). Zeilen ist die Zahl ihrer
// Zeilen; Ohne_Marke sagt, dass keine einzige Marke darin stand.
struct Ladebefund {
  std::vector<Luecke> Luecken;
  long Zeilen = 0;
  Boolean Ohne_Marke = false;
};

// Die Kodierung der Aufgabe: Latin1, wenn eine geladene Datei Bytes ueber 0x7F hatte und kein
// gueltiges UTF-8 war. Speichere_Aufgabe schreibt dann jede Zeile, die nicht so aus der Datei
// kam (etwa im Editor in UTF-8 geschrieben), in Latin-1, soweit ihre Zeichen es erlauben: die
// Datei behaelt ihre Kodierung. Lade_Aufgabe setzt es, Aufgabe_loeschen loescht es.
struct Textkodierung {
  Boolean Latin1 = false;
  std::unordered_set<size_t> Geladen;  // Streuwerte der Zeilen der Latin-1-Dateien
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

  // Was das Laden (task/aufgabe) ueber die Datei weiss.
  Dateistrom Aufgabeneingabe;  // die Aufgabendatei, nur waehrend des Ladens offen
  // Was der zuletzt geladenen Datei zur vollstaendigen Aufgabe fehlte: die erste fehlende Marke
  // ("-KOMMENTAR:-") oder Zeile ("die Moduszeile"), null, wenn nichts fehlte. Lade_Aufgabe setzt
  // es, ein gelungenes Speichern (die gespeicherte Datei ist vollstaendig) und Aufgabe_loeschen
  // loeschen es. Wer die Aufgabe ueber die Datei Dateiname speichert, aus der sie kam, fragt
  // vorher nach.
  const char* Aufgabe_fehlt = nullptr;
  Ladebefund Aufgabe_luecken;       // alle Luecken, gesetzt und geloescht wie Aufgabe_fehlt
  Textkodierung Aufgabe_kodierung;  // Lade_Aufgabe setzt sie, Aufgabe_loeschen loescht sie

  // Die gepruefte Aufgabe.
  int32_t Fehler = 0;               // Code des letzten Syntaxfehlers, 0 = keiner
  Modell Aufgabenmodell;            // das Modell der Aufgabe (syntaxcheck)
  Syntaxfehler Syntaxfehlerstelle;  // der erste Fehler der letzten Pruefung, solange Fehler gilt

  // Die Diagramme der Praemissen, zwischen den Analysen behalten, bis die Aufgabe sich aendert;
  // null, solange keines gebaut ist. Der Lauf besitzt sie (Diagramme_loeschen, diagramm).
  Regionendiagramm* Diagramm = nullptr;
  Satdiagramm* Klauseldiagramm = nullptr;
  // Die Grundelemente des zuletzt gebauten Regionendiagramms: jede Regionenmenge der Maschine
  // (engine/regionen) hat 2 hoch so viele Regionen; 0 ohne Diagramm.
  int32_t Diagrammelemente = 0;

  // Das Protokoll (task/protokoll).
  Boolean Protokoll_offen = false;  // "orbel.pro" ist offen; nur Protokoll_aktivieren/_beenden
  Dateistrom Protokollstrom;        // das Protokoll, solange Protokoll_offen wahr ist
  // Wahr, sobald beim Schreiben ins Protokoll etwas verloren ging (Datei nicht anlegbar,
  // Schreibfehler); bleibt wahr bis zum Programmende. Der Stapellauf meldet das am Ende und
  // endet dann mit einem Status ungleich 0.
  Boolean Protokollverlust = false;
  Boolean Speicherfehler = false;  // gesetzt, kurz bevor das Programm wegen Speichermangel endet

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
