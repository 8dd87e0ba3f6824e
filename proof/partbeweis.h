// Beweise partikulaerer Konklusionen.
//
// Eine partikulaere Konklusion sagt, dass eine Region ihrer Menge L bewohnt ist. Sie folgt aus
// einer partikulaeren Praemisse (oder einer individuellen, deren Term dann die Sternmenge ist),
// deren Sternmenge Q L in einer unverstrichenen Region trifft und deren Sternregionen ausserhalb
// L alle gestrichen sind: der Bewohner muss dann in L liegen. Fuer jede solche Praemisse, in der
// Reihenfolge der Praemissen, entsteht ein Beweis; die Beweise sind Alternativen, getrennt
// durch "   ODER:".
//
// Ein Beweis verbindet die allgemeine Suche (fuer Q ohne L) mit einer Kette partikulaerer
// Schritte. Ein partikulaerer Schritt steht fuer eine ganze Liste von Wuerfeln, von denen einer
// bewohnt ist, und wird als eine Zeile geschrieben (PartDump). Baut auf: liste, katalog,
// ausgabe, regionen, diagramm, urteilsausgabe, beweiskontext, beweissuche, beweis.

#ifndef ORBEL_PROOF_PARTBEWEIS_H_
#define ORBEL_PROOF_PARTBEWEIS_H_

#include <cstdint>

#include "engine/regionen.h"
#include "foundation/typen.h"
#include "model/urteil.h"

class List;
class Regionendiagramm;
struct Beweiskontext;

// Wahr fuer die Praemissen, deren Sternmenge eine partikulaere Konklusion tragen kann, wie im
// Konklusionentest: die partikulaeren und die individuellen (ihr Stern sind die Regionen ihres
// Terms). Beweise und Abduktion waehlen ihre Alternativen danach, in der Reihenfolge der
// Praemissen.
Boolean Sternpraemisse(const Urteil& U);

// Hat der Stern der Sternpraemisse U eine unverstrichene Region in L (Innen), eine ausserhalb
// (Aussen)? Bit ist ihr Sternbit (Sternbits); es wird Stueck fuer Stueck geprueft, ohne die
// Spalte zu bauen. Ohne Bit (-1) aus der Menge ihres Urteils. Die gestrichenen Regionen von D
// sind gebaut.
void Stern_pruefen(const Regionendiagramm& D, const Urteil& U, int Bit, const Regionen& L,
                   Boolean& Innen, Boolean& Aussen);

// Schreibt die Alternativen des Beweises der partikulaeren Konklusion K, ohne die Ueberschrift
// "BEWEIS:". Voraussetzung: B.Diagramm besteht.
void Partikulaerer_Beweis(Beweiskontext& B, const Urteil& K);

// Fuellt PNListe mit den Primimplikanten der auf Maske projizierten Sternmenge LA (je ein
// partikulaerer Schritt, der den letzten Schritt von PListe zitiert) und PSNListe mit den
// projizierten Wuerfeln selbst (je mit dem Zitat des letzten PNListe-Schritts).
void Finde_Partikulaere_Praemissen(const Regionen& LA, List* PListe, List* PNListe, List* PSNListe,
                                   uint32_t Maske);

// Schreibt eine Liste partikulaerer Schritte als einen Schritt: nichts, wenn keiner markiert
// ist; sonst die naechste Nummer (jeder markierte Schritt bekommt sie), das Urteil, dass einer
// der Wuerfel aller Schritte (und der Wuerfel von Zusatz, die nichts zitieren) bewohnt ist,
// und die Nummern, die die markierten Schritte zitieren. Ohne Urteil (jeder Wuerfel laesst alle
// Elemente frei) steht das Urteil ueber den ganzen Raum ("Einige M sind nicht W").
void PartDump(Beweiskontext& B, List* xy, List* Zusatz = nullptr);

// Haengt an Nummern (Feldnummer) die BNum jedes Schritts an, den PraeListe zitiert, jede
// Nummer einmal, in der Reihenfolge ihres ersten Auftretens.
void PrInsert(List* Nummern, List* PraeListe);

#endif  // ORBEL_PROOF_PARTBEWEIS_H_
