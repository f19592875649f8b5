#include "platform/paint/Canvas.h"

#include <algorithm>

#include "platform/paint/PaintSpan.h"

namespace {

constexpr TColor RgbBits = 0x00FFFFFFu;

}  // namespace

TCanvas::TCanvas(TBitmap &bitmap, TCanvasHost *host) : FBitmap(bitmap), FHost(host) {}

void TCanvas::SetPenWidth(int width) {
  if (width >= 0) FPenWidth = width;
}

void TCanvas::SetBrushColor(TColor color) {
  FBrushColor = color;
  if (FBrushStyle == bsClear) FBrushStyle = bsSolid;
}

void TCanvas::SetBrushStyle(TBrushStyle style) {
  FBrushStyle = style;
  if (style == bsClear) FBrushColor = clWhite;
}

TRect TCanvas::ClipRect() const {
  return TRect{0, 0, FBitmap.Width(), FBitmap.Height()};
}

void TCanvas::FillRect(const TRect &rect) {
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, FBitmap.Width());
  const int bottom = std::min(rect.Bottom, FBitmap.Height());
  if (FRecorder != nullptr)
    FRecorder->RectFilled(rect, Resolve(FBrushColor), FBrushStyle, FHatchScale);
  if (left < right && top < bottom && FBrushStyle != bsClear) {
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
    const bool wholeRows = left == 0 && right == FBitmap.Stride();
    if (FBrushStyle == bsSolid && wholeRows) {
      // Whole rows lie one after another: one run fills them all, at the
      // memory's speed, where a run per row costs half as much again.
      FillPixels(FBitmap.Row(top), (bottom - top) * FBitmap.Stride(), brush);
    } else {
      for (int y = top; y < bottom; ++y) PaintBrush(FBitmap.Row(y), y, left, right - 1, brush);
    }
  }
  Changed();
}

void TCanvas::PaintBrush(std::uint32_t *row, int y, int left, int right,
                         std::uint32_t brush) const {
  if (FHatchScale == StoredHatchScale) {
    PaintBrushSpan(row, y, left, right, brush, TBrushPattern::Of(FBrushStyle));
  } else {
    PaintScaledBrushSpan(row, y, left, right, brush, FBrushStyle, FHatchScale);
  }
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = TPoint{x, y};
  if (FRecorder != nullptr) FRecorder->PenMoved(FPenPos);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  if (FRecorder != nullptr)
    FRecorder->LineDrawn(FPenPos, to, Resolve(FPenColor), FPenWidth, FPenMode);
  FStroke.Line(FBitmap, FPenPos, to, FPenWidth, Resolve(FPenColor), FPenMode);
  FPenPos = to;
  Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FBitmap.Width() || y >= FBitmap.Height()) return clInvalidPixel;
  return PixelToColor(FBitmap.Row(y)[x]);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  if (FRecorder != nullptr)
    FRecorder->FloodFilled(TPoint{x, y}, Resolve(color), style, Resolve(FBrushColor), FBrushStyle,
                           FHatchScale);
  if (FBrushStyle != bsClear) {  // a clear brush paints nothing wherever the region lies
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
    const TColor border = Resolve(color);
    if (FHatchScale == StoredHatchScale) {
      // The stored picture's hatch from the patterns' table: the fill's
      // hottest path, kept free of the scaled rule's work.
      const TBrushPattern &pattern = TBrushPattern::Of(FBrushStyle);
      FFill.Fill(FBitmap, TPoint{x, y}, border, style, [&](int row, int left, int right) {
        PaintBrushSpan(FBitmap.Row(row), row, left, right, brush, pattern);
      });
    } else {
      FFill.Fill(FBitmap, TPoint{x, y}, border, style, [&](int row, int left, int right) {
        PaintScaledBrushSpan(FBitmap.Row(row), row, left, right, brush, FBrushStyle, FHatchScale);
      });
    }
  }
  Changed();
}

TColor TCanvas::Resolve(TColor color) const {
  if (!IsSystemColor(color)) return color & RgbBits;
  return FHost != nullptr ? FHost->SystemColor(color) & RgbBits : clBlack;
}

void TCanvas::Changed() {
  if (FHost != nullptr) FHost->BitmapChanged();
}
