#!/usr/bin/env bash
# The programs build without the test and benchmark libraries: a fresh
# configuration with tests and benchmark off, which may not find GoogleTest
# nor Google Benchmark, still generates the build of vorlane and
# vorlane-render, and nothing in it names either library.
# Usage: programs_alone_test.sh SOURCE_DIR
set -euo pipefail

source=${1:?usage: programs_alone_test.sh SOURCE_DIR}
# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test programs_alone_test

cmake -S "$source" -B "$work" -G Ninja -DVORLANE_TESTS=OFF -DVORLANE_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  >"$work.log" 2>&1 || { cat "$work.log" >&2; rm -f "$work.log"; fail "configuration failed"; }
rm -f "$work.log"
targets=$(ninja -C "$work" -t targets all)
for program in app/vorlane tools/vorlane-render; do
  grep -q "^$program:" <<<"$targets" || fail "no build of $program"
done
if grep -Eil 'gtest|gmock|benchmark' "$work/build.ninja" "$work"/CMakeFiles/rules.ninja; then
  fail "the build still names a test or benchmark library"
fi
echo "programs_alone_test: vorlane and vorlane-render build without GoogleTest and Benchmark"
