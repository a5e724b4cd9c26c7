#!/usr/bin/env bash
# The real program on a machine that lacks things, under a virtual X server:
# no audio device (the game reports it and plays silently), the window closed
# by the window manager (WM_DELETE_WINDOW: the normal shutdown, status 0),
# Escape in every state the keys reach (play, the map view, the menu, the map
# screen, the story; each seen on the screen before Escape), standard output
# or error closed or a pipe that closes early (the game plays on), and the
# signals hang-up, interrupt (Ctrl+C), quit and terminate: a clean shutdown with status 0 each time.
# Usage: devices.sh <path to krondal>
# Exit status 77 (reported as skipped) when a case could not be run.
set -u
game=$1
for tool in Xvfb xdotool import convert; do
  command -v $tool >/dev/null || { echo "SKIPPED: $tool missing"; exit 77; }
done
# Leaks inside the system's display and D-Bus libraries are not the game's
# (the core allocates nothing); the headless tests keep leak checking on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
. "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768x24
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# The window manager's close: a WM_DELETE_WINDOW message, as a close button
# sends it. Built here from a few lines of Xlib when a compiler and the
# headers are there.
closer=""
if command -v cc >/dev/null && [ -f /usr/include/X11/Xlib.h ]; then
  cat >"$work/close.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  if (argc < 2) return 2;
  Display *d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window w = (Window)strtoul(argv[1], NULL, 0);
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
EOF
  cc "$work/close.c" -o "$work/close" -lX11 2>/dev/null && closer="$work/close"
fi

failures=0
skipped=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start <name> [environment...]: runs the game in a window, waits for it.
# The game's output goes to $work/<name>.log unless `redirect` (standard
# output and error redirections for the game) says otherwise.
redirect=""
start() {
  local name=$1
  shift
  case_failures=$failures
  env "$@" bash -c "exec \"\$0\" -w ${redirect:->\"$work/$name.log\" 2>&1}" "$game" &
  pid=$!
  redirect=
  win=""
  # Up to 30 s: a sanitizer build on a loaded machine opens its window slowly.
  for _ in $(seq 300); do
    win=$(xdotool search --name raycasting 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$win" ] || { fail "$name: no window"; kill -9 $pid 2>/dev/null; return 1; }
  xdotool windowfocus --sync "$win" 2>/dev/null
  sleep 1
  kill -0 $pid 2>/dev/null || { fail "$name: ended by itself"; return 1; }
  return 0
}

# tap <key>: held long enough for several game steps.
tap() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.3
}

# What the window shows: play, map, menu, story or unknown, from the
# brightness of a few regions of a screenshot of it.
screen_state() {
  local shot="$work/shot.png"
  timeout -k 2 20 import -window "$win" "$shot" 2>/dev/null || { echo none; return; }
  mean() { convert "$shot" -crop "$1" -colorspace Gray -format '%[fx:mean]' info:; }
  awk -v hud="$(mean 800x60+0+540)" -v bar="$(mean 300x24+250+244)" -v left="$(mean 100x300+0+300)" \
    -v mid="$(mean 400x400+200+100)" -v top="$(mean 800x40+0+0)" -v low="$(mean 800x500+0+100)" 'BEGIN {
      if (left > 0.05 && hud > 0.15) print "play";
      else if (left < 0.02 && mid > 0.25) print "map";
      else if (hud < 0.02 && left < 0.02 && bar > 0.3) print "menu";
      else if (low < 0.01 && top > 0.005) print "story";
      else print "unknown";
    }'
}

# expect <name> <state>: the window shows that state (waits up to 2 s).
expect() {
  local seen
  for _ in $(seq 10); do
    seen=$(screen_state)
    [ "$seen" = "$2" ] && return 0
    sleep 0.2
  done
  fail "$1: the window shows $seen, not $2"
}

