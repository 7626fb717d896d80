#!/usr/bin/env bash
# Lark played in a real window under Xvfb with real clicks: from the loading
# scene through stage select and Start into the window wall, the coat's
# close-up, and the small brass key picked up from its pocket (seen in the
# stage's save file). Exit 77 (skipped) when Xvfb or xdotool is missing.
# Usage: tools/xvfb-lark.sh path/to/escape
set -euo pipefail
escape=${1:?usage: xvfb-lark.sh ESCAPE}
root=$(cd "$(dirname "$0")/.." && pwd)
name=xvfb-lark
source "$root/tools/xvfb-lib.sh"

stage=/StageSelect/Stage01
start=/TitleView/Title/StartButton
coat=/GameView/Game/GamePanel/Rooms/Room_01/Zoom_Coat
pocket=/GameView/Game/GamePanel/Rooms/Room_01_01/Get_Pocket
save="$work/data/lark.json"

xvfb_start
game_start --data-dir "$work/data" --print-layout "$stage" --print-layout "$start" \
  --print-layout "$coat" --print-layout "$pocket"

# Each view fades in; a tap during a fade is swallowed by the fader, so wait
# for the fade after a node shows.
layout_of "$stage" 150 >/dev/null
sleep 0.8
click_node "$stage"
layout_of "$start" 150 >/dev/null
sleep 1.2
click_node "$start"
wait_for 'grep -q "\"is_game_started\": true" "$save"' 50 || fail "Start did not enter the game"
sleep 0.6
click_node "$coat"
sleep 0.6
click_node "$pocket"

# Item001 (number 0) in the first slot of the stage's save.
wait_for 'grep -q "\"item_belonging\": \[0," "$save" 2>/dev/null' 50 ||
  fail "the key was not picked up: $(grep item_belonging "$save" 2>/dev/null || echo 'no save file')"
echo "$name: the small brass key is in slot 0"
