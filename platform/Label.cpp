#include "platform/Label.h"

#include <QPainter>
#include <QTextBoundaryFinder>

// Opaque, so that a panel's own caption stays hidden behind it.
TLabel::TLabel(QWidget *parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setAlignment(ToQtAlignment(FAlignment, FLayout));
}

void TLabel::SetCaption(const QString &caption) {
  setText(caption);
}

void TLabel::SetAlignment(TAlignment alignment) {
  FAlignment = alignment;
  setAlignment(ToQtAlignment(FAlignment, FLayout));
}

void TLabel::SetLayout(TTextLayout layout) {
  FLayout = layout;
  setAlignment(ToQtAlignment(FAlignment, FLayout));
}

void TLabel::SetVerticalWriting(bool vertical) {
  FVerticalWriting = vertical;
  update();
}

void TLabel::paintEvent(QPaintEvent *event) {
  if (FVerticalWriting)
    PaintVertical();
  else
    QLabel::paintEvent(event);
}

// One character per line, each centred on the line's middle; the column as a
// whole goes where the layout puts a block of that many lines.
void TLabel::PaintVertical() {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QString caption = text();
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, caption);
  QStringList characters;
  for (int start = 0, end = finder.toNextBoundary(); end != -1;
       start = end, end = finder.toNextBoundary())
    characters.append(caption.mid(start, end - start));

  const int lineHeight = fontMetrics().height();
  const int columnHeight = lineHeight * static_cast<int>(characters.size());
  const QRect area = contentsRect();
  int top = area.top();
  if (FLayout == tlCenter) top += (area.height() - columnHeight) / 2;
  if (FLayout == tlBottom) top += area.height() - columnHeight;
  const Qt::Alignment across = ToQtAlignment(FAlignment, tlCenter);
  for (const QString &character : characters) {
    painter.drawText(QRect(area.left(), top, area.width(), lineHeight), static_cast<int>(across),
                     character);
    top += lineHeight;
  }
}
