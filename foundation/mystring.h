// Hilfen fuer Heap-Texte.
//
// Jeder veraenderliche Text ist ein NUL-terminierter Puffer auf dem Heap, der genau einem
// Zeiger gehoert. Die Hilfen nehmen diesen Zeiger als Referenz, geben den alten Puffer frei
// und legen einen neuen von genau der noetigen Groesse (Laenge + 1) hinein. Ein uebergebener
// Zeiger haelt immer einen Heap-Puffer (mindestens ein leerer Text von einem Byte) oder null.
// Alle Puffer werden mit new[] angelegt und mit delete[] freigegeben.

#ifndef ORBEL_FOUNDATION_MYSTRING_H_
#define ORBEL_FOUNDATION_MYSTRING_H_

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

// Zahl der Zeichen von Name, die nicht "~" sind (Markierung der Kurzruftaste).
int mystrlen(const char* Name);
int maxi(int a1, int a2);

#endif  // ORBEL_FOUNDATION_MYSTRING_H_
