#include "platform/paint/StrokeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/paint/InsideStrokes.h"
#include "platform/paint/LineRuns.h"
#include "platform/paint/PaintSpan.h"

namespace {

using line_runs::Abs;
using line_runs::TBox;

// The largest integer whose square does not exceed value (0 <= value < 2^62).
std::int64_t IntegerSqrt(std::int64_t value) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root > 0 && root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// Half the chord of a disc of diameter width at distance rows from its centre
// (distance <= width / 2): the largest h with 4 * (h*h + distance*distance)
// <= width*width. Every square stays below 2^62 for a 32-bit width.
std::int64_t HalfChord(std::int64_t width, std::int64_t distance) {
  return IntegerSqrt(width * width - 4 * distance * distance) / 2;
}

// Centres further from the bitmap than the radius reach none of its pixels.
TBox CentresBox(const TBitmap &bitmap, std::int64_t radius) {
  return TBox{-radius, -radius, bitmap.Width() - 1 + radius, bitmap.Height() - 1 + radius};
}

// Paints columns left..right of the row with the pen, clipped to the bitmap.
void PaintClipped(TBitmap &bitmap, std::int64_t row, std::int64_t left, std::int64_t right,
                  const TPenSpan &pen) {
  if (row < 0 || row >= bitmap.Height()) return;
  left = std::max<std::int64_t>(left, 0);
  right = std::min<std::int64_t>(right, bitmap.Width() - 1);
  if (left > right) return;
  pen.Paint(bitmap.Row(static_cast<int>(row)) + left, right - left + 1);
}

// Whether every pixel of a stroke of the radius lies in the bitmap: its
// chords reach no further from the line than the radius.
bool StrokeInside(const TBitmap &bitmap, TPoint from, TPoint to, std::int64_t radius) {
  return std::int64_t{std::min(from.X, to.X)} - radius >= 0 &&
         std::int64_t{std::min(from.Y, to.Y)} - radius >= 0 &&
         std::int64_t{std::max(from.X, to.X)} + radius < bitmap.Width() &&
         std::int64_t{std::max(from.Y, to.Y)} + radius < bitmap.Height();
}

// A pen this wide covers a 3 x 3 square around each pixel of its line.
constexpr int SquarePenWidth = 3;

// Pens up to 127 pixels wide are gathered from a ring below; every pen of a
// picture is far narrower.
constexpr std::int64_t GatheredRadius = 63;

// A pen up to GatheredRadius: the runs come in the order the line walks its
// rows, and each row is complete as soon as the run radius rows further on
// has come. It is then gathered from the runs within the radius, kept in a
// small ring, and painted at once. FixedRadius is the pen's radius where it is
// known when compiling, so that gathering a row is a fixed sequence of steps
// with no loop to count (the pens of a picture are narrow and few), or 0 for
// any radius up to GatheredRadius. TChords::Equal says that the disc's chords
// are all as long on every row it covers (a pen 3 pixels wide is a 3 x 3
// square): the line's runs move one way across the rows, so the outermost
// of the runs within the radius are those at its two ends, and a row is
// gathered from those two alone. TStrokePlace::Inside says that the whole
// stroke lies in the bitmap, so that no row needs clipping. Flattened: the walk, the
// gathering and the painting of a row become one loop, with no call per run
// or per row.
enum class TChords { Varying, Equal };
enum class TStrokePlace { MayLeaveBitmap, Inside };

template <std::int64_t FixedRadius, TChords Chords = TChords::Varying,
          TStrokePlace Place = TStrokePlace::MayLeaveBitmap>
[[gnu::flatten]] void GatherWideLine(TBitmap &bitmap, TPoint from, TPoint to, int width,
                                     const TPenSpan &pen) {
  constexpr std::int64_t RingSize = 128;  // a power of two above 2 * GatheredRadius
  static_assert(RingSize > 2 * GatheredRadius && FixedRadius <= GatheredRadius);
  struct TRun {
    std::int64_t First;
    std::int64_t Last;
  };
  const std::int64_t radius = FixedRadius != 0 ? FixedRadius : width / 2;
  std::array<std::int64_t, 2 * GatheredRadius + 1> halfChords;  // by offset -radius .. radius
  for (std::int64_t offset = -radius; offset <= radius; ++offset) {
    halfChords[static_cast<std::size_t>(offset + radius)] = HalfChord(width, Abs(offset));
  }
  std::array<TRun, RingSize> ring;
  std::int64_t runs = 0;
  std::int64_t firstRunRow = 0;
  const std::int64_t direction = to.Y < from.Y ? -1 : 1;  // the walk's way through the rows
  const bool xRising = to.X >= from.X;  // the runs' way across the columns, as the walk goes
  auto runAt = [&](std::int64_t run) -> const TRun & {
    return ring[static_cast<std::size_t>(run & (RingSize - 1))];
  };

  auto paintRow = [&](std::int64_t row, std::int64_t left, std::int64_t right) {
    if constexpr (Place == TStrokePlace::Inside) {
      pen.Paint(bitmap.Row(static_cast<int>(row)) + left, right - left + 1);
    } else {
      PaintClipped(bitmap, row, left, right, pen);
    }
  };

  // Row number `index` counted from the first run's row in the walk's way,
  // near the line's ends, where fewer runs than the whole diameter reach it.
  auto gatherNearEnd = [&](std::int64_t index) {
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    const std::int64_t last = std::min(index + radius, runs - 1);
    for (std::int64_t run = std::max<std::int64_t>(index - radius, 0); run <= last; ++run) {
      const std::int64_t half = halfChords[static_cast<std::size_t>(run - index + radius)];
      left = std::min(left, runAt(run).First - half);
      right = std::max(right, runAt(run).Last + half);
    }
    paintRow(firstRunRow + direction * index, left, right);
  };
  // A row that the runs index - radius .. index + radius all reach.
  auto gatherWhole = [&](std::int64_t index) {
    const std::int64_t firstRun = index - radius;
    if constexpr (Chords == TChords::Equal) {
      const TRun &nearRun = runAt(firstRun);
      const TRun &farRun = runAt(index + radius);
      const std::int64_t half = halfChords[0];
      paintRow(firstRunRow + direction * index, std::min(nearRun.First, farRun.First) - half,
               std::max(nearRun.Last, farRun.Last) + half);
      return;
    }
    // The runs move one way across the rows, and a disc's chord shortens
    // the same on either side of its row: the left end comes from the runs
    // on the side the line comes from on the left, the right end from those
    // on the other side. A run on the far side lies no further out than its
    // mirror on the near side, whose chord is as long.
    const std::int64_t leftFrom = xRising ? 0 : radius;
    const std::int64_t rightFrom = xRising ? radius : 0;
    std::int64_t left =
        runAt(firstRun + leftFrom).First - halfChords[static_cast<std::size_t>(leftFrom)];
    std::int64_t right =
        runAt(firstRun + rightFrom).Last + halfChords[static_cast<std::size_t>(rightFrom)];
    for (std::int64_t offset = 1; offset <= radius; ++offset) {
      const std::int64_t leftOffset = leftFrom + offset;
      const std::int64_t rightOffset = rightFrom + offset;
      left = std::min(left, runAt(firstRun + leftOffset).First -
                                halfChords[static_cast<std::size_t>(leftOffset)]);
      right = std::max(right, runAt(firstRun + rightOffset).Last +
                                  halfChords[static_cast<std::size_t>(rightOffset)]);
    }
    paintRow(firstRunRow + direction * index, left, right);
  };
  WalkLineRuns(from, to, true, CentresBox(bitmap, radius),
               [&](std::int64_t row, std::int64_t first, std::int64_t last) {
                 if (runs == 0) firstRunRow = row;
                 ring[static_cast<std::size_t>(runs & (RingSize - 1))] = {first, last};
                 ++runs;
                 const std::int64_t complete = runs - 1 - radius;
                 if (complete >= radius) {
                   gatherWhole(complete);
                 } else {
                   gatherNearEnd(complete);
                 }
               });
  if (runs == 0) return;
  for (std::int64_t index = runs - radius; index < runs + radius; ++index) gatherNearEnd(index);
}

// A pen of radius FixedRadius with chords that vary, compiled for its
// radius: the pens of a zoomed picture (2 to 13 pixels wide up to zoom 4).
// A stroke wholly in the bitmap, as every stroke of a picture is, is painted
// with no clipping per row.
template <std::int64_t FixedRadius>
void GatherWide(TBitmap &bitmap, TPoint from, TPoint to, int width, const TPenSpan &pen) {
  if (StrokeInside(bitmap, from, to, FixedRadius)) {
    GatherWideLine<FixedRadius, TChords::Varying, TStrokePlace::Inside>(bitmap, from, to, width,
                                                                        pen);
  } else {
    GatherWideLine<FixedRadius>(bitmap, from, to, width, pen);
  }
}

}  // namespace

