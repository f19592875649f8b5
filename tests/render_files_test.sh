#!/usr/bin/env bash
# What vorlane-render does to the files around the one it writes: another
# user's link in a shared folder, files the user may not write, interrupts
# during a long picture, a target swapped while it is drawn, names of the
# file system's longest length, the permissions and owner it replaces, and
# outside text in its messages. Runs as root, and as another user (nobody)
# through setpriv.
# Usage: render_files_test.sh PATH_TO_VORLANE_RENDER
set -euo pipefail

render=${1:?usage: render_files_test.sh PATH_TO_VORLANE_RENDER}
# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test render_files_test
export QT_QPA_PLATFORM=offscreen
other_user=nobody
other_group=$(id -gn "$other_user")
# A picture that takes a second or two, long enough to be interrupted.
long_picture=(--size 4096x4096 --zoom 16)
# Its surface's pixels, four bytes each, in kibibytes.
surface_kib=$((4096 * 4096 * 4 / 1024))

[ "$(id -u)" = 0 ] || fail "needs root, to act as another user through setpriv"
chmod 755 "$work"
as_other() {
  HOME="$work" setpriv --reuid="$other_user" --regid="$other_group" --clear-groups -- "$@"
}

# Runs the render tool with the given arguments; keeps its status in
# $status and its stderr in $work/err.
run_render() {
  status=0
  "$@" 2>"$work/err" || status=$?
}

# One line on stderr, the tool's own, and exit status 2.
expect_refused() {
  local what=$1
  [ "$status" = 2 ] || fail "$what: exit status $status, not 2 ($(cat "$work/err"))"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$what: not one line: $(cat -A "$work/err")"
  grep -q '^vorlane-render: ' "$work/err" || fail "$what: $(cat "$work/err")"
}

