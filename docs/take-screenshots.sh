#!/usr/bin/env bash
# Takes the README's screenshots from the real game in a real window: the
# start screen, play, and the end screen. Needs a built game (./run.sh play
# or ./run.sh test builds it), Xvfb, openbox, xdotool, wmctrl and ImageMagick.
#
#   docs/take-screenshots.sh [path/to/tovi]
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/play/tovi}"
out="$root/docs"

source "$root/tests/support/desktop.sh"
start_desktop

"$game" &
game_pid=$!
pids+=("$game_pid")
window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Frame Kit$' | head -n 1)"
[ -n "$window" ] || fail "the game's window did not show"
xdotool windowfocus --sync "$window"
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