void TStrokeRaster::Line(TBitmap &bitmap, TPoint from, TPoint to, int width, TColor color,
                         TPenMode mode) {
  if (bitmap.IsEmpty()) return;
  const TPenSpan pen(ColorToPixel(color), mode);
  // Nearly every stroke of a picture takes the walks made for a filling pen
  // of its width, wholly inside the bitmap.
  const bool insideWalks = FInsideWalks && pen.Fills() &&
                           bitmap.Width() <= InsideStrokesLongestSide &&
                           bitmap.Height() <= InsideStrokesLongestSide;
  if (insideWalks && width <= 1 && StrokeInside(bitmap, from, to, 0)) {
    ThinInsideLine(bitmap, from, to, pen.FillPixel());
  } else if (insideWalks && width == SquarePenWidth && StrokeInside(bitmap, from, to, 1)) {
    SquareInsideLine(bitmap, from, to, pen.FillPixel());
  } else if (insideWalks && HasWideInsideWalk(width) && StrokeInside(bitmap, from, to, width / 2)) {
    WideInsideLine(bitmap, from, to, width, pen.FillPixel());
  } else if (width <= 1) {
    ThinLine(bitmap, from, to, pen);
  } else {
    WideLine(bitmap, from, to, width, pen);
  }
}

// Flattened, as a wide line is: no call per run.
[[gnu::flatten]] void TStrokeRaster::ThinLine(TBitmap &bitmap, TPoint from, TPoint to,
                                              const TPenSpan &pen) {
  const TBox box{0, 0, bitmap.Width() - 1, bitmap.Height() - 1};
  WalkLineRuns(from, to, false, box, [&](std::int64_t y, std::int64_t left, std::int64_t right) {
    pen.Paint(bitmap.Row(static_cast<int>(y)) + left, right - left + 1);
  });
}

