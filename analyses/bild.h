// Das Bild des Diagramms.
//
// Zeichnet das Regionendiagramm der Praemissen mit Textzeichen: bis zu sechs Grundelementen
// als Karnaugh-Tafel (die ersten Grundelemente auf die Zeilen, die uebrigen auf die Spalten,
// die Koepfe im gespiegelten Gray-Code, so dass benachbarte Zellen sich in einem Element
// unterscheiden), bis zu drei Grundelementen zusaetzlich als Kreise im Rahmen der Welt. Jede
// Region zeigt "X" (gestrichen), die Nummern der Praemissen, deren Stern in ihr frei ist ("2",
// bei einem Individualbegriff "i3"; mehrere nebeneinander; die Sterne hinter der Grenze des
// Bildes, BILDSTERNE, nur gezaehlt: "+5"), oder "." (offen). Waere die Tafel
// mit den Namen als Koepfen breiter als Zeilenbreite, tragen die Koepfe kurze Literale ("-A")
// oder die Nummern der Grundelemente, und ein Schluessel unter der Tafel sagt es. Baut auf:
// bildinhalt, katalog, bericht, zustand, diagramm.

#ifndef ORBEL_ANALYSES_BILD_H_
#define ORBEL_ANALYSES_BILD_H_

#include <string>
#include <vector>

#include "analyses/bildinhalt.h"
#include "foundation/spalten.h"
#include "model/zustand.h"

struct Analysekontext;

// Mehr Grundelemente zeichnet das Textbild nicht (64 Zellen sind die groesste Tafel, die auf
// einen Bildschirm passt).
constexpr int Bildelemente = 6;
// Bis zu so vielen Grundelementen kommen die Kreise dazu.
constexpr int Kreiselemente = 3;
// So breit darf die Tafel mit Namen als Koepfen werden.
constexpr size_t Zeilenbreite = Terminalbreite;

// "Das Diagramm:": die Tafel, die Legende und die Kreise, oder bei mehr als Bildelemente
// Grundelementen eine Zeile, die das sagt; dann das SVG-Bild in "orbel.svg" und die Zeile
// "Bild gespeichert in orbel.svg" (oder warum nicht). Ablage sagt danach, was mit der Datei
// geschah.
void Diagrammbild(const Analysekontext& K, Bildablage& Ablage);

// Das Zeichen einer Region: "X", die Marken ihrer Sterne oder ".".
std::string Marke(const Bildinhalt& B, uint64_t r);
// Was die Koepfe der Tafel zeigen: die Literale mit Namen ("NICHT- A"), wo das nicht in
// Zeilenbreite passt, kurze mit einem Strich ("-A"), und wo auch das nicht passt, die Nummern
// der Grundelemente ("-1").
enum class Kopfart { Namen, Kurz, Nummern };
Kopfart Koepfe_der_Tafel(const Bildinhalt& B);
// Der Kopf des Elements k (ab 0), schlicht (ein) oder verneint, in der Kopfart.
std::string Tafelkopf(const Bildinhalt& B, Kopfart Art, int k, Boolean ein);

// Eine Seite der Tafel: ihre Elemente (Stellen ab 0, in Listenordnung) und je Zeile bzw.
// Spalte j der Gray-Code j ^ (j >> 1). Das erste Element der Seite ist das hoechste Bit des
// Codes: es wechselt nur einmal, in der Mitte.
struct Tafelseite {
  std::vector<int> Elemente;

  size_t Laenge() const { return size_t{1} << Elemente.size(); }
  // Gilt in Zeile bzw. Spalte j das i-te Element der Seite?
  Boolean Ein(size_t j, size_t i) const;
  // Der Anteil der Regionsnummer, den Zeile bzw. Spalte j festlegt.
  uint64_t Bits(size_t j) const;
};
// Verteilt n Elemente auf Zeilen und Spalten der Tafel.
void Tafelseiten(int n, Tafelseite& Zeilen, Tafelseite& Spalten);
// Die Zeilen der Tafel, des Schluessels ihrer Koepfe (leer bei Namen) und der Kreise
// (ohne Zeilenende, ohne Blanks am Ende). Voraussetzung: B hat hoechstens Bildelemente
// Grundelemente, fuer Kreise hoechstens Kreiselemente.
std::vector<std::string> Tafel(const Bildinhalt& B);
std::vector<std::string> Tafelschluessel(const Bildinhalt& B);
std::vector<std::string> Kreise(const Bildinhalt& B);

#endif  // ORBEL_ANALYSES_BILD_H_
