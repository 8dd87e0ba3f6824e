#!/usr/bin/env bash
# Moduswechsel mit der Frage "Alle Daten werden geloescht!", gesperrte Moduspunkte, und das
# Ende mit ungespeicherten Aenderungen (nur Enter bestaetigt).
source "$(dirname "$0")/lib/tmux.sh" "$@"

orbel_starten 25 80
warte_auf "Modus KRT"

# ESC verneint: alles bleibt.
taste m s
erwarte_schirm modusfrage
taste Escape
warte_bis_weg "Alle Daten werden geloescht!"
erwarte_schirm fokus_modus

# Jede andere Taste bejaht, auch ein Pfeil.
taste m s
warte_auf "Alle Daten werden geloescht!"
taste Down
warte_auf "Modus SWD"
# Jetzt ist SWD gesperrt: der Cursor beginnt auf KRT, und 's' fragt nicht.
taste m
erwarte_schirm modusmenue_swd
taste s
warte_bis_weg "SWD Begriffslogik"
schirmzeile 25 | grep -qF "Modus SWD" || fehlschlag "Modus nicht mehr SWD"
taste m a
warte_auf "Alle Daten werden geloescht!"
taste Enter
warte_auf "Modus ALG"

# Der Wechsel hat die Aufgabe geaendert: Ende fragt; ESC und andere Tasten ausser Enter
# lassen das Programm weiterlaufen.
taste d e
erwarte_schirm endefrage
taste Escape
warte_bis_weg "Aufgabe noch nicht gespeichert!"
taste d e
warte_auf "Aufgabe noch nicht gespeichert!"
taste x
warte_bis_weg "Aufgabe noch nicht gespeichert!"
taste d e
warte_auf "Aufgabe noch nicht gespeichert!"
taste Enter
warte_auf_ende 0
