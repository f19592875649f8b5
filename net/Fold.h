#pragma once

#include <utility>
#include <vector>

#include "drawing/Vector3.h"
#include "net/Net.h"
#include "net/RigidMotion.h"

// The net folded by a fraction of its fold angles: 0 lies flat, 1 closes
// into the figure. The base face stays where it lies flat, in the plane
// z = 0, seen from outside along -z; every other face turns about its fold
// edge, carrying the faces that hang from it, away from the outside. The
// corners by face, in the figure's corner order.
std::vector<std::vector<TVector3>> FoldedCorners(const TNet &net, double fraction);

// The same corners into storage kept from one fold to the next: a running
// fold folds its net at every frame, and once the first frame has sized the
// storage no frame allocates.
class TFoldedFaces {
 public:
  void Fold(const TNet &net, double fraction);
  // The corners of the last fold.
  const std::vector<std::vector<TVector3>> &Corners() const { return FCorners; }
  std::vector<std::vector<TVector3>> TakeCorners() { return std::move(FCorners); }

 private:
  std::vector<std::vector<TVector3>> FCorners;
  std::vector<TRigidMotion> FPlaced;  // each face's motion from where it lies flat
};
