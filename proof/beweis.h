// Beweise: Aufbau, Kuerzung und Ausgabe des Beweises einer Konklusion, die folgt.
//
// Ein Beweis steht in sechs Schrittlisten, immer in dieser Reihenfolge geschrieben:
//   PListe   die benutzten Praemissen (Textschritt),
//   NListe   ihre Implikanten (Wuerfelschritt, allgemein),
//   SNListe  die Zielregionen, je mit dem Implikanten, der sie enthaelt,
//   BUListe  die Ebenen des Verschmelzens (BottomUpBeweis),
//   EndListe die Primimplikanten der Zielmenge,
//   KListe   die Konklusion selbst (ein Textschritt, benutzt), die jeden EndListe-Schritt zitiert.
// Die Kuerzung laesst Schritte, die nur einen anderen wiederholen, dessen Zitate uebernehmen;
// die Markierung laeuft von der Konklusion rueckwaerts und markiert genau die Schritte, von
// denen sie abhaengt; geschrieben werden nur markierte Schritte, in Schreibreihenfolge
// nummeriert (Beweiskontext::Schritt), so dass jeder Schritt nur kleinere Nummern zitiert.
// Partikulaere Konklusionen beweist partbeweis. Baut auf: liste, katalog, ausgabe, regionen,
// diagramm, konklusionentest, beweiskontext, beweissuche, partbeweis.

#ifndef ORBEL_PROOF_BEWEIS_H_
#define ORBEL_PROOF_BEWEIS_H_

#include <vector>

#include "model/urteil.h"

class Beweisschritt;
class List;
struct Beweiskontext;

// Schreibt "\n", "BEWEIS:", "\n\n" und den Beweis der Konklusion K: einen fuer allgemeine
// Arten, je eine Alternative fuer partikulaere und individuelle (getrennt durch "   ODER:").
// Voraussetzung: die Konklusion folgt (Konklusiontest).
void Beweis(Beweiskontext& B, const Urteil& K);

// Kuerzung eines allgemeinen oder individuellen Beweises: ein Schritt, dessen Wuerfel dem eines
// frueher geschriebenen gleicht, uebernimmt dessen Zitate (SNListe von NListe, die erste Ebene
// von SNListe, die Konklusion vom einzigen Endschritt bei Praedikat NullStr, EndListe von
// NListe, die Konklusion von der einzigen Praemisse, wenn beide dasselbe Urteil sind).
void KuerzenA(List* PListe, List* NListe, List* SNListe, List* BUListe, List* EndListe,
              List* KListe);

// Markierung: loescht die Merker der Ebenen, markiert, was die Konklusion zitiert, und dann
// rueckwaerts (EndListe, die Ebenen von der letzten an, SNListe, NListe), was markierte
// Schritte zitieren. Praemissenschritte werden markiert, ihre Zitate nicht verfolgt.
void BenutzteSchritteA(List* NListe, List* SNListe, List* BUListe, List* EndListe, List* KListe);

// Hilfen, die auch der Beweis partikulaerer Konklusionen braucht.

// Schritt verliert seine Zitate und bekommt eine Kopie der Zitate von Vorbild.
void Zitate_uebernehmen(Beweisschritt* Schritt, const Beweisschritt* Vorbild);
// Setzt Benutzt jedes Schritts, den ein Schritt von Liste mit gesetztem Benutzt zitiert.
void Zitierte_markieren(List* Liste);
// Dasselbe fuer jede Ebene von BUListe, von der letzten zur ersten, Gruppe fuer Gruppe.
void Ebenen_markieren(List* BUListe);
// Schreibt die Schritte jeder Ebene von BUListe, von der ersten zur letzten, Gruppe fuer Gruppe.
void Ebenen_schreiben(Beweiskontext& B, List* BUListe);
// Loescht Benutzt jedes Schritts aller Ebenen von BUListe (von der letzten zur ersten).
void Ebenen_loeschen(List* BUListe);
// Jeder Schritt von Liste (Wuerfelschritt), dessen Wuerfel dem eines Schritts von Vorbilder
// gleicht, uebernimmt dessen Zitate.
void Gleiche_uebernehmen(List* Liste, List* Vorbilder);
// Die Ebenen von BUListe (Listen ihrer Gruppen), von der ersten zur letzten.
std::vector<List*> Ebenen_von(List* BUListe);

#endif  // ORBEL_PROOF_BEWEIS_H_
