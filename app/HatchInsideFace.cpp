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

// How far p lies inside the convex polygon: the least distance to an edge's
// line when p is inside, else a negative number (minus the distance to the
// nearest edge).
double Depth(const TPixelPolygon &polygon, TPixelPoint p) {
  double area = 0;
  for (int i = 0; i < polygon.Count; ++i)
    area += Cross(polygon.Points[0], polygon.Points[static_cast<std::size_t>(i)],
                  polygon.Points[static_cast<std::size_t>((i + 1) % polygon.Count)]);
  double least = INFINITY;
  double nearest = INFINITY;
  bool inside = area != 0;
  for (int i = 0; i < polygon.Count; ++i) {
    const TPixelPoint a = polygon.Points[static_cast<std::size_t>(i)];
    const TPixelPoint b = polygon.Points[static_cast<std::size_t>((i + 1) % polygon.Count)];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    nearest = std::fmin(nearest, SegmentDistance(a, b, p));
    if (length == 0) continue;
    const double side = Cross(a, b, p) / length * (area > 0 ? 1 : -1);
    if (side < 0) inside = false;
    least = std::fmin(least, side);
  }
  return inside ? least : -nearest;
}

}  // namespace

bool HatchStaysInFace(TMyImage &image, const TFacePolygon &polygon, TPoint seed) {
  const TPixelPolygon pixels = ToPixels(image, polygon);
  if (pixels.Count < 3) return false;
  const TPixelPoint seedCentre{static_cast<double>(seed.X), static_cast<double>(seed.Y)};
  if (Depth(pixels, seedCentre) >= SurelyInside) return true;
  bool stays = true;
  TCanvas &canvas = image.Canvas();
  canvas.VisitFillRegion(seed.X, seed.Y, canvas.PenColor(), fsBorder,
                         [&](int row, int left, int right) {
                           const double y = row;
                           stays = stays && Depth(pixels, {double(left), y}) >= -OutlineReach &&
                                   Depth(pixels, {double(right), y}) >= -OutlineReach;
                         });
  return stays;
}
