#!/usr/bin/env bash
# A bounded run of the real program under valgrind memcheck, on a desktop of
# its own (Xvfb on a free display, openbox): the start screen, Enter, a few
# seconds of play, then the window closed as a player closes it. Passes when
# the program exits 0 and memcheck reports no invalid access and no definite
# leak outside what SDL, X11, D-Bus and Mesa leak on their own (the
# suppression file).
#
#   valgrind_real_program.sh PROGRAM SUPPRESSIONS
set -uo pipefail

program="$1"
suppressions="$2"
play_seconds=5        # about 300 frames of play at 60 Hz, after the start screen's
start_timeout=90      # valgrind makes the start-up, OpenGL probe included, slow
exit_timeout=60       # and the leak check at exit

for tool in Xvfb openbox valgrind xdotool wmctrl import; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
start_desktop

valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --child-silent-after-fork=yes --gen-suppressions=all \
  --suppressions="$suppressions" --log-file="$scratch/valgrind.log" \
  "$program" &
game=$!
pids+=("$game")

window="$(timeout "$start_timeout" xdotool search --sync --onlyvisible --pid "$game" --name '^Frame Kit$' | head -n 1)"
[ -n "$window" ] || fail "the game's window did not show"

# Enter is held, not tapped: a tap made while the program is still setting
# up would come and go within one frame's messages, unseen. Held, it starts
# play at the first frame; it counts for nothing after that.
xdotool windowfocus --sync "$window" keydown Return

# Play shows the blue border; its top-left corner is at (70, 50).
playing() {
  import -window "$window" -crop 1x1+70+50 -depth 8 txt:- 2>/dev/null | grep -qi '#0000FF'
}
wait_for "$start_timeout" playing || fail "play did not start"
sleep "$play_seconds"
xdotool keyup Return

wmctrl -c "Frame Kit"
deadline=$((SECONDS + exit_timeout))
while kill -0 "$game" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end after its window was closed"
  sleep 0.2
done
wait "$game"
status=$?

grep -E "ERROR SUMMARY|definitely lost" "$scratch/valgrind.log"
[ "$status" -eq 0 ] || fail "the game under valgrind exited with $status (99: memcheck found errors)"
echo "valgrind: no invalid access and no definite leak of our own"
