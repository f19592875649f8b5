#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "platform/paint/PictureRecording.h"

class QPainter;

// How a recorded picture is drawn with vector lines.
struct TVectorStyle {
  // Takes the place of the recorded background's colour; a transparent
  // colour leaves the background out.
  std::optional<QColor> Background;
  // The title a file of the picture carries.
  QString Title;
};

// Draws the recorded picture with the painter, one unit per pixel of the
// bitmap, its top-left corner at the origin: the same figure as the bitmap,
// as paths. A pixel's centre lies half a unit inside its corner, so every
// stroke runs between the centres of the pixels the canvas drew it between,
// as wide as the canvas's pen, with round ends and joins (a wide pen paints
// discs along the line). A hatch is the brush's lines, at the phase the
// bitmap gives them, cut to the polygon inside its outline's stroke.
void DrawVectorPicture(QPainter &painter, const TPictureRecording &picture,
                       const TVectorStyle &style = {});
