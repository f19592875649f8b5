#include "platform/paint/PixelMarks.h"

#include <algorithm>
#include <bit>

TPixelMarks::TMarkedArea TPixelMarks::Start(int width, int height) {
  // A fill marks a region far narrower than the bitmap: only the words that
  // hold its columns are cleared, row by row.
  for (int y = FMarked.Top; y <= FMarked.Bottom; ++y) {
    std::fill(RowOf(y) + FMarked.FirstWord, RowOf(y) + FMarked.LastWord + 1, std::uint64_t{0});
  }
  FWordsPerRow = (width + WordBits - 1) / WordBits;
  FMarked = {height, -1, FWordsPerRow, -1};
  const auto words = static_cast<std::size_t>(FWordsPerRow) * static_cast<std::size_t>(height);
  if (FWords.size() < words) FWords.resize(words, 0);  // every word is clear again
  return FMarked;
}

int TPixelMarks::SkipMarked(int y, int x) const {
  const std::uint64_t *const row = RowOf(y);
  int word = x / WordBits;
  std::uint64_t unmarked = ~row[word] >> (x % WordBits);
  if (unmarked != 0) return x + std::countr_zero(unmarked);
  for (++word; word < FWordsPerRow; ++word) {
    unmarked = ~row[word];
    if (unmarked != 0) return word * WordBits + std::countr_zero(unmarked);
  }
  return FWordsPerRow * WordBits;
}
