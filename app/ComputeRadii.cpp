#include <cmath>

#include "app/Catalogue.h"
#include "app/Scene.h"
#include "drawing/MyImage3.h"

// The circumradius is measured at the solid's first vertex, the inradius at the
// centroid of its first face.
void TScene::ComputeRadii() {
  for (int solid = 1; solid <= SolidCount; ++solid) {
    FOuterR[solid] = TMyImage3::Distance(Origin, Vertices[FirstVertex[solid]]);
    const TFace &face = Faces[FirstFace[solid]];
    TVector3 sum = TMyImage3::MakeVector(0, 0, 0);
    for (int k = 1; k <= FaceSize[solid]; ++k) sum = TMyImage3::AddVector(sum, Vertices[face[k]]);
    FInnerR[solid] = std::sqrt(sum.X * sum.X + sum.Y * sum.Y + sum.Z * sum.Z) / FaceSize[solid];
  }
}
