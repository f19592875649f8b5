#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// One bit per pixel of a bitmap: the pixels a flood fill has visited. A bit
// per pixel keeps the marks of a whole picture within the processor's
// caches, and only the part of the rows marked since the last Start is
// cleared at the next, so its cost follows the region filled, not the
// bitmap's size.
class TPixelMarks {
 public:
  // The rows, and the words of a row, marked since Start.
  struct TMarkedArea {
    int Top;
    int Bottom;
    int FirstWord;
    int LastWord;
  };

  // The marks as one fill sets and reads them, from Start to Finish. The fill
  // keeps it in its own locals: the painter it calls for every run could
  // change the members of any object it can reach, so their values would be
  // loaded again after every run, and each bound of the area stored.
  class TMarking {
   public:
    TMarking(std::uint64_t *words, int wordsPerRow, TMarkedArea area)
        : FWords(words), FWordsPerRow(wordsPerRow), FArea(area) {}

    // Marks columns left..right of row y and widens the area to hold them.
    // Inline: a fill marks every run it takes.
    void Mark(int y, int left, int right) {
      FArea.Top = std::min(FArea.Top, y);
      FArea.Bottom = std::max(FArea.Bottom, y);
      std::uint64_t *const row = RowOf(y);
      const auto leftColumn = static_cast<unsigned>(left);  // never negative: cheaper to divide
      const auto rightColumn = static_cast<unsigned>(right);
      const int first = static_cast<int>(leftColumn / WordBits);
      const int last = static_cast<int>(rightColumn / WordBits);
      FArea.FirstWord = std::min(FArea.FirstWord, first);
      FArea.LastWord = std::max(FArea.LastWord, last);
      const std::uint64_t fromLeft = ~std::uint64_t{0} << (leftColumn % WordBits);
      const std::uint64_t toRight = ~std::uint64_t{0} >> (WordBits - 1 - rightColumn % WordBits);
      if (first == last) {
        row[first] |= fromLeft & toRight;
        return;
      }
      row[first] |= fromLeft;
      // A run rarely spans more than a word or two beyond its first: those
      // are stored one by one, since compilers turn any loop of such stores
      // into a call of memset, which costs more than the stores.
      constexpr std::uint64_t AllMarked = ~std::uint64_t{0};
      int word = first + 1;
      if (word < last) row[word++] = AllMarked;
      if (word < last) row[word++] = AllMarked;
      for (; word < last; ++word) row[word] = AllMarked;
      row[last] |= toRight;
    }
    bool IsMarked(int y, int x) const {
      const auto column = static_cast<unsigned>(x);  // never negative: cheaper to divide
      return (RowOf(y)[column / WordBits] >> (column % WordBits)) & 1u;
    }
    // The first unmarked column of row y at or after x; at least the width
    // when there is none.
    int SkipMarked(int y, int x) const;
    const TMarkedArea &Area() const { return FArea; }

   private:
    std::uint64_t *RowOf(int y) const {
      return FWords + static_cast<std::ptrdiff_t>(y) * FWordsPerRow;
    }

    std::uint64_t *FWords;
    int FWordsPerRow;
    TMarkedArea FArea;
  };

  // Every pixel of a width x height bitmap unmarked; the area is empty.
  TMarking Start(int width, int height);
  // Takes back the marking begun by Start: the next Start clears its area.
  void Finish(const TMarking &marking) { FMarked = marking.Area(); }

 private:
  static constexpr int WordBits = 64;

  std::uint64_t *RowOf(int y) {
    return FWords.data() + static_cast<std::ptrdiff_t>(y) * FWordsPerRow;
  }

  std::vector<std::uint64_t> FWords;
  int FWordsPerRow = 0;
  TMarkedArea FMarked{0, -1, 0, -1};  // what the last fill marked
};
