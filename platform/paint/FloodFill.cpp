#include "platform/paint/FloodFill.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;

// Whether a pixel, as it was before the walk, belongs to the region: its RGB
// bits equal the key (surface fill) or differ from it (border fill).
struct TRegionTest {
  std::uint32_t Key;
  bool Border;

  bool IsKey(std::uint32_t pixel) const { return (pixel & RgbMask) == Key; }
  bool Fits(std::uint32_t pixel) const { return IsKey(pixel) != Border; }
};

// The run searches below look at several pixels at a time where the
// processor has SSE2 (every x86-64 one does); the plain loop after them
// finishes the row, and does all the work elsewhere.

#if defined(__SSE2__)
// Bit i set where pixels[i], of the four from pixels[0], has the key colour.
int KeyBits(const std::uint32_t *pixels, const TRegionTest &test) {
  const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels));
  const __m128i rgb = _mm_and_si128(four, _mm_set1_epi32(static_cast<int>(RgbMask)));
  const __m128i isKey = _mm_cmpeq_epi32(rgb, _mm_set1_epi32(static_cast<int>(test.Key)));
  return _mm_movemask_ps(_mm_castsi128_ps(isKey));
}
#endif

// The first column in [from, to) whose pixel fits the region (wanted) or does
// not (!wanted); `to` if none.
int FindRight(const std::uint32_t *row, int from, int to, const TRegionTest &test, bool wanted) {
  const bool wantKey = wanted != test.Border;
  int x = from;
#if defined(__SSE2__)
  const int flip = wantKey ? 0 : 0xFF;
  for (; x + 8 <= to; x += 8) {
    const int hits = (KeyBits(row + x, test) | KeyBits(row + x + 4, test) << 4) ^ flip;
    if (hits != 0) return x + std::countr_zero(static_cast<unsigned>(hits));
  }
#endif
  for (; x < to; ++x) {
    if (test.IsKey(row[x]) == wantKey) return x;
  }
  return to;
}

// The last column in [to, from], looking leftwards from `from`, whose pixel
// fits the region (wanted) or does not (!wanted); to - 1 if none.
int FindLeft(const std::uint32_t *row, int from, int to, const TRegionTest &test, bool wanted) {
  const bool wantKey = wanted != test.Border;
  int x = from;
#if defined(__SSE2__)
  const int flip = wantKey ? 0 : 0xF;
  for (; x - 3 >= to; x -= 4) {
    const int hits = KeyBits(row + x - 3, test) ^ flip;
    if (hits != 0) return x - 3 + std::bit_width(static_cast<unsigned>(hits)) - 1;
  }
#endif
  for (; x >= to; --x) {
    if (test.IsKey(row[x]) == wantKey) return x;
  }
  return to - 1;
}

}  // namespace

// A run is taken whole: it reaches from one pixel outside the region to the
// next, so a run of region pixels is either all visited or not at all, and
// an unvisited pixel still has the colour it had before the walk. Each run
// then searches the row beyond it in the direction it was reached, and the
// row it came from only where it reaches past the run it came from: the rest
// of that row is that run itself. Each row is so scanned about once.
// Flattened: the run searches, the marks and the queue are one loop, with no
// call per run but the painter's.
[[gnu::flatten]] void TFloodFill::Walk(TBitmap &bitmap, TPoint seed, TColor color, TFillStyle style,
                                       TRunPainter painter) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (seed.X < 0 || seed.Y < 0 || seed.X >= width || seed.Y >= height) return;
  const TRegionTest test{ColorToPixel(color) & RgbMask, style == fsBorder};
  const std::uint32_t *const seedRow = bitmap.Row(seed.Y);
  if (!test.Fits(seedRow[seed.X])) return;

  // The marked area lives in locals during the walk and is handed back
  // however the walk ends, so that the next fill clears it.
  struct THandBack {
    TPixelMarks &Marks;
    TPixelMarks::TMarkedArea &Area;
    ~THandBack() { Marks.Finish(Area); }
  };
  TPixelMarks::TMarkedArea marked = FVisited.Start(width, height);
  const THandBack handBack{FVisited, marked};
  FStack.clear();

  // Marks the run visited, hands it over and queues the searches it leads
  // to: the rows beside it, the one it came from only past its parent.
  auto take = [&](int y, int left, int right, int direction, int parentLeft, int parentRight) {
    FVisited.Mark(marked, y, left, right);
    painter.Paint(painter.Context, y, left, right);
    auto search = [&](int row, int from, int to, int towards) {
      if (row >= 0 && row < height) FStack.push_back({row, from, to, towards, left, right});
    };
    search(y + direction, left, right, direction);
    if (left < parentLeft) search(y - direction, left, parentLeft - 1, -direction);
    if (right > parentRight) search(y - direction, parentRight + 1, right, -direction);
  };

  // The seed's run has no parent; an empty one just past its right end makes
  // it search both rows beside it in full.
  const int seedLeft = FindLeft(seedRow, seed.X - 1, 0, test, false) + 1;
  const int seedRight = FindRight(seedRow, seed.X + 1, width, test, false) - 1;
  take(seed.Y, seedLeft, seedRight, 1, seedRight + 1, seedRight);

  while (!FStack.empty()) {
    // Field by field: the entry was just stored so, and a wider load of it
    // would wait for the stores to finish.
    const TSearch &top = FStack.back();
    const TSearch next{top.Y, top.Left, top.Right, top.Direction, top.ParentLeft, top.ParentRight};
    FStack.pop_back();
    const std::uint32_t *const row = bitmap.Row(next.Y);
    int x = next.Left;
    while (x <= next.Right) {
      if (FVisited.IsMarked(next.Y, x)) {  // a run taken already
        x = FVisited.SkipMarked(next.Y, x);
        continue;
      }
      if (!test.Fits(row[x])) {
        x = FindRight(row, x + 1, next.Right + 1, test, true);
        continue;
      }
      // An unvisited run; only the first one can reach left of the search.
      const int left = x == next.Left ? FindLeft(row, x - 1, 0, test, false) + 1 : x;
      const int right = FindRight(row, x + 1, width, test, false) - 1;
      take(next.Y, left, right, next.Direction, next.ParentLeft, next.ParentRight);
      x = right + 2;  // the pixel after the run is outside the region
    }
  }
}
