#include "app/PaperSheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"

namespace {

// The caption's line and a half line's gap above it.
constexpr double CaptionLinesWithGap = 1.5;

}  // namespace

const std::array<TPaper, 5> &Papers() {
  static const std::array<TPaper, 5> papers = {{
      {QLatin1String("A4"), QPageSize::A4},
      {QLatin1String("A3"), QPageSize::A3},
      {QLatin1String("B4"), QPageSize::JisB4},
      {QLatin1String("B5"), QPageSize::JisB5},
      {QLatin1String("Letter"), QPageSize::Letter},
  }};
  return papers;
}

std::optional<QPageSize::PageSizeId> PaperNamed(const QString &name) {
  for (const TPaper &paper : Papers()) {
    if (name.compare(paper.Name, Qt::CaseInsensitive) == 0) return paper.Size;
  }
  return std::nullopt;
}

QString PaperName(QPageSize::PageSizeId size) {
  for (const TPaper &paper : Papers()) {
    if (paper.Size == size) return paper.Name;
  }
  return QPageSize::name(size);
}

void DrawOnSheet(QPainter &painter, const QRectF &area, const TPictureRecording &picture,
                 const TVectorStyle &style, const QString &caption) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  // The window's Japanese face with its substitutes, whichever program draws
  // the sheet, at the caption's size in points.
  QFont font = TFonts::Japanese(1);
  font.setPointSizeF(CaptionPoints);
  const QFontMetricsF metrics(font, painter.device());
  const double captionHeight = caption.isEmpty() ? 0 : metrics.height() * CaptionLinesWithGap;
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
