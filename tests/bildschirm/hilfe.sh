#!/usr/bin/env bash
# Die Hilfe: das gebaute und das installierte Programm finden orbel.hlp bei sich, wo immer sie
# gestartet werden; eine orbel.hlp im Arbeitsverzeichnis geht vor; fehlt sie ueberall, nennt
# die Meldung die Datei. Der Betrachter zeigt UTF-8-Text, rollt eine Zeile, die breiter ist
# als das Fenster, seitwaerts (Pfeil links und rechts), zeigt auch eine letzte Zeile ohne
# Zeilenende und rollt.
source "$(dirname "$0")/lib/tmux.sh" "$@"

# Das gebaute Programm in einem Verzeichnis ohne orbel.hlp: die Hilfe neben ihm.
orbel_starten 25 80
warte_auf "Modus KRT"
taste h
warte_auf "O R B E L  -  H I L F E"
taste Escape
warte_bis_weg "─ Hilfe ─"
taste d e
warte_auf_ende 0

# Eine Kopie des Programms ohne Hilfe neben sich (und ohne installierte): die Meldung.
installiert=$(grep -aoE '/[[:graph:]]*/share/orbel' "$ORBEL" | head -1)
if [ -e "$installiert/orbel.hlp" ]; then
  echo "$TESTNAME: ohne Hilfedatei nicht pruefbar: $installiert/orbel.hlp ist installiert" >&2
else
  mkdir "$ARBEIT/nackt"
  cp "$ORBEL" "$ARBEIT/nackt/orbel"
  GEBAUT=$ORBEL
  ORBEL="$ARBEIT/nackt/orbel"
  orbel_starten 25 80
  warte_auf "Modus KRT"
  taste h
  warte_auf "Die Hilfedatei orbel.hlp wurde nicht gefunden!"
  taste Enter
  warte_bis_weg "Die Hilfedatei orbel.hlp wurde nicht gefunden!"
  taste d e
  warte_auf_ende 0
  ORBEL=$GEBAUT
fi

# Installiert in ein eigenes Verzeichnis, gestartet in einem anderen.
cmake --install "$(dirname "$ORBEL")" --prefix "$ARBEIT/inst" > "$ARBEIT/install.txt" 2>&1 ||
  fehlschlag "cmake --install: $(cat "$ARBEIT/install.txt")"
[ -f "$ARBEIT/inst/share/orbel/orbel.hlp" ] || fehlschlag "orbel.hlp nicht installiert"
GEBAUT=$ORBEL
ORBEL="$ARBEIT/inst/bin/orbel"
orbel_starten 25 80
warte_auf "Modus KRT"
taste h
warte_auf "O R B E L  -  H I L F E"
warte_auf "─ Hilfe ─"
schirmzeile 25 | grep -qF "Hilfestellungen lesen..." || fehlschlag "Statustext fehlt"
taste End
warte_auf "- Ende der Hilfe -"
taste Home
warte_auf "O R B E L  -  H I L F E"
taste Escape
warte_bis_weg "─ Hilfe ─"
warte_bis_weg "Hilfestellungen lesen..."
taste d e
warte_auf_ende 0

# Eine eigene Hilfedatei im Arbeitsverzeichnis: 74 Zeichen fuellen eine Zeile, von 75 fehlt
# das letzte, bis Pfeil rechts um eine Spalte rollt (weiter geht es nicht); der Hinweis nennt
# die Pfeile. 30 Zeilen, die letzte ohne Zeilenende.
ORBEL=$GEBAUT
{
  echo "Grüße aus dem Arbeitsverzeichnis"
  printf 'ä%.0s' $(seq 74); echo
  printf 'ö%.0s' $(seq 75); echo
  for i in $(seq 4 29); do echo "Zeile $i"; done
  printf 'Letzte Zeile ohne Zeilenende'
} > "$ARBEIT/orbel.hlp"
orbel_starten 25 80
warte_auf "Modus KRT"
taste h
erwarte_schirm hilfe_eigen
taste Right
erwarte_schirm hilfe_eigen_seitwaerts
taste Right
erwarte_schirm hilfe_eigen_seitwaerts
taste Left
erwarte_schirm hilfe_eigen
taste Down
erwarte_schirm hilfe_eigen_eine_weiter
taste End
erwarte_schirm hilfe_eigen_ende
taste Down
erwarte_schirm hilfe_eigen_ende
taste PPage
erwarte_schirm hilfe_eigen
taste Up
erwarte_schirm hilfe_eigen
taste C-v
erwarte_schirm hilfe_eigen_ende
taste C-w
warte_bis_weg "─ Hilfe ─"
erwarte_schirm fokus_hilfe

# Eine Hilfedatei mit CR LF als Zeilenende zeigt ihre Zeilen ohne das CR.
printf 'Erste Zeile\r\nZweite Zeile\r\n' > "$ARBEIT/orbel.hlp"
orbel_starten 25 80
warte_auf "Modus KRT"
taste h
warte_auf "Zweite Zeile"
if bildschirm | grep -qF "?"; then
  fehlschlag "CR vor dem Zeilenende erscheint als Ersatzzeichen"
fi
taste Escape
warte_bis_weg "─ Hilfe ─"
taste d e
warte_auf_ende 0