# Nothing but the given names in the folder: no temporary file left.
expect_only() {
  local folder=$1 what=$2
  shift 2
  local left
  left=$(cd "$folder" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort | tr '\n' ' ')
  [ "$left" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
    fail "$what: the folder holds: $left"
}

# Another user's link in a sticky folder everyone may write in is not
# followed; the user's own link there is, and so is the folder owner's.
shared="$work/shared"
mkdir -m 1777 "$shared"
echo "private" >"$work/private.png"
as_other ln -s "$work/private.png" "$shared/pic.png"
run_render "$render" -o "$shared/pic.png"
expect_refused "another user's link in a shared folder"
grep -q 'another user' "$work/err" || fail "no reason given: $(cat "$work/err")"
[ "$(cat "$work/private.png")" = private ] || fail "the file behind another user's link was replaced"
[ -L "$shared/pic.png" ] || fail "the link was replaced"
ln -s "$work/private.png" "$shared/mine.png"
run_render "$render" -o "$shared/mine.png"
[ "$status" = 0 ] || fail "the user's own link was refused: $(cat "$work/err")"
[ -L "$shared/mine.png" ] && file "$work/private.png" | grep -q 'PNG image' ||
  fail "the user's own link was not followed to its file"
mkdir -m 1777 "$work/other-shared"
chown "$other_user" "$work/other-shared"
echo "private" >"$work/private.png"
as_other ln -s "$work/private.png" "$work/other-shared/pic.png"
run_render "$render" -o "$work/other-shared/pic.png"
[ "$status" = 0 ] || fail "the folder owner's link was refused: $(cat "$work/err")"

# A file the user may not write is refused before anything is drawn, and
# left as it was: a read-only file of the user's own, and root's file in
# the user's folder.
users="$work/users"
mkdir "$users"
chown "$other_user" "$users"
echo "read only" >"$users/mine.png"
chown "$other_user" "$users/mine.png"
chmod 444 "$users/mine.png"
echo "root's" >"$users/roots.png"
chmod 644 "$users/roots.png"
for name in mine.png roots.png; do
  before=$(stat -c '%U %a %s' "$users/$name")
  run_render as_other "$render" -o "$users/$name"
  expect_refused "a file the user may not write ($name)"
  grep -q 'Permission denied' "$work/err" || fail "no reason for $name: $(cat "$work/err")"
  [ "$(stat -c '%U %a %s' "$users/$name")" = "$before" ] || fail "$name was changed"
done
expect_only "$users" "refused files" mine.png roots.png
mkdir "$work/closed"
run_render as_other "$render" -o "$work/closed/new.png"
expect_refused "a new name in a folder the user may not write"

# Replacing keeps the permissions but never the set-user-ID and set-group-ID
# bits, and keeps the owner where the user may give it (root may).
echo "program" >"$users/setuid.png"
chown "$other_user:$other_group" "$users/setuid.png"
chmod 6755 "$users/setuid.png"
run_render "$render" -o "$users/setuid.png"
[ "$status" = 0 ] || fail "replacing a set-user-ID file failed: $(cat "$work/err")"
[ "$(stat -c '%a %U %G' "$users/setuid.png")" = "755 $other_user $other_group" ] ||
  fail "the replaced file is $(stat -c '%a %U %G' "$users/setuid.png")"

# Interrupted at any moment, the tool leaves no temporary file, and the old
# file as it was.
interrupts="$work/interrupts"
mkdir "$interrupts"
for signal in INT TERM HUP KILL; do
  for delay in 0.2 0.6 1.0 1.4; do
    echo "old" >"$interrupts/pic.png"
    # A shell's background job ignores SIGINT unless it is given back.
    env --default-signal=INT "$render" "${long_picture[@]}" -o "$interrupts/pic.png" 2>/dev/null &
    pid=$!
    sleep "$delay"
    kill -s "$signal" "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    expect_only "$interrupts" "SIG$signal after ${delay}s" pic.png
    contents=$(head -c 4 "$interrupts/pic.png" | tr -dc 'a-zA-Z')
    [ "$contents" = old ] || [ "$contents" = PNG ] || fail "SIG$signal left a broken picture"
  done
done

# A name of the file system's longest length (255 bytes) is written.
long_name=$(printf 'a%.0s' $(seq 251)).png
run_render "$render" -o "$work/$long_name"
[ "$status" = 0 ] || fail "a 255-byte name failed: $(cat "$work/err")"

# A FIFO or a link swapped in for the target while the picture is drawn is
# left as it is: the target's kind is checked again before the rename.
swaps="$work/swaps"
mkdir "$swaps"
echo "aside" >"$swaps/aside.png"
# What the tool holds before any surface (a sanitizer's own memory among
# it): the peak of a picture of a few pixels.
/usr/bin/time -f %M -o "$work/small-peak" "$render" --size 16x16 -o "$swaps/small.png" 2>/dev/null
rm "$swaps/small.png"
before_surface_kib=$(tail -n 1 "$work/small-peak")
for swap in fifo link; do
  for attempt in $(seq 5); do
    echo "old" >"$swaps/pic.png"
    "$render" "${long_picture[@]}" -o "$swaps/pic.png" 2>"$work/err" &
    pid=$!
    # The target is checked before the picture's surface is made: once the
    # process holds half the surface's pixels beyond what it held before, the
    # swap comes after the check, however slowly a busy machine starts the
    # tool. The process is held still while the target is swapped, so that
    # the swap comes before its last look at the target however quickly it
    # draws; where it had already written the picture (a busy machine looked
    # at it late), again.
    for _ in $(seq 4000); do
      resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      [ "${resident:-0}" -ge $((before_surface_kib + surface_kib / 2)) ] && break
      sleep 0.005
    done
    kill -s STOP "$pid" 2>/dev/null || true
    if [ "$(head -c 3 "$swaps/pic.png")" = old ]; then break; fi
    kill -s CONT "$pid" 2>/dev/null || true
    wait "$pid" || true
    [ "$attempt" -lt 5 ] || fail "the picture was written before the $swap could be swapped in"
  done
  rm "$swaps/pic.png"
  if [ "$swap" = fifo ]; then mkfifo "$swaps/pic.png"; else ln -s aside.png "$swaps/pic.png"; fi
  kill -s CONT "$pid"
  status=0
  wait "$pid" || status=$?
  expect_refused "a $swap swapped in"
  if [ "$swap" = fifo ]; then
    [ -p "$swaps/pic.png" ] || fail "the FIFO swapped in was replaced"
  else
    [ -L "$swaps/pic.png" ] && [ "$(cat "$swaps/aside.png")" = aside ] ||
      fail "the link swapped in, or its file, was replaced"
  fi
  rm "$swaps/pic.png"
  expect_only "$swaps" "a $swap swapped in" aside.png
done

# Outside text in a message has its control characters escaped: the error
# stays one line and sends no escape sequence to the terminal.
check_escaped() {
  [ "$status" = 2 ] || fail "exit status $status for a control character"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "a control character split the message: $(cat -A "$work/err")"
  ! grep -q $'\e' "$work/err" || fail "an escape reached stderr: $(cat -A "$work/err")"
}
run_render "$render" --background "$(printf 'red\nblue')" -o "$work/x.png"
check_escaped
run_render "$render" -o "$(printf '%s/gone/\e[31mx\ny.png' "$work")"
check_escaped

echo "render_files_test: shared links, unwritable files, interrupts, long names," \
  "swapped targets, permissions and control characters all held"
