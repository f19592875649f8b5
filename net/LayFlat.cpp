/*
 * Turns a net's tree of faces into plane coordinates and moves the result. LayFlat writes Corners,
 * placing each face against the already placed corners of its parent, so Order must list a parent
 * first. FacesOverlap and TurnNet work on those corners and need a layout beforehand.
 */
#include "net/LayFlat.h"

#include <cmath>
#include <numbers>

#include "net/Bounds.h"
#include "net/ConvexOverlap.h"
#include "net/GlueTabs.h"

namespace {

constexpr double Pi = std::numbers::pi;

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

// A regular polygon of unit sides whose side `side` runs from start to end,
// its corners counter-clockwise.
std::vector<TPlanePoint> RegularPolygon(int n, int side, TPlanePoint start, TPlanePoint end) {
  std::vector<TPlanePoint> corners(At(n));
  const TPlanePoint middle = 0.5 * (start + end);
  const TPlanePoint along = end - start;
  // This is the distance from a unit side to the centre: for n = 4, 0.5 / tan(45°) = 0.5. The next
  // line scales `along` by it without normalising, so start and end must lie one unit apart.
  const double apothem = 0.5 / std::tan(Pi / n);
  const TPlanePoint centre = middle + apothem * TPlanePoint{-along.Y, along.X};
  const TPlanePoint spoke = start - centre;
  // Indices begin at `side` and wrap: with n = 4 and side = 2, k = 0, 1, 2, 3 fill corners 2, 3,
  // 0, 1.
  for (int k = 0; k < n; ++k) corners[At((side + k) % n)] = centre + Turned(spoke, 2 * Pi * k / n);
  return corners;
}

}  // namespace

TPlanePoint TNet::SideStart(TFaceSide side) const {
  return Corners[At(side.Face)][At(side.Side)];
}

TPlanePoint TNet::SideEnd(TFaceSide side) const {
  const std::vector<TPlanePoint> &face = Corners[At(side.Face)];
  return face[(At(side.Side) + 1) % face.size()];
}

bool TNet::IsFoldEdge(int edge) const {
  const TFigureEdge &e = Adjacency.Edges[At(edge)];
  // The base's -1 equals no edge index, so the base alone never makes an edge a fold.
  return ParentEdge[At(e.A.Face)] == edge || ParentEdge[At(e.B.Face)] == edge;
}

void LayFlat(TNet &net) {
  net.Corners.assign(net.Figure.Faces.size(), {});
  for (int face : net.Order) {
    const int n = static_cast<int>(net.Figure.Faces[At(face)].size());
    if (face == net.Base) {
      net.Corners[At(face)] = RegularPolygon(n, 0, {0, 0}, {1, 0});
      continue;
    }
    const TFigureEdge &edge = net.Adjacency.Edges[At(net.ParentEdge[At(face)])];
    // A and B follow no tree order, so the child's side is picked by face.
    const TFaceSide own = edge.A.Face == face ? edge.A : edge.B;
    const TFaceSide parent = edge.A.Face == face ? edge.B : edge.A;
    // The two faces run along their common edge in opposite directions.
    net.Corners[At(face)] = RegularPolygon(n, own.Side, net.SideEnd(parent), net.SideStart(parent));
  }
}

bool FacesOverlap(const TNet &net) {
  // The faces' boxes first: most pairs lie apart, and a box is cheap.
  std::vector<TBounds> boxes;
  for (const std::vector<TPlanePoint> &face : net.Corners) boxes.push_back(BoundsOf(face));
  const std::size_t count = net.Corners.size();
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j)
      if (BoxesMeet(boxes[i], boxes[j]) && InsidesOverlap(net.Corners[i], net.Corners[j]))
        return true;
  return false;
}

void TurnNet(TNet &net, double angle) {
  for (std::vector<TPlanePoint> &face : net.Corners)
    for (TPlanePoint &p : face) p = Turned(p, angle);
  for (TGlueTab &tab : net.Tabs)
    for (TPlanePoint &p : tab.Corners) p = Turned(p, angle);
  PlaceLabels(net);
}
