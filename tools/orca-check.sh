#!/usr/bin/env bash
# Plays the real game with the real screen reader (Orca) listening, and checks what it says.
#
# Usage: tools/orca-check.sh [--cards N] [--keep] [QUILLBEE]
#
# QUILLBEE is the game's executable (default: build/bin/quillbee). Everything runs private to
# the check: an Xvfb screen of 1024 x 768 with openbox, a session bus with the accessibility
# bus on it, speech-dispatcher whose one voice writes every text it is given to a file, Orca
# 43 on top, and the game with a fresh HOME in English, without sound. Nothing of the caller's
# desktop is used, so it runs as root in CI with no display and no sound device.
#
# The game plays a player file made for the check: a round under way whose facts are at every
# stage, so that choice cards, typed cards and facts shown whole before their choices all come.
# N cards (default 20) are answered by the keyboard, as a blind child answers them (1 to 4 on
# a choice card, digits and Enter on a typed one, one wrong answer among them), and for each
# the check waits until Orca has said its question ("7 times 8"), on a choice card the
# answers with their keys as well, and after a wrong answer the whole fact. Then Ctrl+Q
# saves and leaves. A second start checks that the start screen is read, and that the
# progress report, opened from its "Settings", is read with its title and statistics first.
#
# Prints one line per card and the seconds each check took; exits 0 when all was heard, 1
# when something was not (the folder with Orca's debug log and the spoken texts is kept), 77
# when a tool it needs is missing. --keep keeps the folder in any case.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
quillbee="$here/../build/bin/quillbee"
cards=20
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cards) cards="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "orca-check: unknown option $1" >&2; exit 2 ;;
    *) quillbee="$1"; shift ;;
  esac
done
skip() { echo "orca-check: skipped: $*" >&2; exit 77; }
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is missing (make setup)"
for tool in Xvfb openbox xdotool dbus-daemon gdbus orca speech-dispatcher; do
  command -v "$tool" >/dev/null || skip "$tool is missing (make setup)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing (make setup)"
[ -x "$quillbee" ] || { echo "orca-check: no game at $quillbee (make build first)" >&2; exit 1; }
quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"

work="$(mktemp -d /tmp/quillbee-orca.XXXXXX)"
mkdir -m 700 "$work/run" "$work/home"
spoken="$work/spoken.txt"
: >"$spoken"
started=$SECONDS

xvfb_pid="" wm_pid="" bus_pid="" launcher_pid="" orca_pid="" game_pid=""
# Asks a program to end, and makes it after five seconds (Orca may hang on its way out).
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  local status=$?
  stop "$game_pid"
  stop "$orca_pid"
  # speech-dispatcher was started by Orca's connection to it, on this check's runtime folder.
  [ -f "$work/run/speech-dispatcher/pid/speech-dispatcher.pid" ] &&
    kill "$(cat "$work/run/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
  stop "$launcher_pid"
  stop "$bus_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  if [ $status -eq 0 ] && [ $keep -eq 0 ]; then rm -rf "$work"; else echo "orca-check: see $work" >&2; fi
}
trap cleanup EXIT
fail() { echo "orca-check: FAILED: $*" >&2; exit 1; }

