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
// einer partikulaeren Praemisse b ist entbehrlich, wenn eine behaltene partikulaere Praemisse
// ihn schon traegt: sie hat unverstrichene Sternregionen, und alle liegen in den Sternregionen
// von b (wie im Konklusionentest). Bei einer individuellen Praemisse zaehlt fuer ihren Stern
// auch das Existenzbit einer anderen behaltenen individuellen Praemisse. Gibt es Individuen,
// so muessen ausserdem die Ausschlussdurchgaenge, mit den behaltenen Praemissen wiederholt,
// dieselben Regionen streichen: ein Stern, der ein Individuum festlegt, traegt Streichungen.
// Baut auf: bitvektor, liste, katalog, protokoll, zustand, regionen, diagramm, urteilsausgabe.

#ifndef ORBEL_ANALYSES_UEBERFLUESSIG_H_
#define ORBEL_ANALYSES_UEBERFLUESSIG_H_

class Bit_Vektor;

// "Ueberfluessige Praemissen:".
void Ueberfluessiges();

// Probiert jedes Bit ab zaehler zusaetzlich zu den in Test gesetzten (weggelassenen) Bits;
// schreibt jedes entbehrliche Bit um spaces Blanks eingerueckt und sucht darunter weiter.
// Test hat danach dieselben Bits wie vorher. Voraussetzung: das Diagramm ist gebaut.
void Ueberfluess(int zaehler, int spaces, Bit_Vektor* Test);

#endif  // ORBEL_ANALYSES_UEBERFLUESSIG_H_
