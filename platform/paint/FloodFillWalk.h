#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/PixelMarks.h"
#include "platform/paint/Point.h"
#include "platform/paint/RowSpanWalk.h"
#include "platform/paint/RunSearch.h"
#include "platform/paint/RunsBox.h"
#include "platform/paint/SearchStack.h"
#include "platform/paint/WideRunSearch.h"

// The walk of a flood fill's region, with the caller's painter inlined: a
// call per run would make the compiler keep the walk's state in memory
// across it.

// The bitmap's rows as the walk reads them: the painter's stores of pixels
// could, as far as the compiler knows, change the bitmap's own fields, so
// its pixels and stride are read once, into locals (the painter changes
// pixels, never the bitmap's size).
struct TRows {
  const std::uint32_t *Pixels;
  std::ptrdiff_t Stride;

  const std::uint32_t *Row(int y) const { return Pixels + y * Stride; }
};

// Marks the run visited, hands it over and queues the searches it leads to:
// the rows beside it, the one it came from only past its parent.
template <typename TPaint>
[[gnu::always_inline]] inline void TakeRun(TSearchStack &stack, TPixelMarks::TMarking &marking,
                                           TRunsBox &box, TPaint &paint, int height, int y,
                                           int left, int right, int direction, int parentLeft,
                                           int parentRight) {
  marking.Mark(y, left, right);
  paint(y, left, right);
  box.Add(y, left, right);
  auto search = [&](int row, int from, int to, int towards) {
    if (row >= 0 && row < height) stack.Push({row, from, to, towards, left, right});
  };
  search(y + direction, left, right, direction);
  if (left < parentLeft) search(y - direction, left, parentLeft - 1, -direction);
  if (right > parentRight) search(y - direction, parentRight + 1, right, -direction);
}

// A run is taken whole: it reaches from one pixel outside the region to the
// next, so a run of region pixels is either all visited or not at all, and
// an unvisited pixel still has the colour it had before the walk. Each run
// then searches the row beyond it in the direction it was reached, and the
// row it came from only where it reaches past the run it came from: the rest
// of that row is that run itself. Each row is so scanned about once.
// The run searches, the marks and the queue are inlined into one loop by the
// callers below, the painter's included. Everything the loop reads is held
// in locals (see TRows).
template <typename TSearch, typename TPaint>
[[gnu::always_inline]] inline void WalkRegion(std::vector<TRowSearch> &storage, TPixelMarks &marks,
                                              const TBitmap &bitmap, TPoint seed,
                                              const TRegionTest test, TRunsBox &box,
                                              TPaint &paint) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  const TRows rows{bitmap.Row(0), bitmap.Stride()};
  // The marking is handed back however the walk ends, so that the next fill
  // clears what it marked.
  struct THandBack {
    TPixelMarks &Marks;
    TPixelMarks::TMarking &Marking;
    ~THandBack() { Marks.Finish(Marking); }
  };
  TPixelMarks::TMarking marking = marks.Start(width, height);
  const THandBack handBack{marks, marking};
  TSearchStack stack(storage);
  // Widened in registers, handed out once: see TakeRun's caller.
  TRunsBox runs;

  // The seed's run has no parent; an empty one just past its right end makes
  // it search both rows beside it in full.
  const std::uint32_t *const seedRow = rows.Row(seed.Y);
  const int seedLeft = TSearch::FindLeft(seedRow, seed.X - 1, 0, test, false) + 1;
  const int seedRight = TSearch::FindRight(seedRow, seed.X + 1, width, test, false) - 1;
  TakeRun(stack, marking, runs, paint, height, seed.Y, seedLeft, seedRight, 1, seedRight + 1,
          seedRight);

  while (!stack.IsEmpty()) {
    // Field by field: the entry was just stored so, and a wider load of it
    // would wait for the stores to finish.
    const TRowSearch &top = stack.Pop();
    const int y = top.Y;
    const int searchLeft = top.Left;
    const int searchRight = top.Right;
    const int direction = top.Direction;
    const int parentLeft = top.ParentLeft;
    const int parentRight = top.ParentRight;
    const std::uint32_t *const row = rows.Row(y);
    int x = searchLeft;
    while (x <= searchRight) {
      if (marking.IsMarked(y, x)) {  // a run taken already
        x = marking.SkipMarked(y, x);
        continue;
      }
      if (!test.Fits(row[x])) {
        x = TSearch::FindRight(row, x + 1, searchRight + 1, test, true);
        continue;
      }
      // An unvisited run; only the first one can reach left of the search.
      const int left = x == searchLeft ? TSearch::FindLeft(row, x - 1, 0, test, false) + 1 : x;
      const int right = TSearch::FindRight(row, x + 1, width, test, false) - 1;
      TakeRun(stack, marking, runs, paint, height, y, left, right, direction, parentLeft,
              parentRight);
      x = right + 2;  // the pixel after the run is outside the region
    }
  }
  box = runs;
}

