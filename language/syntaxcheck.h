// Syntaxpruefung der Aufgabe.
//
// Macht aus den Zeilen der Aufgabe die zerlegten Urteile: prueft die Grundelementnamen,
// erkennt in jeder Praemisse und Konklusion eine Urteilsform des Modus, prueft jeden Term mit
// einem Automaten und schreibt ihn als normalisierten Text (Token durch einzelne Blanks
// getrennt, Operatoren in der Schreibweise von EventsU). Der erste Fehler beendet die
// Pruefung; seine Meldung geht durch Schreibe, sein Code bleibt in Fehler.
// Baut auf: liste, mystring, katalog, protokoll, zustand.

#ifndef ORBEL_LANGUAGE_SYNTAXCHECK_H_
#define ORBEL_LANGUAGE_SYNTAXCHECK_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/typen.h"

// Die Abschnitte der Aufgabe, deren Zeilen geprueft werden.
enum class Abschnitt { Grundelemente, Praemissen, Konklusionen };

// Wo der erste Fehler der letzten Pruefung stand; gilt, solange Fehler != 0. Der Stapellauf
// meldet damit Datei, Zeile und Wort.
struct Fehlerstelle {
  Abschnitt Teil = Abschnitt::Grundelemente;
  size_t Index = 0;  // Stelle der Zeile in GrListe, PrListe bzw. KlListe, ab 0
  int Nummer = 0;    // die wievielte gepruefte Zeile des Abschnitts, ab 1 (ohne Kommentare)
  std::string Wort;  // woran die Pruefung scheiterte (gross geschrieben), oder ""
};
extern Fehlerstelle Syntaxfehlerstelle;

// Prueft GrListe, dann PrListe; fuellt GrundelementeZwischenListe, GrundelementeListe,
// PraemissenListe, MaskenListe und die Zaehler. Gibt den Fehlercode zurueck.
int Syntaxcheck();
// Prueft KlListe; fuellt KonklusionenListe und erweitert GrundelementeListe.
int KonklusionenSyntaxcheck();
// Prueft einen gross geschriebenen Grundelementnamen; setzt Fehler = 8, wenn er nicht geht (er
// enthaelt ein Schluesselwort oder ist eine Wahrheitskonstante), und Syntaxfehlerstelle.Wort
// auf das gefundene Schluesselwort. In der Begriffslogik sind "UND", "ODER", "ALLE", "ALLES",
// "EINIGE" und "ETWAS" nur als ganzer Name verboten, "SIND", "NICHT-", Blank und Klammern
// ueberall.
void Pruefe_Element(char*& teststr);
// Erkennt die Urteilsform der gross geschriebenen Zeile; setzt sonst Fehler = 9.
void Pruefe_Urteil(char*& teststr, char*& Subjekt, char*& Praedikat, int& Nummer,
                   Boolean Praemisse);
// Prueft einen Term und ersetzt BSString durch seinen normalisierten Text; 0 wenn richtig.
// Sonst steht das Token, an dem der Automat ablehnte, in Syntaxfehlerstelle.Wort ("" am
// Textende).
// Ein Term, dessen Klammern nicht aufgehen, ergibt Code 7: er erreicht die Regionen nie.
// Ein unbekanntes Wort nach einem Term faellt weg, ausser in KRT ein Wort mit "UND", "ODER"
// oder "NICHT-" darin ("A UNDB"): es ergibt wie "AUND B" Code 5.
// Laeuft in linearer Zeit und ohne Rekursion, auch bei sehr tiefen Klammern.
int BoolSyntax(char*& BSString);
// Nimmt das naechste Token vorn von BString nach SEvent: ein Schluesselwort aus Events (beginnen
// zwei an derselben Stelle, das mit dem hoeheren Index) oder den Text bis zum naechsten
// Schluesselwort. Zeichen-Operatoren gelten auch mitten in einem Wort; in der Begriffslogik
// gelten "UND" und "ODER" nur als eigene Woerter (zwischen Textanfang oder -ende, Blank und
// Klammer) und "NICHT-" nur am Wortanfang. Leerer BString ergibt das leere Token.
void Event(char*& SEvent, char*& BString);
// Wahr, wenn das Token ein Grundelement (dann durch seinen Namen ersetzt und eingetragen)
// oder eine Wahrheitskonstante ist.
Boolean GrundelementTest(char*& SEvent);
// Haengt den Namen an GrundelementeListe an, wenn er dort noch fehlt.
void EinfuegenGrundelement(const char* SEvent);
// Maske der Grundelemente eines Urteils: Bit i fuer das Element an Stelle i (ab 0, nur die
// ersten 32) von GrundelementeListe, dessen Name eines der Woerter (durch Blanks getrennt) des
// normalisierten Subjekts oder Praedikats ist. Art 256
// legt jedes Element fest und hat alle Bits; Leser zaehlen nur die unteren Beganz Bits.
uint32_t Grund(const char* Subjekt, const char* Praedikat, int Nummer);

#endif  // ORBEL_LANGUAGE_SYNTAXCHECK_H_
