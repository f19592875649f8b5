#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "tools/RenderOptions.h"

class TFormMain;

// The client area that gives the window a drawing surface of the given size.
QSize ClientSizeForSurface(QSize surface);

// A copy of the surface's bitmap (QImage::Format_RGB32), or, when no picture
// came out, a line that says why.
struct TRenderedView {
  QImage Picture;
  QString ErrorMessage;
};

// Draws the view state of options with the viewer's own window: sizes form's
// client area, shows it, has it create its surface, puts every control into
// the requested state through the handler the control's event calls, and
// takes the surface's bitmap. form must not have created its surface yet.
TRenderedView RenderView(TFormMain &form, const TRenderOptions &options);
