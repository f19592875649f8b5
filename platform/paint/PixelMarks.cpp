#include "platform/paint/PixelMarks.h"

#include <algorithm>
#include <bit>
#include <cstring>

TPixelMarks::TMarking TPixelMarks::Start(int width, int height) {
  // A fill marks a region far narrower than the bitmap: only the words that
  // hold its columns are cleared, row by row, a pair at a time. A row holds
  // a few such words, which a call of memset per row costs more than the
  // stores themselves; a pair's second word may lie past the area, where it
  // is either clear already or the next row's own, cleared anyway.
  for (int y = FMarked.Top; y <= FMarked.Bottom; ++y) {
    std::uint64_t *const row = RowOf(y);
    for (int word = FMarked.FirstWord; word <= FMarked.LastWord; word += 2) {
      std::memset(row + word, 0, 2 * sizeof(std::uint64_t));
    }
  }
  FWordsPerRow = (width + WordBits - 1) / WordBits;
  FMarked = {height, -1, FWordsPerRow, -1};
  // One word more than the rows hold: the last row's last pair may reach it.
  const auto words = static_cast<std::size_t>(FWordsPerRow) * static_cast<std::size_t>(height) + 1;
  if (FWords.size() < words) FWords.resize(words, 0);  // every word is clear again
  return TMarking(FWords.data(), FWordsPerRow, FMarked);
}

int TPixelMarks::TMarking::SkipMarked(int y, int x) const {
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
