#include "platform/paint/FloodFill.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VORLANE_WIDE_RUN_SEARCH 1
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

// The run searches of any x86-64 processor.
struct TPortableSearch {
  // The first column in [from, to) whose pixel fits the region (wanted) or
  // does not (!wanted); `to` if none.
  static int FindRight(const std::uint32_t *row, int from, int to, const TRegionTest &test,
                       bool wanted) {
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
  static int FindLeft(const std::uint32_t *row, int from, int to, const TRegionTest &test,
                      bool wanted) {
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
};

#if defined(VORLANE_WIDE_RUN_SEARCH)
// The rightward search 16 pixels at a time, for processors with AVX2: most
// of a fill's time goes into finding where its runs end. The leftward one
// rarely goes further than a few pixels and stays as it is.
struct TAvx2Search {
  // Bit i set where pixels[i], of the eight from pixels[0], has the key.
  [[gnu::target("avx2")]] static int KeyBits(const std::uint32_t *pixels, __m256i key) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(pixels));
    const __m256i rgb = _mm256_and_si256(eight, _mm256_set1_epi32(static_cast<int>(RgbMask)));
    return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(rgb, key)));
  }

  [[gnu::target("avx2")]] static int FindRight(const std::uint32_t *row, int from, int to,
                                               const TRegionTest &test, bool wanted) {
    const bool wantKey = wanted != test.Border;
    const int flip = wantKey ? 0 : 0xFFFF;
    const __m256i key = _mm256_set1_epi32(static_cast<int>(test.Key));
    int x = from;
    for (; x + 16 <= to; x += 16) {
      const int hits = (KeyBits(row + x, key) | KeyBits(row + x + 8, key) << 8) ^ flip;
      if (hits != 0) return x + std::countr_zero(static_cast<unsigned>(hits));
    }
    return TPortableSearch::FindRight(row, x, to, test, wanted);
  }

  static int FindLeft(const std::uint32_t *row, int from, int to, const TRegionTest &test,
                      bool wanted) {
    return TPortableSearch::FindLeft(row, from, to, test, wanted);
  }
};
#endif

// Marks the run visited, hands it over and queues the searches it leads to:
// the rows beside it, the one it came from only past its parent.
template <typename TStack, typename TPainter>
[[gnu::always_inline]] inline void TakeRun(TStack &stack, TPixelMarks &marks,
                                           TPixelMarks::TMarkedArea &marked,
                                           const TPainter &painter, const TBitmap &bitmap, int y,
                                           int left, int right, int direction, int parentLeft,
                                           int parentRight) {
  const int height = bitmap.Height();
  marks.Mark(marked, y, left, right);
  painter.Paint(painter.Context, y, left, right);
  auto search = [&](int row, int from, int to, int towards) {
    if (row >= 0 && row < height) stack.push_back({row, from, to, towards, left, right});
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
// callers below, with no call per run but the painter's.
template <typename TSearch, typename TStack, typename TPainter>
[[gnu::always_inline]] inline void WalkRegion(TStack &stack, TPixelMarks &marks, TBitmap &bitmap,
                                              TPoint seed, const TRegionTest &test,
                                              const TPainter &painter) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // The marked area lives in locals during the walk and is handed back
  // however the walk ends, so that the next fill clears it.
  struct THandBack {
    TPixelMarks &Marks;
    TPixelMarks::TMarkedArea &Area;
    ~THandBack() { Marks.Finish(Area); }
  };
  TPixelMarks::TMarkedArea marked = marks.Start(width, height);
  const THandBack handBack{marks, marked};
  stack.clear();

  // The seed's run has no parent; an empty one just past its right end makes
  // it search both rows beside it in full.
  const std::uint32_t *const seedRow = bitmap.Row(seed.Y);
  const int seedLeft = TSearch::FindLeft(seedRow, seed.X - 1, 0, test, false) + 1;
  const int seedRight = TSearch::FindRight(seedRow, seed.X + 1, width, test, false) - 1;
  TakeRun(stack, marks, marked, painter, bitmap, seed.Y, seedLeft, seedRight, 1, seedRight + 1,
          seedRight);

  while (!stack.empty()) {
    // Field by field: the entry was just stored so, and a wider load of it
    // would wait for the stores to finish.
    const auto &top = stack.back();
    const int y = top.Y;
    const int searchLeft = top.Left;
    const int searchRight = top.Right;
    const int direction = top.Direction;
    const int parentLeft = top.ParentLeft;
    const int parentRight = top.ParentRight;
    stack.pop_back();
    const std::uint32_t *const row = bitmap.Row(y);
    int x = searchLeft;
    while (x <= searchRight) {
      if (marks.IsMarked(y, x)) {  // a run taken already
        x = marks.SkipMarked(y, x);
        continue;
      }
      if (!test.Fits(row[x])) {
        x = TSearch::FindRight(row, x + 1, searchRight + 1, test, true);
        continue;
      }
      // An unvisited run; only the first one can reach left of the search.
      const int left = x == searchLeft ? TSearch::FindLeft(row, x - 1, 0, test, false) + 1 : x;
      const int right = TSearch::FindRight(row, x + 1, width, test, false) - 1;
      TakeRun(stack, marks, marked, painter, bitmap, y, left, right, direction, parentLeft,
              parentRight);
      x = right + 2;  // the pixel after the run is outside the region
    }
  }
}

template <typename TStack, typename TPainter>
[[gnu::flatten]] void WalkPortable(TStack &stack, TPixelMarks &marks, TBitmap &bitmap, TPoint seed,
                                   const TRegionTest &test, const TPainter &painter) {
  WalkRegion<TPortableSearch>(stack, marks, bitmap, seed, test, painter);
}

#if defined(VORLANE_WIDE_RUN_SEARCH)
template <typename TStack, typename TPainter>
[[gnu::target("avx2"), gnu::flatten]] void WalkAvx2(TStack &stack, TPixelMarks &marks,
                                                    TBitmap &bitmap, TPoint seed,
                                                    const TRegionTest &test,
                                                    const TPainter &painter) {
  WalkRegion<TAvx2Search>(stack, marks, bitmap, seed, test, painter);
}
#endif

}  // namespace

void TFloodFill::Walk(TBitmap &bitmap, TPoint seed, TColor color, TFillStyle style,
                      TRunPainter painter) {
  if (seed.X < 0 || seed.Y < 0 || seed.X >= bitmap.Width() || seed.Y >= bitmap.Height()) return;
  const TRegionTest test{ColorToPixel(color) & RgbMask, style == fsBorder};
  if (!test.Fits(bitmap.Row(seed.Y)[seed.X])) return;
#if defined(VORLANE_WIDE_RUN_SEARCH)
  // Chosen once per fill: the processor's features are read from memory.
  if (FWideSearch && __builtin_cpu_supports("avx2")) {
    WalkAvx2(FStack, FVisited, bitmap, seed, test, painter);
    return;
  }
#endif
  WalkPortable(FStack, FVisited, bitmap, seed, test, painter);
}
