#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/Point.h"
#include "platform/paint/RunSearch.h"

// A flood fill's region found without visit marks or a stack, where each of
// its rows holds a run or a few, every one of them touching a run of the row
// before it (counted from the seed's row): the inside of a closed convex
// outline, as a hatched face is, has one run per row, and two where a pixel
// of the outline stands into it at a corner or a speck of the border's colour
// splits a row. Each row's runs are searched only within and beside the runs
// of the row before, so the cost follows the region's rows and the pixels
// read at vector speed, not a walk of every pixel with its marks. Where the
// region is of any other shape the walk says so before anything is painted,
// and the full walk takes over.

// The run of row Y, columns Left..Right.
struct TRowSpan {
  int Y;
  int Left;
  int Right;
};

// The region of the fill as runs row by row, found from the seed's run
// upward and then downward. Moving from row y, whose runs are known, to the
// next row n:
// - the runs of n are those holding a region pixel beside (in the columns
//   of) a run of y, each widened to its whole length;
// - where a run of n reaches over a pixel of y in the region that lies in
//   none of y's known runs, the region reaches back to y there: y holds a
//   run not found, and the walk gives up.
// A run of n beside no run of y is left out. Every run found has its
// 4-neighbours in the region within the runs found (its row's ends by its
// widening, the next row by the search, the row before by the check), so a
// region pixel not found is reached from none of them: when the walk ends
// without giving up, the runs together are the region exactly.
template <typename TSearch>
class TRowSpanWalk {
 public:
  // The most runs a row may hold; past them the full walk takes over.
  static constexpr int MostRuns = 4;

  TRowSpanWalk(std::vector<TRowSpan> &spans, const TBitmap &bitmap, TRegionTest test)
      : FSpans(spans),
        FPixels(bitmap.Row(0)),
        FStride(bitmap.Stride()),
        FWidth(bitmap.Width()),
        FHeight(bitmap.Height()),
        FTest(test) {}

  // Whether the region around the seed (a pixel of it) has the shape above;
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
  struct TRun {
    int Left;
    int Right;
  };
  // A row's runs, left to right.
  struct TRuns {
    TRun Runs[MostRuns];
    int Count = 0;

    void Add(TRun run) { Runs[Count++] = run; }
    bool IsFull() const { return Count == MostRuns; }
  };

  const std::uint32_t *Row(int y) const {
    return FPixels + static_cast<std::ptrdiff_t>(y) * FStride;
  }

  // The runs from the seed's run on in the direction, one row at a time. A
  // row of one run is followed as such, the common case; from the first row
  // of more, the rows' runs are followed as a list.
  [[gnu::always_inline]] bool Follow(TRowSpan from, int direction) {
    TRowSpan span = from;
    for (int y = from.Y + direction; y >= 0 && y < FHeight; y += direction) {
      const std::uint32_t *const row = Row(y);
      switch (QuickRow(row, Row(y - direction), span)) {
        case TQuickRow::Found:
          span.Y = y;
          FSpans.push_back(span);
          continue;
        case TQuickRow::ReachesBack:
          return false;
        case TQuickRow::Other:
          break;
      }
      const int first = TSearch::FindRight(row, span.Left, span.Right + 1, FTest, true);
      if (first > span.Right) return true;  // the region ends on the row before
      const int end = TSearch::FindRight(row, first + 1, span.Right + 1, FTest, false);
      if (end <= span.Right &&
          TSearch::FindRight(row, end + 1, span.Right + 1, FTest, true) <= span.Right) {
        TRuns before;
        before.Add({span.Left, span.Right});
        return FollowRuns(before, span.Y, direction);  // two runs on this row
      }
      const int left =
          first == span.Left ? TSearch::FindLeft(row, first - 1, 0, FTest, false) + 1 : first;
      const int right =
          end > span.Right ? TSearch::FindRight(row, end, FWidth, FTest, false) - 1 : end - 1;
      const std::uint32_t *const before = Row(y - direction);
      if (left < span.Left && HasRegionPixel(before, left, span.Left - 1))
        return false;  // the region reaches back past the run before, on its left
      if (right > span.Right && HasRegionPixel(before, span.Right + 1, right))
        return false;  // and on its right
      span = TRowSpan{y, left, right};
      FSpans.push_back(span);
    }
    return true;
  }

  // What QuickRow made of a row.
  enum class TQuickRow {
    Found,        // the row's run, as Follow's general step finds it
    ReachesBack,  // the run reaches past the one before onto its row's region
    Other,        // a row of another shape: Follow's general step takes it
  };

