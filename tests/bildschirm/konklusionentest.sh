#!/usr/bin/env bash
# Der Konklusionentest auf einer Aufgabe der Befehlszeile: sein Bericht im Ausgabebereich,
# dessen Ende gezeigt wird, und das Rollen mit Pfeil-, Seiten-, Home- und End-Tasten samt
# Rollmarke.
source "$(dirname "$0")/lib/tmux.sh" "$@"

{
  printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
    -KOMMENTAR:- -GRUNDELEMENTE:- A B C -PRAEMISSEN:- "Alle A sind B" "Alle B sind C" \
    -KONKLUSIONEN:-
  for i in $(seq 15); do
    printf '%s\n' "Alle A sind C" "Alle C sind A"
  done
  echo -ENDE-
} > "$ARBEIT/lang.orb"

orbel_starten 25 80 lang.orb
warte_auf "Modus KRT"
taste a k
warte_auf "30. Konklusion"
erwarte_schirm konklusion_ende

# An den Anfang und zurueck ans Ende; Up am Anfang und Down am Ende aendern nichts.
taste Home
erwarte_schirm konklusion_anfang
taste Up
erwarte_schirm konklusion_anfang
taste Down Down
erwarte_schirm konklusion_zwei_weiter
taste Up Up
erwarte_schirm konklusion_anfang
taste NPage
erwarte_schirm konklusion_ende
taste Down
erwarte_schirm konklusion_ende
taste PPage
erwarte_schirm konklusion_anfang
taste End
erwarte_schirm konklusion_ende
# Die Steuertasten tun dasselbe: Ctrl-R an den Anfang, Ctrl-N eine Zeile, Ctrl-Y ans Ende.
taste C-r
erwarte_schirm konklusion_anfang
taste C-n C-n
erwarte_schirm konklusion_zwei_weiter
taste C-y
erwarte_schirm konklusion_ende

# Ein zweiter Lauf haengt an und zeigt wieder das Ende.
taste Home
erwarte_schirm konklusion_anfang
taste a k
erwarte_schirm konklusion_zweiter_lauf
taste PPage
erwarte_schirm konklusion_zweiter_lauf_seite_zurueck
taste d e
warte_auf_ende 0
