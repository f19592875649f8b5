// The recording of a canvas's steps: what a vector picture is drawn from.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/paint/PictureRecording.h"

namespace {

// Draws a small square and a hatched fill on a canvas while a scope connects that canvas to a
// recording, then checks the recorded steps. Drawing has to happen while the scope lives; the
// steps stay readable in the recording after it ends. One test checks the fields of the steps, one
// compares the pixels with those of an unrecorded canvas, and a parameterised one checks when a
// fill's step carries the outline around it.
constexpr int Side = 40;

// A square drawn as a closed outline, as a face is, then filled from inside.
const std::vector<TPoint> Square = {{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 5}};

// The corners must not be empty, and a closed shape has to repeat its first corner at the end: the
// five points of Square give one move and four lines.
void DrawOutline(TCanvas &canvas, const std::vector<TPoint> &corners) {
  canvas.MoveTo(corners[0].X, corners[0].Y);
  for (std::size_t i = 1; i < corners.size(); ++i) canvas.LineTo(corners[i].X, corners[i].Y);
}

// A white bitmap, its canvas and a recording of the same size.
struct TRecordedCanvas {
  // The order of the members matters: the canvas is built on the bitmap, so the bitmap must be
  // initialised first and destroyed last.
  TBitmap Bitmap{Side, Side, ColorToPixel(clWhite)};
  TCanvas Canvas{Bitmap};
  TPictureRecording Recording{Side, Side};
};

void HatchFromCentre(TCanvas &canvas) {
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(bsBDiagonal);
  // The border colour is the pen's current one, so the fill matches an outline only if the pen has
  // kept that outline's colour.
  canvas.FloodFill(17, 17, canvas.PenColor(), fsBorder);
}

TEST(PictureRecording, TellsEveryStepWithItsPixelsPenAndBrush) {
  TRecordedCanvas recorded;
  TCanvas &canvas = recorded.Canvas;
  const TPictureRecording &recording = recorded.Recording;
  {
    TRecordingScope scope(canvas, recorded.Recording);
    canvas.SetBrushColor(clAqua);
    canvas.FillRect(canvas.ClipRect());
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(3);
    DrawOutline(canvas, Square);
    HatchFromCentre(canvas);
  }
  const std::vector<TRecordedStep> &steps = recording.Steps();
  // One rectangle, four lines and one fill make 6; moves and changes of pen or brush add no step
  // of their own. The assertion ends the test here on a wrong count, before the steps are indexed
  // below.
  ASSERT_EQ(steps.size(), 1 + (Square.size() - 1) + 1);

  const auto &background = std::get<TRecordedRect>(steps.front());
  EXPECT_EQ(background.Rect, (TRect{0, 0, Side, Side}));
  EXPECT_EQ(background.Color, clAqua);
  EXPECT_EQ(background.Style, bsSolid);

  for (std::size_t i = 1; i < Square.size(); ++i) {
    const auto &line = std::get<TRecordedLine>(steps[i]);
    EXPECT_EQ(line.From, Square[i - 1]);
    EXPECT_EQ(line.To, Square[i]);
    EXPECT_EQ(line.Color, clBlue);
    EXPECT_EQ(line.Width, 3);
    EXPECT_EQ(line.Mode, pmCopy);
  }

  const auto &hatch = std::get<TRecordedHatch>(steps.back());
  EXPECT_EQ(hatch.Outline, Square);
  EXPECT_EQ(hatch.OutlineWidth, 3);
  EXPECT_EQ(hatch.Seed, (TPoint{17, 17}));
  EXPECT_EQ(hatch.Color, clRed);
  EXPECT_EQ(hatch.Style, bsBDiagonal);
}

TEST(PictureRecording, RecordingLeavesEveryPixelAsItWas) {
  auto draw = [](TCanvas &canvas) {
    canvas.SetPenColor(clGreen);
    canvas.SetPenWidth(3);
    DrawOutline(canvas, Square);
    HatchFromCentre(canvas);
  };
  TBitmap plain(Side, Side, ColorToPixel(clWhite));
  TCanvas plainCanvas(plain);
  draw(plainCanvas);
  TRecordedCanvas recorded;
  {
    TRecordingScope scope(recorded.Canvas, recorded.Recording);
    draw(recorded.Canvas);
  }
  // Compared row by row, 40 pixels of 4 bytes each, so a failure names the first row that differs.
  for (int y = 0; y < Side; ++y)
    ASSERT_EQ(std::memcmp(plain.Row(y), recorded.Bitmap.Row(y), Side * sizeof(std::uint32_t)), 0)
        << "row " << y;
  // Once the scope is over the canvas tells nothing more.
  const std::size_t steps = recorded.Recording.Steps().size();
  recorded.Canvas.LineTo(1, 1);
  EXPECT_EQ(recorded.Recording.Steps().size(), steps);
  EXPECT_EQ(recorded.Canvas.Recorder(), nullptr);
}

// A fill knows its outline only when the strokes just drawn close around it
// in the border colour.
struct TOutlineCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits,
  // without spaces.
  const char *Name;
  std::function<void(TCanvas &)> Draw;
  bool Known;
};

