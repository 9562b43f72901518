#!/usr/bin/env bash
# real_window.sh APP
#
# Works the shipped app with real mouse and key events, from a first launch to a finished training,
# and checks its files. Needs an X server of its own: run it under xvfb-run.
set -euo pipefail
app=$1

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
documents=$XDG_DATA_HOME/Kovelta

fail() {
  echo "FAILED: $*" >&2
  cat "$work/console" >&2
  exit 1
}

# await WHAT COMMAND...
await() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.05
  done
}

# The console tells of every change of screen.
is_on() { [[ $(grep -o 'scene: .*' "$work/console" | tail -n 1) == "scene: $1" ]]; }
await_scene() { await "the screen $1" is_on "$1"; }

find_window() { found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); }

launch() {
  "$app" 2>"$work/console" &
  app_pid=$!
  await "the window" find_window Kovelta
  window=$found
  xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# tap X Y, in content points, which span the window's width and are centred in its height.
tap() {
  xdotool mousemove --window "$window" $(($1 * WIDTH / 320)) \
    $((HEIGHT / 2 + ($2 - 240) * WIDTH / 320)) click 1
  sleep 0.15
}

enter_number() {
  tap 137 224
  xdotool type "$1"
  tap 245 390
}

# Presses an alert's first button.
confirm() {
  await "an alert" find_window Alert
  xdotool windowfocus --sync "$found" key space
  await "the alert to close" eval '! find_window Alert'
  xdotool windowfocus "$window" 2>/dev/null || true
}

exit_from_home() {
  await_scene pealeht
  xdotool key Escape
  confirm
  wait "$app_pid" || fail "the app ended with status $?"
}

# expect FILE PATTERN, which the file matches whole.
expect() {
  [[ $(<"$documents/$1") =~ ^$2$ ]] || fail "$1 holds: $(<"$documents/$1")"
}

launch
await_scene level1
tap 100 82 && xdotool type "Mari" && xdotool key Return
tap 100 126 && enter_number 34
tap 85 240 && tap 160 285  # Female.
tap 235 240 && tap 160 229 # Metric.
tap 85 340 && enter_number 61.5
tap 235 440

await_scene generate
tap 60 107 && tap 260 184 && tap 235 312 && tap 85 389 # Beginner, chest, muscle growth, gym.
tap 160 445
await "the generated routine" test -e "$documents/plan1day1.txt"
tap 235 440

await_scene plan
tap 86 233
await_scene training
tap 200 105
await_scene training2
tap 75 335 && enter_number 42.5
tap 180 335 && enter_number 8
tap 275 445
xdotool key Escape
await_scene training
tap 275 445
confirm
await_scene summary
tap 275 445
await_scene plan
xdotool key Escape
exit_from_home

cp -r "$documents" "$work/first_run"
launch
exit_from_home
diff -r "$work/first_run" "$documents" || fail "the second run changed the files"

n=$'\n'
logged="[^$n]*\|chest\|[^$n]*\|42\.5\|8\|42\.5\|8\|42\.5\|8"
expect myfile.txt "female${n}metric${n}61\.5${n}170${n}Mari${n}34${n}E-mail${n}1"
expect plan1.txt "Training Name$n.*"
expect plan1day1.txt "$logged($n[^$n]*\|0\|0\|0\|0\|0\|0){3}"
expect doneexercises.txt "[^|]+\|3\|42\.5\|42\.5\|reps/sets"
expect plan1log.txt \
  "training\|routine one${n}date\|[0-9.|]+${n}time\|0:[0-9:]+${n}calories\|15$n$logged${n}weight\|61\.5"
[[ $(ls "$documents" | wc -l) == 5 ]] || fail "stray files: $(ls "$documents")"
