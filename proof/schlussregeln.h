// Die Namen der Schritte eines kurzen Beweises.
//
// Ein Schritt heisst nach der Form seiner Zitate und seines Urteils, wie eine Logikstunde sie
// nennt. Sind der Schritt und seine beiden Zitate kategorische Urteile (A "Alle S sind P", E
// "Alle S sind nicht P", I "Einige S sind P", O "Einige S sind nicht P"; in SWD "S < P", "S <
// - P", "S /< - P", "S /< P") mit drei verschiedenen einfachen Termen, ist er einer der 24
// gueltigen Syllogismen und heisst nach seinem Modus; die Figur zeigt, wo der Mittelbegriff
// steht. Die neun Modi, die die Existenz eines Terms brauchen, heissen so, wenn ihr Beweis die
// Existenz ("Einige X sind X") mit einem der beiden Urteile verbindet (Subalternation) oder
// mit dem Schluss des unbedingten Modus.
// Sonst, nach der Art des Schritts:
//   Fallunterscheidung  drei Zitate: zwei Faelle mit demselben Ergebnis
//   Modus ponens, Modus tollens, disjunktiver Syllogismus
//                       Aussagenlogik: eine Aussage und eine Implikation bzw. Disjunktion
//   Widerspruch         die Zitate erklaeren alles leer
//   Zusammenfassung     zwei allgemeine Urteile zu einem, ohne dass ein Grundelement wegfaellt
//   Kettenschluss       zwei allgemeine Urteile, ein gemeinsames Grundelement faellt weg
//   partikulaerer Schluss  ein Stern und ein allgemeines Urteil
//   Existenz            ein Individuum existiert (allein oder mit einem allgemeinen Urteil)
//   Individualschluss   ein Individuum, das zum Teil in einem Stern liegt, liegt ganz darin
//   gleicher Umfang     ein Term mit denselben Regionen wie ein Individuum ist eins
//   Kontraposition, Umkehrung, Umformung   ein Zitat, dasselbe Urteil anders geschrieben
//   Zerlegung, Abschwaechung   ein Zitat, ein Teil davon (allgemein bzw. partikulaer)
// Baut auf: teilraum, kurzsuche, kurzform.

#ifndef ORBEL_PROOF_SCHLUSSREGELN_H_
#define ORBEL_PROOF_SCHLUSSREGELN_H_

#include <string>
#include <vector>

#include "proof/kurzform.h"
#include "proof/kurzsuche.h"

// Die Namen aller Schritte (leer bei Praemissen), aus den Urteilen Texte (je Schritt).
std::vector<std::string> Regeln(const Schreibweise& W, const Kurzbeweis& B,
                                const std::vector<Urteilsform>& Texte);

// Der Modus, wenn die drei Urteile ein gueltiger Syllogismus sind (die beiden Praemissen in
// beliebiger Reihenfolge), sonst "". Existenz: der Term, dessen Existenz der Modus braucht
// ("" bei den 15 unbedingten).
std::string Modus_des_Syllogismus(const Schreibweise& W, const Urteilsform& A, const Urteilsform& B,
                                  const Urteilsform& Schluss, std::string* Existenz = nullptr);

#endif  // ORBEL_PROOF_SCHLUSSREGELN_H_
