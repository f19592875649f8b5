#pragma once

#include <span>

#include "net/Plane.h"

// Whether the insides of two convex polygons share any point. Polygons that
// only touch, along a side or at a corner, do not overlap: the test is
// the separating axis one, with a tolerance of Touching (in the polygons'
// units) for the rounding of corners laid out through a chain of faces.
inline constexpr double Touching = 1e-9;
bool InsidesOverlap(std::span<const TPlanePoint> a, std::span<const TPlanePoint> b);
