#!/usr/bin/env bash
# Der Startbildschirm und die Aufklappmenues: Kurzruftasten klein und gross, Pfeiltasten,
# gesperrte Punkte, ESC, und der Gang mit den Pfeiltasten durch alle Menues.
source "$(dirname "$0")/lib/tmux.sh" "$@"

orbel_starten 25 80
erwarte_schirm start

# Kurzruf klein und gross: das Protokollmenue; ESC schliesst es, nichts geschieht.
taste p
erwarte_schirm protokollmenue
taste Escape
erwarte_schirm fokus_protokoll
taste d Escape
erwarte_schirm start
taste P
erwarte_schirm protokollmenue
taste Escape
erwarte_schirm fokus_protokoll

# Ein Buchstabe ohne Eintrag tut nichts; Enter oeffnet das Menue des Fokus.
taste x Enter
erwarte_schirm protokollmenue
taste Escape d Escape
erwarte_schirm start

# Modusmenue im Modus KRT: der Cursor steht auf SWD (KRT ist gesperrt); Down von
# Aussagenlogik springt ueber KRT zurueck auf SWD.
taste m
erwarte_schirm modusmenue
taste Down Down
erwarte_schirm modusmenue
taste Up
erwarte_schirm modusmenue_aussagenlogik
taste Escape

# Pfeile: aus dem Datei-Menue nach rechts ins Modusmenue, dann nach links zurueck.
taste d Right
erwarte_schirm modusmenue
taste Left
erwarte_schirm dateimenue
taste Escape
erwarte_schirm start

# Left auf dem ersten Eintrag: Fokus auf " Hilfe ", ohne etwas zu oeffnen.
taste Left
erwarte_schirm fokus_hilfe

# Von " Protokoll " nach rechts: " Hilfe " hat keine Punkte, der Betrachter oeffnet sofort;
# danach ist der Gang zu Ende.
taste p Right
warte_auf "─ Hilfe ─"
taste Escape
warte_bis_weg "─ Hilfe ─"
erwarte_schirm fokus_hilfe

# 'k' im Modusmenue waehlt den gesperrten KRT-Punkt: keine Frage, nichts aendert sich.
taste m k
erwarte_schirm fokus_modus
