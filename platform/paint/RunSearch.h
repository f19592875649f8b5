#pragma once

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "platform/paint/WideRunSearch.h"
#if defined(VORLANE_WIDE_RUN_SEARCH)
#include <immintrin.h>
#endif

// The flood fill's searches along a row for the ends of runs of its region.

// Whether a pixel, as it was before the walk, belongs to the region: its RGB
// bits equal the key (surface fill) or differ from it (border fill).
struct TRegionTest {
  static constexpr std::uint32_t RgbMask = 0x00FFFFFFu;

  std::uint32_t Key;
  bool Border;

  bool IsKey(std::uint32_t pixel) const { return (pixel & RgbMask) == Key; }
  bool Fits(std::uint32_t pixel) const { return IsKey(pixel) != Border; }
};

// The run searches below look at several pixels at a time where the
// processor has SSE2 (every x86-64 one does); the plain loop after them
// finishes the row, and does all the work elsewhere.

// The pixels of one group, as RegionBits looks at them, and a bit for each.
inline constexpr int RegionGroup = 8;
inline constexpr std::uint32_t RegionGroupBits = (1u << RegionGroup) - 1;

// The run searches of any x86-64 processor (and of the browser's build,
// without the vector loops).
struct TPortableSearch {
#if defined(__SSE2__)
  // Bit i set where pixels[i], of the four from pixels[0], has the key.
  static int KeyBits(const std::uint32_t *pixels, const TRegionTest &test) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels));
    const __m128i rgb = _mm_and_si128(four, _mm_set1_epi32(static_cast<int>(TRegionTest::RgbMask)));
    const __m128i isKey = _mm_cmpeq_epi32(rgb, _mm_set1_epi32(static_cast<int>(test.Key)));
    return _mm_movemask_ps(_mm_castsi128_ps(isKey));
  }
