#pragma once

#include "platform/core/Image.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"

// The plane plotter: an image control that fills its owner and plots in world
// coordinates. A world point (x, y) goes through the affine matrix to (u, v),
// then to the pixel (FOrigin.X + Z*FScale*u, FOrigin.Y - Z*FScale*v), rounded
// to the nearest integer, a half to the even neighbour, where Z is the zoom.
//
// The zoom Z draws the picture Z times as large in pixels: the scale, every
// pen's width and the brush's hatch grow by the rules of ZoomRule.h; the
// origin is in the bitmap's own pixels. The surface starts at the zoom of its
// pixel ratio, with the origin at the middle of its bitmap, so that on a
// high-density screen it draws the stored picture with the screen's pixels.
class TMyImage2 : public TImage {
 public:
  explicit TMyImage2(const TWinControl &owner);

  void SetPenColor(TColor value);
  void SetPenMode(TPenMode value);
  void SetPenWidth(int value);
  void SetBrushColor(TColor value);
  void SetBrushStyle(TBrushStyle value);
  void SetFontSize(int value);

  // Fills the whole bitmap with color; the brush is left as it was.
  void FillWith(TColor color);
  void Clear();

  // The bitmap made at ratio pixels to a pixel of the control, drawn at zoom
  // ratio, with the origin at its middle: the stored origin, the control's
  // middle pixel, times ratio and rounded (a half up).
  void SetResolution(double ratio);
  // Zoom (> 0) for what is drawn from now on; the pen's present width is kept.
  void SetZoom(double value);
  double Zoom() const { return FZoom; }

  // In the bitmap's pixels.
  void SetOrigin(int x, int y);
  void SetScale(int value);
  void InitMatrix();
  void ResetMatrix();
  void ScaleMatrix(double sx, double sy);

  // Records (x, y) in FLastX, FLastY first. Raises ERangeError when a pixel
  // coordinate does not fit 32 bits, EInvalidOp when it is not finite or
  // beyond 64 bits; px is delivered before py is converted.
  void WorldToScreen(double x, double y, int &px, int &py);
  // Where (x, y) falls on the bitmap before rounding to a pixel, as
  // WorldToScreen computes it; records nothing.
  void WorldToPixel(double x, double y, double &px, double &py) const;

  void MoveTo2(double x, double y);
  void LineTo2(double x, double y);
  void FloodFill2(double x, double y, TFillStyle style);

  TPoint Origin() const { return FOrigin; }
  int Scale() const { return FScale; }
  // Pixels per unit of the plane as drawn: the scale times the zoom.
  double PixelScale() const { return FPixelScale; }
  // Rows 1..2, columns 1..3.
  double Matrix(int row, int column) const { return FMatrix[row - 1][column - 1]; }
  double LastX() const { return FLastX; }
  double LastY() const { return FLastY; }

 private:
  TPoint FOrigin;
  int FScale = 0;
  double FZoom = 1;
  double FPixelScale = 0;
  double FMatrix[2][3] = {};
  double FLastX = 0;
  double FLastY = 0;
};
