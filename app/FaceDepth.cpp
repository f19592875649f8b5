#include "app/FaceDepth.h"

#include <cmath>

namespace {

double Cross(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

// From p to the segment's nearest point.
TPixelPoint SegmentOffset(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return {p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)};
}

double SegmentDistance(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  const TPixelPoint offset = SegmentOffset(a, b, p);
  return std::hypot(offset.X, offset.Y);
}

// The square of the distance, without hypot's care for overflow, which
// pixel coordinates never need.
double SegmentDistanceSquared(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  const TPixelPoint offset = SegmentOffset(a, b, p);
  return offset.X * offset.X + offset.Y * offset.Y;
}

}  // namespace

TFaceEdges::TFaceEdges(const TPixelPolygon &polygon) : Polygon(polygon) {
  double area = 0;
  for (int i = 0; i < polygon.Count; ++i) area += Cross(polygon.Points[0], Point(i), Point(i + 1));
  for (int i = 0; i < polygon.Count; ++i)
    Lengths[static_cast<std::size_t>(i)] =
        std::hypot(Point(i + 1).X - Point(i).X, Point(i + 1).Y - Point(i).Y);
  Orientation = area > 0 ? 1 : -1;
  HasArea = area != 0;
  for (int i = 0; i < polygon.Count; ++i)
    Directions[static_cast<std::size_t>(i)] = {(Point(i + 1).X - Point(i).X) * Orientation,
                                               (Point(i + 1).Y - Point(i).Y) * Orientation};
}

double TFaceEdges::Side(int i, TPixelPoint p) const {
  const double length = Lengths[static_cast<std::size_t>(i)];
  if (length == 0) return INFINITY;
  return Cross(Point(i), Point(i + 1), p) / length * Orientation;
}

// The distances to the edges themselves are measured only for a point
// outside. (A plain `<` keeps the least: std::fmin is a call into the C
// library, and no side is ever NaN where fmin would differ.)
double Depth(const TFaceEdges &edges, TPixelPoint p) {
  double least = INFINITY;
  bool inside = edges.HasArea;
  for (int i = 0; i < edges.Polygon.Count; ++i) {
    const double side = edges.Side(i, p);
    if (side < 0) inside = false;
    if (side < least) least = side;
  }
  if (inside) return least;
  double nearest = INFINITY;
  for (int i = 0; i < edges.Polygon.Count; ++i) {
    const double distance = SegmentDistance(edges.Point(i), edges.Point(i + 1), p);
    if (distance < nearest) nearest = distance;
  }
  return -nearest;
}

// A point inside every edge passes. One farther than the reach beyond the
// line of an edge at least a pixel long fails: the convex polygon lies on
// the line's inner side, so p is farther still from all of it. (A face seen
// edge-on is convex only up to rounding: its corners may stray from such a
// line by far less than the margin, and an edge much shorter than a pixel
// may point anywhere, so it decides nothing.) The sides are compared
// undivided by the edges' lengths: a division keeps a side's sign, and the
// margin covers its rounding. A point outside is within the reach of some
// edge, or beyond it from all of them, by the squares of the distances;
// only a point within a rounding of the reach is measured as Depth does.
// Called for both ends of every run of a region: the check's one cost that
// grows with the face.
bool WithinReach(const TFaceEdges &edges, TPixelPoint p, double reach) {
  constexpr double ShortestDecidingEdge = 1.0;
  constexpr double RoundingMargin = 1e-6;
  const double beyond = -(reach + RoundingMargin);
  bool inside = edges.HasArea;
  for (int i = 0; i < edges.Polygon.Count; ++i) {
    const std::size_t edge = static_cast<std::size_t>(i);
    const double length = edges.Lengths[edge];
    if (length == 0) continue;
    // The cross product of Cross times the orientation, which a sign
    // change keeps exact.
    const TPixelPoint corner = edges.Polygon.Points[edge];
    const TPixelPoint direction = edges.Directions[edge];
    const double side = direction.X * (p.Y - corner.Y) - direction.Y * (p.X - corner.X);
    if (side < 0) inside = false;
    if (edges.HasArea && length >= ShortestDecidingEdge && side < beyond * length) return false;
  }
  if (inside) return true;
  const double surelyWithin = (reach - RoundingMargin) * (reach - RoundingMargin);
  const double surelyBeyond = (reach + RoundingMargin) * (reach + RoundingMargin);
  double nearest = INFINITY;
  for (int i = 0; i < edges.Polygon.Count; ++i) {
    const double squared = SegmentDistanceSquared(edges.Point(i), edges.Point(i + 1), p);
    if (squared < surelyWithin) return true;
    if (squared < nearest) nearest = squared;
  }
  if (nearest > surelyBeyond) return false;
  return Depth(edges, p) >= -reach;
}
