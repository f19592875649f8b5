#pragma once

#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QString>

#include "tools/RenderOptions.h"

class TFormMain;

// The surface's pixels with every pixel of the window's background colour
// given the background instead: 24-bit RGB when it is opaque, with alpha
// otherwise. No line or hatch pixel has the background's colour, and none of
// them is blended with what lies below it, so they keep their colours
// whatever the background, transparent included.
QImage WithBackground(const QImage &surface, const QColor &background);

// Draws the view of options with form (which must not have made its surface
// yet) and writes it to device in options.Format. Every format's writer is
// reached from here. Returns an empty string, or one line that says what
// failed.
QString WritePicture(TFormMain &form, const TRenderOptions &options, QIODevice &device);