// A wide stroke is the union of discs, one per pixel of the line. On every
// row the discs' chords form one interval, since the centres move by at
// most one pixel per step, so each row is painted as one span, each pixel
// once. The centres of one row form a run (several for a flat line), and a
// run reaches the rows within the radius by the discs' half chords there.
// The spans are worked out unclipped; clipping each once when painting
// equals clipping every chord.
void TStrokeRaster::WideLine(TBitmap &bitmap, TPoint from, TPoint to, int width,
                             const TPenSpan &pen) {
  const std::int64_t radius = width / 2;
  switch (radius) {
    case 1:
      if (HalfChord(width, 0) != HalfChord(width, radius)) {
        GatherWide<1>(bitmap, from, to, width, pen);
      } else if (StrokeInside(bitmap, from, to, radius)) {
        GatherWideLine<1, TChords::Equal, TStrokePlace::Inside>(bitmap, from, to, width, pen);
      } else {
        GatherWideLine<1, TChords::Equal>(bitmap, from, to, width, pen);
      }
      return;
    case 2:
      GatherWide<2>(bitmap, from, to, width, pen);
      return;
    case 3:
      GatherWide<3>(bitmap, from, to, width, pen);
      return;
    case 4:
      GatherWide<4>(bitmap, from, to, width, pen);
      return;
    case 5:
      GatherWide<5>(bitmap, from, to, width, pen);
      return;
    case 6:
      GatherWide<6>(bitmap, from, to, width, pen);
      return;
    default:
      if (radius <= GatheredRadius) {
        GatherWideLine<0>(bitmap, from, to, width, pen);
        return;
      }
  }

  // A wider pen: each run widens the spans of the rows it reaches, kept for
  // every row of the bitmap, and the spans are painted at the end.
  const std::int64_t top = std::max<std::int64_t>(std::min(from.Y, to.Y) - radius, 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{std::max(from.Y, to.Y)} + radius, bitmap.Height() - 1);
  if (top > bottom) return;
  const auto rows = static_cast<std::size_t>(bitmap.Height());
  if (FSpanLeft.size() < rows) {
    FSpanLeft.resize(rows);
    FSpanRight.resize(rows);
  }
  std::int64_t *const spanLeft = FSpanLeft.data();
  std::int64_t *const spanRight = FSpanRight.data();
  std::fill(spanLeft + top, spanLeft + bottom + 1, std::numeric_limits<std::int64_t>::max());
  std::fill(spanRight + top, spanRight + bottom + 1, std::numeric_limits<std::int64_t>::min());

  auto widen = [&](std::int64_t centreRow, std::int64_t first, std::int64_t last) {
    const std::int64_t firstRow = std::max(centreRow - radius, top);
    const std::int64_t lastRow = std::min(centreRow + radius, bottom);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      const std::int64_t half = HalfChord(width, Abs(row - centreRow));
      spanLeft[row] = std::min(spanLeft[row], first - half);
      spanRight[row] = std::max(spanRight[row], last + half);
    }
  };
  WalkLineRuns(from, to, true, CentresBox(bitmap, radius), widen);
  for (std::int64_t row = top; row <= bottom; ++row) {
    PaintClipped(bitmap, row, spanLeft[row], spanRight[row], pen);
  }
}
