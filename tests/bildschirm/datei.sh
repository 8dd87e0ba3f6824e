#!/usr/bin/env bash
# Das Datei-Menue: Info, Neu, Speichern unter dem Namen der Befehlszeile, Ende ohne Frage
# nach dem Speichern, und die Meldung, wenn das Speichern misslingt.
source "$(dirname "$0")/lib/tmux.sh" "$@"

aufgabe_schreiben() {
  cat > "$ARBEIT/aufgabe.orb" <<'ORB'
-ANFANG-
-MODUS: BEGRIFFSLOGIK (KRT)-
-ANALYSE: KONKLUSIONENTEST-
-KOMMENTAR:-
-GRUNDELEMENTE:-
A
B
-PRAEMISSEN:-
Alle A sind B
-KONKLUSIONEN:-
-ENDE-
ORB
}

# Ohne Aenderung endet " Ende " sofort.
aufgabe_schreiben
orbel_starten 25 80 aufgabe.orb
warte_auf "Modus KRT"
taste d i
erwarte_schirm info
taste Enter
warte_bis_weg "Version"
taste d e
warte_auf_ende 0

# Nach dem Moduswechsel speichert " Speichern " unter dem Namen der Befehlszeile; danach
# endet " Ende " ohne Frage.
aufgabe_schreiben
orbel_starten 25 80 aufgabe.orb
warte_auf "Modus KRT"
taste m s Enter
warte_auf "Modus SWD"
taste d s
warte_bis "aufgabe.orb im Modus SWD gespeichert" \
  grep -qxF -- "-MODUS: BEGRIFFSLOGIK (SWD)-" "$ARBEIT/aufgabe.orb"
if grep -qxF "A" "$ARBEIT/aufgabe.orb"; then
  fehlschlag "Moduswechsel leerte die Aufgabe nicht"
fi
taste d e
warte_auf_ende 0

# " Neu " mit Enter leert die Aufgabe und gilt als gespeichert: Ende ohne Frage.
aufgabe_schreiben
orbel_starten 25 80 aufgabe.orb
warte_auf "Modus KRT"
taste m a Enter
warte_auf "Modus ALG"
taste d n
warte_auf "Alle Daten werden geloescht!"
taste Enter
warte_bis_weg "Alle Daten werden geloescht!"
taste d e
warte_auf_ende 0

# Misslingt das Speichern (unter dem Namen liegt inzwischen ein Verzeichnis), sagt es eine
# Meldung, und die Aenderung gilt weiter als ungespeichert.
aufgabe_schreiben
orbel_starten 25 80 aufgabe.orb
warte_auf "Modus KRT"
rm "$ARBEIT/aufgabe.orb"
mkdir "$ARBEIT/aufgabe.orb"
taste m s Enter
warte_auf "Modus SWD"
taste d s
erwarte_schirm speicherfehler
taste Enter
warte_bis_weg "nicht gespeichert werden"
taste d e
warte_auf "Aufgabe noch nicht gespeichert!"
taste Enter
warte_auf_ende 0
