/*
 * Measures upright boxes around polygons and whole nets, compares them, and scales them to an
 * area.
 */
#include "net/Bounds.h"

#include "net/ConvexOverlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The first corner seeds the box, so the polygon must not be empty.
TBounds BoundsOf(std::span<const TPlanePoint> polygon) {
  TBounds box{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
  for (TPlanePoint p : polygon) {
    box.Left = std::min(box.Left, p.X);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::min(box.Bottom, p.Y);
    box.Top = std::max(box.Top, p.Y);
  }
  return box;
}

// Boxes that share a side, or overlap by no more than Touching, do not meet.
bool BoxesMeet(const TBounds &a, const TBounds &b) {
  return a.Left < b.Right - Touching && b.Left < a.Right - Touching &&
         a.Bottom < b.Top - Touching && b.Bottom < a.Top - Touching;
}

TBounds NetBounds(const TNet &net, bool withTabs, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  // Inside out at first, so that the first point added sets all four sides.
  TBounds box{Infinity, Infinity, -Infinity, -Infinity};
  auto add = [&](TPlanePoint p) {
    // Each point is turned before it is measured; turning the finished box instead would give a
    // looser fit.
    const double x = c * p.X - s * p.Y, y = s * p.X + c * p.Y;
    box.Left = std::min(box.Left, x);
    box.Right = std::max(box.Right, x);
    box.Bottom = std::min(box.Bottom, y);
    box.Top = std::max(box.Top, y);
  };
  for (const std::vector<TPlanePoint> &face : net.Corners)
    for (TPlanePoint p : face) add(p);
  if (withTabs)
    for (const TGlueTab &tab : net.Tabs)
      for (TPlanePoint p : tab.Corners) add(p);
  return box;
}

// The tighter direction decides: a box 4 by 3 in an area 400 by 600 gives min(100, 200) = 100.
double LargestEdgeIn(const TBounds &box, double areaWidth, double areaHeight) {
  return std::min(areaWidth / box.Width(), areaHeight / box.Height());
}
