// Fortschritt langer Arbeit.
//
// Die Logik meldet hier, wie weit eine lange Rechnung ist (erledigt von gesamt); angezeigt wird
// das weiter oben (Standardfehlerausgabe des Stapellaufs, Statuszeile des Dialogs), von dem,
// der sich mit Fortschritt_anzeigen angemeldet hat. Ohne Anmeldung geschieht nichts. Gemeldet
// wird nur aus dem Hauptfaden. Baut auf nichts.

#ifndef ORBEL_FOUNDATION_FORTSCHRITT_H_
#define ORBEL_FOUNDATION_FORTSCHRITT_H_

#include <cstdint>

using Fortschrittsanzeige = void (*)(uint64_t Erledigt, uint64_t Gesamt);

// Meldet die Anzeige an (null meldet sie ab).
void Fortschritt_anzeigen(Fortschrittsanzeige Anzeige);
// Erledigt von Gesamt Schritten der laufenden Arbeit sind getan; Gesamt > 0.
void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt);

#endif  // ORBEL_FOUNDATION_FORTSCHRITT_H_
