#!/usr/bin/env bash
# Eine ganze Aufgabe im Editor schreiben, speichern, neu beginnen, wieder laden und pruefen:
# umbrechende Zeile, Enter mitten in der Zeile, Backspace verbindet Zeilen, Ctrl-K auf
# langer und kurzer Zeile, Seitentasten ueber einem Text, der laenger ist als das Fenster;
# ESC verwirft, und die Korrektur einer Konklusion mit Syntaxfehler wirkt. Die gespeicherte
# Datei ergibt im Stapellauf dasselbe. Einmal in 80 x 25, einmal in 100 x 30; dazu eine
# Groessenaenderung bei offenem Editor.
source "$(dirname "$0")/lib/tmux.sh" "$@"

REMZEILE="REM Die erste Praemisse ist allgemein, die zweite auch; beide ergeben den Modus Barbara."

# links <n>: n-mal Pfeil links.
links() {
  local i tasten=()
  for ((i = 0; i < $1; i++)); do tasten+=(Left); done
  taste "${tasten[@]}"
}

# aufgabe_schreiben <mit_schirmen> <spalten>: die Aufgabe ueber die vier Editoren; mit 1
# werden die Bildschirme (80 x 25) mit den goldenen verglichen.
aufgabe_schreiben() {
  local schirme=$1 w=$(($2 - 6))
  taste e g
  warte_auf "─ Grundelemente ─"
  [ "$schirme" = 1 ] && erwarte_schirm editor_leer
  tippe "Menschen"
  taste Enter
  tippe "Sterbliche"
  taste Enter
  tippe "Griechen"
  taste C-w
  warte_bis_weg "─ Grundelemente ─"

  taste e p
  warte_auf "─ Praemissen ─"
  tippe "$REMZEILE"
  taste Enter
  # Enter mitten in der Zeile teilt sie.
  tippe "Alle Menschen sind SterblicheAlle Griechen sind Menschen"
  links 27
  taste Enter
  # Backspace am Zeilenanfang verbindet mit der Zeile davor.
  taste C-y
  tippe "Einige Menschen sind "
  taste Enter
  tippe "Griechen"
  taste C-a BSpace
  # Ctrl-K: von W + 26 Zeichen (bei 80 Spalten 100) bleiben die letzten 26, dann
  # verschwindet die kurze Zeile.
  taste C-y
  tippe "REM $(printf 'x%.0s' $(seq $((w - 4))))$(printf 'y%.0s' $(seq 26))"
  warte_auf "yyyyyyyyyyyyyyyyyyyyyyyyyy"
  taste C-k
  warte_bis_weg "xxxxxxx"
  [ "$schirme" = 1 ] && erwarte_schirm editor_praemissen
  taste C-k
  warte_bis_weg "yyyyyyy"
  taste C-w
  warte_bis_weg "─ Praemissen ─"

  # Eine Konklusion mit einem unbekannten Grundelement, dann eine, die folgt.
  taste e k
  warte_auf "─ Konklusionen ─"
  tippe "Alle Griechen sind Goetter"
  taste C-w
  warte_bis_weg "─ Konklusionen ─"
  taste a k
  warte_auf "Unbekanntes Grundelement"
  # Die Korrektur der Konklusion allein genuegt, damit der Test wieder laeuft.
  taste e k
  warte_auf "─ Konklusionen ─"
  taste C-k
  tippe "Alle Griechen sind Sterbliche"
  taste Enter
  tippe "Alle Sterbliche sind Griechen"
  taste C-w
  warte_bis_weg "─ Konklusionen ─"
  taste a k
  warte_auf "<FOLGT NICHT>"

  # Ein Kommentar, laenger als das Fenster: Seitentasten.
  taste e o
  warte_auf "─ Kommentar ─"
  local i
  for ((i = 1; i <= 30; i++)); do
    tippe "Kommentarzeile $i"
    taste Enter
  done
  warte_auf "Kommentarzeile 30"
  taste Home
  warte_auf "Kommentarzeile 1 "
  taste PageDown
  warte_bis_weg "Kommentarzeile 1 "
  [ "$schirme" = 1 ] && erwarte_schirm editor_seite
  taste PageUp
  warte_auf "Kommentarzeile 1 "
  taste C-w
  warte_bis_weg "─ Kommentar ─"

  # ESC verwirft die Arbeitskopie: "Menschen" ist wieder da.
  taste e g
  warte_auf "─ Grundelemente ─"
  taste C-k
  warte_bis_weg "Menschen"
  taste Escape
  warte_bis_weg "─ Grundelemente ─"
  taste e g
  warte_auf "Menschen"
  taste Escape
  warte_bis_weg "─ Grundelemente ─"
}

