#pragma once

#include <cstdint>

#include "platform/paint/Bitmap.h"
#include "platform/paint/Point.h"

// Strokes that lie wholly in the bitmap, with a pen whose mode ignores the
// pixel below (it sets every pixel it covers to one value). These are nearly
// all the strokes of a picture: the faces turned away (a thin pen) and the
// body's edges (a pen 3 pixels wide, whose disc is a 3 x 3 square). With no
// clipping to do and nothing to read, each is one loop made for its direction,
// with 32-bit steps, no ring of runs and no call per row. The pixels are those
// of the general stroke raster (see StrokeRaster.h and LineRuns.h): the line's
// minor offset at step k is k * minor / major rounded to the nearest, a half
// away from the start.

// The walks count in 32 bits, which holds four times a side of this length:
// a bitmap with a longer side takes the general way.
inline constexpr int InsideStrokesLongestSide = 1 << 28;

// Sets the pixels of the one-pixel line from `from` to `to`, its end pixel
// left out. Both ends must lie in the bitmap, and its sides be at most
// InsideStrokesLongestSide.
void ThinInsideLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel);

// Sets the pixels of the union of 3 x 3 squares centred on the pixels of the
// line from `from` to `to`, end pixel included. Every square must lie in the
// bitmap, and its sides be at most InsideStrokesLongestSide.
void SquareInsideLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pixel);

// The widest pen whose strokes inside the bitmap have a walk of their own:
// every pen of a picture up to zoom 4 (the body's edges 6 to 12 pixels wide,
// the faces turned away 2 to 4).
inline constexpr int WideInsideWidest = 13;

// Whether a pen of the width has a walk of its own below: 2 and 4 to
// WideInsideWidest pixels (the 3-pixel pen's square has SquareInsideLine).
bool HasWideInsideWalk(int width);

// Sets the pixels of the union of discs of the pen's width centred on the
// pixels of the line from `from` to `to`, end pixel included, as the general
// stroke raster does. The width must have a walk (HasWideInsideWalk), every
// disc lie in the bitmap, and its sides be at most InsideStrokesLongestSide.
void WideInsideLine(TBitmap &bitmap, TPoint from, TPoint to, int width, std::uint32_t pixel);
