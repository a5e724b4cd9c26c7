#!/usr/bin/env bash
# The real game after its clock leapt 20 days ahead (a machine resumed, a
# debugger stop, a clock set forward), under a virtual X server: the game
# goes on at once, and Escape held after the leap ends it within a second.
# The leap is made with libfaketime, reading its offset from a file that is
# rewritten while the game runs.
# Usage: clock_jump.sh <path to krondal>
set -u
game=$1
lib=""
for l in /usr/lib/*/faketime/libfaketimeMT.so.1 /usr/lib/faketime/libfaketimeMT.so.1; do
  [ -f "$l" ] && lib=$l && break
done
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "SKIPPED: $tool missing"; exit 77; }
done
[ -n "$lib" ] || { echo "SKIPPED: libfaketime missing (Debian package faketime)"; exit 77; }

work=$(mktemp -d)
. "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768x24
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

echo "+0" >"$work/offset"
# libfaketime comes before a sanitizer's runtime in the preload order.
FAKETIME_TIMESTAMP_FILE="$work/offset" FAKETIME_NO_CACHE=1 LD_PRELOAD="$lib" \
  ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 SDL_AUDIODRIVER=dummy "$game" -w >"$work/game.log" 2>&1 &
pid=$!
fail() {
  echo "FAIL: $*"
  kill -9 $pid 2>/dev/null
  tail -n 5 "$work/game.log"
  exit 1
}
timeout -k 5 30 xdotool search --sync --name raycasting windowfocus --sync >/dev/null 2>&1 || fail "no window"
# Walking, with the pointer away from the centre, when the clock leaps.
xdotool mousemove 700 200 keydown Up
sleep 1
kill -0 $pid 2>/dev/null || fail "ended before the leap"
echo "+20d" >"$work/offset"
sleep 0.3
xdotool keydown Escape
for _ in $(seq 10); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
xdotool keyup Escape keyup Up 2>/dev/null
kill -0 $pid 2>/dev/null && fail "still running a second after Escape: frozen by the leap"
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"
grep -q "^SDL: ending$" "$work/game.log" || fail "no normal shutdown"
echo "PASS"
