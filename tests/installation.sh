#!/usr/bin/env bash
# Installieren wie andere Programme: cmake --install legt das Programm, die Hilfe, die gepackte
# Handbuchseite und unter share/doc/orbel README, Beispiele, Copyright und Aenderungsliste ab;
# cpack -G DEB baut ein Paket, das dieselben Dateien unter /usr ablegt, das Programm ohne
# Symbole zur Fehlersuche, mit einem Betreuer, den es gibt, und ohne einen Fehler, den lintian
# findet. Die Handbuchseite liest man ohne Warnung, ihre Beispiele liegen wirklich da, und das
# installierte (und das ausgepackte) Programm rechnet eine Beispielaufgabe wie das gebaute.
#
#   bash tests/installation.sh <orbel-programm> <quellordner>
set -u

ORBEL=$(realpath "$1")
QUELLEN=$(realpath "$2")
BAU=$(dirname "$ORBEL")
ARBEIT=$(mktemp -d "${TMPDIR:-/tmp}/orbel-installation.XXXXXX")
trap 'rm -rf "$ARBEIT"' EXIT

fehlschlag() {
  echo "installation: $*" >&2
  exit 1
}

for werkzeug in man cpack dpkg-deb lintian readelf; do
  if ! command -v "$werkzeug" > /dev/null; then
    echo "installation: uebersprungen: $werkzeug fehlt (bash tools/einrichten installiert es)" >&2
    exit 77
  fi
done

VERSION=$("$ORBEL" --version)

# Das Protokoll der Beispielaufgabe, mit dem Programm $1 in einem frischen Verzeichnis $2.
beispiel() {
  mkdir "$2"
  cp "$QUELLEN/examples/barbara.orb" "$2/"
  (cd "$2" && "$1" /c barbara.orb > ausgabe.txt 2> fehler.txt) ||
    fehlschlag "$1 /c barbara.orb endete mit $?: $(cat "$2/fehler.txt")"
  [ -s "$2/fehler.txt" ] && fehlschlag "$1: Fehlerausgabe $(cat "$2/fehler.txt")"
  grep -qF "<FOLGT>" "$2/orbel.pro" || fehlschlag "$1: kein Bericht in orbel.pro"
}

# Die Seite ohne Warnung gesetzt, mit ihren Abschnitten und der Version in der Fusszeile.
handbuch() {
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l -P cat "$1" > "$ARBEIT/seite.txt" \
    2> "$ARBEIT/warnungen.txt" || fehlschlag "man -l $1: $(cat "$ARBEIT/warnungen.txt")"
  [ -s "$ARBEIT/warnungen.txt" ] && fehlschlag "man -l $1: $(cat "$ARBEIT/warnungen.txt")"
  for abschnitt in NAME UEBERSICHT BESCHREIBUNG OPTIONEN MELDUNGEN ENDESTATUS DATEIEN BEISPIELE; do
    grep -qx "$abschnitt" "$ARBEIT/seite.txt" || fehlschlag "$1: Abschnitt $abschnitt fehlt"
  done
  grep -qE "^ORBEL $VERSION " "$ARBEIT/seite.txt" || fehlschlag "$1: Version $VERSION fehlt"
  grep -qF "/usr/share/doc/orbel/examples" "$ARBEIT/seite.txt" ||
    fehlschlag "$1: BEISPIELE nennen nicht, wo die Beispiele liegen"
}

