#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

#include "app/VectorPicture.h"

class QPainter;

// The papers a handout is printed on, by the names a teacher uses for them:
// A4 and A3 (ISO 216), B4 and B5 as Japanese schools and copiers use them
// (JIS P 0138, a little larger than ISO's B4 and B5), and US Letter.
struct TPaper {
  QLatin1String Name;
  QPageSize::PageSizeId Size;
};

const std::array<TPaper, 5> &Papers();
// The paper of a name, in any case; none for an unknown name.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString &name);
QString PaperName(QPageSize::PageSizeId size);

// A sheet for a PDF: its paper and how it lies.
struct TPaperChoice {
  QPageSize::PageSizeId Size = QPageSize::A4;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

// The margin a PDF sheet keeps free on every side: what an office printer
// cannot reach, so that the PDF prints whole at 100 %.
inline constexpr double SheetMarginMillimetres = 10;

// The caption's size, in points: the size of a handout's body text.
inline constexpr double CaptionPoints = 12;

// Draws the picture as large as area allows with its proportions kept, and
// the caption (when not empty) in one line centred under it, the two
// together centred in area. area is in the painter's device units.
void DrawOnSheet(QPainter &painter, const QRectF &area, const TPictureRecording &picture,
                 const TVectorStyle &style, const QString &caption);
