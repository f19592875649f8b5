#pragma once

#include <QString>
#include <optional>

#include "tools/RenderOptions.h"

class TScene;

// Draws the view state of options with the scene alone, as the window's
// handlers draw it but without any window: makes the scene's surface at the
// picture's size (the window's stored surface at a pixel ratio of the zoom,
// or the given size at one pixel to a pixel with the origin in its middle),
// sets the view through the control rules the handlers use, and draws. The
// picture is then on the scene's surface; when none came out, a line says
// why. The scene must not have made its surface yet.
std::optional<QString> RenderView(TScene &scene, const TRenderOptions &options);