# Was unter share/doc/orbel des Wurzelverzeichnisses $1 (mit Praefix $2) liegen muss.
dokumente() {
  cmp -s "$QUELLEN/README.md" "$1/$2/share/doc/orbel/README.md" || fehlschlag "$1: README.md"
  for beispiel in "$QUELLEN"/examples/*.orb; do
    cmp -s "$beispiel" "$1/$2/share/doc/orbel/examples/$(basename "$beispiel")" ||
      fehlschlag "$1: Beispiel $(basename "$beispiel") fehlt"
  done
  for datei in copyright changelog.gz; do
    [ -s "$1/$2/share/doc/orbel/$datei" ] || fehlschlag "$1: $datei fehlt"
  done
  gzip -t "$1/$2/share/doc/orbel/changelog.gz" "$1/$2/share/man/man1/orbel.1.gz" ||
    fehlschlag "$1: nicht mit gzip gepackt"
}

beispiel "$ORBEL" "$ARBEIT/gebaut"

# 1. cmake --install in ein eigenes Verzeichnis.
cmake --install "$BAU" --prefix "$ARBEIT/inst" > "$ARBEIT/install.txt" 2>&1 ||
  fehlschlag "cmake --install: $(cat "$ARBEIT/install.txt")"
for datei in bin/orbel share/orbel/orbel.hlp share/man/man1/orbel.1.gz; do
  [ -f "$ARBEIT/inst/$datei" ] || fehlschlag "$datei nicht installiert"
done
cmp -s "$QUELLEN/orbel.hlp" "$ARBEIT/inst/share/orbel/orbel.hlp" || fehlschlag "orbel.hlp anders"
handbuch "$ARBEIT/inst/share/man/man1/orbel.1.gz"
dokumente "$ARBEIT/inst" ""
beispiel "$ARBEIT/inst/bin/orbel" "$ARBEIT/installiert"
cmp -s "$ARBEIT/gebaut/orbel.pro" "$ARBEIT/installiert/orbel.pro" ||
  fehlschlag "das installierte Programm rechnet anders"

# 2. Das Debian-Paket, gebaut ausserhalb des Bauverzeichnisses und ausgepackt statt installiert.
cpack -G DEB --config "$BAU/CPackConfig.cmake" -B "$ARBEIT/paket" > "$ARBEIT/cpack.txt" 2>&1 ||
  fehlschlag "cpack -G DEB: $(cat "$ARBEIT/cpack.txt")"
pakete=("$ARBEIT"/paket/*.deb)
[ ${#pakete[@]} = 1 ] && [ -f "${pakete[0]}" ] || fehlschlag "kein Paket: $(ls "$ARBEIT/paket")"
deb=${pakete[0]}
[ "$(dpkg-deb -f "$deb" Package)" = orbel ] || fehlschlag "Paketname $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fehlschlag "Paketversion"
dpkg-deb -f "$deb" Depends | grep -q ncurses || fehlschlag "Paket ohne Abhaengigkeit von ncurses"
betreuer=$(dpkg-deb -f "$deb" Maintainer)
grep -qE '^[^<>]+ <[^@<>]+@[^@<>.]+\.[^@<>]+>$' <<< "$betreuer" || fehlschlag "Betreuer $betreuer"
grep -qi '@localhost' <<< "$betreuer" && fehlschlag "Betreuer ohne Adresse: $betreuer"
inhalt=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for datei in ./usr/bin/orbel ./usr/share/orbel/orbel.hlp ./usr/share/man/man1/orbel.1.gz \
  ./usr/share/doc/orbel/README.md ./usr/share/doc/orbel/copyright \
  ./usr/share/doc/orbel/changelog.gz ./usr/share/doc/orbel/examples/barbara.orb; do
  grep -qxF "$datei" <<< "$inhalt" || fehlschlag "$datei fehlt im Paket"
done
# lintian endet mit einem Status ungleich 0, sobald es einen Fehler (E:) findet.
lintian --fail-on error "$deb" > "$ARBEIT/lintian.txt" 2>&1 ||
  fehlschlag "lintian: $(grep -E '^E: ' "$ARBEIT/lintian.txt" || cat "$ARBEIT/lintian.txt")"
dpkg-deb -x "$deb" "$ARBEIT/wurzel"
readelf -S "$ARBEIT/wurzel/usr/bin/orbel" | grep -qE '\.(debug_info|symtab)' &&
  fehlschlag "das Programm im Paket traegt noch Symbole"
handbuch "$ARBEIT/wurzel/usr/share/man/man1/orbel.1.gz"
dokumente "$ARBEIT/wurzel" usr
beispiel "$ARBEIT/wurzel/usr/bin/orbel" "$ARBEIT/ausgepackt"
cmp -s "$ARBEIT/gebaut/orbel.pro" "$ARBEIT/ausgepackt/orbel.pro" ||
  fehlschlag "das Programm aus dem Paket rechnet anders"
exit 0
