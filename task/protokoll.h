// Protokoll und Ausgabe.
//
// Alle Ausgaben der Logik gehen durch Schreibe: im Dialog in den Ausgabebereich (den der
// Bildschirm mit Bildschirm_anmelden anmeldet), bei aktivem Protokoll zusaetzlich ans Ende von
// "orbel.pro". Hier liegt auch die einzige Behandlung von Speichermangel. Baut auf: katalog,
// zustand.

#ifndef ORBEL_TASK_PROTOKOLL_H_
#define ORBEL_TASK_PROTOKOLL_H_

#include <fstream>

#include "foundation/typen.h"

// Der Name der Protokolldatei im Arbeitsverzeichnis.
inline constexpr char ProtokollDatei[] = "orbel.pro";

extern Boolean Protokoll;       // "orbel.pro" ist offen; nur Protokoll_aktivieren/_beenden
extern Boolean Speicherfehler;  // gesetzt, kurz bevor das Programm wegen Speichermangel endet
extern std::ofstream PAusgabe;  // das Protokoll, solange Protokoll wahr ist
extern std::ifstream PE;        // prueft nur, ob "orbel.pro" besteht

// Schreibt text unveraendert (ohne Zeilenende) auf Bildschirm und/oder Protokoll.
void Schreibe(const char* text);
// Der Bildschirm meldet sich beim Aufbau hier an: Ausgabe bekommt ausserhalb des Stapellaufs
// jeden Text von Schreibe, Notende stellt bei Speichermangel das Terminal wieder her. Ohne
// Anmeldung (Stapellauf, Tests) geht nichts auf einen Bildschirm. Null meldet ab.
void Bildschirm_anmelden(void (*Ausgabe)(const char* text), void (*Notende)());
// Kopf eines Berichts: Ueberschrift, Zeilenende, ihre Unterstreichung, Leerzeile.
void Berichtskopf(const char* Ueberschrift, const char* Unterstrich);

// Oeffnet das Protokoll, falls es nicht offen ist; eine neue Datei beginnt mit dem Banner.
// Gibt false zurueck, wenn sich die Datei nicht anlegen oder oeffnen liess: Protokoll ist
// trotzdem wahr (der Stapellauf meldet den Verlust am Ende); das Bildschirmprogramm sagt es
// dem Benutzer und schaltet das Protokoll wieder aus.
Boolean Protokoll_aktivieren();
// Schliesst das Protokoll, falls es offen ist.
void Protokoll_beenden();
// Loescht "orbel.pro", falls es besteht; das Protokoll muss dazu geschlossen sein. Ein
// Fehlschlag zaehlt nicht.
void Protokolldatei_loeschen();
// Schliesst die Datei des eingeschalteten Protokolls, damit sie alles enthaelt (zum Lesen im
// Betrachter); Protokoll bleibt wahr, geschrieben werden darf erst wieder nach
// Protokoll_fortsetzen, das sie zum Anhaengen oeffnet. Was dabei misslingt, merkt sich
// Protokollverlust. Ohne eingeschaltetes Protokoll tun beide nichts.
void Protokoll_unterbrechen();
void Protokoll_fortsetzen();
// Wahr, sobald beim Schreiben ins Protokoll etwas verloren ging (Datei nicht anlegbar,
// Schreibfehler); bleibt wahr bis zum Programmende. Der Stapellauf meldet das am Ende und
// endet dann mit einem Status ungleich 0.
extern Boolean Protokollverlust;
Boolean Protokollfehler();
// Schreibt aus, was vom Protokoll noch gepuffert ist; false, wenn das Protokoll an ist und
// dabei oder vorher etwas nicht in die Datei kam (auch: die Datei ist nicht mehr offen).
Boolean Protokoll_in_Ordnung();

// Wird bei erschoepftem Speicher gerufen: Meldung, Speicherfehler, Ende mit Status -1.
[[noreturn]] void Speicherfehlerbehandlung();

#endif  // ORBEL_TASK_PROTOKOLL_H_
