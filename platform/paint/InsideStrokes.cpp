#include "platform/paint/InsideStrokes.h"

#include <algorithm>
#include <cstddef>

#include "platform/paint/PaintSpan.h"

namespace {

// A line inside the bitmap as a walk of Major steps along its major axis. The
// minor offset at step k is floor((2*k*Minor + Major) / (2*Major)); the
// remainder of that numerator modulo 2*Major starts at Major (step 0) and
// grows by 2*Minor per step, and each time it passes 2*Major the offset moves
// on by one (Minor <= Major: at most once a step). Every figure of a walk
// stays below four times the bitmap's longer side, which fits 32 bits (see
// InsideStrokesLongestSide).
struct TInsideWalk {
  int Major = 0;
  int Minor = 0;
  int MajorSign = 1;
  int MinorSign = 1;
};

TInsideWalk WalkAlong(int majorFrom, int majorTo, int minorFrom, int minorTo) {
  TInsideWalk walk;
  walk.Major = majorTo >= majorFrom ? majorTo - majorFrom : majorFrom - majorTo;
  walk.Minor = minorTo >= minorFrom ? minorTo - minorFrom : minorFrom - minorTo;
  walk.MajorSign = majorTo < majorFrom ? -1 : 1;
  walk.MinorSign = minorTo < minorFrom ? -1 : 1;
  return walk;
}

bool IsSteep(TPoint from, TPoint to) {
  const int dx = to.X >= from.X ? to.X - from.X : from.X - to.X;
  const int dy = to.Y >= from.Y ? to.Y - from.Y : from.Y - to.Y;
  return dy > dx;
}

// The remainder of the offset's numerator, stepped: whether the offset moves on.
struct TRemainder {
  int Value;
  int Growth;
  int Wrap;

  explicit TRemainder(const TInsideWalk &walk)
      : Value(walk.Major), Growth(2 * walk.Minor), Wrap(2 * walk.Major) {}

  bool Step() {
    Value += Growth;
    const bool carry = Value >= Wrap;
    Value -= carry ? Wrap : 0;
    return carry;
  }
};

// A row of a steep 3-pixel stroke: the squares of the centres one row before
// and one after (x before, x after) span 3 to 5 pixels, which three stores
// cover whatever the count. The way x moves (MinorSign) is fixed when
// compiling, so the row's left end is the one centre's and its right end the
// other's, with no comparison per row.
template <int MinorSign>
[[gnu::always_inline]] inline void PaintSteepRow(std::uint32_t *row, int before, int after,
                                                 std::uint32_t pixel) {
  const int left = (MinorSign > 0 ? before : after) - 1;
  const int right = (MinorSign > 0 ? after : before) + 1;
  StoreGroup<2>(row + left, pixel);
  row[left + 2] = pixel;
  StoreGroup<2>(row + right - 1, pixel);
}

// One centre per row: row k (k = -1 .. Major + 1 from the start) spans the
// squares of centres k - 1 and k + 1, the line's own ends standing in for
// the centres beyond them.
template <int MinorSign>
void SquareSteepWalk(TBitmap &bitmap, TPoint from, const TInsideWalk &walk, std::uint32_t pixel) {
  const std::ptrdiff_t rowStep = walk.MajorSign * bitmap.Stride();
  std::uint32_t *row = bitmap.Row(from.Y) - rowStep;
  TRemainder remainder(walk);
  int before = from.X;
  int here = from.X;
  PaintSteepRow<MinorSign>(row, here, here, pixel);
  row += rowStep;
  for (int step = 0; step < walk.Major; ++step) {
    const int after = here + (remainder.Step() ? MinorSign : 0);
    PaintSteepRow<MinorSign>(row, before, after, pixel);
    row += rowStep;
    before = here;
    here = after;
  }
  PaintSteepRow<MinorSign>(row, before, here, pixel);
  row += rowStep;
  PaintSteepRow<MinorSign>(row, here, here, pixel);
}

void SquareSteepLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
  const TInsideWalk walk = WalkAlong(from.Y, to.Y, from.X, to.X);
  if (walk.MinorSign > 0) {
    SquareSteepWalk<1>(bitmap, from, walk, pixel);
  } else {
    SquareSteepWalk<-1>(bitmap, from, walk, pixel);
  }
}

