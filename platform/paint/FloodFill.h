#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"

// A scanline flood fill with an explicit work stack. The region is the
// 4-connected area around the seed, judged on the bitmap as it was before the
// fill; the brush then paints it (a hatch only on its pattern's pixels). The
// work stack and the visited marks are kept between fills.
class TFloodFill {
 public:
  void Fill(TBitmap &bitmap, int x, int y, TColor color, TFillStyle style, TColor brushColor,
            TBrushStyle brushStyle);

 private:
  // A run of region pixels of one row, already marked and painted, whose
  // neighbouring rows are still to be searched.
  struct TSpan {
    int Left;
    int Right;
    int Y;
  };
  std::vector<TSpan> FStack;
  std::vector<std::uint8_t> FMarks;  // visited when equal to FGeneration
  std::uint8_t FGeneration = 0;
};
