// Die Konklusionen einer Aufgabe der Aussagenlogik als Klauselmengen (DIMACS), fuer den
// Vergleich mit einem SAT-Loeser im Messwerkzeug.
//
// Je Konklusion eine Datei: die Praemissen und die Negation der Konklusion, mit Hilfsvariablen
// je Operator (Tseitin). Die Formel ist genau dann unerfuellbar, wenn die Konklusion folgt.
// Uebersetzt wird ueber die Termprogramme der Regionenmaschine, also mit genau der Bedeutung,
// die ORBEL den Urteilen gibt (Rang der Operatoren, Arten 4, 5, 6). Die Variablen 1 .. n sind
// die Grundelemente in der Reihenfolge von GrundelementeListe. Baut auf: regionen, diagramm,
// syntaxcheck, stapelzustand.

#ifndef ORBEL_BENCH_KLAUSELN_H_
#define ORBEL_BENCH_KLAUSELN_H_

#include <string>
#include <vector>

// Laedt den Aufgabentext (Aussagenlogik) und schreibt je Konklusion die Datei
// Verzeichnis/konklusion<i>.cnf (i ab 1). Liefert die Namen; leer, wenn die Aufgabe nicht
// fehlerfrei ist oder eine Konklusion keine allgemeine Art hat.
std::vector<std::string> Klauseln_schreiben(const std::string& Aufgabentext,
                                            const std::string& Verzeichnis);

#endif  // ORBEL_BENCH_KLAUSELN_H_