// The first step of each row of a flat line, row after row: the row of offset
// o begins at the first step k with 2*k*Minor + Major >= 2*o*Major, that is
// k = ceil((Major*o - floor(Major/2)) / Minor), kept as a quotient and a
// remainder that grow by Major / Minor per row. Past the last row it gives
// Major + 1, one past the end pixel.
class TRowStarts {
 public:
  explicit TRowStarts(const TInsideWalk &walk)
      : FEnd(walk.Major + 1),
        FQuotientStep(walk.Major / walk.Minor),
        FRemainderStep(walk.Major % walk.Minor),
        FDivisor(walk.Minor),
        FQuotient((walk.Major - walk.Major / 2) / walk.Minor),
        FRemainder((walk.Major - walk.Major / 2) % walk.Minor) {}

  // The start of the next row, from offset 1 on.
  int Next() {
    const int start = std::min(FQuotient + (FRemainder != 0 ? 1 : 0), FEnd);
    FQuotient += FQuotientStep;
    FRemainder += FRemainderStep;
    if (FRemainder >= FDivisor) {
      FRemainder -= FDivisor;
      ++FQuotient;
    }
    return start;
  }

 private:
  int FEnd;
  int FQuotientStep;
  int FRemainderStep;
  int FDivisor;
  int FQuotient;
  int FRemainder;
};

// A flat line (Major >= Minor > 0): row o (o = -1 .. Minor + 1 from the start)
// spans the squares of the centres of rows o - 1 to o + 1, which are the steps
// from the start of row o - 1 to the one before the start of row o + 2, and a
// pixel more on either side.
void SquareFlatLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
  const TInsideWalk walk = WalkAlong(from.X, to.X, from.Y, to.Y);
  const std::ptrdiff_t rowStep = walk.MinorSign * bitmap.Stride();
  // Row o is firstRow + (o + 1) * rowStep; a pointer is never stepped past
  // the last row painted, which may be the bitmap's first or last.
  std::uint32_t *const firstRow = bitmap.Row(from.Y) - rowStep;
  const int rows = walk.Minor + 3;
  if (walk.Minor == 0) {
    const int left = std::min(from.X, to.X) - 1;
    for (int index = 0; index < rows; ++index) {
      FillPixels(firstRow + index * rowStep + left, walk.Major + 3, pixel);
    }
    return;
  }
  TRowStarts starts(walk);
  int twoBack = 0;  // the start of row o - 1, row 0's standing in before it
  int back = 0;
  int here = 0;
  for (int index = 0; index < rows; ++index) {
    const int ahead = starts.Next();  // the start of row o + 2
    const int count = ahead - twoBack + 2;
    const int left = walk.MajorSign > 0 ? from.X + twoBack - 1 : from.X - (ahead - 1) - 1;
    FillPixels(firstRow + index * rowStep + left, count, pixel);
    twoBack = back;
    back = here;
    here = ahead;
  }
}

}  // namespace

void ThinInsideLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
  const bool steep = IsSteep(from, to);
  const TInsideWalk walk =
      steep ? WalkAlong(from.Y, to.Y, from.X, to.X) : WalkAlong(from.X, to.X, from.Y, to.Y);
  const std::ptrdiff_t rowStep = (steep ? walk.MajorSign : walk.MinorSign) * bitmap.Stride();
  const std::ptrdiff_t columnStep = steep ? walk.MinorSign : walk.MajorSign;
  const std::ptrdiff_t majorStep = steep ? rowStep : columnStep;
  const std::ptrdiff_t minorStep = steep ? columnStep : rowStep;
  std::uint32_t *at = bitmap.Row(from.Y) + from.X;
  TRemainder remainder(walk);
  for (int step = 0; step < walk.Major; ++step) {
    *at = pixel;
    at += majorStep + (remainder.Step() ? minorStep : 0);
  }
}

void SquareInsideLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
  if (IsSteep(from, to)) {
    SquareSteepLine(bitmap, from, to, pixel);
  } else {
    SquareFlatLine(bitmap, from, to, pixel);
  }
}
