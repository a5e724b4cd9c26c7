# Sourced by the window tests: start_xvfb WxHxD [WxHxD] starts a virtual X
# server (with a second screen when a second size is given) on a free
# display number, waits until it accepts connections, exports DISPLAY
# and sets xvfb to its process. -noreset: Xvfb otherwise resets when its last
# client leaves, and a game started in that moment cannot connect. The game
# is held to SDL's X11 driver, so a failed connection is an error instead of
# a fallback to a driver without a window.
start_xvfb() {
  local f
  f=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "$1" ${2:+-screen 1 "$2"} 3>"$f" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$f" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n 1 "$f")"
  rm -f "$f"
  export DISPLAY
  export SDL_VIDEODRIVER=x11
}
