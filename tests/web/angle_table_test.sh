#!/usr/bin/env bash
# Every angle the bars make, with its sine and cosine, as the desktop build
# computes it and as the page's module computes it under node: equal, bit
# for bit, line for line.
#
#   angle_table_test.sh DESKTOP_PROGRAM MODULE_SCRIPT
set -euo pipefail
desktop=$("$1")
module=$(node "$2")
if [ "$desktop" != "$module" ]; then
  echo "the module's angles differ from the desktop's:" >&2
  diff <(echo "$desktop") <(echo "$module") | head -20 >&2
  exit 1
fi
echo "$(echo "$desktop" | wc -l) angles, sines and cosines equal in both builds"
