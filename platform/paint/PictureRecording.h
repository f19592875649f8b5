#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"
#include "platform/paint/ZoomRule.h"

// A picture as its drawer states it while it draws the bitmap, for drawing it
// again with vector lines: the colour that fills the whole picture first,
// then polygons, each an outline drawn with one pen and, when the drawer
// says so, hatched inside with a brush. Nothing is inferred from the pixels
// or the strokes: what the drawer says is what the vector picture shows.
struct TRecordedBackground {
  TColor Color = clWhite;
};

struct TRecordedPen {
  TColor Color = clBlack;
  int Width = 1;  // in the bitmap's pixels, as the canvas drew it
};

struct TRecordedHatch {
  TColor Color = clBlack;
  TBrushStyle Style = bsSolid;
  THatchScale HatchScale = StoredHatchScale;
};

struct TRecordedPolygon {
  // The corners in drawing order, in the bitmap's pixels; the last one is
  // the first again when the outline closes.
  std::vector<TPoint> Outline;
  TRecordedPen Pen;
  // The brush that fills the inside of the outline's stroke; none for a
  // polygon left unfilled.
  std::optional<TRecordedHatch> Hatch;
};

using TRecordedStep = std::variant<TRecordedBackground, TRecordedPolygon>;

class TPictureRecording {
 public:
  // The bitmap's size, which the picture keeps.
  TPictureRecording(int width, int height) : FWidth(width), FHeight(height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const std::vector<TRecordedStep> &Steps() const { return FSteps; }

  void Background(TColor color) { FSteps.emplace_back(TRecordedBackground{color}); }
  void Polygon(std::vector<TPoint> outline, TRecordedPen pen, std::optional<TRecordedHatch> hatch) {
    FSteps.emplace_back(TRecordedPolygon{std::move(outline), pen, hatch});
  }

 private:
  int FWidth;
  int FHeight;
  std::vector<TRecordedStep> FSteps;
};
