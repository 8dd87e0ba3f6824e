// Die Analyse "Kurze Beweise" (KURZBEWEIS).
//
// Zu jeder Konklusion die Zeile des Konklusionentests; zu einer, die folgt, ein kurzer Beweis,
// wie man ihn an die Tafel schreibt: nummerierte Schritte "(k): Urteil", jeder in der
// Schreibweise des Modus, darunter "Praemisse N" (die Nummer, unter der die Praemisse gelistet
// ist) oder "AUS i UND j (Regel)" bzw. "AUS i (Regel)". Die Suche (kurzsuche) waehlt eine
// minimale Menge von Praemissen und verbindet sie Schritt fuer Schritt bis zur Konklusion;
// kurzform schreibt die Schritte, schlussregeln benennt sie. Dieses Modul ist die eine Stelle,
// die die Urteile des Modells der Aufgabe (Aufgabenmodell) in Kernurteile der Suche uebersetzt.
// Baut auf: abbruch, fortschritt, katalog, syntaxcheck (Aufgabenmodell), urteil, bericht,
// zustand, regionen, speicher, diagramm, konklusionentest, urteilsausgabe, teilraum, kurzsuche,
// kurzform, schlussregeln.

#ifndef ORBEL_PROOF_KURZBEWEIS_H_
#define ORBEL_PROOF_KURZBEWEIS_H_

#include <vector>

#include "proof/kurzform.h"
#include "proof/kurzsuche.h"

struct Analysekontext;
struct Modell;
struct Urteil;

// "Kurze Beweise:" mit Unterstrich, dann je Konklusion (ab 1 nummeriert) "n. Konklusion: ",
// das Urteil, 19 Blanks, "<FOLGT>" oder "<FOLGT NICHT>" und eine Leerzeile; nach "<FOLGT>" die
// Schritte, je mit Begruendung und Leerzeile. Am Ende eine Leerzeile. Nach einem Syntaxfehler
// schreibt die Analyse nichts.
void Kurzbeweise(const Analysekontext& K);

// Das Kernurteil eines Urteils des Modells (Praemisse oder Konklusion) auf dem aktuellen
// Diagramm.
Kernurteil Kernurteil_von(const Urteil& U);
// Die Schreibweise des Modus von M mit den Grundelementen von M.
Schreibweise Schreibweise_der_Aufgabe(const Modell& M);

#endif  // ORBEL_PROOF_KURZBEWEIS_H_
