#!/usr/bin/env bash
# The paired whole-process measurement against LÖVE 11.4 (Debian's `love`,
# installed by hand for this only: apt-get install love). Under one Xvfb, in
# turn, RUNS times each:
#   love     the app in bench/love: one room picture, six slots, a label,
#            drawn once, then quit
#   cold     escape started on Lark's title, first frame drawn, quit, with
#            an empty sprite cache on disk
#   warm     the same with the sprite cache filled by an earlier run
# and prints the median wall time and peak memory of each and the ratios.
# Then Lark's title, and its first room, left alone for 10 s in the window:
# main-thread CPU per 1/60 s and the frames shown after the first.
# Usage: tools/compare-with-love.sh path/to/build [RUNS]
set -euo pipefail
build=${1:?usage: compare-with-love.sh BUILD_DIR [RUNS]}
runs=${2:-11}
root=$(cd "$(dirname "$0")/.." && pwd)
escape="$build/escape"
for tool in Xvfb love "$escape" "$build/svg_preview"; do
  command -v "$tool" >/dev/null || { echo "compare-with-love: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# The LÖVE app with its pictures: Lark's first room at the size the game's
# window draws it (518 px wide on this screen), the slot, and the game's font.
app="$work/love"
cp -r "$root/bench/love" "$app"
"$build/svg_preview" "$work" 518 518 "$root/assets/sprites/lark/room_01.svg" >/dev/null
"$build/svg_preview" "$work" 72 72 "$root/assets/sprites/ui/slot.svg" >/dev/null
mv "$work/room_01.png" "$app/room.png"
mv "$work/slot.png" "$app/slot.png"
font=$(fc-match -f '%{file}' 'Noto Sans CJK JP')
cp "$font" "$app/label.ttc"

# Milliseconds of wall time and peak kB of one run: "MS KB".
measure() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 || { echo "compare-with-love: $* failed" >&2; exit 1; }
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000000)) $(tail -n1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_escape() { "$escape" --data-dir "$work/data-$RANDOM$RANDOM" scenes/lark.yaml --frames 1; }
warm_cache="$work/warm-cache"
XDG_CACHE_HOME="$warm_cache" start_escape >/dev/null 2>&1
love "$app" >/dev/null 2>&1 || true  # LÖVE's own caches (shaders) as a second start finds them

: >"$work/love.txt"; : >"$work/cold.txt"; : >"$work/warm.txt"
for i in $(seq "$runs"); do
  measure love "$app" >>"$work/love.txt"
  rm -rf "$work/cold-cache"
  XDG_CACHE_HOME="$work/cold-cache" measure "$escape" --data-dir "$work/data-c$i" scenes/lark.yaml --frames 1 >>"$work/cold.txt"
  XDG_CACHE_HOME="$warm_cache" measure "$escape" --data-dir "$work/data-w$i" scenes/lark.yaml --frames 1 >>"$work/warm.txt"
done

report() {
  local ms kb
  ms=$(cut -d' ' -f1 "$work/$1.txt" | median)
  kb=$(cut -d' ' -f2 "$work/$1.txt" | median)
  echo "$ms $kb"
}
read -r love_ms love_kb <<<"$(report love)"
read -r cold_ms cold_kb <<<"$(report cold)"
read -r warm_ms warm_kb <<<"$(report warm)"
echo "start to first frame and quit, median of $runs runs in turn under Xvfb:"
printf '  %-22s %7s ms %8s MiB\n' "LOVE 11.4" "$love_ms" "$(awk -v k="$love_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
printf '  %-22s %7s ms %8s MiB   %.2fx LOVE (target <= 0.8)\n' "escape, cache cold" "$cold_ms" \
  "$(awk -v k="$cold_kb" 'BEGIN { printf "%.1f", k / 1024 }')" "$(awk -v a="$cold_ms" -v b="$love_ms" 'BEGIN { print a / b }')"
printf '  %-22s %7s ms %8s MiB   %.2fx LOVE (target <= 0.5)\n' "escape, cache warm" "$warm_ms" \
  "$(awk -v k="$warm_kb" 'BEGIN { printf "%.1f", k / 1024 }')" "$(awk -v a="$warm_ms" -v b="$love_ms" 'BEGIN { print a / b }')"

# Main-thread CPU (ns, from schedstat) of pid.
cpu_ns() { cut -d' ' -f1 "/proc/$1/task/$1/schedstat"; }

# Lark left alone for 10 s after it settles, in the title (no script) or
# in its first room (a script that taps Start): main-thread CPU per 1/60 s
# over those 10 s, and the frames shown.
idle() {
  local what=$1 script=$2 settle=$3
  local args=(--data-dir "$work/data-idle-$what" scenes/lark.yaml --report-frames)
  [[ -n "$script" ]] && args+=(--script "$script") || args+=(--frames $(((settle + 11) * 60)))
  XDG_CACHE_HOME="$warm_cache" "$escape" "${args[@]}" >"$work/idle-$what.out" 2>/dev/null &
  local pid=$!
  sleep "$settle"
  local a b
  a=$(cpu_ns "$pid")
  sleep 10
  b=$(cpu_ns "$pid")
  wait "$pid" || true
  printf '  %-6s %.3f ms main-thread CPU per 1/60 s; %s\n' "$what" "$(awk -v a="$a" -v b="$b" 'BEGIN { print (b - a) / 1e6 / 600 }')" \
    "$(grep '^frames' "$work/idle-$what.out")"
}
cat >"$work/room.walk" <<EOF
wait 1.5
tap /TitleView/Title/StartButton
wait 14
EOF
echo "idle for 10 s once settled (target <= 0.5 ms; no frame shown after the last step that moved):"
idle title "" 3
idle room "$work/room.walk" 4
