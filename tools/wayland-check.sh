#!/usr/bin/env bash
# Runs the game on a real Wayland compositor, with XWayland, and shows what it looks like there.
#
# Usage: tools/wayland-check.sh [--compositor weston|mutter] [--after SECONDS] [--board SECONDS]
#                               [--platform NAME] [--out DIR] [QUILLBEE]
#
# weston (Debian's weston, desktop shell, headless) or mutter (GNOME's compositor, nested in a
# private Xvfb screen so that its output can be photographed) runs with XWayland on a 1024 x 768
# output; the game starts as the desktop would start it there (WAYLAND_DISPLAY, DISPLAY and
# XDG_SESSION_TYPE=wayland set, QT_QPA_PLATFORM not, or NAME with --platform), with a fresh
# HOME and no sound. SECONDS
# later (default 6.5: the full-screen start screen, the bee greeting; 12: the program settings a
# first start opens) the script photographs the output (DIR/wayland-COMPOSITOR.png), saves the X
# window tree and prints:
#   - the platform each process chose (its windows on the XWayland display, or none);
#   - the game's front window: place, size and whether it holds the full-screen state;
#   - the companion's windows: place, size, and what they are drawn in: the game's window (the
#     bee is then part of the game's picture) or windows of their own, above or below the
#     game's in the X stacking order.
# With --board, the script then presses Return in the program settings (Done) and in the
# reward choice (the first reward), and SECONDS later photographs the board with its first
# card and reports again (DIR/wayland-COMPOSITOR-board.png).
# Everything runs inside new mount and network namespaces (a private /tmp and private abstract
# sockets), so the compositor's sockets and XWayland's display number meet nothing else on the
# machine. Needs root, or unprivileged user namespaces. The compositor's log is kept as
# DIR/wayland-COMPOSITOR-compositor.log. A hand check, not a test: look at the pictures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
compositor=weston
after=6.5
quillbee="$here/../build/bin/quillbee"
out="$PWD"
while [ $# -gt 0 ]; do
  case "$1" in
    --compositor) compositor="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --after) after="$2"; shift 2 ;;
    --platform) platform="$2"; shift 2 ;;
    --board) board="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    --inside) inside=1; shift ;;
    -*) echo "wayland-check.sh: unknown option $1" >&2; exit 2 ;;
    *) quillbee="$1"; shift ;;
  esac
done
mkdir -p "$out"
out="$(cd "$out" && pwd)"
quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"

if [ -z "${inside:-}" ]; then
  case "$compositor" in
    weston) need=(weston Xwayland weston-screenshooter) ;;
    mutter) need=(mutter Xwayland Xvfb dbus-run-session import) ;;
    *) echo "wayland-check.sh: no compositor $compositor (weston or mutter)" >&2; exit 2 ;;
  esac
  for tool in "${need[@]}" xwininfo xprop xdotool unshare; do
    command -v "$tool" >/dev/null || {
      echo "wayland-check.sh: $tool is missing (apt-get install weston xwayland x11-utils xdotool; for mutter: mutter dbus xvfb imagemagick)" >&2
      exit 1
    }
  done
  [ -x "$quillbee" ] || { echo "wayland-check.sh: no game at $quillbee (make build first)" >&2; exit 1; }
  userns=()
  [ "$(id -u)" -eq 0 ] || userns=(--user --map-root-user)
  exec unshare "${userns[@]}" --mount --net --fork "$0" --inside --compositor "$compositor" \
    --after "$after" ${board:+--board "$board"} ${platform:+--platform "$platform"} --out "$out" "$quillbee"
fi

# ---- inside the namespaces ----------------------------------------------------------------------
if [ -z "${QB_PRIVATE_TMP:-}" ]; then
  # The checkout, the game and the output folder may lie in the /tmp the tmpfs hides: each
  # top folder of the old /tmp they lie in is bound back at its own path, from the old /tmp
  # kept open on descriptor 9 (mount --no-canonicalize, or it would resolve the path anew).
  exec 9</tmp
  mount -t tmpfs tmpfs /tmp
  mkdir /tmp/.host-tmp
  mount --no-canonicalize --bind /proc/self/fd/9 /tmp/.host-tmp
  exec 9<&-
  for path in "$here" "$quillbee" "$out"; do
    case "$path" in
      /tmp/?*)
        top="${path#/tmp/}" && top="${top%%/*}"
        if [ ! -e "/tmp/$top" ]; then
          mkdir "/tmp/$top"
          mount --bind "/tmp/.host-tmp/$top" "/tmp/$top"
        fi ;;
    esac
  done
  umount /tmp/.host-tmp
  rmdir /tmp/.host-tmp
  mkdir -m 1777 /tmp/.X11-unix
  export QB_PRIVATE_TMP=1
  # Mutter needs a session bus; it is started here, inside the private /tmp.
  if [ "$compositor" = mutter ]; then
    exec dbus-run-session -- "$0" --inside --compositor mutter --after "$after" \
      ${board:+--board "$board"} ${platform:+--platform "$platform"} --out "$out" "$quillbee"
  fi
fi
private=/tmp/.wayland-check
mkdir -p "$private"
export XDG_RUNTIME_DIR="$private/runtime" HOME="$private/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"
socket=wayland-qb17
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; cp "$private/compositor.log" "$out/wayland-$compositor-compositor.log" 2>/dev/null' EXIT

