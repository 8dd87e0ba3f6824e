#!/usr/bin/env bash
# Goldener Protokolltest: fuehrt orbel auf einer Aufgabe aus und vergleicht "orbel.pro" Byte
# fuer Byte mit dem erwarteten Protokoll.
#
#   bash tests/golden.sh <orbel-programm> <verzeichnis>/<fall>.orb
#
# Neben <fall>.orb liegen:
#   <fall>.pro     das erwartete Protokoll (Pflicht, ausser beim Neuschreiben);
#   <fall>.args    wahlweise: die Argumente des Aufrufs statt "/c <fall>.orb", durch Leerraum
#                  getrennt (ohne Anfuehrungszeichen);
#   <fall>.status  wahlweise: der erwartete Endestatus statt 0.
# Das Programm laeuft in einem frischen temporaeren Verzeichnis, in das <fall>.orb unter
# seinem eigenen Namen kopiert wird. Mit ORBEL_GOLDEN_NEU=1 wird <fall>.pro aus dem Lauf neu
# geschrieben statt verglichen (danach den Diff pruefen!).
set -u

if [ $# -ne 2 ]; then
  echo "Aufruf: $0 <orbel-programm> <fall>.orb" >&2
  exit 2
fi

programm=$(realpath "$1")
fall=$(realpath "$2")
ordner=$(dirname "$fall")
name=$(basename "$fall" .orb)
erwartet="$ordner/$name.pro"

if [ ! -x "$programm" ]; then
  echo "golden.sh: Programm $programm fehlt oder ist nicht ausfuehrbar" >&2
  exit 2
fi
if [ ! -f "$fall" ]; then
  echo "golden.sh: Aufgabe $fall fehlt" >&2
  exit 2
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/orbel-golden.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
cp "$fall" "$arbeit/$name.orb"

argumente=(/c "$name.orb")
if [ -f "$ordner/$name.args" ]; then
  read -r -a argumente < <(tr '\n' ' ' < "$ordner/$name.args"; echo)
fi
soll_status=0
if [ -f "$ordner/$name.status" ]; then
  soll_status=$(tr -d '[:space:]' < "$ordner/$name.status")
fi

# Ein haengendes Programm soll den Test scheitern lassen, nicht blockieren.
(cd "$arbeit" && timeout 120 "$programm" "${argumente[@]}" < /dev/null > stdout.txt 2> stderr.txt)
status=$?

if [ "$status" != "$soll_status" ]; then
  echo "golden.sh: $name: Endestatus $status, erwartet $soll_status" >&2
  echo "--- Standardausgabe:" >&2
  cat "$arbeit/stdout.txt" >&2
  echo "--- Standardfehlerausgabe:" >&2
  cat "$arbeit/stderr.txt" >&2
  exit 1
fi
if [ ! -f "$arbeit/orbel.pro" ]; then
  echo "golden.sh: $name: es entstand kein orbel.pro" >&2
  cat "$arbeit/stderr.txt" >&2
  exit 1
fi

if [ "${ORBEL_GOLDEN_NEU:-0}" = "1" ]; then
  cp "$arbeit/orbel.pro" "$erwartet"
  echo "golden.sh: $erwartet neu geschrieben"
  exit 0
fi
if [ ! -f "$erwartet" ]; then
  echo "golden.sh: $name: erwartetes Protokoll $erwartet fehlt (ORBEL_GOLDEN_NEU=1 legt es an)" >&2
  exit 1
fi
if ! diff -u --label "$name.pro (erwartet)" --label "orbel.pro (erhalten)" \
    "$erwartet" "$arbeit/orbel.pro"; then
  if [ -s "$arbeit/stderr.txt" ]; then
    echo "--- Standardfehlerausgabe:" >&2
    cat "$arbeit/stderr.txt" >&2
  fi
  exit 1
fi
exit 0
