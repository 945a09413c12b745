# A desktop of its own for a script that drives the real game: Xvfb on a free
# display with openbox, and everything it started ended on exit. Source it,
# then call start_desktop; the script's own processes go into `pids` too.
#
#   fail MESSAGE          prints the message and the logs' tails, exits 1
#   wait_for SECONDS CMD  waits for CMD to succeed
#   start_desktop         sets DISPLAY to a new desktop with a window manager

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 80 "$log"; }
  done
  exit 1
}

wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

start_desktop() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 20 test -s "$scratch/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$scratch/display")"
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  openbox >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 20 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
}
