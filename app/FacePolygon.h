#pragma once

#include <array>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "drawing/Vector3.h"

// A closed polygon in drawing order: the pen moves to Points[0] and draws to
// each further point; the last point closes the polygon on the first.
struct TFacePolygon {
  std::array<TVector3, 2 * 5 + 1> Points;
  int Count = 0;
};

// The polygon of one face of a solid whose faces have n corners: the face
// itself (fgBody, fgDual), the midpoint polygon (fgMidpoints) or the 2n-gon of
// the truncated figure (fgTruncated).
TFacePolygon FacePolygon(const TFace &face, int n, TFigure figure);

// The sum of the face's n corners, first to last; the centre of the face and
// of each of its polygons is that sum over n.
TVector3 FaceVertexSum(const TFace &face, int n);
TVector3 FaceCentroid(const TFace &face, int n);

// The same of face f of the catalogue (Faces[f], of the solid whose faces it
// is among), made once for every face and figure: the catalogue's constants,
// asked for at every face of every picture.
const TFacePolygon &CatalogueFacePolygon(int f, TFigure figure);
TVector3 CatalogueFaceCentroid(int f);
