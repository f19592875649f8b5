/*
 * Tests two convex polygons for overlap by projecting both onto the normals of their sides and
 * looking for an axis on which the two extents lie apart.
 */
#include "net/ConvexOverlap.h"

#include <algorithm>
#include <limits>

namespace {

struct TExtent {
  double Low = std::numeric_limits<double>::infinity();
  double High = -std::numeric_limits<double>::infinity();
};

TExtent Projected(std::span<const TPlanePoint> polygon, TPlanePoint axis) {
  TExtent extent;
  for (TPlanePoint p : polygon) {
    const double d = Dot(p, axis);
    extent.Low = std::min(extent.Low, d);
    extent.High = std::max(extent.High, d);
  }
  return extent;
}

// Whether a normal of one of polygon's sides separates the two.
bool SideSeparates(std::span<const TPlanePoint> polygon, std::span<const TPlanePoint> other) {
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const TPlanePoint side = polygon[(k + 1) % polygon.size()] - polygon[k];
    const double length = Length(side);
    // A side of no length has no normal, and scaling it would divide by zero.
    if (length == 0) continue;
    // The unit length keeps Touching a true distance, whatever the side's length.
    const TPlanePoint axis = (1 / length) * RightOf(side);
    const TExtent a = Projected(polygon, axis), b = Projected(other, axis);
    if (a.High <= b.Low + Touching || b.High <= a.Low + Touching) return true;
  }
  return false;
}

}  // namespace

// Both calls are needed, as the separating axis may be normal to a side of only one polygon.
bool InsidesOverlap(std::span<const TPlanePoint> a, std::span<const TPlanePoint> b) {
  return !SideSeparates(a, b) && !SideSeparates(b, a);
}