// The region's runs painted from the walk by rows where the region has its
// shape (spans given; see TRowSpanWalk), else from the full walk. Says
// whether the runs were found by rows: the spans then hold them.
template <typename TSearch, typename TPaint>
[[gnu::always_inline]] inline bool FillRegion(std::vector<TRowSearch> &storage, TPixelMarks &marks,
                                              std::vector<TRowSpan> *spans, const TBitmap &bitmap,
                                              TPoint seed, const TRegionTest test, TRunsBox &box,
                                              TPaint &paint) {
  if (spans != nullptr) {
    TRowSpanWalk<TSearch> rowSpans(*spans, bitmap, test);
    if (rowSpans.Find(seed)) {
      for (const TRowSpan &span : *spans) paint(span.Y, span.Left, span.Right);
      return true;
    }
  }
  WalkRegion<TSearch>(storage, marks, bitmap, seed, test, box, paint);
  return false;
}

template <typename TPaint>
[[gnu::flatten]] bool WalkPortable(std::vector<TRowSearch> &storage, TPixelMarks &marks,
                                   std::vector<TRowSpan> *spans, const TBitmap &bitmap, TPoint seed,
                                   TRegionTest test, TRunsBox &box, TPaint &paint) {
  return FillRegion<TPortableSearch>(storage, marks, spans, bitmap, seed, test, box, paint);
}

#if defined(VORLANE_WIDE_RUN_SEARCH)
template <typename TPaint>
[[gnu::target("avx2"), gnu::flatten]] bool WalkAvx2(
    std::vector<TRowSearch> &storage, TPixelMarks &marks, std::vector<TRowSpan> *spans,
    const TBitmap &bitmap, TPoint seed, TRegionTest test, TRunsBox &box, TPaint &paint) {
  return FillRegion<TAvx2Search>(storage, marks, spans, bitmap, seed, test, box, paint);
}
#endif

// Walks the region of the fill from the seed (see TFloodFill::Fill), with
// the AVX2 search where the processor has it and `wide` allows it, and by
// rows alone where `spans` is given and the region allows it (the result
// says so). The choice of search is made once per fill: the processor's
// features are read from memory.
template <typename TPaint>
bool WalkFloodFill(std::vector<TRowSearch> &storage, TPixelMarks &marks,
                   std::vector<TRowSpan> *spans, bool wide, const TBitmap &bitmap, TPoint seed,
                   TColor color, TFillStyle style, TRunsBox &box, TPaint &paint) {
  if (seed.X < 0 || seed.Y < 0 || seed.X >= bitmap.Width() || seed.Y >= bitmap.Height())
    return false;
  const TRegionTest test{ColorToPixel(color) & TRegionTest::RgbMask, style == fsBorder};
  if (!test.Fits(bitmap.Row(seed.Y)[seed.X])) return false;
#if defined(VORLANE_WIDE_RUN_SEARCH)
  if (wide && __builtin_cpu_supports("avx2"))
    return WalkAvx2(storage, marks, spans, bitmap, seed, test, box, paint);
#else
  (void)wide;  // one search only
#endif
  return WalkPortable(storage, marks, spans, bitmap, seed, test, box, paint);
}
