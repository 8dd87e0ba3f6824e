#!/usr/bin/env bash
# ESC waehrend einer langen Analyse haelt sie an, auch wenn sie lange nichts schreibt:
# "Analyse abgebrochen." steht im Ausgabebereich, das Protokoll endet dort, und die Aufgabe
# bleibt brauchbar (der Konklusionentest danach laeuft wie sonst).
source "$(dirname "$0")/lib/tmux.sh" "$@"

# Acht Klassen, jede in jeder spaeteren: der Baum der ueberfluessigen Praemissen hat mehr als
# zwei Millionen Zeilen.
{
  printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: UEBERFLUESSIGES-" \
    -KOMMENTAR:- -GRUNDELEMENTE:-
  for i in 1 2 3 4 5 6 7 8; do echo "K$i"; done
  echo -PRAEMISSEN:-
  for i in 1 2 3 4 5 6 7 8; do
    for j in 1 2 3 4 5 6 7 8; do
      [ "$i" -lt "$j" ] && echo "Alle K$i sind K$j"
    done
  done
  printf '%s\n' -KONKLUSIONEN:- "Alle K1 sind K8" -ENDE-
} > "$ARBEIT/kette.orb"

orbel_starten 25 80 kette.orb
warte_auf "Modus KRT"
taste p o
warte_auf "Protokoll EIN"
taste a u
# Der Statustext steht, solange die Analyse laeuft (ihre ersten Zeilen rollen schnell weg).
warte_auf "Test auf Ueberfluessiges laeuft..."
taste Escape
warte_auf "Analyse abgebrochen."
warte_bis_weg "Test auf Ueberfluessiges laeuft..."
# Der Baum hat hoechstens 10000 Zeilen; kommt ESC erst, wenn sie stehen, haelt es das Zaehlen
# der ausgelassenen an, und die Schlusszeile fehlt.
zeilen=$(grep -c "^ *Alle K" "$ARBEIT/orbel.pro")
[ "$zeilen" -le 10000 ] || fehlschlag "Analyse lief weiter: $zeilen Zeilen im Protokoll"
grep -qF "Der Baum ist nach" "$ARBEIT/orbel.pro" && fehlschlag "Schlusszeile trotz Abbruch"
tail -n 2 "$ARBEIT/orbel.pro" | head -n 1 | grep -qxF "Analyse abgebrochen." ||
  fehlschlag "Protokoll endet nicht mit dem Abbruch"

taste a k
warte_auf "Alle K1 sind K8                   <FOLGT>"
taste d e
warte_auf_ende 0

# Die ausfuehrliche Analyse der Paritaet von 20 Elementen rechnet Minuten, ohne zu schreiben:
# ESC haelt sie trotzdem binnen einer Sekunde an (jede lange Schleife fragt nach dem Abbruch).
paritaetsaufgabe "$ARBEIT/paritaet.orb" AUSFUEHRLICHER_TEST 20 "X01 + X02" PARITAET
orbel_starten 25 80 paritaet.orb
warte_auf "Modus ALG"
taste a a
warte_auf "Ausfuehrliche Analyse laeuft..."
sleep 2
vorher=$(date +%s%N)
taste Escape
warte_auf "Analyse abgebrochen."
dauer=$((($(date +%s%N) - vorher) / 1000000))
echo "$TESTNAME: ESC wirkte nach $dauer ms" >&2
# Im Bau mit den Sanitizern laeuft alles langsamer (ORBEL_ZEITFAKTOR, CMakeLists.txt).
grenze=$((1000 * ${ORBEL_ZEITFAKTOR:-1}))
[ "$dauer" -le "$grenze" ] || fehlschlag "ESC wirkte erst nach $dauer ms"
warte_bis_weg "Ausfuehrliche Analyse laeuft..."
taste d e
warte_auf_ende 0
