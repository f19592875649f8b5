# shellcheck shell=bash
# Sourced by the scripts that start the real program on an X screen.
#
# await_program_window CAPTION PID SECONDS waits up to SECONDS for a viewable
# window of exactly that caption while the process PID runs, and sets window
# to its id. Otherwise it returns 1 with the reason in window_problem.
# shellcheck disable=SC2034 # window and window_problem are for the caller
await_program_window() {
  local caption=$1 pid=$2 seconds=$3 id
  window="" window_problem=""
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      window_problem="the program ended before its window showed"
      return 1
    fi
    id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
      window=$id
      return 0
    fi
    sleep 0.1
  done
  window_problem="no window captioned $caption showed"
  return 1
}

# read_client_area WINDOW sets left, top, width and height: where the
# window's client area stands on the screen, and its size.
read_client_area() {
  local info
  info=$(xwininfo -id "$1") || return 1
  left=$(window_field "Absolute upper-left X" "$info")
  top=$(window_field "Absolute upper-left Y" "$info")
  width=$(window_field "Width" "$info") height=$(window_field "Height" "$info")
}

# window_field NAME XWININFO_TEXT prints the value of one of xwininfo's lines.
window_field() {
  awk -F: -v name="$1" '$1 ~ name { gsub(/ /, "", $2); print $2 }' <<<"$2"
}
