#!/usr/bin/env bash
# Ein Bericht mit mehr Zeilen, als der Ausgabebereich behaelt (2048 Belegungen, 1000 Zeilen
# bleiben): Ende und Anfang des Behaltenen stehen nach der Analyse genau so da, wie wenn jede
# Zeile sofort gezeigt worden waere (die Schirme stammen aus einem Lauf, der jede Zeile zeigte).
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' -ANFANG- "-MODUS: AUSSAGENLOGIK-" "-ANALYSE: TAUTOLOGIETEST-" -KOMMENTAR:- \
  -GRUNDELEMENTE:- A B C D E G H I J K L -PRAEMISSEN:- "A + -A" "B + -B" "C + -C" "D + -D" \
  "E + -E" "G + -G" "H + -H" "I + -I" "J + -J" "K + -K" "L + -L" -KONKLUSIONEN:- -ENDE- \
  > "$ARBEIT/lang.orb"

orbel_starten 25 80 lang.orb
warte_auf "Modus ALG"
taste a w
warte_auf " -  A & B & C & D & E & G & H & I & J & K & L"
warte_bis_weg "Tautologietest laeuft..."
erwarte_schirm langer_bericht_ende
taste Home
erwarte_schirm langer_bericht_anfang
taste End
erwarte_schirm langer_bericht_ende
taste d e
warte_auf_ende 0
