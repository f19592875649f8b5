#pragma once

#include <array>

#include "app/Catalogue.h"
#include "drawing/Vector3.h"

// The figure that DrawSolid traces in a face's plane; the values are those of
// the mode byte's bits 0 and 1.
enum TFigure : int { fgFace = 0, fgDual = 1, fgMidpoints = 2, fgTruncated = 3 };

// A closed polygon in drawing order: the pen moves to Points[0] and draws to
// each further point; the last point closes the polygon on the first.
struct TFacePolygon {
  std::array<TVector3, 2 * 5 + 1> Points;
  int Count = 0;
};

// The polygon of one face of a solid whose faces have n corners: the face
// itself (fgFace, fgDual), the midpoint polygon (fgMidpoints) or the 2n-gon of
// the truncated figure (fgTruncated).
TFacePolygon FacePolygon(const TFace &face, int n, TFigure figure);

// The centre of the face and of each of its polygons.
TVector3 FaceCentroid(const TFace &face, int n);