#endif

  // Bit i set where pixels[i], of the RegionGroup from pixels[0], fits the
  // region.
  static std::uint32_t RegionBits(const std::uint32_t *pixels, const TRegionTest &test) {
    std::uint32_t keys = 0;
#if defined(__SSE2__)
    keys = static_cast<std::uint32_t>(KeyBits(pixels, test) | KeyBits(pixels + 4, test) << 4);
#else
    for (int i = 0; i < RegionGroup; ++i) keys |= (test.IsKey(pixels[i]) ? 1u : 0u) << i;
#endif
    return test.Border ? ~keys & RegionGroupBits : keys;
  }

  // Whether a pixel of columns [from, to) lies outside the region.
  static bool AnyOutside(const std::uint32_t *row, int from, int to, const TRegionTest &test) {
    return FindRight(row, from, to, test, false) < to;
  }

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
    // The last few pixels of a range of eight or more: the eight that end
    // it, rather than a pixel at a time. Those of them already looked at
    // had no hit, or the loop would have ended.
    if (x < to && to - from >= 8) {
      const int last = to - 8;
      const int hits = (KeyBits(row + last, test) | KeyBits(row + last + 4, test) << 4) ^ flip;
      return hits != 0 ? last + std::countr_zero(static_cast<unsigned>(hits)) : to;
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
// The rightward search 16 and 32 pixels at a time, for processors with AVX2:
// most of a fill's time goes into finding where its runs end. The leftward one
// rarely goes further than a few pixels and stays as it is.
struct TAvx2Search {
  static constexpr int Group = sizeof(__m256i) / sizeof(std::uint32_t);
  // The loop looks at two groups at a time, their bits side by side.
  static constexpr int Pair = 2 * Group;
  // A wide range is passed over four groups at a time.
  static constexpr int Quad = 4 * Group;
  // Ranges this long or longer are searched from an aligned group on.
  static constexpr int AlignFrom = 3 * Group;

  // How many pixels the pixel lies past a group's alignment.
  static int PixelsPastAlignment(const std::uint32_t *pixel) {
    const auto address = reinterpret_cast<std::uintptr_t>(pixel);
    return static_cast<int>(address % sizeof(__m256i) / sizeof(std::uint32_t));
  }

  // All ones in lane i where pixels[i], of the eight from pixels[0], has the key.
  [[gnu::target("avx2")]] static __m256i KeyLanes(const std::uint32_t *pixels, __m256i key) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(pixels));
    const __m256i rgb =
        _mm256_and_si256(eight, _mm256_set1_epi32(static_cast<int>(TRegionTest::RgbMask)));
    return _mm256_cmpeq_epi32(rgb, key);
  }

  // Bit i set where pixels[i], of the eight from pixels[0], has the key.
  [[gnu::target("avx2")]] static int KeyBits(const std::uint32_t *pixels, __m256i key) {
    return _mm256_movemask_ps(_mm256_castsi256_ps(KeyLanes(pixels, key)));
  }

  [[gnu::target("avx2")]] static int FindRight(const std::uint32_t *row, int from, int to,
                                               const TRegionTest &test, bool wanted) {
    // The loop differs by what it seeks: chosen once, not at every group.
    return wanted != test.Border ? FindRightOf<true>(row, from, to, test)
                                 : FindRightOf<false>(row, from, to, test);
  }

  static int FindLeft(const std::uint32_t *row, int from, int to, const TRegionTest &test,
                      bool wanted) {
    return TPortableSearch::FindLeft(row, from, to, test, wanted);
  }

  [[gnu::target("avx2")]] static std::uint32_t RegionBits(const std::uint32_t *pixels,
                                                          const TRegionTest &test) {
    static_assert(RegionGroup == Group);
    const auto keys =
        static_cast<std::uint32_t>(KeyBits(pixels, _mm256_set1_epi32(static_cast<int>(test.Key))));
    return test.Border ? ~keys & RegionGroupBits : keys;
  }

  // A wide range is looked over four groups a turn, with no bits gathered,
  // and ended by the four groups that end it, which may overlap the turn
  // before: the inside of a face is looked over only to be sure that
  // nothing of the border's colour lies in it.
  [[gnu::target("avx2")]] static bool AnyOutside(const std::uint32_t *row, int from, int to,
                                                 const TRegionTest &test) {
    if (to - from < Quad) return FindRight(row, from, to, test, false) < to;
    return test.Border ? AnyOf<true>(row, from, to, test) : AnyOf<false>(row, from, to, test);
  }

 private:
  // Whether a pixel of [from, to), to - from >= Quad, has the key (WantKey)
  // or has not.
  template <bool WantKey>
  [[gnu::target("avx2")]] static bool AnyOf(const std::uint32_t *row, int from, int to,
                                            const TRegionTest &test) {
    const __m256i key = _mm256_set1_epi32(static_cast<int>(test.Key));
    for (int x = from; x + Quad <= to; x += Quad)
      if (QuadHits<WantKey>(row + x, key)) return true;
    return QuadHits<WantKey>(row + to - Quad, key);
  }

  // Whether any of the Quad pixels from pixels[0] has the key (WantKey) or
  // has not: the four groups' compares folded into one register and tested
  // once, with no bits gathered unless it holds.
  template <bool WantKey>
  [[gnu::target("avx2")]] static bool QuadHits(const std::uint32_t *pixels, __m256i key) {
    const __m256i a = KeyLanes(pixels, key);
    const __m256i b = KeyLanes(pixels + Group, key);
    const __m256i c = KeyLanes(pixels + 2 * Group, key);
    const __m256i d = KeyLanes(pixels + 3 * Group, key);
    if constexpr (WantKey) {
      const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
      return _mm256_testz_si256(any, any) == 0;
    } else {
      const __m256i all = _mm256_and_si256(_mm256_and_si256(a, b), _mm256_and_si256(c, d));
      return _mm256_testc_si256(all, _mm256_set1_epi32(-1)) == 0;
    }
  }

  // Bit i set where pixels[i], of the Groups groups from pixels[0], is the
  // one sought: has the key (WantKey) or has not.
  template <bool WantKey, int Groups>
  [[gnu::target("avx2")]] static std::uint32_t SoughtBits(const std::uint32_t *pixels,
                                                          __m256i key) {
    constexpr int Pixels = Groups * Group;
    constexpr std::uint32_t All = Pixels == 32 ? ~std::uint32_t{0} : (1u << Pixels) - 1;
    std::uint32_t bits = 0;
    for (int group = 0; group < Groups; ++group)
      bits |= static_cast<std::uint32_t>(KeyBits(pixels + group * Group, key)) << (group * Group);
    return WantKey ? bits : ~bits & All;
  }

  template <bool WantKey>
  [[gnu::target("avx2")]] static int FindRightOf(const std::uint32_t *row, int from, int to,
                                                 const TRegionTest &test) {
    const __m256i key = _mm256_set1_epi32(static_cast<int>(test.Key));
    int x = from;
    // A long range goes on from the first aligned group of eight: a load
    // that straddles two cache lines costs more, and a row's pixels are
    // aligned only as its width makes them. The eight looked at first
    // cover the pixels skipped to get there.
    if (to - x >= AlignFrom) {
      const std::uint32_t head = SoughtBits<WantKey, 1>(row + x, key);
      if (head != 0) return x + std::countr_zero(head);
      x += Group - PixelsPastAlignment(row + x);
    }
    // The inside of a wide face: four groups a turn, tested as one, their
    // bits gathered only once the test holds.
    for (; x + Quad <= to; x += Quad) {
      if (QuadHits<WantKey>(row + x, key))
        return x + std::countr_zero(SoughtBits<WantKey, Quad / Group>(row + x, key));
    }
    for (; x + Pair <= to; x += Pair) {
      const std::uint32_t hits = SoughtBits<WantKey, Pair / Group>(row + x, key);
      if (hits != 0) return x + std::countr_zero(hits);
    }
    // As the narrower search's end: the two groups that end a long range.
    if (x < to && to - from >= Pair) {
      const int last = to - Pair;
      const std::uint32_t hits = SoughtBits<WantKey, Pair / Group>(row + last, key);
      return hits != 0 ? last + std::countr_zero(hits) : to;
    }
    return TPortableSearch::FindRight(row, x, to, test, WantKey != test.Border);
  }
};
#endif
