#!/usr/bin/env bash
# Starts the viewer on a virtual X display, presses Ctrl+C in its window and
# reads the clipboard back as another program would (xclip): the image must
# be the window's picture pixel for pixel, which vorlane-render draws for the
# same (first) view; and the vector picture beside it (image/svg+xml),
# drawn by rsvg-convert, must be vorlane-render's SVG drawn the same way.
# Usage: clipboard_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER
set -euo pipefail

usage="usage: clipboard_test.sh PATH_TO_VORLANE PATH_TO_VORLANE_RENDER"
program=${1:?$usage}
render=${2:?$usage}
caption="正多面体"
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
# shellcheck source=SCRIPTDIR/support/program_window.sh
source "$(dirname "$0")/support/program_window.sh"
begin_test clipboard_test

start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
started_pids+=("$xvfb_pid")

unset QT_QPA_PLATFORM QT_SCALE_FACTOR
"$program" >"$work/app.log" 2>&1 &
started_pids+=("$!")
await_program_window "$caption" "${started_pids[-1]}" "$wait_seconds" || fail "$window_problem"

# The expected picture needs no screen; drawn offscreen, the tool does not
# touch the session's bus either.
QT_QPA_PLATFORM=offscreen "$render" -o "$work/expected.png" >/dev/null 2>&1 ||
  fail "vorlane-render failed"

# The first picture comes with the first tick; the key is tried until the
# clipboard holds an image.
for _ in $(seq "$wait_seconds"); do
  sleep 1
  xdotool windowfocus --sync "$window" key ctrl+c
  if xclip -selection clipboard -t image/png -o >"$work/clipboard.png" 2>/dev/null &&
    [ -s "$work/clipboard.png" ]; then
    break
  fi
done
[ -s "$work/clipboard.png" ] || fail "Ctrl+C put no image on the clipboard"

differing=$(compare -metric AE "$work/expected.png" "$work/clipboard.png" null: 2>&1 || true)
size=$(identify -format '%wx%h' "$work/clipboard.png")
[ "$differing" = "0" ] ||
  fail "the clipboard's ${size} image differs from the picture in $differing pixels"

xclip -selection clipboard -t TARGETS -o >"$work/targets" 2>/dev/null ||
  fail "the clipboard lists no targets"
grep -qx 'image/svg+xml' "$work/targets" ||
  fail "the clipboard offers no SVG: $(tr '\n' ' ' <"$work/targets")"
xclip -selection clipboard -t image/svg+xml -o >"$work/clipboard.svg" ||
  fail "the clipboard's SVG could not be read"
QT_QPA_PLATFORM=offscreen "$render" -o "$work/expected.svg" >/dev/null 2>&1 ||
  fail "vorlane-render failed on the SVG"
rsvg-convert "$work/clipboard.svg" -o "$work/clipboard-svg.png" ||
  fail "rsvg-convert cannot draw the clipboard's SVG"
rsvg-convert "$work/expected.svg" -o "$work/expected-svg.png"
svg_size=$(identify -format '%wx%h' "$work/clipboard-svg.png")
[ "$svg_size" = "$size" ] || fail "the clipboard's SVG is $svg_size, not $size"
differing=$(compare -metric AE "$work/expected-svg.png" "$work/clipboard-svg.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the clipboard's SVG differs from vorlane-render's in $differing pixels"
echo "clipboard_test: the clipboard holds the ${size} picture, pixel for pixel, and its SVG"
