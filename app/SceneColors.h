#pragma once

#include "platform/paint/Colors.h"

// The colours of every picture: the background that fills the whole surface
// first, the option's figure, and the body's edges drawn over it.
inline constexpr TColor BackgroundColor = 0x00FFFFC0;  // pale cyan
inline constexpr TColor FigureColor = clBlue;
inline constexpr TColor BodyColor = clRed;
