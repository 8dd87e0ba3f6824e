#!/usr/bin/env bash
# Die Punkte " Gegenbeispiele ", " Bild " und " Kurzbeweis " nach den fuenf Analysen des
# Analysemenues: das aufgeklappte Menue, der Bericht der Gegenbeispiele mit seiner Welt und das
# Bild des Diagramms im Ausgabebereich, danach in der Statuszeile, wo das SVG-Bild liegt, zuletzt
# der kurze Beweis; in einem schmalen Terminal der Name des Bildes in der Statuszeile.
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- Menschen Sterbliche -PRAEMISSEN:- \
  "Alle Menschen sind Sterbliche" "Einige Sterbliche sind Menschen" -KONKLUSIONEN:- \
  "Alle Sterbliche sind Menschen" "Einige Menschen sind Sterbliche" -ENDE- > "$ARBEIT/krt.orb"

orbel_starten 25 80 krt.orb
warte_auf "Modus KRT"
taste a
erwarte_schirm analysemenue
taste g
warte_auf "Gegenbeispiele:"
erwarte_schirm gegenbeispiele
taste a b
warte_auf "offen: weder gestrichen noch besternt"
# Die Statuszeile sagt bis zur naechsten Taste, wo das Bild liegt (der Ausgabebereich nur
# "orbel.svg", ohne Pfad).
warte_auf "/orbel.svg "
bildschirm | tail -n 1 | grep -qF "Bild gespeichert in " || fehlschlag "Statuszeile falsch"
[ -s "$ARBEIT/orbel.svg" ] || fehlschlag "orbel.svg fehlt"
taste End
warte_bis_weg "/orbel.svg "
erwarte_schirm diagrammbild
taste a r
warte_auf "Kurze Beweise:"
erwarte_schirm kurzbeweis
taste d e
warte_auf_ende 0

# In einem schmalen Terminal und einem tiefen Verzeichnis verliert der Pfad seinen Anfang, der
# Name der Datei bleibt zu lesen.
tief="$ARBEIT/ein/recht/tiefes/verzeichnis/fuer/das/bild"
mkdir -p "$tief"
cp "$ARBEIT/krt.orb" "$tief/"
ORDNER=$tief orbel_starten 20 58 krt.orb
warte_auf "Modus KRT"
taste a b
warte_auf "orbel.svg "
bildschirm | tail -n 1 | grep -qE "Bild in \.\.\..*/orbel\.svg " || fehlschlag "Statuszeile ohne Dateinamen"
taste d e
warte_auf_ende 0
