// Syntaxpruefung der Aufgabe.
//
// Macht aus den Zeilen einer Aufgabe (model/aufgabe) das gepruefte Modell (model/modell):
// prueft die Grundelementnamen, erkennt in jeder Praemisse und Konklusion eine Urteilsform des
// Modus und liest jeden Term mit einem Automaten. Dabei entstehen sein Programm (model/term)
// und sein normalisierter Text (Token durch einzelne Blanks getrennt, Operatoren in der
// Schreibweise von EventsU). Der erste Fehler beendet die Pruefung; sie gibt ihn als Wert
// zurueck und schreibt nichts, die Meldung schreibt, wer prueft (Syntaxfehlermeldung).
// Die Pruefung liest die aktiven Tabellen des Katalogs (Events, EventsU, SubU, EinsStr,
// NullStr) und Modusnummer; sie muessen zum Modus der Aufgabe passen.
// Baut auf: liste, mystring, katalog, abbruch, bericht, zustand, model.

#ifndef ORBEL_LANGUAGE_SYNTAXCHECK_H_
#define ORBEL_LANGUAGE_SYNTAXCHECK_H_

#include <optional>
#include <string>

#include "foundation/typen.h"
#include "model/aufgabe.h"
#include "model/modell.h"
#include "model/syntaxfehler.h"
#include "model/zustand.h"

// Prueft Grundelemente und Praemissen von A; M wird neu gebaut (ohne Konklusionen). Ein Term
// nennt ein Grundelement, wenn ein Wort gross geschrieben einem deklarierten Namen gleicht;
// Subjekt vor Praedikat, Zeile fuer Zeile kommen die Grundelemente in der Reihenfolge ihres
// ersten Gebrauchs nach M.Elemente. Bei einem Fehler behaelt M, was davor gelang.
std::optional<Syntaxfehler> Praemissen_pruefen(const Aufgabe& A, Modell& M);
// Prueft die Konklusionen von A gegen die Grundelemente in M; ersetzt M.Konklusionen und haengt
// Grundelemente, die erst sie nennen, an M.Elemente an.
std::optional<Syntaxfehler> Konklusionen_pruefen(const Aufgabe& A, Modell& M);
// Die Meldung des Fehlers, wie sie im Protokoll steht: "Fehlertext in ZEILE" mit Zeilenende, bei
// Praemissen und Konklusionen dazu eine Leerzeile davor und danach.
std::string Syntaxfehlermeldung(const Syntaxfehler& F);

// Prueft GrListe, dann PrListe, in Aufgabenmodell (Praemissen_pruefen), schreibt einen Fehler
// durch Schreibe, merkt ihn in Syntaxfehlerstelle und setzt Fehler. Gibt Fehler zurueck; war
// er schon gesetzt, geschieht nichts.
int Syntaxcheck();
// Prueft KlListe ebenso (Konklusionen_pruefen).
int KonklusionenSyntaxcheck();
// Wahr, wenn ein gross geschriebener Grundelementname geht; sonst ist Wort das Schluesselwort
// (oder die Wahrheitskonstante), das ihn verbietet. In der Begriffslogik sind "UND", "ODER",
// "ALLE", "ALLES", "EINIGE" und "ETWAS" nur als ganzer Name verboten, "SIND", "NICHT-", Blank
// und Klammern ueberall.
Boolean Elementname_erlaubt(const char* Gross, std::string& Wort);
// Nimmt das naechste Token vorn von BString nach SEvent: ein Schluesselwort aus Events (beginnen
// zwei an derselben Stelle, das mit dem hoeheren Index) oder den Text bis zum naechsten
// Schluesselwort. Zeichen-Operatoren gelten auch mitten in einem Wort; in der Begriffslogik
// gelten "UND" und "ODER" nur als eigene Woerter (zwischen Textanfang oder -ende, Blank und
// Klammer) und "NICHT-" nur am Wortanfang. Leerer BString ergibt das leere Token.
void Event(char*& SEvent, char*& BString);
#endif  // ORBEL_LANGUAGE_SYNTAXCHECK_H_