  // The row's run beside the run of the row before (span, on row `before`),
  // found from the groups of RegionGroup pixels at span's ends and one look
  // over the inside between them, where the row has the common shape of a
  // wide face's inside: its run begins in span's first group, holds every
  // pixel from there to span's last group, ends within that group or the one
  // after it, begins at most a group before span, and is the only run in
  // span's columns. So found, a row takes a few loads and bit counts rather
  // than a search for each end and each check; a row of any other shape is
  // Other. On Found, span is the row's run (its Y left as it was).
  [[gnu::always_inline]] TQuickRow QuickRow(const std::uint32_t *row, const std::uint32_t *before,
                                            TRowSpan &span) const {
    constexpr int G = RegionGroup;
    constexpr std::uint32_t All = RegionGroupBits;
    const int left = span.Left;
    const int right = span.Right;
    // The groups before span and after it lie in the row, and the two at
    // its ends do not overlap.
    if (left < G || right + G >= FWidth || right - left + 1 < 2 * G + 1) return TQuickRow::Other;
    const std::uint32_t head = TSearch::RegionBits(row + left, FTest);
    if (head == 0) return TQuickRow::Other;
    const int firstAt = std::countr_zero(head);
    if ((~head & All) >> firstAt != 0) return TQuickRow::Other;  // the run ends in the head
    const int tailFrom = right - G + 1;
    if (TSearch::AnyOutside(row, left + G, tailFrom, FTest)) return TQuickRow::Other;
    const std::uint32_t tail = TSearch::RegionBits(row + tailFrom, FTest);
    int runRight = 0;
    if (const std::uint32_t outside = ~tail & All; outside != 0) {
      const int endAt = std::countr_zero(outside);
      if (tail >> endAt != 0) return TQuickRow::Other;  // a second run before span's end
      runRight = tailFrom + endAt - 1;
    } else {
      const std::uint32_t past = ~TSearch::RegionBits(row + right + 1, FTest) & All;
      if (past == 0) return TQuickRow::Other;  // the run reaches further
      runRight = right + std::countr_zero(past);
    }
    int runLeft = left + firstAt;
    if (firstAt == 0) {
      const std::uint32_t outsideBefore = ~TSearch::RegionBits(row + left - G, FTest) & All;
      if (outsideBefore == 0) return TQuickRow::Other;  // the run reaches further
      runLeft = left - G + std::bit_width(outsideBefore);
    }
    // Where the run reaches past span, the row before must hold no region
    // pixel in those columns: the bits of runLeft .. left - 1 of the group
    // before span, and of right + 1 .. runRight of the group after it.
    if (runLeft < left) {
      const std::uint32_t reached = All << (runLeft - (left - G)) & All;
      if ((TSearch::RegionBits(before + left - G, FTest) & reached) != 0)
        return TQuickRow::ReachesBack;
    }
    if (runRight > right) {
      const std::uint32_t reached = All >> (G - (runRight - right));
      if ((TSearch::RegionBits(before + right + 1, FTest) & reached) != 0)
        return TQuickRow::ReachesBack;
    }
    span.Left = runLeft;
    span.Right = runRight;
    return TQuickRow::Found;
  }

  // As Follow, from a row of known runs on.
  bool FollowRuns(const TRuns &from, int fromY, int direction) {
    TRuns before = from;
    for (int y = fromY + direction; y >= 0 && y < FHeight; y += direction) {
      TRuns runs;
      if (!RunsBeside(Row(y), before, runs)) return false;
      if (runs.Count == 0) return true;  // the region ends on the row before
      if (!StaysBeside(Row(y - direction), before, runs)) return false;
      for (int i = 0; i < runs.Count; ++i)
        FSpans.push_back({y, runs.Runs[i].Left, runs.Runs[i].Right});
      before = runs;
    }
    return true;
  }

  // The runs of the row that hold a region pixel in the columns of a run
  // before, whole; false if there are more than a row may hold.
  [[gnu::always_inline]] bool RunsBeside(const std::uint32_t *row, const TRuns &before,
                                         TRuns &runs) const {
    // Columns left of `from` lie in a run found already or outside the region.
    int from = 0;
    for (int i = 0; i < before.Count; ++i) {
      const TRun over = before.Runs[i];
      for (int x = std::max(over.Left, from); x <= over.Right;) {
        const int first = TSearch::FindRight(row, x, over.Right + 1, FTest, true);
        if (first > over.Right) break;
        if (runs.IsFull()) return false;
        // Only a run from the first column over can reach further left: any
        // other has a pixel outside the region just before it.
        const int left =
            first == over.Left ? TSearch::FindLeft(row, first - 1, 0, FTest, false) + 1 : first;
        const int right = TSearch::FindRight(row, first + 1, FWidth, FTest, false) - 1;
        runs.Add({left, right});
        from = right + 2;  // the pixel after the run is outside the region
        x = from;
      }
    }
    return true;
  }

  // Whether the runs reach over no region pixel of the row before outside
  // that row's runs.
  [[gnu::always_inline]] bool StaysBeside(const std::uint32_t *rowBefore, const TRuns &before,
                                          const TRuns &runs) const {
    for (int i = 0; i < runs.Count; ++i) {
      const TRun run = runs.Runs[i];
      int uncovered = run.Left;  // the first column not yet looked at
      for (int j = 0; j < before.Count && before.Runs[j].Left <= run.Right; ++j) {
        const TRun known = before.Runs[j];
        if (known.Right < uncovered) continue;
        if (known.Left > uncovered && HasRegionPixel(rowBefore, uncovered, known.Left - 1))
          return false;
        uncovered = known.Right + 1;
      }
      if (uncovered <= run.Right && HasRegionPixel(rowBefore, uncovered, run.Right)) return false;
    }
    return true;
  }

  // Whether a pixel of columns left..right of the row lies in the region.
  bool HasRegionPixel(const std::uint32_t *row, int left, int right) const {
    return TSearch::FindRight(row, left, right + 1, FTest, true) <= right;
  }

  std::vector<TRowSpan> &FSpans;
  const std::uint32_t *const FPixels;
  const std::ptrdiff_t FStride;
  const int FWidth;
  const int FHeight;
  const TRegionTest FTest;
};
