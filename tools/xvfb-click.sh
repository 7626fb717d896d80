#!/usr/bin/env bash
# The game in a real window under Xvfb answers a click: it is asked where its
# Go button is (--print-layout, the game's own layout), xdotool clicks there,
# and the game must log the click and quit by itself. A decoy button beside
# it must stay unclicked. Exit 77 (skipped) when Xvfb or xdotool is missing.
# Usage: tools/xvfb-click.sh path/to/escape
set -euo pipefail
escape=${1:?usage: xvfb-click.sh ESCAPE}
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb-click: $tool is not installed; skipped"; exit 77; }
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
  echo "xvfb-click: $*" >&2
  echo "--- game stdout" >&2; cat "$work/out" >&2 || true
  echo "--- game stderr" >&2; cat "$work/err" >&2 || true
  exit 1
}

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

"$escape" --assets "$root/tests/fixtures/render" --data-dir "$work/data" \
  --print-layout /Click/Go --print-layout /Click/Decoy click >"$work/out" 2>"$work/err" &
game_pid=$!

pos=""
for _ in $(seq 200); do
  pos=$(awk '$1 == "layout" && $2 == "/Click/Go" { print $3, $4 }' "$work/out" | tail -n1)
  [[ -n "$pos" ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing its layout"
  sleep 0.1
done
[[ -n "$pos" ]] || fail "no layout line for /Click/Go"
read -r x y <<<"$pos"

wid=$(xdotool search --sync --onlyvisible --name "Escape Collection" | head -n1)
[[ -n "$wid" ]] || fail "no window named Escape Collection"
xdotool mousemove --window "$wid" "$x" "$y"
sleep 0.2
xdotool click 1

for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not quit after the click at $x,$y"; fi
rc=0
wait "$game_pid" || rc=$?
game_pid=""
[[ $rc -eq 0 ]] || fail "the game exited with $rc"
grep -q "Go clicked" "$work/err" || fail "the click at $x,$y did not reach /Click/Go"
if grep -q "decoy clicked" "$work/err"; then fail "the click hit the decoy"; fi
echo "xvfb-click: clicked /Click/Go at window $x,$y; the game logged it and quit"
