// The canvas's pen and brush settings, its rectangle fill and pixel reads.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "platform/paint/BrushPattern.h"
#include "platform/paint/Canvas.h"

namespace {

// Checks the canvas through its getters, through the colours Pixel reads back, and through the
// boxes a host is told of. Most tests build a small bitmap with Bitmap, put a TCanvas over it that
// draws straight into it, and compare single pixels or whole bitmaps. Brush rules and hatch
// patterns run from parameter tables. The changed-box tests draw a known picture first, clear the
// host's record, and only then run the operation under test, because the setup reports boxes too.
TBitmap Bitmap(int width, int height, TColor color = clWhite) {
  return TBitmap(width, height, ColorToPixel(color));
}

TEST(Canvas, StartsWithABlackPenAndAWhiteSolidBrush) {
  TBitmap bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap);
  EXPECT_EQ(canvas.PenColor(), clBlack);
  EXPECT_EQ(canvas.PenMode(), pmCopy);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), clWhite);
  EXPECT_EQ(canvas.BrushStyle(), bsSolid);
  // The extra parentheses keep the macro from reading the comma inside the braces as one between
  // its own arguments.
  EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST(Canvas, PenSettingsAreStoredAndANegativeWidthIsIgnored) {
  TBitmap bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clTeal);
  canvas.SetPenMode(pmNotXor);
  canvas.SetPenWidth(3);
  // The width set just before has to survive this call, so the pen still reads 3 below. Zero is
  // different: it is stored, so the limit lies below zero and not at it.
  canvas.SetPenWidth(-2);
  canvas.SetFontSize(12);
  EXPECT_EQ(canvas.PenColor(), clTeal);
  EXPECT_EQ(canvas.PenMode(), pmNotXor);
  EXPECT_EQ(canvas.PenWidth(), 3);
  EXPECT_EQ(canvas.FontSize(), 12);
  canvas.SetPenWidth(0);
  EXPECT_EQ(canvas.PenWidth(), 0);
}

// ---------------------------------------------------------------- brush rules

struct TBrushCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores only.
  const char *Name;
  // Run on a fresh canvas, whose brush starts white and solid; Color and Style are what the
  // getters must give afterwards.
  std::function<void(TCanvas &)> Steps;
  TColor Color;
  TBrushStyle Style;
};

class BrushRules : public testing::TestWithParam<TBrushCase> {};

TEST_P(BrushRules, ColourAndStyle) {
  TBitmap bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap);
  GetParam().Steps(canvas);
  EXPECT_EQ(canvas.BrushColor(), GetParam().Color);
  EXPECT_EQ(canvas.BrushStyle(), GetParam().Style);
}

// The order of the two setters matters only around bsClear. Colour and hatch keep each other
// either way round, but choosing bsClear resets the colour to white, and setting a colour on a
// clear brush makes it solid.
INSTANTIATE_TEST_SUITE_P(
    Canvas, BrushRules,
    testing::Values(TBrushCase{"ColourKeepsASolidBrushSolid",
                               [](TCanvas &c) { c.SetBrushColor(clRed); }, clRed, bsSolid},
                    TBrushCase{"ColourKeepsAHatch",
                               [](TCanvas &c) {
                                 c.SetBrushStyle(bsBDiagonal);
                                 c.SetBrushColor(clRed);
                               },
                               clRed, bsBDiagonal},
                    TBrushCase{"HatchKeepsTheColour",
                               [](TCanvas &c) {
                                 c.SetBrushColor(clRed);
                                 c.SetBrushStyle(bsCross);
                               },
                               clRed, bsCross},
                    TBrushCase{"ClearStyleSetsWhite",
                               [](TCanvas &c) {
                                 // Any colour other than white serves here: it shows that the
                                 // clear style replaces a colour already set.
                                 c.SetBrushColor(0x000000C0);
                                 c.SetBrushStyle(bsClear);
                               },
                               clWhite, bsClear},
                    TBrushCase{"ColourTurnsAClearBrushSolid",
                               [](TCanvas &c) {
                                 c.SetBrushStyle(bsClear);
                                 c.SetBrushColor(clBlue);
                               },
                               clBlue, bsSolid}),
    [](const testing::TestParamInfo<TBrushCase> &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- rectangles

TEST(Canvas, ClipRectIsTheWholeBitmap) {
  TBitmap bitmap = Bitmap(681, 509);
  TCanvas canvas(bitmap);
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 681, 509}));
}

