#!/usr/bin/env bash
# The English translation kept in app/vorlane_en.ts has every text the
# program's sources mark for translation: lupdate, run on a copy, finds no
# new one (a text left out would show in Japanese in the English window).
# Usage: translation_complete_test.sh SOURCE_DIR LUPDATE
set -euo pipefail

source_dir=${1:?usage: translation_complete_test.sh SOURCE_DIR LUPDATE}
lupdate=${2:?usage: translation_complete_test.sh SOURCE_DIR LUPDATE}

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test translation_complete_test

cp "$source_dir/app/vorlane_en.ts" "$work/vorlane_en.ts"
# The sources app/CMakeLists.txt gives lupdate: the program's and the nets'
# names of the figures.
"$lupdate" "$source_dir"/app/*.cpp "$source_dir"/app/*.h "$source_dir/net/Figure.cpp" \
  -locations none -ts "$work/vorlane_en.ts" >"$work/lupdate.log" 2>&1 ||
  fail "lupdate failed: $(cat "$work/lupdate.log")"
summary=$(grep -E 'Found [0-9]+ source text' "$work/lupdate.log") ||
  fail "lupdate said nothing of the texts: $(cat "$work/lupdate.log")"
new=$(sed -E 's/.*\(([0-9]+) new.*/\1/' <<<"$summary")
[ "$new" = 0 ] || fail "$new text(s) not in app/vorlane_en.ts; run cmake --build build --target update_translations and translate them: $summary"
grep -q 'type="unfinished"' "$work/vorlane_en.ts" &&
  fail "unfinished translations in app/vorlane_en.ts"
echo "translation_complete_test:$summary"
