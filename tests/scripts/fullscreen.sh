#!/usr/bin/env bash
# `krondal -f` fills the screen, with a window manager (openbox) and without
# one, on 1024 x 768, 1920 x 1080 and 3840 x 2160 screens: the X window has
# the screen's size, the whole picture is in it at 4 : 3 (the 3D view lit,
# the grey heads-up bar at the bottom of the picture) and the bars beside it
# are black. Without a window manager and with -w the window stays 800 x 600.
# Usage: fullscreen.sh <path to krondal> [directory for the screenshots]
set -u
game=$1
out=${2:-$(mktemp -d)}
mkdir -p "$out"
for tool in Xvfb xdotool xwininfo import convert; do
  command -v $tool >/dev/null || { echo "SKIPPED: $tool missing"; exit 77; }
done
. "$(dirname "$0")/lib/xvfb.sh"
pid=""
xvfb=""
wm=""
trap 'kill $pid $wm $xvfb 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mean() { convert "$1" -crop "$2" -colorspace Gray -format '%[fx:mean]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# One start: screen size, "wm" or "bare", the screenshot's name, the game's
# arguments.
run() {
  local width=$1 height=$2 manager=$3 shot="$out/$4.png"
  shift 4
  start_xvfb ${width}x${height}x24
  if [ "$manager" = wm ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  fi
  ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" "$@" >"$out/$manager-$width.log" 2>&1 &
  pid=$!
  local win
  win=$(timeout -k 1 30 xdotool search --sync --name raycasting | head -n 1)
  [ -n "$win" ] || fail "$width x $height $manager: no window"
  sleep 2
  local size
  size=$(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  timeout -k 2 20 import -window root "$shot"
  kill -0 $pid 2>/dev/null || fail "$width x $height $manager: the game ended"
  kill $pid; wait $pid; pid=""
  [ -n "$wm" ] && { kill $wm; wait $wm 2>/dev/null; wm=""; }
  kill $xvfb; xvfb=""
  echo "$size"
}

for screen in 1024x768 1920x1080 3840x2160; do
  width=${screen%x*} height=${screen#*x}
  # The picture: 4 : 3 in the middle, as high as the screen when it is wider.
  pw=$((height * 4 / 3)); ph=$height
  [ $pw -gt $width ] && { pw=$width; ph=$((width * 3 / 4)); }
  px=$(((width - pw) / 2)); py=$(((height - ph) / 2))
  bar=$((ph * 60 / 600))  # the heads-up bar, 60 of the picture's 600 rows
  for manager in bare wm; do
    size=$(run $width $height $manager fullscreen-$screen-$manager -f) || { echo "$size"; exit 1; }
    shot="$out/fullscreen-$screen-$manager.png"
    [ "$size" = "$screen" ] || fail "$screen $manager: the window is $size"
    view=$(mean "$shot" "$((pw / 2))x$((ph / 2))+$((px + pw / 4))+$((py + ph / 8))")
    above "$view" 0.03 || fail "$screen $manager: the 3D view is black ($view)"
    hud=$(mean "$shot" "${pw}x$((bar / 2))+$px+$((py + ph - bar * 3 / 4))")
    above "$hud" 0.2 || fail "$screen $manager: no heads-up bar at the picture's bottom ($hud)"
    if [ $px -gt 0 ]; then
      left=$(mean "$shot" "${px}x$height+0+0")
      above 0.001 "$left" || fail "$screen $manager: the bar left of the picture is not black ($left)"
    fi
    echo "$screen $manager: window $size, view $view, heads-up bar $hud"
  done
done
size=$(run 1920 1080 bare window-1920x1080-bare -f -w) || { echo "$size"; exit 1; }
[ "$size" = 800x600 ] || fail "-f -w: the window is $size"
echo "PASS (screenshots in $out)"