TEST(Canvas, SolidFillRectPaintsExactlyTheRectangle) {
  TBitmap bitmap = Bitmap(20, 10);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clRed);
  canvas.FillRect(TRect{3, 2, 8, 6});  // columns 3..7, rows 2..5
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 3 && x <= 7 && y >= 2 && y <= 5;
      // ASSERT ends the test at the first wrong pixel, where EXPECT could print up to 200 failures
      // for one mistake.
      ASSERT_EQ(canvas.Pixel(x, y), inside ? clRed : clWhite) << x << ", " << y;
    }
  }
}

TEST(Canvas, FillRectIsClippedToTheBitmap) {
  TBitmap bitmap = Bitmap(20, 10);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clBlue);
  // Clipped, this is {0, 0, 3, 2}: columns 0 to 2 and rows 0 to 1. So (2, 1) is the last pixel
  // painted, and (3, 1) and (2, 2) are the nearest ones beyond it.
  canvas.FillRect(TRect{-5, -7, 3, 2});
  EXPECT_EQ(canvas.Pixel(0, 0), clBlue);
  EXPECT_EQ(canvas.Pixel(2, 1), clBlue);
  EXPECT_EQ(canvas.Pixel(3, 1), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
  canvas.SetBrushColor(clLime);
  // Right minus Left does not fit an int here, so a fill that took the width before clipping would
  // overflow.
  canvas.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  canvas.FillRect(TRect{100, 100, 200, 200});  // wholly outside
  canvas.FillRect(TRect{5, 5, 5, 5});          // empty
  canvas.FillRect(TRect{8, 8, 2, 2});          // empty, its corners swapped
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.Pixel(x, y), clLime);
  }
}

TEST(Canvas, FillRectIgnoresThePenMode) {
  TBitmap bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap);
  // If the pen's mode acted on the fill, red xored onto white would give red's complement instead
  // of red.
  canvas.SetPenMode(pmXor);
  canvas.SetBrushColor(clRed);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(1, 1), clRed);
}

TEST(Canvas, HatchedFillRectPaintsOnlyThePatternAnchoredAtTheOrigin) {
  TBitmap bitmap = Bitmap(30, 20, clGreen);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(bsBDiagonal);
  canvas.FillRect(TRect{3, 5, 23, 16});
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 3 && x < 23 && y >= 5 && y < 16;
      // The sum uses bitmap coordinates, not distances from the rectangle's corner. Pixel (3, 5)
      // has the sum 8 and is red; (4, 5) has 9 and keeps the bitmap's green, since a hatch leaves
      // its gaps alone.
      const bool line = (x + y) % 8 == 0;
      ASSERT_EQ(canvas.Pixel(x, y), inside && line ? clRed : clGreen) << x << ", " << y;
    }
  }
}

TEST(Canvas, ClearBrushFillsNothing) {
  TBitmap bitmap = Bitmap(8, 8);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clRed);
  // The style has to come after the colour: setting a colour on a clear brush would turn it solid,
  // and the fill would paint.
  canvas.SetBrushStyle(bsClear);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(bitmap, Bitmap(8, 8));
}

// ---------------------------------------------------------------- patterns

struct TPatternCase {
  const char *Name;
  TBrushStyle Style;
  std::function<bool(int, int)> Paints;  // on x, y in 0..7
};

class BrushPatterns : public testing::TestWithParam<TPatternCase> {};

TEST_P(BrushPatterns, PaintTheirLines) {
  const TBrushPattern pattern = TBrushPattern::Of(GetParam().Style);
  for (int y = -16; y < 16; ++y) {
    for (int x = -16; x < 16; ++x) {
      // The mask brings negative coordinates into 0..7 as well: -1 & 7 is 7, whereas -1 % 8 would
      // be -1. The loops cover two periods on each side of zero, so a pattern that broke at the
      // origin would show.
      EXPECT_EQ(pattern.Paints(x, y), GetParam().Paints(x & 7, y & 7))
          << "style " << int(GetParam().Style) << " at " << x << ", " << y;
    }
  }
}

