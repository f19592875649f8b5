#pragma once

#include <algorithm>
#include <limits>

#include "platform/paint/Rect.h"

// The box of runs of pixels, widened once per run: what a flood fill
// handed over.
class TRunsBox {
 public:
  void Add(int row, int left, int right) {
    FTop = std::min(FTop, row);
    FBottom = std::max(FBottom, row + 1);
    FLeft = std::min(FLeft, left);
    FRight = std::max(FRight, right + 1);
  }
  TRect Box() const { return FTop < FBottom ? TRect{FLeft, FTop, FRight, FBottom} : TRect{}; }

 private:
  int FLeft = std::numeric_limits<int>::max();
  int FTop = std::numeric_limits<int>::max();
  int FRight = std::numeric_limits<int>::min();
  int FBottom = std::numeric_limits<int>::min();
};
