#include "drawing/MyImage2.h"

#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Exceptions.h"
#include "platform/paint/ZoomRule.h"

namespace {

constexpr int InitialScale = 60;     // pixels per unit
constexpr int InitialFontSize = 12;  // points

// RoundPixel's value beyond the 32-bit range, not finite, or on a processor
// without SSE2 (the page's build): the library's rounding and the range's
// checks. Kept out of line, so that the common case inlines.
[[gnu::cold, gnu::noinline]] std::int32_t RoundPixelByLibrary(double value) {
  // 2^63: the first double past the signed 64-bit range.
  constexpr double Limit64 = 9223372036854775808.0;
  if (!std::isfinite(value)) throw EInvalidOp();
  const double rounded = std::nearbyint(value);  // default mode: half to even
  if (rounded >= Limit64 || rounded < -Limit64) throw EInvalidOp();
  if (rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()) ||
      rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    throw ERangeError();
  }
  return static_cast<std::int32_t>(rounded);
}

// Rounds a pixel coordinate to the nearest integer, an exact half to the even
// neighbour. A value that is not finite or lies beyond the 64-bit integer
// range fails at the rounding (EInvalidOp); one beyond the 32-bit range fails
// the range check (ERangeError).
inline std::int32_t RoundPixel(double value) {
#if defined(__SSE2__)
  // Within the 32-bit range the processor's conversion rounds by the current
  // mode, half to even by default, as nearbyint does: no call to the
  // library, whose nearbyint saves and restores the floating-point state for
  // every end of every line.
  if (value >= std::numeric_limits<std::int32_t>::min() &&
      value <= std::numeric_limits<std::int32_t>::max())
    return _mm_cvtsd_si32(_mm_set_sd(value));
#endif
  return RoundPixelByLibrary(value);
}

}  // namespace

TMyImage2::TMyImage2(const TWinControl &owner) : TImage(owner) {
  SetAlign(alClient);  // the owner's client area, at once
  SetScale(InitialScale);
  SetFontSize(InitialFontSize);  // first use of the canvas: the bitmap takes the aligned size
  SetResolution(PixelRatio());
  InitMatrix();
}

void TMyImage2::SetPenColor(TColor value) {
  Canvas().SetPenColor(value);
}

void TMyImage2::SetPenMode(TPenMode value) {
  Canvas().SetPenMode(value);
}

void TMyImage2::SetPenWidth(int value) {
  Canvas().SetPenWidth(ZoomedPenWidth(value, FZoom));
}

void TMyImage2::SetBrushColor(TColor value) {
  Canvas().SetBrushColor(value);
}

void TMyImage2::SetBrushStyle(TBrushStyle value) {
  Canvas().SetBrushStyle(value);
}

void TMyImage2::SetFontSize(int value) {
  Canvas().SetFontSize(value);
}

void TMyImage2::FillWith(TColor color) {
  TCanvas &canvas = Canvas();
  const TColor savedColor = canvas.BrushColor();
  const TBrushStyle savedStyle = canvas.BrushStyle();
  canvas.SetBrushColor(color);
  canvas.SetBrushStyle(bsSolid);
  canvas.FillRect(canvas.ClipRect());
  // Colour first, then style: a colour turns a clear brush solid, and the
  // clear style then makes it clear (and white) again.
  canvas.SetBrushColor(savedColor);
  canvas.SetBrushStyle(savedStyle);
}

void TMyImage2::Clear() {
  FillWith(clWhite);
}

void TMyImage2::SetResolution(double ratio) {
  SetPixelRatio(ratio);
  SetZoom(ratio);
  SetOrigin(NearestPixels(Width() / 2 * ratio), NearestPixels(Height() / 2 * ratio));
}

void TMyImage2::SetZoom(double value) {
  if (!(value > 0)) return;
  FZoom = value;
  FPixelScale = FScale * FZoom;
  Canvas().SetHatchScale(HatchScaleAt(FZoom));
}

void TMyImage2::SetOrigin(int x, int y) {
  FOrigin.X = x;
  FOrigin.Y = y;
}

void TMyImage2::SetScale(int value) {
  FScale = value;
  FPixelScale = FScale * FZoom;
}

void TMyImage2::InitMatrix() {
  ResetMatrix();
}

void TMyImage2::ResetMatrix() {
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 3; ++j) FMatrix[i][j] = (i == j) ? 1.0 : 0.0;
  }
}

void TMyImage2::ScaleMatrix(double sx, double sy) {
  for (int j = 0; j < 3; ++j) {
    FMatrix[0][j] = sx * FMatrix[0][j];
    FMatrix[1][j] = sy * FMatrix[1][j];
  }
}

void TMyImage2::WorldToScreen(double x, double y, int &px, int &py) {
  FLastX = x;
  FLastY = y;
  double exactX = 0;
  double exactY = 0;
  WorldToPixel(x, y, exactX, exactY);
  px = RoundPixel(exactX);
  py = RoundPixel(exactY);
}

void TMyImage2::WorldToPixel(double x, double y, double &px, double &py) const {
  const double u = (FMatrix[0][0] * x + FMatrix[0][1] * y) + FMatrix[0][2];
  const double v = (FMatrix[1][0] * x + FMatrix[1][1] * y) + FMatrix[1][2];
  px = static_cast<double>(FOrigin.X) + FPixelScale * u;
  py = static_cast<double>(FOrigin.Y) - FPixelScale * v;
}

void TMyImage2::MoveTo2(double x, double y) {
  int px = 0;
  int py = 0;
  WorldToScreen(x, y, px, py);
  Canvas().MoveTo(px, py);
}

void TMyImage2::LineTo2(double x, double y) {
  int px = 0;
  int py = 0;
  WorldToScreen(x, y, px, py);
  Canvas().LineTo(px, py);
}

void TMyImage2::FloodFill2(double x, double y, TFillStyle style) {
  int px = 0;
  int py = 0;
  WorldToScreen(x, y, px, py);
  TCanvas &canvas = Canvas();
  const TColor color = (style == fsBorder) ? canvas.PenColor() : canvas.Pixel(px, py);
  canvas.FloodFill(px, py, color, style);
}
