#!/usr/bin/env bash
# Was man aus anderen Curses-Programmen kennt: F10 oeffnet die Menueleiste, F1 die Hilfe (auch
# aus einem offenen Aufklappmenue). Die Statuszeile nennt die Aufgabendatei; nach Laden und Neu
# beginnt der Ausgabebereich mit einer Zeile, die die Aufgabe nennt, so dass die Berichte der
# vorigen nicht fuer ihre gelten. Zu einem Syntaxfehler sagt der Ausgabebereich unter der
# Meldung des Protokolls, welches Wort es war und welche Formen der Modus hat.
source "$(dirname "$0")/lib/tmux.sh" "$@"

aufgabe() {
  printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
    -KOMMENTAR:- -GRUNDELEMENTE:- A B -PRAEMISSEN:- "Alle A sind B" -KONKLUSIONEN:- "$2" \
    -ENDE- > "$ARBEIT/$1"
}
aufgabe erste.orb "Alle A sind B"
aufgabe zweite.orb "Einige A sind B"

orbel_starten 25 80 erste.orb
warte_auf "Modus KRT"
schirmzeile 25 | grep -qF "erste.orb Protokoll AUS" || fehlschlag "Statuszeile ohne Dateinamen"
# F10 oeffnet das Aufklappmenue des Eintrags mit dem Fokus, F10 schliesst es wieder.
taste F10
warte_auf "Speichern als"
taste F10
warte_bis_weg "Speichern als"
# F1 zeigt die Hilfe, aus der Menueleiste und aus einem Aufklappmenue.
taste F1
warte_auf "O R B E L  -  H I L F E"
taste Escape
warte_bis_weg "O R B E L  -  H I L F E"
taste a
warte_auf "Konklusionentest"
taste F1
warte_auf "O R B E L  -  H I L F E"
taste Escape
warte_bis_weg "O R B E L  -  H I L F E"
taste a k
warte_auf "<FOLGT>"

# Laden: die Berichte der ersten Aufgabe sind weg, oben steht die zweite.
taste d l
warte_auf "─ Aufgabe laden ─"
tippe zweite.orb
taste Enter
warte_bis_weg "─ Aufgabe laden ─"
erwarte_schirm konventionen_geladen
taste a k
warte_auf "<FOLGT NICHT>"
# Neu: ebenso, und der Name bleibt (Speichern schreibt dorthin).
taste d n
warte_auf "Alle Daten werden geloescht!"
taste Enter
warte_bis_weg "Alle Daten werden geloescht!"
erwarte_schirm konventionen_neu
taste d e
warte_auf_ende 0

aufgabe fehler.orb "Alel A sind B"
orbel_starten 25 80 fehler.orb
warte_auf "Modus KRT"
taste a k
warte_auf "Unbekanntes Urteil in ALEL A SIND B"
warte_auf 'Hinweis: Unbekanntes Urteil "ALEL" in der 1. Konklusion'
warte_auf "Hinweis: Die Urteile in BEGRIFFSLOGIK (KRT): Alle S sind P"
taste d e
warte_auf_ende 0
