#!/usr/bin/env bash
# `krondal -f` fills the screen, with a window manager (openbox) and without
# one, on 1024 x 768, 1920 x 1080 and 3840 x 2160 screens: the X window has
# the screen's size, the whole picture is in it at 4 : 3 (the 3D view lit,
# the grey heads-up bar at the bottom of the picture) and the bars beside it
# are black. Without a window manager and with -w the window stays 800 x 600.
# Without a window manager the window follows the screen when its size
# changes (xrandr --fb), through four sizes. A window manager that refuses
# full screen (lib/refusing_wm.c) leaves the game in an 800 x 600 window
# with the whole picture and the line saying so. With DISPLAY naming a second
# screen the window, and the full screen, are on that screen.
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
work=$(mktemp -d)
trap 'kill $pid $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mean() { convert "$1" -crop "$2" -colorspace Gray -format '%[fx:mean]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
root_size() { xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# The window manager that refuses full screen, built from a few lines of Xlib
# when a compiler and the headers are there.
refusing=""
if command -v cc >/dev/null && [ -f /usr/include/X11/Xlib.h ]; then
  cc "$(dirname "$0")/lib/refusing_wm.c" -o "$work/refusing_wm" -lX11 2>"$work/cc.log" &&
    refusing="$work/refusing_wm"
fi

# check_picture <shot> <width> <height> <what>: the whole picture in a
# width x height output: at 4 : 3 in the middle, as high as the output when
# it is wider, the 3D view lit, the heads-up bar at its bottom, the bars
# beside or above it black.
check_picture() {
  local shot=$1 width=$2 height=$3 what=$4
  local pw=$((height * 4 / 3)) ph=$height
  [ $pw -gt $width ] && { pw=$width; ph=$((width * 3 / 4)); }
  local px=$(((width - pw) / 2)) py=$(((height - ph) / 2))
  local bar=$((ph * 60 / 600))  # the heads-up bar, 60 of the picture's 600 rows
  local view hud edge
  view=$(mean "$shot" "$((pw / 2))x$((ph / 2))+$((px + pw / 4))+$((py + ph / 8))")
  above "$view" 0.03 || fail "$what: the 3D view is black ($view)"
  hud=$(mean "$shot" "${pw}x$((bar / 2))+$px+$((py + ph - bar * 3 / 4))")
  above "$hud" 0.2 || fail "$what: no heads-up bar at the picture's bottom ($hud)"
  if [ $px -gt 0 ]; then
    edge=$(mean "$shot" "${px}x$height+0+0")
    above 0.001 "$edge" || fail "$what: the bar left of the picture is not black ($edge)"
  fi
  if [ $py -gt 0 ]; then
    edge=$(mean "$shot" "${width}x$py+0+0")
    above 0.001 "$edge" || fail "$what: the bar above the picture is not black ($edge)"
  fi
  echo "$what: view $view, heads-up bar $hud"
}

# start <WxH> <manager: bare, wm or refusing> <log name> <game arguments...>:
# a new X server with that manager, the game on it; sets win.
start() {
  local screen=$1 manager=$2 log="$out/$3.log"
  shift 3
  start_xvfb "${screen}x24"
  if [ "$manager" = wm ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  elif [ "$manager" = refusing ]; then
    "$refusing" >"$work/wm.log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do grep -q ready "$work/wm.log" && break; sleep 0.1; done
    grep -q ready "$work/wm.log" || fail "the refusing window manager did not start"
  fi
  ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" "$@" >"$log" 2>&1 &
  pid=$!
  win=$(timeout -k 1 30 xdotool search --sync --name raycasting | head -n 1)
  [ -n "$win" ] || fail "$screen $manager: no window"
  sleep 2
}

stop() {
  kill -0 $pid 2>/dev/null || fail "the game ended"
  kill $pid; wait $pid; pid=""
  [ -n "$wm" ] && { kill $wm; wait $wm 2>/dev/null; wm=""; }
  # Xvfb with two screens may abort on its way out: no matter.
  kill $xvfb; wait $xvfb 2>/dev/null; xvfb=""
}

for screen in 1024x768 1920x1080 3840x2160; do
  width=${screen%x*} height=${screen#*x}
  for manager in bare wm; do
    shot="$out/fullscreen-$screen-$manager.png"
    start $screen $manager "$manager-$width" -f
    size=$(window_size "$win")
    timeout -k 2 20 import -window root "$shot"
    stop
    [ "$size" = "$screen" ] || fail "$screen $manager: the window is $size"
    check_picture "$shot" $width $height "$screen $manager, window $size"
  done
done

# Without a window manager, the screen changes size under the game: with
# the game's own way of presenting and with SDL's software renderer.
for driver in "" software; do
  if [ -n "$driver" ]; then export SDL_RENDER_DRIVER=$driver; else unset SDL_RENDER_DRIVER; fi
  start 1920x1080 bare follow${driver:+-$driver} -f
  unset SDL_RENDER_DRIVER
  for screen in 1024x768 640x480 1280x1024 1920x1080; do
    what="screen changed to $screen${driver:+ ($driver renderer)}"
    xrandr --fb $screen >/dev/null 2>&1
    [ "$(root_size)" = "$screen" ] || fail "xrandr could not make the screen $screen"
    size=""
    for _ in $(seq 50); do
      size=$(window_size "$win")
      [ "$size" = "$screen" ] && break
      sleep 0.1
    done
    [ "$size" = "$screen" ] || fail "$what: the window stayed $size"
    sleep 0.5  # a frame drawn at the new size
    shot="$out/fullscreen-follow${driver:+-$driver}-$screen.png"
    timeout -k 2 20 import -window root "$shot"
    check_picture "$shot" ${screen%x*} ${screen#*x} "$what, window $size"
  done
  stop
done

# A window manager that refuses full screen, with the game's own way of
# presenting and with SDL's software renderer.
if [ -n "$refusing" ]; then
  for driver in "" software; do
    name=refused${driver:+-$driver}
    if [ -n "$driver" ]; then export SDL_RENDER_DRIVER=$driver; else unset SDL_RENDER_DRIVER; fi
    start 1920x1080 refusing $name -f
    unset SDL_RENDER_DRIVER
    size=$(window_size "$win")
    timeout -k 2 20 import -window "$win" "$out/fullscreen-$name-window.png"
    timeout -k 2 20 import -window root "$out/fullscreen-$name.png"
    stop
    what="full screen refused${driver:+ ($driver renderer)}"
    [ "$size" = 800x600 ] || fail "$what: the window is $size, not 800x600"
    grep -qx "SDL: could not make the window full-screen (800 x 600 of 1920 x 1080), the game runs in a window" \
      "$out/$name.log" || fail "$what: the line saying so is missing ($(grep '^SDL' "$out/$name.log" | tail -n 1))"
    check_picture "$out/fullscreen-$name-window.png" 800 600 "$what, window $size"
  done
else
  echo "SKIPPED: full screen refused (no C compiler or Xlib headers: $(head -n 1 "$work/cc.log" 2>/dev/null))"
fi

# DISPLAY names the second of two screens (":N.1"): the window is there,
# centred, and full screen fills that screen.
for flag in -w -f; do
  start_xvfb 1024x768x24 1280x1024x24
  first=$DISPLAY.0
  export DISPLAY=$DISPLAY.1
  ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" $flag >"$out/second-screen$flag.log" 2>&1 &
  pid=$!
  place=""
  for _ in $(seq 300); do
    place=$(xwininfo -root -tree | awk '/"raycasting"/ { print $(NF - 1) }')
    [ -n "$place" ] && break
    sleep 0.1
  done
  [ -n "$place" ] || fail "second screen $flag: no window on it (on the first: $(DISPLAY=$first xwininfo -root -tree | grep -c '"raycasting"'))"
  sleep 2
  place=$(xwininfo -root -tree | awk '/"raycasting"/ { print $(NF - 1) }')
  win=$(xwininfo -root -tree | awk '/"raycasting"/ { print $1 }')
  shot="$out/second-screen$flag.png"
  timeout -k 2 20 import -window "$win" "$shot"
  stop
  if [ $flag = -w ]; then
    [ "$place" = 800x600+240+212 ] || fail "second screen -w: the window is at $place, not centred (800x600+240+212)"
    check_picture "$shot" 800 600 "second screen -w, window $place"
  else
    [ "$place" = 1280x1024+0+0 ] || fail "second screen -f: the window is $place, not the screen (1280x1024+0+0)"
    check_picture "$shot" 1280 1024 "second screen -f, window $place"
  fi
done

start 1920x1080 bare window-1920x1080 -f -w
size=$(window_size "$win")
stop
[ "$size" = 800x600 ] || fail "-f -w: the window is $size"
echo "PASS (screenshots in $out)"
