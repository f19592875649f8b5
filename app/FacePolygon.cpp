#include "app/FacePolygon.h"

#include <array>
#include <cstddef>

#include "drawing/MyImage3.h"

namespace {

class TPolygonBuilder {
 public:
  TPolygonBuilder(const TFace &face, int n, TFacePolygon &polygon)
      : FFace(face), FN(n), FPolygon(polygon) {}

  // Corner k of the face, 1-based, for k up to n + 1, which is corner 1
  // again. (A subtraction, not a remainder: a division by n per point cost
  // more than the point's arithmetic.)
  TVector3 P(int k) const { return Vertices[FFace[k > FN ? k - FN : k]]; }
  void Add(TVector3 point) { FPolygon.Points[static_cast<std::size_t>(FPolygon.Count++)] = point; }

 private:
  const TFace &FFace;
  int FN;
  TFacePolygon &FPolygon;
};

// The cut point on the edge from a to b that lies near a: a gets the weight.
TVector3 CutNear(TVector3 a, TVector3 b, double weight) {
  return TMyImage3::DividePoint(a, b, 1, weight);
}

}  // namespace

TFacePolygon FacePolygon(const TFace &face, int n, TFigure figure) {
  TFacePolygon result;
  TPolygonBuilder polygon(face, n, result);
  switch (figure) {
    case fgMidpoints:
      polygon.Add(TMyImage3::MidPoint(polygon.P(n), polygon.P(1)));
      for (int j = 1; j <= n - 1; ++j)
        polygon.Add(TMyImage3::MidPoint(polygon.P(j), polygon.P(j + 1)));
      polygon.Add(TMyImage3::MidPoint(polygon.P(n), polygon.P(1)));
      break;
    case fgTruncated: {
      const double x = TruncRatio[n];
      polygon.Add(CutNear(polygon.P(1), polygon.P(n), x));
      for (int j = 1; j <= n; ++j) {
        polygon.Add(CutNear(polygon.P(j), polygon.P(j + 1), x));
        polygon.Add(CutNear(polygon.P(j + 1), polygon.P(j), x));
      }
      break;
    }
    case fgBody:
    case fgDual:
      polygon.Add(polygon.P(n));
      for (int j = 1; j <= n; ++j) polygon.Add(polygon.P(j));
      break;
  }
  return result;
}

TVector3 FaceVertexSum(const TFace &face, int n) {
  TVector3 sum = TMyImage3::MakeVector(0, 0, 0);
  for (int k = 1; k <= n; ++k) sum = TMyImage3::AddVector(sum, Vertices[face[k]]);
  return sum;
}

TVector3 FaceCentroid(const TFace &face, int n) {
  return TMyImage3::ScaleVector(FaceVertexSum(face, n), 1.0 / n);
}

namespace {

int SizeOfFace(int f) {
  int solid = 1;
  while (solid < SolidCount && f > LastFace[solid]) ++solid;
  return FaceSize[solid];
}

// Built where it is kept, in static storage: the table is over 50 kilobytes,
// most of the page's whole stack.
class TFaceTable {
 public:
  TFaceTable() {
    for (int f = Faces.Low; f <= Faces.High; ++f) {
      const int n = SizeOfFace(f);
      for (int figure = 0; figure < OptionCount; ++figure)
        FPolygons[f][static_cast<std::size_t>(figure)] =
            FacePolygon(Faces[f], n, static_cast<TFigure>(figure));
      FCentroids[f] = FaceCentroid(Faces[f], n);
    }
  }

  const TFacePolygon &Polygon(int f, TFigure figure) const {
    return FPolygons[f][static_cast<std::size_t>(figure)];
  }
  TVector3 Centroid(int f) const { return FCentroids[f]; }

 private:
  TIndexedArray<std::array<TFacePolygon, OptionCount>, Faces.Low, Faces.High> FPolygons;
  TIndexedArray<TVector3, Faces.Low, Faces.High> FCentroids;
};

const TFaceTable &FaceTable() {
  static const TFaceTable table;
  return table;
}

}  // namespace

const TFacePolygon &CatalogueFacePolygon(int f, TFigure figure) {
  return FaceTable().Polygon(f, figure);
}

TVector3 CatalogueFaceCentroid(int f) {
  return FaceTable().Centroid(f);
}
