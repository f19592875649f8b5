#pragma once

// The controls' stored choices, and the bars' ranges and positions in whole
// degrees; vorlane-render offers the same values.
inline constexpr int SolidItemIndex = 4;   // the icosahedron
inline constexpr int OptionItemIndex = 3;  // the truncated figure
inline constexpr int OptionCount = 4;
inline constexpr int LongitudeMin = -180;
inline constexpr int LongitudeMax = 180;
inline constexpr int LongitudePosition = 75;
inline constexpr int LatitudeMin = -90;
inline constexpr int LatitudeMax = 90;
inline constexpr int LatitudePosition = -15;
