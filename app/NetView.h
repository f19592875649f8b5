#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include "net/Sheet.h"

// Shows a net's sheet fitted to the widget, the paper white on white with
// its edge drawn thinly. The sheet is drawn as vectors at the screen's own
// pixels, so it is sharp at any device pixel ratio.
class TNetView : public QWidget {
  Q_OBJECT

 public:
  explicit TNetView(QWidget *parent = nullptr);

  void SetSheet(const TSheet &sheet, const QString &title);
  // Where the paper lies in the widget.
  QRectF PaperRect() const;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QSvgRenderer FRenderer;
  QSizeF FPaper;  // millimetres
};
