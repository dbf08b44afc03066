#!/usr/bin/env bash
# Takes the software-centre screenshots of the real game on a private Xvfb screen of 1024 x 768.
#
# Usage: tools/screenshots.sh [--display N] [--out DIR] [QUILLBEE]
#
# QUILLBEE is the game's executable (default: build/bin/quillbee). The screenshots land in DIR
# (default: data/screenshots), named as data/com.dorvane.Quillbee.metainfo.xml lists them:
#   01-start-screen.png      the start screen's intro, the bee greeting with the child's score
#   02-program-settings.png  the program settings, as a first start opens them for the adult
#   03-reward-choice.png     the child choosing the reward to earn, the first picture framed
#   04-card.png              a card with its four answer buttons, the reward's puzzle begun
#   05-typed-answer.png      a card of a well-known fact, its answer typed into the box
#   06-progress-report.png   the progress report's Speed view after that play
# The game runs with a fresh HOME, in English (LC_ALL=C.UTF-8), without sound
# (SDL_AUDIODRIVER=dummy) and without a window manager, twice: the first start (its program
# settings, the reward choice, some fifty cards played, Save and Exit), then a second start
# (the intro and the report, opened from the start screen's "Settings").
#
# It is played by the keyboard, as a child without a mouse plays it: 1 to 4 answer, digits and
# Enter in the answer box, the arrows and Enter choose the reward, Enter closes a tip. What is
# on screen is read through the accessibility bus, as a screen reader reads it
# (tools/screen-reader-view.py on a private session bus): which window is up, the question
# card's name ("7 times 8"), the answers' names and places, the answer box's text, and where
# the bee's windows stand. Every shot waits for the state its name says: the window and its
# controls on screen, the bee at rest (its window in one place in two looks) or hidden, and the
# picture itself complete (the intro's prize box drawn; a screen without the bee the same in
# two captures). Most answers are right, every seventh first answer is wrong, and each fact has
# its own thinking time of 1 to 4 s before its first answer, so that the report has facts
# fluent, slow and missed. Look at every picture before committing it.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
quillbee="$here/../build/bin/quillbee"
out="$here/../data/screenshots"
display=""
while [ $# -gt 0 ]; do
  case "$1" in
    --display) display="${2#:}"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "screenshots.sh: unknown option $1" >&2; exit 2 ;;
    *) quillbee="$1"; shift ;;
  esac
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || { echo "screenshots.sh: at-spi-bus-launcher is missing (make setup)" >&2; exit 1; }
for tool in Xvfb xdotool dbus-daemon import convert compare; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (make setup)" >&2; exit 1; }
done
[ -x "$quillbee" ] || { echo "screenshots.sh: no game at $quillbee (make build first)" >&2; exit 1; }
quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d /tmp/quillbee-shots.XXXXXX)"
mkdir -m 700 "$work/run" "$work/home"
shots=(01-start-screen 02-program-settings 03-reward-choice 04-card 05-typed-answer
       06-progress-report)

