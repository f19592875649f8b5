#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "app/ControlChoices.h"
#include "tools/RenderOptions.h"

class TScene;
struct TNet;

// Draws the view state of options with the scene alone, as the window's
// handlers draw it but without any window: makes the scene's surface at the
// picture's size (the window's stored surface at a pixel ratio of the zoom,
// or the given size at one pixel to a pixel with the origin in its middle),
// sets the view through the control rules the handlers use, and draws. The
// picture is then on the scene's surface; when none came out, a line says
// why. The scene must not have made its surface yet. With a net, the
// scene shows it folded by the options' fold, and net must outlive the
// scene's drawing.
std::optional<QString> RenderView(TScene &scene, const TRenderOptions &options,
                                  const TNet *net = nullptr);

// The values the controls would show for the view state of options: the
// bars' positions where their thumbs stop, the body's edges as option 0
// checks them.
TControlChoices ShownChoices(const TRenderOptions &options);

// Turns the view drawn by RenderView to the longitude through the control
// rules, as a step of the longitude bar does, draws it and returns the
// picture (sharing the surface's pixels, valid until the next drawing); null
// while the scene has no surface.
QImage TurnView(TScene &scene, const TRenderOptions &options, int longitude);
