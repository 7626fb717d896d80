#!/usr/bin/env bash
# The game in a real window under Xvfb stands still while its window is
# hidden: no step runs between the pause and the resume it reports, and it
# goes on to quit by itself once shown again. Exit 77 (skipped) when Xvfb
# or xdotool is missing.
# Usage: tools/xvfb-pause.sh path/to/escape
set -euo pipefail
escape=${1:?usage: xvfb-pause.sh ESCAPE}
root=$(cd "$(dirname "$0")/.." && pwd)
name=xvfb-pause
source "$root/tools/xvfb-lib.sh"

xvfb_start
game_start --assets "$root/tests/fixtures/render" --data-dir "$work/data" --report-frames --frames 120 \
  --print-layout /Click/Go click
layout_of /Click/Go >/dev/null
xdotool windowunmap --sync "$wid"
wait_for 'grep -q "^paused at step" "$work/out"' 50 || fail "hiding the window did not pause the game"
sleep 1
xdotool windowmap --sync "$wid"
wait_for 'grep -q "^resumed at step" "$work/out"' 50 || fail "showing the window did not resume the game"
game_wait_exit
paused=$(awk '$1 == "paused" { print $4 }' "$work/out")
resumed=$(awk '$1 == "resumed" { print $4 }' "$work/out")
[[ "$paused" == "$resumed" ]] || fail "steps ran while the window was hidden ($paused to $resumed)"
grep -q "^frames 120 " "$work/out" || fail "the game did not run its frames to the end: $(grep '^frames' "$work/out")"
echo "$name: no step ran while the window was hidden (paused and resumed at step $paused)"
