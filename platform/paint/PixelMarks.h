#pragma once

#include <cstdint>
#include <vector>

// One bit per pixel of a bitmap: the pixels a flood fill has visited. A bit
// per pixel keeps the marks of a whole picture within the processor's
// caches, and only the part of the rows marked since the last Start is
// cleared at the next, so its cost follows the region filled, not the
// bitmap's size.
class TPixelMarks {
 public:
  // Every pixel of a width x height bitmap unmarked.
  void Start(int width, int height);
  // Marks columns left..right of row y.
  void Mark(int y, int left, int right);
  bool IsMarked(int y, int x) const {
    const auto column = static_cast<unsigned>(x);  // never negative: cheaper to divide
    return (RowOf(y)[column / WordBits] >> (column % WordBits)) & 1u;
  }
  // The first unmarked column of row y at or after x; at least the width
  // when there is none.
  int SkipMarked(int y, int x) const;

 private:
  static constexpr int WordBits = 64;

  const std::uint64_t *RowOf(int y) const {
    return FWords.data() + static_cast<std::ptrdiff_t>(y) * FWordsPerRow;
  }
  std::uint64_t *RowOf(int y) {
    return FWords.data() + static_cast<std::ptrdiff_t>(y) * FWordsPerRow;
  }

  std::vector<std::uint64_t> FWords;
  int FWordsPerRow = 0;
  int FMarkedTop = 0;  // the rows and the words of a row marked since Start
  int FMarkedBottom = -1;
  int FMarkedFirstWord = 0;
  int FMarkedLastWord = -1;
};
