#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/FloodFillWalk.h"
#include "platform/paint/PixelMarks.h"
#include "platform/paint/Point.h"
#include "platform/paint/Rect.h"
#include "platform/paint/RunsBox.h"

// The region of a flood fill, walked row by row. The region is the
// 4-connected area around the seed of the pixels that, as the bitmap was
// before the walk, have the colour (fsSurface) or have not (fsBorder),
// compared as plain RGB. The walk hands each run of the region's pixels to the
// caller, who paints it. The work stack and the visited marks are kept
// between fills: no allocation per fill once warm.
//
// A region is often looked at before it is painted (is it inside its face?):
// the runs of a region found by rows are kept from the look, and a fill
// from the same seed with the same colour on the same pixels paints them
// without searching again. Whoever changes the pixels in between says so
// (Forget).
class TFloodFill {
 public:
  // Calls paint(y, left, right) once for every run of region pixels, columns
  // left..right of row y, in no particular order, and gives the box of the
  // runs. paint may change the pixels of the run it is given: the walk never
  // looks at them again. Nothing is handed over when the seed lies outside
  // the bitmap or outside the region.
  template <typename TPaint>
  TRect Fill(TBitmap &bitmap, TPoint seed, TColor color, TFillStyle style, TPaint &&paint) {
    const TRegionKey key = KeyOf(bitmap, seed, color, style);
    if (FKept && FKeptKey == key) {
      FKept = false;
      for (const TRowSpan &span : FSpans) paint(span.Y, span.Left, span.Right);
      return SpansBox();
    }
    Forget();
    // The box is gathered apart from the painting: a box in memory that each
    // run widens would be stored and loaded around every run's pixels, which
    // the compiler cannot tell apart from it.
    TRunsBox walked;
    if (WalkFloodFill(FStack, FVisited, FRowSpans ? &FSpans : nullptr, FWideSearch, bitmap, seed,
                      color, style, walked, paint))
      return SpansBox();
    return walked.Box();
  }

  // As Fill, for a visit that paints nothing; a region found by rows is kept
  // for the fill that may follow. Says whether it was.
  template <typename TVisit>
  bool Visit(const TBitmap &bitmap, TPoint seed, TColor color, TFillStyle style, TVisit &&visit) {
    TRunsBox unused;
    FKept = WalkFloodFill(FStack, FVisited, FRowSpans ? &FSpans : nullptr, FWideSearch, bitmap,
                          seed, color, style, unused, visit);
    FKeptKey = KeyOf(bitmap, seed, color, style);
    return FKept;
  }

  // The pixels have changed since the last visit: its region is stale.
  void Forget() { FKept = false; }

  // Whether the walk may search for the ends of runs with the widest
  // vector instructions the processor has (the default), or must use the
  // ones every x86-64 processor has. Both find the same runs; the choice
  // lets each be proven on any machine.
  void SetWideSearch(bool allowed) { FWideSearch = allowed; }
  // Whether a region of a run or a few per row, each touching the row
  // before (a closed convex outline's inside), may be found row by row,
  // without the full walk's marks and stack (the default). Both find the
  // same region; the full walk serves as the reference that proves the
  // rows' walk.
  void SetRowSpans(bool allowed) {
    FRowSpans = allowed;
    Forget();
  }

 private:
  TRect SpansBox() const {
    TRunsBox box;
    for (const TRowSpan &span : FSpans) box.Add(span.Y, span.Left, span.Right);
    return box.Box();
  }

  // What decides a region: the pixels (which bitmap, at which size), the
  // seed and the test.
  struct TRegionKey {
    const std::uint32_t *Pixels;
    int Width;
    int Height;
    TPoint Seed;
    TColor Color;
    TFillStyle Style;

    bool operator==(const TRegionKey &) const = default;
  };

  static TRegionKey KeyOf(const TBitmap &bitmap, TPoint seed, TColor color, TFillStyle style) {
    return {bitmap.IsEmpty() ? nullptr : bitmap.Row(0),
            bitmap.Width(),
            bitmap.Height(),
            seed,
            color & TRegionTest::RgbMask,
            style};
  }

  std::vector<TRowSearch> FStack;
  TPixelMarks FVisited;
  std::vector<TRowSpan> FSpans;
  bool FWideSearch = true;
  bool FRowSpans = true;
  bool FKept = false;
  TRegionKey FKeptKey{};
};
