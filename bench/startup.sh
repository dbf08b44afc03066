#!/usr/bin/env bash
# Start-up, memory and at-rest CPU of the game beside two programs a family might install instead.
#
# Usage: bench/startup.sh [--runs N] [--out DIR] [--only NAME[,NAME...]] [--displays FIRST-LAST]
#                         [--measure SECONDS] [--soundfont FILE] [--xwatch PATH] [QUILLBEE]
#
# QUILLBEE is the game's executable (default: build/bin/quillbee, the RelWithDebInfo build of
# make); --xwatch the map and pixel watcher built beside it (default: build/bin/xwatch). The
# peers are measured when installed: tuxmath (/usr/games/tuxmath) and gcompris-qt; a missing one
# is a note, not a failure. `make bench` builds both and runs this with its defaults.
#
# Each program is launched twice a run, with its music on and with it off, each time on a
# private Xvfb screen of 1024 x 768 with a fresh, empty HOME (every launch is a first start)
# and SDL_AUDIODRIVER=dummy (no sound device needed; programs on another sound system find none).
# The launches of one run are staggered by a few seconds, so no two start at once, and then go
# on side by side; runs are interleaved and the programs' order turns from run to run, so a
# drift of the machine hits all. Per launch:
#   map      launch to the program's first window mapped: MapNotify on the root window, seen by
#            xwatch, which starts the program itself, ms;
#   pixels   launch to the first real pixels in that window: a picture of at least 8 colours,
#            not a flat fill, outside other processes' windows (the companion's bee), ms. For
#            the game this is the start screen's first dealt card: its first screen deals cards
#            from the first frame; xwatch keeps that frame (pixels-*.png) to check it;
#   pss      proportional memory 10 s after the launch, summed over the process tree, MB;
#   cpu      CPU over --measure seconds (default 15) while a question waits for an answer,
#            reached by a program-specific driver and checked on its screenshot (answer-*.png),
#            in % of one core: the whole tree, the program's process alone, and its children
#            (the game's companion); per thread from /proc/PID/task/*/schedstat.
# Music off: the game's first-run settings with Play Music unticked; gcompris-qt with its
# background music switched off in its configuration; tuxmath has no switch for music alone,
# so its music-off launch runs with --nosound (sound effects off too).
# MIDI music is synthesised from the SoundFont the game's package depends on, TimGM6mb (6 MB),
# handed to every program through SDL_SOUNDFONTS; --soundfont "" leaves the choice to them.
# gcompris-qt draws with QT_QUICK_BACKEND=software: Xvfb has no GPU.
# --displays keeps the Xvfb screens to a range (six are used at once); without it each server
# picks a free number itself.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=5
out=""
only=""
measure=15
displays=""
quillbee="$here/../build/bin/quillbee"
xwatch="$here/../build/bin/xwatch"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --measure) measure="$2"; shift 2 ;;
    --displays) displays="$2"; shift 2 ;;
    --soundfont) soundfont="$2"; shift 2 ;;
    --xwatch) xwatch="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "startup.sh: unknown option $1" >&2; exit 2 ;;
    *) quillbee="$1"; shift ;;
  esac
done
if [ -n "$soundfont" ] && [ ! -f "$soundfont" ]; then
  echo "startup.sh: no SoundFont at $soundfont (apt-get install timgm6mb-soundfont, or --soundfont \"\")" >&2; exit 1
fi
for tool in Xvfb xdotool xprop import convert; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (apt-get install xvfb xdotool x11-utils imagemagick)" >&2; exit 1; }
done
[ -x "$xwatch" ] || { echo "startup.sh: no xwatch at $xwatch (make bench builds it)" >&2; exit 1; }
xwatch="$(cd "$(dirname "$xwatch")" && pwd)/$(basename "$xwatch")"
[ -n "$out" ] || out="$(mktemp -d /tmp/quillbee-bench.XXXXXX)"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
: >"$out/runs.tsv"
: >"$out/threads.tsv"
hz="$(getconf CLK_TCK)"

