#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "tools/RenderOptions.h"

class TFormMain;

// The client area that gives the window a drawing surface of the given size.
QSize ClientSizeForSurface(QSize surface);

// Draws the view state of options with the viewer's own window: sizes form's
// client area, shows it, has it create its surface and puts every control
// into the requested state through the handler the control's event calls.
// The picture is then on form's surface; when none came out, a line says why.
// form must not have created its surface yet.
std::optional<QString> RenderView(TFormMain &form, const TRenderOptions &options);

// Turns the view drawn by RenderView to the longitude, as a step of the
// longitude bar does, and returns the picture (sharing the surface's pixels,
// valid until the next drawing).
QImage TurnView(TFormMain &form, int longitude);
