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

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  local status=$?
  set +e
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "xvfb_test: $*" >&2
  [ -s "$work/app.log" ] && sed 's/^/vorlane: /' "$work/app.log" >&2
  exit 1
}

# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"

unset QT_QPA_PLATFORM
"$program" >"$work/app.log" 2>&1 &
app_pid=$!

# The window's client area: its position on the screen and its size.
window=""
for _ in $(seq $((wait_seconds * 10))); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
  if info=$(xwininfo -name "$caption" 2>/dev/null) && grep -q 'IsViewable' <<<"$info"; then
    window=$info
    break
  fi
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned $caption appeared"
field() { awk -F: -v name="$1" '$1 ~ name { gsub(/ /, "", $2); print $2 }' <<<"$window"; }
left=$(field "Absolute upper-left X") top=$(field "Absolute upper-left Y")
width=$(field "Width") height=$(field "Height")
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
cp "$work/screen.png" "${TMPDIR:-/tmp}/xvfb_test_screen.png" 2>/dev/null || true
fail "surface ${crop} shows $cyan pale cyan, $blue blue, $red red pixels of $area" \
  "(screenshot kept as ${TMPDIR:-/tmp}/xvfb_test_screen.png)"
