#pragma once

#include "platform/Image.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"

// The plane plotter: an image control that fills its owner and plots in world
// coordinates. A world point (x, y) goes through the affine matrix to (u, v),
// then to the pixel (FOrigin.X + FScale*u, FOrigin.Y - FScale*v), rounded to
// the nearest integer, a half to the even neighbour.
class TMyImage2 : public TImage {
 public:
  explicit TMyImage2(TWinControl *owner);

  void SetPenColor(TColor value);
  void SetPenMode(TPenMode value);
  void SetPenWidth(int value);
  void SetBrushColor(TColor value);
  void SetBrushStyle(TBrushStyle value);
  void SetFontSize(int value);

  // Fills the whole bitmap with color; the brush is left as it was.
  void FillWith(TColor color);
  void Clear();

  void SetOrigin(int x, int y);
  void SetScale(int value);
  void InitMatrix();
  void ResetMatrix();
  void ScaleMatrix(double sx, double sy);

  // Records (x, y) in FLastX, FLastY first. Raises ERangeError when a pixel
  // coordinate does not fit 32 bits, EInvalidOp when it is not finite or
  // beyond 64 bits; px is delivered before py is converted.
  void WorldToScreen(double x, double y, int &px, int &py);

  void MoveTo2(double x, double y);
  void LineTo2(double x, double y);
  void FloodFill2(double x, double y, TFillStyle style);

  TPoint Origin() const { return FOrigin; }
  int Scale() const { return FScale; }
  // Rows 1..2, columns 1..3.
  double Matrix(int row, int column) const { return FMatrix[row - 1][column - 1]; }
  double LastX() const { return FLastX; }
  double LastY() const { return FLastY; }

 private:
  TPoint FOrigin;
  int FScale = 0;
  double FMatrix[2][3] = {};
  double FLastX = 0;
  double FLastY = 0;
};