# ---- the private desktop ----
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$work/displayfd" || fail "Xvfb did not start"
echo "orca-check: Xvfb on :$display after $((SECONDS - started)) s"
export DISPLAY=":$display"
base_env=(env -i PATH="/usr/bin:/bin" HOME="$work/home" DISPLAY="$DISPLAY"
          XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" LANG=C.UTF-8 LC_ALL=C.UTF-8)
"${base_env[@]}" openbox --sm-disable --startup "touch $work/managing" >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do [ -f "$work/managing" ] && break; sleep 0.1; done
[ -f "$work/managing" ] || fail "openbox did not start"

mkfifo "$work/busfd"
"${base_env[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$work/busfd" >/dev/null 2>&1 &
bus_pid=$!
read -r -t 20 bus_address <"$work/busfd" || fail "dbus-daemon did not start"
run_env=("${base_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address")
"${run_env[@]}" "$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
# Tells toolkits a screen reader runs, as Orca does: Qt turns its bridge on by this alone.
for _ in $(seq 1 100); do
  "${run_env[@]}" gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
      >/dev/null 2>&1 && break
  sleep 0.1
done
echo "orca-check: the accessibility bus up after $((SECONDS - started)) s"

# ---- speech into a file ----
speechd="$work/home/.config/speech-dispatcher"
mkdir -p "$speechd/modules"
cat >"$speechd/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "en"
GenericLanguage "en" "en" "utf-8"
EOF
# The module opens a sound device it never plays on: ALSA's null device serves.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/home/.asoundrc"
cat >"$speechd/speechd.conf" <<EOF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "en" "file"
AudioOutputMethod "alsa"
LogLevel 3
LogDir "$work"
EOF

# Orca's own launcher would stop every other Orca of this user (and refuse to start beside
# one), checks that run side by side included: Orca is started as that launcher starts it,
# without that step.
cat >"$work/orca-launch.py" <<'EOF'
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)  # line by line: read while it runs
from orca import orca
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
EOF
"${run_env[@]}" /usr/bin/python3 "$work/orca-launch.py" "$work/orca.debug" >"$work/orca.log" 2>&1 &
orca_pid=$!
# Orca says it is on once it speaks; then it listens to the registry.
for _ in $(seq 1 300); do
  grep -q . "$spoken" && grep -q "Starting ATSPI registry" "$work/orca.debug" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start-up (see orca.log)"
  sleep 0.1
done
grep -q . "$spoken" || fail "Orca said nothing at start-up: speech-dispatcher's file voice is not working"
echo "orca-check: Orca speaks, after $((SECONDS - started)) s"

# ---- what is on screen, as the check reads it ----
reader_env=("${run_env[@]}")
# shellcheck source=tools/game-view.sh
. "$here/game-view.sh"
front_dialog() {
  awk -F'\t' '$1 == "Quillbee" && $2 == "dialog" && $3 != "" && $3 != "Quillbee" { print $3; exit }' "$work/view"
}
key() { "${run_env[@]}" xdotool key "$@"; }
digits() { sed 's/./& /g' <<<"$1"; }

# What Orca has said since line $1 of the spoken file (one text a line).
said_since() { tail -n +"$(($1 + 1))" "$spoken"; }
lines() { wc -l <"$spoken"; }
# Waits up to $2 seconds for Orca to have said each of the texts $3... (fixed strings) since
# line $1.
heard() {
  local from="$1" seconds="$2" end text missing
  shift 2
  end=$((SECONDS + seconds))
  while :; do
    missing=""
    for text in "$@"; do said_since "$from" | grep -qF -- "$text" || { missing="$text"; break; }; done
    [ -z "$missing" ] && return 0
    [ $SECONDS -ge $end ] && { echo "orca-check: not heard: \"$missing\"" >&2; return 1; }
    sleep 0.2
  done
}

# The game runs from a folder of its own, without the companion beside it: the bee holds
# the game for seconds at each reaction, which would make the check minutes long, and what
# it says is its own voice, not the screen reader's.
mkdir "$work/bin"
cp "$quillbee" "$work/bin/quillbee"
start_game() {
  (cd "$work/home" && exec "${run_env[@]}" SDL_AUDIODRIVER=dummy "$work/bin/quillbee" \
      --player-file "$work/home/child.qb" >>"$work/game.log" 2>&1) &
  game_pid=$!
}
game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

