#include <optional>
#include <utility>
#include <vector>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/HatchInsideFace.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/ScenePens.h"
#include "drawing/MyImage.h"

namespace {

constexpr TColor BackPenMask = 0x00C0C0C0;  // darkens the colour of a face turned away

// The brush of a face's hatch, on a face turned toward the eye and away.
struct THatchBrush {
  TColor Color;
  TBrushStyle Style;
};
constexpr THatchBrush FrontHatch{clRed, bsBDiagonal};
constexpr THatchBrush BackHatch{0x000000C0, bsClear};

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

// The polygon's corners where the canvas put them, the pen it drew with, and
// whether the face is hatched (a clear brush fills nothing): the points are
// projected once more (the same points give the same pixels), the pen's
// position read after each.
void RecordPolygon(TPictureRecording &recording, TMyImage &image, const TFacePolygon &polygon,
                   bool hatched, bool front) {
  std::vector<TPoint> outline;
  outline.reserve(static_cast<std::size_t>(polygon.Count));
  TCanvas &canvas = image.Canvas();
  for (int i = 0; i < polygon.Count; ++i) {
    image.MoveTo3(polygon.Points[static_cast<std::size_t>(i)]);
    outline.push_back(canvas.PenPos());
  }
  const THatchBrush &brush = front ? FrontHatch : BackHatch;
  std::optional<TRecordedHatch> hatch;
  if (hatched && brush.Style != bsClear)
    hatch = TRecordedHatch{brush.Color, brush.Style, canvas.HatchScale()};
  recording.Polygon(std::move(outline), {canvas.PenColor(), canvas.PenWidth()}, hatch);
}

// Whether the face just outlined gets its hatch: a face too thin for its
// outline to enclose its centre gets none, since the fill would run out over
// the picture. Taken once, for the bitmap and the recording alike.
bool HatchFits(TMyImage &image, const TFace &face, int n, const TFacePolygon &polygon) {
  const TVector3 centre = FaceCentroid(face, n);
  double u = 0;
  double v = 0;
  image.Project(centre.X, centre.Y, centre.Z, u, v);
  TPoint seed;
  image.WorldToScreen(u, v, seed.X, seed.Y);
  return HatchStaysInFace(image, polygon, seed);
}

// Hatches the polygon just drawn: a border fill from the face's centre up to
// the face's own outline colour. A face turned away gets a clear brush.
void HatchFace(TMyImage &image, const TFace &face, int n, bool front) {
  const THatchBrush &brush = front ? FrontHatch : BackHatch;
  image.SetBrushColor(brush.Color);
  image.SetBrushStyle(brush.Style);
  const TVector3 centre = FaceCentroid(face, n);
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
    if (FFaceListener) FFaceListener->Face(polygon, Color);
    const bool hatched = hatch && HatchFits(*FImage, face, n, polygon);
    if (FRecording) RecordPolygon(*FRecording, *FImage, polygon, hatched, front);
    if (hatched) HatchFace(*FImage, face, n, front);
  }
}
