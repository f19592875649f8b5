#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include "app/VectorPicture.h"
#include "net/Paper.h"

class QPainter;

// The page of a sheet, without margins, for Qt's PDF writer and printer.
QPageLayout SheetLayout(const TPaperChoice &choice);

// The caption's size, in points: the size of a handout's body text.
inline constexpr double CaptionPoints = 12;

// Draws the picture as large as area allows with its proportions kept, and
// the caption (when not empty) in one line centred under it, the two
// together centred in area. area is in the painter's device units.
void DrawOnSheet(QPainter &painter, const QRectF &area, const TPictureRecording &picture,
                 const TVectorStyle &style, const QString &caption);
