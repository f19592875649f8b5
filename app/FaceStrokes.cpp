/*
 * Strokes and hatches one face of a solid, with the front flag choosing both pen and brush. The
 * steps share the image's state: SetFacePen must come before DrawFacePolygon, and the pen has to
 * stay set until RecordFacePolygon has read its colour and width back from the canvas. HatchFits
 * gives the answer that decides whether HatchFace should run.
 */
#include "app/FaceStrokes.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/HatchInsideFace.h"
#include "app/ScenePens.h"
#include "drawing/MyImage.h"
#include "platform/paint/PictureRecording.h"

namespace {

// Keeps the top two bits of each colour byte: 0xFF becomes 0xC0, 0x80 stays, and anything below
// 0x40 becomes 0.
constexpr TColor BackPenMask = 0x00C0C0C0;  // darkens the colour of a face turned away

constexpr THatchBrush FrontHatch{clRed, bsBDiagonal};
constexpr THatchBrush BackHatch{0x000000C0, bsClear};

}  // namespace

THatchBrush FaceHatch(bool front) {
  return front ? FrontHatch : BackHatch;
}

void SetFacePen(TMyImage &image, bool front, TColor color) {
  if (front) {
    image.SetPenColor(color);
    image.SetPenWidth(FrontPenWidth);
  } else {
    image.SetPenColor(color & BackPenMask);
    image.SetPenWidth(BackPenWidth);
  }
}

void DrawFacePolygon(TMyImage &image, const TFacePolygon &polygon) {
  image.MoveTo3(polygon.Points[0]);
  // The closing point is stored, so a square's five points give four lines.
  for (int i = 1; i < polygon.Count; ++i)
    image.LineTo3(polygon.Points[static_cast<std::size_t>(i)]);
}

bool HatchFits(TMyImage &image, const TFacePolygon &polygon, TVector3 centre, bool front) {
  // Tested first, so a face turned away costs no projection.
  if (FaceHatch(front).Style == bsClear) return false;
  double u = 0;
  double v = 0;
  image.Project(centre.X, centre.Y, centre.Z, u, v);
  TPoint seed;
  image.WorldToScreen(u, v, seed.X, seed.Y);
  return HatchStaysInFace(image, polygon, seed);
}

void HatchFace(TMyImage &image, TVector3 centre, bool front) {
  const THatchBrush &brush = FaceHatch(front);
  image.SetBrushColor(brush.Color);
  image.SetBrushStyle(brush.Style);
  image.SetPenMode(pmMerge);
  image.FloodFill3(centre, fsBorder);
  // Later strokes must replace pixels again, not merge; a mode set before the call is not
  // restored.
  image.SetPenMode(pmCopy);
}

// The points are projected once more (the same points give the same
// pixels), the pen's position read after each; a clear brush fills nothing.
void RecordFacePolygon(TPictureRecording &recording, TMyImage &image, const TFacePolygon &polygon,
                       bool hatched, bool front) {
  std::vector<TPoint> outline;
  outline.reserve(static_cast<std::size_t>(polygon.Count));
  TCanvas &canvas = image.Canvas();
  for (int i = 0; i < polygon.Count; ++i) {
    // Moves the pen without drawing, leaving it at the closing point.
    image.MoveTo3(polygon.Points[static_cast<std::size_t>(i)]);
    outline.push_back(canvas.PenPos());
  }
  const THatchBrush brush = FaceHatch(front);
  std::optional<TRecordedHatch> hatch;
  if (hatched && brush.Style != bsClear)
    hatch = TRecordedHatch{brush.Color, brush.Style, canvas.HatchScale()};
  recording.Polygon(std::move(outline), {canvas.PenColor(), canvas.PenWidth()}, hatch);
}
