#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/HatchInsideFace.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "drawing/MyImage.h"

namespace {

constexpr int FrontPenWidth = 3;
constexpr int BackPenWidth = 1;
constexpr TColor BackPenMask = 0x00C0C0C0;  // darkens the colour of a face turned away
constexpr TColor FrontHatchColor = clRed;
constexpr TBrushStyle FrontHatchStyle = bsBDiagonal;
constexpr TColor BackHatchColor = 0x000000C0;
constexpr TBrushStyle BackHatchStyle = bsClear;

void SetFacePen(TMyImage &image, bool front, TColor color) {
  if (front) {
    image.SetPenColor(color);
    image.SetPenWidth(FrontPenWidth);
  } else {
    image.SetPenColor(color & BackPenMask);
    image.SetPenWidth(BackPenWidth);
  }
}

void DrawPolygon(TMyImage &image, const TFacePolygon &polygon) {
  image.MoveTo3(polygon.Points[0]);
  for (int i = 1; i < polygon.Count; ++i)
    image.LineTo3(polygon.Points[static_cast<std::size_t>(i)]);
}

// Hatches the polygon just drawn: a border fill from the face's centre up to
// the face's own outline colour. A face turned away gets a clear brush. A
// face too thin for its outline to enclose its centre gets no hatch: the
// fill would run out over the picture.
void HatchFace(TMyImage &image, const TFace &face, int n, const TFacePolygon &polygon, bool front) {
  if (front) {
    image.SetBrushColor(FrontHatchColor);
    image.SetBrushStyle(FrontHatchStyle);
  } else {
    image.SetBrushColor(BackHatchColor);
    image.SetBrushStyle(BackHatchStyle);
  }
  const TVector3 centre = FaceCentroid(face, n);
  double u = 0;
  double v = 0;
  image.Project(centre.X, centre.Y, centre.Z, u, v);
  TPoint seed;
  image.WorldToScreen(u, v, seed.X, seed.Y);
  if (!HatchStaysInFace(image, polygon, seed)) return;
  image.SetPenMode(pmMerge);
  image.FloodFill3(centre, fsBorder);
  image.SetPenMode(pmCopy);
}

}  // namespace

// The hatch follows every mode but the plain outline's, the body-edge bit
// included: modes 0, 4 and 5 hatch the faces themselves.
void TScene::DrawSolid(TSolidNumber Solid, TModeByte Mode, TColor Color) {
  const int n = FaceSize[Solid];
  const TFigure figure = FigureOf(Mode);
  const bool hatch = FPaintCommon && Mode != OutlineMode;
  for (int f = FirstFace[Solid]; f <= LastFace[Solid]; ++f) {
    const TFace &face = Faces[f];
    const bool front = FImage->IsFrontFace(Vertices[face[1]], Vertices[face[2]], Vertices[face[3]]);
    SetFacePen(*FImage, front, Color);
    const TFacePolygon polygon = FacePolygon(face, n, figure);
    DrawPolygon(*FImage, polygon);
    if (hatch) HatchFace(*FImage, face, n, polygon, front);
  }
}
