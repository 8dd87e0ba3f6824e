// Eigene Seiten grosser Felder und ein kleiner Vorrat freigegebener.
//
// Grosse Felder (die Worte grosser Regionenmengen) liegen in eigenen, an 2 MiB ausgerichteten
// Seiten des Betriebssystems, mit der Bitte um grosse Seiten (madvise MADV_HUGEPAGE). Frische
// Seiten sind null, ohne dass ein Durchgang sie beschreibt, und der Kern legt jede erst an,
// wenn ein Faden sie beruehrt. Das Anlegen kostet trotzdem: der Kern nullt jede Seite beim
// ersten Beruehren (eine virtuelle Maschine holt sie dazu oft erst vom Wirt), und das
// Zurueckgeben gibt sie Seite fuer Seite frei. Darum bleiben die zuletzt freigegebenen Seiten
// in einem Vorrat (hoechstens Vorratsplaetze Felder und Vorratsgrenze Bytes), und ein neues
// Feld derselben Groesse nimmt sie wieder: das Diagramm und die Muster seiner Programme nach
// einer Aenderung der Aufgabe, die Menge eines Terms nach der vorigen. Fehlt Speicher
// (engine/speicher), geht der Vorrat zuerst zurueck.
//
// Gedacht fuer den Hauptfaden (die Faeden der Regionenlaeufe fordern keinen Speicher an); der
// Vorrat ist trotzdem gesperrt. Baut auf: nichts.

#ifndef ORBEL_ENGINE_SEITENVORRAT_H_
#define ORBEL_ENGINE_SEITENVORRAT_H_

#include <cstddef>
#include <cstdint>

#include "foundation/typen.h"

// So viele freigegebene Felder und so viele Bytes haelt der Vorrat hoechstens.
constexpr int Vorratsplaetze = 8;
constexpr uint64_t Vorratsgrenze = uint64_t{256} << 20;

// Eine grosse Seite (x86-64, aarch64 mit 4-KiB-Seiten): so weit werden eigene Seiten
// ausgerichtet und gerundet.
constexpr size_t Grosse_Seite = size_t{2} << 20;

// Seiten fuer Laenge Bytes (ein Vielfaches von Grosse_Seite, siehe Seitenlaenge) aus dem
// Vorrat, oder null, wenn er keine dieser Laenge hat. Sie halten, was ihr letztes Feld schrieb.
void* Seiten_aus_dem_Vorrat(size_t Laenge);
// Frische Seiten fuer Laenge Bytes, null; null, wenn das Betriebssystem keine gibt.
void* Frische_Seiten(size_t Laenge);
// Bytes auf Grosse_Seite gerundet.
constexpr size_t Seitenlaenge(size_t Bytes) {
  return (Bytes + Grosse_Seite - 1) / Grosse_Seite * Grosse_Seite;
}
// Gibt Seiten zurueck, die Seiten_aus_dem_Vorrat oder Frische_Seiten lieferten: in den Vorrat oder
// ans Betriebssystem.
void Seiten_zurueckgeben(void* Feld, size_t Laenge);
// Gibt den Vorrat ans Betriebssystem zurueck; liefert, ob er etwas hielt.
Boolean Seitenvorrat_leeren();
// Bytes im Vorrat.
uint64_t Seitenvorrat_Bytes();

// Solange behalten gilt, gehen keine Seiten mehr ans Betriebssystem zurueck: kurz vor dem
// Ende des Prozesses nimmt es sie ohnehin, in einem Zug, statt Seite fuer Seite (die
// Leckpruefung sieht solche Seiten nicht).
void Seiten_behalten(Boolean behalten);

#endif  // ORBEL_ENGINE_SEITENVORRAT_H_
