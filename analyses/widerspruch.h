// Widerspruchs- und Tautologietest des Praemissensystems.
//
// Der Widerspruchstest (Begriffslogik) nennt die erste partikulaere oder individuelle
// Praemisse, deren Sternregionen alle gestrichen sind, und dann jedes Grundelement, das die
// Praemissen leer ("widerspruechlich") oder zu allem ("meinbar") machen. Der Tautologietest
// (Aussagenlogik) schreibt jede Belegung, die die Praemissen zulassen, als Konjunktion aller
// Grundelemente, aufsteigend nach der Region, in einem Berichtsabschnitt (protokoll). Beide
// beginnen mit dem Vorspiel der Analysen, rechnen auf der gewaehlten Maschine (maschinenwahl)
// und schreiben nach einem Syntaxfehler nichts.
// Baut auf: liste, katalog, bericht, zustand, regionen, diagramm, konklusionentest,
// satdiagramm, urteilsausgabe.

#ifndef ORBEL_ANALYSES_WIDERSPRUCH_H_
#define ORBEL_ANALYSES_WIDERSPRUCH_H_

struct Analysekontext;

// "Widerspruchstest:" (Begriffslogik).
void Widerspruechetest(const Analysekontext& K);
// "Tautologietest:" (Aussagenlogik).
void Tautologietest(const Analysekontext& K);
// Die Analyse des Menuepunkts " ~W~idersprueche " und des Bits 2 im Stapellauf: in der
// Aussagenlogik (Modusnummer 2) der Tautologietest, sonst der Widerspruchstest.
void Widersprueche_pruefen(const Analysekontext& K);

#endif  // ORBEL_ANALYSES_WIDERSPRUCH_H_
