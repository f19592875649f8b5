// The canvas's pen and brush settings, its rectangle fill and pixel reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <climits>
#include <functional>

#include "platform/BrushPattern.h"
#include "platform/Canvas.h"

namespace {

// The fill is needed because a new QImage of a given size has uninitialised pixels, and the tests
// compare the untouched ones with a known colour.
QImage Bitmap(int width, int height, QColor color = Qt::white) {
  QImage bitmap(width, height, QImage::Format_RGB32);
  bitmap.fill(color);
  return bitmap;
}

TEST(Canvas, StartsWithABlackPenAndAWhiteSolidBrush) {
  QImage bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap, nullptr);
  EXPECT_EQ(canvas.PenColor(), clBlack);
  EXPECT_EQ(canvas.PenMode(), pmCopy);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), clWhite);
  EXPECT_EQ(canvas.BrushStyle(), bsSolid);
  EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST(Canvas, PenSettingsAreStoredAndANegativeWidthIsIgnored) {
  QImage bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap, nullptr);
  canvas.SetPenColor(clTeal);
  canvas.SetPenMode(pmNotXor);
  canvas.SetPenWidth(3);
  // Coming after 3, the negative width has something to destroy: the 3 read back below shows that
  // it was neither stored nor clamped to zero.
  canvas.SetPenWidth(-2);
  canvas.SetFontSize(12);
  EXPECT_EQ(canvas.PenColor(), clTeal);
  EXPECT_EQ(canvas.PenMode(), pmNotXor);
  EXPECT_EQ(canvas.PenWidth(), 3);
  EXPECT_EQ(canvas.FontSize(), 12);
  // Zero is a legal width and is stored as it is; only the negative one is dropped.
  canvas.SetPenWidth(0);
  EXPECT_EQ(canvas.PenWidth(), 0);
}

// ---------------------------------------------------------------- brush rules

struct TBrushCase {
  // Steps run on a new canvas, so each case begins with the white solid brush; Color and Style are
  // what the brush must report after the last step.
  const char *Name;
  std::function<void(TCanvas &)> Steps;
  TColor Color;
  TBrushStyle Style;
};

class BrushRules : public testing::TestWithParam<TBrushCase> {};

TEST_P(BrushRules, ColourAndStyle) {
  QImage bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap, nullptr);
  GetParam().Steps(canvas);
  EXPECT_EQ(canvas.BrushColor(), GetParam().Color);
  EXPECT_EQ(canvas.BrushStyle(), GetParam().Style);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, BrushRules,
    testing::Values(TBrushCase{"ColourKeepsASolidBrushSolid",
                               [](TCanvas &c) { c.SetBrushColor(clRed); }, clRed, bsSolid},
                    TBrushCase{"ColourKeepsAHatch",
                               [](TCanvas &c) {
                                 // The hatch is set first, so that it is the colour change which
                                 // could lose it. Only a clear brush turns solid when it is given
                                 // a colour.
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
                                 // The colour has to differ from white here, or the reset that
                                 // comes with the clear style would not show.
                                 c.SetBrushColor(0x000000C0);
                                 c.SetBrushStyle(bsClear);
                               },
                               clWhite, bsClear},
                    TBrushCase{"ColourTurnsAClearBrushSolid",
                               [](TCanvas &c) {
                                 c.SetBrushStyle(bsClear);
                                 c.SetBrushColor(clBlue);
                               },
                               clBlue, bsSolid},
                    // The plane plotter's whole-picture fill saves the brush, fills, then
                    // restores colour first and style second; the rules make that exact.
                    TBrushCase{"SaveFillRestoreOfAHatch",
                               [](TCanvas &c) {
                                 // Traced: red and hatch are saved, the fill leaves aqua and
                                 // solid, the colour step gives red and solid, and the style step
                                 // gives red and hatched again.
                                 c.SetBrushColor(clRed);
                                 c.SetBrushStyle(bsBDiagonal);
                                 const TColor color = c.BrushColor();
                                 const TBrushStyle style = c.BrushStyle();
                                 c.SetBrushColor(clAqua);
                                 c.SetBrushStyle(bsSolid);
                                 c.FillRect(c.ClipRect());
                                 c.SetBrushColor(color);
                                 c.SetBrushStyle(style);
                               },
                               clRed, bsBDiagonal},
                    TBrushCase{"SaveFillRestoreOfAClearBrush",
                               [](TCanvas &c) {
                                 // The colour saved here is already white, because the clear style
                                 // reset it. Restoring white leaves the brush solid, and restoring
                                 // the style then clears it. In the other order the colour step
                                 // would come last and turn the clear brush solid.
                                 c.SetBrushStyle(bsClear);
                                 const TColor color = c.BrushColor();
                                 const TBrushStyle style = c.BrushStyle();
                                 c.SetBrushColor(clAqua);
                                 c.SetBrushStyle(bsSolid);
                                 c.FillRect(c.ClipRect());
                                 c.SetBrushColor(color);
                                 c.SetBrushStyle(style);
                               },
                               clWhite, bsClear}),
    [](const testing::TestParamInfo<TBrushCase> &info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- rectangles

TEST(Canvas, ClipRectIsTheWholeBitmap) {
  QImage bitmap = Bitmap(681, 509);
  TCanvas canvas(bitmap, nullptr);
  EXPECT_EQ(canvas.ClipRect(), QRect(0, 0, 681, 509));
}

TEST(Canvas, SolidFillRectPaintsExactlyTheRectangle) {
  QImage bitmap = Bitmap(20, 10);
  TCanvas canvas(bitmap, nullptr);
  canvas.SetBrushColor(clRed);
  canvas.FillRect(QRect(3, 2, 5, 4));  // columns 3..7, rows 2..5
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The bitmap is read pixel by pixel, so a fill one column or row too large or too small
      // fails: a width of 5 from column 3 ends at 3 + 5 - 1 = 7.
      const bool inside = x >= 3 && x <= 7 && y >= 2 && y <= 5;
      ASSERT_EQ(canvas.Pixel(x, y), inside ? clRed : clWhite) << x << ", " << y;
    }
  }
}

