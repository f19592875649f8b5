#include "platform/Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
constexpr std::uint32_t WhitePixel = ColorToPixel(clWhite);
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

int ScaledSide(int side, double ratio) {
  return static_cast<int>(std::lround(side * ratio));
}

QPoint PixelOf(const QMouseEvent *event) {
  const QPointF position = event->position();
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace

TImage::TImage(QWidget *owner) : QWidget(owner) {
  resize(DefaultSize, DefaultSize);
  setMouseTracking(true);  // moves are reported with or without a button held
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas() {
  if (!FCanvas) {
    FPixelRatio = devicePixelRatioF();
    MakeBitmap();
    TCanvasHost *const host = this;
    FCanvas = std::make_unique<TCanvas>(FBitmap, host);
  }
  return *FCanvas;
}

void TImage::SetPixelRatio(double ratio) {
  if (!(ratio > 0)) return;
  Canvas();  // the first bitmap, if there is none yet
  if (ratio == FPixelRatio) return;
  FPixelRatio = ratio;
  MakeBitmap();
  update();
}

// The canvas refers to FBitmap itself, which takes the new pixels in place.
void TImage::MakeBitmap() {
  FBitmap =
      TBitmap(ScaledSide(width(), FPixelRatio), ScaledSide(height(), FPixelRatio), WhitePixel);
  FBitmapImage = QImage();
  if (!FBitmap.IsEmpty()) {
    FBitmapImage = QImage(reinterpret_cast<uchar *>(FBitmap.Row(0)), FBitmap.Width(),
                          FBitmap.Height(), FBitmap.Stride() * BytesPerPixel, QImage::Format_RGB32);
    FBitmapImage.setDevicePixelRatio(FPixelRatio);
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
  const bool covered = FBitmap.Width() >= ScaledSide(width(), FPixelRatio) &&
                       FBitmap.Height() >= ScaledSide(height(), FPixelRatio);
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
  if (FPixelRatio != 1) {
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
