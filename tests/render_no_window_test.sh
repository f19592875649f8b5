#!/usr/bin/env bash
# vorlane-render opens no window: on a virtual X display, xev watches every
# window made at the top of the screen while vorlane-render writes a PNG, an
# SVG and a PDF, and sees none. The same watch does see the viewer's window,
# so a window would not go unnoticed.
# Usage: render_no_window_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER
set -euo pipefail

usage="usage: render_no_window_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER"
viewer=${1:?$usage}
render=${2:?$usage}
caption="正多面体"
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
# shellcheck source=SCRIPTDIR/support/program_window.sh
source "$(dirname "$0")/support/program_window.sh"
begin_test render_no_window_test

start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
started_pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM

# Every window made as a child of the screen's root, as xev reports it.
watch_root() {
  xev -root -event substructure >"$1" 2>&1 &
  started_pids+=("$!")
  sleep 0.5  # xev has selected the events before anything runs
}
created() { grep -c CreateNotify "$1" || true; }

watch_root "$work/render.events"
for output in picture.png picture.svg picture.pdf; do
  "$render" --zoom 2 -o "$work/$output" 2>"$work/app.log" ||
    fail "vorlane-render failed to write $output"
  [ -s "$work/$output" ] || fail "vorlane-render wrote no $output"
done
sleep 0.5
[ "$(created "$work/render.events")" -eq 0 ] ||
  fail "vorlane-render made a window: $(grep -A2 CreateNotify "$work/render.events" | head -n3)"

# The watch sees a window when one is made: the viewer's.
watch_root "$work/viewer.events"
"$viewer" >"$work/app.log" 2>&1 &
started_pids+=("$!")
await_program_window "$caption" "${started_pids[-1]}" "$wait_seconds" || fail "$window_problem"
[ "$(created "$work/viewer.events")" -gt 0 ] || fail "the watch missed the viewer's window"
echo "render_no_window_test: no window while vorlane-render drew three pictures;" \
  "the viewer's window was seen"
