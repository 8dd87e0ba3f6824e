// Das Bild des Diagramms.
//
// Zeichnet das Regionendiagramm der Praemissen mit Textzeichen: bis zu sechs Grundelementen
// als Karnaugh-Tafel (die ersten Grundelemente auf die Zeilen, die uebrigen auf die Spalten,
// die Koepfe im gespiegelten Gray-Code, so dass benachbarte Zellen sich in einem Element
// unterscheiden), bis zu drei Grundelementen zusaetzlich als Kreise im Rahmen der Welt. Jede
// Region zeigt "X" (gestrichen), "*" (besternt und nicht gestrichen) oder "." (offen).
// Baut auf: liste, katalog, protokoll, zustand, diagramm.

#ifndef ORBEL_ANALYSES_BILD_H_
#define ORBEL_ANALYSES_BILD_H_

#include <string>
#include <vector>

// Mehr Grundelemente zeichnet das Bild nicht (64 Zellen sind die groesste Tafel, die auf einen
// Bildschirm passt).
constexpr int Bildelemente = 6;
// Bis zu so vielen Grundelementen kommen die Kreise dazu.
constexpr int Kreiselemente = 3;

// "Das Diagramm:": nach dem Vorspiel mit Konklusionen die Tafel, die Legende und die Kreise,
// oder bei mehr als Bildelemente Grundelementen eine Zeile, die das sagt.
void Diagrammbild();

// Die Zeilen der Tafel und der Kreise fuer das aktuelle Diagramm (ohne Zeilenende, ohne
// Blanks am Ende). Voraussetzung: Diagramm besteht, Beganz <= Bildelemente.
std::vector<std::string> Tafel();
std::vector<std::string> Kreise();

#endif  // ORBEL_ANALYSES_BILD_H_
