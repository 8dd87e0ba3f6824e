# Gemeinsame Hilfen der Bildschirmtests: das echte Programm in einem eigenen tmux-Server.
#
#   source "$(dirname "$0")/lib/tmux.sh" "$@"     # Argumente: <orbel-programm> <quellordner>
#   orbel_starten 25 80 aufgabe.orb               # Zeilen, Spalten, Argumente von orbel
#   warte_auf "Modus KRT"                          # bis der Text auf dem Bildschirm steht
#   taste p                                        # Tasten wie bei "tmux send-keys"
#   erwarte_schirm protokollmenue                  # ganzer Bildschirm gleich schirme/<name>.txt
#   warte_auf_ende 0                               # orbel endete mit diesem Status
#   orbel_starten 20 58                            # naechster Lauf im selben $ARBEIT
#   ORDNER=sub ALS="setpriv ..." orbel_starten ... # in $ARBEIT/sub, mit vorangestelltem Befehl
#   TERMART=dumb orbel_starten 25 80               # mit dieser Terminalart ("-": ohne TERM)
#
# Das Programm laeuft in einem frischen temporaeren Arbeitsverzeichnis $ARBEIT; seine
# Standardfehlerausgabe landet in $ARBEIT/stderr.txt. Nach dem Ende meldet die Shell im Fenster
# "ORBEL-ENDE <status>" und die Terminalschalter "icanon" und "echo" (mit "-" davor, wenn aus).
# Jede Wartefunktion gibt nach $WARTEZEIT Sekunden auf und laesst den Test mit dem
# gesehenen Bildschirm scheitern. Mit ORBEL_SCHIRM_NEU=1 schreibt erwarte_schirm den
# Bildschirm, sobald er sich nicht mehr aendert, in die Datei, statt zu vergleichen.
set -u
unset TMUX  # auch aus einer tmux-Sitzung heraus ein eigener Server

ORBEL=$(realpath "$1")
QUELLEN=$(realpath "$2")
SCHIRME="$QUELLEN/tests/bildschirm/schirme"
HILFSORDNER="$QUELLEN/tests/bildschirm/lib"
TESTNAME=$(basename "$0" .sh)
SERVER=""
LAUF=0
WARTEZEIT=${WARTEZEIT:-10}
ARBEIT=$(mktemp -d "${TMPDIR:-/tmp}/orbel-schirm.XXXXXX")

aufraeumen() {
  [ -n "$SERVER" ] && tmux -L "$SERVER" kill-server 2>/dev/null
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

if ! command -v tmux >/dev/null; then
  echo "$TESTNAME: tmux fehlt" >&2
  exit 1
fi

fehlschlag() {
  echo "$TESTNAME: $*" >&2
  echo "--- Bildschirm:" >&2
  tmux -L "$SERVER" capture-pane -p >&2 2>/dev/null
  if [ -s "$ARBEIT/stderr.txt" ]; then
    echo "--- Standardfehlerausgabe von orbel:" >&2
    cat "$ARBEIT/stderr.txt" >&2
  fi
  exit 1
}

# orbel_starten <zeilen> <spalten> [argumente...]: startet orbel in $ARBEIT, jedesmal in
# einem neuen tmux-Server (ein vorheriger wird beendet).
orbel_starten() {
  local zeilen=$1 spalten=$2
  shift 2
  [ -n "$SERVER" ] && tmux -L "$SERVER" kill-server 2>/dev/null
  LAUF=$((LAUF + 1))
  SERVER="orbel-$$-$TESTNAME-$LAUF"
  rm -f "$ARBEIT/stderr.txt"
  {
    echo 'cd "$(dirname "$0")"'
    # Ctrl-C gilt orbel; die Shell selbst laeuft danach weiter.
    echo "trap ':' INT"
    case "${TERMART:-}" in
    "") ;;
    -) echo 'unset TERM' ;;
    *) printf 'export TERM=%q\n' "$TERMART" ;;
    esac
    printf '(echo $BASHPID > orbel.pid; cd %q || exit 99; exec' "${ORDNER:-.}"
    [ -n "${ALS:-}" ] && printf ' %s' "$ALS"
    printf ' %q' "$ORBEL"
    [ $# -gt 0 ] && printf ' %q' "$@"
    printf ' 2> %q)\n' "$ARBEIT/stderr.txt"
    echo 'echo "ORBEL-ENDE $?"'
    echo 'stty -a | tr " ;" "\n\n" | grep -E "^-?(icanon|echo)\$" | tr "\n" " "; echo'
    echo 'exec sleep 3600'
  } > "$ARBEIT/lauf.sh"
  printf '%s\n' 'set -g status off' 'set -g default-terminal tmux-256color' > "$ARBEIT/tmux.conf"
  tmux -L "$SERVER" -f "$ARBEIT/tmux.conf" new-session -d -s orbel -x "$spalten" -y "$zeilen" \
    -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "bash --norc --noprofile $ARBEIT/lauf.sh" ||
    fehlschlag "tmux liess sich nicht starten"
}

