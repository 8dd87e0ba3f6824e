// Die Konklusionen einer Aufgabe der Aussagenlogik als Klauselmengen (DIMACS), fuer den
// Vergleich mit einem SAT-Loeser im Messwerkzeug.
//
// Je Konklusion eine Datei: die Praemissen und die Negation der Konklusion, in den Klauseln
// der Schaltungen, auf denen auch ORBELs SAT-Maschine rechnet (engine/klauseln: Tseitin aus den
// Termen des Modells, also mit genau der Bedeutung, die ORBEL den Urteilen gibt). Die Formel ist
// genau dann unerfuellbar, wenn die Konklusion folgt. Die Variablen 1 .. n sind die
// Grundelemente in der Reihenfolge von Aufgabenmodell.Elemente. Baut auf: regionen, klauseln,
// diagramm, syntaxcheck, stapelzustand.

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
