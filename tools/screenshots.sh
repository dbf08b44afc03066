#!/usr/bin/env bash
# Takes the software-centre screenshots of the real game on a private Xvfb screen of 1024 x 768.
#
# Usage: tools/screenshots.sh [--display N] [--out DIR] [QUILLBEE]
#
# QUILLBEE is the game's executable (default: build/bin/quillbee). The screenshots land in DIR
# (default: data/screenshots), named as data/com.dorvane.Quillbee.metainfo.xml lists them:
#   01-start-screen.png      the start screen's intro, the bee greeting
#   02-program-settings.png  the rewards on offer, as a first start opens them for the adult
#   03-reward-choice.png     the child choosing the reward to earn
#   04-card.png              a card with its four answer buttons, the reward's puzzle begun
# The game runs with a fresh HOME, in English (LC_ALL=C.UTF-8), without sound
# (SDL_AUDIODRIVER=dummy), and is played by clicks: the answer buttons are clicked in a fixed
# order, so some answers are right and some wrong, and the game is left with Save and Exit.
# xdotool clicks at places measured on the 1024 x 768 layout. Look at every picture before
# committing it.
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
for tool in Xvfb xdotool xwininfo xprop import convert; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (make setup)" >&2; exit 1; }
done
[ -x "$quillbee" ] || { echo "screenshots.sh: no game at $quillbee (make build first)" >&2; exit 1; }
quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d /tmp/quillbee-shots.XXXXXX)"
mkdir -m 700 "$work/run" "$work/home"

xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$display" ]; then
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
else
  # -displayfd lets the server pick a free display number.
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display <"$work/displayfd" || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
fi
export DISPLAY=":$display"

start_game() {
  (cd "$work/home" && exec env -i PATH="/usr/bin:/bin" HOME="$work/home" DISPLAY="$DISPLAY" \
      XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy "$quillbee" \
      >>"$work/game.log" 2>&1) &
  game_pid=$!
}
shot() { import -window root "$work/$1" && echo "screenshots.sh: $1"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# The game's viewable top-level windows with their sizes, "id width height" a line.
windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
    xwininfo -id "$w" | awk -v w="$w" '/Width:/ { x = $2 } /Height:/ { y = $2 } END { print w, x, y }'
  done
}
# The viewable windows titled $1, one id a line. The title is read from _NET_WM_NAME: Qt leaves
# WM_NAME, which xdotool's --name reads, empty for a window without a title of its own.
titled() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
    xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$1\"" && echo "$w"
  done
  return 0
}
# Waits up to $2 seconds for a viewable window titled $1.
wait_title() {
  local end=$((SECONDS + $2))
  while [ $SECONDS -lt $end ]; do
    [ -n "$(titled "$1")" ] && return 0
    sleep 0.2
  done
  echo "screenshots.sh: no window \"$1\" within $2 s" >&2
  return 1
}
# The tip: the one window of the game smaller than the screen and wider than the bee.
tip_window() { windows | awk '$2 > 300 && $2 < 1024 { print $1 }' | tail -n 1; }
# Presses Return in the window that `$@` finds until it has gone (Qt may make a dialog's
# native window anew while it opens, so the window is looked up every time).
press_return_until_gone() {
  local w
  for _ in $(seq 1 40); do
    w="$("$@" | tail -n 1)"
    [ -z "$w" ] && return 0
    xdotool key --window "$w" Return 2>/dev/null || true
    sleep 0.5
  done
  echo "screenshots.sh: a dialog did not close" >&2
  return 1
}

# ---- first run: the intro, the settings a first start opens, the reward choice, some play ----
start_game
sleep 6.5
shot 01-start-screen.png
wait_title 'Program Settings' 30
sleep 1
shot 02-program-settings.png
press_return_until_gone titled 'Program Settings'  # Done, the default button
wait_title 'Quillbee' 20
sleep 2
shot 03-reward-choice.png
choice="$(titled Quillbee)"
click 872 150  # the ice cream; the bee greets over the first reward
# The companion's reactions hold the game for some seconds, so the choice may close late.
for _ in $(seq 1 100); do [ "$(titled Quillbee)" != "$choice" ] && break; sleep 0.1; done
sleep 4

# The four answer buttons, and the order they are clicked in.
answers=("224 490" "608 490" "224 670" "608 670")
order=(1 0 3 2 1 1 0 2 3 1 0 0 2 1 3 3)
for k in "${order[@]}"; do
  click ${answers[$k]}
  # Right: the bee cheers and the next card comes; wrong: the tip opens.
  for _ in $(seq 1 15); do
    [ -n "$(tip_window)" ] && break
    sleep 0.2
  done
  if [ -n "$(tip_window)" ]; then
    sleep 1.5
    press_return_until_gone tip_window  # its OK
  fi
  sleep 4
done
shot 04-card.png
# Save and Exit; the bee says goodbye and the game ends. A click while the game shows an answer
# or the bee holds it is dropped, so it is clicked again until the game has gone.
for _ in $(seq 1 30); do
  kill -0 "$game_pid" 2>/dev/null || break
  click 905 600
  sleep 2
done
for _ in $(seq 1 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game_pid" 2>/dev/null && { echo "screenshots.sh: the game did not end on Save and Exit" >&2; exit 1; }
wait "$game_pid" 2>/dev/null || true
game_pid=""

for f in 01-start-screen 02-program-settings 03-reward-choice 04-card; do
  [ -f "$work/$f.png" ] || { echo "screenshots.sh: $f.png was not taken (see $work/game.log)" >&2; continue; }
  convert "$work/$f.png" -strip "$out/$f.png"
done
echo "screenshots.sh: pictures in $out"
