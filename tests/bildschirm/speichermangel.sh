#!/usr/bin/env bash
# Geht der Speicher aus, endet das Programm mit Status 255 (-1), stellt vorher das Terminal
# wieder her und nennt den Grund auf der Standardfehlerausgabe. Der Speicher wird dem
# laufenden Programm mit prlimit knapp gemacht; eine Aufgabe mit 30 Grundelementen braucht
# dann mehr, als es bekommt (128 MiB fuer die gestrichenen Regionen).
source "$(dirname "$0")/lib/tmux.sh" "$@"

if grep -qa __asan_init "$ORBEL"; then
  echo "$TESTNAME: uebersprungen (der Sanitizer verwaltet den Speicher selbst)"
  exit 0
fi
command -v prlimit >/dev/null || fehlschlag "prlimit fehlt"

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
warte_auf_ende 255
grep -qxF "Heapspeicher voll !" "$ARBEIT/stderr.txt" ||
  fehlschlag "Fehlerausgabe \"$(cat "$ARBEIT/stderr.txt")\""
