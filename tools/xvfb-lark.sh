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

# The stage select is up after the loading scene; a resize makes the game
# print its layout again, which checks the coordinates computed below.
sleep 3
xdotool windowsize "$wid" 450 800
sleep 0.5
read -r ww wh <<<"$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')"

# Window coordinates of a canvas point (720 x 1280, origin at the centre, y
# up), letterboxed into the window as the game draws it.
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

pos=$(awk '$1 == "layout" && $2 == "/StageSelect/Stage01" { line = $3 " " $4 } END { print line }' "$work/out")
[[ "$pos" != hidden* && -n "$pos" ]] || fail "the stage select is not up"
[[ "$pos" == "$(to_window -170 350)" ]] || fail "layout mismatch: the game puts Stage01 at $pos, not $(to_window -170 350)"
sleep 1
# Canvas places from the scenes: Stage01 (-170, 350); Start (0, -20) on the
# title; the room view is centred at (0, 180), so the coat zoom (-200, 20)
# and the pocket (115, -40) of the room files are at y + 180.
click Stage01 -170 350
sleep 2.5
click StartButton 0 -20
sleep 1
click Zoom_Coat -200 200
sleep 1
click Get_Pocket 115 140

# Item001 (number 0) in the first slot of the stage's save.
save="$work/data/lark.json"
for _ in $(seq 50); do
  grep -q '"item_belonging": \[0,' "$save" 2>/dev/null && { echo "xvfb-lark: the small brass key is in slot 0"; exit 0; }
  sleep 0.1
done
fail "the key was not picked up: $(grep item_belonging "$save" 2>/dev/null || echo 'no save file')"