wait_for() {  # command... ; up to 10 s
  for _ in $(seq 1 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
case "$compositor" in
  weston)
    # The pixman renderer, so that the headless output has pixels to photograph (--debug lets
    # weston-screenshooter take them).
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --xwayland \
      --debug --socket="$socket" --log="$private/compositor.log" >/dev/null 2>&1 &
    pids+=($!)
    wait_for grep -q "listening on display" "$private/compositor.log"
    display="$(grep -o 'listening on display :[0-9]*' "$private/compositor.log" | grep -o ':[0-9]*')"
    ;;
  mutter)
    # Its XWayland asks for the cookie Mutter writes.
    Xvfb :9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    wait_for test -S /tmp/.X11-unix/X9
    DISPLAY=:9 MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland \
      --wayland-display "$socket" >"$private/compositor.log" 2>&1 &
    pids+=($!)
    wait_for grep -q "Using public X11 display" "$private/compositor.log"
    display="$(grep -o 'Using public X11 display :[0-9]*' "$private/compositor.log" | grep -o ':[0-9]*')"
    wait_for compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null
    XAUTHORITY="$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)"
    export XAUTHORITY
    ;;
esac
sleep 1
echo "wayland-check.sh: $compositor on $socket, XWayland on $display"

(cd "$HOME" && exec env -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM="$platform"} WAYLAND_DISPLAY="$socket" DISPLAY="$display" \
    XDG_SESSION_TYPE=wayland SDL_AUDIODRIVER=dummy "$quillbee" >"$out/wayland-$compositor.log" 2>&1) &
game=$!
pids=("$game" "${pids[@]}")
sleep "$after"

export DISPLAY="$display"
companion="$(cat /proc/"$game"/task/*/children 2>/dev/null | head -n 1)"

# Photographs the output as the compositor shows it, as DIR/wayland-COMPOSITOR$1.png.
photograph() {
  local shot="$out/wayland-$compositor$1.png"
  if [ "$compositor" = weston ]; then
    (cd "$private" && WAYLAND_DISPLAY="$socket" timeout 10 weston-screenshooter >/dev/null 2>&1 &&
      mv "$private"/wayland-screenshot-*.png "$shot") || echo "wayland-check.sh: no screenshot" >&2
  else
    import -window root -display :9 "$shot"
  fi
  echo "wayland-check.sh: $shot"
}
# The viewable windows of a process, top of the X stacking order first, as "id x y w h rank":
# rank is the place among the root's children of the window or of the frame a window manager
# put it in (1 is the top); a window inside another has the rank of its top-level window.
stack_of() {
  local ids w rank
  ids=" $(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tr '\n' ' ') "
  xwininfo -root -tree | awk '/^     0x/ { rank++ } /^ +0x/ { print $1, rank }' |
    while read -r w rank; do
      [[ "$ids" == *" $((w)) "* ]] || continue
      xwininfo -id "$w" | awk -v w="$w" -v r="$rank" '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width:/ { ww = $2 } /Height:/ { hh = $2 }
        END { print w, x, y, ww, hh, r }'
    done
}
# Prints what the X server holds: the platform each process chose, the game's front window,
# and for each of the companion's windows where it is and what it is drawn in.
report() {
  local game_windows bee_windows front="" id x y w h rank state parent owner
  xwininfo -root -tree >"$out/wayland-$compositor$1-windows.txt"
  mapfile -t game_windows < <(stack_of "$game")
  mapfile -t bee_windows < <(stack_of "${companion:-0}")
  if [ ${#game_windows[@]} -eq 0 ]; then
    echo "the game has no window on XWayland: it runs on Wayland itself"
  else
    read -r id x y w h front <<<"${game_windows[0]}"
    state="$(xprop -id "$id" _NET_WM_STATE | grep -o '_NET_WM_STATE_FULLSCREEN' || echo 'no full-screen state')"
    echo "the game runs on XWayland; its front window $id: at ($x, $y), $w x $h, $state"
  fi
  if [ ${#bee_windows[@]} -eq 0 ]; then
    echo "the companion has no window on XWayland in sight"
  fi
  for b in "${bee_windows[@]}"; do
    read -r id x y w h rank <<<"$b"
    parent="$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }')"
    owner="$(xprop -id "$parent" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')"
    if [ "$owner" = "$game" ]; then
      where="inside the game's window $parent, drawn as part of it"
      [ "$rank" = "$front" ] && where="$where (its front window)"
    else
      where="a window of its own, below the game's window in the X stacking order"
      [ -n "$front" ] && [ "$rank" -lt "$front" ] && where="a window of its own, above the game's window in the X stacking order"
    fi
    echo "a companion window $id: at ($x, $y), $w x $h, $where"
  done
  echo "wayland-check.sh: $out/wayland-$compositor$1-windows.txt"
}

echo "-- the start screen"
photograph ""
report ""
if [ -n "${board:-}" ]; then
  # Done in the program settings a first start opens, then the first reward: the board. The
  # keys go to the windows as X events of their own (XWayland's test extension needs a seat,
  # which a headless compositor lacks).
  titled() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
      xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$1\"" && echo "$w"
    done
    return 0
  }
  for _ in $(seq 1 150); do [ -n "$(titled 'Program Settings')" ] && break; sleep 0.2; done
  for _ in $(seq 1 20); do
    w="$(titled 'Program Settings' | tail -n 1)"
    [ -z "$w" ] && break
    xdotool key --window "$w" Return 2>/dev/null || true
    sleep 1
  done
  sleep 2
  w="$(stack_of "$game" | head -n 1)"
  xdotool key --window "${w%% *}" Return 2>/dev/null || true  # the reward choice: the first reward
  sleep "$board"
  echo "-- the board"
  photograph "-board"
  report "-board"
fi
