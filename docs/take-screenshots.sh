#!/usr/bin/env bash
# Takes the README's screenshots from the real game in a real window: the
# start screen, play, and the end screen. Needs a built game (./run.sh play
# or ./run.sh test builds it), Xvfb, openbox, xdotool and ImageMagick.
#
#   docs/take-screenshots.sh [path/to/tovi]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/play/tovi}"
out="$root/docs"

exec 3>&1
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>/tmp/tovi-shots-display >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s /tmp/tovi-shots-display ] && break; sleep 0.1; done
export DISPLAY=":$(cat /tmp/tovi-shots-display)"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $game_pid $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5

"$game" &
game_pid=$!
window=""
for _ in $(seq 50); do
  window="$(xdotool search --name '^Frame Kit$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5

# The game reads key levels once a frame: hold each key for a few frames.
hold() { xdotool keydown "$1"; sleep "${2:-0.15}"; xdotool keyup "$1"; }

import -window "$window" "$out/start-screen.png"

hold 4            # the fastest pace: a step every 7 frames
hold Return
sleep 1.0
hold Down 0.3
sleep 0.6
hold Right 0.2
sleep 0.4
import -window "$window" "$out/play.png"

# Straight on into the right wall.
sleep 4
import -window "$window" "$out/end-screen.png"

wmctrl -c "Frame Kit"
wait "$game_pid"
echo "screenshots in $out"
