#include "net/FoldAngle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "drawing/Vector3.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int BisectionSteps = 200;  // far past the last bit of a double

int FaceSize(const TNetFigure &figure, int face) {
  return static_cast<int>(figure.Faces[static_cast<std::size_t>(face)].size());
}

// The sizes of the faces around the corner where side A of the edge ends,
// starting with A's face and going on across each face's next side, so that
// the last is the edge's other face.
std::vector<int> FacesAroundEnd(const TNetFigure &figure, const TAdjacency &adjacency,
                                const TFigureEdge &edge) {
  std::vector<int> sizes;
  TFaceSide side = edge.A;
  do {
    const int n = FaceSize(figure, side.Face);
    sizes.push_back(n);
    const TFaceSide leaving{side.Face, (side.Side + 1) % n};
    side = adjacency.Across(leaving);
    if (sizes.size() > figure.Faces.size()) throw std::logic_error("a corner does not close");
  } while (side.Face != edge.A.Face);
  return sizes;
}

// The sum of the angles that chords of lengths c subtend at the centre of a
// circle of the radius.
double CentralAngles(const std::vector<double> &chords, double radius) {
  double sum = 0;
  for (double c : chords) sum += 2 * std::asin(std::min(1.0, c / (2 * radius)));
  return sum;
}

TVector3 CrossOf(TVector3 a, TVector3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double AngleBetween(TVector3 a, TVector3 b) {
  const TVector3 c = CrossOf(a, b);
  return std::atan2(std::sqrt(c.X * c.X + c.Y * c.Y + c.Z * c.Z),
                    a.X * b.X + a.Y * b.Y + a.Z * b.Z);
}

double FoldAngleAt(const std::vector<int> &sizes) {
  // The corner at the origin, its unit-length edges to the neighbours.
  std::vector<double> chords;
  for (int p : sizes) chords.push_back(2 * std::sin((Pi - 2 * Pi / p) / 2));
  double low = *std::max_element(chords.begin(), chords.end()) / 2;
  double high = 0;
  for (double c : chords) high += c;
  for (int step = 0; step < BisectionSteps; ++step) {
    const double middle = (low + high) / 2;
    (CentralAngles(chords, middle) > 2 * Pi ? low : high) = middle;
  }
  const double radius = (low + high) / 2;
  const double depth = std::sqrt(1 - radius * radius);
  auto neighbour = [&](double angle) {
    return TVector3{radius * std::cos(angle), radius * std::sin(angle), -depth};
  };
  const double first = 2 * std::asin(chords.front() / (2 * radius));
  const double last = 2 * std::asin(chords.back() / (2 * radius));
  const TVector3 n0 = neighbour(0), n1 = neighbour(first), nLast = neighbour(-last);
  return AngleBetween(CrossOf(n0, n1), CrossOf(nLast, n0));
}

}  // namespace

std::vector<double> FoldAngles(const TNetFigure &figure, const TAdjacency &adjacency) {
  std::vector<double> angles;
  for (const TFigureEdge &edge : adjacency.Edges)
    angles.push_back(FoldAngleAt(FacesAroundEnd(figure, adjacency, edge)));
  return angles;
}
