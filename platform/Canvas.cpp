/*
 * Draws on a bitmap with a pen and a brush and asks the control, if there is one, to show the
 * result. Colours are stored as given and resolved only when something is drawn, so a system
 * colour follows the control's palette at that moment. The drawing methods end in Changed.
 */
#include "platform/Canvas.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/BrushPattern.h"
#include "platform/PaintSpan.h"

namespace {

// The palette role that stands for a system colour.
QPalette::ColorRole SystemColorRole(TColor color) {
  switch (color) {
    case clWindowText:
      return QPalette::WindowText;
    case clBtnFace:
      return QPalette::Button;
    default:
      return QPalette::Window;
  }
}

// A plain RGB colour; a system colour is looked up in the control's palette.
TColor Resolve(TColor color, const QWidget *control) {
  // Keeps the three colour bytes and drops the top one.
  if (!IsSystemColor(color)) return color & 0x00FFFFFFu;
  const QPalette palette = control != nullptr ? control->palette() : QPalette();
  return PixelToColor(palette.color(SystemColorRole(color)).rgb());
}

}  // namespace

TCanvas::TCanvas(QImage &bitmap, QWidget *control) : FBitmap(bitmap), FControl(control) {
  // FillRect and Pixel read and write the rows as 32-bit pixels, so another format is converted
  // first.
  if (!FBitmap.isNull() && FBitmap.format() != QImage::Format_RGB32) {
    FBitmap = FBitmap.convertToFormat(QImage::Format_RGB32);
  }
}

void TCanvas::SetPenWidth(int width) {
  // A negative width is ignored and the old one stays; zero is accepted.
  if (width >= 0) FPenWidth = width;
}

void TCanvas::SetBrushColor(TColor color) {
  FBrushColor = color;
  // Choosing a colour makes a clear brush solid, so the order of calls matters: a clear style set
  // after the colour resets that colour to white.
  if (FBrushStyle == bsClear) FBrushStyle = bsSolid;
}

void TCanvas::SetBrushStyle(TBrushStyle style) {
  FBrushStyle = style;
  if (style == bsClear) FBrushColor = clWhite;
}

QRect TCanvas::ClipRect() const {
  return QRect(0, 0, FBitmap.width(), FBitmap.height());
}

void TCanvas::FillRect(const QRect &rect) {
  // QRect's right() and bottom() are its last pixels; they may be far outside.
  const std::int64_t left = std::max<std::int64_t>(rect.left(), 0);
  const std::int64_t top = std::max<std::int64_t>(rect.top(), 0);
  const std::int64_t right = std::min<std::int64_t>(rect.right(), FBitmap.width() - 1);
  const std::int64_t bottom = std::min<std::int64_t>(rect.bottom(), FBitmap.height() - 1);
  // A rectangle wholly outside ends up with left > right or top > bottom and paints nothing, as
  // does a null bitmap, whose last column is -1.
  if (left <= right && top <= bottom && FBrushStyle != bsClear) {
    // bits() detaches an image that shares its data, so it is called once before the rows and not
    // for each.
    uchar *const bits = FBitmap.bits();
    const qsizetype stride = FBitmap.bytesPerLine();
    const std::uint32_t brush = ColorToPixel(Resolve(FBrushColor, FControl));
    const TBrushPattern pattern = TBrushPattern::Of(FBrushStyle);
    for (std::int64_t y = top; y <= bottom; ++y) {
      auto *row = reinterpret_cast<std::uint32_t *>(bits + y * stride);
      PaintBrushSpan(row, static_cast<int>(y), static_cast<int>(left), static_cast<int>(right),
                     brush, FBrushStyle, pattern);
    }
  }
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  FStroke.Line(FBitmap, FPenPos, to, FPenWidth, Resolve(FPenColor, FControl), FPenMode);
  // The pen moves on to the end point, so that successive calls draw a connected line.
  FPenPos = to;
  Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  // This check must come first, as the row is indexed directly below.
  if (x < 0 || y < 0 || x >= FBitmap.width() || y >= FBitmap.height()) return clInvalidPixel;
  return PixelToColor(reinterpret_cast<const std::uint32_t *>(FBitmap.constScanLine(y))[x]);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  FFill.Fill(FBitmap, x, y, Resolve(color, FControl), style, Resolve(FBrushColor, FControl),
             FBrushStyle);
  Changed();
}

void TCanvas::Changed() {
  // update() only schedules a repaint, so many drawing calls in a row can end in a single one.
  if (FControl != nullptr) FControl->update();
}
