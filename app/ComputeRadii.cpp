#include <cmath>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/Scene.h"
#include "drawing/MyImage3.h"

// The circumradius is measured at the solid's first vertex, the inradius at the
// centroid of its first face.
void TScene::ComputeRadii() {
  for (int solid = 1; solid <= SolidCount; ++solid) {
    FOuterR[solid] = TMyImage3::Distance(Origin, Vertices[FirstVertex[solid]]);
    // The centroid's length as the sum's length over n: the radii, and with
    // them every picture's scale, are these very bits.
    const TVector3 sum = FaceVertexSum(Faces[FirstFace[solid]], FaceSize[solid]);
    FInnerR[solid] = std::sqrt(sum.X * sum.X + sum.Y * sum.Y + sum.Z * sum.Z) / FaceSize[solid];
  }
}
