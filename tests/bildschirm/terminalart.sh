#!/usr/bin/env bash
# Ein Terminal, das den festen Bildschirm nicht zeigen kann (ohne TERM, unbekannt, "dumb" ohne
# Cursorpositionierung), wird abgewiesen: eine Zeile auf der Standardfehlerausgabe, Status 1.
source "$(dirname "$0")/lib/tmux.sh" "$@"

for art in - gibtesnicht dumb; do
  TERMART=$art orbel_starten 25 80
  warte_auf_ende 1
  anzeige=$art
  [ "$art" = "-" ] && anzeige=""
  printf 'Das Terminal (TERM=%s) laesst sich nicht einrichten!\n' "$anzeige" > "$ARBEIT/soll.txt"
  cmp -s "$ARBEIT/soll.txt" "$ARBEIT/stderr.txt" ||
    fehlschlag "$art: Fehlerausgabe \"$(cat "$ARBEIT/stderr.txt")\""
done
