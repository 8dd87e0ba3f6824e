#!/usr/bin/env bash
# Die Dateidialoge: Laden aus der Liste und mit getipptem Namen, die Rueckfragen vor dem
# Verwerfen ungespeicherter Aenderungen und vor dem Ueberschreiben einer anderen Aufgabe, ein
# Name, der sich nicht laden laesst, eine Liste, die rollt, Speichern in ein Verzeichnis ohne
# Schreibrecht, und eine Groessenaenderung bei offenem Dialog.
source "$(dirname "$0")/lib/tmux.sh" "$@"

# aufgabe <datei> <modus> <grundelement...>: eine kleine Aufgabe mit einer Praemisse.
aufgabe() {
  local datei=$1 modus=$2
  shift 2
  {
    printf '%s\n' -ANFANG- "-MODUS: $modus-" "-ANALYSE: KONKLUSIONENTEST-" -KOMMENTAR:- \
      -GRUNDELEMENTE:- "$@" -PRAEMISSEN:-
    if [ "$modus" = "BEGRIFFSLOGIK (SWD)" ]; then
      echo "$1 < $2"
    else
      echo "Alle $1 sind $2"
    fi
    printf '%s\n' -KONKLUSIONEN:- -ENDE-
  } > "$datei"
}

# Ueberschreibt im Editor die Praemisse "X < Y" mit "Y < X" und waehlt " Speichern ".
umkehren_und_speichern() {
  warte_auf "Modus SWD"
  taste e p
  warte_auf "X < Y"
  tippe "Y < X"
  taste Enter C-w
  warte_bis_weg "─ Praemissen ─"
  taste d s
}

aufgabe "$ARBEIT/a.orb" "BEGRIFFSLOGIK (KRT)" Hunde Tiere
aufgabe "$ARBEIT/b.orb" "BEGRIFFSLOGIK (SWD)" X Y
mkdir "$ARBEIT/ordner.orb"
echo "keine Aufgabe" > "$ARBEIT/notiz.txt"
cp "$ARBEIT/a.orb" "$ARBEIT/a.vorher"

orbel_starten 25 80 a.orb
warte_auf "Modus KRT"

# Die Liste zeigt nur die Aufgabendateien, die aktuelle ausgewaehlt; Pfeil runter waehlt die
# naechste, Enter laedt sie mit ihrem Modus.
taste d l
warte_auf "─ Aufgabe laden ─"
erwarte_schirm laden_liste
taste Down Enter
warte_auf "Modus SWD"
warte_bis_weg "─ Aufgabe laden ─"
taste m
erwarte_schirm laden_modusmenue
taste Escape

# Nach einer Aenderung fragt Laden zuerst; ESC laesst die Aufgabe, wie sie ist.
taste e p
warte_auf "─ Praemissen ─"
warte_auf "X < Y"
tippe "-"
taste C-w
warte_bis_weg "─ Praemissen ─"
taste d l
warte_auf "Aufgabe noch nicht gespeichert!"
erwarte_schirm laden_frage
taste Escape
warte_bis_weg "Aufgabe noch nicht gespeichert!"
taste e p
warte_auf "-X < Y"
taste Escape
warte_bis_weg "─ Praemissen ─"

# " Speichern als " auf eine andere vorhandene Aufgabe fragt; ESC speichert nichts und zeigt
# den Dialog wieder mit dem Namen.
taste d a
warte_auf "─ Speichern als ─"
erwarte_schirm speichern_als
tippe "a"
taste Enter
warte_auf "Datei a.orb gibt es schon! Ueberschreiben?"
erwarte_schirm ueberschreiben_frage
taste Escape
warte_auf "─ Speichern als ─"
cmp -s "$ARBEIT/a.orb" "$ARBEIT/a.vorher" || fehlschlag "a.orb trotz ESC ueberschrieben"
taste Escape
warte_bis_weg "─ Speichern als ─"

# Ein Name, der fehlt, und ein Verzeichnis lassen sich nicht laden; die Aufgabe bleibt. Erst
# die Frage nach den ungespeicherten Aenderungen, dann ein getippter Name.
for name in fehlt ordner.orb; do
  taste d l
  warte_auf "Aufgabe noch nicht gespeichert!"
  taste Enter
  warte_auf "─ Aufgabe laden ─"
  tippe "$name"
  taste Enter
  warte_auf "Datei liess sich nicht oeffnen!"
  [ "$name" = fehlt ] && erwarte_schirm laden_fehlt
  taste Enter
  warte_bis_weg "Datei liess sich nicht oeffnen!"
done
taste e p
warte_auf "-X < Y"
taste Escape
warte_bis_weg "─ Praemissen ─"

# Mit Enter auf die Frage wird a.orb ueberschrieben, und die Aufgabe gilt als gespeichert.
taste d a
warte_auf "─ Speichern als ─"
tippe "a"
taste Enter
warte_auf "Datei a.orb gibt es schon! Ueberschreiben?"
taste Enter
warte_bis "a.orb ueberschrieben" grep -qxF -- "-X < Y" "$ARBEIT/a.orb"
warte_bis_weg "gibt es schon"
taste d e
warte_auf_ende 0

