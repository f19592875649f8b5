#!/usr/bin/env bash
# Starts the viewer on a virtual X display, photographs the screen and checks
# that the window shows its first picture: a pale cyan surface with the blue
# truncated icosahedron and its red-hatched common faces.
# Usage: xvfb_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_WINDOW_FACTS
set -euo pipefail

usage="usage: xvfb_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_WINDOW_FACTS"
program=${1:?$usage}
facts_program=${2:?$usage}
caption="正多面体"
# The client area's size and the surface inside it, as the stored layout
# puts them.
# shellcheck source=SCRIPTDIR/support/window_facts.sh
source "$(dirname "$0")/support/window_facts.sh"
read_window_facts "$facts_program"
: "${client_width:?}" "${client_height:?}"
: "${surface_left:?}" "${surface_top:?}" "${surface_width:?}" "${surface_height:?}"
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
# shellcheck source=SCRIPTDIR/support/program_window.sh
source "$(dirname "$0")/support/program_window.sh"
begin_test xvfb_test

start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
started_pids+=("$xvfb_pid")

unset QT_QPA_PLATFORM
"$program" >"$work/app.log" 2>&1 &
started_pids+=("$!")

# The window's client area: its position on the screen and its size.
await_program_window "$caption" "${started_pids[-1]}" "$wait_seconds" || fail "$window_problem"
read_client_area "$window" || fail "xwininfo cannot read the window"
[ "$width" = "$client_width" ] && [ "$height" = "$client_height" ] ||
  fail "client area is ${width}x${height}, not ${client_width}x${client_height}"

# Counts of the surface's pixels of one colour, from ImageMagick's histogram.
count() { awk -v colour="$1" '$3 == colour { sub(":", "", $1); n += $1 } END { print n + 0 }' \
  "$work/histogram"; }

crop="${surface_width}x${surface_height}+$((left + surface_left))+$((top + surface_top))"
area=$((surface_width * surface_height))
cyan=0 blue=0 red=0
for _ in $(seq "$wait_seconds"); do
  sleep 1
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$crop" +repage -format %c histogram:info:- >"$work/histogram"
  cyan=$(count "#C0FFFF") blue=$(count "#0000FF") red=$(count "#FF0000")
  # Most of the surface is background; the figure's outlines and hatching
  # take hundreds of pixels each.
  if [ "$cyan" -gt $((area / 2)) ] && [ "$blue" -gt 500 ] && [ "$red" -gt 200 ]; then
    echo "xvfb_test: surface ${crop}: $cyan pale cyan, $blue blue, $red red pixels"
    exit 0
  fi
done
keep_picture "$work/screen.png" xvfb_test_screen
fail "surface ${crop} shows $cyan pale cyan, $blue blue, $red red pixels of $area" \
  "(screenshot kept as $kept)"
