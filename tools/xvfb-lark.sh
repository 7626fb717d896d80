#!/usr/bin/env bash
# Lark played in a real window under Xvfb with real clicks: from the loading
# scene through stage select and Start into the window wall, the coat's
# close-up, and the small brass key picked up from its pocket (seen in the
# stage's save file).
# Exit 77 (skipped) when Xvfb or xdotool is missing.
# Usage: tools/xvfb-lark.sh path/to/escape
set -euo pipefail
escape=${1:?usage: xvfb-lark.sh ESCAPE}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb-lark: $tool is not installed; skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "xvfb-lark: $*" >&2
  echo "--- game stdout (last lines)" >&2; tail -n 20 "$work/out" >&2 || true
  echo "--- game stderr" >&2; cat "$work/err" >&2 || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

"$escape" --data-dir "$work/data" --print-layout /StageSelect/Stage01 >"$work/out" 2>"$work/err" &
game_pid=$!

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name "Escape Collection" 2>/dev/null | head -n1 || true)
  [[ -n "$wid" ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before opening its window"
  sleep 0.1
done
[[ -n "$wid" ]] || fail "no window named Escape Collection"

# Window coordinates of a canvas point (720 x 1280, origin at the centre, y
# up), letterboxed into the window as the game draws it.
ww=0
wh=0
to_window() {
  awk -v cx="$1" -v cy="$2" -v w="$ww" -v h="$wh" 'BEGIN {
    s = w / 720; if (h / 1280 < s) s = h / 1280
    vx = int((w - 720 * s) / 2); vy = int((h - 1280 * s) / 2)
    printf "%d %d\n", vx + (cx + 360) * s + 0.5, vy + (640 - cy) * s + 0.5 }'
}
click() {  # NAME CX CY
  read -r x y <<<"$(to_window "$2" "$3")"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  echo "xvfb-lark: clicked $1 at $x,$y"
}
# Waits up to $2 tenths of a second for a command to hold.
wait_for() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  return 1
}
save="$work/data/lark.json"

# The stage select is up once the game reports its first card shown; a
# resize makes it print its layout again (two sizes in turn, since only a
# change counts), which also checks the coordinates computed here.
up=""
for i in $(seq 60); do
  xdotool windowsize "$wid" $((450 + i % 2 * 30)) $((800 + i % 2 * 53))
  sleep 0.4
  read -r ww wh <<<"$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')"
  pos=$(awk '$1 == "layout" && $2 == "/StageSelect/Stage01" { line = $3 " " $4 } END { print line }' "$work/out")
  if [[ -n "$pos" && "$pos" != hidden* ]]; then
    [[ "$pos" == "$(to_window -170 350)" ]] || fail "layout mismatch: Stage01 at $pos, computed $(to_window -170 350)"
    up=1
    break
  fi
done
[[ -n "$up" ]] || fail "the stage select never showed"
sleep 0.8  # its fade-in

# Canvas places from the scenes: Stage01 (-170, 350); Start (0, -20) on the
# title; the room view is centred at (0, 180), so the coat zoom (-200, 20)
# and the pocket (115, -40) of the room files are at y + 180. Progress shows
# in the stage's save: written when the stage opens, started at Start.
click Stage01 -170 350
wait_for '[[ -s "$save" ]]' 150 || fail "the stage did not open"
sleep 1.2  # the title's fade-in
click StartButton 0 -20
wait_for 'grep -q "\"is_game_started\": true" "$save"' 50 || fail "Start did not enter the game"
for _ in 1 2 3; do
  sleep 0.6
  click Zoom_Coat -200 200
  sleep 0.6
  click Get_Pocket 115 140
  wait_for 'grep -q "\"item_belonging\": \[0," "$save"' 20 && break
done

# Item001 (number 0) in the first slot of the stage's save.
save="$work/data/lark.json"
for _ in $(seq 50); do
  grep -q '"item_belonging": \[0,' "$save" 2>/dev/null && { echo "xvfb-lark: the small brass key is in slot 0"; exit 0; }
  sleep 0.1
done
fail "the key was not picked up: $(grep item_belonging "$save" 2>/dev/null || echo 'no save file')"