# Speichern in ein Verzeichnis ohne Schreibrecht: die Datei darf der Benutzer nicht schreiben,
# also erst die Frage, dann die Meldung; nichts geht verloren, und die Aufgabe gilt weiter als
# ungespeichert. Als root laeuft orbel dafuer als "nobody".
mkdir "$ARBEIT/nurlesen"
cp "$ARBEIT/b.orb" "$ARBEIT/nurlesen/b.orb"
chmod 755 "$ARBEIT" "$ARBEIT/nurlesen"
chmod 644 "$ARBEIT/nurlesen/b.orb"
chmod a-w "$ARBEIT/nurlesen"
als=""
if [ "$(id -u)" = 0 ]; then
  als="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
ORDNER=nurlesen ALS=$als orbel_starten 25 80 b.orb
umkehren_und_speichern
warte_auf "Datei b.orb ist schreibgeschuetzt! Trotzdem ersetzen?"
taste Enter
warte_auf "Die Aufgabe konnte nicht gespeichert werden!"
taste Enter
warte_bis_weg "nicht gespeichert werden"
taste d a
warte_auf "─ Speichern als ─"
tippe "neu"
taste Enter
warte_auf "Die Aufgabe konnte nicht gespeichert werden!"
taste Enter
warte_bis_weg "nicht gespeichert werden"
cmp -s "$ARBEIT/b.orb" "$ARBEIT/nurlesen/b.orb" || fehlschlag "b.orb veraendert"
[ "$(ls -A "$ARBEIT/nurlesen")" = "b.orb" ] || fehlschlag "im Verzeichnis: $(ls -A "$ARBEIT/nurlesen")"
taste d e
warte_auf "Aufgabe noch nicht gespeichert!"
taste Enter
warte_auf_ende 0
chmod u+w "$ARBEIT/nurlesen"

# " Speichern " auf eine Datei, die der Benutzer schreibgeschuetzt hat (0444): erst die Frage;
# ESC laesst sie unberuehrt, Enter ersetzt sie, und sie bleibt schreibgeschuetzt.
aufgabe "$ARBEIT/fest.orb" "BEGRIFFSLOGIK (SWD)" X Y
chmod 444 "$ARBEIT/fest.orb"
cp "$ARBEIT/fest.orb" "$ARBEIT/fest.vorher"
orbel_starten 25 80 fest.orb
umkehren_und_speichern
warte_auf "Datei fest.orb ist schreibgeschuetzt! Trotzdem ersetzen?"
taste Escape
warte_bis_weg "schreibgeschuetzt"
cmp -s "$ARBEIT/fest.orb" "$ARBEIT/fest.vorher" || fehlschlag "fest.orb trotz ESC ersetzt"
taste d s
warte_auf "Datei fest.orb ist schreibgeschuetzt! Trotzdem ersetzen?"
taste Enter
warte_bis "fest.orb ersetzt" grep -qxF -- "Y < X" "$ARBEIT/fest.orb"
[ "$(stat -c %a "$ARBEIT/fest.orb")" = 444 ] || fehlschlag "fest.orb hat $(stat -c %a "$ARBEIT/fest.orb")"
taste d e
warte_auf_ende 0
if ls "$ARBEIT" | grep -qF "fest.orb.orbel-speichern-"; then
  fehlschlag "Hilfsdatei blieb liegen"
fi

# 30 Aufgaben, die aktuelle ist die 20.: die Liste beginnt so gerollt, dass sie in der letzten
# sichtbaren Zeile steht. Eine Groessenaenderung zeichnet den Dialog mit derselben Wahl und
# demselben Feld neu.
mkdir "$ARBEIT/viele"
for ((i = 1; i <= 30; i++)); do
  aufgabe "$ARBEIT/viele/aufgabe$((100 + i)).orb" "BEGRIFFSLOGIK (KRT)" "A$i" B
done
ORDNER=viele orbel_starten 25 80 aufgabe120.orb
warte_auf "Modus KRT"
taste d l
warte_auf "─ Aufgabe laden ─"
erwarte_schirm laden_gerollt
# aufgabe121.orb, der Cursor vor ".orb", "1" geloescht: "aufgabe12|.orb".
taste Down Left Left Left Left BSpace
groesse 30 100
erwarte_schirm laden_100x30
# Einfuegen: "aufgabe129.orb".
taste Tab
tippe "9"
taste Enter
warte_bis_weg "─ Aufgabe laden ─"
# Der Speicherdialog schlaegt den geladenen Namen vor und folgt der Groesse ebenso, mit dem
# getippten Namen.
taste d a
warte_auf "Dateiname: fgabe129.orb"
tippe "neuer_name"
groesse 25 80
erwarte_schirm speichern_nach_groesse
taste Enter
warte_bis "neuer_name.orb gespeichert" grep -qxF "A29" "$ARBEIT/viele/neuer_name.orb"
taste d e
warte_auf_ende 0
