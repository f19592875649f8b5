#include "platform/paint/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "platform/paint/BoxFill.h"
#include "platform/paint/PaintSpan.h"

namespace {

constexpr TColor RgbBits = 0x00FFFFFFu;

// How far a pen's pixels reach from the line's own: a wide pen paints discs
// of its width, a thin one the line alone.
std::int64_t PenReach(int width) {
  return width > 1 ? width / 2 : 0;
}

// The pixels of clip that a stroke from -> to with a pen of the width can
// touch: its ends' box grown by the pen's reach. The ends may lie anywhere
// in the 32-bit range, so the box is grown in 64 bits before it is clipped.
TRect StrokeBox(TPoint from, TPoint to, int width, const TRect &clip) {
  const std::int64_t reach = PenReach(width);
  const auto within = [](std::int64_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
  };
  const TRect box{within(std::int64_t{std::min(from.X, to.X)} - reach, clip.Left, clip.Right),
                  within(std::int64_t{std::min(from.Y, to.Y)} - reach, clip.Top, clip.Bottom),
                  within(std::int64_t{std::max(from.X, to.X)} + reach + 1, clip.Left, clip.Right),
                  within(std::int64_t{std::max(from.Y, to.Y)} + reach + 1, clip.Top, clip.Bottom)};
  return box.IsEmpty() ? TRect{} : box;
}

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
    const TScaledBrushSpan hatch(brush, FBrushStyle, FHatchScale);
    use([&](std::uint32_t *row, int y, int left, int right) { hatch.Paint(row, y, left, right); });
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
  const TRect area = Intersected(rect, ClipRect());
  if (area.IsEmpty() || FBrushStyle == bsClear) return Changed(TRect{});
  const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
  if (FBrushStyle != bsSolid) {
    WithBrushPainter(brush, [&](const auto &paint) {
      for (int y = area.Top; y < area.Bottom; ++y)
        paint(FBitmap.Row(y), y, area.Left, area.Right - 1);
    });
    return Drew(area);
  }
  if (area != ClipRect()) {
    FillSolid(area, brush);
    return Drew(area);
  }
  // Outside the box drawn since the last whole fill every pixel still has
  // that fill's colour: where it is this one too, the box is all to set.
  const TRect cleared = FDrawn.ToClear(brush, FBitmap.Width(), FBitmap.Height());
  FillSolid(cleared, brush);
  FDrawn.Cleared(brush, FBitmap.Width(), FBitmap.Height());
  Changed(cleared);
}

void TCanvas::FillSolid(const TRect &rect, std::uint32_t pixel) {
  if (rect.IsEmpty()) return;
  if (rect.Left == 0 && rect.Right == FBitmap.Stride()) {
    // Whole rows lie one after another: one run fills them all, at the
    // memory's speed, where a run per row costs half as much again.
    FillPixels(FBitmap.Row(rect.Top), rect.Height() * FBitmap.Stride(), pixel);
    return;
  }
  FillBox(FBitmap.Row(rect.Top) + rect.Left, FBitmap.Stride(), rect.Height(), rect.Width(), pixel);
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  FStroke.Line(FBitmap, FPenPos, to, FPenWidth, Resolve(FPenColor), FPenMode);
  const TRect box = StrokeBox(FPenPos, to, FPenWidth, ClipRect());
  FPenPos = to;
  Drew(box);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FBitmap.Width() || y >= FBitmap.Height()) return clInvalidPixel;
  return PixelToColor(FBitmap.Row(y)[x]);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  TRect painted;
  if (FBrushStyle != bsClear) {  // a clear brush paints nothing wherever the region lies
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor));
    const TColor border = Resolve(color);
    WithBrushPainter(brush, [&](const auto &paint) {
      painted = FFill.Fill(FBitmap, TPoint{x, y}, border, style, [&](int row, int left, int right) {
        paint(FBitmap.Row(row), row, left, right);
      });
    });
  }
  Drew(painted);
}

TColor TCanvas::Resolve(TColor color) const {
  if (!IsSystemColor(color)) return color & RgbBits;
  return FHost != nullptr ? FHost->SystemColor(color) & RgbBits : clBlack;
}

void TCanvas::Drew(const TRect &box) {
  FDrawn.Drew(box);
  Changed(box);
}

void TCanvas::Changed(const TRect &box) {
  FFill.Forget();  // a region looked at before is stale
  if (FHost != nullptr) FHost->BitmapChanged(box);
}
