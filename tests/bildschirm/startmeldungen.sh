#!/usr/bin/env bash
# Was beim Start schiefgeht, erfaehrt der Benutzer: eine Aufgabendatei der Befehlszeile, die
# sich nicht oeffnen laesst, und ein Argument, das nichts bedeutet, stehen im Ausgabebereich
# (nicht hinter dem Bildschirm auf der Standardfehlerausgabe), ebenso eine unbekannte
# Moduszeile. Ohne Terminal an der
# Standardein- oder -ausgabe startet der Bildschirm gar nicht: eine Zeile, Status 2.
source "$(dirname "$0")/lib/tmux.sh" "$@"

GEBAUT=$ORBEL
printf '%s\n' -ANFANG- "-MODUS: AUSSAGENLOGIK-" "-ANALYSE: TAUTOLOGIETEST-" -KOMMENTAR:- \
  -GRUNDELEMENTE:- A -PRAEMISSEN:- A -KONKLUSIONEN:- -ENDE- > "$ARBEIT/gut.orb"
mkdir "$ARBEIT/verz.orb"

orbel_starten 25 80 fehlt.orb gut.orb aufgabe.txt verz.orb
warte_auf "Modus ALG"
warte_auf "Datei fehlt.orb konnte nicht geoeffnet werden!"
warte_auf "Datei verz.orb konnte nicht geoeffnet werden!"
warte_auf "Das Argument aufgabe.txt ist weder ein Schalter noch eine Aufgabendatei (.orb)"
taste d e
warte_auf_ende 0
[ -s "$ARBEIT/stderr.txt" ] && fehlschlag "Meldungen auch auf der Standardfehlerausgabe"

# Eine Moduszeile, die keinen Modus nennt, steht ebenso im Ausgabebereich; der Modus bleibt.
printf '%s\n' -ANFANG- "-MODUS: FOO-" "-ANALYSE: KONKLUSIONENTEST-" -KOMMENTAR:- \
  -GRUNDELEMENTE:- -PRAEMISSEN:- -KONKLUSIONEN:- -ENDE- > "$ARBEIT/foo.orb"
orbel_starten 25 80 foo.orb
warte_auf "foo.orb:2: Die Moduszeile \"-MODUS: FOO-\" nennt keinen Modus; bekannt sind"
warte_auf "Modus KRT"
taste d e
warte_auf_ende 0

# Ohne Terminal: Standardeingabe aus /dev/null, Standardausgabe in eine Datei. Das alte
# Protokoll bleibt, es kommt kein einziges Steuerzeichen heraus.
SOLL="orbel: Ohne Terminal gibt es kein Bildschirmprogramm; fuer einen Stapellauf: orbel /c aufgabe.orb"
for umleitung in "< /dev/null" "> ausgabe.txt"; do
  printf '#!/usr/bin/env bash\nexec %q "$@" %s\n' "$GEBAUT" "$umleitung" > "$ARBEIT/umgeleitet.sh"
  chmod 755 "$ARBEIT/umgeleitet.sh"
  ORBEL="$ARBEIT/umgeleitet.sh"
  echo "altes Protokoll" > "$ARBEIT/orbel.pro"
  rm -f "$ARBEIT/ausgabe.txt"
  orbel_starten 25 80 gut.orb
  warte_auf_ende 2
  [ "$(cat "$ARBEIT/stderr.txt")" = "$SOLL" ] ||
    fehlschlag "$umleitung: Fehlerausgabe \"$(cat "$ARBEIT/stderr.txt")\""
  [ "$(cat "$ARBEIT/orbel.pro")" = "altes Protokoll" ] || fehlschlag "$umleitung: Protokoll geloescht"
  if [ -e "$ARBEIT/ausgabe.txt" ] && [ -s "$ARBEIT/ausgabe.txt" ]; then
    fehlschlag "$umleitung: Ausgabe ohne Terminal: $(od -c "$ARBEIT/ausgabe.txt" | head -3)"
  fi
  [ "$(schirmzeile 1)" = "ORBEL-ENDE 2" ] || fehlschlag "$umleitung: Bildschirm nicht unberuehrt"
done