# paritaetsaufgabe <datei> <analyse> <n> [konklusion...]: eine Aufgabe der Aussagenlogik mit
# X01 .. Xn und der einen Praemisse ( X01 <=> ( X02 <=> ... ( Xn-1 <=> Xn ) ... ) ); "PARITAET"
# als Konklusion steht fuer die Praemisse selbst. Ihre Beweise rechnen lange, ohne zu schreiben.
paritaetsaufgabe() {
  local datei=$1 analyse=$2 n=$3 p i k
  shift 3
  p=$(printf 'X%02d' "$n")
  for ((i = n - 1; i >= 1; i--)); do p="( $(printf 'X%02d' "$i") <=> $p )"; done
  {
    printf '%s\n' -ANFANG- "-MODUS: AUSSAGENLOGIK-" "-ANALYSE: $analyse-" -KOMMENTAR:- \
      -GRUNDELEMENTE:-
    for ((i = 1; i <= n; i++)); do printf 'X%02d\n' "$i"; done
    printf '%s\n' -PRAEMISSEN:- "$p" -KONKLUSIONEN:-
    for k in "$@"; do [ "$k" = PARITAET ] && echo "$p" || echo "$k"; done
    echo -ENDE-
  } > "$datei"
}

# Der Bildschirm als Text.
bildschirm() {
  tmux -L "$SERVER" capture-pane -p -t orbel 2>/dev/null
}

# Der Bildschirm als Text und darunter seine Attribute (siehe lib/attribute.pl).
schirm() {
  tmux -L "$SERVER" capture-pane -p -e -N -t orbel 2>/dev/null | perl "$HILFSORDNER/attribute.pl"
}

taste() {
  tmux -L "$SERVER" send-keys -t orbel "$@"
}

# Schreibt Text buchstabengetreu (ohne Tastennamen).
tippe() {
  tmux -L "$SERVER" send-keys -t orbel -l "$1"
}

groesse() {
  tmux -L "$SERVER" resize-window -t orbel -x "$2" -y "$1"
}

# warte_auf <text>: bis text (wortgetreu) auf dem Bildschirm steht.
warte_auf() {
  local ende=$((SECONDS + WARTEZEIT))
  while ! bildschirm | grep -qF -- "$1"; do
    [ $SECONDS -lt $ende ] || fehlschlag "\"$1\" erschien nicht"
    sleep 0.05
  done
}

# warte_bis_weg <text>: bis text nicht mehr auf dem Bildschirm steht.
warte_bis_weg() {
  local ende=$((SECONDS + WARTEZEIT))
  while bildschirm | grep -qF -- "$1"; do
    [ $SECONDS -lt $ende ] || fehlschlag "\"$1\" verschwand nicht"
    sleep 0.05
  done
}

# warte_bis <beschreibung> <befehl...>: bis der Befehl gelingt (etwa eine Pruefung einer Datei).
warte_bis() {
  local was=$1 ende=$((SECONDS + WARTEZEIT))
  shift
  while ! "$@"; do
    [ $SECONDS -lt $ende ] || fehlschlag "$was: trat nicht ein"
    sleep 0.05
  done
}

# erwarte_schirm <name>: bis der ganze Bildschirm mit Attributen schirme/<name>.txt gleicht.
erwarte_schirm() {
  local datei="$SCHIRME/$1.txt" ende=$((SECONDS + WARTEZEIT))
  if [ "${ORBEL_SCHIRM_NEU:-0}" = "1" ]; then
    local vorher="" jetzt
    while true; do
      sleep 0.5
      jetzt=$(schirm)
      [ "$jetzt" = "$vorher" ] && break
      vorher=$jetzt
    done
    printf '%s\n' "$jetzt" > "$datei"
    echo "$TESTNAME: $datei neu geschrieben"
    return
  fi
  [ -f "$datei" ] || fehlschlag "Bildschirmdatei $datei fehlt (ORBEL_SCHIRM_NEU=1 legt sie an)"
  while [ "$(schirm)" != "$(cat "$datei")" ]; do
    if [ $SECONDS -ge $ende ]; then
      echo "$TESTNAME: Bildschirm gleicht $1.txt nicht:" >&2
      diff -u --label "$1.txt (erwartet)" --label "Bildschirm" "$datei" <(schirm) >&2
      fehlschlag "Bildschirm falsch"
    fi
    sleep 0.1
  done
}

# warte_auf_ende <status>: orbel endete mit status und hinterliess ein Terminal mit icanon und
# echo.
warte_auf_ende() {
  warte_auf "ORBEL-ENDE"
  warte_auf "icanon"
  local zeile
  zeile=$(bildschirm | grep -F "ORBEL-ENDE")
  [ "$zeile" = "ORBEL-ENDE $1" ] || fehlschlag "Ende \"$zeile\", erwartet \"ORBEL-ENDE $1\""
  bildschirm | grep -qE '(^| )icanon( |$)' || fehlschlag "Terminal blieb ohne icanon"
  bildschirm | grep -qE '(^| )echo( |$)' || fehlschlag "Terminal blieb ohne echo"
}

# Eine Zeile des Bildschirms (ab 1) als Text.
schirmzeile() {
  bildschirm | sed -n "$1p"
}