# ---- X servers ----------------------------------------------------------------------------------
# Starts an Xvfb for slot $1 (0..5); prints its display number and leaves its pid in $out/.xvfb-$1.
start_xvfb() {
  local slot="$1" fifo="$out/.displayfd-$1" d
  if [ -n "$displays" ]; then
    d=$(( ${displays%-*} + slot ))
    [ "$d" -le "${displays#*-}" ] || { echo "startup.sh: --displays $displays has no room for slot $slot" >&2; return 1; }
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    echo $! >"$out/.xvfb-$slot"
    for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.05; done
    echo "$d"
    return 0
  fi
  rm -f "$fifo"; mkfifo "$fifo"
  # -displayfd lets the server pick a free display number, so parallel benchmarks do not collide.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  echo $! >"$out/.xvfb-$slot"
  read -r -t 20 d <"$fifo" || { echo "startup.sh: Xvfb did not start" >&2; return 1; }
  rm -f "$fifo"
  echo "$d"
}
stop_xvfb() {
  local pid
  pid="$(cat "$out/.xvfb-$1" 2>/dev/null)" || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  rm -f "$out/.xvfb-$1"
}

# ---- processes ----------------------------------------------------------------------------------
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
# "TID NAME NS" for every thread of process $1: time on a CPU in ns (schedstat's first field).
thread_times() {
  local t
  for t in /proc/"$1"/task/*; do
    [ -r "$t/schedstat" ] || continue
    printf '%s %s %s\n' "${t##*/}" "$(tr ' ' '_' <"$t/comm" 2>/dev/null)" "$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
  done
}
pss_kb() { awk '$1 == "Pss:" { print $2; exit }' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
stop_tree() {
  local pids p
  pids="$(tree_pids "$1")"
  [ -n "$pids" ] || return 0
  for p in $pids; do kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 1 50); do
    pids="$(for p in $pids; do [ -d "/proc/$p" ] && echo "$p"; done; true)"
    [ -z "$pids" ] && break
    sleep 0.1
  done
  for p in $pids; do kill -KILL "$p" 2>/dev/null || true; done
}

# ---- windows ------------------------------------------------------------------------------------
title_of() { xprop -id "$1" _NET_WM_NAME WM_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p' | head -n 1; }
visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if [ -z "$2" ] || title_of "$w" | grep -Eq -- "$2"; then echo "$w"; fi
  done
  return 0
}
# Waits up to $3 seconds for a viewable window of process $1 whose title matches $2; prints the newest.
wait_window() {
  local pid="$1" pattern="$2" limit="$3" end w
  end=$(awk -v n="$EPOCHREALTIME" -v l="$limit" 'BEGIN { printf "%.3f", n + l }')
  while :; do
    w="$(visible_windows "$pid" "$pattern")"
    if [ -n "$w" ]; then echo "$w" | sort -n | tail -n 1; return 0; fi
    awk -v n="$EPOCHREALTIME" -v e="$end" 'BEGIN { exit !(n > e) }' && return 1
    sleep 0.05
  done
}
shot() { import -window root "$1" 2>/dev/null || true; }

# ---- the drivers that bring each program to a question waiting for an answer --------------------
# Each gets the process id and the variant (on/off) and returns non-zero when it got stuck.
drive_quillbee() {
  local pid="$1" variant="$2" w
  # A first start: after the intro the program settings open; Done is their default button.
  w="$(wait_window "$pid" '^Program Settings$' 40)" || return 1
  sleep 0.5
  # Play Music is ticked by default: a click on its box unticks it.
  if [ "$variant" = off ]; then xdotool mousemove 320 568 click 1; sleep 0.3; fi
  shot "$out/settings-$3.png"
  # Pressed through XTEST into the dialog under the pointer. Sent to the dialog's window
  # instead, the release would go to a window Done has already closed: xdotool gives up
  # between press and release, the key stays down, and the server repeats it 25 times a
  # second into the game for the rest of the run.
  xdotool mousemove 512 300 key Return
  # Then the reward choice; choosing a reward brings up the game window with the round's first card.
  w="$(wait_window "$pid" '^Quillbee$' 20)" || return 1
  sleep 1
  # The ice cream: the bee stands over the first reward, and a click there would reach the bee.
  xdotool mousemove 872 150 click 1
  # The companion's reactions hold the game for some seconds, so the choice may close late.
  local now
  for _ in $(seq 1 200); do
    now="$(visible_windows "$pid" '^Quillbee$')"
    if [ -n "$now" ] && ! grep -qx "$w" <<<"$now"; then xdotool mousemove 1020 10; return 0; fi
    sleep 0.1
  done
  return 1
}
drive_tuxmath() {
  local pid="$1"
  wait_window "$pid" "" 10 >/dev/null || return 1
  # Clicked, not keyed: keys sent to its window are not taken, and Return takes the menu item
  # under the pointer. Play Alone, Math Command Training Academy and the first lesson (Number
  # Typing) each come first in their menu, at the same place.
  local _
  for _ in 1 2 3; do xdotool mousemove 565 219 click 1; sleep 1.5; done
  xdotool mousemove 1020 760
}
drive_gcompris() {
  # Close the welcome note, decline the download of extra assets, then the maths category,
  # its Arithmetic tab and the first additions exercise.
  local step
  sleep 2
  for step in "975 47" "511 597" "567 45" "533 137" "424 290"; do
    xdotool mousemove $step click 1
    sleep 2
  done
  xdotool mousemove 1020 760
}

