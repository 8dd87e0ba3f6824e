// Beweissuche: welche Praemissen die Regionen eines Urteils leer machen, und wie.
//
// Die Bits des Diagramms gehoeren den Praemissen in dieser Reihenfolge: die allgemeinen
// Praemissen, die Ausschlussbits der individuellen, die partikulaeren Praemissen, die
// Existenzbits der individuellen (je in der Reihenfolge der Praemissen).
//
// Die Suche waehlt gierig Streichbits, bis eine gestrichene Regionenmenge ueberdeckt ist, macht
// aus jeder gewaehlten Praemisse ihre allgemeinen Urteile (Implikanten ueber ihren eigenen
// Elementen) und zerlegt die Zielmenge in Regionenschritte, die je einen Implikanten zitieren.
// Das Verschmelzen mit Zitaten (BottomUpBeweis) fasst Regionenschritte paarweise zusammen.
//
// Beweisschritte sind Wuerfelschritte (ein Wuerfel) und Textschritte (ein Urteil als Text); ihre
// PraemissenListe haelt Verweise, die auf die zitierten Schritte zeigen. Eine Liste
// besitzt ihre Schritte, ein Schritt seine Zitate, ein Zitat nicht den zitierten Schritt.
// Praemissenschritte zitieren nichts und bekommen nie Zitate. Schritte werden nach Inhalt
// verglichen: Wuerfelschritte nach Nummer1 und Nummer2, Textschritte nach Subjekt, Praedikat und
// Nummer.
//
// Die Suche liest Diagramm und die Praemissen von Aufgabenmodell und aendert nichts davon.
// Baut auf: liste, zustand, regionen, diagramm, syntaxcheck (Aufgabenmodell), primwuerfel.

#ifndef ORBEL_PROOF_BEWEISSUCHE_H_
#define ORBEL_PROOF_BEWEISSUCHE_H_

#include <cstdint>
#include <vector>

#include "engine/regionen.h"
#include "foundation/typen.h"
#include "model/urteil.h"

class Wuerfelschritt;
class List;
class Textschritt;

// Regionen, die ein Urteil leer erklaert (allgemein) oder von denen eine bewohnt ist
// (partikulaer); beim Individualbegriff die Regionen des Terms Subjekt.
Regionen Urteil_Regionen(const Term& Subjekt, const Term& Praedikat, Urteilsart Art);
Regionen Urteil_Regionen(const Urteil& U);
// Die Elemente des Urteils als Maske (Bit e fuer Stelle e, nur die ersten 32); ein
// Individualbegriff legt jedes Element fest (alle Bits).
uint32_t Urteilsmaske(const Term& Subjekt, const Term& Praedikat, Urteilsart Art);

// Waehlt fuer die noch zu deckenden Regionen L2 (alle gestrichen) ein Streichbit: das Bit der
// ersten Region, die genau ein Streichbit hat, sonst das Bit, das die meisten Regionen von L2
// streicht (bei Gleichstand das niedrigste). LX wird die Menge aller Regionen, die das Bit
// streicht, L2 verliert sie; AktPraemi wird die Praemisse des Bits. Gibt das Bit zurueck, oder
// -1 (und aendert nichts), wenn kein Streichbit eine Region von L2 streicht.
int NextPraemisse(Regionen& L2, Regionen& LX, const Urteil*& AktPraemi);

// Die Regionen, die die Streichbits des Diagramms mindestens ein- und mindestens zweimal
// streichen. Solange ein Objekt lebt, liest NextPraemisse die erste Region mit genau einem
// Streichbit aus ihnen, statt je Wort von L2 alle Spalten zu lesen (bei 200.000 Praemissen
// ebenso viele Zugriffe je Wort). Gebaut wird es nur, wenn die Spalten der Streichbits gebaut
// sind und beide Mengen in ein Viertel des freien Speichers passen; sonst bleibt alles wie
// ohne. Fuer eine Analyse, die viele Beweise sucht und die Spalten dabei nicht aendert; nicht
// geschachtelt.
class Streichmarken {
 public:
  Streichmarken();
  ~Streichmarken();
  Streichmarken(const Streichmarken&) = delete;
  Streichmarken& operator=(const Streichmarken&) = delete;

  Regionen Einmal;
  Regionen Zweimal;
};