# speichern_laden_pruefen <name>: unter neuem Namen speichern, neu beginnen, aus der Liste
# laden, Konklusionentest; die Datei im Stapellauf ergibt dieselben Urteile.
speichern_laden_pruefen() {
  local name=$1
  # Nach einer Aenderung fragt Ende; ESC laesst das Programm laufen.
  taste d e
  warte_auf "Aufgabe noch nicht gespeichert!"
  taste Escape
  warte_bis_weg "Aufgabe noch nicht gespeichert!"
  taste d a
  warte_auf "─ Speichern als ─"
  tippe "$name"
  taste Enter
  warte_bis "$name.orb gespeichert" test -s "$ARBEIT/$name.orb"
  taste d n
  warte_auf "Alle Daten werden geloescht!"
  taste Enter
  warte_bis_weg "Alle Daten werden geloescht!"
  taste d l
  warte_auf "─ Aufgabe laden ─"
  warte_auf "$name.orb"
  taste Enter
  warte_bis_weg "─ Aufgabe laden ─"
  # Mit Protokoll, damit feststeht, wann der Bericht dieses Laufs geschrieben ist (beim
  # Schliessen steht er in der Datei).
  taste p o
  warte_auf "Protokoll EIN"
  taste a k p s
  warte_auf "Protokoll AUS"
  warte_bis "Bericht im Protokoll" grep -qF "2. Konklusion" "$ARBEIT/orbel.pro"
  local urteile
  urteile=$(grep -oE '(<FOLGT>|<FOLGT NICHT>)' "$ARBEIT/orbel.pro" | tr '\n' ' ')
  [ "$urteile" = "<FOLGT> <FOLGT NICHT> " ] || fehlschlag "Konklusionentest: \"$urteile\""
  warte_bis "Bericht auf dem Schirm" \
    test "$(bildschirm | grep -oE '(<FOLGT>|<FOLGT NICHT>)' | tail -2 | tr '\n' ' ')" = "$urteile"
  mkdir -p "$ARBEIT/stapel"
  cp "$ARBEIT/$name.orb" "$ARBEIT/stapel/"
  (cd "$ARBEIT/stapel" && "$ORBEL" /c "$name.orb") || fehlschlag "Stapellauf scheiterte"
  local stapel
  stapel=$(grep -oE '(<FOLGT>|<FOLGT NICHT>)' "$ARBEIT/stapel/orbel.pro" | tr '\n' ' ')
  [ "$stapel" = "$urteile" ] || fehlschlag "Dialog \"$urteile\", Stapellauf \"$stapel\""
  rm -rf "$ARBEIT/stapel"
  # Gespeichert und geladen: Ende fragt nicht mehr.
  taste d e
  warte_auf_ende 0
}

orbel_starten 25 80
warte_auf "Modus KRT"
aufgabe_schreiben 1 80
erwarte_schirm editor_bericht
speichern_laden_pruefen barbara

# Die gespeicherte Datei haelt jede Zeile so, wie sie getippt wurde.
diff -u - "$ARBEIT/barbara.orb" <<ORB || fehlschlag "barbara.orb falsch gespeichert"
-ANFANG-
-MODUS: BEGRIFFSLOGIK (KRT)-
-ANALYSE: KONKLUSIONENTEST-
-KOMMENTAR:-
$(for ((i = 1; i <= 30; i++)); do echo "Kommentarzeile $i"; done)

-GRUNDELEMENTE:-
Menschen
Sterbliche
Griechen
-PRAEMISSEN:-
$REMZEILE
Alle Menschen sind Sterbliche
Alle Griechen sind Menschen
Einige Menschen sind Griechen
-KONKLUSIONEN:-
Alle Griechen sind Sterbliche
Alle Sterbliche sind Griechen
-ENDE-
ORB

orbel_starten 30 100
warte_auf "Modus KRT"
aufgabe_schreiben 0 100
speichern_laden_pruefen gross
cmp -s "$ARBEIT/barbara.orb" "$ARBEIT/gross.orb" || fehlschlag "gross.orb weicht ab"

# Eine Groessenaenderung bei offenem Editor zeichnet ihn neu, mit Text und Cursor.
orbel_starten 30 100 barbara.orb
warte_auf "Modus KRT"
taste e p
warte_auf "─ Praemissen ─"
erwarte_schirm editor_100x30
groesse 25 80
erwarte_schirm editor_nach_groesse
taste Right Right Right
tippe "!"
taste C-w
warte_bis_weg "─ Praemissen ─"
taste d s
warte_bis "Speichern nach der Groessenaenderung" grep -qF "REM!" "$ARBEIT/barbara.orb"
taste d e
warte_auf_ende 0
