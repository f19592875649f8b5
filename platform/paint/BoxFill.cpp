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
// Eight pixels a store where the processor has AVX2, half the stores of the
// portable blocks: the box is cleared at every picture and is most of its
// memory traffic. A row's last block ends at its end, overlapping the one
// before, as FillPixels does.
[[gnu::target("avx2")]] void FillRowsAvx2(std::uint32_t *first, std::ptrdiff_t stride, int rows,
                                          std::ptrdiff_t count, std::uint32_t value) {
  constexpr std::ptrdiff_t Block = sizeof(__m256i) / sizeof(std::uint32_t);
  const __m256i block = _mm256_set1_epi32(static_cast<int>(value));
  for (int row = 0; row < rows; ++row, first += stride) {
    std::ptrdiff_t i = 0;
    for (; i + Block <= count; i += Block)
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(first + i), block);
    if (i < count) _mm256_storeu_si256(reinterpret_cast<__m256i *>(first + count - Block), block);
  }
}
#endif

}  // namespace

void FillBox(std::uint32_t *first, std::ptrdiff_t stride, int rows, std::ptrdiff_t count,
             std::uint32_t value, TBoxStores stores) {
  if (rows <= 0 || count <= 0) return;
#if defined(VORLANE_WIDE_BOX_FILL)
  // Rows shorter than a block keep the portable short stores.
  constexpr std::ptrdiff_t Block = sizeof(__m256i) / sizeof(std::uint32_t);
  if (stores == TBoxStores::Widest && count >= Block && __builtin_cpu_supports("avx2")) {
    FillRowsAvx2(first, stride, rows, count, value);
    return;
  }
#else
  (void)stores;  // one way only
#endif
  FillRows(first, stride, rows, count, value);
}
