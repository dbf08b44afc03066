#!/usr/bin/env bash
# Start-up, memory and idle benchmark of the game beside two programs a family might install instead.
#
# Usage: bench/startup.sh [--runs N] [--out DIR] [--only NAME[,NAME...]] [--soundfont FILE] [QUILLBEE]
#        bench/startup.sh --command "CMD ARGS" [--runs N] [--out DIR] [--soundfont FILE]
#
# QUILLBEE is the game's executable (default: build/bin/quillbee, the RelWithDebInfo build of make).
# The other programs are measured when installed: tuxmath (/usr/games/tuxmath) and gcompris-qt.
# With --command, any program is measured from the command line given, up to its first screen;
# the command must be the program itself, not a script that starts it in another process, because
# its windows are found by its process id.
#
# Every run starts the program on a private Xvfb screen of 1024 x 768 with a fresh, empty HOME,
# so each run is a first start of the same kind, and with SDL_AUDIODRIVER=dummy (no sound device
# is needed; programs that use another sound system find none). Per run it measures:
#   start     from starting the command to the first window of its process being mapped and
#             viewable (polled every 10 ms with xdotool), in ms;
#   rss, pss  resident memory 10 s after the start, summed over the process and its children
#             (VmRSS counts pages shared between them twice; Pss shares them out), in MB;
#   cpu1      CPU time of the process tree over the 30 s from 10 s to 40 s after the start, in %
#             of one core: the first screen;
#   cpu2      CPU over 30 s while a question waits for an answer, reached with xdotool by a
#             program-specific driver, in % of one core (not measured with --command).
# MIDI music is synthesised from the SoundFont the Debian package depends on, TimGM6mb (6 MB), handed
# to every program through SDL_SOUNDFONTS; the machine's default-GM alternative may point to a far
# larger one (FluidR3_GM, 148 MB), which a synthesizer holds in memory. --soundfont "" leaves the
# choice to the programs.
# Screenshots of both measured states and the programs' output go into the --out folder.
# Runs are interleaved (run 1 of every program, then run 2, ...), so a drift of the machine hits all.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=5
out=""
only=""
custom_cmd=""
quillbee="$here/../build/bin/quillbee"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --command) custom_cmd="$2"; shift 2 ;;
    --soundfont) soundfont="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "startup.sh: unknown option $1" >&2; exit 2 ;;
    *) quillbee="$1"; shift ;;
  esac
done
if [ -n "$soundfont" ] && [ ! -f "$soundfont" ]; then
  echo "startup.sh: no SoundFont at $soundfont (apt-get install timgm6mb-soundfont, or --soundfont \"\")" >&2; exit 1
fi
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
[ -n "$out" ] || out="$(mktemp -d /tmp/quillbee-startup.XXXXXX)"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
: >"$out/runs.tsv"