TEST(Canvas, FillRectIsClippedToTheBitmap) {
  QImage bitmap = Bitmap(20, 10);
  TCanvas canvas(bitmap, nullptr);
  canvas.SetBrushColor(clBlue);
  // A QRect made from two corners includes both, so (2, 1) is the last pixel painted while its
  // neighbours at column 3 and row 2 stay white.
  canvas.FillRect(QRect(QPoint(-5, -7), QPoint(2, 1)));
  EXPECT_EQ(canvas.Pixel(0, 0), clBlue);
  EXPECT_EQ(canvas.Pixel(2, 1), clBlue);
  EXPECT_EQ(canvas.Pixel(3, 1), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
  canvas.SetBrushColor(clLime);
  // The width of this rectangle, 2^32, does not fit an int, so clipping has to compare the edges
  // and cannot go through width() or height().
  canvas.FillRect(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)));
  canvas.FillRect(QRect(QPoint(100, 100), QPoint(200, 200)));  // wholly outside
  canvas.FillRect(QRect(5, 5, 0, 0));                          // empty
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.Pixel(x, y), clLime);
  }
}

TEST(Canvas, FillRectIgnoresThePenMode) {
  QImage bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap, nullptr);
  // If the fill obeyed the xor mode, red 0x0000FF over white 0xFFFFFF would give 0xFFFF00 instead
  // of red.
  canvas.SetPenMode(pmXor);
  canvas.SetBrushColor(clRed);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(1, 1), clRed);
}

TEST(Canvas, HatchedFillRectPaintsOnlyThePatternAnchoredAtTheOrigin) {
  // The background is clGreen and not white, so that pixels between the hatch lines can be seen to
  // keep what was there: a hatch paints its lines and leaves the gaps alone.
  QImage bitmap = Bitmap(30, 20, QColor(0, 128, 0));
  TCanvas canvas(bitmap, nullptr);
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(bsBDiagonal);
  canvas.FillRect(QRect(3, 5, 20, 11));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 3 && x < 23 && y >= 5 && y < 16;
      // The lines follow the bitmap's own coordinates: the corner (3, 5) has the sum 8 and is
      // painted, while (4, 5) has 9 and stays green.
      const bool line = (x + y) % 8 == 0;
      ASSERT_EQ(canvas.Pixel(x, y), inside && line ? clRed : clGreen) << x << ", " << y;
    }
  }
}

