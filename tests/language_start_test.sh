#!/usr/bin/env bash
# The real program on a virtual X display, started as users start it: the
# language of its window (read from its caption on the X server) is Japanese
# whatever the locale, English with --lang en, the one the menu remembered
# otherwise, and --lang wins over the remembered one for its run.
# Usage: language_start_test.sh PATH_TO_VORLANE
set -euo pipefail

program=${1:?usage: language_start_test.sh PATH_TO_VORLANE}
wait_seconds=20

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
# shellcheck source=SCRIPTDIR/support/virtual_display.sh
source "$(dirname "$0")/support/virtual_display.sh"
begin_test language_start_test

start_virtual_display "$work" "$wait_seconds" || fail "no virtual display"
started_pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM
# Xvfb starts afresh whenever its last client leaves, and refuses clients
# meanwhile: a client of the test's own stays connected between the cases.
xprop -root -spy >/dev/null 2>&1 &
started_pids+=("$!")

# shown_caption PID waits for the program's window and prints its caption as
# the window manager reads it (_NET_WM_NAME, UTF-8: a locale that the C
# library lacks leaves the older WM_NAME unreadable).
shown_caption() {
  local pid=$1 id
  for _ in $(seq $((wait_seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || return 1
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      xdotool getwindowname "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

# Each case: its name, the locale, the remembered language ("" for none),
# the arguments and the caption the window must show.
cases=(
  "default|C.UTF-8|||正多面体"
  "english-locale|en_US.UTF-8|||正多面体"
  "english-locale-remembered-nothing-else|en_US.UTF-8|fr||正多面体"
  "asked-english|C.UTF-8||--lang en|Regular Polyhedra"
  "asked-english-with-equals|ja_JP.UTF-8||--lang=en|Regular Polyhedra"
  "remembered-english|C.UTF-8|en||Regular Polyhedra"
  "asked-japanese-over-remembered|en_US.UTF-8|en|--lang ja|正多面体"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name locale remembered arguments caption <<<"$case"
  config="$work/config-$name"
  mkdir -p "$config/vorlane"
  [ -z "$remembered" ] ||
    printf '[interface]\nlanguage=%s\n' "$remembered" >"$config/vorlane/vorlane.conf"
  # shellcheck disable=SC2086 # the arguments split into words
  env -u LC_ALL LANG="$locale" LC_MESSAGES="$locale" XDG_CONFIG_HOME="$config" \
    "$program" $arguments >"$work/app.log" 2>&1 &
  pid=$!
  started_pids+=("$pid")
  shown=$(shown_caption "$pid") || fail "$name: no window showed"
  [ "$shown" = "$caption" ] || fail "$name: the window is captioned \"$shown\", not \"$caption\""
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  unset 'started_pids[-1]'
  # --lang chooses for one run: the remembered choice is left as it was.
  if [ -n "$remembered" ]; then
    grep -qx "language=$remembered" "$config/vorlane/vorlane.conf" ||
      fail "$name: the remembered language changed"
  fi
  echo "language_start_test: $name: \"$caption\""
done
