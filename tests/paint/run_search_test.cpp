// The searches along a row for the ends of a fill's runs, the narrow one of
// every x86-64 processor and the wide one of AVX2, against a plain look at
// one pixel after another: every range of rows up to 96 pixels (so every
// alignment of a long range's first pixel, from which the wide search finds
// its aligned groups), in rows of random key and other pixels, both tests and
// both answers sought.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/paint/RunSearch.h"

namespace {

constexpr int RowLength = 96;
constexpr std::uint32_t Key = 0x00123456u;

// The first column in [from, to) whose pixel fits (wanted) or not; to if none.
int PlainRight(const std::vector<std::uint32_t> &row, int from, int to, const TRegionTest &test,
               bool wanted) {
  for (int x = from; x < to; ++x)
    if (test.Fits(row[static_cast<std::size_t>(x)]) == wanted) return x;
  return to;
}

// The last column in [to, from] looking left; to - 1 if none.
int PlainLeft(const std::vector<std::uint32_t> &row, int from, int to, const TRegionTest &test,
              bool wanted) {
  for (int x = from; x >= to; --x)
    if (test.Fits(row[static_cast<std::size_t>(x)]) == wanted) return x;
  return to - 1;
}

// Rows of the key and other colours, with alpha bits that the test ignores:
// runs of every length, single pixels, and rows of one colour throughout.
std::vector<std::vector<std::uint32_t>> Rows() {
  std::mt19937 random(48);
  std::vector<std::vector<std::uint32_t>> rows;
  const std::uint32_t alphas[] = {0xFF000000u, 0x00000000u, 0x80000000u};
  for (const double keyShare : {0.0, 0.05, 0.5, 0.95, 1.0})
    for (int k = 0; k < 12; ++k) {
      std::bernoulli_distribution isKey(keyShare);
      std::vector<std::uint32_t> row(RowLength);
      for (std::uint32_t &pixel : row) {
        const std::uint32_t alpha = alphas[random() % 3];
        pixel = alpha | (isKey(random) ? Key : (Key ^ (1u << (random() % 24))));
      }
      rows.push_back(row);
    }
  return rows;
}

template <typename TSearch>
void ExpectSearchesAsPlain(const char *name) {
  SCOPED_TRACE(name);
  int checked = 0;
  for (const std::vector<std::uint32_t> &row : Rows())
    for (const bool border : {false, true}) {
      const TRegionTest test{Key, border};
      for (const bool wanted : {false, true})
        for (int from = 0; from <= RowLength; ++from)
          for (int to = from; to <= RowLength; ++to) {
            const int right = TSearch::FindRight(row.data(), from, to, test, wanted);
            if (right != PlainRight(row, from, to, test, wanted)) {
              ADD_FAILURE() << "FindRight from " << from << " to " << to << " gave " << right;
              return;
            }
            if (from < RowLength) {
              const int left = TSearch::FindLeft(row.data(), from, to, test, wanted);
              if (left != PlainLeft(row, from, to, test, wanted)) {
                ADD_FAILURE() << "FindLeft from " << from << " to " << to << " gave " << left;
                return;
              }
            }
            ++checked;
          }
    }
  EXPECT_GT(checked, 0);
}

TEST(RunSearch, NarrowSearchFindsWhatAPlainLookFinds) {
  ExpectSearchesAsPlain<TPortableSearch>("narrow");
}

#if defined(VORLANE_WIDE_RUN_SEARCH)
TEST(RunSearch, WideSearchFindsWhatAPlainLookFinds) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has no AVX2";
  ExpectSearchesAsPlain<TAvx2Search>("wide");
}
#endif

}  // namespace