// Neue Liste von Feldklammer: je Region r (aufsteigend) der Wuerfel (r UND Maske,
// r ODER (NICHT Maske UND 2^Diagrammelemente-1)), jeder einmal. Elemente ausserhalb Maske werden
// frei.
List* Transfer(const Regionen& NList, uint32_t Maske);

// Die Primimplikanten von Transfer(M, Maske), als neue Liste von Feldklammer: die Primwuerfel,
// die das Verschmelzen der Wuerfel von Transfer(M, Maske) in ihrer Reihenfolge ergaebe, in
// derselben Reihenfolge (analyses/primwuerfel, Invariante 3), ohne die Zwischenebenen des
// Verschmelzens (bei grossen Mengen Millionen von Wuerfeln) aufzubauen. Voraussetzung:
// M.Anzahl() == 2^Diagrammelemente.
List* Primwuerfel_der_Menge(const Regionen& M, uint32_t Maske);

// Neue Liste von Verweisen, die auf dieselben Schritte zeigen wie die von NList.
List* CopyP(List* NList);

// Die Kandidaten, die ein Individuum mit dem Term Subjekt festlegen koennen: partikulaere und
// Existenzbits, deren Sterne bis auf gestrichene Regionen ganz im Term liegen und die
// mindestens eine Region von LX nicht besternen; je Diagrammbit 1 fuer einen Kandidaten. xy
// wird die Regionenmenge des Terms.
std::vector<uint8_t> Finde_partikulaer(const Term& Subjekt, const Regionen& LX, Regionen& xy);
// Ein neuer Praemissenschritt (Textschritt ohne Zitate) fuer die Praemisse U.
Textschritt* Neuer_Praemissenschritt(const Urteil& U);
// Der Praemissenschritt fuer U in Liste: der vorhandene mit demselben Urteil oder ein neuer am
// Ende.
Textschritt* Praemissenschritt(List* Liste, const Urteil& U);

// Vorbedingung: jede Region von L ist gestrichen.
// Nachbedingung: PListe haelt jede benutzte Praemisse einmal (Praemissen, die schon darin
// standen, werden nicht noch einmal eingetragen), NListe die Implikanten der benutzten
// Praemissen (je mit den Zitaten ihrer Praemissen), SNListe die Regionen von L, projiziert auf
// MaskeX und die Elemente der benutzten Praemissen, je mit dem Zitat des ersten NListe-Schritts,
// der sie enthaelt. MaskeX ist um die Elemente der benutzten Praemissen erweitert.
void Finde_Allgemeine_Praemissen(const Regionen& L, List* PListe, List* NListe, List* SNListe,
                                 uint32_t& MaskeX);

// Verschmelzen mit Zitaten: die Ebenen (Zwischenergebnis, je Diagrammelemente + 1 Gruppen von
// Wuerfelschritten, Gruppe g mit g festen Nullen) in der Reihenfolge ihres Entstehens; Ebene 0
// wiederholt die Schritte von Pliste mit ihren Zitaten, jeder verschmolzene Schritt zitiert die
// beiden, aus denen er zuerst entstand; die letzte Ebene ist leer. EndListe wird eine neue
// Liste mit einer Kopie jedes Schritts, den keine Verschmelzung aufnahm (die Primimplikanten),
// Ebene fuer Ebene. Alles gehoert dem Aufrufer. Voraussetzung: die Wuerfel von Pliste sind
// gueltig (Nummer1 in Nummer2 < 2^Diagrammelemente), keiner doppelt. Die Partner eines Schritts
// werden nachgeschlagen statt alle Paare zu vergleichen.
List* BottomUpBeweis(List* Pliste, List*& EndListe, Boolean Allgem);
// Dieselben Ebenen und Endschritte, aber die Ebenen halten nur die Schritte, von denen ein
// Endschritt ueber Zitate abhaengt, in derselben Reihenfolge und mit denselben Zitaten; die
// uebrigen entstehen nur als Wuerfel, nicht als Wuerfelschritte. Fuer Beweise, die nur die Schritte
// schreiben, auf die die Konklusion baut (bei k freien Bits bis zu 3^k Schritte, von denen
// meist wenige geschrieben werden).
List* BottomUpBeweis_zitiert(List* Pliste, List*& EndListe, Boolean Allgem);

#endif  // ORBEL_PROOF_BEWEISSUCHE_H_
