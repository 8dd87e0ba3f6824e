// Abbruch der laufenden Arbeit.
//
// Ein Abbruch ist das Zeichen, mit dem die laufende Arbeit aufhoeren soll; der Rahmen gibt es
// jeder Analyse mit (ein Test kann ihr ein eigenes geben). Jede Schleife, die lange laufen kann,
// fragt Abgebrochen() und hoert auf, sobald es wahr ist. Das Zeichen des Laufs, Laufabbruch(),
// ist eines fuer den ganzen Prozess, denn ein Signalbehandler erreicht nur Globales; die
// Funktionen unten fragen und setzen es.
// Gesetzt wird der Abbruch von oben: ESC im Bildschirmprogramm (die Anzeige des Fortschritts
// sieht dort nach, hoechstens alle 20 ms, wenn Abgebrochen im Hauptfaden gerufen wird), SIGINT
// und SIGTERM im Stapellauf (aus dem Signalbehandler; Abbrechen setzt nur einen atomaren Wert),
// und von unten, wenn eine Struktur mitten in der Analyse keinen Speicher mehr bekommt.
// Wer die Arbeit gestartet hat, setzt ihn mit Abbruch_zuruecksetzen zurueck. Was eine
// abgebrochene Arbeit halb gebaut hat, darf keine spaetere Arbeit lesen: der Rahmen verwirft
// dann das Diagramm. Aus jedem Faden erlaubt. Baut auf: fortschritt.

#ifndef ORBEL_FOUNDATION_ABBRUCH_H_
#define ORBEL_FOUNDATION_ABBRUCH_H_

#include <atomic>

#include "foundation/typen.h"

enum class Abbruchgrund : int {
  Keiner = 0,
  Taste,          // ESC im Bildschirmprogramm
  Unterbrechung,  // SIGINT
  Beendigung,     // SIGTERM
  Speicher,       // eine wachsende Struktur bekam keinen Speicher mehr (engine/speicher)
};

class Abbruch {
 public:
  constexpr Abbruch() = default;
  Abbruch(const Abbruch&) = delete;
  Abbruch& operator=(const Abbruch&) = delete;

  // Bricht ab; ein frueherer Grund bleibt. Sicher in einem Signalbehandler.
  void Abbrechen(Abbruchgrund G);
  // Der Grund, Keiner ohne Abbruch; fragt nirgends nach.
  Abbruchgrund Grund() const;
  // Wahr nach einem Abbruch. Das Zeichen des Laufs sieht dabei im Hauptfaden nach ESC und haelt
  // die Anzeige des Fortschritts lebendig (Fortschritt_puls); so oft zu rufen, wie es die
  // Arbeit erlaubt.
  Boolean Abgebrochen() const;
  void Zuruecksetzen();

 private:
  std::atomic<int> Wert{static_cast<int>(Abbruchgrund::Keiner)};
};

// Das Zeichen des Laufs: ESC, SIGINT und SIGTERM setzen es.
Abbruch& Laufabbruch();

// Bricht die laufende Arbeit ab; ein frueherer Grund bleibt. Sicher in einem Signalbehandler.
void Abbrechen(Abbruchgrund Grund);
// Der Grund des Abbruchs, Keiner ohne Abbruch; fragt nirgends nach.
Abbruchgrund Abbruch_grund();
// Wahr nach einem Abbruch. Im Hauptfaden sieht es dabei nach ESC und haelt die Anzeige des
// Fortschritts lebendig (Fortschritt_puls); so oft zu rufen, wie es die Arbeit erlaubt.
Boolean Abgebrochen();
// Vergisst den Abbruch.
void Abbruch_zuruecksetzen();

#endif  // ORBEL_FOUNDATION_ABBRUCH_H_