// The expected lines are written for one 8 x 8 tile. There x + y runs from 0 to 14, so the rising
// diagonal consists of (0, 0) and the seven pixels whose sum is 8, from (1, 7) to (7, 1).
INSTANTIATE_TEST_SUITE_P(
    Canvas, BrushPatterns,
    testing::Values(TPatternCase{"Solid", bsSolid, [](int, int) { return true; }},
                    TPatternCase{"Clear", bsClear, [](int, int) { return false; }},
                    TPatternCase{"Horizontal", bsHorizontal, [](int, int y) { return y == 0; }},
                    TPatternCase{"Vertical", bsVertical, [](int x, int) { return x == 0; }},
                    TPatternCase{"FDiagonal", bsFDiagonal, [](int x, int y) { return x == y; }},
                    // "/": one pixel right is one pixel up (rows grow downward).
                    TPatternCase{"BDiagonal", bsBDiagonal,
                                 [](int x, int y) { return (x + y) % 8 == 0; }},
                    TPatternCase{"Cross", bsCross, [](int x, int y) { return x == 0 || y == 0; }},
                    TPatternCase{"DiagCross", bsDiagCross,
                                 [](int x, int y) { return x == y || (x + y) % 8 == 0; }}),
    [](const testing::TestParamInfo<TPatternCase> &info) { return std::string(info.param.Name); });

TEST(Canvas, BDiagonalRisesFromLeftToRight) {
  const TBrushPattern pattern = TBrushPattern::Of(bsBDiagonal);
  // 2 + 6 and 3 + 5 both make 8, so both lie on one line; 3 + 7 makes 10 and falls in a gap.
  ASSERT_TRUE(pattern.Paints(2, 6));
  EXPECT_TRUE(pattern.Paints(3, 5)) << "the next pixel to the right is one row up";
  EXPECT_FALSE(pattern.Paints(3, 7));
}

// ---------------------------------------------------------------- pixels

TEST(Canvas, PixelReadsTheColourAndInvalidOutside) {
  // The three colour bytes all differ, so a read that mixed up or lost one of them would give
  // another colour.
  TBitmap bitmap = Bitmap(5, 4, 0x00563412);
  TCanvas canvas(bitmap);
  // The last pixel of a 5 x 4 bitmap; x = 5 and y = 4 below are the first positions past its
  // edges.
  EXPECT_EQ(canvas.Pixel(4, 3), 0x00563412u);
  for (const TPoint outside :
       {TPoint{-1, 0}, TPoint{0, -1}, TPoint{5, 0}, TPoint{0, 4}, TPoint{INT_MIN, INT_MAX}}) {
    EXPECT_EQ(canvas.Pixel(outside.X, outside.Y), TCanvas::clInvalidPixel);
  }
}

// ---------------------------------------------------------------- the host

// A host that resolves system colours from its own table and records the
// changes it hears of.
class TRecordingHost : public TCanvasHost {
 public:
  // Two distinct answers let a test tell which colour the canvas asked for, and neither is the
  // black used without a host.
  TColor SystemColor(TColor color) const override {
    return color == clBtnFace ? 0x00332211 : 0x00AABBCC;
  }
  void BitmapChanged(const TRect &box) override {
    ++Changes;
    Boxes.push_back(box);
  }

  // Counts since the host was made. Tests that clear Boxes leave this as it is, so the two can
  // differ.
  int Changes = 0;
  std::vector<TRect> Boxes;
};

TEST(Canvas, SystemColoursComeFromTheHost) {
  TBitmap bitmap = Bitmap(4, 4);
  TRecordingHost host;
  TCanvas canvas(bitmap, &host);
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(0, 0), 0x00332211u);
  canvas.SetPenColor(clWindowText);
  canvas.MoveTo(0, 1);
  canvas.LineTo(4, 1);
  EXPECT_EQ(canvas.Pixel(2, 1), 0x00AABBCCu);
}

TEST(Canvas, WithoutAHostSystemColoursAreBlack) {
  TBitmap bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(3, 3), clBlack);
}

TEST(Canvas, EveryDrawingOperationTellsTheHost) {
  TBitmap bitmap = Bitmap(10, 10);
  TRecordingHost host;
  TCanvas canvas(bitmap, &host);
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBlue);
  canvas.MoveTo(1, 1);
  EXPECT_EQ(host.Changes, 0) << "settings and moves change no pixel";
  canvas.FillRect(TRect{0, 0, 2, 2});
  canvas.LineTo(8, 8);
  // The seed lies to the right of the red diagonal on a white pixel, so the fill has a region to
  // paint.
  canvas.FloodFill(5, 1, clRed, fsBorder);
  EXPECT_EQ(host.Changes, 3);
}