# The player file: a round of 25 facts begun (a cookie), eight facts at each stage of choice
# and typing, and some just introduced, to be shown whole first.
/usr/bin/python3 - "$work/home/child.qb" <<'EOF'
import struct, sys
mastery = [0] * 250
facts = []
for n, (a, b) in enumerate([(7, 8), (6, 9), (4, 7), (8, 3), (9, 9), (5, 6), (12, 11), (3, 4),
                            (6, 7), (8, 8), (9, 4), (11, 7), (7, 7), (6, 6), (8, 9), (12, 12),
                            (4, 9), (5, 8), (3, 7), (9, 6), (2, 8), (10, 7), (11, 3), (4, 4),
                            (12, 5)]):
    card = a * 13 + b
    facts.append(card)
    mastery[card] = 2 if n % 2 == 0 else 3
    if n % 8 == 7:
        mastery[card] = 1
asked = [3 if m else 0 for m in mastery]
right = [2 if m else 0 for m in mastery]
name = b"Robin".ljust(64, b"\0")
rounds = [struct.pack("<i25ii", 25, *facts, 304)] + [b"\0" * 108] * 9
data = struct.pack("<250i", *mastery) + struct.pack("<250i", *asked) + \
    struct.pack("<250i", *right) + name + struct.pack("<i", 0) + b"".join(rounds)
assert len(data) == 4148
open(sys.argv[1], "wb").write(data)
EOF

