#include "net/NetShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Fine enough to part any two different centres of unit faces, coarse
// enough to hide the rounding of a layout through a chain of faces.
constexpr double Units = 1e6;

TPlanePoint Centre(const std::vector<TPlanePoint> &corners) {
  TPlanePoint sum;
  for (const TPlanePoint &p : corners) sum = sum + p;
  return (1.0 / static_cast<double>(corners.size())) * sum;
}

// The face centres in the frame whose origin is `from` and whose x axis
// runs towards `to`, mirrored or not.
TNetShape ShapeInFrame(const TNet &net, const std::vector<TPlanePoint> &centres, TPlanePoint from,
                       TPlanePoint to, bool mirrored) {
  const TPlanePoint along = to - from;
  const double angle = std::atan2(along.Y, along.X);
  TNetShape shape;
  for (std::size_t f = 0; f < centres.size(); ++f) {
    const TPlanePoint p = Turned(centres[f] - from, -angle);
    shape.push_back({static_cast<long long>(net.Corners[f].size()), std::llround(p.X * Units),
                     std::llround((mirrored ? -p.Y : p.Y) * Units)});
  }
  std::sort(shape.begin(), shape.end());
  return shape;
}

}  // namespace

TNetShape NetShape(const TNet &net) {
  std::vector<TPlanePoint> centres;
  for (const std::vector<TPlanePoint> &corners : net.Corners) centres.push_back(Centre(corners));
  TNetShape least;
  for (const std::vector<TPlanePoint> &corners : net.Corners)
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const TPlanePoint a = corners[k], b = corners[(k + 1) % corners.size()];
      for (const bool mirrored : {false, true})
        for (const auto &[from, to] : {std::pair{a, b}, std::pair{b, a}}) {
          TNetShape shape = ShapeInFrame(net, centres, from, to, mirrored);
          if (least.empty() || shape < least) least = std::move(shape);
        }
    }
  return least;
}
