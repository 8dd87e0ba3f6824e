// Widerspruchs- und Tautologietest des Praemissensystems.
//
// Der Widerspruchstest (Begriffslogik) nennt die erste partikulaere oder individuelle
// Praemisse, deren Sternregionen alle gestrichen sind, und dann jedes Grundelement, das die
// Praemissen leer ("widerspruechlich") oder zu allem ("meinbar") machen. Der Tautologietest
// (Aussagenlogik) schreibt jede Belegung, die die Praemissen zulassen, als Konjunktion aller
// Grundelemente. Beide beginnen mit dem Vorspiel der Analysen und schreiben nach einem
// Syntaxfehler nichts.
// Baut auf: katalog, protokoll, start, regionen, diagramm, konklusionentest, urteilsausgabe.

#ifndef ORBEL_ANALYSES_WIDERSPRUCH_H_
#define ORBEL_ANALYSES_WIDERSPRUCH_H_

// "Widerspruchstest:" (Begriffslogik).
void Widerspruechetest();
// "Tautologietest:" (Aussagenlogik).
void Tautologietest();

#endif  // ORBEL_ANALYSES_WIDERSPRUCH_H_
