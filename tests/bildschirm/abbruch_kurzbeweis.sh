#!/usr/bin/env bash
# ESC haelt auch die Suche der kurzen Beweise an: "Analyse abgebrochen." steht im
# Ausgabebereich, das Protokoll endet dort, bevor jede Konklusion ihren Beweis hat, und der
# Konklusionentest danach laeuft wie sonst.
source "$(dirname "$0")/lib/tmux.sh" "$@"

# Acht Individuen, jedes mit 28 Sternen darin: jede Probe der minimalen Menge laesst sie alle
# streichen, und 16 Konklusionen brauchen je zwei davon.
{
  printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KURZBEWEIS-" \
    -KOMMENTAR:- -GRUNDELEMENTE:-
  for i in 1 2 3 4 5 6 7 8; do printf '%s\n' "I$i" "A$i"; done
  echo -PRAEMISSEN:-
  for i in 1 2 3 4 5 6 7 8; do echo "I$i ist ein Individualbegriff"; done
  for i in 1 2 3 4 5 6 7 8; do
    for k in 1 2 3 4 5 6 7 8; do
      for l in 1 2 3 4 5 6 7 8; do
        [ "$k" -lt "$l" ] && echo "Einige I$i sind A$k UND A$l"
      done
    done
  done
  echo -KONKLUSIONEN:-
  for i in 1 2 3 4 5 6 7 8; do
    printf '%s\n' "Alle I$i sind A1 UND A2 UND A3" "Alle I$i sind A4 UND A5 UND A6"
  done
  echo -ENDE-
} > "$ARBEIT/individuen.orb"

orbel_starten 25 80 individuen.orb
warte_auf "Modus KRT"
taste p o
warte_auf "Protokoll EIN"
taste a r
warte_auf "Suche nach kurzen Beweisen laeuft..."
# ESC, wenn der erste Beweis steht: die Suche ist dann bei den naechsten Konklusionen.
warte_auf "AUS 1 UND 2 (Individualschluss)"
taste Escape
warte_auf "Analyse abgebrochen."
warte_bis_weg "Suche nach kurzen Beweisen laeuft..."
konklusionen=$(grep -c "Konklusion: " "$ARBEIT/orbel.pro")
[ "$konklusionen" -ge 1 ] && [ "$konklusionen" -lt 16 ] ||
  fehlschlag "Analyse lief weiter: $konklusionen Konklusionen"
tail -n 2 "$ARBEIT/orbel.pro" | head -n 1 | grep -qxF "Analyse abgebrochen." ||
  fehlschlag "Protokoll endet nicht mit dem Abbruch"

taste a k
warte_auf "Alle I8 sind A4 UND A5 UND A6                   <FOLGT>"
taste d e
warte_auf_ende 0
