#!/usr/bin/env bash
# Misst im echten Terminal (tmux, 80 x 25), wie lange ein langer Bericht im Bildschirmprogramm
# braucht: vom Start des Tautologietests bis seine Statuszeile weg ist und seine letzte Zeile
# im Ausgabebereich steht. Die Aufgabe erzeugt orbel_messen -t (Aussagenlogik, 20
# Grundelemente, 6 Praemissen, Saat 12: ein Bericht von rund 20800 Zeilen).
#
#   bash bench/bildschirm_messen.sh build-rel/orbel build-rel/orbel_messen [WIEDERHOLUNGEN]
#
# Die Zeit wird wie in den Bildschirmtests durch Abfragen des Bildschirms alle 50 ms gemessen;
# sie ist also bis zu etwa 0.05 s zu lang.
set -u
messen=$(realpath "$2")
wiederholungen=${3:-3}
source "$(dirname "$0")/../tests/bildschirm/lib/tmux.sh" "$1" "$(dirname "$0")/.."
WARTEZEIT=120

"$messen" -t 2 20 6 0 12 TAUTOLOGIETEST > "$ARBEIT/lang.orb"
# Die letzte Zeile des Berichts, wie sie im Ausgabebereich steht (ohne Leerraum am Ende).
(cd "$ARBEIT" && "$ORBEL" /c lang.orb > /dev/null)
zeilen=$(grep -c '' "$ARBEIT/orbel.pro")
letzte=$(grep '^ -  ' "$ARBEIT/orbel.pro" | tail -n 1 | cut -c1-70)
rm -f "$ARBEIT/orbel.pro"

for i in $(seq "$wiederholungen"); do
  orbel_starten 25 80 lang.orb
  warte_auf "Modus ALG"
  anfang=$(date +%s.%N)
  taste a w
  warte_auf "Tautologietest laeuft..."
  warte_bis_weg "Tautologietest laeuft..."
  warte_auf "$letzte"
  ende=$(date +%s.%N)
  echo "Lauf $i: $(echo "$ende - $anfang" | bc) s fuer $zeilen Zeilen des Protokolls"
  taste d e
done
