// Widerspruchs- und Tautologietest des Praemissensystems.
//
// Baut auf: katalog, protokoll, start, regionen, diagramm, konklusionentest, urteilsausgabe.

#ifndef ORBEL_ANALYSES_WIDERSPRUCH_H_
#define ORBEL_ANALYSES_WIDERSPRUCH_H_

// "Widerspruchstest:" (Begriffslogik).
void Widerspruechetest();
// "Tautologietest:" (Aussagenlogik).
void Tautologietest();

#endif  // ORBEL_ANALYSES_WIDERSPRUCH_H_
