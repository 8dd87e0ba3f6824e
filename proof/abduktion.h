// Abduktion: welche Beziehungen noch fehlen, damit eine Konklusion folgt.
//
// Fuer eine allgemeine Konklusion die Regionen, die sie leer braucht und die Praemissen offen
// lassen; fuer eine partikulaere je hilfreiche Praemisse (partikulaer oder individuell, in der
// Reihenfolge der Praemissen) die Regionen, die leer sein muessten, damit ihr Bewohner in
// der Menge der Konklusion liegt, sonst die Existenzaussage selbst; fuer eine individuelle je
// individuelle Praemisse die Regionen, in denen sich die beiden Terme unterscheiden.
// Alternativen trennt die Zeile "   ODER:". Die Regionen werden zu Primimplikanten
// zusammengefasst, so dass der Vorschlag so wenige und so allgemeine Urteile nennt, wie die
// Menge zulaesst. Baut auf: liste, katalog, ausgabe, beweiskontext, regionen, diagramm,
// urteilsausgabe, beweissuche (Urteil_Regionen, Primwuerfel_der_Menge), partbeweis
// (Sternpraemisse).

#ifndef ORBEL_PROOF_ABDUKTION_H_
#define ORBEL_PROOF_ABDUKTION_H_

#include "model/urteil.h"

struct Beweiskontext;

// Schreibt "\n", "   Folgende Beziehungen werden noch benoetigt:", "\n\n" und den Vorschlag
// fuer die Konklusion K, die nicht folgt, nach B.Bericht.
void Abduktion(Beweiskontext& B, const Urteil& K);

#endif  // ORBEL_PROOF_ABDUKTION_H_
