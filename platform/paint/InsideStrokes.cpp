#include "platform/paint/InsideStrokes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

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

// All ones where value is negative, else 0: the sign bit shifted across,
// which C++20 defines for negative values as well.
constexpr int SignMask(int value) {
  return value >> std::numeric_limits<int>::digits;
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

  // The start of the next row, from offset 1 on. The remainder's carry is
  // taken without a branch: the carries come in a pattern of the line's
  // slope, which the processor's predictor misses often enough, once the
  // picture turns from one step to the next, to cost a flat line's rows more
  // than the arithmetic. (A steep line's carry, in TRemainder::Step, is
  // cheaper as a branch: measured both ways.)
  int Next() {
    const int start = std::min(FQuotient + (FRemainder != 0 ? 1 : 0), FEnd);
    const int over = FRemainder + FRemainderStep - FDivisor;
    const int stays = SignMask(over);
    FRemainder = over + (FDivisor & stays);
    FQuotient += FQuotientStep + stays + 1;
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

// A wide pen's disc, known when compiling: the half chord at each distance d
// = 0 .. Width / 2 from its centre, the largest h with 4 * (h*h + d*d) <=
// Width*Width, as the general stroke raster finds it.
constexpr int IntegerSqrt(int value) {
  int root = 0;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

template <int Width>
constexpr std::array<int, Width / 2 + 1> HalfChords() {
  std::array<int, Width / 2 + 1> half{};
  for (int distance = 0; distance <= Width / 2; ++distance) {
    half[static_cast<std::size_t>(distance)] =
        IntegerSqrt(Width * Width - 4 * distance * distance) / 2;
  }
  return half;
}

// The centres of one row of a line, as offsets along the row counted from the
// line's start in the way it goes: they rise from row to row. A row with no
// centre (before the line's first row or after its last) has the empty run,
// whose ends lie far beyond any chord's reach and still add up in 32 bits.
struct TCentreRun {
  int First;
  int Last;
};

constexpr TCentreRun NoCentres{1 << 30, -(1 << 30)};

// A steep line's centres, row after row: one per row.
class TSteepCentres {
 public:
  explicit TSteepCentres(const TInsideWalk &walk) : FRemainder(walk) {}

  TCentreRun Next() {
    const int here = FOffset;
    FOffset += FRemainder.Step() ? 1 : 0;
    return {here, here};
  }

 private:
  TRemainder FRemainder;
  int FOffset = 0;
};

// A flat line's centres (Minor > 0), row after row: the steps from the start
// of the row to the one before the next row's start.
class TFlatCentres {
 public:
  explicit TFlatCentres(const TInsideWalk &walk) : FStarts(walk) {}

  TCentreRun Next() {
    const int first = FStart;
    FStart = FStarts.Next();
    return {first, FStart - 1};
  }

 private:
  TRowStarts FStarts;
  int FStart = 0;
};

// A level line's centres (Minor == 0, a single point among them): one row.
class TLevelCentres {
 public:
  explicit TLevelCentres(const TInsideWalk &walk) : FLast(walk.Major) {}

  TCentreRun Next() const { return {0, FLast}; }

 private:
  int FLast;
};

// How a line's centres move across the columns from row to row: a steep
// line's by at most one, a flat line's (whose rows hold runs) by at least one.
enum class TLean { Steep, Flat };

// Which rows of the window can give a row its near end, found when
// compiling: row p - d's near end, first(p - d) - Half[d], is never further
// out than another row's where the lean guarantees it. A steep line's
// first(p - d) >= first(p - e) - (d - e) for e < d, so row p - e reaches as
// far where (d - e) + Half[d] <= Half[e]; a flat line's first(p - e) <=
// first(p - d) - (e - d) for e > d, so row p - e reaches as far where
// Half[d] - Half[e] <= e - d. The far ends, from rows p + d, mirror this.
// Row p itself (steep) or row p - Radius (flat) is always kept, so every
// chain of rows left out ends at a row kept.
template <int Width, TLean Lean>
constexpr std::array<bool, Width / 2 + 1> RowsThatReach() {
  constexpr int Radius = Width / 2;
  constexpr std::array<int, Radius + 1> half = HalfChords<Width>();
  std::array<bool, Radius + 1> reach{};
  for (int d = 0; d <= Radius; ++d) {
    reach[static_cast<std::size_t>(d)] = true;
    for (int e = 0; e <= Radius; ++e) {
      const int halfD = half[static_cast<std::size_t>(d)];
      const int halfE = half[static_cast<std::size_t>(e)];
      const bool covered = Lean == TLean::Steep ? e < d && (d - e) + halfD <= halfE
                                                : e > d && halfD - halfE <= e - d;
      if (covered) reach[static_cast<std::size_t>(d)] = false;
    }
  }
  return reach;
}

// The nearest of those rows to the row gathered, on either side.
template <int Width, TLean Lean>
constexpr int NearestRowThatReaches() {
  constexpr std::array<bool, Width / 2 + 1> reach = RowsThatReach<Width, Lean>();
  int d = 0;
  while (!reach[static_cast<std::size_t>(d)]) ++d;
  return d;
}

// The widest a steep line's row can be: its centre's chord, or a row's
// within the radius whose centre lies up to d columns further out.
template <int Width>
constexpr int SteepRowLongest() {
  constexpr std::array<int, Width / 2 + 1> half = HalfChords<Width>();
  int reach = 0;
  for (int d = 0; d <= Width / 2; ++d)
    reach = std::max(reach, d + half[static_cast<std::size_t>(d)]);
  return 2 * reach + 1;
}

// Sets count pixels (Shortest <= count <= Longest, both known when
// compiling) with a fixed few stores of the widest group that fits the
// shortest count: the first and the last group, and one in the middle where
// two do not reach; a longer row is left to FillPixels.
template <int Shortest, int Longest>
[[gnu::always_inline]] inline void FillBoundedRun(std::uint32_t *pixels, int count,
                                                  std::uint32_t value) {
  constexpr int Group = Shortest >= 8 ? 8 : Shortest >= 4 ? 4 : Shortest >= 2 ? 2 : 1;
  if constexpr (Longest > 3 * Group) {
    FillPixels(pixels, count, value);
  } else {
    StoreGroup<Group>(pixels, value);
    if constexpr (Longest > 2 * Group) {
      // The gap the first and the last group may leave, Group .. count -
      // Group, is covered whatever the count by a group at a fixed place: it
      // starts at or before Group, ends at or past Longest - Group and stays
      // within the shortest run.
      constexpr int Middle = Longest - 2 * Group;
      static_assert(Middle + Group <= Shortest);
      StoreGroup<Group>(pixels + Middle, value);
    }
    if constexpr (Longest > Group) StoreGroup<Group>(pixels + count - Group, value);
  }
}

// Calls body.template operator()<D>() for D = 0 .. Count - 1, each call
// compiled on its own: a loop over a pen's rows with D known in each step,
// which compilers otherwise leave a loop with a test per step.
template <int Count, typename TBody>
[[gnu::always_inline]] inline void ForEachDistance(TBody &&body) {
  [&]<int... D>(std::integer_sequence<int, D...>) {
    (body.template operator()<D>(), ...);
  }
  (std::make_integer_sequence<int, Count>{});
}

// The union of discs of a pen Width pixels wide (radius 1 to 6, chords that
// vary) centred on the line's pixels, row by row in the walk's order. Row p
// (p = -Radius .. rows - 1 + Radius from the line's first row) spans the
// chords of the centres of rows p - Radius .. p + Radius, which a window
// holds: a slot a row, every slot taking the next one's centres as the walk
// moves on, so that each is read at a place known when compiling and the
// compiler keeps the window in registers. The centres' offsets rise from
// row to row and a disc's chord shortens alike on both sides of its row, so
// where every row of the window has centres, a row's near end comes from the
// rows before it alone and its far end from those after it, as a mirror
// row's centre lies no further out with a chord as long; of those, only the
// rows the lean lets reach (RowsThatReach). A steep line's rows hold one
// centre each, its first and its last, so between the line's ends only the
// firsts are kept. The rows within the radius of the line's ends gather from
// the whole window. The chords are constants; a row is painted as one span,
// a steep line's with fixed stores. ColumnSign is the way the offsets go
// across the columns from `column`, the line's start; `first` is the
// stroke's first row, Radius rows before the line's, and rowStep the step
// from row to row.
template <int Width, TLean Lean, int ColumnSign, typename TCentres>
[[gnu::flatten]] void WideWalk(std::uint32_t *first, std::ptrdiff_t rowStep, int column,
                               int centreRows, TCentres centres, std::uint32_t pixel) {
  constexpr int Radius = Width / 2;
  constexpr int Window = 2 * Radius + 1;
  constexpr std::array<int, Radius + 1> Half = HalfChords<Width>();
  constexpr std::array<bool, Radius + 1> Reach = RowsThatReach<Width, Lean>();
  constexpr bool OneCentreARow = Lean == TLean::Steep;
  std::array<int, Window> firsts;
  std::array<int, Window> lasts;
  firsts.fill(NoCentres.First);
  lasts.fill(NoCentres.Last);
  // From `first` to the row painted next, in pixels: the pointer is made
  // only for a row that is painted, never one past the last.
  std::ptrdiff_t rowOffset = 0;

  auto feed = [&]<bool KeepLasts>(TCentreRun run) {
    ForEachDistance<Window - 1>([&]<int Slot>() {
      firsts[Slot] = firsts[Slot + 1];
      if constexpr (KeepLasts) lasts[Slot] = lasts[Slot + 1];
    });
    firsts[Window - 1] = run.First;
    if constexpr (KeepLasts) lasts[Window - 1] = run.Last;
  };
  auto paintRow = [&](int low, int high, auto fill) {
    fill(first + rowOffset + (ColumnSign > 0 ? column + low : column - high), high - low + 1);
    rowOffset += rowStep;
  };
  auto fillSpan = [&](std::uint32_t *pixels, int count) { FillPixels(pixels, count, pixel); };
  auto gatherWhole = [&] {
    int low = firsts[Radius] - Half[0];
    int high = lasts[Radius] + Half[0];
    ForEachDistance<Radius>([&]<int Step>() {
      constexpr int D = Step + 1;
      constexpr int HalfChord = Half[D];
      low = std::min({low, firsts[Radius - D] - HalfChord, firsts[Radius + D] - HalfChord});
      high = std::max({high, lasts[Radius - D] + HalfChord, lasts[Radius + D] + HalfChord});
    });
    paintRow(low, high, fillSpan);
  };
  constexpr int Nearest = NearestRowThatReaches<Width, Lean>();
  const std::array<int, Window> &middleLasts = OneCentreARow ? firsts : lasts;
  auto gatherOneSided = [&] {
    int low = firsts[Radius - Nearest] - Half[Nearest];
    int high = middleLasts[Radius + Nearest] + Half[Nearest];
    ForEachDistance<Radius - Nearest>([&]<int Step>() {
      constexpr int D = Nearest + Step + 1;
      if constexpr (Reach[D]) {
        low = std::min(low, firsts[Radius - D] - Half[D]);
        high = std::max(high, middleLasts[Radius + D] + Half[D]);
      }
    });
    if constexpr (OneCentreARow) {
      paintRow(low, high, [&](std::uint32_t *pixels, int count) {
        FillBoundedRun<2 * Half[0] + 1, SteepRowLongest<Width>()>(pixels, count, pixel);
      });
    } else {
      paintRow(low, high, fillSpan);
    }
  };

  const int lastRow = centreRows - 1 + Radius;
  int row = -Radius;
  for (; row < Radius && row <= lastRow; ++row) {
    feed.template operator()<true>(row + Radius < centreRows ? centres.Next() : NoCentres);
    gatherWhole();
  }
  const bool middle = row < centreRows - Radius;
  for (; row < centreRows - Radius; ++row) {
    feed.template operator()<!OneCentreARow>(centres.Next());
    gatherOneSided();
  }
  // After a middle row every slot holds a centre, whose last is its first.
  if (OneCentreARow && middle) lasts = firsts;
  for (; row <= lastRow; ++row) {
    feed.template operator()<true>(row + Radius < centreRows ? centres.Next() : NoCentres);
    gatherWhole();
  }
}

// The walk compiled for the way the line's offsets go across the columns.
template <int Width, TLean Lean, typename TCentres>
void WideWalkEitherWay(std::uint32_t *first, std::ptrdiff_t rowStep, int column, int columnSign,
                       int centreRows, TCentres centres, std::uint32_t pixel) {
  if (columnSign > 0) {
    WideWalk<Width, Lean, 1>(first, rowStep, column, centreRows, centres, pixel);
  } else {
    WideWalk<Width, Lean, -1>(first, rowStep, column, centreRows, centres, pixel);
  }
}

template <int Width>
void WideInsideLineOf(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
  constexpr int Radius = Width / 2;
  if (IsSteep(from, to)) {
    const TInsideWalk walk = WalkAlong(from.Y, to.Y, from.X, to.X);
    std::uint32_t *const first = bitmap.Row(from.Y - walk.MajorSign * Radius);
    WideWalkEitherWay<Width, TLean::Steep>(first, walk.MajorSign * bitmap.Stride(), from.X,
                                           walk.MinorSign, walk.Major + 1, TSteepCentres(walk),
                                           pixel);
    return;
  }
  const TInsideWalk walk = WalkAlong(from.X, to.X, from.Y, to.Y);
  std::uint32_t *const first = bitmap.Row(from.Y - walk.MinorSign * Radius);
  const std::ptrdiff_t rowStep = walk.MinorSign * bitmap.Stride();
  if (walk.Minor > 0) {
    WideWalkEitherWay<Width, TLean::Flat>(first, rowStep, from.X, walk.MajorSign, walk.Minor + 1,
                                          TFlatCentres(walk), pixel);
  } else {
    WideWalkEitherWay<Width, TLean::Flat>(first, rowStep, from.X, walk.MajorSign, 1,
                                          TLevelCentres(walk), pixel);
  }
}

// The walk of each width from 0 to WideInsideWidest, where there is one.
using TWideInsideWalk = void (*)(TBitmap &, TPoint, TPoint, std::uint32_t);

template <int Width>
constexpr TWideInsideWalk WalkOfWidth() {
  if constexpr (Width == 2 || Width > 3) return &WideInsideLineOf<Width>;
  return nullptr;
}

template <int... Widths>
constexpr std::array<TWideInsideWalk, sizeof...(Widths)> WalksOfWidths(
    std::integer_sequence<int, Widths...>) {
  return {WalkOfWidth<Widths>()...};
}

constexpr std::array<TWideInsideWalk, WideInsideWidest + 1> WideInsideWalks =
    WalksOfWidths(std::make_integer_sequence<int, WideInsideWidest + 1>{});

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

bool HasWideInsideWalk(int width) {
  return width == 2 || (width >= 4 && width <= WideInsideWidest);
}

void WideInsideLine(TBitmap &bitmap, TPoint from, TPoint to, int width, std::uint32_t pixel) {
  if (width == 3) {
    SquareInsideLine(bitmap, from, to, pixel);
  } else if (HasWideInsideWalk(width)) {
    WideInsideWalks[static_cast<std::size_t>(width)](bitmap, from, to, pixel);
  }
}
