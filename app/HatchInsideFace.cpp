#include "app/HatchInsideFace.h"

#include <array>
#include <cmath>

#include "app/FaceDepth.h"
#include "drawing/MyImage.h"

namespace {

// How far a drawn outline's pixels may lie from the true edge: half the
// widest pen (3 pixels) and half a pixel of rounding at each end.
constexpr double OutlineReach = 2.0;
// A seed this far inside every edge has the closed outline all around it.
constexpr double SurelyInside = OutlineReach + 1.0;

// The corners where the outline's pen put them, before rounding.
TPixelPolygon ToPixels(TMyImage &image, const TFacePolygon &polygon) {
  TPixelPolygon pixels;
  // The last point closes the polygon on the first: left out.
  for (int i = 0; i + 1 < polygon.Count; ++i) {
    const TVector3 &p = polygon.Points[static_cast<std::size_t>(i)];
    double u = 0;
    double v = 0;
    image.Project(p.X, p.Y, p.Z, u, v);
    TPixelPoint &pixel = pixels.Points[static_cast<std::size_t>(pixels.Count++)];
    image.WorldToPixel(u, v, pixel.X, pixel.Y);
  }
  return pixels;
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
                           stays = stays && WithinReach(edges, {double(left), y}, OutlineReach) &&
                                   WithinReach(edges, {double(right), y}, OutlineReach);
                         });
  return stays;
}
