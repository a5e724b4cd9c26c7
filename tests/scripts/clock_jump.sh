#!/usr/bin/env bash
# The real game after its clock leapt 20 days ahead (a machine resumed, a
# debugger stop, a clock set forward) and then twice back (a clock set
# back), under a virtual X server: after each leap the game goes on at once
# (its picture turns while a turn key is held), and Escape held after the
# leaps ends it within a second.
# The leap is made with libfaketime, reading its offset from a file that is
# rewritten while the game runs.
# Usage: clock_jump.sh <path to krondal>
set -u
game=$1
lib=""
for l in /usr/lib/*/faketime/libfaketimeMT.so.1 /usr/lib/faketime/libfaketimeMT.so.1; do
  [ -f "$l" ] && lib=$l && break
done
for tool in Xvfb xdotool import compare; do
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
# Walking and turning, with the pointer away from the centre, when the clock
# leaps.
win=$(xdotool search --name raycasting | head -n 1)
xdotool mousemove 700 200 keydown Up keydown Left
sleep 1
kill -0 $pid 2>/dev/null || fail "ended before the leap"
# goes_on <leap>: two pictures half a second apart differ.
goes_on() {
  timeout -k 2 10 import -window "$win" "$work/a.png" 2>/dev/null
  sleep 0.5
  timeout -k 2 10 import -window "$win" "$work/b.png" 2>/dev/null
  local changed
  changed=$(compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1)
  [ "${changed:-0}" -gt 1000 ] 2>/dev/null || fail "the picture stood still after the leap $1 ($changed pixels changed)"
}
# Leaps back of less than 24.8 days: the 32-bit millisecond clock would take
# a longer one for a leap ahead (by 49.7 days less).
for leap in "+20d 20 days ahead" "+10d 10 days back" "-10d 20 days back"; do
  echo "${leap%% *}" >"$work/offset"
  sleep 0.3
  goes_on "${leap#* }"
done
xdotool keydown Escape
for _ in $(seq 10); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
xdotool keyup Escape keyup Up keyup Left 2>/dev/null
kill -0 $pid 2>/dev/null && fail "still running a second after Escape: frozen by the leaps"
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"
grep -q "^SDL: ending$" "$work/game.log" || fail "no normal shutdown"
echo "PASS"
