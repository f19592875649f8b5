/*
 * Paints a container's one-pixel bevel and caption. The setters store a value and schedule a
 * repaint, and paintEvent draws from the stored fields. The contents margins keep the caption off
 * the bevel, so they change together with it.
 */
#include "platform/Panel.h"

#include <QPainter>

#include "platform/Align.h"

// The margins match the default bevel, bvRaised, because SetBevelOuter has not run yet.
TPanel::TPanel(QWidget *parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setContentsMargins(BevelWidth, BevelWidth, BevelWidth, BevelWidth);
}

void TPanel::SetCaption(const QString &caption) {
  FCaption = caption;
  update();
}

void TPanel::SetAlignment(TAlignment alignment) {
  FAlignment = alignment;
  update();
}

// Without a bevel the children reach the panel's edge.
void TPanel::SetBevelOuter(TBevelCut bevel) {
  FBevelOuter = bevel;
  const int margin = bevel == bvNone ? 0 : BevelWidth;
  setContentsMargins(margin, margin, margin, margin);
  // Comes after the new margins, since the aligned children are laid out inside them.
  AlignControls(this);
  update();
}

void TPanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (FBevelOuter != bvNone) {
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor topLeft = FBevelOuter == bvRaised ? light : dark;
    const QColor bottomRight = FBevelOuter == bvRaised ? dark : light;
    const QRect edge = rect();
    painter.setPen(topLeft);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    // Drawn second, so the top-right and bottom-left corner pixels, which both pairs of lines
    // share, take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
  }
  if (FCaption.isEmpty()) return;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), static_cast<int>(ToQtAlignment(FAlignment, tlCenter)), FCaption);
}
