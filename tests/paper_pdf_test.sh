#!/usr/bin/env bash
# vorlane-render --paper: each paper and orientation gives a PDF page of that
# paper's size (pdfinfo), with the picture fitted within the margins, its
# proportions kept and centred, measured on the page drawn by pdftoppm; and
# --caption's line is on the page (pdftotext) under the picture.
# Usage: paper_pdf_test.sh PATH_TO_VORLANE_RENDER
set -euo pipefail

render=${1:?usage: paper_pdf_test.sh PATH_TO_VORLANE_RENDER}

# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test paper_pdf_test
export QT_QPA_PLATFORM=offscreen

# Paper, orientation, and the page in points (ISO 216, JIS P 0138, ANSI),
# width x height, rounded as PDF states them.
papers=(
  "A4 portrait 595x842"
  "a4 landscape 842x595"
  "A3 portrait 842x1191"
  "B4 portrait 729x1032"
  "B5 landscape 729x516"
  "Letter portrait 612x792"
)
margin_points=28.35 # 10 mm
picture_ratio=$(echo "681 / 509" | bc -l)

# The bounding box of the page's non-white pixels at 72 dots per inch
# (one pixel to the point): "left top width height".
picture_box() {
  convert "$1" -fuzz 1% -trim -format '%X %Y %w %h\n' info: | tr -d '+'
}

for row in "${papers[@]}"; do
  read -r paper orientation expected <<<"$row"
  pdf="$work/$paper-$orientation.pdf"
  extra=()
  [ "$orientation" = landscape ] && extra=(--landscape)
  "$render" --paper "$paper" "${extra[@]}" -o "$pdf" 2>/dev/null || fail "$row: not written"
  size=$(pdfinfo "$pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1x\2/p')
  rounded=$(echo "$size" | awk -Fx '{printf "%dx%d", $1 + 0.5, $2 + 0.5}')
  [ "$rounded" = "$expected" ] || fail "$row: the page is $size points"
  [ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "$row: not one page"

  pdftoppm -r 72 -singlefile -png "$pdf" "$work/page"
  read -r left top width height < <(picture_box "$work/page.png")
  page_width=${expected%x*}
  page_height=${expected#*x}
  right=$((page_width - left - width))
  bottom=$((page_height - top - height))
  # Centred (within a point or two of rounding), within the margins, and
  # touching them on the side that bounds it; the proportions kept.
  awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" -v m="$margin_points" \
    -v w="$width" -v h="$height" -v ratio="$picture_ratio" 'BEGIN {
      slack = 2
      if ((l - r) ^ 2 > slack ^ 2 || (t - b) ^ 2 > slack ^ 2) exit 1
      if (l < m - slack || t < m - slack) exit 1
      if ((l - m) ^ 2 > slack ^ 2 && (t - m) ^ 2 > slack ^ 2) exit 1
      if ((w / h - ratio) ^ 2 > 0.01 ^ 2) exit 1
    }' || fail "$row: the picture lies at $left,$top, ${width}x$height, leaving $right right and $bottom below"
done

# The caption: its text on the page, under the picture, the two centred
# together; the picture keeps its proportions above it.
pdf="$work/caption.pdf"
"$render" --solid cube --option dual --latitude -30 --longitude 40 --paper A4 --landscape \
  --caption -o "$pdf" 2>/dev/null || fail "caption: not written"
text=$(pdftotext "$pdf" - | tr -s ' \n\t' ' ')
for part in 正六面体 双対多面体 "経度 40°" "緯度 30°"; do
  [[ "$text" == *"$part"* ]] || fail "caption: '$part' is not on the page: $text"
done
pdftoppm -r 72 -singlefile -png "$pdf" "$work/captioned"
read -r left top width height < <(picture_box "$work/captioned.png")
# The picture alone: its pale cyan background's box.
read -r picture_top picture_height < <(convert "$work/captioned.png" -fill white -fuzz 10% \
  +opaque '#c0ffff' -trim -format '%Y %h\n' info: | tr -d '+')
[ "$((top + height))" -gt "$((picture_top + picture_height + 5))" ] ||
  fail "caption: nothing under the picture"
awk -v w="$width" -v h="$picture_height" -v ratio="$picture_ratio" \
  'BEGIN { exit (w / h - ratio) ^ 2 > 0.01 ^ 2 }' || fail "caption: the picture is ${width}x$picture_height"
bottom=$((595 - top - height))
[ $(((top - bottom) * (top - bottom))) -le 4 ] || fail "caption: not centred ($top above, $bottom below)"

# The wrong uses, each one line and nothing written.
for line in "--paper A5 -o $work/x.pdf" "--paper A4 -o $work/x.png" "--landscape -o $work/x.pdf" \
  "--caption -o $work/x.pdf"; do
  # shellcheck disable=SC2086
  if "$render" $line 2>"$work/err"; then fail "'$line' was accepted"; fi
  [ "$(wc -l <"$work/err")" = 1 ] || fail "'$line': not one line: $(cat "$work/err")"
  [ ! -e "$work/x.pdf" ] && [ ! -e "$work/x.png" ] || fail "'$line' wrote a file"
done
echo "paper_pdf_test: ${#papers[@]} papers and a caption, each page and picture as measured"