# ---- the X server -------------------------------------------------------------------------------
xvfb_pid=""
display=""
start_xvfb() {
  local fifo="$out/.displayfd"
  rm -f "$fifo"; mkfifo "$fifo"
  # -displayfd lets the server pick a free display number, so parallel benchmarks do not collide.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display <"$fifo" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  rm -f "$fifo"
  export DISPLAY=":$display"
}
stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# ---- processes ----------------------------------------------------------------------------------
# The process and all its descendants.
tree_pids() {
  local p="$1" c
  [ -d "/proc/$p" ] || return 0
  echo "$p"
  for c in $(cat /proc/"$p"/task/*/children 2>/dev/null); do tree_pids "$c"; done
}
# utime + stime of one process, in clock ticks (fields 14 and 15; the name in field 2 may hold spaces).
cpu_ticks() {
  local s
  s="$(cat "/proc/$1/stat" 2>/dev/null)" || { echo 0; return; }
  s="${s##*) }"
  set -- $s
  echo $(( ${12} + ${13} ))
}
declare -A tick_start
cpu_begin() {
  tick_start=()
  local p
  for p in $(tree_pids "$1"); do tick_start[$p]=$(cpu_ticks "$p"); done
  cpu_t0=$EPOCHREALTIME
}
# Percent of one core since cpu_begin, of the tree (or, with a second argument "main", of the
# process alone); processes started meanwhile count in full.
cpu_end() {
  local p total=0 now pids
  if [ "${2:-}" = main ]; then pids="$1"; else pids="$(tree_pids "$1")"; fi
  for p in $pids; do
    now=$(cpu_ticks "$p")
    total=$(( total + now - ${tick_start[$p]:-0} ))
  done
  awk -v t="$total" -v hz="$(getconf CLK_TCK)" -v a="$cpu_t0" -v b="$EPOCHREALTIME" \
    'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }'
}
# Sum of a field (VmRSS of status, Pss of smaps_rollup) over the tree, in MB.
mem_mb() {
  local root="$1" file="$2" key="$3" p kb=0 v
  for p in $(tree_pids "$root"); do
    v="$(awk -v k="$key:" '$1 == k { print $2; exit }' "/proc/$p/$file" 2>/dev/null || true)"
    kb=$(( kb + ${v:-0} ))
  done
  awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }'
}
stop_tree() {
  local pids p
  pids="$(tree_pids "$1")"
  [ -n "$pids" ] || return 0
  for p in $pids; do kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 1 50); do
    pids="$(for p in $pids; do [ -d "/proc/$p" ] && echo "$p"; done)"
    [ -z "$pids" ] && break
    sleep 0.1
  done
  for p in $pids; do kill -KILL "$p" 2>/dev/null || true; done
  wait "$1" 2>/dev/null || true
}

# ---- windows ------------------------------------------------------------------------------------
# Windows are found by the process that owns them (_NET_WM_PID) and told apart by their title;
# the title is read from _NET_WM_NAME, which toolkits set even while WM_NAME is still empty.
title_of() { xprop -id "$1" _NET_WM_NAME WM_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p' | head -n 1; }
# The viewable windows of process $1 whose title matches the regex $2 (any title if empty), one id a line.
visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if [ -z "$2" ] || title_of "$w" | grep -Eq -- "$2"; then echo "$w"; fi
  done
  return 0
}
# Waits up to $3 seconds until at least $4 (default 1) viewable windows of process $1 match $2;
# prints the newest of them.
wait_window() {
  local pid="$1" pattern="$2" limit="$3" want="${4:-1}" end w
  end=$(awk -v n="$EPOCHREALTIME" -v l="$limit" 'BEGIN { printf "%.3f", n + l }')
  while :; do
    w="$(visible_windows "$pid" "$pattern")"
    if [ -n "$w" ] && [ "$(echo "$w" | wc -l)" -ge "$want" ]; then echo "$w" | sort -n | tail -n 1; return 0; fi
    awk -v n="$EPOCHREALTIME" -v e="$end" 'BEGIN { exit !(n > e) }' && return 1
    sleep 0.01
  done
}
shot() { import -window root "$out/$1.png" 2>/dev/null || true; }
key_to() { xdotool key --window "$1" "$2" 2>/dev/null; }

# ---- the drivers that bring each program to a question waiting for an answer --------------------
# Each runs after the first-screen measurement and returns non-zero when it could not get there.
drive_quillbee() {
  local w
  # A first start: after the intro the program settings open; Done is their default button.
  w="$(wait_window "$1" '^Program Settings$' 30)" || return 1
  sleep 0.5
  key_to "$w" Return
  # Then the reward choice, a window of its own; choosing a reward closes it and the game window,
  # with the round's first card, comes up.
  w="$(wait_window "$1" '^Quillbee$' 20)" || return 1
  sleep 1
  # The ice cream: the bee stands over the first reward, and a click there would reach the bee.
  xdotool mousemove 872 150 click 1
  # The companion's reactions hold the game for some seconds, so the choice may close late.
  local now
  for _ in $(seq 1 200); do
    now="$(visible_windows "$1" '^Quillbee$')"
    if [ -n "$now" ] && ! grep -qx "$w" <<<"$now"; then return 0; fi
    sleep 0.1
  done
  return 1
}
drive_tuxmath() {
  local w
  w="$(wait_window "$1" "" 5)" || return 1
  # Play Alone, Math Command Training Academy, the first lesson.
  for _ in 1 2 3; do key_to "$w" Return; sleep 1.5; done
}
drive_gcompris() {
  # Close the welcome note, decline the download of extra assets, then the maths category,
  # its Arithmetic tab and the first additions exercise.
  local step
  for step in "975 47" "511 597" "567 45" "533 137" "424 290"; do
    xdotool mousemove $step click 1
    sleep 2
  done
}

state_of() {
  case "$1" in
    quillbee) echo "first screen: start screen intro, then the first-run settings; answer: a card with four answer buttons after choosing a reward" ;;
    tuxmath) echo "first screen: main menu; answer: first Training Academy lesson (Number Typing), comets falling" ;;
    gcompris-qt) echo "first screen: first-run welcome note over the main menu; answer: Learn additions, first question" ;;
    custom) echo "first screen only" ;;
  esac
}

# ---- one run ------------------------------------------------------------------------------------
run_one() {
  local name="$1" run="$2"; shift 2
  local home pid t0 start rss pss rssm cpu1 cpu1m cpu2="" cpu2m=""
  home="$(mktemp -d "$out/home-$name-$run.XXXX")"
  mkdir -m 700 "$home/run"
  start_xvfb
  t0=$EPOCHREALTIME
  local -a extra=()
  [ -n "$soundfont" ] && extra=(SDL_SOUNDFONTS="$soundfont" SDL_FORCE_SOUNDFONTS=1)
  (cd "$home" && exec env -i PATH="/usr/local/bin:/usr/bin:/bin:/usr/games" HOME="$home" \
      DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$home/run" LANG="${LANG:-C.UTF-8}" SDL_AUDIODRIVER=dummy \
      "${extra[@]}" "$@" >"$out/$name-$run.log" 2>&1) &
  pid=$!
  if ! wait_window "$pid" "" 60 >/dev/null; then
    echo "startup.sh: $name showed no window within 60 s (see $out/$name-$run.log)" >&2
    stop_tree "$pid"; stop_xvfb; return 1
  fi
  start=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
  sleep "$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { d = 10 - (b - a); print (d > 0 ? d : 0) }')"
  rss=$(mem_mb "$pid" status VmRSS)
  pss=$(mem_mb "$pid" smaps_rollup Pss)
  rssm=$(awk '$1 == "VmRSS:" { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  cpu_begin "$pid"
  sleep 30
  cpu1=$(cpu_end "$pid"); cpu1m=$(cpu_end "$pid" main)
  shot "$name-$run-first"
  if [ "$name" != custom ]; then
    if "drive_${name%-qt}" "$pid"; then
      sleep 5
      cpu_begin "$pid"
      sleep 30
      cpu2=$(cpu_end "$pid"); cpu2m=$(cpu_end "$pid" main)
      shot "$name-$run-answer"
    else
      echo "startup.sh: $name run $run: could not reach a question (see $out/$name-$run-stuck.png)" >&2
      shot "$name-$run-stuck"
    fi
  fi
  stop_tree "$pid"
  stop_xvfb
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$run" "$start" "$rss" "$pss" "$cpu1" \
    "${cpu2:--}" "$rssm" "$cpu1m" "${cpu2m:--}" >>"$out/runs.tsv"
  printf '%-12s run %s: start %5s ms  rss %6s MB  pss %6s MB  cpu first %5s %%  cpu answer %5s %%\n' \
    "$name" "$run" "$start" "$rss" "$pss" "$cpu1" "${cpu2:--}"
}
trap 'stop_xvfb' EXIT

# ---- what to measure ----------------------------------------------------------------------------
declare -a names=()
declare -A commands=()
want() { [ -z "$only" ] || [[ ",$only," == *",$1,"* ]]; }
if [ -n "$custom_cmd" ]; then
  names=(custom); commands[custom]="$custom_cmd"
else
  if want quillbee; then
    [ -x "$quillbee" ] || { echo "startup.sh: no game at $quillbee (make build first)" >&2; exit 1; }
    quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"
    names+=(quillbee); commands[quillbee]="$quillbee"
  fi
  if want tuxmath; then
    if [ -x /usr/games/tuxmath ]; then names+=(tuxmath); commands[tuxmath]=/usr/games/tuxmath
    else echo "startup.sh: tuxmath is not installed (apt-get install tuxmath); skipped" >&2; fi
  fi
  if want gcompris-qt; then
    if [ -x /usr/games/gcompris-qt ]; then names+=(gcompris-qt); commands[gcompris-qt]=/usr/games/gcompris-qt
    else echo "startup.sh: gcompris-qt is not installed (apt-get install gcompris-qt); skipped" >&2; fi
  fi
fi
[ ${#names[@]} -gt 0 ] || { echo "startup.sh: nothing to measure" >&2; exit 1; }

echo "startup.sh: ${#names[@]} program(s), $runs run(s) each; results in $out"
for run in $(seq 1 "$runs"); do
  for name in "${names[@]}"; do
    # The command line is split on spaces, like a desktop entry's Exec without quoting.
    read -r -a argv <<<"${commands[$name]}"
    run_one "$name" "$run" "${argv[@]}" || true
  done
done

# ---- the table ----------------------------------------------------------------------------------
# median (min–max) of column $2 for program $1; "-" entries are left out.
summary() {
  awk -F'\t' -v n="$1" -v c="$2" '$1 == n && $c != "-" { print $c }' "$out/runs.tsv" | sort -g |
    awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "–"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%g (%g–%g)\n", m, v[1], v[NR] }'
}
{
  echo
  echo "Machine: $(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo); $(date -u +%Y-%m-%d)."
  echo "Xvfb 1024 x 768, fresh HOME per run, SDL_AUDIODRIVER=dummy, SoundFont ${soundfont:-as the programs choose}; median (min–max) of $runs runs."
  echo
  printf '| measure |'; for n in "${names[@]}"; do printf ' %s |' "$n"; done; echo
  printf '|---|'; for _ in "${names[@]}"; do printf -- '---|'; done; echo
  row() {
    printf '| %s |' "$1"
    for n in "${names[@]}"; do printf ' %s |' "$(summary "$n" "$2")"; done
    echo
  }
  row "start to first window, ms" 3
  row "resident memory after 10 s, MB (VmRSS, process tree)" 4
  row "proportional memory after 10 s, MB (Pss, process tree)" 5
  row "CPU on the first screen, % of one core (30 s)" 6
  row "CPU waiting for an answer, % of one core (30 s)" 7
  row "… of these, the main process alone: VmRSS, MB" 8
  row "… CPU on the first screen, %" 9
  row "… CPU waiting for an answer, %" 10
  echo
  for n in "${names[@]}"; do echo "- $n: $(state_of "$n")"; done
} | tee "$out/table.md"
