#!/usr/bin/env bash
# Every option a program's --help lists is in its manual page, and every
# option the manual page lists is in --help, so that the two cannot drift.
# Usage: help_man_test.sh PROGRAM MANUAL_PAGE [PROGRAM MANUAL_PAGE]...
set -euo pipefail

[ $# -ge 2 ] && [ $(($# % 2)) = 0 ] ||
  { echo "usage: help_man_test.sh PROGRAM MANUAL_PAGE..." >&2; exit 2; }

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test help_man_test

# The options of --help: the option table's lines ("  -o, --output FILE")
# and a list of options running on from a line's start ("-platform name, …").
help_options() {
  "$1" --help |
    grep -E '^(  )?-' |
    sed -E 's/  +[^-].*$//' |
    grep -oE '(^|[ ,] *)-{1,2}[a-z][a-z-]*' |
    grep -oE -- '-{1,2}[a-z][a-z-]*' |
    sort -u
}

# The options of the manual page's OPTIONS section, as its bold words give
# them (\-\-name).
man_options() {
  sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$1" |
    grep -E '^\.(B|BI|BR) ' |
    grep -oE '(\\-){1,2}[a-z]([a-z]|\\-)*' |
    sed 's/\\//g' |
    sort -u
}

while [ $# -gt 0 ]; do
  program=$1 page=$2
  shift 2
  name=$(basename "$program")
  help_options "$program" >"$work/help"
  man_options "$page" >"$work/man"
  [ -s "$work/help" ] || fail "$name: --help lists no option"
  only_help=$(comm -23 "$work/help" "$work/man" | tr '\n' ' ')
  only_man=$(comm -13 "$work/help" "$work/man" | tr '\n' ' ')
  [ -z "$only_help" ] || fail "$name: --help lists what the manual page lacks: $only_help"
  [ -z "$only_man" ] || fail "$name: the manual page lists what --help lacks: $only_man"
  echo "help_man_test: $name: $(wc -l <"$work/help") options, the same in both"
done
