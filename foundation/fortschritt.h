// Fortschritt langer Arbeit.
//
// Die Logik meldet hier, wie weit eine lange Rechnung ist (erledigt von gesamt); angezeigt wird
// das weiter oben (eine Zeile auf der Standardfehlerausgabe des Stapellaufs, die Statuszeile
// des Bildschirmprogramms), von dem, der sich mit Fortschritt_anzeigen angemeldet hat. Ohne
// Anmeldung geschieht nichts. Wer eine Arbeit beginnt (eine Analyse), nennt ihren Namen;
// gezeigt wird erst, wenn sie laenger als eine Sekunde laeuft, und dann hoechstens alle 100 ms.
// Meldungen kommen auch aus Arbeit, die keine Zeilen schreibt (Zaehlen, Suchen).
// Gemeldet wird nur aus dem Hauptfaden. Baut auf nichts.

#ifndef ORBEL_FOUNDATION_FORTSCHRITT_H_
#define ORBEL_FOUNDATION_FORTSCHRITT_H_

#include <cstdint>

struct Fortschrittsanzeige {
  // Zeigt, dass die Arbeit Was zu Erledigt von Gesamt (> 0) getan ist.
  void (*Zeigen)(const char* Was, uint64_t Erledigt, uint64_t Gesamt);
  // Nimmt die Anzeige wieder weg; nur nach einem Zeigen.
  void (*Wegnehmen)();
  // Wird, wenn nicht null, auch vor der ersten Sekunde hoechstens alle 20 ms gerufen (der
  // Dialog sieht dann nach, ob ESC die Analyse abbrechen soll).
  void (*Nachsehen)();
};

// Meldet die Anzeige an (null meldet sie ab); sie muss leben, solange sie angemeldet ist.
void Fortschritt_anzeigen(const Fortschrittsanzeige* Anzeige);
// Eine Arbeit beginnt; Was (ein fester Text) ist ihr Name.
void Fortschritt_beginnen(const char* Was);
// Erledigt von Gesamt Schritten des laufenden Teils sind getan; Gesamt > 0.
void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt);
// Die Arbeit ist zu Ende; eine Anzeige verschwindet.
void Fortschritt_beenden();

#endif  // ORBEL_FOUNDATION_FORTSCHRITT_H_
