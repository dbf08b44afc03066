#!/usr/bin/env bash
# The character service alone, its bee hovering in place while nothing happens: CPU and thread wake-ups.
#
# Usage: bench/companion_idle.sh [--runs N] [--seconds S] [--display N] [--out DIR] [COMPANION]
#
# COMPANION is the service's executable (default: build/bin/quillbee-companion). Each run starts it
# on a private Xvfb screen of 1024 x 768 with SDL_AUDIODRIVER=dummy, asks it to load and show the bee
# at once, greets (an animation and a spoken balloon, as at a game's start), then leaves it alone
# for 10 s, so that it rests and has slowed down, and measures over the next S seconds (default 30):
#   cpu       utime + stime of the process, in % of one core;
#   wakeups   voluntary and involuntary context switches of all its threads, per second;
#   threads   the same split by thread name (thread pool workers count together).
# A screenshot of the screen at the end goes into the --out folder with the per-run figures.
# The X server takes the first free display number, or N with --display.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=3
seconds=30
display_number=""
out=""
companion="$here/../build/bin/quillbee-companion"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --display) display_number="${2#:}"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "companion_idle.sh: unknown option $1" >&2; exit 2 ;;
    *) companion="$1"; shift ;;
  esac
done
[ -x "$companion" ] || { echo "companion_idle.sh: no service at $companion (make build first)" >&2; exit 1; }
for tool in Xvfb import; do
  command -v "$tool" >/dev/null || { echo "companion_idle.sh: $tool is missing (apt-get install xvfb imagemagick)" >&2; exit 1; }
done
[ -n "$out" ] || out="$(mktemp -d /tmp/quillbee-companion-idle.XXXXXX)"
mkdir -p "$out"

xvfb=""
service=""
cleanup() {
  [ -n "$service" ] && kill "$service" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# One line per thread: id, name (spaces made underscores), CPU ticks, context switches.
threads_of() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v id="${t##*/}" -v name="$(tr ' ' '_' <"$t/comm")" \
      'FNR == NR { sub(/^.*\) /, ""); split($0, f, " "); ticks = f[12] + f[13]; next }
       /^(non)?voluntary_ctxt_switches:/ { sw += $2 } END { print id, name, ticks, sw }' "$t/stat" "$t/status" 2>/dev/null || true
  done
}

hz="$(getconf CLK_TCK)"
for run in $(seq 1 "$runs"); do
  fifo="$out/.displayfd"
  rm -f "$fifo"; mkfifo "$fifo"
  if [ -n "$display_number" ]; then
    Xvfb ":$display_number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  fi
  xvfb=$!
  read -r -t 20 display <"$fifo" || { echo "companion_idle.sh: Xvfb did not start" >&2; exit 1; }
  rm -f "$fifo"
  requests="$out/.requests"
  rm -f "$requests"; mkfifo "$requests"
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$companion" <"$requests" >/dev/null 2>"$out/run-$run.log" &
  service=$!
  exec 4>"$requests"
  printf 'load\nshow 1\nplay Greet\nspeak Hello! Shall we learn some maths?\nplay GreetReturn\n' >&4
  sleep 10
  threads_of "$service" >"$out/threads-$run-before"
  t0=$EPOCHREALTIME
  sleep "$seconds"
  threads_of "$service" >"$out/threads-$run-after"
  t1=$EPOCHREALTIME
  DISPLAY=":$display" import -window root "$out/run-$run.png" 2>/dev/null || true
  # Threads that came and went in between are missed; those that came count in full.
  awk -v hz="$hz" -v d="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" -v run="$run" '
    FNR == NR { t[$1] = $3; s[$1] = $4; next }
    { dt = $3 - t[$1]; ds = $4 - s[$1]; ticks += dt; sw += ds; nt[$2] += dt; ns[$2] += ds }
    END {
      printf "run %s: cpu %.3f %% of one core, wake-ups %.1f a second; by thread:", run, 100 * ticks / hz / d, sw / d
      for (n in nt) printf " %s %.2f %% %.1f/s;", n, 100 * nt[n] / hz / d, ns[n] / d
      printf "\n"
    }' "$out/threads-$run-before" "$out/threads-$run-after" | tee -a "$out/runs.txt"
  exec 4>&-
  wait "$service" 2>/dev/null || true
  service=""
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
echo "figures and screenshots in $out"
