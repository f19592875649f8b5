#pragma once

#include <array>
#include <tuple>

#include "app/FacePolygon.h"

// How deep a point lies in a face's polygon as the bitmap's pixels place
// it: the geometry by which a hatch is kept inside its face.

struct TPixelPoint {
  double X;
  double Y;
};

// The polygon's corners in the bitmap's pixels, as the plotter places them
// before it rounds them.
struct TPixelPolygon {
  std::array<TPixelPoint, std::tuple_size_v<decltype(TFacePolygon::Points)>> Points;
  int Count = 0;
};

// The polygon's edges as every depth below measures them: their lengths and
// the sign of the polygon's area, found once per face rather than once per
// point measured.
struct TFaceEdges {
  const TPixelPolygon &Polygon;
  std::array<double, std::tuple_size_v<decltype(TFacePolygon::Points)>> Lengths{};
  // Each edge from its corner to the next, turned round where the polygon
  // winds the other way, so that a point inside lies to the left of all.
  std::array<TPixelPoint, std::tuple_size_v<decltype(TFacePolygon::Points)>> Directions{};
  double Orientation = 1;
  bool HasArea = false;

  explicit TFaceEdges(const TPixelPolygon &polygon);

  TPixelPoint Point(int i) const {
    return Polygon.Points[static_cast<std::size_t>(i % Polygon.Count)];
  }
  // The signed distance of p from edge i's line, positive inside; an edge
  // of no length has none, and counts as inside.
  double Side(int i, TPixelPoint p) const;
};

// How far p lies inside the convex polygon: the least distance to an edge's
// line when p is inside, else a negative number (minus the distance to the
// nearest edge).
double Depth(const TFaceEdges &edges, TPixelPoint p);

// Whether p lies no farther than reach outside the polygon: the answer of
// Depth(p) >= -reach, with the distances to the edges measured only where
// they decide it. The polygon is a projected face: convex, or so up to a
// rounding (corners a rounding's width inside an edge's line, or on the
// wrong side of it).
bool WithinReach(const TFaceEdges &edges, TPixelPoint p, double reach);