# ---- the first start: the program settings, then the cards ----
start_game
wait_for 60 shown dialog "Program Settings" || fail "the first start opened no program settings"
# The Players message is read when it appears: a name added twice is "already taken".
click_on() {  # the middle of the game's object of role $1 named $2
  local x y w h
  read -r x y w h < <(objects "$1" "$2" | head -1 | cut -f4)
  [ -n "$w" ] || fail "no $1 \"$2\" to click"
  "${run_env[@]}" xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
wait_for 10 shown text "Player's name" || fail "the program settings show no player's name"
click_on text "Player's name"
key R o b i n
wait_for 10 eval '[ "$(objects text "Player'"'"'s name" | cut -f6)" = Robin ]' || fail "the name was not typed"
from_line="$(lines)"
click_on "push button" "Add"
heard "$from_line" 10 "Robin was added." || fail "the Players message was not read as it appeared"
from_line="$(lines)"
click_on "push button" "Add"
heard "$from_line" 10 "That name is already taken." || fail "the Players message was not read as it changed"
echo "orca-check: the Players messages read as they appeared"
from_line="$(lines)"
for _ in $(seq 1 30); do
  look
  shown dialog "Program Settings" || break
  key Return
  sleep 1
done

played=0 heard_questions=0 typed_cards=0 choice_cards=0 wrong_done=0
last=""
for _ in $(seq 1 600); do
  [ $played -ge "$cards" ] && break
  game_running || fail "the game ended while playing"
  look
  front="$(front_dialog)"
  if [ -n "$front" ]; then  # a tip after the wrong answer: Enter closes it
    key Return
    sleep 0.5
    continue
  fi
  q="$(question)"
  if [ -z "$q" ] || { ! choosing && ! typing; } || [ "$q" = "$last" ]; then sleep 0.2; continue; fi
  read -r a _ b <<<"$q"
  right=$((a * b))
  t0=$SECONDS
  if typing; then
    kind=typed
    typed_cards=$((typed_cards + 1))
    expected=("$q")
  else
    kind=choice
    choice_cards=$((choice_cards + 1))
    mapfile -t shown_answers < <(answers)
    expected=("$q" "Press 1 for ${shown_answers[0]}, 2 for ${shown_answers[1]}, 3 for ${shown_answers[2]}, 4 for ${shown_answers[3]}")
  fi
  if heard "$from_line" 10 "${expected[@]}"; then
    heard_questions=$((heard_questions + 1))
    echo "orca-check: card $((played + 1)), $kind, \"$q\" heard after $((SECONDS - t0)) s"
  else
    echo "orca-check: card $((played + 1)), $kind, \"$q\" NOT heard" >&2
  fi
  played=$((played + 1))
  from_line="$(lines)"
  # One wrong answer, the tenth card's, and the whole fact is to be heard after it.
  wrong=0
  [ $played -eq 10 ] && wrong=1
  if [ $kind = typed ]; then
    given=$right
    [ $wrong -eq 1 ] && given=$((right + 1))
    # shellcheck disable=SC2046
    key $(digits "$given") Return
  else
    pick=0
    for i in 0 1 2 3; do
      if [ $wrong -eq 0 ] && [ "${shown_answers[$i]}" = "$right" ]; then pick=$((i + 1)); fi
      if [ $wrong -eq 1 ] && [ $pick -eq 0 ] && [ "${shown_answers[$i]}" != "$right" ]; then pick=$((i + 1)); fi
    done
    key "$pick"
  fi
  if [ $wrong -eq 1 ]; then
    # The tip comes first, read as its dialog opens; Enter closes it, and the fact is shown.
    # A fact with a tip has it first, read as its dialog opens; Enter closes it.
    for _ in $(seq 1 100); do
      said_since "$from_line" | grep -qF "$q is $right" && break
      look
      if [ -n "$(front_dialog)" ]; then
        heard "$from_line" 10 "$(front_dialog | cut -c1-30)" || fail "the tip was not heard"
        key Return
        sleep 0.5
      fi
      sleep 0.2
    done
    heard "$from_line" 20 "$q is $right" || fail "the whole fact was not heard after the wrong answer"
    echo "orca-check: the whole fact \"$q is $right\" heard after the wrong answer"
    wrong_done=1
    last=""  # the same card comes back
  else
    heard "$from_line" 10 "Right!" || echo "orca-check: \"Right!\" not heard after \"$q\"" >&2
    last="$q"
  fi
  from_line="$(lines)"
done
echo "orca-check: $heard_questions of $played questions heard ($choice_cards choice, $typed_cards typed), after $((SECONDS - started)) s"
[ $played -ge "$cards" ] || fail "only $played cards came"
[ $heard_questions -eq $played ] || fail "$((played - heard_questions)) questions were not heard"

# Ctrl+Q saves and leaves, from the card on show (or the next, during a right answer's seconds).
wait_for 20 eval 'choosing || typing' || fail "no card to leave from"
key ctrl+q
for _ in $(seq 1 100); do game_running || break; sleep 0.1; done
game_running && fail "Ctrl+Q did not end the game"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# ---- the second start: the start screen, then the report from its "Settings" ----
from_line="$(lines)"
start_game
heard "$from_line" 60 "Quillbee start screen" || fail "the start screen was not read by its name"
heard "$from_line" 30 "Play Game" || fail "the start screen's first button was not read"
wait_for 10 shown "push button" "Settings" || fail "the start screen showed no Settings"
from_line="$(lines)"
key Tab
heard "$from_line" 10 "Settings" || fail "Tab did not bring Orca to Settings"
from_line="$(lines)"
key space
t0=$SECONDS
heard "$from_line" 30 "Progress report: Robin" "Cards Completed" "Correct Responses" "Prize Selected Round 1" \
  || fail "the report's title and statistics were not read as it opened"
# Its first words are the title and the summary, not the grid's cells.
first_cell="$(said_since "$from_line" | grep -n "times [0-9]*:" | head -1 | cut -d: -f1 || true)"
title_at="$(said_since "$from_line" | grep -n "Progress report: Robin" | head -1 | cut -d: -f1 || true)"
[ -z "$first_cell" ] || [ "$first_cell" -gt "$title_at" ] || fail "the grid was read before the report's title"
echo "orca-check: the report read with its title and statistics after $((SECONDS - t0)) s"
key Escape
wait_for 30 eval 'choosing || typing' || fail "no card after the report"
key alt+F4
for _ in $(seq 1 100); do game_running || break; sleep 0.1; done
game_running && fail "Alt+F4 (through openbox) did not end the game"
game_pid=""
echo "orca-check: passed after $((SECONDS - started)) s"
