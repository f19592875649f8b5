#pragma once

#include <QImage>
#include <QWidget>

#include "platform/core/Image.h"

// The desktop's view of an image control: a widget that shows the control's
// bitmap at its top-left corner, through a QImage that shares the bitmap's
// pixels (no copy), and hands the control its own size and the mouse's
// events, and tells it when the mouse goes elsewhere: the pointer left the
// widget with no button held on it, another widget took the mouse, the
// window lost the focus to another window. Made empty; Show gives it the control, which it does not
// own. While the bitmap covers the whole widget the widget is opaque: nothing beneath it is painted
// first.
class TImageView : public QWidget, private TImageHost {
  Q_OBJECT

 public:
  explicit TImageView(QWidget *parent);
  ~TImageView() override;

  // Shows image from now on, aligned in the parent as the image is aligned
  // in its owner; image takes the view's size.
  void Show(TImage &image);
  TImage *Image() const { return FImage; }

  // The bitmap as a QImage that shares its pixels: null until the canvas has
  // been used. A copy that is to outlive the image, or to keep the picture
  // while the canvas draws on, must be a deep one (copy()).
  const QImage &Bitmap() const { return FBitmapImage; }

  // The client area this view gives an image aligned in it.
  TWinControl ClientArea() const;

  // Paints what has changed since the last paint now, rather than at the
  // toolkit's next idle moment: for a caller that times a step end to end.
  void RepaintChangedNow();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  bool event(QEvent *event) override;

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapReplaced() override;
  // Asks for a repaint of the box that holds every change since the last
  // paint, asking again only when a change falls outside what was asked.
  void BitmapChanged(const TRect &box) override;
  void ImageGone() override;
  void UpdateOpaqueness();
  // The widget's area that shows the bitmap's box.
  QRect WidgetArea(const TRect &box) const;

  TImage *FImage = nullptr;
  QImage FBitmapImage;  // FImage's pixels, shared
  TRect FRequested;     // in the bitmap's pixels: asked to be repainted, not painted yet
};

// A QImage that shares the bitmap's pixels (no copy), at the pixel ratio;
// null for an empty bitmap. It is valid while the bitmap keeps its pixels.
QImage SharedImage(const TBitmap &bitmap, double pixelRatio);
// The image control's bitmap, shared likewise.
QImage SharedImage(const TImage &image);
