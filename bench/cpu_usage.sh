#!/usr/bin/env bash
# How much of one core the whole game uses while it is played: starts
# `krondal -w` under a virtual X server of its own, as a player would start
# it (no renderer variables), walks through level 5 with a fixed key script
# for 20 s after a 3 s warm-up, and prints the CPU time of all its threads
# (from /proc) as a percentage of one core. Then `krondal -f` and `krondal
# -w` on a 1920 x 1080 screen with a window manager (openbox, when there is
# one), the same with SDL_RENDER_DRIVER=software, and the threads and
# resident size of a default start (`krondal`, 3 s in); last the full
# screen's CPU as a multiple of the window's on the same screen, with its
# goal. Sound goes to SDL's dummy device, which asks for it at the real rate,
# so the mixing and the music count too.
# Usage: cpu_usage.sh <path to krondal> [seconds]
set -u
game=${1:?usage: cpu_usage.sh <path to krondal> [seconds]}
seconds=${2:-20}
warmup=3
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "cpu_usage: $tool missing"; exit 1; }
done

. "$(dirname "$0")/../tests/scripts/lib/xvfb.sh"
start_xvfb 1024x768x24
wm=""
trap 'kill $xvfb $wm 2>/dev/null' EXIT

ticks=$(getconf CLK_TCK)

# User plus system time of a process and its threads, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Walks, turns and strafes around the start of level 5, over and over.
walk() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    for step in "Up 1.5" "Left 0.6" "Up 1.0" "d 0.8" "Right 1.2" "Down 0.8" "a 0.8" "Right 0.6"; do
      set -- $step
      xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"
      [ $SECONDS -lt $end ] || break
    done
  done
}

# Prints the percentage for one start of the game; the arguments are the
# game's flag and environment settings for it.
measure() {
  local label=$1 flag=$2
  shift 2
  last_percent=""
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" SDL_AUDIODRIVER=dummy "$game" $flag >/tmp/krondal_cpu_$$.log 2>&1 &
  local pid=$!
  local win
  win=$(timeout -k 5 30 xdotool search --sync --name raycasting | head -n 1)
  if [ -z "$win" ]; then
    echo "cpu_usage: no window"
    kill $pid 2>/dev/null
    return 1
  fi
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null
  walk $warmup
  local before after
  before=$(cpu_ticks $pid)
  walk "$seconds"
  after=$(cpu_ticks $pid)
  local renderer
  renderer=$(grep -m1 '^SDL: renderer' /tmp/krondal_cpu_$$.log)
  xdotool keydown Escape; sleep 0.5; xdotool keyup Escape
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill $pid 2>/dev/null
  wait $pid
  rm -f /tmp/krondal_cpu_$$.log
  last_percent=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
  printf "%-40s %5.1f %% of one core   (%s)\n" "$label" "$last_percent" "$renderer"
}

# Threads and resident size of a default start, 3 s in.
resident() {
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  awk '/^Threads:/ { t = $2 } /^VmRSS:/ { r = $2 } END {
    printf "%-40s %5d threads, %5.1f MB resident\n", "a default start (krondal), 3 s in", t, r / 1024 }' \
    "/proc/$pid/status"
  kill $pid 2>/dev/null
  wait $pid
}

echo "whole game, level 5 walked for $seconds s under Xvfb:"
resident
measure "as started by a player (krondal -w)" -w DISPLAY="$DISPLAY"
kill $xvfb
wait $xvfb 2>/dev/null
start_xvfb 1920x1080x24
screen="1920 x 1080"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  screen="$screen, openbox"
fi
measure "krondal -f ($screen)" -f DISPLAY="$DISPLAY"
full=${last_percent:-0}
measure "krondal -w ($screen)" -w DISPLAY="$DISPLAY"
windowed=${last_percent:-0}
awk -v f="$full" -v w="$windowed" 'BEGIN {
  if (w > 0) printf "%-40s %5.2f                (goal: at most 1.3)\n", "full screen / window on that screen", f / w }'
measure "SDL_RENDER_DRIVER=software, -w" -w DISPLAY="$DISPLAY" SDL_RENDER_DRIVER=software
