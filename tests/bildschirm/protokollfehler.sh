#!/usr/bin/env bash
# Ein Protokoll, das sich nicht anlegen oder nicht mehr schreiben laesst: ein Meldungsfenster
# sagt es einmal, das Statusfeld zeigt "Protokoll AUS", die Protokollpunkte stehen wie bei
# ausgeschaltetem Protokoll, und das Programm arbeitet weiter.
source "$(dirname "$0")/lib/tmux.sh" "$@"

GEBAUT=$ORBEL
ANLEGEN="Das Protokoll orbel.pro laesst sich nicht anlegen!"
SCHREIBEN="Das Protokoll orbel.pro laesst sich nicht schreiben!"

# 1. Ein Arbeitsverzeichnis ohne Schreibrecht. root darf ueberall schreiben: dann laeuft orbel
# mit setpriv als nobody.
mkdir "$ARBEIT/gesperrt"
if [ "$(id -u)" = 0 ]; then
  if ! command -v setpriv > /dev/null; then
    echo "$TESTNAME: uebersprungen: als root ohne setpriv gibt es keinen Benutzer ohne Schreibrecht" >&2
    exit 77
  fi
  als="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chmod 755 "$ARBEIT/gesperrt"
else
  als=""
  chmod 555 "$ARBEIT/gesperrt"
fi
printf '#!/usr/bin/env bash\ncd %q && exec %s %q "$@"\n' "$ARBEIT/gesperrt" "$als" "$GEBAUT" \
  > "$ARBEIT/gesperrt.sh"
chmod 755 "$ARBEIT/gesperrt.sh"
ORBEL="$ARBEIT/gesperrt.sh"

orbel_starten 25 80
warte_auf "Protokoll AUS"
taste p o
warte_auf "$ANLEGEN"
schirmzeile 25 | grep -qF "Protokoll AUS" || fehlschlag "Statusfeld nicht \"Protokoll AUS\""
taste Enter
warte_bis_weg "$ANLEGEN"
taste p
erwarte_schirm protokollmenue
taste Escape d e
warte_auf_ende 0

# Ebenso, wenn "/c /t" das Protokoll schon beim Start einschaltet.
orbel_starten 25 80 /c /t
warte_auf "$ANLEGEN"
taste Enter
warte_bis_weg "$ANLEGEN"
schirmzeile 25 | grep -qF "Protokoll AUS" || fehlschlag "/c /t: Statusfeld nicht \"Protokoll AUS\""
taste d e
warte_auf_ende 0
[ -z "$(ls -A "$ARBEIT/gesperrt")" ] || fehlschlag "im gesperrten Verzeichnis entstand etwas"

# 2. Ein Protokoll, das unterwegs voll laeuft: Dateien duerfen hoechstens 2 KB gross werden
# (ulimit -f), der Bericht ist groesser. Einmal die Meldung, dann ist das Protokoll aus und
# der naechste Bericht laeuft ohne Meldung.
{
  printf '%s\n' -ANFANG- "-MODUS: BEGRIFFSLOGIK (KRT)-" "-ANALYSE: KONKLUSIONENTEST-" \
    -KOMMENTAR:- -GRUNDELEMENTE:- A B -PRAEMISSEN:- "Alle A sind B" -KONKLUSIONEN:-
  for i in $(seq 60); do echo "Alle A sind B"; done
  echo -ENDE-
} > "$ARBEIT/lang.orb"
printf '#!/usr/bin/env bash\nulimit -f 2\ntrap "" XFSZ\nexec %q "$@"\n' "$GEBAUT" \
  > "$ARBEIT/begrenzt.sh"
chmod 755 "$ARBEIT/begrenzt.sh"
ORBEL="$ARBEIT/begrenzt.sh"
orbel_starten 25 80 lang.orb
warte_auf "Protokoll AUS"
taste p o
warte_auf "Protokoll EIN"
taste a k
warte_auf "$SCHREIBEN"
schirmzeile 25 | grep -qF "Protokoll AUS" || fehlschlag "nach dem Schreibfehler nicht \"Protokoll AUS\""
taste Enter
warte_bis_weg "$SCHREIBEN"
# Die Taste p erreicht das Menue erst nach dem Bericht; ein Meldungsfenster haette sie genommen.
taste a k p
warte_auf "Schliessen"
if bildschirm | grep -qF "$SCHREIBEN"; then
  fehlschlag "die Meldung kam ein zweites Mal"
fi
taste Escape d e
warte_auf_ende 0
[ "$(stat -c %s "$ARBEIT/orbel.pro")" -le 2048 ] || fehlschlag "orbel.pro groesser als erlaubt"
