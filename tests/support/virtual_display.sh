# shellcheck shell=bash
# Sourced by the scripts that start the real program on a virtual X screen.
# start_virtual_display WORK SECONDS [SIZE] starts Xvfb, with a screen of SIZE
# (1280x1024 unless given), on a display it picks itself
# (it writes the number to fd 3), waits up to SECONDS for it, and exports
# DISPLAY; xvfb_pid is left for the caller's clean-up. Fails with Xvfb's own
# words when the server does not come up.
start_virtual_display() {
  local work=$1 seconds=$2 size=${3:-1280x1024}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  # shellcheck disable=SC2034 # read by the caller's clean-up
  xvfb_pid=$!
  for _ in $(seq $((seconds * 10))); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if ! [ -s "$work/display" ]; then
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    return 1
  fi
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}
