#pragma once

#include <algorithm>
#include <cmath>

// How a picture drawn at zoom Z (Z bitmap pixels for each pixel of the stored
// picture) measures its sizes. Every front end and every output format asks
// these functions, so that a raster picture and a vector one of the same zoom
// agree to the pixel.
//
// The hatch of a brush is a family of parallel lines one Spacing apart, each
// LineWidth pixels thick across a row or column, anchored at the bitmap's
// origin. For the diagonal "/" hatch, line k holds the pixels (x, y) with
// k * Spacing <= x + y < k * Spacing + LineWidth; with pixel corners at whole
// coordinates its middle is the line x + y = k * Spacing + (LineWidth + 1) / 2
// and it is LineWidth / sqrt(2) thick. The other styles follow the same rule
// along y (horizontal), x (vertical) and x - y ("\").
struct THatchScale {
  int Spacing;
  int LineWidth;

  friend constexpr bool operator==(const THatchScale &, const THatchScale &) = default;
};

// The stored picture's hatch: one-pixel lines 8 pixels apart, the brush
// patterns' own table.
inline constexpr THatchScale StoredHatchScale{8, 1};

// The hatch lines stay one pixel wide up to this zoom: a thin hatch reads as
// a tint behind the outlines, and a second pixel at 1.5 would make it twice
// as heavy as the picture it enlarges.
inline constexpr double ThinHatchZoomLimit = 1.5;
// The narrowest spacing that still leaves a gap between one-pixel lines.
inline constexpr int MinHatchSpacing = 2;

// A whole number of pixels nearest to value, a half away from zero.
inline int NearestPixels(double value) {
  return static_cast<int>(std::lround(value));
}

// A pen of width w draws max(1, round(w * Z)) pixels wide; a zero width, the
// thinnest pen, stays so at every zoom.
inline int ZoomedPenWidth(int width, double zoom) {
  if (width <= 0 || zoom == 1) return width;
  return std::max(1, NearestPixels(width * zoom));
}

// Spacing 8 * Z, rounded; lines one pixel wide up to Z = 1.5, then Z pixels,
// rounded, as the outlines grow; the lines never fill the whole spacing.
inline THatchScale HatchScaleAt(double zoom) {
  const int spacing = std::max(MinHatchSpacing, NearestPixels(StoredHatchScale.Spacing * zoom));
  const int width =
      zoom <= ThinHatchZoomLimit ? StoredHatchScale.LineWidth : std::max(1, NearestPixels(zoom));
  return THatchScale{spacing, std::min(width, spacing - 1)};
}
