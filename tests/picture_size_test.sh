#!/usr/bin/env bash
# The picture's zoom, fit and full screen (picture_size_test) under a real
# window manager (openbox) on a virtual X screen large enough for the window
# at every zoom step.
# Usage: picture_size_test.sh PATH_TO_PICTURE_SIZE_TEST
set -euo pipefail

test_program=${1:?usage: picture_size_test.sh PATH_TO_PICTURE_SIZE_TEST}
wait_seconds=20
# The window at zoom 4 with openbox's frame: 2952 x 2079 and the title bar.
screen_size=3840x2400

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
begin_test picture_size_test

start_virtual_display "$work" "$wait_seconds" "$screen_size" || fail "no virtual display"
started_pids+=("$xvfb_pid")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
started_pids+=("$!")
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq $((wait_seconds * 10))); do
  wm_running && break
  sleep 0.1
done
wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

"$test_program" || fail "picture_size_test failed"
echo "picture_size_test: passed"
