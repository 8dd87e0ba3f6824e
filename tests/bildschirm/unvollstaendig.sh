#!/usr/bin/env bash
# Eine Datei, die keine vollstaendige Aufgabe enthaelt: der Ausgabebereich sagt, was fehlt, und
# " Speichern " und " Speichern als " unter ihrem Namen fragen, bevor sie sie ueberschreiben; ESC
# laesst sie, wie sie war, Enter speichert.
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' "Alle A sind B" "Alle B sind C" > "$ARBEIT/notiz.orb"
cp "$ARBEIT/notiz.orb" "$ARBEIT/vorher.orb"
orbel_starten 25 80 notiz.orb
warte_auf "notiz.orb:1: Die Datei enthaelt keine Aufgabe: es fehlen -ANFANG-,"
taste d s
warte_auf "Keine vollstaendige Aufgabe: Datei ueberschreiben?"
taste Escape
warte_bis_weg "Keine vollstaendige Aufgabe"
cmp -s "$ARBEIT/vorher.orb" "$ARBEIT/notiz.orb" || fehlschlag "Datei trotz ESC ueberschrieben"
# " Speichern als " unter demselben Namen fragt ebenso; ESC zeigt den Dialog wieder.
taste d a
warte_auf "─ Speichern als ─"
taste Enter
warte_auf "Keine vollstaendige Aufgabe: Datei ueberschreiben?"
taste Escape
warte_auf "─ Speichern als ─"
taste Escape
warte_bis_weg "─ Speichern als ─"
cmp -s "$ARBEIT/vorher.orb" "$ARBEIT/notiz.orb" ||
  fehlschlag "Datei trotz ESC in Speichern als ueberschrieben"
taste d s
warte_auf "Keine vollstaendige Aufgabe: Datei ueberschreiben?"
taste Enter
warte_bis "Datei gespeichert" grep -qxF -- "-ENDE-" "$ARBEIT/notiz.orb"
# Jetzt ist sie vollstaendig: ein weiteres Speichern fragt nicht.
taste d s
sleep 0.3
if bildschirm | grep -qF "Keine vollstaendige Aufgabe"; then
  fehlschlag "Frage nach dem Speichern einer vollstaendigen Aufgabe"
fi
# Laden: eine Pipe wird abgewiesen, ohne zu warten; eine andere unvollstaendige Datei wird
# geladen, und der Ausgabebereich sagt, was ihr fehlt.
mkfifo "$ARBEIT/pipe.orb"
printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- A B -PRAEMISSEN:- -KONKLUSIONEN:- > "$ARBEIT/rest.orb"
taste d l
warte_auf "─ Aufgabe laden ─"
tippe "pipe.orb"
taste Enter
warte_auf "Datei liess sich nicht oeffnen!"
taste Enter
warte_bis_weg "Datei liess sich nicht oeffnen!"
taste d l
warte_auf "─ Aufgabe laden ─"
tippe "rest.orb"
taste Enter
warte_auf "rest.orb:9: Nach der letzten Zeile fehlt -ENDE-"
taste d e
warte_auf_ende 0
