#include "app/HatchInsideFace.h"

#include <array>
#include <cmath>

#include "drawing/MyImage.h"

namespace {

// How far a drawn outline's pixels may lie from the true edge: half the
// widest pen (3 pixels) and half a pixel of rounding at each end.
constexpr double OutlineReach = 2.0;
// A seed this far inside every edge has the closed outline all around it.
constexpr double SurelyInside = OutlineReach + 1.0;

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

TPixelPolygon ToPixels(TMyImage &image, const TFacePolygon &polygon) {
  TPixelPolygon pixels;
  const TPoint origin = image.Origin();
  const double scale = image.PixelScale();
  // The last point closes the polygon on the first: left out.
  for (int i = 0; i + 1 < polygon.Count; ++i) {
    const TVector3 &p = polygon.Points[static_cast<std::size_t>(i)];
    double u = 0;
    double v = 0;
    image.Project(p.X, p.Y, p.Z, u, v);
    const double x = (image.Matrix(1, 1) * u + image.Matrix(1, 2) * v) + image.Matrix(1, 3);
    const double y = (image.Matrix(2, 1) * u + image.Matrix(2, 2) * v) + image.Matrix(2, 3);
    pixels.Points[static_cast<std::size_t>(pixels.Count++)] = {origin.X + scale * x,
                                                               origin.Y - scale * y};
  }
  return pixels;
}

double Cross(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

double SegmentDistance(TPixelPoint a, TPixelPoint b, TPixelPoint p) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The polygon's edges as every depth below measures them: their lengths and
// the sign of the polygon's area, found once per face rather than once per
// run of its region.
struct TFaceEdges {
  const TPixelPolygon &Polygon;
  std::array<double, std::tuple_size_v<decltype(TFacePolygon::Points)>> Lengths{};
  double Orientation = 1;
  bool HasArea = false;

  explicit TFaceEdges(const TPixelPolygon &polygon) : Polygon(polygon) {
    double area = 0;
    for (int i = 0; i < polygon.Count; ++i)
      area += Cross(polygon.Points[0], Point(i), Point(i + 1));
    for (int i = 0; i < polygon.Count; ++i)
      Lengths[static_cast<std::size_t>(i)] =
          std::hypot(Point(i + 1).X - Point(i).X, Point(i + 1).Y - Point(i).Y);
    Orientation = area > 0 ? 1 : -1;
    HasArea = area != 0;
  }

  TPixelPoint Point(int i) const {
    return Polygon.Points[static_cast<std::size_t>(i % Polygon.Count)];
  }
};

// How far p lies inside the convex polygon: the least distance to an edge's
// line when p is inside, else a negative number (minus the distance to the
// nearest edge). The distances to the edges themselves are measured only
// for a point outside, which the regions' runs seldom are.
double Depth(const TFaceEdges &edges, TPixelPoint p) {
  double least = INFINITY;
  bool inside = edges.HasArea;
  for (int i = 0; i < edges.Polygon.Count; ++i) {
    const double length = edges.Lengths[static_cast<std::size_t>(i)];
    if (length == 0) continue;
    const double side = Cross(edges.Point(i), edges.Point(i + 1), p) / length * edges.Orientation;
    if (side < 0) inside = false;
    least = std::fmin(least, side);
  }
  if (inside) return least;
  double nearest = INFINITY;
  for (int i = 0; i < edges.Polygon.Count; ++i)
    nearest = std::fmin(nearest, SegmentDistance(edges.Point(i), edges.Point(i + 1), p));
  return -nearest;
}

}  // namespace

bool HatchStaysInFace(TMyImage &image, const TFacePolygon &polygon, TPoint seed) {
  const TPixelPolygon pixels = ToPixels(image, polygon);
  if (pixels.Count < 3) return false;
  const TFaceEdges edges(pixels);
  const TPixelPoint seedCentre{static_cast<double>(seed.X), static_cast<double>(seed.Y)};
  if (Depth(edges, seedCentre) >= SurelyInside) return true;
  bool stays = true;
  TCanvas &canvas = image.Canvas();
  canvas.VisitFillRegion(seed.X, seed.Y, canvas.PenColor(), fsBorder,
                         [&](int row, int left, int right) {
                           const double y = row;
                           stays = stays && Depth(edges, {double(left), y}) >= -OutlineReach &&
                                   Depth(edges, {double(right), y}) >= -OutlineReach;
                         });
  return stays;
}
