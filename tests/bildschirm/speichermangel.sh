#!/usr/bin/env bash
# Wird der Speicher knapp, sagt die Analyse es, statt dass das Programm endet: der Speicher
# wird dem laufenden Programm mit prlimit knapp gemacht (die Grenze des Adressraums kennt die
# Pruefung des Speichers); eine Aufgabe mit 30 Grundelementen braucht dann mehr, als es bekommt
# (128 MiB fuer die gestrichenen Regionen). Die Meldung steht im Ausgabebereich, und das
# Programm arbeitet weiter.
source "$(dirname "$0")/lib/tmux.sh" "$@"

if grep -qa __asan_init "$ORBEL"; then
  echo "$TESTNAME: uebersprungen (der Sanitizer verwaltet den Speicher selbst)"
  exit 0
fi
command -v prlimit >/dev/null || fehlschlag "prlimit fehlt"
# Auf dem Regionendiagramm: die SAT-Maschine braucht den Speicher der Regionen nicht.
export ORBEL_ENGINE=regionen

{
  printf '%s\n' -ANFANG- "-MODUS: AUSSAGENLOGIK-" "-ANALYSE: KONKLUSIONENTEST-" -KOMMENTAR:- \
    -GRUNDELEMENTE:-
  for i in $(seq 30); do echo "E$i"; done
  echo -PRAEMISSEN:-
  for i in $(seq 29); do echo "E$i => E$((i + 1))"; done
  printf '%s\n' -KONKLUSIONEN:- "E1 => E30" -ENDE-
} > "$ARBEIT/gross.orb"

orbel_starten 25 80 gross.orb
warte_auf "Modus ALG"
pid=$(cat "$ARBEIT/orbel.pid")
belegt=$(awk '/^VmSize:/ {print $2}' "/proc/$pid/status")
prlimit --pid "$pid" --as=$(((belegt + 32768) * 1024)) || fehlschlag "prlimit misslang"
taste a k
warte_auf "Zu wenig Speicher fuer das Diagramm: 128 MiB waeren noetig,"
warte_bis_weg "Konklusionentest laeuft..."
taste d e
warte_auf_ende 0
if [ -s "$ARBEIT/stderr.txt" ]; then
  fehlschlag "Fehlerausgabe \"$(cat "$ARBEIT/stderr.txt")\""
fi
