// Protokoll und Ausgabe.
//
// Das Ziel des Berichts (foundation/bericht, Schreibe): im Dialog der Ausgabebereich (den der
// Bildschirm mit Bildschirm_anmelden anmeldet), bei aktivem Protokoll zusaetzlich das Ende von
// "orbel.pro". Was gepuffert ist, kommt am Ende einer Zeile in die Datei, wenn das letzte
// Ausschreiben 200 ms her ist, und sonst nebenher waehrend langer Rechnungen (fortschritt): ein
// langer Lauf zeigt seinen Bericht waehrenddessen. Hier liegt auch die einzige Behandlung von
// Speichermangel. Baut auf: bericht, datei, abbruch, fortschritt, katalog, zustand.

#ifndef ORBEL_TASK_PROTOKOLL_H_
#define ORBEL_TASK_PROTOKOLL_H_

#include "foundation/bericht.h"
#include "foundation/datei.h"
#include "foundation/typen.h"

// Der Name der Protokolldatei im Arbeitsverzeichnis.
inline constexpr char ProtokollDatei[] = "orbel.pro";

// Der Bildschirm meldet sich beim Aufbau hier an: Ausgabe bekommt ausserhalb des Stapellaufs
// jeden Text von Schreibe, Notende stellt bei Speichermangel das Terminal wieder her. Ohne
// Anmeldung (Stapellauf, Tests) geht nichts auf einen Bildschirm. Null meldet ab.
void Bildschirm_anmelden(void (*Ausgabe)(const char* text), void (*Notende)());

// Oeffnet das Protokoll, falls es nicht offen ist; eine neue Datei beginnt mit dem Banner. Neu
// angelegt wird "orbel.pro" nur, wo es nichts gibt (auch keinen Verweis); fortgesetzt wird nur
// die gewoehnliche Datei, die dieser Lauf angelegt hat, keine andere und kein symbolischer
// Verweis; sonst bleibt die Datei unberuehrt. Gibt false zurueck, wenn sich die Datei nicht anlegen
// oder oeffnen liess: Protokoll ist trotzdem wahr (der Stapellauf meldet den Verlust am Ende); das
// Bildschirmprogramm sagt es dem Benutzer und schaltet das Protokoll wieder aus.
Boolean Protokoll_aktivieren();
// Schliesst das Protokoll, falls es offen ist.
void Protokoll_beenden();
// Entfernt den Eintrag "orbel.pro" im Arbeitsverzeichnis (einen Verweis selbst, nie ein
// Verzeichnis); das Protokoll muss dazu geschlossen sein. Ein Fehlschlag zaehlt nicht.
void Protokolldatei_loeschen();
// Wahr, wenn unter "orbel.pro" etwas anderes als ein Verzeichnis liegt (nach dem Loeschen beim
// Start: ein altes Protokoll, das sich nicht entfernen liess).
Boolean Altes_Protokoll_liegt();
// Schliesst die Datei des eingeschalteten Protokolls, damit sie alles enthaelt (zum Lesen im
// Betrachter); Protokoll bleibt wahr, geschrieben werden darf erst wieder nach
// Protokoll_fortsetzen, das sie zum Anhaengen oeffnet (wie Protokoll_aktivieren nur eine
// gewoehnliche Datei des Benutzers, keinen Verweis). Was dabei misslingt, merkt sich
// Protokollverlust. Ohne eingeschaltetes Protokoll tun beide nichts.
void Protokoll_unterbrechen();
void Protokoll_fortsetzen();

// Ein Lauf sperrt das Arbeitsverzeichnis, bevor er "orbel.pro" loescht, und haelt die Sperre
// bis Lauf_freigeben (spaetestens bis zum Ende des Prozesses). Haelt ein anderer Lauf sie,
// wartet Lauf_sperren bis zu SPERRWARTEZEIT_MS und meldet dann Belegt. Laesst sich das
// Verzeichnis gar nicht sperren (kein Lesezugriff, ein Dateisystem ohne Sperren), meldet es
// Unmoeglich: ohne Sperre laeuft kein Lauf.
constexpr int SPERRWARTEZEIT_MS = 3000;
enum class Sperrergebnis { Gesperrt, Belegt, Unmoeglich };
Sperrergebnis Lauf_sperren();
void Lauf_freigeben();
Boolean Protokollfehler();
// Schreibt aus, was vom Protokoll noch gepuffert ist; false, wenn das Protokoll an ist und
// dabei oder vorher etwas nicht in die Datei kam (auch: die Datei ist nicht mehr offen).
Boolean Protokoll_in_Ordnung();

// Wird bei erschoepftem Speicher gerufen: Meldung, Speicherfehler, Ende mit Status -1.
[[noreturn]] void Speicherfehlerbehandlung();

#endif  // ORBEL_TASK_PROTOKOLL_H_
