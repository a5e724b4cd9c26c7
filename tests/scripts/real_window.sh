#!/usr/bin/env bash
# The real game in a real window under a virtual X server, driven with
# xdotool: the 3D view appears, walking changes it, Tab shows the map, X the
# menu, and Escape ends the program with status 0 within two seconds.
# Usage: real_window.sh <path to krondal> [directory for the screenshots]
set -u
game=$1
out=${2:-$(mktemp -d)}
mkdir -p "$out"
for tool in Xvfb xdotool import convert compare; do
  command -v $tool >/dev/null || { echo "SKIP: $tool missing"; exit 0; }
done

. "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 800x600x24
trap 'kill $xvfb 2>/dev/null' EXIT

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" -w >"$out/game.log" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; kill -9 $pid 2>/dev/null; exit 1; }

sleep 1.5
win=$(timeout 30 xdotool search --sync --name raycasting | head -n 1)
[ -n "$win" ] || fail "no window"
xdotool windowfocus --sync "$win" 2>/dev/null

shot() { import -window root "$out/$1.png"; }
# Mean brightness (0 ... 1) of a region given as WxH+X+Y.
mean() { convert "$out/$1.png" -crop "$2" -colorspace Gray -format '%[fx:mean]' info:; }
# Share of pixels of a region that differ between two screenshots.
differs() { compare -metric AE -fuzz 2% "$out/$1.png[$3]" "$out/$2.png[$3]" null: 2>&1 | cut -d' ' -f1; }

# A second after it opens (longer for a sanitizer build on a busy machine).
for _ in $(seq 10); do
  shot start
  awk -v m="$(mean start 800x535+0+0)" 'BEGIN { exit !(m > 0.02) }' && break
  sleep 1
done
awk -v m="$(mean start 800x535+0+0)" 'BEGIN { exit !(m > 0.02) }' || fail "the 3D view is black"

xdotool keydown Up; sleep 1; xdotool keyup Up; sleep 0.3
shot walked
changed=$(differs start walked 800x535+0+0)
[ "${changed%.*}" -gt 20000 ] || fail "walking did not change the view ($changed pixels)"

xdotool keydown Tab; sleep 0.5
shot map
xdotool keyup Tab; sleep 0.3
changed=$(differs walked map 800x600+0+0)
[ "${changed%.*}" -gt 100000 ] || fail "Tab did not show the map ($changed pixels)"

xdotool keydown x; sleep 0.3; xdotool keyup x; sleep 0.5
shot menu
changed=$(differs walked menu 800x600+0+0)
[ "${changed%.*}" -gt 100000 ] || fail "X did not show the menu ($changed pixels)"

xdotool keydown Escape
for _ in $(seq 20); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
xdotool keyup Escape 2>/dev/null
kill -0 $pid 2>/dev/null && fail "still running two seconds after Escape"
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"
echo "PASS (screenshots in $out)"
