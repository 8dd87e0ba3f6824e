// Ein Syntaxfehler als Wert.
//
// Die Syntaxpruefung (language/syntaxcheck) endet beim ersten Fehler und gibt ihn zurueck;
// sie schreibt nichts. Wer prueft, schreibt die Meldung (language/syntaxcheck,
// Syntaxfehlermeldung) und meldet den Ort (der Stapellauf auf der Standardfehlerausgabe, mit
// Datei und Zeile aus Abschnitt und Index). Baut auf nichts.

#ifndef ORBEL_MODEL_SYNTAXFEHLER_H_
#define ORBEL_MODEL_SYNTAXFEHLER_H_

#include <cstddef>
#include <string>

// Die Abschnitte der Aufgabe, deren Zeilen geprueft werden.
enum class Abschnitt { Grundelemente, Praemissen, Konklusionen };

struct Syntaxfehler {
  int Code = 0;  // 1 .. 9, der Fehlertext ist FehlerListe[Code - 1] (language/katalog)
  Abschnitt Teil = Abschnitt::Grundelemente;
  size_t Index = 0;     // Stelle der Zeile in ihrem Abschnitt, ab 0 (Kommentare mitgezaehlt)
  int Nummer = 0;       // die wievielte gepruefte Zeile des Abschnitts, ab 1 (ohne Kommentare)
  std::string Wort;     // woran die Pruefung scheiterte (gross geschrieben), oder ""
  std::string Zeile;    // die Zeile, wie die Meldung sie nennt (gross geschrieben; in
                        // Grundelementen wie geschrieben, Blanks als "_")
  std::string Hinweis;  // was fehlt, fuer die Meldung mit Ort ("nach UND fehlt ein Term"), oder ""
};

#endif  // ORBEL_MODEL_SYNTAXFEHLER_H_
