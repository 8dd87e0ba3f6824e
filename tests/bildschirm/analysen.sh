#!/usr/bin/env bash
# Jeder Punkt des Analysemenues startet seine Analyse, deren Bericht im Ausgabebereich
# erscheint (die ausfuehrliche Analyse mit dem Beweis, hier nur die Praemisse selbst);
# " Widersprueche " ist in der Aussagenlogik der Tautologietest. Ein Syntaxfehler erscheint
# ebenso im Ausgabebereich.
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- A B C -PRAEMISSEN:- "Alle A sind B" "Alle B sind C" \
  "Alle A sind C" -KONKLUSIONEN:- "Alle A sind C" -ENDE- > "$ARBEIT/krt.orb"
printf '%s\n' -ANFANG- "-MODUS: AUSSAGENLOGIK-" "-ANALYSE: TAUTOLOGIETEST-" -KOMMENTAR:- \
  -GRUNDELEMENTE:- A B -PRAEMISSEN:- "A => B" -KONKLUSIONEN:- -ENDE- > "$ARBEIT/alg.orb"
printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- A B -PRAEMISSEN:- "Manche A sind B" -KONKLUSIONEN:- \
  -ENDE- > "$ARBEIT/fehler.orb"

orbel_starten 25 80 krt.orb
warte_auf "Modus KRT"
for fall in "d:Die Deduktion:" "w:Widerspruchstest:" "u:Ueberfluessige Praemissen:" \
  "a:(1): Alle A sind C" "k:Konklusionentest:"; do
  taste a "${fall%%:*}"
  warte_auf "${fall#*:}"
done
taste d e
warte_auf_ende 0

orbel_starten 25 80 alg.orb
warte_auf "Modus ALG"
taste a w
warte_auf "Tautologietest:"
if bildschirm | grep -qF "Widerspruchstest:"; then
  fehlschlag "Widerspruchstest in der Aussagenlogik"
fi
taste d e
warte_auf_ende 0

orbel_starten 25 80 fehler.orb
warte_auf "Modus KRT"
taste a k
warte_auf "MANCHE A SIND B"
taste d e
warte_auf_ende 0
