#!/usr/bin/env bash
# Misst im echten Terminal (tmux, 80 x 25), wie schnell ESC eine lange Analyse anhaelt: die
# ausfuehrliche Analyse der Paritaet von 20 Elementen (sie rechnet Minuten, ohne zu schreiben,
# und baut dabei Millionen von Beweisschritten), ESC nach jeder der genannten Wartezeiten, bis
# "Analyse abgebrochen." im Ausgabebereich steht.
#
#   bash bench/abbruch_messen.sh build-rel/orbel [SEKUNDEN ...]     (Vorgabe: 1 2 5 10 20)
#
# Die Zeit wird wie in den Bildschirmtests durch Abfragen des Bildschirms gemessen, hier alle
# 10 ms; sie ist also bis zu etwa 0.01 s zu lang (und um die Zeit, die tmux braucht).
set -u
source "$(dirname "$0")/../tests/bildschirm/lib/tmux.sh" "$1" "$(dirname "$0")/.."
shift
WARTEZEIT=120
[ $# -gt 0 ] || set -- 1 2 5 10 20

paritaetsaufgabe "$ARBEIT/paritaet.orb" AUSFUEHRLICHER_TEST 20 "X01 + X02" PARITAET
for warten in "$@"; do
  orbel_starten 25 80 paritaet.orb
  warte_auf "Modus ALG"
  taste a a
  warte_auf "Ausfuehrliche Analyse laeuft..."
  sleep "$warten"
  vorher=$(date +%s%N)
  taste Escape
  until bildschirm | grep -qF "Analyse abgebrochen."; do sleep 0.01; done
  dauer=$((($(date +%s%N) - vorher) / 1000000))
  warte_bis_weg "Ausfuehrliche Analyse laeuft..."
  weg=$((($(date +%s%N) - vorher) / 1000000))
  echo "ESC nach $warten s: Meldung nach $dauer ms, Statuszeile frei nach $weg ms"
  taste d e
done
