#!/usr/bin/env bash
# The game on X screens of every depth Xvfb offers (8, 16, 24 and 30 bits):
# it starts as a player starts it (no renderer variables), names how it
# draws, and its window shows the 3D view and the heads-up bar in the
# colours of the 24-bit screen. On 8 and 30 bits none of SDL's renderers
# takes the screen; the picture must show there too, and the window's colour
# map must be installed: a screenshot of the window reads its pixels through
# that map even when the screen shows them through another.
# Usage: visuals.sh <path to krondal> [directory for the screenshots]
set -u
game=$1
out=${2:-$(mktemp -d)}
mkdir -p "$out"
for tool in Xvfb xdotool import convert; do
  command -v $tool >/dev/null || { echo "SKIPPED: $tool missing"; exit 77; }
done
. "$(dirname "$0")/lib/xvfb.sh"
pid=""
xvfb=""
trap 'kill $pid $xvfb 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Mean of the red, green and blue channels over a region (WxH+X+Y) of a shot.
channels() { convert "$1" -crop "$2" -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:; }

reference=""
for depth in 24 8 16 30; do
  start_xvfb 800x600x$depth
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "depth $depth: not offered by this Xvfb"
    kill $xvfb; xvfb=""
    continue
  fi
  env -u SDL_RENDER_DRIVER ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" -w \
    >"$out/depth$depth.log" 2>&1 &
  pid=$!
  win=$(timeout -k 1 30 xdotool search --sync --name raycasting | head -n 1)
  [ -n "$win" ] || fail "depth $depth: no window ($(grep '^SDL:' "$out/depth$depth.log" | tail -1))"
  # The level's first frames, longer for a sanitizer build on a busy machine.
  shown=""
  for _ in $(seq 10); do
    sleep 1
    timeout -k 2 20 import -window "$win" "$out/depth$depth.png" 2>/dev/null || continue
    view=$(channels "$out/depth$depth.png" 800x535+0+0)
    awk -v c="$view" 'BEGIN { split(c, m, " "); exit !(m[1] + m[2] + m[3] > 0.1) }' && { shown=1; break; }
  done
  kill -0 $pid 2>/dev/null || fail "depth $depth: the game ended ($(tail -1 "$out/depth$depth.log"))"
  [ -n "$shown" ] || fail "depth $depth: the window shows no 3D view"
  grep -q '^SDL: renderer' "$out/depth$depth.log" || fail "depth $depth: no line naming the renderer"
  if [ $depth = 8 ] || [ $depth = 30 ]; then
    map=$(xwininfo -id "$win" | grep 'Colormap:')
    case "$map" in
      *"(installed)"*) ;;
      *) fail "depth $depth: the window's colour map is not installed ($map): the screen shows other colours" ;;
    esac
  fi
  # The heads-up bar is grey: the same on every depth within the depth's steps.
  bar=$(channels "$out/depth$depth.png" 800x60+0+540)
  if [ -z "$reference" ]; then
    reference=$bar
  else
    awk -v a="$bar" -v b="$reference" 'BEGIN { split(a, x, " "); split(b, y, " ");
      for (i = 1; i <= 3; i++) if (x[i] - y[i] > 0.08 || y[i] - x[i] > 0.08) exit 1 }' ||
      fail "depth $depth: the heads-up bar is ($bar), on 24 bits ($reference)"
  fi
  echo "depth $depth: $(grep -m1 '^SDL: renderer' "$out/depth$depth.log"); bar ($bar)"
  kill $pid; wait $pid; pid=""
  kill $xvfb; xvfb=""
done
echo "PASS (screenshots in $out)"
