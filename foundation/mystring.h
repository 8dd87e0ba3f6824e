// Hilfen fuer Heap-Texte.
//
// Jeder veraenderliche Text ist ein NUL-terminierter Puffer auf dem Heap, der genau einem
// Zeiger gehoert. Die Hilfen nehmen diesen Zeiger als Referenz, geben den alten Puffer frei
// und legen einen neuen von genau der noetigen Groesse (Laenge + 1) hinein. Ein uebergebener
// Zeiger haelt immer einen Heap-Puffer (mindestens ein leerer Text von einem Byte) oder null.
// Alle Puffer werden mit new[] angelegt und mit delete[] freigegeben.

#ifndef ORBEL_FOUNDATION_MYSTRING_H_
#define ORBEL_FOUNDATION_MYSTRING_H_

#include <cstddef>
#include <string>

#include "foundation/typen.h"

// Neuer Heap-Text als Kopie von src (null ergibt ""); der Aufrufer besitzt ihn.
char* neuerText(const char* src);

// Ziel = Kopie von src. Gibt den neuen Puffer zurueck.
char* mystrcpy(char*& dest, const char* src);
// Ziel = die ersten maxlen Zeichen von src (weniger, wenn src kuerzer ist); Puffer maxlen+1.
char* mystrncpy(char*& dest, const char* src, unsigned maxlen);
// Ziel = altes Ziel, dann src.
char* mystrcat(char*& dest, const char* src);
// Ziel = die ersten Pos Zeichen, dann Source, dann der Rest. Voraussetzung: Pos <= Laenge.
char* mystrins(const char* Source, char*& Dest, int Pos);
// Ziel ohne die Laenge Zeichen ab Pos. Voraussetzung: Pos + Laenge <= Laenge des Textes.
char* mystrdel(char*& Source, int Pos, int Laenge);
// Ziel = die Ziffern von Zahl zur Basis Radix (Zahl >= 0).
char* myitoa(int Zahl, char*& str, int Radix);
char* myltoa(long Zahl, char*& str, int Radix);

// Wandelt a bis z in A bis Z (alles andere bleibt); gibt wert zurueck.
char* mystrupr(char* wert);
// Wandelt A bis Z in a bis z; gibt wert zurueck.
char* mystrlow(char* wert);

// Aufgabendateien sind UTF-8 oder (aeltere) Latin-1; ein Text, der kein gueltiges UTF-8 ist,
// gilt als Latin-1 (jedes Byte ein Zeichen).
// Wahr, wenn die Laenge Bytes ab text gueltiges UTF-8 sind (reines ASCII auch): keine
// ueberlangen Folgen, keine Ersatzzeichen (Surrogate), nichts ueber U+10FFFF.
Boolean Gueltiges_utf8(const char* text, size_t Laenge);
// Wie mystrupr, dazu die deutschen Buchstaben: "ä", "ö", "ü" werden "Ä", "Ö", "Ü", in UTF-8,
// wenn der ganze Text gueltiges UTF-8 ist, sonst in Latin-1; "ß" bleibt. Die Laenge bleibt.
// Gibt wert zurueck.
char* Grossschreibung(char* wert);
// Der Latin-1-Text in UTF-8.
std::string Latin1_nach_utf8(const std::string& text);
// Der UTF-8-Text in Latin-1 nach Ergebnis; false, wenn er kein gueltiges UTF-8 ist oder ein
// Zeichen ueber U+00FF hat (Ergebnis ist dann unbestimmt).
Boolean Utf8_nach_latin1(const std::string& text, std::string& Ergebnis);

// Zahl der Zeichen von Name, die nicht "~" sind (Markierung der Kurzruftaste).
int mystrlen(const char* Name);
int maxi(int a1, int a2);

#endif  // ORBEL_FOUNDATION_MYSTRING_H_