xvfb_pid="" bus_pid="" launcher_pid="" game_pid=""
stop() { [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true; }
# A failed run keeps its folder: the game's output, the last look at the screen, the captures.
cleanup() {
  local status=$?
  stop "$game_pid"
  stop "$launcher_pid"
  stop "$bus_pid"
  stop "$xvfb_pid"
  if [ $status -eq 0 ]; then rm -rf "$work"; else echo "screenshots.sh: see $work" >&2; fi
}
trap cleanup EXIT
fail() { echo "screenshots.sh: $*" >&2; exit 1; }

if [ -n "$display" ]; then
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do xdpyinfo -display ":$display" >/dev/null 2>&1 && break; sleep 0.1; done
else
  # -displayfd lets the server pick a free display number.
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display <"$work/displayfd" || fail "Xvfb did not start"
fi
export DISPLAY=":$display"
xdpyinfo >/dev/null 2>&1 || fail "no X server on $DISPLAY"

# Everything the game and the buses see: the private home, nothing of the caller's session.
base_env=(env -i PATH="/usr/bin:/bin" HOME="$work/home" DISPLAY="$DISPLAY"
          XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8)
# A private session bus, and on it the accessibility bus that Qt bridges to when told to.
mkfifo "$work/busfd"
"${base_env[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$work/busfd" >/dev/null 2>&1 &
bus_pid=$!
read -r -t 20 bus_address <"$work/busfd" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$bus_address"
"${base_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address" "$launcher" --launch-immediately \
    >/dev/null 2>&1 &
launcher_pid=$!

start_game() {
  (cd "$work/home" && exec "${base_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address" \
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$quillbee" \
      >>"$work/game.log" 2>&1) &
  game_pid=$!
}
game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

# ---- what is on screen ----
reader_env=()
# shellcheck source=tools/game-view.sh
. "$here/game-view.sh"
# Where the bee stands ("x y w h"), empty while it is hidden: the companion's first window on
# screen is the bee, the second its balloon.
bee() { awk -F'\t' '$1 == "quillbee-companion" { print $4; exit }' "$work/view"; }
balloon() { awk -F'\t' '$1 == "quillbee-companion" { n++ } END { exit n < 2 }' "$work/view"; }
# The bee at rest: shown, and in the same place in two looks 0.4 s apart. (Mid-flight it moves
# some hundred pixels in that time.) Leaves the last look in $work/view.
bee_at_rest() {
  local before
  before="$(bee)"
  [ -n "$before" ] || return 1
  sleep 0.4
  look
  [ "$(bee)" = "$before" ]
}
no_bee() { [ -z "$(bee)" ]; }

# ---- pictures ----
capture() { import -window root "$1"; }
# "r g b" of the pixel at ($2, $3) of picture $1.
pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
# Captures shot $1 once the screen stands still: two captures 0.5 s apart alike. Only for
# screens without the bee, whose wings never stand still.
shot_settled() {
  local end=$((SECONDS + 30))
  capture "$work/settle.png"
  while :; do
    sleep 0.5
    capture "$work/$1.png"
    [ "$(compare -metric AE "$work/settle.png" "$work/$1.png" null: 2>&1)" = 0 ] && break
    [ $SECONDS -ge $end ] && fail "the screen for $1 did not settle"
    mv "$work/$1.png" "$work/settle.png"
  done
  echo "screenshots.sh: $1"
}
# Takes shot $1 while the bee is at rest on a screen for which `$2...` holds, and keeps it
# only if the bee is still in that place afterwards. Fails after $3 tries.
shot_with_bee() {
  local name="$1" tries="$2" place
  shift 2
  for _ in $(seq 1 "$tries"); do
    look
    if "$@" && bee_at_rest && "$@"; then
      place="$(bee)"
      capture "$work/$name.png"
      look
      if "$@" && [ "$(bee)" = "$place" ]; then
        echo "screenshots.sh: $name (the bee at $place)"
        return 0
      fi
    fi
    sleep 0.2
  done
  return 1
}

# ---- playing ----
# Counted (first) answers so far, and the right ones among them, from the answer log of the
# one profile.
counted() { find "$work/home" -name answers.csv -exec awk 'FNR > 1 { n++ } END { print n + 0 }' {} + | grep . || echo 0; }
counted_right() { find "$work/home" -name answers.csv -exec awk -F, 'FNR > 1 && $5 == "right" { n++ } END { print n + 0 }' {} + | grep . || echo 0; }
key() { xdotool key "$@"; }
# The keys that type a number: "56" is 5 6.
digits() { sed 's/./& /g' <<<"$1"; }
# Seconds a child thinks before the first answer to a x b: 1 to 4, the same for a fact.
think() { echo $(((($1 * 7 + $2 * 3) % 4) + 1)); }
# Presses Return until no object `$@` is on screen (Return is the default button of a tip, the
# reward won page, the settings): a key may land while the bee holds the game, and be dropped.
return_until_gone() {
  for _ in $(seq 1 30); do
    look
    shown "$@" || return 0
    key Return
    sleep 1
  done
  fail "$* did not close"
}
# Presses key $2 until the button named $1 has the focus, then key $3 on it. The focus is
# looked at after each key: one may land while the bee holds the game, and be dropped.
focus_and_press() {
  for _ in $(seq 1 12); do
    look
    focused "push button" "$1" && { key "$3"; return 0; }
    key "$2"
    sleep 0.3
  done
  fail "$2 did not reach $1"
}
# Frames the reward named $1 on the reward choice with the arrows and chooses it with Enter.
choose_reward() {
  focus_and_press "$1" Right Return
  wait_for 60 eval '! reward_choice' || fail "the reward choice did not close"
}
reward_choice() { shown dialog "Click the mouse on the reward you want to earn..."; }
# The name of the game's window in front of the main window while a card is played: the tip
# (named by its sentence), the reward won page ("you win a cookie !") or the reward choice.
front_dialog() {
  awk -F'\t' '$1 == "Quillbee" && $2 == "dialog" && $3 != "" && $3 != "Quillbee" { print $3; exit }' "$work/view"
}
reward_won() { [[ "$(front_dialog)" == "you win "* ]]; }
tip_shown() { [ -n "$(front_dialog)" ] && ! reward_won && ! reward_choice; }
# Moves the focus with Tab or Shift+Tab to "Save and exit" and presses it; waits for the
# farewell and the end of the game.
save_and_exit() {
  look
  if typing; then focus_and_press "Save and exit" Tab space
  else focus_and_press "Save and exit" shift+Tab space; fi
  for _ in $(seq 1 300); do game_running || break; sleep 0.2; done
  game_running && fail "the game did not end on Save and Exit"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# ---- the first start ----
start_game
wait_for 60 shown dialog "Program Settings" || fail "the first start opened no program settings"
wait_for 10 no_bee || fail "the bee stayed over the program settings"
shot_settled 02-program-settings
# A first start puts the focus in the child's name box, where Enter takes no name and ends
# nothing: Tab to Done, then Enter.
focus_and_press "Done" Tab Return
return_until_gone dialog "Program Settings"

wait_for 60 reward_choice || fail "no reward choice after the program settings"
wait_for 10 no_bee || fail "the bee stayed over the reward choice"
shot_settled 03-reward-choice
choose_reward "an ice cream"

# Plays until both card shots are taken and the report has some fifty answers to show.
card_after=30  # right first answers before the card shots: the puzzle well begun
play_until=50  # counted answers before Save and Exit
play_at_most=150
pending=""  # the card just answered, while the game still shows its answers
last_card=""  # the card last answered: the same card again follows a miss, no first answer
answer_time=0
for _ in $(seq 1 2000); do
  look
  game_running || fail "the game ended while playing"
  if tip_shown || reward_won; then
    return_until_gone dialog "$(front_dialog)"
    continue
  fi
  if reward_choice; then choose_reward "a cookie"; continue; fi
  q="$(question)"
  if [ -z "$q" ] || { ! choosing && ! typing; }; then pending=""; sleep 0.2; continue; fi
  # A card is being asked.
  read -r a _ b <<<"$q"
  right=$((a * b))
  if [ -n "$pending" ]; then
    # Still on the card just answered: a wrong answer holds it while the bee reacts, before
    # the tip. Only a key that was dropped is pressed again, after a long while.
    [ $((SECONDS - answer_time)) -lt 25 ] && { sleep 0.2; continue; }
    pending=""
  fi
  done_right="$(counted_right)"
  if [ ! -f "$work/04-card.png" ] && choosing && [ "$done_right" -ge "$card_after" ]; then
    shot_with_bee 04-card 3 choosing || true
  fi
  # A two-digit answer reads as typed.
  if [ ! -f "$work/05-typed-answer.png" ] && typing && [ "$done_right" -ge "$card_after" ] &&
     [ "$right" -ge 10 ]; then
    look
    if [ -n "$(bee)" ] && [ -z "$(objects text "Your answer" | cut -f6)" ]; then
      # shellcheck disable=SC2046
      key $(digits "$right")
      wait_for 10 eval '[ "$(objects text "Your answer" | cut -f6)" = "$right" ]' &&
        shot_with_bee 05-typed-answer 3 typing || true
    fi
  fi
  if [ -f "$work/04-card.png" ] && [ -f "$work/05-typed-answer.png" ] &&
     [ "$(counted)" -ge "$play_until" ]; then
    break
  fi
  [ "$(counted)" -lt "$play_at_most" ] || break
  before="$(counted)"
  # The first answer to a card is the one the log counts; the next ones follow a miss.
  first=1
  [ "$last_card" = "$q" ] && first=0
  if [ $first -eq 1 ]; then sleep "$(think "$a" "$b")"; fi
  wrong=0
  [ $first -eq 1 ] && [ $(((before + 1) % 7)) -eq 0 ] && wrong=1
  look
  [ "$(question)" = "$q" ] || continue
  if typing; then
    given="$right"
    [ $wrong -eq 1 ] && given=$((right + 1))
    typed="$(objects text "Your answer" | cut -f6)"
    if [ "$typed" != "$given" ]; then
      for _ in $(seq 1 ${#typed}); do key BackSpace; done
      # shellcheck disable=SC2046
      key $(digits "$given")
    fi
    key Return
  else
    mapfile -t shown_answers < <(answers)
    [ ${#shown_answers[@]} -eq 4 ] || continue
    pick=0
    for i in 0 1 2 3; do
      if [ $wrong -eq 0 ] && [ "${shown_answers[$i]}" = "$right" ]; then pick=$((i + 1)); fi
      if [ $wrong -eq 1 ] && [ $pick -eq 0 ] && [ "${shown_answers[$i]}" != "$right" ]; then pick=$((i + 1)); fi
    done
    [ $pick -gt 0 ] || fail "no answer $right on the card $q"
    key "$pick"
  fi
  pending="$q"
  last_card="$q"
  answer_time=$SECONDS
done
[ -f "$work/04-card.png" ] || fail "no card with the bee at rest came for 04-card"
[ -f "$work/05-typed-answer.png" ] || fail "no typed card with the bee at rest came for 05-typed-answer"
wait_for 60 eval 'choosing || typing' || fail "no card to leave the game from"
save_and_exit
echo "screenshots.sh: played $(counted) cards, $(counted_right) right at the first answer"

# ---- the second start: the intro with the greeting, then the report ----
# The prize box, the intro's last picture, is drawn: its pink side at (560, 700).
box_drawn() {
  local r g b
  capture "$work/intro.png"
  read -r r g b < <(pixel "$work/intro.png" 560 700)
  [ "$r" -gt 150 ] && [ "$g" -lt 110 ] && [ "$b" -gt 60 ] && [ "$b" -lt 160 ]
}
greeting() { ! shown "push button" "Settings" && balloon && box_drawn; }
# The greeting and the intro's end meet for a few seconds only: a start that misses them is
# played into the game and left, and the game started again (at most three times).
for _ in 1 2 3; do
  start_game
  wait_for 60 eval 'balloon || shown "push button" "Settings"' || fail "the bee did not greet"
  shot_with_bee 01-start-screen 40 greeting && break
  echo "screenshots.sh: the greeting had ended before the intro's end; once more" >&2
  wait_for 60 shown "push button" "Settings" || fail "the start screen showed no buttons"
  key Return  # Play Game
  wait_for 60 eval 'choosing || typing' || fail "no card after Play Game"
  save_and_exit
done
[ -f "$work/01-start-screen.png" ] || fail "no start screen with the greeting in three starts"
wait_for 60 shown "push button" "Settings" || fail "the start screen showed no buttons"
focus_and_press Settings Tab space
wait_for 60 shown "push button" "Show the Speed view" || fail "no progress report"
focus_and_press "Show the Speed view" Tab space
wait_for 30 shown "push button" "Show the Over time view" || fail "the report did not show the Speed view"
wait_for 10 no_bee || fail "the bee stayed over the report"
shot_settled 06-progress-report
key Escape  # the report closes, the start screen with it, and a card comes
wait_for 60 eval 'choosing || typing' || fail "no card after the report"
save_and_exit

missing=0
for f in "${shots[@]}"; do
  [ -f "$work/$f.png" ] || { echo "screenshots.sh: $f.png was not taken" >&2; missing=1; continue; }
  convert "$work/$f.png" -strip -define png:compression-level=9 "$out/$f.png"
done
echo "screenshots.sh: pictures in $out"
exit $missing
