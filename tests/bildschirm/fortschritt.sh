#!/usr/bin/env bash
# Fortschritt einer langen Analyse (ein Test auf Ueberfluessiges von mehreren Sekunden, die
# ausfuehrliche Analyse der Paritaet, die lange nichts schreibt): im
# Stapellauf eine Zeile auf der Standardfehlerausgabe, wenn sie ein Terminal ist, die am Ende
# verschwindet, und nichts, wenn sie in eine Datei geht; im Bildschirmprogramm der Anteil in
# der Statuszeile.
source "$(dirname "$0")/lib/tmux.sh" "$@"
WARTEZEIT=120
# Auf dem Regionendiagramm: die SAT-Maschine waere mit dieser Aufgabe in Millisekunden fertig.
export ORBEL_ENGINE=regionen

"$(dirname "$ORBEL")/orbel_messen" -t 0 20 30 10 1 UEBERFLUESSIGES > "$ARBEIT/lang.orb"

# Die Standardfehlerausgabe ist das Terminal des Fensters.
ALS="sh -c 'exec \"\$0\" \"\$@\" 2>/dev/tty'" orbel_starten 25 80 /c lang.orb
warte_bis "Fortschrittszeile" sh -c "tmux -L '$SERVER' capture-pane -p -t orbel |
  grep -qE '^orbel: Test auf Ueberfluessiges: +[0-9]+ %\$'"
# Am Ende ist die Zeile leer: die Shell schreibt ihre Endezeile allein hinein.
warte_auf_ende 0
bildschirm | grep -qF "Ueberfluessiges" && fehlschlag "Fortschrittszeile blieb stehen"

# In eine Datei geht kein Fortschritt.
orbel_starten 25 80 /c lang.orb
warte_auf_ende 0
[ -s "$ARBEIT/stderr.txt" ] && fehlschlag "Standardfehlerausgabe nicht leer: $(cat "$ARBEIT/stderr.txt")"

# Im Bildschirmprogramm: der Anteil hinter dem Statustext, danach ist die Statuszeile leer.
orbel_starten 25 80 lang.orb
warte_auf "Modus KRT"
taste a u
warte_bis "Anteil in der Statuszeile" sh -c "tmux -L '$SERVER' capture-pane -p -t orbel |
  grep -qE '^  Test auf Ueberfluessiges laeuft\.\.\. +[0-9]+ %'"
warte_bis_weg "Test auf Ueberfluessiges laeuft..."
taste d e
warte_auf_ende 0

# Die ausfuehrliche Analyse der Paritaet von 20 Elementen schreibt lange nichts: die
# Fortschrittszeile steht trotzdem nach einer Sekunde da, und im Bildschirmprogramm der Anteil.
# Ctrl-C beendet den Stapellauf mit Status 130; orbel.pro endet mit der Zeile, die das sagt.
paritaetsaufgabe "$ARBEIT/paritaet.orb" AUSFUEHRLICHER_TEST 20 PARITAET
ALS="sh -c 'exec \"\$0\" \"\$@\" 2>/dev/tty'" orbel_starten 25 80 /c paritaet.orb
warte_bis "Fortschrittszeile der ausfuehrlichen Analyse" sh -c "tmux -L '$SERVER' capture-pane -p -t orbel |
  grep -qE '^orbel: Ausfuehrliche Analyse: +[0-9]+ %\$'"
taste C-c
warte_auf_ende 130
tail -n 1 "$ARBEIT/orbel.pro" | grep -qxF "Der Lauf wurde durch SIGINT unterbrochen; der Bericht endet hier." ||
  fehlschlag "orbel.pro endet mit \"$(tail -n 1 "$ARBEIT/orbel.pro")\""

orbel_starten 25 80 paritaet.orb
warte_auf "Modus ALG"
taste a a
warte_bis "Anteil der ausfuehrlichen Analyse" sh -c "tmux -L '$SERVER' capture-pane -p -t orbel |
  grep -qE '^  Ausfuehrliche Analyse laeuft\.\.\. +[0-9]+ %'"
taste Escape
warte_auf "Analyse abgebrochen."
taste d e
warte_auf_ende 0
