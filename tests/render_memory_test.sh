#!/usr/bin/env bash
# The memory vorlane-render takes for the largest picture it draws, and what
# it says when the system gives it less. Beyond what a small picture takes,
# the peak stays within one and a half times the surface's pixels (the
# surface, the PNG being made, and room for the allocator), whatever the
# background; a picture the memory cannot hold gives one line, exit status 1,
# and no file, neither the picture nor a temporary one.
# Usage: render_memory_test.sh PATH_TO_VORLANE_RENDER
set -euo pipefail

render=${1:?usage: render_memory_test.sh PATH_TO_VORLANE_RENDER}
# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test render_memory_test
# The largest picture: the side limit, the figure as large as it is drawn.
side=4096
largest=(--size "${side}x$side" --zoom 16)
surface_kb=$((side * side * 4 / 1024))

# The peak resident memory of a run that must succeed, in kB.
peak_kb() {
  /usr/bin/time -f %M -o "$work/time" "$render" "$@" 2>"$work/err" ||
    fail "vorlane-render $*: $(cat "$work/err")"
  cat "$work/time"
}

small=$(peak_kb --size 64x64 -o "$work/small.png")
# The stored pale cyan, an opaque background of another colour, and a
# transparent one.
for background in "" white none; do
  chosen=()
  [ -n "$background" ] && chosen=(--background "$background")
  peak=$(peak_kb "${largest[@]}" "${chosen[@]}" -o "$work/large.png")
  [ "$(identify -format '%wx%h' "$work/large.png")" = "${side}x$side" ] ||
    fail "the largest picture is $(identify -format '%wx%h' "$work/large.png")"
  more=$((peak - small))
  echo "render_memory_test: background ${background:-stored}: $more kB beyond a small picture's" \
    "$small kB, for a surface of $surface_kb kB"
  [ $((more * 2)) -le $((surface_kb * 3)) ] ||
    fail "background ${background:-stored}: $more kB beyond a small picture's, more than" \
      "one and a half surfaces ($surface_kb kB each)"
done

# The least address space, in steps of 16 MB, in which the small picture is
# drawn; the largest picture's surface alone is four such steps.
step_kb=16384
limit_kb=$((64 * 1024))
until (ulimit -v "$limit_kb" && "$render" --size 64x64 -o "$work/small.png") 2>/dev/null; do
  limit_kb=$((limit_kb + step_kb))
  [ "$limit_kb" -le $((8 * 1024 * 1024)) ] || fail "the small picture is not drawn in 8 GB"
done
mkdir "$work/out"
status=0
(ulimit -v "$limit_kb" && exec "$render" "${largest[@]}" -o "$work/out/large.png") \
  2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "out of memory: exit status $status, not 1 ($(cat "$work/err"))"
[ "$(wc -l <"$work/err")" = 1 ] || fail "out of memory: not one line: $(cat -A "$work/err")"
grep -q '^vorlane-render: out of memory; ' "$work/err" || fail "out of memory: $(cat "$work/err")"
[ -z "$(ls -A "$work/out")" ] || fail "out of memory: files left: $(ls -A "$work/out")"
echo "render_memory_test: in $((limit_kb / 1024)) MB of address space: $(cat "$work/err")"