class OutlineOfAFill : public testing::TestWithParam<TOutlineCase> {};

TEST_P(OutlineOfAFill, IsKnownOnlyForAClosedOutlineOfTheBorderColour) {
  TRecordedCanvas recorded;
  // Declared after the canvas and the recording, so it is destroyed before them.
  TRecordingScope scope(recorded.Canvas, recorded.Recording);
  recorded.Canvas.SetPenColor(clBlue);
  GetParam().Draw(recorded.Canvas);
  // Each case must end with its fill: std::get throws if the last step is of another kind.
  const auto &hatch = std::get<TRecordedHatch>(recorded.Recording.Steps().back());
  EXPECT_EQ(!hatch.Outline.empty(), GetParam().Known);
  if (GetParam().Known) {
    EXPECT_EQ(hatch.Outline, Square);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineOfAFill,
    testing::Values(TOutlineCase{"Closed",
                                 [](TCanvas &c) {
                                   DrawOutline(c, Square);
                                   HatchFromCentre(c);
                                 },
                                 true},
                    TOutlineCase{"AfterAnotherPolygon",
                                 [](TCanvas &c) {
                                   // This triangle touches the square at (5, 5), yet none of its
                                   // corners may appear in the square's outline.
                                   DrawOutline(c, {{0, 0}, {5, 5}, {0, 5}, {0, 0}});
                                   DrawOutline(c, Square);
                                   HatchFromCentre(c);
                                 },
                                 true},
                    TOutlineCase{"Open",
                                 [](TCanvas &c) {
                                   // Without the repeated corner the left side, from (5, 30) to
                                   // (5, 5), is never drawn.
                                   DrawOutline(c, {Square.begin(), Square.end() - 1});
                                   HatchFromCentre(c);
                                 },
                                 false},
                    TOutlineCase{"OtherBorderColour",
                                 [](TCanvas &c) {
                                   DrawOutline(c, Square);
                                   c.SetBrushColor(clRed);
                                   c.SetBrushStyle(bsBDiagonal);
                                   c.FloodFill(17, 17, clGreen, fsBorder);
                                 },
                                 false},
                    TOutlineCase{"PenChangedHalfWay",
                                 [](TCanvas &c) {
                                   c.MoveTo(5, 5);
                                   c.LineTo(30, 5);
                                   // The path still closes in one colour; only the width differs
                                   // between the first side and the other three, and that alone
                                   // leaves the outline unknown.
                                   c.SetPenWidth(3);
                                   for (std::size_t i = 2; i < Square.size(); ++i)
                                     c.LineTo(Square[i].X, Square[i].Y);
                                   HatchFromCentre(c);
                                 },
                                 false},
                    TOutlineCase{"SurfaceFill",
                                 [](TCanvas &c) {
                                   DrawOutline(c, Square);
                                   c.SetBrushStyle(bsBDiagonal);
                                   // The strokes do close around the seed here, but a surface fill
                                   // names the colour it spreads over, not a border.
                                   c.FloodFill(17, 17, clWhite, fsSurface);
                                 },
                                 false}),
    [](const testing::TestParamInfo<TOutlineCase> &info) { return info.param.Name; });

}  // namespace
