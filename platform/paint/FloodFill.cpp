#include "platform/paint/FloodFill.h"

#include <algorithm>

#include "platform/paint/BrushPattern.h"
#include "platform/paint/PaintSpan.h"

namespace {

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;

}  // namespace

void TFloodFill::Fill(TBitmap &bitmap, int x, int y, TColor color, TFillStyle style,
                      TColor brushColor, TBrushStyle brushStyle) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  if (brushStyle == bsClear) return;  // paints nothing wherever the region lies

  auto rowOf = [&bitmap](int row) { return bitmap.Row(row); };

  const std::uint32_t key = ColorToPixel(color) & RgbMask;
  const bool border = style == fsBorder;
  // Whether a pixel, as it was before the fill, belongs to the region.
  auto fits = [key, border](std::uint32_t pixel) { return ((pixel & RgbMask) == key) != border; };
  if (!fits(rowOf(y)[x])) return;

  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (FMarks.size() != pixelCount) {
    FMarks.assign(pixelCount, 0);
    FGeneration = 0;
  }
  if (++FGeneration == 0) {
    std::fill(FMarks.begin(), FMarks.end(), std::uint8_t{0});
    FGeneration = 1;
  }
  const std::uint8_t generation = FGeneration;
  std::uint8_t *const marks = FMarks.data();

  const std::uint32_t brush = ColorToPixel(brushColor);
  const TBrushPattern pattern = TBrushPattern::Of(brushStyle);

  // A pixel is judged once, when first reached, and painted only once it is
  // marked visited; marked pixels are never judged again, so every judgement
  // sees the pixel as it was before the fill.
  auto open = [&](const std::uint8_t *rowMarks, const std::uint32_t *row, int column) {
    return rowMarks[column] != generation && fits(row[column]);
  };
  auto take = [&](std::uint8_t *rowMarks, std::uint32_t *row, int rowIndex, int left, int right) {
    std::fill(rowMarks + left, rowMarks + right + 1, generation);
    PaintBrushSpan(row, rowIndex, left, right, brush, brushStyle, pattern);
    FStack.push_back({left, right, rowIndex});
  };

  FStack.clear();
  {
    std::uint32_t *const row = rowOf(y);
    std::uint8_t *const rowMarks = marks + static_cast<std::size_t>(y) * width;
    int left = x;
    while (left > 0 && open(rowMarks, row, left - 1)) --left;
    int right = x;
    while (right < width - 1 && open(rowMarks, row, right + 1)) ++right;
    take(rowMarks, row, y, left, right);
  }

  // Each span searches the rows above and below it for runs of open pixels;
  // a run may reach past the span on either side.
  while (!FStack.empty()) {
    const TSpan span = FStack.back();
    FStack.pop_back();
    for (int next = span.Y - 1; next <= span.Y + 1; next += 2) {
      if (next < 0 || next >= height) continue;
      std::uint32_t *const row = rowOf(next);
      std::uint8_t *const rowMarks = marks + static_cast<std::size_t>(next) * width;
      int column = span.Left;
      while (column <= span.Right) {
        if (!open(rowMarks, row, column)) {
          ++column;
          continue;
        }
        int left = column;
        if (left == span.Left) {
          while (left > 0 && open(rowMarks, row, left - 1)) --left;
        }
        while (column < width - 1 && open(rowMarks, row, column + 1)) ++column;
        take(rowMarks, row, next, left, column);
        column += 2;  // the pixel after the run is closed
      }
    }
  }
}
