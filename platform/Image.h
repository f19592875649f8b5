#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/Canvas.h"

// The image control: a widget that owns a bitmap and shows it at its top-left
// corner. The bitmap is created at the first use of the canvas, with the
// control's size at that moment, and keeps that size. A new control is
// 105 x 105 pixels until aligned.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget *owner);
  ~TImage() override;

  TCanvas &Canvas();
  // The bitmap; null until the canvas has been used.
  const QImage &Bitmap() const { return FBitmap; }

 signals:
  void MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                 int y);
  void MouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  QImage FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
};
