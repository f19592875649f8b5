#!/usr/bin/env bash
# The real program under a real window manager (openbox) on a virtual X
# display, driven by the real pointer (xdotool): the window opens with its
# frame centred on the work area; a drag on the picture, which goes on
# outside the window, and the wheel over both bars turn the view; after each,
# the picture on the screen equals, pixel for pixel, the one vorlane-render
# draws for the view the bars should show.
# Usage: desktop_session_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER
#        PATH_TO_VORLANE_WINDOW_FACTS
set -euo pipefail

usage="usage: desktop_session_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER"
usage+=" PATH_TO_VORLANE_WINDOW_FACTS"
program=${1:?$usage}
render=${2:?$usage}
facts_program=${3:?$usage}
caption="正多面体"
# The client area's size, the surface inside it and a point on each bar, as
# the stored layout puts them; the bars' stored positions; the pixels of a
# drag that turn the view a degree.
# shellcheck source=SCRIPTDIR/support/window_facts.sh
source "$(dirname "$0")/support/window_facts.sh"
read_window_facts "$facts_program"
: "${client_width:?}" "${client_height:?}"
: "${surface_left:?}" "${surface_top:?}" "${surface_width:?}" "${surface_height:?}"
: "${latitude_bar_x:?}" "${latitude_bar_y:?}" "${longitude_bar_x:?}" "${longitude_bar_y:?}"
: "${drag_pixels_per_degree:?}" "${latitude:?}" "${longitude:?}"
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
# shellcheck source=SCRIPTDIR/support/program_window.sh
source "$(dirname "$0")/support/program_window.sh"
begin_test desktop_session_test

# Waits until the command succeeds, a tenth of a second at a time.
await() {
  for _ in $(seq $((wait_seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
started_pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
started_pids+=("$!")
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

"$program" >"$work/app.log" 2>&1 &
started_pids+=("$!")
await_program_window "$caption" "${started_pids[-1]}" "$wait_seconds" || fail "$window_problem"

# The frame around the client area, from the window manager's own account,
# centred on the work area to the pixel (an odd difference leaves half a pixel).
frame_offset=""
frame_centred() {
  local extents area
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -oE '[0-9]+(, [0-9]+){3}') || return 1
  area=$(xprop -root _NET_WORKAREA | grep -oE '[0-9]+(, [0-9]+){3}' | head -n1)
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
  IFS=', ' read -r area_x area_y area_width area_height <<<"$area"
  read_client_area "$window" || return 1
  local dx=$((2 * (left - frame_left) + width + frame_left + frame_right - 2 * area_x - area_width))
  local dy=$((2 * (top - frame_top) + height + frame_top + frame_bottom - 2 * area_y - area_height))
  frame_offset="frame extents $extents, client ${width}x${height}+$left+$top,"
  frame_offset+=" twice the offset from the work area's centre ($dx, $dy)"
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
await frame_centred || fail "the window's frame is not centred: $frame_offset"
[ "$width" = "$client_width" ] && [ "$height" = "$client_height" ] ||
  fail "client area is ${width}x${height}, not ${client_width}x${client_height}"
echo "desktop_session_test: centred: $frame_offset"

# The surface on the screen against vorlane-render's picture of the view.
expect_picture() {
  local what=$1
  QT_QPA_PLATFORM=offscreen "$render" --latitude "$latitude" --longitude "$longitude" \
    -o "$work/expected.png" 2>/dev/null || fail "vorlane-render failed"
  local crop="${surface_width}x${surface_height}+$((left + surface_left))+$((top + surface_top))"
  shows_expected() {
    import -window root -crop "$crop" +repage "$work/screen.png" 2>/dev/null &&
      differing=$(compare -metric AE "$work/expected.png" "$work/screen.png" null: 2>&1)
  }
  differing=""
  await shows_expected || {
    keep_picture "$work/screen.png" desktop_session_test_screen
    fail "$what: $differing pixels differ from latitude $latitude, longitude $longitude" \
      "(screen kept as $kept)"
  }
  echo "desktop_session_test: $what: latitude $latitude, longitude $longitude"
}
expect_picture "first picture"

# A drag from the picture's centre: right and up, then out of the window to
# its left, where the button is released.
press_x=$((left + surface_left + surface_width / 2)) press_y=$((top + surface_top + surface_height / 2))
xdotool mousemove --sync "$press_x" "$press_y" mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove --sync $((press_x + 5 * step)) $((press_y - 8 * step))
done
release_x=$((left - 60)) release_y=$((press_y - 48))
xdotool mousemove --sync "$release_x" "$release_y" mouseup 1
longitude=$((longitude + (release_x - press_x) / drag_pixels_per_degree))
latitude=$((latitude + (release_y - press_y) / drag_pixels_per_degree))
expect_picture "drag ending outside the window"

# Moving the pointer back with no button held turns nothing; the window is
# given the time to have turned, were it to.
xdotool mousemove --sync "$press_x" "$press_y"
sleep 0.5
expect_picture "pointer moved back without a button"

# Wheel up over the latitude bar raises its thumb (and the eye) one degree;
# wheel down over the longitude bar moves its thumb one degree to the left.
xdotool mousemove --sync $((left + latitude_bar_x)) $((top + latitude_bar_y)) click 4
latitude=$((latitude - 1))
expect_picture "wheel up on the latitude bar"
xdotool mousemove --sync $((left + longitude_bar_x)) $((top + longitude_bar_y)) click 5 click 5
longitude=$((longitude - 2))
expect_picture "two notches down on the longitude bar"