TEST(Canvas, DrawingOnAnEmptyBitmapDoesNothing) {
  TBitmap bitmap;
  TCanvas canvas(bitmap);
  // This bitmap has no rows at all, so each operation must clip to nothing before it reaches for a
  // pixel.
  canvas.FillRect(TRect{0, 0, 10, 10});
  canvas.SetPenWidth(3);
  canvas.LineTo(5, 5);
  canvas.FloodFill(0, 0, clRed, fsBorder);
  EXPECT_EQ(canvas.Pixel(0, 0), TCanvas::clInvalidPixel);
  EXPECT_EQ(canvas.ClipRect(), TRect{});
}

TEST(Canvas, ABitmapOfNoSizeIsEmpty) {
  // One bad dimension empties both: a size of 0 by 5 reports a height of 0, not 5.
  for (const auto &[width, height] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, 4}}) {
    const TBitmap bitmap(width, height, 0);
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
  }
}

// ---------------------------------------------------------------- the changed box

// Whether every pixel that differs between the two bitmaps lies in box.
bool ChangesLieIn(const TBitmap &before, const TBitmap &after, const TRect &box) {
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) {
      // Left and Top belong to the box, Right and Bottom do not. An empty box holds no pixel, so
      // with one any difference at all makes the result false.
      const bool inside = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
      if (!inside && before.Row(y)[x] != after.Row(y)[x]) return false;
    }
  }
  return true;
}

struct TBoxCase {
  const char *Name;
  std::function<void(TCanvas &)> Draw;
  // Half-open like the other rectangles, and left empty where the operation must touch nothing.
  TRect Box;
};

// The box each operation tells the host, on a 20 x 16 white bitmap with a
// black outline of a 6 x 6 square at (4, 4), drawn before the operation.
TEST(CanvasChangedBox, EachOperationReportsTheBoxItCanHaveTouched) {
  const TBoxCase cases[] = {
      {"a rectangle, clipped to the bitmap",
       [](TCanvas &c) {
         c.FillRect(TRect{15, 10, 30, 30});
       },
       {15, 10, 20, 16}},
      {"a rectangle wholly outside",
       [](TCanvas &c) {
         c.FillRect(TRect{30, 30, 40, 40});
       },
       {}},
      {"a thin line: its ends' box",
       [](TCanvas &c) {
         c.MoveTo(1, 14);
         // Right and Bottom are one past the larger coordinates of the ends: 12 + 1 and 14 + 1.
         c.LineTo(12, 2);
       },
       {1, 2, 13, 15}},
      {"a 5-pixel pen reaches two pixels beyond its ends",
       [](TCanvas &c) {
         // The pen reaches 2 pixels each way: columns 12 - 2 to 14 + 2 and rows 8 - 2 to 9 + 2,
         // which gives {10, 6, 17, 12}.
         c.SetPenWidth(5);
         c.MoveTo(12, 8);
         c.LineTo(14, 9);
       },
       {10, 6, 17, 12}},
      {"a wide stroke at the corner, clipped",
       [](TCanvas &c) {
         // A reach of 3 around (0, 0) covers -3 to 3 both ways; the bitmap keeps 0 to 3.
         c.SetPenWidth(7);
         c.MoveTo(0, 0);
         c.LineTo(0, 0);
       },
       {0, 0, 4, 4}},
      {"a stroke far outside touches nothing",
       [](TCanvas &c) {
         c.SetPenWidth(3);
         // Widening these ends by the pen's reach leaves the int range, so plain int arithmetic
         // would overflow here.
         c.MoveTo(INT_MIN, INT_MIN);
         c.LineTo(-50, INT_MAX);
       },
       {}},
      {"a flood fill: the box of its region",
       [](TCanvas &c) {
         c.SetBrushColor(clRed);
         // The outline occupies rows and columns 4 and 9, which leaves 5 to 8 inside.
         c.FloodFill(6, 6, clBlack, fsBorder);
       },
       {5, 5, 9, 9}},
      {"a flood fill seeded on its border paints nothing",
       [](TCanvas &c) {
         c.SetBrushColor(clRed);
         c.FloodFill(4, 4, clBlack, fsBorder);
       },
       {}},
      {"a whole fill of another colour: everything",
       [](TCanvas &c) {
         c.SetBrushColor(clBlue);
         c.FillRect(c.ClipRect());
       },
       {0, 0, 20, 16}},
  };
  for (const TBoxCase &each : cases) {
    TBitmap bitmap = Bitmap(20, 16);
    TRecordingHost host;
    TCanvas canvas(bitmap, &host);
    // Changes no pixel, as the bitmap is white already, but gives the canvas a last whole fill in
    // white. The final case then shows that a fill in another colour does not stop at the box
    // drawn since.
    canvas.FillRect(canvas.ClipRect());
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(4, 4);
    for (const TPoint corner : {TPoint{9, 4}, TPoint{9, 9}, TPoint{4, 9}, TPoint{4, 4}})
      canvas.LineTo(corner.X, corner.Y);
    // A copy of the pixels, taken after the outline so that only the operation's own changes
    // count.
    const TBitmap before = bitmap;
    host.Boxes.clear();
    each.Draw(canvas);
    // Starts empty, and United must treat an empty box as nothing: if it counted as a point at (0,
    // 0), each result would stretch to the top left corner.
    TRect reported;
    for (const TRect &box : host.Boxes) reported = United(reported, box);
    EXPECT_EQ(reported, each.Box) << each.Name;
    // The exact box alone would not show a pixel changed outside it, so the pixels are compared as
    // well.
    EXPECT_TRUE(ChangesLieIn(before, bitmap, reported)) << each.Name;
  }
}

