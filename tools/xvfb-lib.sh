# Shared by the scripts that play the game in a real window under Xvfb with
# xdotool. Click positions always come from the game's own layout: the game
# is started with --print-layout PATH for every node a script clicks, and
# prints each one's window position whenever it changes.
# Source it after setting `name` (used in messages); then call xvfb_start,
# game_start ARGS..., click_node PATH, game_wait_exit.

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$name: $tool is not installed; skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
wid=""
cleanup() {
  # The game is waited for before its folder goes: until it has quit it may
  # still write sprites into its cache there.
  if [[ -n "$game_pid" ]]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$name: $*" >&2
  echo "--- game stdout (last lines)" >&2; tail -n 20 "$work/out" >&2 || true
  echo "--- game stderr (last lines)" >&2; tail -n 40 "$work/err" >&2 || true
  exit 1
}

# Xvfb picks a free display and writes its number.
xvfb_start() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

game_start() {
  # Rasterised sprites are kept in a cache of this run, not the user's.
  XDG_CACHE_HOME="$work/cache" "$escape" "$@" >"$work/out" 2>"$work/err" &
  game_pid=$!
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "Escape Collection" 2>/dev/null | head -n1 || true)
    [[ -n "$wid" ]] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before opening its window"
    sleep 0.1
  done
  fail "no window named Escape Collection"
}

# The node's latest window position, once it is shown (waits up to $2 tenths
# of a second, default 100).
layout_of() {
  local pos=""
  for _ in $(seq "${2:-100}"); do
    pos=$(awk -v p="$1" '$1 == "layout" && $2 == p { line = $3 " " $4 } END { print line }' "$work/out")
    [[ -n "$pos" && "$pos" != hidden* ]] && { echo "$pos"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $1"
    sleep 0.1
  done
  fail "$1 was never shown"
}

click_node() {
  local x y
  read -r x y <<<"$(layout_of "$@")"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  echo "$name: clicked $1 at $x,$y"
}

# Waits up to $2 tenths of a second for a shell condition to hold.
wait_for() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  return 1
}

# The game must quit by itself with exit code 0.
game_wait_exit() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
  local rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
  [[ $rc -eq 0 ]] || fail "the game exited with $rc"
}
