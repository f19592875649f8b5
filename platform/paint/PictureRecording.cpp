/*
 * Logs rectangles, lines and flood fills as steps in call order, and beside them keeps the chain
 * of points drawn with one pen, from which a border fill takes its outline.
 */
#include "platform/paint/PictureRecording.h"

#include <cstddef>
#include <utility>

namespace {

// A closed polygon has at least three corners and returns to the first.
constexpr std::size_t ClosedPolygonPoints = 4;

bool IsClosed(const std::vector<TPoint> &chain) {
  return chain.size() >= ClosedPolygonPoints && chain.front() == chain.back();
}

}  // namespace

void TPictureRecording::RectFilled(const TRect &rect, TColor brushColor, TBrushStyle brushStyle,
                                   THatchScale hatchScale) {
  FSteps.emplace_back(TRecordedRect{rect, brushColor, brushStyle, hatchScale});
}

void TPictureRecording::PenMoved(TPoint to) {
  FChain.assign(1, to);
}

// `from` enters the chain only when it restarts; otherwise it is taken to be the chain's last
// point, so a jump needs PenMoved first. After PenMoved(A), strokes to B, C and A leave A, B, C,
// A.
void TPictureRecording::LineDrawn(TPoint from, TPoint to, TColor penColor, int penWidth,
                                  TPenMode penMode) {
  FSteps.emplace_back(TRecordedLine{from, to, penColor, penWidth, penMode});
  const bool samePen = FChainColor == penColor && FChainWidth == penWidth;
  if (FChain.size() <= 1 || !samePen) {
    // The chain's first stroke sets its pen; another pen starts a new chain.
    FChain.assign(1, from);
    FChainColor = penColor;
    FChainWidth = penWidth;
  }
  FChain.push_back(to);
}

void TPictureRecording::FloodFilled(TPoint seed, TColor color, TFillStyle style, TColor brushColor,
                                    TBrushStyle brushStyle, THatchScale hatchScale) {
  TRecordedHatch hatch{{}, FChainWidth, seed, brushColor, brushStyle, hatchScale};
  // Copied, not moved, so later strokes can extend the chain. If a test fails, the step is still
  // recorded, with Outline empty.
  if (style == fsBorder && FChainColor == color && IsClosed(FChain)) hatch.Outline = FChain;
  FSteps.emplace_back(std::move(hatch));
}
