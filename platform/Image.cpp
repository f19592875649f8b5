#include "platform/Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
constexpr int BytesPerPixel = sizeof(std::uint32_t);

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

QPoint PixelOf(const QMouseEvent *event) {
  const QPointF position = event->position();
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace

TImage::TImage(QWidget *owner) : QWidget(owner), FBitmap(*this) {
  resize(DefaultSize, DefaultSize);
  setMouseTracking(true);  // moves are reported with or without a button held
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas() {
  if (!FBitmap.HasCanvas()) {
    FBitmap.Canvas(width(), height(), devicePixelRatioF());
    TakeNewBitmap();
  }
  return FBitmap.Canvas();
}

void TImage::SetPixelRatio(double ratio) {
  if (!FBitmap.SetPixelRatio(width(), height(), ratio)) return;
  TakeNewBitmap();
  update();
}

void TImage::TakeNewBitmap() {
  TBitmap &bitmap = FBitmap.Bitmap();
  FBitmapImage = QImage();
  if (!bitmap.IsEmpty()) {
    FBitmapImage = QImage(reinterpret_cast<uchar *>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(),
                          bitmap.Stride() * BytesPerPixel, QImage::Format_RGB32);
    FBitmapImage.setDevicePixelRatio(FBitmap.PixelRatio());
  }
  UpdateOpaqueness();
}

TColor TImage::SystemColor(TColor color) const {
  return PixelToColor(palette().color(SystemColorRole(color)).rgb());
}

// The first change after a paint asks the toolkit for a repaint; the rest
// wait for it. Any paint event clears the request: if it was not the one
// asked for (a smaller region, a grab), the toolkit still has that one
// pending, and a change after it simply asks again.
void TImage::BitmapChanged() {
  if (FRepaintRequested) return;
  FRepaintRequested = true;
  update();
}

void TImage::UpdateOpaqueness() {
  const double ratio = FBitmap.PixelRatio();
  const bool covered = FBitmap.Bitmap().Width() >= TControlBitmap::ScaledSide(width(), ratio) &&
                       FBitmap.Bitmap().Height() >= TControlBitmap::ScaledSide(height(), ratio);
  setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TImage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  UpdateOpaqueness();
}

void TImage::paintEvent(QPaintEvent *event) {
  FRepaintRequested = false;
  if (FBitmapImage.isNull()) return;
  QPainter painter(this);
  if (FBitmap.PixelRatio() != 1) {
    // At the screen's ratio each bitmap pixel is one of the screen's: the
    // painter clips to the exposed area.
    painter.drawImage(QPointF(0, 0), FBitmapImage);
    return;
  }
  const QRect area = event->rect() & FBitmapImage.rect();
  if (area.isEmpty()) return;
  painter.drawImage(area.topLeft(), FBitmapImage, area);
}

void TImage::mousePressEvent(QMouseEvent *event) {
  const QPoint at = PixelOf(event);
  emit MouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TImage::mouseMoveEvent(QMouseEvent *event) {
  const QPoint at = PixelOf(event);
  emit MouseMove(this, event->modifiers(), at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint at = PixelOf(event);
  emit MouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}
