#include "platform/Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;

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
    if (width() > 0 && height() > 0) {
      FBitmap = QImage(width(), height(), QImage::Format_RGB32);
      FBitmap.fill(QColor(Qt::white));
    }
    FCanvas = std::make_unique<TCanvas>(FBitmap, this);
  }
  return *FCanvas;
}

void TImage::paintEvent(QPaintEvent *event) {
  if (FBitmap.isNull()) return;
  const QRect area = event->rect() & FBitmap.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(area.topLeft(), FBitmap, area);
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
