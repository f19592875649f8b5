#include "platform/paint/Canvas.h"

#include <algorithm>

#include "platform/paint/PaintSpan.h"

namespace {

constexpr TColor RgbBits = 0x00FFFFFFu;

}  // namespace

// The stored hatch is painted from the patterns' table, any other scale by
// the scaled rule. The choice is made once per fill, not once per run: a
// hatching flood fill hands over thousands of runs, and a choice per run
// makes the stored picture's hatch measurably slower.
template <typename TUse>
void TCanvas::WithBrushPainter(std::uint32_t brush, TUse &&use) const {
  if (FHatchScale == StoredHatchScale) {
    const TBrushPattern &pattern = TBrushPattern::Of(FBrushStyle);
    use([&](std::uint32_t *row, int y, int left, int right) {
      PaintBrushSpan(row, y, left, right, brush, pattern);
    });
  } else {
    use([&](std::uint32_t *row, int y, int left, int right) {
      PaintScaledBrushSpan(row, y, left, right, brush, FBrushStyle, FHatchScale);
    });
  }
}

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
  if (left < right && top < bottom && FBrushStyle != bsClear) {
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
    const bool wholeRows = left == 0 && right == FBitmap.Stride();
    if (FBrushStyle == bsSolid && wholeRows) {
      // Whole rows lie one after another: one run fills them all, at the
      // memory's speed, where a run per row costs half as much again.
      FillPixels(FBitmap.Row(top), (bottom - top) * FBitmap.Stride(), brush);
    } else {
      WithBrushPainter(brush, [&](const auto &paint) {
        for (int y = top; y < bottom; ++y) paint(FBitmap.Row(y), y, left, right - 1);
      });
    }
  }
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  FStroke.Line(FBitmap, FPenPos, to, FPenWidth, Resolve(FPenColor), FPenMode);
  FPenPos = to;
  Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FBitmap.Width() || y >= FBitmap.Height()) return clInvalidPixel;
  return PixelToColor(FBitmap.Row(y)[x]);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  if (FBrushStyle != bsClear) {  // a clear brush paints nothing wherever the region lies
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
    const TColor border = Resolve(color);
    WithBrushPainter(brush, [&](const auto &paint) {
      FFill.Fill(FBitmap, TPoint{x, y}, border, style,
                 [&](int row, int left, int right) { paint(FBitmap.Row(row), row, left, right); });
    });
  }
  Changed();
}

TColor TCanvas::Resolve(TColor color) const {
  if (!IsSystemColor(color)) return color & RgbBits;
  return FHost != nullptr ? FHost->SystemColor(color) & RgbBits : clBlack;
}

void TCanvas::Changed() {
  FFill.Forget();  // a region looked at before is stale
  if (FHost != nullptr) FHost->BitmapChanged();
}
