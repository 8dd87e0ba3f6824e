#!/usr/bin/env bash
# Endet das Programm durch ein Signal, bleibt das Terminal nicht im Bildschirmmodus: die
# Shell danach hat icanon und echo, und das Signal ist im Endestatus zu sehen.
source "$(dirname "$0")/lib/tmux.sh" "$@"

for fall in "TERM 143" "HUP 129" "SEGV 139" "INT 130"; do
  set -- $fall
  orbel_starten 25 80
  warte_auf "Modus KRT"
  if [ "$1" = INT ]; then
    taste C-c  # Ctrl-C wie vom Benutzer
  else
    kill -s "$1" "$(cat "$ARBEIT/orbel.pid")"
  fi
  warte_auf_ende "$2"
  if bildschirm | grep -qF "Ausgabe"; then
    fehlschlag "$1: Bildschirm blieb stehen"
  fi
done
