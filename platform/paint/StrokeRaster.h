#pragma once

#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"

// Rasterises pen strokes onto a bitmap. A thin pen (width 1 or less) gives a
// one-pixel 8-connected line without its end pixel. A wider pen gives the union
// of discs of the pen's width centred on the line's pixels, end pixel
// included, so ends and joins are round; each pixel of it is painted once.
// Row buffers are kept between strokes: no allocation per stroke once warm.
class TStrokeRaster {
 public:
  void Line(TBitmap &bitmap, TPoint from, TPoint to, int width, TColor color, TPenMode mode);

 private:
  std::vector<int> FSpanLeft;
  std::vector<int> FSpanRight;
};
