#!/usr/bin/env bash
# Aendert sich die Terminalgroesse, wird der feste Bildschirm in der neuen Groesse gezeichnet,
# mit dem umbrochenen Inhalt des Ausgabebereichs; offene Fenster folgen. Ist das Terminal zu
# klein, steht nur der Groessenhinweis da, bis es wieder gross genug ist.
source "$(dirname "$0")/lib/tmux.sh" "$@"

printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
  -KOMMENTAR:- -GRUNDELEMENTE:- Bäume Grün -PRAEMISSEN:- "Alle Bäume sind Grün" \
  -KONKLUSIONEN:- "Einige Bäume sind Grün" "Alle Bäume sind Grün" -ENDE- > "$ARBEIT/baum.orb"

orbel_starten 25 80 baum.orb
warte_auf "Modus KRT"
taste p o a k
warte_auf "2. Konklusion"
erwarte_schirm baum_80x25

groesse 20 60
erwarte_schirm baum_20x60

# Zu klein: nur der Hinweis, an Blanks umbrochen, bis das Terminal wieder reicht; Tasten
# gehen verloren.
groesse 15 50
warte_auf "Das Terminal muss mindestens 20 Zeilen und 58"
[ "$(schirmzeile 2)" = "Spalten haben!" ] || fehlschlag "Hinweis bei 50 Spalten: $(schirmzeile 2)"
taste x
groesse 20 57
warte_auf "Das Terminal muss mindestens 20 Zeilen und 58 Spalten"
[ "$(schirmzeile 2)" = "haben!" ] || fehlschlag "Hinweis bei 57 Spalten: $(schirmzeile 2)"
groesse 25 80
erwarte_schirm baum_80x25

# Offenes Aufklappmenue, Meldungsfenster und Betrachter werden in der neuen Groesse gezeichnet.
taste d
warte_auf "Speichern als"
groesse 22 70
erwarte_schirm dateimenue_22x70
taste i
warte_auf "Version"
groesse 25 80
erwarte_schirm info_baum
taste Enter
# Auch wenn das Terminal zwischendurch zu klein war, kommt das Aufklappmenue ganz zurueck.
taste p
warte_auf "Schliessen"
groesse 15 50
warte_auf "Das Terminal muss mindestens 20 Zeilen und 58"
groesse 25 80
erwarte_schirm protokollmenue_baum
# Der Statustext des Betrachters steht auch nach der Groessenaenderung da.
taste e
warte_auf "─ Protokoll ─"
groesse 20 60
erwarte_schirm betrachter_20x60
taste Escape
warte_bis_weg "─ Protokoll ─"
taste d e
warte_auf_ende 0
