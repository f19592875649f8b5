/*
 * Limits a bitmap's scale by its longer side and its pixel count.
 */
#include "web/SurfaceCap.h"

#include <algorithm>
#include <cmath>

#include "app/SurfaceLimits.h"

double SurfaceCapScale(double width, double height) {
  if (!(width > 0 && height > 0)) return 1;
  const double bySide = MaxSurfaceSide / std::max(width, height);
  // The factor shrinks both sides, hence the root: 7680 x 4320 gives 0.5.
  const double byPixels = std::sqrt(MaxPagePixels / (width * height));
  return std::min({1.0, bySide, byPixels});
}
