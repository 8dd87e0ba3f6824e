// Der Bericht des Laufs.
//
// Alle Ausgaben der Logik gehen durch Schreibe (oder die Ausgabe Laufausgabe(), die dorthin
// schreibt). Schreibe laesst nach einem Abbruch der laufenden Arbeit (abbruch: ESC, SIGINT,
// SIGTERM) alles weg, zaehlt die Zeilen des laufenden Berichtsabschnitts und gibt den Text dann
// an das Ziel, das der Rahmen angemeldet hat (task/protokoll: Bildschirm und "orbel.pro").
// Ohne Anmeldung geht der Text nirgends hin. Baut auf: ausgabe, abbruch.

#ifndef ORBEL_FOUNDATION_BERICHT_H_
#define ORBEL_FOUNDATION_BERICHT_H_

#include <cstdint>

#include "foundation/ausgabe.h"
#include "foundation/typen.h"

// Schreibt text unveraendert (ohne Zeilenende) an das angemeldete Ziel; nichts nach einem
// Abbruch der laufenden Arbeit, bis der zurueckgesetzt ist, und nichts, was ein voller
// Berichtsabschnitt auslaesst.
void Schreibe(const char* text);
// Die Ausgabe des Laufs: was sie bekommt, schreibt Schreibe. Die Analysen schreiben ihre
// Berichte hierhin (task/analysen).
Ausgabe& Laufausgabe();
// Endet der zuletzt geschriebene (oder ausgelassene) Text nicht mit einem Zeilenende,
// schreibt es eines.
void Zeile_abschliessen();

// Das Ziel, an das Schreibe weitergibt, was es schreibt: der Text (nicht leer) und ob er mit
// einem Zeilenende endet. Null meldet ab. Der Rahmen meldet es an, bevor etwas geschrieben wird;
// zurueck kommt das bisherige Ziel.
using Berichtsziel = void (*)(const char* text, Boolean Zeilenende);
Berichtsziel Berichtsziel_anmelden(Berichtsziel Ziel);

// Die Grenze eines Berichtsabschnitts (die Liste der Belegungen des Tautologietests, die
// Deduktion, der Bericht zu einer Konklusion in der ausfuehrlichen Analyse, der Baum der
// ueberfluessigen Praemissen): hoechstens so viele Zeilen und Bytes schreibt er. Eine Zeile,
// die beginnt, wenn eine der beiden Grenzen erreicht ist, und alle danach zaehlt er nur; eine
// Schlusszeile nennt, wie viele es waren.
constexpr uint64_t BERICHTSZEILEN = 10000;
constexpr uint64_t BERICHTSBYTES = uint64_t{2} << 20;
// Die Grenze des Bildes des Diagramms (Textbild und SVG-Bild): es zeigt die Sterne der ersten
// BILDSTERNE Praemissen mit Stern; die weiteren zaehlt die Tafel je Region nur ("+n"), und
// eine Schlusszeile nennt, wie viele es sind. Die Liste der Praemissen im SVG-Bild hat die
// Grenze eines Berichtsabschnitts.
constexpr uint64_t BILDSTERNE = 100;

// Ein Berichtsabschnitt, solange das Objekt lebt; Abschnitte schachteln sich nicht (ein
// innerer ersetzt den aeusseren bis zu seinem Ende). Wurden Zeilen ausgelassen, schreibt das
// Ende die Schlusszeile "<Was> ist nach <n> Zeilen abgeschnitten: <m> weitere Zeilen
// ausgelassen." (nach einem Abbruch nicht).
class Berichtsabschnitt {
 public:
  // Was beginnt die Schlusszeile ("Der Baum").
  explicit Berichtsabschnitt(const char* Was);
  ~Berichtsabschnitt();
  Berichtsabschnitt(const Berichtsabschnitt&) = delete;
  Berichtsabschnitt& operator=(const Berichtsabschnitt&) = delete;

  // Die Grenze ist erreicht: was jetzt noch geschrieben wird, zaehlt nur. Wer viel Arbeit in
  // eine Zeile steckt, zaehlt dann mit Auslassen, statt sie zu bilden.
  Boolean Voll() const;
  // Zaehlt Zeilen weitere Zeilen als ausgelassen, ohne sie zu schreiben.
  void Auslassen(uint64_t Zeilen);
  // Die Zaehlung endete vor dem Ende des Abschnitts (zu teuer): die Schlusszeile nennt dann
  // "mindestens <m> weitere Zeilen ausgelassen (Zaehlung vorzeitig beendet)".
  void Zaehlung_beendet();
  uint64_t Geschrieben() const { return Zeilen; }
  uint64_t Ausgelassen() const { return Weggelassen; }

 private:
  friend void Schreibe(const char* text);
  // Nimmt text auf; false, wenn er nicht geschrieben werden soll.
  Boolean Aufnehmen(const char* text, size_t Laenge);

  const char* Was;
  Berichtsabschnitt* Aeusserer;
  uint64_t Zeilen = 0;
  uint64_t Bytes = 0;
  uint64_t Weggelassen = 0;
  Boolean Auslassend = false;
  Boolean Vollstaendig = true;
};
// Kopf eines Berichts nach A: Ueberschrift, Zeilenende, ihre Unterstreichung, Leerzeile.
void Berichtskopf(Ausgabe& A, const char* Ueberschrift, const char* Unterstrich);
// Dasselbe in die Ausgabe des Laufs.
void Berichtskopf(const char* Ueberschrift, const char* Unterstrich);

#endif  // ORBEL_FOUNDATION_BERICHT_H_
