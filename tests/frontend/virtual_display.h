// Shell snippets for the tests that drive the real program under a virtual X
// server of its own.
#pragma once
#include <cstdio>
#include <cstdlib>

// Starts Xvfb on a free display number (it writes the number once it accepts
// connections) and sets D to ":n" and X to its process. -noreset: Xvfb
// otherwise resets when its last client leaves, and a game started in that
// moment cannot connect.
#define KRN_START_XVFB                                                                          \
  "f=$(mktemp); Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>$f >/dev/null 2>&1 & X=$!; " \
  "for i in $(seq 100); do [ -s $f ] && break; sleep 0.1; done; D=:$(head -n 1 $f); rm -f $f; "

// The program on that display through SDL's X11 driver only, so that a failed
// connection is an error instead of a fallback to a driver without a window.
#define KRN_GAME_ENV "DISPLAY=$D SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "

// Waits up to 30 s for the game's window and gives it the focus.
#define KRN_FOCUS_WINDOW                                                                   \
  "DISPLAY=$D timeout -k 5 30 xdotool search --sync --name raycasting windowfocus --sync " \
  ">/dev/null "                                                                            \
  "2>&1; "

// Starts such a server for the test process itself: sets DISPLAY to it and
// SDL_VIDEODRIVER to x11, and returns its process id; 0 when there is none.
inline int startVirtualDisplay() {
  if (system("command -v Xvfb >/dev/null 2>&1") != 0) return 0;
  FILE *p = popen("bash -c '" KRN_START_XVFB "echo $D $X'", "r");
  if (!p) return 0;
  char display[32] = {};
  int pid = 0;
  if (fscanf(p, "%31s %d", display, &pid) != 2) pid = 0;
  pclose(p);
  if (pid <= 0 || display[0] != ':') return 0;
  setenv("DISPLAY", display, 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return pid;
}
