// Was ein Bild des Diagramms zeigt.
//
// Das Textbild (bild) und das SVG-Bild (bildsvg) zeichnen dasselbe: die Grundelemente, je
// Region, ob sie gestrichen ist, und je partikulaerer oder individueller Praemisse ihren Stern
// mit der Nummer der Praemisse (wie in "Die Praemissen:") und den Regionen, in denen das
// verlangte Ding liegen kann. Bildinhalt_lesen holt das aus Aufgabe und Diagramm; danach
// rechnen beide Bilder nur noch auf diesem Wert. Wie viel ein Bild hoechstens zeigt, steht in
// bericht (BILDSTERNE). Baut auf: modell, katalog, diagramm, urteilsausgabe, bericht.

#ifndef ORBEL_ANALYSES_BILDINHALT_H_
#define ORBEL_ANALYSES_BILDINHALT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/typen.h"

class Regionendiagramm;
struct Modell;

// Der Stern einer partikulaeren Praemisse (ein Ding liegt in einer seiner freien Regionen) oder
// eines Individualbegriffs (das Individuum liegt in genau einer davon).
struct Bildstern {
  int Praemisse = 0;               // Nummer der Praemisse, ab 1
  Boolean Individuum = false;      // Stern eines Individualbegriffs
  std::string Name;                // beim Individuum sein Term, sonst leer
  std::vector<uint64_t> Frei;      // die nicht gestrichenen Regionen des Sterns, aufsteigend
  std::vector<uint64_t> Regionen;  // alle Regionen des Sterns, aufsteigend

  // Alle Regionen des Sterns sind gestrichen: die Praemissen widersprechen einander.
  Boolean Widerspruechlich() const { return Frei.empty(); }
};

struct Bildinhalt {
  int Modus = 0;                    // 0 KRT, 1 SWD, 2 ALG
  std::string Modusname;            // "BEGRIFFSLOGIK (KRT)", ...
  std::string Titel;                // erste Zeile des Kommentars
  std::string Verneinung;           // Verneinung des Modus ohne Blank: "NICHT-", "-"
  std::vector<std::string> Namen;   // Grundelemente; Bit k einer Region ist Namen[k]
  std::vector<Boolean> Gestrichen;  // je Region (2^Namen.size() Eintraege)
  // Die Sterne der ersten BILDSTERNE Praemissen mit Stern (bericht), in ihrer Reihenfolge.
  std::vector<Bildstern> Sterne;
  // Die Sterne danach: ihre Zahl, wie viele davon ganz in gestrichenen Regionen liegen, und je
  // Region, wie viele dort frei sind (leer, wenn es keine weiteren gibt).
  uint64_t Weitere_Sterne = 0;
  uint64_t Weitere_widerspruechlich = 0;
  std::vector<uint64_t> Weitere_in;
  // Der Text der Praemissen, wie ihn das Protokoll zeigt, bis zur Grenze eines
  // Berichtsabschnitts (BERICHTSZEILEN Zeilen oder BERICHTSBYTES Bytes), und wie viele danach
  // fehlen.
  std::vector<std::string> Praemissen;
  uint64_t Weitere_Praemissen = 0;

  uint64_t Regionenzahl() const { return uint64_t{1} << Namen.size(); }
  // Das Element k (ab 0) schlicht oder verneint: "A", "NICHT- A".
  std::string Literal(size_t k, Boolean ein) const;
  // Die Sterne, die in Region r frei sind, in Praemissenordnung.
  std::vector<const Bildstern*> Sterne_in(uint64_t r) const;
  // So viele der weiteren Sterne sind in Region r frei.
  uint64_t Weitere_in_Region(uint64_t r) const { return Weitere_in.empty() ? 0 : Weitere_in[r]; }
};

// Der Hinweis zu einem Stern, dessen Regionen alle gestrichen sind (ohne Zeilenende).
std::string Widerspruchshinweis(const Bildstern& S);
// Die Schlusszeile zu den Sternen, die das Bild nicht zeigt (ohne Zeilenende); leer, wenn es
// alle zeigt.
std::string Sterngrenzhinweis(const Bildinhalt& B);

// Liest den Inhalt aus dem Modell der Aufgabe und dem Diagramm D seiner Praemissen.
// Voraussetzung: D hat hoechstens Hoechstelemente Grundelemente.
constexpr int Hoechstelemente = 8;
Bildinhalt Bildinhalt_lesen(const Modell& M, const Regionendiagramm& D);

#endif  // ORBEL_ANALYSES_BILDINHALT_H_
