#!/usr/bin/env bash
# A display that accepts a connection but never answers: a stopped Xvfb, and
# a silent listener on an X display's TCP port. The viewer says in one line
# that the display does not answer and exits with status 1; vorlane-render
# draws offscreen as without a display. Neither hangs, and neither leaves a
# file behind. Also: a run without XDG_RUNTIME_DIR (cron, ssh) keeps stderr
# to the programs' own lines.
# Usage: silent_display_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER
set -euo pipefail

usage="usage: silent_display_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER"
viewer=${1:?$usage}
render=${2:?$usage}
# Long enough for a check that gives up after a second or two, far shorter
# than a hang.
limit_seconds=15
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
begin_test silent_display_test
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

# The viewer: status 1 and one line of its own saying that the display does
# not answer.
check_viewer() {
  local what=$1 status=0
  timeout "$limit_seconds" "$viewer" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" != 124 ] || fail "$what: the viewer hung"
  [ "$status" = 1 ] || fail "$what: the viewer's status is $status, not 1: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^vorlane: .*does not answer' "$work/err" ||
    fail "$what: the viewer said: $(cat "$work/err")"
}

# The render tool: the picture, drawn offscreen, and nothing else.
check_render() {
  local what=$1 status=0
  rm -rf "$work/out-folder" && mkdir "$work/out-folder"
  timeout "$limit_seconds" "$render" -o "$work/out-folder/pic.png" 2>"$work/err" || status=$?
  [ "$status" != 124 ] || fail "$what: vorlane-render hung"
  [ "$status" = 0 ] || fail "$what: vorlane-render's status is $status: $(cat "$work/err")"
  [ "$(ls -A "$work/out-folder")" = pic.png ] || fail "$what: left $(ls -A "$work/out-folder")"
  file "$work/out-folder/pic.png" | grep -q 'PNG image data, 681 x 509' ||
    fail "$what: wrote $(file "$work/out-folder/pic.png")"
}

# A stopped X server: its socket accepts, nothing answers.
start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
stopped_pid=$xvfb_pid
started_pids+=("$stopped_pid")
kill -STOP "$stopped_pid"
check_viewer "a stopped Xvfb"
check_render "a stopped Xvfb"
kill -CONT "$stopped_pid"

# A listener on 127.0.0.1 that never says a word, on the port of a display
# number no server uses.
python3 -c '
import socket, sys, time
for number in range(150, 400):
    listener = socket.socket()
    try:
        listener.bind(("127.0.0.1", 6000 + number))
    except OSError:
        listener.close()
        continue
    listener.listen(8)
    print(number, flush=True)
    sys.stdout.close()
    time.sleep(600)
' >"$work/listener" &
started_pids+=("$!")
for _ in $(seq $((wait_seconds * 10))); do
  [ -s "$work/listener" ] && break
  sleep 0.1
done
[ -s "$work/listener" ] || fail "no silent listener"
export DISPLAY="127.0.0.1:$(cat "$work/listener")"
check_viewer "a silent listener"
check_render "a silent listener"

# Without XDG_RUNTIME_DIR and without a display: nothing on stderr.
unset DISPLAY XDG_RUNTIME_DIR
"$render" -o "$work/quiet.png" 2>"$work/err" || fail "vorlane-render failed: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "vorlane-render said: $(cat "$work/err")"

echo "silent_display_test: a stopped Xvfb and a silent listener neither hang nor leave files"
