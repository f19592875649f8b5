#!/usr/bin/env bash
# The picture's zoom, fit and full screen (picture_size_test) under a real
# window manager (openbox) on a virtual X screen large enough for the window
# at every zoom step.
# Then the real program: xdotool's F11 makes its window fill the screen with
# the picture fitted, as vorlane-render --fit --size draws it, and Escape
# gives the stored window back.
# Usage: picture_size_test.sh PATH_TO_PICTURE_SIZE_TEST PATH_TO_VORLANE
#        PATH_TO_VORLANE_RENDER PATH_TO_VORLANE_WINDOW_FACTS
set -euo pipefail

usage="usage: picture_size_test.sh PATH_TO_PICTURE_SIZE_TEST PATH_TO_VORLANE"
usage+=" PATH_TO_VORLANE_RENDER PATH_TO_VORLANE_WINDOW_FACTS"
test_program=${1:?$usage}
program=${2:?$usage}
render=${3:?$usage}
facts_program=${4:?$usage}
caption="正多面体"
# The stored client area and the surface inside it.
# shellcheck source=SCRIPTDIR/support/window_facts.sh
source "$(dirname "$0")/support/window_facts.sh"
read_window_facts "$facts_program"
: "${client_width:?}" "${client_height:?}"
: "${surface_left:?}" "${surface_top:?}" "${surface_width:?}" "${surface_height:?}"
stored_client="${client_width}x$client_height"
around_width=$((client_width - surface_width))
around_height=$((client_height - surface_height))
wait_seconds=20
# The window at zoom 4 with openbox's frame: 2952 x 2079 and the title bar.
screen_size=3840x2400

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
# shellcheck source=SCRIPTDIR/support/program_window.sh
source "$(dirname "$0")/support/program_window.sh"
begin_test picture_size_test
# In the sanitizer build the leak check knows the libraries' own lifelong
# allocations, as the other sessions' checks do.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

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

export XDG_CONFIG_HOME="$work/config"
"$program" >"$work/app.log" 2>&1 &
started_pids+=("$!")
await_program_window "$caption" "${started_pids[-1]}" "$wait_seconds" || fail "$window_problem"
client_size() {
  read_client_area "$window"
  echo "${width}x$height"
}
await_client() {
  for _ in $(seq $((wait_seconds * 10))); do
    [ "$(client_size)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

xdotool windowactivate --sync "$window" key F11
await_client "$screen_size" || fail "F11 left the window at $(client_size), not $screen_size"
screen_width=${screen_size%x*}
screen_height=${screen_size#*x}
surface="$((screen_width - around_width))x$((screen_height - around_height))"
"$render" --fit --size "$surface" -o "$work/expected.png"
fitted=no
for _ in $(seq $((wait_seconds * 10))); do
  import -window root -crop "${surface}+${surface_left}+${surface_top}" +repage \
    "$work/screen.png" 2>/dev/null &&
    differing=$(compare -metric AE "$work/expected.png" "$work/screen.png" null: 2>&1) &&
    [ "$differing" = 0 ] && fitted=yes && break
  sleep 0.1
done
[ "$fitted" = yes ] || fail "full screen: ${differing:-?} pixels differ from vorlane-render --fit"

xdotool key Escape
await_client "$stored_client" || fail "Escape left the window at $(client_size)"
echo "picture_size_test: passed"
