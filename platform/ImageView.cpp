#include "platform/ImageView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <optional>

#include "platform/Align.h"

namespace {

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

std::optional<TMouseButton> ButtonOf(const QMouseEvent *event) {
  switch (event->button()) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState ShiftOf(Qt::MouseButtons held) {
  TShiftState shift = 0;
  if (held & Qt::LeftButton) shift |= ssLeft;
  if (held & Qt::RightButton) shift |= ssRight;
  if (held & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace

QImage SharedImage(const TBitmap &bitmap, double pixelRatio) {
  if (bitmap.IsEmpty()) return QImage();
  // The bitmap's rows are read through the QImage only: the const cast
  // gives QImage the pointer type its constructor takes.
  QImage image(reinterpret_cast<const uchar *>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(),
               bitmap.Stride() * BytesPerPixel, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

QImage SharedImage(const TImage &image) {
  return SharedImage(image.Bitmap(), image.PixelRatio());
}

TImageView::TImageView(QWidget *parent) : QWidget(parent) {
  setMouseTracking(true);  // moves are reported with or without a button held
}

TImageView::~TImageView() {
  if (FImage) FImage->SetHost(nullptr);
}

void TImageView::Show(TImage &image) {
  if (FImage && FImage != &image) FImage->SetHost(nullptr);
  FImage = &image;
  image.SetHost(this);
  SetAlign(this, image.Align());
  image.SetSize(width(), height());
  BitmapReplaced();
}

TWinControl TImageView::ClientArea() const {
  return {width(), height(), devicePixelRatioF()};
}

void TImageView::BitmapReplaced() {
  FBitmapImage = FImage ? SharedImage(*FImage) : QImage();
  UpdateOpaqueness();
  update();
}

TColor TImageView::SystemColor(TColor color) const {
  return PixelToColor(palette().color(SystemColorRole(color)).rgb());
}

// The boxes of one picture grow from the previous picture's (cleared first)
// to take in the new one's, so a request is made only a few times a picture;
// the toolkit merges requests that contain one another into one rectangle.
// Any paint event clears the record: if it was not the one asked for (a
// smaller region, a grab), the toolkit still has that one pending, and a
// change after it simply asks again.
void TImageView::BitmapChanged(const TRect &box) {
  if (Contains(FRequested, box)) return;
  FRequested = United(FRequested, box);
  update(WidgetArea(FRequested));
}

void TImageView::RepaintChangedNow() {
  if (!FRequested.IsEmpty()) repaint(WidgetArea(FRequested));
}

// At a pixel ratio other than 1 a bitmap pixel is not a unit of the widget:
// the area is rounded outward to whole units, so that it covers every
// bitmap pixel of the box.
QRect TImageView::WidgetArea(const TRect &box) const {
  const double ratio = FBitmapImage.isNull() ? 1.0 : FBitmapImage.devicePixelRatio();
  const int left = static_cast<int>(std::floor(box.Left / ratio));
  const int top = static_cast<int>(std::floor(box.Top / ratio));
  const int right = static_cast<int>(std::ceil(box.Right / ratio));
  const int bottom = static_cast<int>(std::ceil(box.Bottom / ratio));
  return QRect(left, top, right - left, bottom - top);
}

void TImageView::ImageGone() {
  FImage = nullptr;
  FBitmapImage = QImage();
  UpdateOpaqueness();
  update();
}

void TImageView::UpdateOpaqueness() {
  bool covered = false;
  if (FImage) {
    const double ratio = FImage->PixelRatio();
    covered = FImage->Bitmap().Width() >= TControlBitmap::ScaledSide(width(), ratio) &&
              FImage->Bitmap().Height() >= TControlBitmap::ScaledSide(height(), ratio);
  }
  setAttribute(Qt::WA_OpaquePaintEvent, covered && !FBitmapImage.isNull());
}

void TImageView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (FImage) FImage->SetSize(width(), height());
  UpdateOpaqueness();
}

void TImageView::paintEvent(QPaintEvent *event) {
  FRequested = TRect{};
  if (FBitmapImage.isNull()) return;
  QPainter painter(this);
  if (FBitmapImage.devicePixelRatio() != 1) {
    // At the screen's ratio each bitmap pixel is one of the screen's: the
    // painter clips to the exposed area.
    painter.drawImage(QPointF(0, 0), FBitmapImage);
    return;
  }
  const QRect area = event->rect() & FBitmapImage.rect();
  if (area.isEmpty()) return;
  painter.drawImage(area.topLeft(), FBitmapImage, area);
}

void TImageView::mousePressEvent(QMouseEvent *event) {
  const std::optional<TMouseButton> button = ButtonOf(event);
  if (!FImage || !button) return;
  const QPoint at = PixelOf(event);
  FImage->MouseDown(*button, at.x(), at.y());
}

void TImageView::mouseMoveEvent(QMouseEvent *event) {
  if (!FImage) return;
  const QPoint at = PixelOf(event);
  FImage->MouseMove(ShiftOf(event->buttons()), at.x(), at.y());
}

void TImageView::mouseReleaseEvent(QMouseEvent *event) {
  const std::optional<TMouseButton> button = ButtonOf(event);
  if (!FImage || !button) return;
  const QPoint at = PixelOf(event);
  FImage->MouseUp(*button, at.x(), at.y());
}

// While a button is held on the widget the toolkit keeps the mouse for it and
// says nothing of leaving until the release; a leave before that means the
// mouse went to another window (a popup, say), which takes the release too.
void TImageView::leaveEvent(QEvent *event) {
  QWidget::leaveEvent(event);
  if (FImage) FImage->MouseLost();
}

// Another widget took the mouse, or another window the focus: a dialog, or
// a window the user went to.
bool TImageView::event(QEvent *event) {
  const bool lost =
      event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate;
  if (lost && FImage) FImage->MouseLost();
  return QWidget::event(event);
}
