#!/usr/bin/env bash
# Die Mindestgroesse des Terminals: 20 x 58 reicht, 19 x 58 und 20 x 57 nicht; dann steht der
# Hinweis auf der Standardfehlerausgabe und das Programm endet mit Status 1 (der Dialog kam
# nicht zustande, wie bei einem unbrauchbaren Terminal).
source "$(dirname "$0")/lib/tmux.sh" "$@"

orbel_starten 20 58
erwarte_schirm start_20x58
# Der laengste Hilfetext reicht hier ins Protokollfeld; ist er weg, stehen die Felder wieder.
taste e Escape
warte_auf "Praemissen, ... eingeben/aendern/sehen"
taste Right
warte_auf "Analysen durchfuehren"
schirmzeile 20 | grep -qF "Protokoll AUS   Modus KRT" || fehlschlag "Statusfelder beschaedigt"
taste d e
warte_auf_ende 0
if [ -s "$ARBEIT/stderr.txt" ]; then
  fehlschlag "unerwartete Fehlerausgabe"
fi

for masse in "19 58" "20 57"; do
  orbel_starten $masse
  warte_auf_ende 1
  printf 'Das Terminal muss mindestens 20 Zeilen und 58 Spalten haben!\n' > "$ARBEIT/soll.txt"
  cmp -s "$ARBEIT/soll.txt" "$ARBEIT/stderr.txt" ||
    fehlschlag "$masse: Fehlerausgabe \"$(cat "$ARBEIT/stderr.txt")\""
  done