TEST(Canvas, ClearBrushFillsNothing) {
  QImage bitmap = Bitmap(8, 8);
  TCanvas canvas(bitmap, nullptr);
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(bsClear);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(bitmap, Bitmap(8, 8));
}

// ---------------------------------------------------------------- patterns

struct TPatternCase {
  // Paints states the expected pattern for a single tile of 8 x 8 pixels; the test repeats that
  // tile over a larger area.
  const char *Name;
  TBrushStyle Style;
  std::function<bool(int, int)> Paints;  // on x, y in 0..7
};

class BrushPatterns : public testing::TestWithParam<TPatternCase> {};

TEST_P(BrushPatterns, PaintTheirLines) {
  const TBrushPattern pattern = TBrushPattern::Of(GetParam().Style);
  // Starting at -16 covers negative coordinates, where the pattern must go on without a break. The
  // mask maps -1 to 7, as the tile needs, whereas -1 % 8 would be -1 in C++.
  for (int y = -16; y < 16; ++y) {
    for (int x = -16; x < 16; ++x) {
      EXPECT_EQ(pattern.Paints(x, y), GetParam().Paints(x & 7, y & 7))
          << "style " << int(GetParam().Style) << " at " << x << ", " << y;
    }
  }
}

// For the rising diagonal x + y runs from 0 to 14 within the tile, so the remainder is zero at the
// sums 0 and 8: the corner (0, 0) and the pixels from (1, 7) up to (7, 1).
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
  // 2 + 6 and 3 + 5 both make 8, so these two pixels lie on one line; (3, 7) makes 10 and would be
  // painted only if the line fell to the right.
  ASSERT_TRUE(pattern.Paints(2, 6));
  EXPECT_TRUE(pattern.Paints(3, 5)) << "the next pixel to the right is one row up";
  EXPECT_FALSE(pattern.Paints(3, 7));
}

// ---------------------------------------------------------------- pixels

TEST(Canvas, PixelReadsTheColourAndInvalidOutside) {
  QImage bitmap = Bitmap(5, 4, QColor(0x12, 0x34, 0x56));
  TCanvas canvas(bitmap, nullptr);
  // A TColor keeps red in its lowest byte and blue in the third, the reverse of QRgb, so 12 34 56
  // reads back as 56 34 12.
  EXPECT_EQ(canvas.Pixel(4, 3), 0x00563412u);
  // Column 5 and row 4 are the first ones outside a 5 x 4 bitmap; the extreme pair catches a
  // bounds test that overflows.
  for (const QPoint outside :
       {QPoint(-1, 0), QPoint(0, -1), QPoint(5, 0), QPoint(0, 4), QPoint(INT_MIN, INT_MAX)}) {
    EXPECT_EQ(canvas.Pixel(outside.x(), outside.y()), TCanvas::clInvalidPixel);
  }
}

TEST(Canvas, SystemColoursComeFromThePalette) {
  QWidget control;
  QPalette palette = control.palette();
  // The local palette is a copy, so the change reaches the control only through setPalette.
  palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
  control.setPalette(palette);
  QImage bitmap = Bitmap(4, 4);
  TCanvas canvas(bitmap, &control);
  // clBtnFace names a role and not a fixed colour: it is looked up as the Button colour of the
  // control given to the canvas, so this test cannot pass nullptr as the others do.
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(0, 0), 0x00332211u);
}

TEST(Canvas, DrawingOnAnEmptyBitmapDoesNothing) {
  // A default QImage is null and has no pixel memory, so the fill, the wide line and the flood
  // fill must all stop before they touch a pixel.
  QImage bitmap;
  TCanvas canvas(bitmap, nullptr);
  canvas.FillRect(QRect(0, 0, 10, 10));
  canvas.SetPenWidth(3);
  canvas.LineTo(5, 5);
  canvas.FloodFill(0, 0, clRed, fsBorder);
  EXPECT_EQ(canvas.Pixel(0, 0), TCanvas::clInvalidPixel);
  // A null image measures 0 x 0, and QRect(0, 0, 0, 0) equals a default QRect.
  EXPECT_EQ(canvas.ClipRect(), QRect());
}

}  // namespace
