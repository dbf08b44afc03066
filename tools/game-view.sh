# The game's screen as a screen reader finds it, for the scripts that play the game: sourced.
#
# Needs $here (this folder) and $work (a folder of the caller's); runs the reader's view in the
# environment `reader_env` (an array, empty for the caller's own). See screen-reader-view.py
# for the lines of $work/view: application, role, name, "x y w h", states, text.

# Reads the screen into $work/view.
look() {
  "${reader_env[@]}" "$here/screen-reader-view.py" >"$work/view.new" 2>>"$work/view.log" ||
    : >"$work/view.new"
  mv "$work/view.new" "$work/view"
}
# The game's objects on screen of role $1 (and name $2), whole lines.
objects() {
  awk -F'\t' -v role="$1" -v name="${2-}" \
    '$1 == "Quillbee" && $2 == role && (name == "" || $3 == name)' "$work/view"
}
shown() { [ -n "$(objects "$@")" ]; }
focused() { objects "$@" | awk -F'\t' '$5 ~ /focused/ { f = 1 } END { exit !f }'; }
# The question card's name ("7 times 8"), when a card is asked.
question() {
  awk -F'\t' '$1 == "Quillbee" && $2 == "push button" && $3 ~ /^[0-9]+ times [0-9]+$/ { print $3 }' \
    "$work/view"
}
# The answer buttons' names in reading order, the one for key 1 first.
answers() {
  awk -F'\t' '$1 == "Quillbee" && $2 == "push button" && $3 ~ /^[0-9]+$/ {
      split($4, r, " "); printf "%05d %05d %s\n", r[2], r[1], $3 }' "$work/view" |
    sort | awk '{ print $3 }'
}
typing() { shown text "Your answer"; }
choosing() { [ "$(answers | wc -l)" -eq 4 ]; }
# Looks until `$@` holds, for up to $1 seconds; says what it waited for when it did not.
wait_for() {
  local seconds="$1" end
  shift
  end=$((SECONDS + seconds))
  while :; do
    look
    "$@" && return 0
    [ $SECONDS -ge $end ] && { echo "$(basename "$0"): waited $seconds s for: $*" >&2; return 1; }
    sleep 0.2
  done
}
