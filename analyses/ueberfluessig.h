// Suche nach ueberfluessigen Praemissen.
//
// Eine Praemisse weglassen heisst, ihre Bits im Diagramm nicht zu beachten. Die Suche probiert
// die Bits in ihrer Reihenfolge (allgemeine Praemissen, individuelle, partikulaere) und
// schreibt jede Praemisse, die sich zusammen mit den schon weggelassenen weglassen laesst,
// als Zeile eines eingerueckten Baums: eine Zeile mit 2d Blanks gilt, wenn die Praemissen der
// naechsten weniger eingerueckten Zeilen darueber ebenfalls weggelassen sind.
//
// Eine allgemeine Praemisse (und das Ausschlussbit einer individuellen) ist entbehrlich, wenn
// jede gestrichene Region durch die behaltenen Bits gestrichen bleibt. Der Existenzanspruch
// einer partikulaeren Praemisse b ist entbehrlich, wenn eine behaltene partikulaere oder
// individuelle Praemisse ihn schon traegt: ihr Stern (bei einem Individuum die Regionen seines
// Terms) hat unverstrichene Regionen, und alle liegen in den Sternregionen von b (wie im
// Konklusionentest). Eine individuelle Praemisse sagt, dass ihr Term genau ein Ding nennt,
// und dafuer hat das Diagramm kein Bit: sie ist nur entbehrlich, wenn eine andere behaltene
// individuelle Praemisse einen Term mit denselben unverstrichenen Regionen nennt, und dann
// gehen ihr Ausschluss- und ihr Existenzbit zusammen. Gibt es Individuen,
// so muessen ausserdem die Ausschlussdurchgaenge, mit den behaltenen Praemissen wiederholt,
// dieselben Regionen streichen: ein Stern, der ein Individuum festlegt, traegt Streichungen.
// Baut auf: katalog, bericht, zustand, regionen, diagramm, urteilsausgabe.

#ifndef ORBEL_ANALYSES_UEBERFLUESSIG_H_
#define ORBEL_ANALYSES_UEBERFLUESSIG_H_

struct Analysekontext;

// "Ueberfluessige Praemissen:".
void Ueberfluessiges(const Analysekontext& K);

#endif  // ORBEL_ANALYSES_UEBERFLUESSIG_H_
