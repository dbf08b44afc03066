#!/bin/sh
# Runs every fuzz target side by side for SECONDS each: a working corpus per target, grown from
# the committed seeds, and any crashing input kept under BUILD/fuzz-findings/<target>/.
# Usage: fuzz/run.sh BUILD SECONDS [TARGET...]
set -u
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-"player_play settings_screens midi wave"}

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$here/../tests/harden/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for t in $targets; do
  mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-findings/$t"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t/" \
    "$build/fuzz-corpus/$t" "$here/corpus/$t" >"$build/fuzz-findings/$t.log" 2>&1 &
  eval "pid_$t=\$!"
done
for t in $targets; do
  eval "wait \$pid_$t"
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-findings/$t.log")
  cov=$(grep -o 'cov: [0-9]*' "$build/fuzz-findings/$t.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz_$t: ${runs:-?} runs, $cov, no finding"
  else
    echo "fuzz_$t: FINDING (exit $rc), see $build/fuzz-findings/$t.log"
    grep -m3 -E 'ERROR|SUMMARY|runtime error' "$build/fuzz-findings/$t.log" | sed 's/^/  /'
    status=1
  fi
done
exit $status
