#include "platform/paint/BoxFill.h"

#include "platform/paint/PaintSpan.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORLANE_WIDE_BOX_FILL 1
#include <immintrin.h>
#endif

namespace {

void FillRows(std::uint32_t *first, std::ptrdiff_t stride, int rows, std::ptrdiff_t count,
              std::uint32_t value) {
  for (int row = 0; row < rows; ++row, first += stride) FillPixels(first, count, value);
}

#if defined(VORLANE_WIDE_BOX_FILL)
// A row at a time in blocks of Block pixels, one store each where the
// processor has stores that wide: the box is cleared at every picture and is
// most of its memory traffic. A row's last block ends at its end,
// overlapping the one before, as FillPixels does.
template <std::ptrdiff_t Block>
[[gnu::always_inline]] inline void FillRowsInBlocks(std::uint32_t *first, std::ptrdiff_t stride,
                                                    int rows, std::ptrdiff_t count,
                                                    std::uint32_t value) {
  for (int row = 0; row < rows; ++row, first += stride) {
    std::ptrdiff_t i = 0;
    for (; i + Block <= count; i += Block) StoreGroup<Block>(first + i, value);
    if (i < count) StoreGroup<Block>(first + count - Block, value);
  }
}

// Eight pixels a store with AVX2, half the stores of the portable blocks.
constexpr std::ptrdiff_t Avx2Block = 8;
[[gnu::target("avx2")]] void FillRowsAvx2(std::uint32_t *first, std::ptrdiff_t stride, int rows,
                                          std::ptrdiff_t count, std::uint32_t value) {
  FillRowsInBlocks<Avx2Block>(first, stride, rows, count, value);
}

// Sixteen with AVX-512, a whole cache line a store: measured some 5 µs
// quicker than AVX2's on the bar's step of the window zoomed twice, whose
// box is about 1.7 MB.
constexpr std::ptrdiff_t Avx512Block = 16;
[[gnu::target("avx512f")]] void FillRowsAvx512(std::uint32_t *first, std::ptrdiff_t stride,
                                               int rows, std::ptrdiff_t count,
                                               std::uint32_t value) {
  FillRowsInBlocks<Avx512Block>(first, stride, rows, count, value);
}
#endif

}  // namespace

void FillBox(std::uint32_t *first, std::ptrdiff_t stride, int rows, std::ptrdiff_t count,
             std::uint32_t value, TBoxStores stores) {
  if (rows <= 0 || count <= 0) return;
#if defined(VORLANE_WIDE_BOX_FILL)
  // Rows shorter than a block keep the narrower stores.
  const bool widest = stores == TBoxStores::Widest;
  if (widest && count >= Avx512Block && __builtin_cpu_supports("avx512f")) {
    FillRowsAvx512(first, stride, rows, count, value);
    return;
  }
  if ((widest || stores == TBoxStores::EightPixels) && count >= Avx2Block &&
      __builtin_cpu_supports("avx2")) {
    FillRowsAvx2(first, stride, rows, count, value);
    return;
  }
#else
  (void)stores;  // one way only
#endif
  FillRows(first, stride, rows, count, value);
}
