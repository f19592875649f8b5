#pragma once

#include <cstdint>
#include <vector>

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"

class TPenSpan;

// Rasterises pen strokes onto a bitmap. A thin pen (width 1 or less) gives a
// one-pixel 8-connected line without its end pixel. A wider pen gives the union
// of discs of the pen's width centred on the line's pixels, end pixel
// included, so ends and joins are round; each pixel of it is painted once.
// End points may lie anywhere in the 32-bit range: only the part of a stroke
// near the bitmap costs anything. Row buffers are kept between strokes: no
// allocation per stroke once warm. The strokes of a picture, which lie in
// the bitmap and whose pen fills, take the quicker walks of InsideStrokes.h.
class TStrokeRaster {
 public:
  void Line(TBitmap &bitmap, TPoint from, TPoint to, int width, TColor color, TPenMode mode);

  // Whether the strokes inside the bitmap take the walks made for them (the
  // default) or the general way, whose pixels they must equal.
  void SetInsideWalks(bool allowed) { FInsideWalks = allowed; }

 private:
  static void ThinLine(TBitmap &bitmap, TPoint from, TPoint to, const TPenSpan &pen);
  void WideLine(TBitmap &bitmap, TPoint from, TPoint to, int width, const TPenSpan &pen);

  // The stroke's extent on each row of the bitmap, columns inclusive, not yet
  // clipped to the bitmap; empty where left > right.
  std::vector<std::int64_t> FSpanLeft;
  std::vector<std::int64_t> FSpanRight;
  bool FInsideWalks = true;
};
