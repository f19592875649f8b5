#include "net/GlueTabs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "net/Bounds.h"
#include "net/ConvexOverlap.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180;

// The tab's height, and the angle of each of its slanted ends against the
// side, as tried from the largest tab down. A net's free angle at a corner
// can be as narrow as the figure's angle defect there (12 degrees for the
// truncated icosahedron), so the ends go down to a few degrees.
constexpr double TabHeights[] = {1.0 / 4, 1.0 / 6, 1.0 / 8, 1.0 / 12};
constexpr double EndAngles[] = {45 * Degree, 30 * Degree, 15 * Degree, 8 * Degree, 4 * Degree};
// The shortest free edge a tab keeps, so that it stays a tab to hold.
constexpr double ShortestFreeEdge = 0.1;
// How far past upright (as a cosine) a number's baseline may run leftward
// before it is turned to read the other way.
constexpr double LeftwardMargin = 1e-9;
// How far inside the face a number's centre stands from its side.
constexpr double LabelInset = 0.05 + LabelHeight / 2;

struct TTabShape {
  double Height;
  double StartAngle;
  double EndAngle;

  double StartInset() const { return Height / std::tan(StartAngle); }
  double EndInset() const { return Height / std::tan(EndAngle); }
  double FreeEdge() const { return 1 - StartInset() - EndInset(); }
  double Area() const { return Height * (1 + FreeEdge()) / 2; }
};

std::vector<TTabShape> ShapesLargestFirst() {
  std::vector<TTabShape> shapes;
  for (double h : TabHeights)
    for (double a : EndAngles)
      for (double b : EndAngles) {
        const TTabShape shape{h, a, b};
        if (shape.FreeEdge() >= ShortestFreeEdge) shapes.push_back(shape);
      }
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const TTabShape &x, const TTabShape &y) { return x.Area() > y.Area(); });
  return shapes;
}

std::array<TPlanePoint, 4> TabCorners(TPlanePoint start, TPlanePoint end, const TTabShape &shape) {
  const TPlanePoint along = (1 / Length(end - start)) * (end - start);
  const TPlanePoint out = RightOf(along);
  return {start, end, end + shape.Height * out - shape.EndInset() * along,
          start + shape.Height * out + shape.StartInset() * along};
}

bool HasRoom(const TNet &net, const std::array<TPlanePoint, 4> &tab) {
  const TBounds box = BoundsOf(tab);
  auto overlaps = [&](std::span<const TPlanePoint> piece) {
    return BoxesMeet(box, BoundsOf(piece)) && InsidesOverlap(tab, piece);
  };
  for (const std::vector<TPlanePoint> &face : net.Corners)
    if (overlaps(face)) return false;
  for (const TGlueTab &other : net.Tabs)
    if (overlaps(other.Corners)) return false;
  return true;
}

// The pairs of cut sides, each once, in the order of the faces' layout.
std::vector<TFaceSide> CutSidesInOrder(const TNet &net) {
  std::vector<TFaceSide> sides;
  std::vector<bool> met(net.Adjacency.Edges.size(), false);
  for (int face : net.Order) {
    const std::vector<int> &edges = net.Adjacency.EdgeOfSide[static_cast<std::size_t>(face)];
    for (std::size_t k = 0; k < edges.size(); ++k) {
      const int edge = edges[k];
      if (net.IsFoldEdge(edge) || met[static_cast<std::size_t>(edge)]) continue;
      met[static_cast<std::size_t>(edge)] = true;
      sides.push_back({face, static_cast<int>(k)});
    }
  }
  return sides;
}

TSideLabel LabelOf(const TNet &net, TFaceSide side, int number) {
  const TPlanePoint start = net.SideStart(side), end = net.SideEnd(side);
  const TPlanePoint along = end - start;
  const TPlanePoint inward = (-1 / Length(along)) * RightOf(along);
  double angle = std::atan2(along.Y, along.X);
  // Never upside down: a baseline running leftward is turned half a turn.
  // An upright side's rounding is far below the margin, and no side of a
  // net turned by whole degrees lies on it, so every build turns the same
  // numbers (a margin of a degree put the sides at 91 degrees on its edge).
  if (std::cos(angle) < -LeftwardMargin) angle += Pi;
  return {number, 0.5 * (start + end) + LabelInset * inward, angle};
}

}  // namespace

void PlaceLabels(TNet &net) {
  net.Labels.clear();
  for (const TGlueTab &tab : net.Tabs) {
    net.Labels.push_back(LabelOf(net, tab.On, tab.Number));
    net.Labels.push_back(LabelOf(net, tab.Other, tab.Number));
  }
}

bool AddGlueTabs(TNet &net) {
  static const std::vector<TTabShape> shapes = ShapesLargestFirst();
  net.Tabs.clear();
  int number = 0;
  for (const TFaceSide first : CutSidesInOrder(net)) {
    const TFaceSide second = net.Adjacency.Across(first);
    bool placed = false;
    for (const TTabShape &shape : shapes) {
      for (const TFaceSide side : {first, second}) {
        const auto corners = TabCorners(net.SideStart(side), net.SideEnd(side), shape);
        if (!HasRoom(net, corners)) continue;
        const TFaceSide other = side.Face == first.Face && side.Side == first.Side ? second : first;
        net.Tabs.push_back({++number, side, other, corners});
        placed = true;
        break;
      }
      if (placed) break;
    }
    if (!placed) {
      net.Tabs.clear();
      net.Labels.clear();
      return false;
    }
  }
  PlaceLabels(net);
  return true;
}
