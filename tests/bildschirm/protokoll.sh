#!/usr/bin/env bash
# Die Protokollpunkte: Oeffnen, Schliessen, Sehen (waehrend das Protokoll laeuft, ohne dass
# etwas verloren geht) und Loeschen; Statusfeld und gesperrte Punkte folgen dem Protokoll.
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- A B -PRAEMISSEN:- "Alle A sind B" -KONKLUSIONEN:- \
  "Einige A sind B" -ENDE- > "$ARBEIT/kurz.orb"
anzahl() {
  grep -cF -- "$1" "$ARBEIT/orbel.pro"
}

orbel_starten 25 80 kurz.orb
warte_auf "Protokoll AUS"
taste p o
warte_auf "Protokoll EIN"
taste p
erwarte_schirm protokollmenue_ein
taste Escape

# Der Bericht steht im Ausgabebereich von oben an und im Protokoll.
taste a k
warte_auf "1. Konklusion"
erwarte_schirm kurzer_bericht
taste p e
erwarte_schirm betrachter_protokoll
taste Escape
erwarte_schirm kurzer_bericht_fokus_protokoll

# Nach dem Betrachten schreibt das Protokoll weiter; Ctrl-W schliesst den Betrachter auch.
taste a k
warte_auf "Protokoll EIN"
taste p e
warte_auf "─ Protokoll ─"
[ "$(anzahl "Konklusionentest:")" = 2 ] || fehlschlag "zweiter Bericht fehlt im Protokoll"
taste C-w
warte_bis_weg "─ Protokoll ─"

# Geschlossen: nichts kommt hinzu; wieder geoeffnet: angehaengt, ohne zweites Banner.
taste p s
warte_auf "Protokoll AUS"
taste a k p
erwarte_schirm protokollmenue_aus
taste Escape
[ "$(anzahl "Konklusionentest:")" = 2 ] || fehlschlag "geschlossenes Protokoll wuchs"
taste p o a k
warte_auf "Protokoll EIN"
taste p e
warte_auf "─ Protokoll ─"
taste Escape
[ "$(anzahl "Konklusionentest:")" = 3 ] || fehlschlag "dritter Bericht fehlt im Protokoll"
[ "$(anzahl "O R B E L")" = 1 ] || fehlschlag "Banner doppelt"

# Loeschen beendet das Protokoll und entfernt die Datei; Sehen nennt dann die Datei, die fehlt.
taste p l
warte_auf "Protokoll AUS"
if [ -e "$ARBEIT/orbel.pro" ]; then
  fehlschlag "orbel.pro blieb"
fi
taste p
erwarte_schirm protokollmenue_nach_loeschen
taste e
warte_auf "Kein Protokoll: die Datei orbel.pro fehlt!"
taste Enter
warte_bis_weg "Kein Protokoll"
taste d e
warte_auf_ende 0
