#pragma once

#include <variant>
#include <vector>

#include "platform/paint/Canvas.h"
#include "platform/paint/CanvasRecorder.h"

// A picture as a canvas drew it, step by step, for drawing it again with
// vector lines. A hatch keeps the closed outline that bounds it: the strokes
// drawn with one pen since the pen last moved, when they close on their start
// and have the fill's border colour (a polygon is drawn, then filled from a
// point inside it).
struct TRecordedRect {
  TRect Rect;
  TColor Color = clBlack;
  TBrushStyle Style = bsSolid;
  THatchScale HatchScale = StoredHatchScale;
};

struct TRecordedLine {
  TPoint From;
  TPoint To;
  TColor Color = clBlack;
  int Width = 1;
  TPenMode Mode = pmCopy;
};

struct TRecordedHatch {
  // The outline's corners in drawing order, the first repeated at the end;
  // empty when no closed outline of the border colour was just drawn.
  std::vector<TPoint> Outline;
  int OutlineWidth = 1;
  TPoint Seed;
  TColor Color = clBlack;
  TBrushStyle Style = bsSolid;
  THatchScale HatchScale = StoredHatchScale;
};

using TRecordedStep = std::variant<TRecordedRect, TRecordedLine, TRecordedHatch>;

class TPictureRecording : public TCanvasRecorder {
 public:
  // The bitmap's size, which the picture keeps.
  TPictureRecording(int width, int height) : FWidth(width), FHeight(height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const std::vector<TRecordedStep> &Steps() const { return FSteps; }

  void RectFilled(const TRect &rect, TColor brushColor, TBrushStyle brushStyle,
                  THatchScale hatchScale) override;
  void PenMoved(TPoint to) override;
  void LineDrawn(TPoint from, TPoint to, TColor penColor, int penWidth, TPenMode penMode) override;
  void FloodFilled(TPoint seed, TColor color, TFillStyle style, TColor brushColor,
                   TBrushStyle brushStyle, THatchScale hatchScale) override;

 private:
  int FWidth;
  int FHeight;
  std::vector<TRecordedStep> FSteps;
  // The corners of the strokes drawn one after another with one pen since
  // the pen last moved, and that pen.
  std::vector<TPoint> FChain;
  TColor FChainColor = clBlack;
  int FChainWidth = 1;
};

// Records what the canvas draws while the scope lasts; the canvas's former
// recorder comes back at its end.
class TRecordingScope {
 public:
  TRecordingScope(TCanvas &canvas, TCanvasRecorder &recorder)
      : FCanvas(canvas), FFormer(canvas.Recorder()) {
    canvas.SetRecorder(&recorder);
  }
  ~TRecordingScope() { FCanvas.SetRecorder(FFormer); }
  TRecordingScope(const TRecordingScope &) = delete;
  TRecordingScope &operator=(const TRecordingScope &) = delete;

 private:
  TCanvas &FCanvas;
  TCanvasRecorder *FFormer;
};
