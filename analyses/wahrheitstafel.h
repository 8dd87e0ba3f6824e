// Die Wahrheitstafel der Aussagenlogik.
//
// Die Tafel des Unterrichts: eine Zeile je Belegung der benutzten Aussagen (die erste alle
// wahr), eine Spalte je Aussage, je Praemisse und je Konklusion mit W und F, jede Zeile, in
// der alle Praemissen gelten, mit "*" markiert; darunter je Konklusion, ob sie folgt (sie gilt
// in jeder markierten Zeile) oder welche Zeile sie als erste widerlegt. Jede Zeile des Berichts
// hat hoechstens Terminalbreite Zeichen: passen die Formeln nicht als Koepfe, stehen dort P1,
// P2, ... und K1, ... mit einem Schluessel darunter (lassen auch die Namen der Aussagen
// keinen Platz, G1, ... fuer sie); passen auch die Nummern nicht nebeneinander, steht die Tafel
// in Teilen untereinander, jeder mit allen Belegungen und der Marke. Schluessel, Konklusionen
// und widerlegende Belegungen werden umbrochen. Mit sehr vielen Formeln endet die Tafel an der
// Grenze eines Berichtsabschnitts. Die Werte rechnet die Tafel aus den Termen der Urteile
// (model/term), nicht aus dem Diagramm.
// Baut auf: abbruch, spalten, modell, syntaxcheck, katalog, bericht, zustand, diagramm,
// urteilsausgabe.

#ifndef ORBEL_ANALYSES_WAHRHEITSTAFEL_H_
#define ORBEL_ANALYSES_WAHRHEITSTAFEL_H_

#include <cstdint>

#include "foundation/typen.h"

class Ausgabe;
struct Analysekontext;
struct Urteil;

// Mehr Aussagen hat keine Tafel (256 Zeilen); darueber sagt es eine Zeile.
constexpr int Tafelaussagen = 8;

// "Wahrheitstafel:" und die Tafel, in der Aussagenlogik.
void Wahrheitstafel(const Analysekontext& K);
// Ausserhalb der Aussagenlogik statt der Tafel: "Wahrheitstafel:" und eine Zeile, die sagt,
// dass es sie dort nicht gibt.
void Wahrheitstafel_nur_Aussagenlogik(Ausgabe& A);

// Gilt das Urteil (eine Art der Aussagenlogik) unter der Belegung r (Bit k: Element k wahr)?
Boolean Gilt_in(const Urteil& U, uint64_t r);

#endif  // ORBEL_ANALYSES_WAHRHEITSTAFEL_H_
