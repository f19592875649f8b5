#pragma once

#include <span>

#include "net/Net.h"

// The box around a net, its tabs included or not, in edge lengths.
struct TBounds {
  double Left = 0;
  double Bottom = 0;
  double Right = 0;
  double Top = 0;

  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  TPlanePoint Centre() const { return {(Left + Right) / 2, (Bottom + Top) / 2}; }
};

// The box of one polygon.
TBounds BoundsOf(std::span<const TPlanePoint> polygon);

// Whether two boxes share more than a side.
bool BoxesMeet(const TBounds &a, const TBounds &b);

// The box of the net as it would lie turned by angle about the origin.
TBounds NetBounds(const TNet &net, bool withTabs, double angle = 0);

// The largest edge, in the area's units, at which a box fits an area upright.
double LargestEdgeIn(const TBounds &box, double areaWidth, double areaHeight);
