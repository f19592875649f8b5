#pragma once

#include "app/ModeByte.h"

// The controls' stored choices, and the bars' ranges and positions in whole
// degrees; vorlane-render and the page offer the same values.
inline constexpr int SolidItemIndex = 4;  // the icosahedron
inline constexpr int OptionItemIndex = fgTruncated;
inline constexpr bool BodyEdgesChecked = false;
inline constexpr bool PaintCommonChecked = true;
inline constexpr int LongitudeMin = -180;
inline constexpr int LongitudeMax = 180;
inline constexpr int LongitudePosition = 75;
inline constexpr int LatitudeMin = -90;
inline constexpr int LatitudeMax = 90;
inline constexpr int LatitudePosition = -15;
// How far Page Up and Page Down move a bar's thumb.
inline constexpr int BarPageSize = 3;
