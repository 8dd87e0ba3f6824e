// Fortschritt langer Arbeit.
//
// Die Logik meldet hier, wie weit eine lange Rechnung ist (erledigt von gesamt); angezeigt wird
// das weiter oben (eine Zeile auf der Standardfehlerausgabe des Stapellaufs, die Statuszeile
// des Bildschirmprogramms), von dem, der sich mit Fortschritt_anzeigen angemeldet hat. Ohne
// Anmeldung geschieht nichts. Wer eine Arbeit beginnt (eine Analyse), nennt ihren Namen;
// gezeigt wird erst, wenn sie laenger als eine Sekunde laeuft, und dann hoechstens alle 100 ms.
// Meldungen kommen auch aus Arbeit, die keine Zeilen schreibt (Zaehlen, Suchen).
//
// Eine Arbeit aus Teilen (die Konklusionen der ausfuehrlichen Analyse) oeffnet je Teil einen
// Fortschrittsabschnitt: was darin gemeldet wird (etwa die Ebenen einer Suche oder ein Lauf
// ueber alle Regionen), zaehlt als Anteil dieses Teils: der gezeigte Anteil bleibt so im Teil.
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
// Erledigt von Gesamt Schritten des laufenden Abschnitts sind getan; Gesamt > 0.
void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt);
// Ohne neuen Stand: ruft Nachsehen (hoechstens alle 20 ms) und zeigt den letzten Stand, sobald
// die Arbeit eine Sekunde laeuft. Lange Schleifen rufen es ueber Abgebrochen (abbruch).
void Fortschritt_puls();
// Die Arbeit ist zu Ende; eine Anzeige verschwindet.
void Fortschritt_beenden();
// Was waehrend langer Arbeit nebenher geschehen soll (das Protokoll schreibt aus, was es
// puffert): Fortschritt_melden und Fortschritt_puls rufen es hoechstens alle 200 ms, auch ohne
// Anzeige. Null meldet ab.
void Fortschritt_nebenher(void (*Arbeit)());

// Solange er lebt, ist der laufende Abschnitt der Teil Teil (ab 0) von Teile gleichen Teilen
// des umgebenden; beim Ende gilt der Teil als erledigt. Abschnitte schachteln sich.
class Fortschrittsabschnitt {
 public:
  Fortschrittsabschnitt(uint64_t Teil, uint64_t Teile);
  ~Fortschrittsabschnitt();
  Fortschrittsabschnitt(const Fortschrittsabschnitt&) = delete;
  Fortschrittsabschnitt& operator=(const Fortschrittsabschnitt&) = delete;

 private:
  double Anfang_vorher;
  double Breite_vorher;
};

#endif  // ORBEL_FOUNDATION_FORTSCHRITT_H_
