#include "net/Fold.h"

#include <cmath>
#include <utility>

#include "net/RigidMotion.h"

namespace {

using TRigid = TRigidMotion;

// First inner, then outer.
TRigid Then(const TRigid &inner, const TRigid &outer) {
  TRigid result;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      result.Turn[i][j] = 0;
      for (int k = 0; k < 3; ++k) result.Turn[i][j] += outer.Turn[i][k] * inner.Turn[k][j];
    }
  const TVector3 shifted = outer(inner.Shift);
  result.Shift = shifted;
  return result;
}

// The turn by angle about the line in the plane z = 0 through a toward b
// (Rodrigues' formula about a unit axis with no z).
TRigid TurnAbout(TPlanePoint a, TPlanePoint b, double angle) {
  const TPlanePoint d = (1 / Length(b - a)) * (b - a);
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  TRigid turn;
  turn.Turn[0][0] = c + t * d.X * d.X;
  turn.Turn[0][1] = t * d.X * d.Y;
  turn.Turn[0][2] = s * d.Y;
  turn.Turn[1][0] = t * d.X * d.Y;
  turn.Turn[1][1] = c + t * d.Y * d.Y;
  turn.Turn[1][2] = -s * d.X;
  turn.Turn[2][0] = -s * d.Y;
  turn.Turn[2][1] = s * d.X;
  turn.Turn[2][2] = c;
  // Keep a where it is.
  const TVector3 moved = turn({a.X, a.Y, 0});
  turn.Shift = {a.X - moved.X, a.Y - moved.Y, -moved.Z};
  return turn;
}

}  // namespace

std::vector<std::vector<TVector3>> FoldedCorners(const TNet &net, double fraction) {
  TFoldedFaces folded;
  folded.Fold(net, fraction);
  return folded.TakeCorners();
}

void TFoldedFaces::Fold(const TNet &net, double fraction) {
  const std::size_t faces = net.Corners.size();
  std::vector<TRigid> &placed = FPlaced;
  placed.assign(faces, TRigid{});
  FCorners.resize(faces);
  for (int face : net.Order) {
    const std::size_t f = static_cast<std::size_t>(face);
    if (face != net.Base) {
      const int edge = net.ParentEdge[f];
      const TFigureEdge &hinge = net.Adjacency.Edges[static_cast<std::size_t>(edge)];
      // The parent's side runs with the parent on its left: turning about
      // it by a positive angle takes the child below the plane.
      const TFaceSide parent = hinge.A.Face == face ? hinge.B : hinge.A;
      const TRigid turn = TurnAbout(net.SideStart(parent), net.SideEnd(parent),
                                    fraction * net.FoldAngles[static_cast<std::size_t>(edge)]);
      placed[f] = Then(turn, placed[static_cast<std::size_t>(net.Parent[f])]);
    }
    std::vector<TVector3> &corners = FCorners[f];
    corners.clear();
    for (TPlanePoint p : net.Corners[f]) corners.push_back(placed[f]({p.X, p.Y, 0}));
  }
}
