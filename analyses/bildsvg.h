// Das Diagramm als SVG-Bild.
//
// Zeichnet einen Bildinhalt (bildinhalt) als SVG-Dokument in UTF-8: bis zu drei Grundelementen
// ueberlappende Kreise, bei vier die vier Ellipsen, in denen jede der 16 Regionen eine
// zusammenhaengende Flaeche ist, bei fuenf bis acht die Gray-Code-Tafel des Textbilds mit
// Koepfen auf beiden Seiten. Gestrichene Regionen sind hellgrau mit Schraffur (auch schwarz
// auf weiss lesbar), offene weiss. Ein Stern ist ein "x" mit der Nummer seiner Praemisse, wie
// im Unterricht: wo zwei seiner freien Regionen eine Grenze teilen, steht ein x fuer beide auf
// der Linie zwischen ihnen, in jeder weiteren freien Region eines in ihrer Mitte, und die x
// eines Sterns verbindet eine Linie; ein Stern ganz auf gestrichenen Regionen ist rot und
// bekommt einen Hinweis; ein Individuum ist ein Punkt mit seinem Namen (mehrere verbundene, wo
// es in mehreren Regionen liegen kann, ebenso auf Grenzen gelegt). Darueber stehen
// die erste Zeile des Kommentars als Titel und der Modus, darunter die nummerierten
// Praemissen; Schlusszeilen nennen, was hinter den Grenzen des Bildinhalts blieb. Texte sind fuer
// XML maskiert; die viewBox laesst das Bild skalieren. Baut auf: bildinhalt, bild (Koepfe und
// Schluessel der Tafel), datei.

#ifndef ORBEL_ANALYSES_BILDSVG_H_
#define ORBEL_ANALYSES_BILDSVG_H_

#include <string>
#include <vector>

#include "analyses/bildinhalt.h"

// Der Name der Bilddatei im Arbeitsverzeichnis.
inline constexpr char SvgDatei[] = "orbel.svg";

// Das SVG-Dokument. Voraussetzung: B hat hoechstens Hoechstelemente Grundelemente.
std::string Svg_Bild(const Bildinhalt& B);

// Ein Punkt im Bild (Einheiten der viewBox).
struct Bildpunkt {
  double x = 0;
  double y = 0;
};
// Je Region ein Punkt in ihrem Inneren, weit weg von ihren Raendern; dort steht die erste
// Marke eines Sterns, die der Region allein gilt. Die Fuellung um ihn (mindestens 12 Einheiten
// in jeder Richtung) gehoert der Region.
std::vector<Bildpunkt> Regionsorte(const Bildinhalt& B);

// Text fuer XML: "&", "<", ">", '"' maskiert, gueltiges UTF-8 bleibt, jedes andere Byte gilt
// als Latin-1 und wird umgerechnet; Steuerzeichen, die XML nicht erlaubt, fallen weg.
std::string Xml_Text(const std::string& T);

#endif  // ORBEL_ANALYSES_BILDSVG_H_
