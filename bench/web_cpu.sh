#!/usr/bin/env bash
# What the browser page costs, beside the browser's own floor: the CPU of
# all of headless Chromium's processes while the page is walked and while it
# stands still, next to the same page with the game's files blocked
# presenting a changing 800 x 600 canvas (the canvas floor) and running an
# empty animation frame loop (the empty-loop floor), all measured in this
# run; then the page's sound under stalls of its thread. Skipped without
# Chromium or without the page (make web builds it).
# Usage: web_cpu.sh <page folder> [seconds]
set -u
page=${1:?usage: web_cpu.sh <page folder> [seconds]}
seconds=${2:-20}
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  echo "web_cpu: no Chromium, the page's cost not measured"
  exit 0
fi
if [ ! -f "$page/krondal.js" ]; then
  echo "web_cpu: no page in $page (make web builds it), its cost not measured"
  exit 0
fi
cost="$(dirname "$0")/../tests/web/cost.py"
echo "the page in headless Chromium (software compositing), $seconds s each:"
python3 "$cost" "$page" "$seconds"
python3 "$cost" "$page" --sound
