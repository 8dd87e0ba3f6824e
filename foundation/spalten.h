// Text in Spalten.
//
// Die Berichte mit Tafeln (das Bild des Diagramms, die Wahrheitstafel) setzen Zellen in
// Spalten fester Breite: mittig, rechtsbuendig, ohne Blanks am Zeilenende; Texte unter ihnen
// brechen sie an Blanks in Zeilen der Terminalbreite um. Jedes Zeichen nimmt eine Spalte ein:
// in einem Text aus gueltigem UTF-8 (reines ASCII auch) ist ein Umlaut ein Zeichen aus zwei
// Bytes, in jedem anderen Text (Latin-1) ist jedes Byte ein Zeichen. Baut auf: typen, mystring.

#ifndef ORBEL_FOUNDATION_SPALTEN_H_
#define ORBEL_FOUNDATION_SPALTEN_H_

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/typen.h"

// So breit soll eine Tafel eines Berichts hoechstens sein: ein Terminal von 80 Spalten.
constexpr size_t Terminalbreite = 80;

// So viele Spalten nimmt T ein: die Zahl seiner Zeichen.
size_t Spaltenbreite(const std::string& T);
// So viele Bytes hat der laengste Anfang von T, der hoechstens Spalten Spalten einnimmt; er
// teilt kein Zeichen.
size_t Bytes_in_Spalten(const std::string& T, size_t Spalten);
// T auf genau Spalten Spalten gebracht: abgeschnitten (ohne ein Zeichen zu teilen) oder mit
// Blanks aufgefuellt.
std::string Auf_Spalten(const std::string& T, size_t Spalten);

// T in der Mitte einer Spalte der Breite Breite, mit Blanks aufgefuellt (ein laengeres T bleibt
// ganz). Bei ungeradem Rest steht T eine Stelle weiter links, mit rechtslastig weiter rechts.
std::string Mittig(const std::string& T, size_t Breite, Boolean rechtslastig = false);
// T am rechten Rand einer Spalte der Breite Breite.
std::string Rechtsbuendig(const std::string& T, size_t Breite);
// Z ohne die Blanks an seinem Ende.
std::string Ohne_Blanks_am_Ende(std::string Z);

// Die Woerter von T: was zwischen Blanks steht, ohne leere.
std::vector<std::string> Woerter(const std::string& T);
// Setzt die Stuecke, je durch ein Blank getrennt, in Zeilen von hoechstens Breite Zeichen: die
// erste beginnt mit Anfang, jede weitere mit Einzug Blanks. Ein Stueck, das auch allein nicht
// in eine Zeile passt, wird zwischen zwei Zeichen geteilt. Ohne Stuecke ist es die eine Zeile
// Anfang (ohne Blanks am Ende). Voraussetzung: Anfang und Einzug sind kuerzer als Breite.
std::vector<std::string> Umbrochen(const std::string& Anfang,
                                   const std::vector<std::string>& Stuecke, size_t Einzug,
                                   size_t Breite = Terminalbreite);

#endif  // ORBEL_FOUNDATION_SPALTEN_H_
