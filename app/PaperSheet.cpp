/*
 * Turns a paper choice into a Qt page and fits a recorded picture with its caption into a given
 * area. Everything is measured in the painter's device units, so the same code serves a PDF page
 * and a printer.
 */
#include "app/PaperSheet.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"

namespace {

// The caption's line and a half line's gap above it.
constexpr double CaptionLinesWithGap = 1.5;

}  // namespace

QPageLayout SheetLayout(const TPaperChoice &choice) {
  const TPaper &paper = Papers[choice.Paper];
  // The size is given upright; the layout's orientation does the turning, so width and height are
  // not swapped here.
  const QPageSize size(QSizeF(paper.Width, paper.Height), QPageSize::Millimeter,
                       QString::fromUtf8(paper.Name));
  return QPageLayout(size, choice.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF());
}

void DrawOnSheet(QPainter &painter, const QRectF &area, const TPictureRecording &picture,
                 const TVectorStyle &style, const QString &caption) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  // The window's Japanese face with its substitutes, whichever program draws
  // the sheet, at the caption's size in points.
  QFont font = TFonts::Japanese(1);
  font.setPointSizeF(CaptionPoints);
  // Measured against the painter's device, since a point covers more units on a finer printer.
  const QFontMetricsF metrics(font, painter.device());
  const double captionHeight = caption.isEmpty() ? 0 : metrics.height() * CaptionLinesWithGap;
  // The caption's height is taken off before fitting: a 100 by 100 picture in an area of 300 by
  // 260 with a caption height of 60 gets min(3, 2) = 2.
  const double scale =
      std::min(area.width() / picture.Width(), (area.height() - captionHeight) / picture.Height());
  if (!(scale > 0)) return;
  const QSizeF drawn(picture.Width() * scale, picture.Height() * scale);
  const QPointF corner(area.center().x() - drawn.width() / 2,
                       area.center().y() - (drawn.height() + captionHeight) / 2);

  painter.save();
  painter.translate(corner);
  painter.scale(scale, scale);
  DrawVectorPicture(painter, picture, style);
  painter.restore();
  if (caption.isEmpty()) return;
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF line(area.left(), corner.y() + drawn.height(), area.width(), captionHeight);
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, caption);
  painter.restore();
}
