#!/usr/bin/env bash
# The real game in a real window under a virtual X server, driven with
# xdotool: the 3D view appears, walking changes it, the mouse turns it only
# while the window has the focus (and the pointer left elsewhere meanwhile
# turns nothing when the focus comes back), Tab shows the map, X the menu,
# Escape ends the program with status 0 within two seconds, and so does the
# menu's exit line.
# Usage: real_window.sh <path to krondal> [directory for the screenshots]
set -u
game=$1
out=${2:-$(mktemp -d)}
mkdir -p "$out"
for tool in Xvfb xdotool import convert compare xlogo; do
  command -v $tool >/dev/null || { echo "SKIPPED: $tool missing"; exit 77; }
done

. "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 800x600x24
trap 'kill $xvfb $other 2>/dev/null' EXIT
other=""

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" -w >"$out/game.log" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; kill -9 $pid 2>/dev/null; exit 1; }

sleep 1.5
win=$(timeout -k 5 30 xdotool search --sync --name raycasting | head -n 1)
[ -n "$win" ] || fail "no window"
xdotool windowfocus --sync "$win" 2>/dev/null

shot() { timeout -k 2 20 import -window root "$out/$1.png"; }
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

# Pixels of the 3D view that changed between two screenshots.
view_changed() { local c; c=$(differs "$1" "$2" 800x535+0+0); echo "${c%.*}"; }

# The mouse turns the view while the window has the focus.
xdotool mousemove --window "$win" 640 300; sleep 0.6
shot turned
[ "$(view_changed walked turned)" -gt 20000 ] || fail "the mouse did not turn the view"
# Another window takes the focus (a small one over the heads-up bar, out
# of the compared view): the pointer moved over the game turns nothing.
xlogo -geometry 60x30+0+565 & other=$!
other_win=$(timeout -k 5 10 xdotool search --sync --classname xlogo | head -n 1)
[ -n "$other_win" ] || fail "no second window"
xdotool windowfocus --sync "$other_win"; sleep 0.3
shot unfocused_before
xdotool mousemove --window "$win" 30 30; sleep 0.6
shot unfocused
changed=$(view_changed unfocused_before unfocused)
[ "$changed" -lt 8000 ] || fail "the mouse turned the view without the focus ($changed pixels)"
# The focus comes back with the pointer left in that corner: no jerk.
xdotool windowfocus --sync "$win"; sleep 0.6
shot refocused
changed=$(view_changed unfocused refocused)
[ "$changed" -lt 8000 ] || fail "the view turned when the focus came back ($changed pixels)"
kill $other; other=""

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

# The menu's exit line ends the program as Escape does.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" -w >"$out/exit.log" 2>&1 &
pid=$!
win=$(timeout -k 5 30 xdotool search --sync --name raycasting | head -n 1)
[ -n "$win" ] || fail "no window for the menu's exit"
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 1
tap() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.25; }
tap x
for _ in 1 2 3 4 5 6; do tap Down; done
shot exit_line
tap g
for _ in $(seq 20); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "still running two seconds after the menu's exit line"
wait $pid
status=$?
[ $status -eq 0 ] || fail "menu exit: exit status $status"
grep -q "^SDL: ending$" "$out/exit.log" || fail "menu exit: no normal shutdown"
echo "PASS (screenshots in $out)"
