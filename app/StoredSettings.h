#pragma once

#include <QRect>
#include <QSize>

#include "app/StoredChoices.h"

// The window's stored client area and the bounds of the panels around the
// drawing surface and of the bars in them, in pixels at 96 pixels per inch.
inline constexpr QSize StoredClientSize{909, 552};
inline constexpr QRect PanelMainBounds{724, 0, 185, 552};
inline constexpr QRect PanelImageBounds{0, 0, 724, 552};
inline constexpr QRect PanelKdoBounds{1, 510, 722, 41};
inline constexpr QRect TrackBarKdoBounds{60, 1, 661, 39};
inline constexpr QRect PanelIdoBounds{1, 1, 41, 509};
inline constexpr QRect TrackBarIdoBounds{1, 34, 39, 474};

// Where the surface lies in the image panel once the window is laid out at
// its stored size: right of the latitude panel, above the longitude panel.
inline constexpr QRect StoredSurfaceBounds{PanelIdoBounds.right() + 1, PanelIdoBounds.top(),
                                           PanelKdoBounds.width() - PanelIdoBounds.width(),
                                           PanelIdoBounds.height()};