// A whole fill in the colour of the last one sets only what was drawn since;
// anything that may have changed pixels behind the canvas's back, or another
// colour, makes it set every pixel again.
TEST(CanvasChangedBox, AWholeFillSetsOnlyWhatWasDrawnSinceTheLast) {
  struct TCase {
    const char *Name;
    std::function<void(TCanvas &)> Between;
    // Whether the last fill must report the whole bitmap; otherwise it reports just the stroke's
    // box.
    bool Whole;
  };
  const TCase cases[] = {
      {"nothing else", [](TCanvas &) {}, false},
      {"the bitmap handed out for writing",
       [](TCanvas &c) { c.Bitmap().Row(1)[1] = ColorToPixel(clGreen); }, true},
      {"the bitmap made anew", [](TCanvas &c) { c.ForgetPixels(); }, true},
      {"a fill of another colour",
       [](TCanvas &c) {
         c.SetBrushColor(clYellow);
         c.FillRect(c.ClipRect());
         // The closing fill uses whatever brush is left here, so each case that changes the brush
         // has to end with solid aqua again.
         c.SetBrushColor(clAqua);
       },
       true},
      {"a hatched fill of the whole bitmap",
       [](TCanvas &c) {
         c.SetBrushStyle(bsCross);
         c.SetBrushColor(clRed);
         // This covers the whole bitmap but sets only the pattern's pixels, so it leaves red lines
         // outside the stroke's box that a partial fill would miss.
         c.FillRect(c.ClipRect());
         c.SetBrushStyle(bsSolid);
         c.SetBrushColor(clAqua);
       },
       true},
  };
  for (const TCase &each : cases) {
    TBitmap bitmap = Bitmap(24, 18);
    TRecordingHost host;
    TCanvas canvas(bitmap, &host);
    canvas.SetBrushColor(clAqua);
    canvas.FillRect(canvas.ClipRect());
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(3);
    canvas.MoveTo(5, 6);
    canvas.LineTo(10, 8);
    each.Between(canvas);
    host.Boxes.clear();
    canvas.FillRect(canvas.ClipRect());
    ASSERT_EQ(host.Boxes.size(), 1u) << each.Name;
    const TRect whole{0, 0, 24, 18};
    const TRect stroke{4, 5, 12, 10};  // the 3-pixel pen reaches one pixel beyond its ends
    EXPECT_EQ(host.Boxes[0], each.Whole ? whole : stroke) << each.Name;
    // The box tells only what was reported. This catches pixels left behind, such as the green one
    // at (1, 1), which lies outside the stroke's box.
    EXPECT_EQ(bitmap, Bitmap(24, 18, clAqua)) << each.Name << ": every pixel has the fill's colour";
  }
}

// A bitmap given a new size under the canvas is filled whole: the box of
// the old size says nothing of the new pixels.
TEST(CanvasChangedBox, ANewSizeIsFilledWhole) {
  TBitmap bitmap = Bitmap(8, 8);
  TRecordingHost host;
  TCanvas canvas(bitmap, &host);
  canvas.SetBrushColor(clAqua);
  canvas.FillRect(canvas.ClipRect());
  // The canvas keeps referring to the same object, and its brush is still the aqua of the last
  // fill. Only the new size shows that the pixels are no longer those it filled; without that
  // check the red would stay.
  bitmap = Bitmap(12, 10, clRed);
  host.Boxes.clear();
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(host.Boxes.back(), (TRect{0, 0, 12, 10}));
  EXPECT_EQ(bitmap, Bitmap(12, 10, clAqua));
}

}  // namespace