# finish <name> [nolog]: the game must be gone within three seconds with
# status 0, after its normal shutdown (seen in its log unless nolog).
finish() {
  local name=$1
  for _ in $(seq 30); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    fail "$name: still running three seconds later"
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    return
  fi
  wait $pid
  local status=$?
  [ $status -eq 0 ] || fail "$name: exit status $status"
  [ $# -gt 1 ] || grep -q "^SDL: ending$" "$work/$name.log" || fail "$name: no normal shutdown"
  [ -f "$work/$name.log" ] && grep -qE "ERROR: (Address|Undefined|Leak)Sanitizer|runtime error:" "$work/$name.log" &&
    fail "$name: sanitizer report"
  [ $failures -eq $case_failures ] && echo "ok: $name"
}

escape() {
  xdotool keydown Escape
  sleep 0.2
  xdotool keyup Escape 2>/dev/null
}

# No audio device: reported, and the game plays on without sound.
if start no_audio SDL_AUDIODRIVER=no_such_driver; then
  grep -q "^SDL: could not initialize audio$" "$work/no_audio.log" ||
    fail "no_audio: \"SDL: could not initialize audio\" not printed"
  xdotool keydown Up
  sleep 1
  xdotool keyup Up
  kill -0 $pid 2>/dev/null || fail "no_audio: the game did not play on"
  escape
  finish no_audio
fi

# The window manager closes the window.
if [ -n "$closer" ]; then
  if start window_closed SDL_AUDIODRIVER=dummy; then
    "$closer" "$win"
    finish window_closed
  fi
else
  echo "SKIPPED: window close (no C compiler or Xlib headers)"
  skipped=$((skipped + 1))
fi

# Escape in each state the keys reach, once the window shows it.
if start escape_playing SDL_AUDIODRIVER=dummy; then
  expect escape_playing play
  escape
  finish escape_playing
fi
if start escape_map_view SDL_AUDIODRIVER=dummy; then
  xdotool keydown Tab
  sleep 0.3
  expect escape_map_view map
  escape
  xdotool keyup Tab
  finish escape_map_view
fi
if start escape_menu SDL_AUDIODRIVER=dummy; then
  tap x
  expect escape_menu menu
  escape
  finish escape_menu
fi
if start escape_map_screen SDL_AUDIODRIVER=dummy; then
  tap x
  tap Down
  tap g
  expect escape_map_screen map
  escape
  finish escape_map_screen
fi
if start escape_story SDL_AUDIODRIVER=dummy; then
  tap x
  tap Down
  tap Down
  tap g
  sleep 1  # the first line of the story appears
  expect escape_story story
  escape
  finish escape_story
fi
if start escape_held_keys SDL_AUDIODRIVER=dummy; then
  # Everything at once: walking, firing, jumping, then Escape.
  xdotool keydown Up keydown h keydown space keydown a
  sleep 0.5
  escape
  xdotool keyup Up keyup h keyup space keyup a 2>/dev/null
  finish escape_held_keys
fi

# Standard output closed: the display connection must not take its place
# (the game's lines would be written into it and the window stay black).
redirect=">&- 2>/dev/null"
if start stdout_closed SDL_AUDIODRIVER=dummy; then
  expect stdout_closed play
  escape
  finish stdout_closed nolog
fi
# Standard error closed, with a real audio driver tried (its library talks
# on standard error when there is no sound card).
redirect=">\"$work/stderr_closed.log\" 2>&-"
if start stderr_closed; then
  expect stderr_closed play
  escape
  finish stderr_closed
fi
# A pipe whose reader leaves after three lines: the rest of the output is
# lost, the game plays on.
mkfifo "$work/pipe"
head -n 3 <"$work/pipe" >/dev/null &
redirect=">\"$work/pipe\" 2>&1"
if start pipe_closed SDL_AUDIODRIVER=dummy; then
  xdotool keydown Up
  sleep 0.5
  xdotool keyup Up
  expect pipe_closed play
  escape
  finish pipe_closed nolog
fi

# Signals that end a program: the game's own shutdown each time. A script's
# shell starts its background programs with interrupt ignored, and the game
# (as SDL) leaves an interrupt ignored that it was started with: each starts
# with the signal at its default, as from a terminal.
for signal in HUP INT QUIT TERM; do
  if start "signal_$signal" --default-signal=$signal SDL_AUDIODRIVER=dummy; then
    kill -s $signal $pid
    finish "signal_$signal"
  fi
done

if [ $failures -eq 0 ]; then
  [ $skipped -eq 0 ] && echo "PASS" && exit 0
  echo "SKIPPED: $skipped case(s) could not be run, the others passed"
  exit 77
fi
for f in "$work"/*.log; do
  echo "== $(basename "$f")"
  grep -v "^adding\|^removing\|^initializing\|^setting" "$f" | tail -n 15
done
exit 1
