#include "platform/paint/PixelMarks.h"

#include <algorithm>
#include <bit>

void TPixelMarks::Start(int width, int height) {
  // A fill marks a region far narrower than the bitmap: only the words that
  // hold its columns are cleared, row by row.
  for (int y = FMarkedTop; y <= FMarkedBottom; ++y) {
    std::fill(RowOf(y) + FMarkedFirstWord, RowOf(y) + FMarkedLastWord + 1, std::uint64_t{0});
  }
  FMarkedTop = height;
  FMarkedBottom = -1;
  FWordsPerRow = (width + WordBits - 1) / WordBits;
  FMarkedFirstWord = FWordsPerRow;
  FMarkedLastWord = -1;
  const auto words = static_cast<std::size_t>(FWordsPerRow) * static_cast<std::size_t>(height);
  if (FWords.size() < words) FWords.resize(words, 0);  // every word is clear again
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
