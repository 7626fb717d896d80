#!/usr/bin/env bash
# The .deb as a player gets it: built by CPack, unpacked into a temporary
# root (dpkg-deb -x, no root rights needed), its files checked, and the
# installed game played headless through the Lark walkthrough on the data it
# installed. Then, under Xvfb where it is installed (with openbox as the
# window manager), the game is started the way a desktop starts it, from
# its desktop entry: it opens its window with its icon, logs to its state
# directory, holds while minimised, and a second start on the same saves
# says so and exits without touching them.
# Usage: tools/test-package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "${1:?usage: test-package.sh BUILD_DIR APP_ID}" && pwd)
app_id=${2:?usage: test-package.sh BUILD_DIR APP_ID}
src=$(cd "$(dirname "$0")/.." && pwd)
name=package
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
wm_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$name: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/pkg/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
dpkg-deb -f "$deb" Depends | grep -q libsdl2-2.0-0 || fail "the package does not depend on SDL2"
root=$work/root
dpkg-deb -x "$deb" "$root"

share=$root/usr/share
for f in usr/bin/escape "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
         usr/share/man/man6/escape.6.gz usr/share/doc/escape-collection/copyright \
         "usr/share/icons/hicolor/scalable/apps/$app_id.svg" usr/share/escape-collection/build.yaml \
         usr/share/escape-collection/icon/app_icon.svg; do
  [[ -s "$root/$f" ]] || fail "the package lacks $f"
done
# Every icon is a PNG of the size its directory names.
for size in 16 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f "$png" ]] || fail "no ${size}x${size} icon"
  read -r w h <<<"$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
  [[ "$w" == "$size" && "$h" == "$size" ]] || fail "the ${size}x${size} icon is ${w}x${h}"
done
desktop-file-validate "$share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the metainfo is not valid"; }
zcat "$share/man/man6/escape.6.gz" | grep -q "^\.SH FILES" || fail "the man page has no FILES section"

# The installed game finds the data it installed (beside its binary), not
# a checkout: it runs from a directory that has no assets/.
mkdir -p "$work/home" "$work/data"
cd "$work"
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/usr/bin/escape" --headless --data-dir "$work/data" --seed 1 \
  --script "$src/assets/walkthroughs/lark.walk" >"$work/walk.log" 2>&1 ||
  { tail -n 30 "$work/walk.log" >&2; fail "the installed game did not play the Lark walkthrough through"; }
echo "$name: the installed game played assets/walkthroughs/lark.walk"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$name: $tool is not installed; the desktop start is skipped"; exit 0; }
done
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
wm=""
if command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wm=openbox
  sleep 0.5
fi
# What a desktop does with the entry: its Exec line, the installed programs
# on PATH, the user's own directories.
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/$app_id.desktop")
desktop_env=(env -i "PATH=$root/usr/bin:/usr/bin:/bin" "HOME=$work/home" "DISPLAY=$DISPLAY"
             "XDG_DATA_HOME=$work/home/data" "XDG_STATE_HOME=$work/home/state" SDL_AUDIODRIVER=dummy)
"${desktop_env[@]}" $exec_line >"$work/out" 2>"$work/err" &
game_pid=$!
wid=""
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "Escape Collection" 2>/dev/null | head -n1 || true)
  [[ -n "$wid" ]] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/err" >&2; fail "the game from the desktop entry ended before opening its window"; }
  sleep 0.1
done
[[ -n "$wid" ]] || fail "the desktop entry opened no window"
log=$work/home/state/$app_id/escape.log
for _ in $(seq 50); do [[ -s "$log" ]] && break; sleep 0.1; done
[[ -s "$log" ]] || fail "no log file at $log"
grep -q "window icon" "$log" && fail "the window icon was not set: $(grep 'window icon' "$log")"
if command -v xprop >/dev/null; then
  for _ in $(seq 50); do xprop -id "$wid" _NET_WM_ICON | grep -q "Icon (64 x 64)" && break; sleep 0.1; done
  xprop -id "$wid" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no 64 x 64 icon"
fi
# Minimised, the game holds; shown again, it goes on.
if [[ -n "$wm" ]]; then
  grep -q "the game holds" "$log" && fail "the game held before it was minimised"
  xdotool windowminimize "$wid"
  for _ in $(seq 50); do grep -q "the game holds" "$log" && break; sleep 0.1; done
  grep -q "the game holds" "$log" || fail "minimised, the game did not hold"
  xdotool windowactivate "$wid" 2>/dev/null || xdotool windowmap "$wid"
  for _ in $(seq 50); do grep -q "the game goes on" "$log" && break; sleep 0.1; done
  grep -q "the game goes on" "$log" || fail "shown again, the game did not go on"
fi
saves=$work/home/data/$app_id
[[ -d "$saves" ]] || fail "no save directory at $saves"
before=$(find "$saves" -printf '%P %s %T@\n' | sort)
rc=0
"${desktop_env[@]}" $exec_line >"$work/out2" 2>"$work/err2" || rc=$?
[[ $rc -eq 2 ]] || fail "a second start exited with $rc, not 2"
grep -q "already running on the save directory $saves" "$work/err2" || fail "a second start did not say why: $(cat "$work/err2")"
[[ "$(find "$saves" -printf '%P %s %T@\n' | sort)" == "$before" ]] || fail "a second start changed the saves"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended"
echo "$name: started from its desktop entry under Xvfb${wm:+ and $wm}: icon, log file${wm:+, held while minimised}; a second start said so and left the saves alone"
