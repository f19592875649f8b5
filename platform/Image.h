#pragma once

#include <QImage>
#include <QWidget>

#include "platform/WinControl.h"
#include "platform/paint/CanvasHost.h"
#include "platform/paint/ControlBitmap.h"

// The image control: a widget that owns a bitmap and shows it at its top-left
// corner. The bitmap is created at the first use of the canvas, with the
// control's size at that moment times its pixel ratio, and keeps that size. A
// new control is 105 x 105 pixels until aligned. While the bitmap covers the
// whole control the control is opaque: nothing beneath it is painted first.
//
// The pixel ratio is the number of bitmap pixels to a pixel of the control's
// size: at first the screen's device pixel ratio, so that on a high-density
// screen the bitmap has the screen's own pixels and shows sharp. A side of
// the bitmap is the control's side times the ratio, rounded to the nearest
// whole pixel (a half up).
class TImage : public QWidget, private TCanvasHost {
  Q_OBJECT

 public:
  explicit TImage(QWidget *owner);
  ~TImage() override;

  TCanvas &Canvas();
  // The bitmap as a QImage that shares its pixels (no copy): null until the
  // canvas has been used. A copy that is to outlive the control, or to keep
  // the picture while the canvas draws on, must be a deep one (copy()).
  const QImage &Bitmap() const { return FBitmapImage; }

  double PixelRatio() const { return FBitmap.PixelRatio(); }
  // Makes the bitmap anew at the control's size times ratio (> 0), all white,
  // when the ratio differs from the bitmap's; the canvas keeps its pen and
  // brush.
  void SetPixelRatio(double ratio);

 signals:
  void MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                 int y);
  void MouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  TColor SystemColor(TColor color) const override;
  // Asks for one repaint however many drawing operations come before it.
  void BitmapChanged() override;
  void UpdateOpaqueness();
  // Shows the pixels of the bitmap FBitmap has just made.
  void TakeNewBitmap();

  TControlBitmap FBitmap;
  QImage FBitmapImage;  // FBitmap's pixels, shared
  bool FRepaintRequested = false;
};
