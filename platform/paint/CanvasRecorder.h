#pragma once

#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"
#include "platform/paint/Rect.h"
#include "platform/paint/ZoomRule.h"

// Hears of every drawing operation of a canvas, in the order the canvas
// performs them, with pixel coordinates and plain RGB colours: what a vector
// picture needs to draw the same figure as the bitmap. One call per
// operation, never one per pixel.
class TCanvasRecorder {
 public:
  virtual ~TCanvasRecorder() = default;

  // The rectangle was filled with the brush, whose hatch lines have the scale.
  virtual void RectFilled(const TRect &rect, TColor brushColor, TBrushStyle brushStyle,
                          THatchScale hatchScale) = 0;
  // The pen moved without drawing.
  virtual void PenMoved(TPoint to) = 0;
  // A stroke from one pixel to another, as TCanvas::LineTo draws it.
  virtual void LineDrawn(TPoint from, TPoint to, TColor penColor, int penWidth,
                         TPenMode penMode) = 0;
  // A flood fill with the brush from the seed, as TCanvas::FloodFill does it.
  virtual void FloodFilled(TPoint seed, TColor color, TFillStyle style, TColor brushColor,
                           TBrushStyle brushStyle, THatchScale hatchScale) = 0;
};
