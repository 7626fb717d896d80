#!/usr/bin/env bash
# The game in a real window under Xvfb answers a click: xdotool clicks the Go
# button where the game says it is, and the game must log the click and quit
# by itself. A decoy button beside it must stay unclicked. Exit 77 (skipped)
# when Xvfb or xdotool is missing.
# Usage: tools/xvfb-click.sh path/to/escape
set -euo pipefail
escape=${1:?usage: xvfb-click.sh ESCAPE}
root=$(cd "$(dirname "$0")/.." && pwd)
name=xvfb-click
source "$root/tools/xvfb-lib.sh"

xvfb_start
game_start --assets "$root/tests/fixtures/render" --data-dir "$work/data" --print-layout /Click/Go click
sleep 0.2
click_node /Click/Go
game_wait_exit
grep -q "Go clicked" "$work/err" || fail "the click did not reach /Click/Go"
if grep -q "decoy clicked" "$work/err"; then fail "the click hit the decoy"; fi
echo "$name: the game logged the click on /Click/Go and quit"
