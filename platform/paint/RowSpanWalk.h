#pragma once

#include <cstddef>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/Point.h"
#include "platform/paint/RunSearch.h"

// A flood fill's region found without visit marks or a stack, where the
// region holds one run on each of its rows: the inside of a closed convex
// outline, as a hatched face is. Each row's run is searched only within and
// beside the run of the row before, so the cost follows the region's rows
// and the pixels read at vector speed, not a walk of every pixel with its
// marks. Where the region is of any other shape the walk says so before
// anything is painted, and the full walk takes over.

// The run of row Y, columns Left..Right.
struct TRowSpan {
  int Y;
  int Left;
  int Right;
};

// The region of the fill as one run per row, found row by row from the
// seed's run upward and then downward. Moving from row y to the next row n,
// whose run [Left, Right] is known for y:
// - the region pixels of n within [Left, Right] must form one interval (or
//   none: the region ends there); two intervals mean two runs on n;
// - that interval widened to a whole run of n, its widened parts must lie
//   over pixels of y outside the region: else the region reaches back to y
//   past y's run, so y holds a second run.
// Every run then has its 4-neighbours in the region within the runs found,
// and the runs together are the region exactly.
template <typename TSearch>
class TRowSpanWalk {
 public:
  TRowSpanWalk(std::vector<TRowSpan> &spans, const TBitmap &bitmap, TRegionTest test)
      : FSpans(spans),
        FPixels(bitmap.Row(0)),
        FStride(bitmap.Stride()),
        FWidth(bitmap.Width()),
        FHeight(bitmap.Height()),
        FTest(test) {}

  // Whether the region around the seed (a pixel of it) is one run per row;
  // its runs are then in the spans, in no particular order.
  [[gnu::always_inline]] bool Find(TPoint seed) {
    FSpans.clear();
    const std::uint32_t *const row = Row(seed.Y);
    const TRowSpan first{seed.Y, TSearch::FindLeft(row, seed.X - 1, 0, FTest, false) + 1,
                         TSearch::FindRight(row, seed.X + 1, FWidth, FTest, false) - 1};
    FSpans.push_back(first);
    return Follow(first, -1) && Follow(first, 1);
  }

 private:
  const std::uint32_t *Row(int y) const {
    return FPixels + static_cast<std::ptrdiff_t>(y) * FStride;
  }

  // The runs from `from` on in the direction, one row at a time.
  [[gnu::always_inline]] bool Follow(TRowSpan from, int direction) {
    TRowSpan span = from;
    for (int y = from.Y + direction; y >= 0 && y < FHeight; y += direction) {
      const std::uint32_t *const row = Row(y);
      const int first = TSearch::FindRight(row, span.Left, span.Right + 1, FTest, true);
      if (first > span.Right) return true;  // the region ends on the row before
      const int end = TSearch::FindRight(row, first + 1, span.Right + 1, FTest, false);
      if (end <= span.Right &&
          TSearch::FindRight(row, end + 1, span.Right + 1, FTest, true) <= span.Right)
        return false;  // two runs on this row
      const int left =
          first == span.Left ? TSearch::FindLeft(row, first - 1, 0, FTest, false) + 1 : first;
      const int right =
          end > span.Right ? TSearch::FindRight(row, end, FWidth, FTest, false) - 1 : end - 1;
      const std::uint32_t *const before = Row(y - direction);
      if (left < span.Left && TSearch::FindRight(before, left, span.Left, FTest, true) < span.Left)
        return false;  // the region reaches back past the run before, on its left
      if (right > span.Right &&
          TSearch::FindRight(before, span.Right + 1, right + 1, FTest, true) <= right)
        return false;  // and on its right
      span = TRowSpan{y, left, right};
      FSpans.push_back(span);
    }
    return true;
  }

  std::vector<TRowSpan> &FSpans;
  const std::uint32_t *const FPixels;
  const std::ptrdiff_t FStride;
  const int FWidth;
  const int FHeight;
  const TRegionTest FTest;
};
