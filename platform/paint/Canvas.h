#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/CanvasHost.h"
#include "platform/paint/Colors.h"
#include "platform/paint/DrawnBox.h"
#include "platform/paint/FloodFill.h"
#include "platform/paint/Point.h"
#include "platform/paint/Rect.h"
#include "platform/paint/StrokeRaster.h"
#include "platform/paint/ZoomRule.h"

// Draws on a bitmap with a pen and a brush, without antialiasing: every pixel
// drawn has exactly the pen's or the brush's colour. The canvas does not own
// the bitmap. Its host, the control that shows the bitmap, resolves system
// colours and hears of every change, with the box it lies in; a canvas
// without a host takes every system colour for black.
//
// The canvas keeps the box it has drawn in since it last filled the whole
// bitmap with one colour (see TDrawnBox): a whole fill of that colour again
// sets only that box, the same picture for a fraction of the pixels.
class TCanvas {
 public:
  explicit TCanvas(TBitmap &bitmap, TCanvasHost *host = nullptr);

  // The bitmap for writing: the canvas cannot see what is written through
  // it, so its next whole fill sets every pixel, and a region looked at
  // before (VisitFillRegion) is looked for again.
  TBitmap &Bitmap() {
    ForgetPixels();
    return FBitmap;
  }
  const TBitmap &Bitmap() const { return FBitmap; }
  // The bitmap was made anew in place: as for writing through Bitmap().
  void ForgetPixels() {
    FDrawn.Forget();
    FFill.Forget();
  }

  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor color) { FPenColor = color; }
  TPenMode PenMode() const { return FPenMode; }
  void SetPenMode(TPenMode mode) { FPenMode = mode; }
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int width);  // a negative width is ignored

  // A colour turns a clear brush solid; the clear style sets the colour to white.
  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor color);
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle style);

  // The spacing and thickness of the brush's hatch lines; the stored scale
  // paints the brush patterns' 8 x 8 table.
  THatchScale HatchScale() const { return FHatchScale; }
  void SetHatchScale(THatchScale scale) { FHatchScale = scale; }

  int FontSize() const { return FFontSize; }
  void SetFontSize(int points) { FFontSize = points; }

  // The clip box: the whole bitmap.
  TRect ClipRect() const;
  TPoint PenPos() const { return FPenPos; }

  // Fills the rectangle with the brush. A solid fill of the whole bitmap
  // in the colour of the last one sets only what was drawn since.
  void FillRect(const TRect &rect);
  void MoveTo(int x, int y);
  // Draws from the pen position to (x, y), which becomes the pen position. A pen
  // of width 1 or less draws a one-pixel 8-connected line without its end
  // pixel; a wider one a solid stroke of that width with round ends. The pen
  // mode acts on every stroke pixel once.
  void LineTo(int x, int y);
  // The colour of one pixel; clInvalidPixel outside the bitmap.
  TColor Pixel(int x, int y) const;
  // Fills with the brush from the seed: fsBorder paints outward up to pixels of
  // color, fsSurface the connected area of pixels of color (4-connected, plain
  // RGB). A seed outside the bitmap, or a border fill seeded on the border
  // colour, changes nothing.
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  // Hands visit(row, left, right) every run of the region that FloodFill
  // would paint from the same seed, and paints nothing: a question asked
  // before a fill whose border may not close.
  template <typename TVisit>
  void VisitFillRegion(int x, int y, TColor color, TFillStyle style, TVisit &&visit) {
    FFill.Visit(FBitmap, TPoint{x, y}, Resolve(color), style, visit);
  }

  // Whether a fill whose region holds a run or a few per row, each touching
  // the row before, is found row by row (the default) or by the full walk, which proves it (see
  // TFloodFill).
  void SetFillByRows(bool allowed) { FFill.SetRowSpans(allowed); }
  // Whether the strokes that lie wholly in the bitmap take the walks made for
  // their pens (the default) or the general raster, which proves them.
  void SetStrokeWalks(bool allowed) { FStroke.SetInsideWalks(allowed); }

  static constexpr TColor clInvalidPixel = 0xFFFFFFFF;

 private:
  // Calls use(paint) with the painter of the brush's pattern at the canvas's
  // hatch scale: paint(row, y, left, right) paints columns left..right of
  // row y, whose pixels start at row.
  template <typename TUse>
  void WithBrushPainter(std::uint32_t brush, TUse &&use) const;
  // A plain RGB colour; a system colour is asked of the host.
  TColor Resolve(TColor color) const;
  // A solid fill of rect, which lies in the bitmap.
  void FillSolid(const TRect &rect, std::uint32_t pixel);
  // The operation's box, within the bitmap, is recorded and told the host.
  void Drew(const TRect &box);
  void Changed(const TRect &box);

  TBitmap &FBitmap;
  TCanvasHost *FHost;
  TColor FPenColor = clBlack;
  TPenMode FPenMode = pmCopy;
  int FPenWidth = 1;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  THatchScale FHatchScale = StoredHatchScale;
  int FFontSize = 8;
  TPoint FPenPos;
  TStrokeRaster FStroke;  // keeps its row buffers between strokes
  TFloodFill FFill;       // keeps its work stack between fills
  TDrawnBox FDrawn;
};