state_of() {
  case "$1" in
    quillbee) echo "start screen, then the first-run settings (Play Music unticked for music off), a reward, and the round's first card with four answer buttons" ;;
    tuxmath) echo "main menu, then Play Alone, Training Academy, the first lesson (Number Typing) with a comet falling" ;;
    gcompris-qt) echo "first-run welcome note over the main menu, then the maths category, Arithmetic, the first additions exercise" ;;
  esac
}

# ---- one launch ---------------------------------------------------------------------------------
# launch NAME VARIANT RUN SLOT: measures one launch and appends a line to runs.tsv.
launch() {
  local name="$1" variant="$2" run="$3" slot="$4"
  local tag="$name-$variant-$run" home display pid t0 map="-" pixels="-" pss=0 pssm p w
  local -a cmd extra=()
  home="$(mktemp -d "$out/home-$tag.XXXX")"
  mkdir -m 700 "$home/run"
  display="$(start_xvfb "$slot")" || return 1
  case "$name" in
    quillbee) cmd=("$quillbee") ;;
    tuxmath) cmd=(/usr/games/tuxmath); [ "$variant" = off ] && cmd+=(--nosound) ;;
    gcompris-qt)
      cmd=(/usr/games/gcompris-qt); extra+=(QT_QUICK_BACKEND=software)
      if [ "$variant" = off ]; then
        mkdir -p "$home/.config/gcompris-qt"
        printf '[General]\nenableBackgroundMusic=false\n' >"$home/.config/gcompris-qt/gcompris-qt.conf"
      fi ;;
  esac
  [ -n "$soundfont" ] && extra+=(SDL_SOUNDFONTS="$soundfont" SDL_FORCE_SOUNDFONTS=1)
  t0=$EPOCHREALTIME
  (cd "$home" && exec env -i PATH="/usr/local/bin:/usr/bin:/bin:/usr/games" HOME="$home" \
      DISPLAY=":$display" XDG_RUNTIME_DIR="$home/run" LANG="${LANG:-C.UTF-8}" SDL_AUDIODRIVER=dummy \
      "${extra[@]}" "$xwatch" --frame "$out/pixels-$tag.ppm" --for 30 -- "${cmd[@]}" \
      >"$out/xwatch-$tag.txt" 2>"$out/$tag.log") &
  for _ in $(seq 1 200); do
    pid="$(awk '$1 == "launch" { print $2; exit }' "$out/xwatch-$tag.txt" 2>/dev/null)"
    [ -n "$pid" ] && break
    sleep 0.01
  done
  if [ -z "$pid" ]; then echo "startup.sh: $tag did not start" >&2; stop_xvfb "$slot"; return 1; fi
  export DISPLAY=":$display"
  sleep "$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { d = 10 - (b - a); print (d > 0 ? d : 0) }')"
  for p in $(tree_pids "$pid"); do pss=$(( pss + $(pss_kb "$p") )); done
  pssm=$(pss_kb "$pid")
  map="$(awk -v p="$pid" '$1 == "map" && $4 == p { print $2; exit }' "$out/xwatch-$tag.txt")"
  pixels="$(awk '$1 == "pixels" { print $2; exit }' "$out/xwatch-$tag.txt")"
  shot "$out/first-$tag.png"
  local cpu="-" cpum="-" cpuc="-"
  if "drive_${name%-qt}" "$pid" "$variant" "$tag"; then
    # A child thinking it over: long enough for what only follows an answer to have died down.
    sleep 8
    local -A ticks0=() ns0=()
    local pids before after total=0 main=0 t n c now
    pids="$(tree_pids "$pid")"
    for p in $pids; do ticks0[$p]=$(cpu_ticks "$p"); done
    while read -r t n c; do ns0[$t]=$c; done < <(for p in $pids; do thread_times "$p"; done)
    before=$EPOCHREALTIME
    sleep "$measure"
    after=$EPOCHREALTIME
    for p in $(tree_pids "$pid"); do
      now=$(( $(cpu_ticks "$p") - ${ticks0[$p]:-0} ))
      total=$(( total + now ))
      [ "$p" = "$pid" ] && main=$now
      while read -r t n c; do
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$variant" "$run" "$([ "$p" = "$pid" ] && echo main || echo child)" "$n" \
          "$(awk -v a="${ns0[$t]:-0}" -v b="$c" -v s="$before" -v e="$after" 'BEGIN { printf "%.3f", (b - a) / 1e7 / (e - s) }')" >>"$out/threads.tsv"
      done < <(thread_times "$p")
    done
    cpu=$(awk -v t="$total" -v hz="$hz" -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')
    cpum=$(awk -v t="$main" -v hz="$hz" -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')
    cpuc=$(awk -v t="$((total - main))" -v hz="$hz" -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')
    shot "$out/answer-$tag.png"
  else
    echo "startup.sh: $tag could not reach a question (see $out/stuck-$tag.png)" >&2
    shot "$out/stuck-$tag.png"
  fi
  stop_tree "$pid"
  wait 2>/dev/null || true
  stop_xvfb "$slot"
  [ -f "$out/pixels-$tag.ppm" ] && convert "$out/pixels-$tag.ppm" "$out/pixels-$tag.png" 2>/dev/null && rm -f "$out/pixels-$tag.ppm"
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$variant" "$run" "${map:--}" "${pixels:--}" \
    "$(awk -v k="$pss" 'BEGIN { printf "%.1f", k / 1024 }')" "$(awk -v k="$pssm" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$cpu" "$cpum" "$cpuc" >>"$out/runs.tsv"
  printf '%-12s %-3s run %s: map %6s ms  pixels %6s ms  pss %5s MB  cpu at rest %5s %% (main %s, children %s)\n' \
    "$name" "$variant" "$run" "${map:--}" "${pixels:--}" "$(awk -v k="$pss" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$cpu" "$cpum" "$cpuc"
}
cleanup() {
  local s
  for s in 0 1 2 3 4 5; do stop_xvfb "$s"; done
}
trap cleanup EXIT

# ---- what to measure ----------------------------------------------------------------------------
declare -a names=()
want() { [ -z "$only" ] || [[ ",$only," == *",$1,"* ]]; }
if want quillbee; then
  [ -x "$quillbee" ] || { echo "startup.sh: no game at $quillbee (make build first)" >&2; exit 1; }
  quillbee="$(cd "$(dirname "$quillbee")" && pwd)/$(basename "$quillbee")"
  names+=(quillbee)
fi
if want tuxmath; then
  if [ -x /usr/games/tuxmath ]; then names+=(tuxmath)
  else echo "startup.sh: note: tuxmath is not installed (apt-get install tuxmath); left out" >&2; fi
fi
if want gcompris-qt; then
  if [ -x /usr/games/gcompris-qt ]; then names+=(gcompris-qt)
  else echo "startup.sh: note: gcompris-qt is not installed (apt-get install gcompris-qt); left out" >&2; fi
fi
[ ${#names[@]} -gt 0 ] || { echo "startup.sh: nothing to measure" >&2; exit 1; }

echo "startup.sh: ${#names[@]} program(s) x music on/off, $runs run(s), ${measure} s at rest; results in $out"
for run in $(seq 1 "$runs"); do
  # The order turns each run, so no program always starts first.
  declare -a order=()
  for i in "${!names[@]}"; do order+=("${names[$(( (i + run - 1) % ${#names[@]} ))]}"); done
  slot=0
  for name in "${order[@]}"; do
    for variant in on off; do
      launch "$name" "$variant" "$run" "$slot" &
      slot=$((slot + 1))
      sleep 3  # the next start comes once this one has its window up
    done
  done
  wait
done

# ---- the table ----------------------------------------------------------------------------------
# median (min–max) of column $3 for program $1 and variant $2 ("" for both); "-" entries left out.
values() { awk -F'\t' -v n="$1" -v v="$2" -v c="$3" '$1 == n && (v == "" || $2 == v) && $c != "-" && $c != "" { print $c }' "$out/runs.tsv"; }
median_of() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
summary() {
  values "$@" | sort -g | awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "–"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%g (%g–%g)\n", m, v[1], v[NR] }'
}
ratio() {
  local q t
  q="$(values quillbee "$1" "$2" | median_of)"; t="$(values tuxmath "$1" "$2" | median_of)"
  if [ -n "$q" ] && [ -n "$t" ] && awk -v t="$t" 'BEGIN { exit !(t > 0) }'; then
    awk -v q="$q" -v t="$t" 'BEGIN { printf "%.2f", q / t }'
  else echo "–"; fi
}
{
  echo
  echo "Machine: $(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg); $(date -u +%Y-%m-%d)."
  echo "Xvfb 1024 x 768, fresh HOME per launch, SDL_AUDIODRIVER=dummy, SoundFont ${soundfont:-as the programs choose}; median (min–max) of $runs interleaved runs, ${measure} s at rest."
  echo
  printf '| measure |'; for n in "${names[@]}"; do printf ' %s |' "$n"; done
  want_ratio=0; [[ " ${names[*]} " == *" quillbee "* && " ${names[*]} " == *" tuxmath "* ]] && want_ratio=1
  [ "$want_ratio" = 1 ] && printf ' quillbee ÷ tuxmath |'
  echo
  printf '|---|'; for _ in "${names[@]}"; do printf -- '---|'; done; [ "$want_ratio" = 1 ] && printf -- '---|'; echo
  row() {
    printf '| %s |' "$1"
    for n in "${names[@]}"; do printf ' %s |' "$(summary "$n" "$2" "$3")"; done
    [ "$want_ratio" = 1 ] && printf ' %s |' "$(ratio "$2" "$3")"
    echo
  }
  row "launch to first window mapped, ms" "" 4
  row "launch to first real pixels, ms (the game: its first dealt card)" "" 5
  row "PSS of the process tree after 10 s, MB" "" 6
  row "… the program's process alone, MB" "" 7
  row "CPU waiting for an answer, music on, % of one core, whole tree" on 8
  row "… the program's process alone" on 9
  row "… its children alone (the game's companion)" on 10
  row "CPU waiting for an answer, music off, whole tree" off 8
  row "… the program's process alone" off 9
  row "… its children alone (the game's companion)" off 10
  echo
  echo "Per thread, waiting for an answer, median % of one core (threads under 0.01 % left out):"
  echo
  echo "| program | music | process | thread | % |"
  echo "|---|---|---|---|---|"
  # Summed by thread name within a launch (the synthesizer's loaders share one), then the
  # median over the launches; a thread missing from a launch counts there as nothing.
  awk -F'\t' '{ s[$1 "\t" $2 "\t" $4 "\t" $5 "\t" $3] += $6; runs[$1 "\t" $2 "\t" $3] = 1 }
    END { for (k in s) print k "\t" s[k] }' "$out/threads.tsv" |
    awk -F'\t' -v r="$runs" '{ k = $1 "\t" $2 "\t" $3 "\t" $4; n[k]++; v[k, n[k]] = $6 }
      END { for (k in n) {
        m = n[k]; for (i = m + 1; i <= r; i++) v[k, ++m] = 0
        for (i = 2; i <= m; i++) { x = v[k, i]; for (j = i - 1; j >= 1 && v[k, j] > x; j--) v[k, j + 1] = v[k, j]; v[k, j + 1] = x }
        med = (m % 2) ? v[k, (m + 1) / 2] : (v[k, m / 2] + v[k, m / 2 + 1]) / 2
        if (med >= 0.01) { split(k, f, "\t"); printf "| %s | %s | %s | %s | %.2f |\n", f[1], f[2], f[3], f[4], med } } }' |
    sort -t'|' -k2,2 -k3,3r -k4,4r -k6,6gr
  echo
  for n in "${names[@]}"; do echo "- $n: $(state_of "$n")"; done
  echo "- Screenshots: $out/first-*.png (10 s after launch), answer-*.png (the state measured at rest), pixels-*.png (the first real frame)."
} | tee "$out/table.md"
