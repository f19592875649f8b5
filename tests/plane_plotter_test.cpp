// The plane plotter TMyImage2.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <limits>

#include "drawing/MyImage2.h"
#include "harness/SurfaceOwner.h"
#include "platform/ImageView.h"
#include "platform/core/Exceptions.h"
#include "platform/paint/ZoomRule.h"

namespace {

// A sum that is NaN or infinite has no integer value, so these inputs must end in EInvalidOp and
// never in ERangeError.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A surface made inside a showing plain widget of 400 x 300 pixels, or of
// the given size.
class PlanePlotter : public testing::Test {
 protected:
  // For fixtures whose owner needs another size; it must be called in place of the plain SetUp,
  // because it assigns the same image pointer.
  void Make(int width, int height) { image = parent.MakeSurface<TMyImage2>({width, height}); }
  void SetUp() override { image = parent.MakeSurface<TMyImage2>(); }

  // Reads through the canvas so that the result is a TColor and compares directly with the cl
  // constants, whatever pixel format the QImage has.
  TColor At(int x, int y) { return image->Canvas().Pixel(x, y); }

  // How many pixels of the bitmap have the colour.
  int Count(TColor color) {
    int count = 0;
    // The bounds come from the bitmap and not from the control's Width and Height, because the two
    // part company after a resize or at another resolution.
    const QImage &bitmap = SharedImage(*image);
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        if (image->Canvas().Pixel(x, y) == color) ++count;
      }
    }
    return count;
  }

  int Area() { return SharedImage(*image).width() * SharedImage(*image).height(); }

  // Indices start at 1, and the matrix has two rows of three columns, so the third column must be
  // zero as well.
  void ExpectIdentity() {
    for (int row = 1; row <= 2; ++row) {
      for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(image->Matrix(row, column), row == column ? 1.0 : 0.0)
            << "row " << row << " column " << column;
      }
    }
  }

  // Draws the closed outline of the world rectangle with the current pen.
  void Outline(double left, double bottom, double right, double top) {
    // A line leaves out its end pixel, and the next one starts there, so going back to the first
    // corner closes the outline with no gap and no pixel drawn twice. With a pen of width 1 a
    // square of side 2 at scale 60 therefore has 4 * 120 pixels.
    image->MoveTo2(left, bottom);
    image->LineTo2(right, bottom);
    image->LineTo2(right, top);
    image->LineTo2(left, top);
    image->LineTo2(left, bottom);
  }

  harness::TSurfaceOwner parent;
  TMyImage2 *image = nullptr;  // owned by parent
};

TEST_F(PlanePlotter, SurfaceFillsItsOwnerAndCentresTheOrigin) {
  EXPECT_EQ(image->Align(), alClient);
  EXPECT_EQ(image->Width(), 400);
  EXPECT_EQ(image->Height(), 300);
  EXPECT_EQ(image->Origin(), (TPoint{200, 150}));
  EXPECT_EQ(image->Scale(), 60);
  ExpectIdentity();
  EXPECT_EQ(image->Canvas().FontSize(), 12);
  EXPECT_EQ(SharedImage(*image).width(), 400);
  EXPECT_EQ(SharedImage(*image).height(), 300);
  EXPECT_EQ(image->LastX(), 0.0);
  EXPECT_EQ(image->LastY(), 0.0);
}

// The override replaces the base SetUp, so only the 401 x 301 surface is made for these tests.
class PlanePlotterOdd : public PlanePlotter {
 protected:
  void SetUp() override { Make(401, 301); }
};

// Half of 401 is 200.5 and half of 301 is 150.5; both lose their fraction, so the origin is the
// same as on the 400 x 300 surface.
TEST_F(PlanePlotterOdd, OddSizeDropsTheHalfPixelOfTheOrigin) {
  EXPECT_EQ(image->Origin(), (TPoint{200, 150}));
  EXPECT_EQ(image->Scale(), 60);
  ExpectIdentity();
  EXPECT_EQ(image->Canvas().FontSize(), 12);
  EXPECT_EQ(SharedImage(*image).width(), 401);
  EXPECT_EQ(SharedImage(*image).height(), 301);
}

// Resizing the control neither remakes the bitmap nor moves the origin: both stay as they were
// when the surface was made, so drawing code must not take the control's size for the bitmap's.
TEST_F(PlanePlotter, BitmapKeepsItsSizeWhenTheControlIsResized) {
  image->SetSize(500, 350);
  EXPECT_EQ(image->Origin(), (TPoint{200, 150}));
  EXPECT_EQ(SharedImage(*image).width(), 400);
  EXPECT_EQ(SharedImage(*image).height(), 300);
}

struct WorkedExample {
  bool scaled;  // after ScaleMatrix(0.5, 2)
  double x, y;
  int px, py;
};

// World y points up and screen y down. (1, 0.5) gives 200 + 60 * 1 = 260 and 150 - 60 * 0.5 = 120.
// With the matrix scaled by (0.5, 2) the same point first becomes (0.5, 1), which lands on (230,
// 90).
TEST_F(PlanePlotter, WorkedExampleTable) {
  const WorkedExample table[] = {
      {false, 0, 0, 200, 150},     {false, 1, 0.5, 260, 120}, {false, 0, 1, 200, 90},
      {false, -1.5, -1, 110, 210}, {true, 1, 0.5, 230, 90},
  };
  for (const WorkedExample &row : table) {
    // ScaleMatrix multiplies into the present matrix, so each row has to start from the identity.
    image->ResetMatrix();
    if (row.scaled) image->ScaleMatrix(0.5, 2);
    // No row expects -7, so an output that was never written shows up.
    int px = -7;
    int py = -7;
    image->WorldToScreen(row.x, row.y, px, py);
    EXPECT_EQ(px, row.px) << "(" << row.x << ", " << row.y << ")";
    EXPECT_EQ(py, row.py) << "(" << row.x << ", " << row.y << ")";
    // The last point is kept in world units as it was passed in, before the matrix is applied.
    EXPECT_EQ(image->LastX(), row.x);
    EXPECT_EQ(image->LastY(), row.y);
  }
}

// At scale 1 a world half becomes a half pixel: 200 + 2.5 = 202.5 goes down to 202, while 200 +
// 3.5 = 203.5 goes up to 204. Rounding halves up would give 203 for the first, and truncation 203
// for the second.
TEST_F(PlanePlotter, TiesRoundToEven) {
  image->SetScale(1);
  const struct {
    double world;
    int px;
  } xs[] = {{2.5, 202}, {3.5, 204}, {-0.5, 200}, {-1.5, 198}, {0.5, 200}, {1.5, 202}};
  for (const auto &row : xs) {
    int px = 0;
    int py = 0;
    image->WorldToScreen(row.world, 0, px, py);
    EXPECT_EQ(px, row.px) << row.world;
    EXPECT_EQ(py, 150);
  }
  // Vertically: 150 - v.
  const struct {
    double world;
    int py;
  } ys[] = {{0.5, 150}, {-0.5, 150}, {1.5, 148}, {-1.5, 152}, {2.5, 148}};
  for (const auto &row : ys) {
    int px = 0;
    int py = 0;
    image->WorldToScreen(0, row.world, px, py);
    EXPECT_EQ(px, 200);
    EXPECT_EQ(py, row.py) << row.world;
  }
}

// The first factor multiplies row 1 and the second row 2, on top of what is there: 2 * 0.5 = 1 and
// 2 * 3 = 6. Factors that replaced the old ones would leave 0.5 and 3.
TEST_F(PlanePlotter, ScaleMatrixMultipliesRowsAndResetRestoresIdentity) {
  image->ScaleMatrix(2, 2);
  image->ScaleMatrix(0.5, 3);
  EXPECT_EQ(image->Matrix(1, 1), 1.0);
  EXPECT_EQ(image->Matrix(1, 2), 0.0);
  EXPECT_EQ(image->Matrix(1, 3), 0.0);
  EXPECT_EQ(image->Matrix(2, 1), 0.0);
  EXPECT_EQ(image->Matrix(2, 2), 6.0);
  EXPECT_EQ(image->Matrix(2, 3), 0.0);
  image->ResetMatrix();
  ExpectIdentity();
  image->ScaleMatrix(-1, 0.25);
  image->InitMatrix();
  ExpectIdentity();
}

// The origin may lie off the bitmap. World (1, 1) gives x = -3 + 10 = 7 and y = 7 - 10 = -3.
TEST_F(PlanePlotter, OriginAndScaleSetters) {
  image->SetOrigin(-3, 7);
  image->SetScale(10);
  EXPECT_EQ(image->Origin(), (TPoint{-3, 7}));
  EXPECT_EQ(image->Scale(), 10);
  int px = 0;
  int py = 0;
  image->WorldToScreen(1, 1, px, py);
  EXPECT_EQ(px, 7);
  EXPECT_EQ(py, -3);
}

// At scale 60, 40e6 becomes 2.4e9, which is above the 32-bit limit of 2147483647. The point is
// recorded before the conversion fails, so after an exception LastX and LastY may disagree with
// the canvas's pen position.
TEST_F(PlanePlotter, RangeErrorDrawsNothingYetRecordsThePoint) {
  image->Clear();
  image->SetPenColor(clBlack);
  image->MoveTo2(0, 0);
  // A deep copy is needed: SharedImage gives the live bitmap, which later drawing would change
  // along with the reference.
  const QImage before = SharedImage(*image).copy();
  EXPECT_THROW(image->LineTo2(40e6, 0), ERangeError);
  EXPECT_EQ(image->LastX(), 40e6);
  EXPECT_EQ(image->LastY(), 0.0);
  EXPECT_EQ(SharedImage(*image), before);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{200, 150}));

  // Here x converts and only y fails, yet the pen stays put: it moves only once both coordinates
  // are known.
  EXPECT_THROW(image->MoveTo2(1, 40e6), ERangeError);
  EXPECT_EQ(image->LastX(), 1.0);
  EXPECT_EQ(image->LastY(), 40e6);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{200, 150}));

  image->SetBrushColor(clRed);
  EXPECT_THROW(image->FloodFill2(-40e6, 0, fsSurface), ERangeError);
  EXPECT_THROW(image->FloodFill2(0, -40e6, fsBorder), ERangeError);
  EXPECT_EQ(SharedImage(*image), before);
  EXPECT_EQ(image->LastX(), 0.0);
  EXPECT_EQ(image->LastY(), -40e6);
}

// The coordinates are converted and delivered one after the other, x first. A caller that catches
// the exception may therefore find a new px beside an old py, but never the reverse.
TEST_F(PlanePlotter, FailingXDeliversNothingFailingYDeliversX) {
  int px = -7;
  int py = -7;
  EXPECT_THROW(image->WorldToScreen(40e6, 0, px, py), ERangeError);
  EXPECT_EQ(px, -7);
  EXPECT_EQ(py, -7);
  EXPECT_THROW(image->WorldToScreen(40e6, 40e6, px, py), ERangeError);
  EXPECT_EQ(px, -7);
  EXPECT_EQ(py, -7);
  // y is not converted: its invalid operation never comes.
  EXPECT_THROW(image->WorldToScreen(40e6, 1e18, px, py), ERangeError);
  EXPECT_EQ(px, -7);
  EXPECT_THROW(image->WorldToScreen(1, 40e6, px, py), ERangeError);
  EXPECT_EQ(px, 260);
  EXPECT_EQ(py, -7);
}

// The conversion has two stages. A value that is not finite or does not fit a signed 64-bit
// integer raises EInvalidOp; one that fits there but not in 32 bits raises ERangeError.
TEST_F(PlanePlotter, NonFiniteOrBeyond64BitsIsAnInvalidOperation) {
  image->Clear();
  image->MoveTo2(0, 0);
  const QImage before = SharedImage(*image).copy();
  int px = -7;
  int py = -7;
  EXPECT_THROW(image->WorldToScreen(NaN, 0, px, py), EInvalidOp);
  EXPECT_EQ(px, -7);
  // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(image->LastX()));
  EXPECT_THROW(image->WorldToScreen(Inf, 0, px, py), EInvalidOp);
  EXPECT_THROW(image->WorldToScreen(-Inf, 0, px, py), EInvalidOp);
  EXPECT_EQ(px, -7);
  EXPECT_THROW(image->WorldToScreen(1e18, 0, px, py), EInvalidOp);  // 6e19 > 2^63
  EXPECT_EQ(px, -7);
  EXPECT_THROW(image->WorldToScreen(1e17, 0, px, py), ERangeError);  // 6e18 < 2^63
  // Only y beyond 64 bits: px has been delivered.
  EXPECT_THROW(image->WorldToScreen(0, 1e18, px, py), EInvalidOp);
  EXPECT_EQ(px, 200);
  EXPECT_EQ(py, -7);
  // A non-finite y reaches u too, through the matrix's zero entry (0 * inf is
  // NaN), so px fails first.
  px = -7;
  EXPECT_THROW(image->WorldToScreen(0, Inf, px, py), EInvalidOp);
  EXPECT_EQ(px, -7);
  EXPECT_EQ(image->LastY(), Inf);

  EXPECT_THROW(image->LineTo2(NaN, NaN), EInvalidOp);
  EXPECT_THROW(image->MoveTo2(0, -Inf), EInvalidOp);
  EXPECT_THROW(image->FloodFill2(Inf, 0, fsSurface), EInvalidOp);
  EXPECT_EQ(SharedImage(*image), before);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{200, 150}));
}

// Origin 0 and scale 1 make the world x the very number that is converted, so the limits can be
// hit exactly.
TEST_F(PlanePlotter, LimitsOfThe32And64BitRanges) {
  image->SetOrigin(0, 0);
  image->SetScale(1);
  int px = 0;
  int py = 0;
  image->WorldToScreen(2147483647.0, 0, px, py);
  EXPECT_EQ(px, 2147483647);
  image->WorldToScreen(2147483646.5, 0, px, py);  // tie to even
  EXPECT_EQ(px, 2147483646);
  // The range is checked after rounding: this tie goes to the even 2147483648, one past the limit,
  // while 2147483646.5 above went down and stayed inside.
  EXPECT_THROW(image->WorldToScreen(2147483647.5, 0, px, py), ERangeError);
  image->WorldToScreen(-2147483648.0, 0, px, py);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int constant.
  EXPECT_EQ(px, -2147483647 - 1);
  image->WorldToScreen(-2147483648.5, 0, px, py);  // tie to even, inside
  EXPECT_EQ(px, -2147483647 - 1);
  EXPECT_THROW(image->WorldToScreen(-2147483649.0, 0, px, py), ERangeError);
  // The doubles next to the 64-bit limits. This one is 2^63 - 1024, the largest below 2^63, and
  // still fits. 2^63 itself does not, whereas -2^63 does, and the next double below that, -2^63 -
  // 2048, fails again.
  EXPECT_THROW(image->WorldToScreen(9223372036854774784.0, 0, px, py), ERangeError);
  EXPECT_THROW(image->WorldToScreen(9223372036854775808.0, 0, px, py), EInvalidOp);
  EXPECT_THROW(image->WorldToScreen(-9223372036854775808.0, 0, px, py), ERangeError);
  EXPECT_THROW(image->WorldToScreen(-9223372036854777856.0, 0, px, py), EInvalidOp);
}

TEST_F(PlanePlotter, SettersPassTheirValueToTheCanvas) {
  TCanvas &canvas = image->Canvas();
  image->SetPenColor(clBlue);
  EXPECT_EQ(canvas.PenColor(), clBlue);
  image->SetPenMode(pmXor);
  EXPECT_EQ(canvas.PenMode(), pmXor);
  image->SetPenWidth(3);
  EXPECT_EQ(canvas.PenWidth(), 3);
  image->SetPenWidth(-2);  // ignored by the platform
  EXPECT_EQ(canvas.PenWidth(), 3);
  // The style is set before the colour on purpose: giving a hatched brush a new colour must keep
  // its hatch.
  image->SetBrushStyle(bsCross);
  image->SetBrushColor(clLime);
  EXPECT_EQ(canvas.BrushColor(), clLime);
  EXPECT_EQ(canvas.BrushStyle(), bsCross);
  // Making the brush clear also turns its colour white, so the lime is lost. Code that saves a
  // brush must read the colour before it changes the style.
  image->SetBrushStyle(bsClear);
  EXPECT_EQ(canvas.BrushStyle(), bsClear);
  EXPECT_EQ(canvas.BrushColor(), clWhite);
  image->SetFontSize(20);
  EXPECT_EQ(canvas.FontSize(), 20);
}

// The fill must be solid although the brush is hatched, and must leave no trace in the brush, pen,
// pen position or font. World (1, 1) put the pen at (200 + 60, 150 - 60).
TEST_F(PlanePlotter, FillWithRestoresAHatchedBrush) {
  image->SetBrushColor(clRed);
  image->SetBrushStyle(bsBDiagonal);
  image->SetPenColor(clLime);
  image->MoveTo2(1, 1);
  image->FillWith(clBlue);
  EXPECT_EQ(Count(clBlue), Area());
  EXPECT_EQ(image->Canvas().BrushColor(), clRed);
  EXPECT_EQ(image->Canvas().BrushStyle(), bsBDiagonal);
  EXPECT_EQ(image->Canvas().PenColor(), clLime);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{260, 90}));
  EXPECT_EQ(image->Canvas().FontSize(), 12);
}

TEST_F(PlanePlotter, FillWithRestoresAClearBrush) {
  image->SetBrushStyle(bsClear);
  image->FillWith(0x00A0B0C0);
  EXPECT_EQ(Count(0x00A0B0C0), Area());
  EXPECT_EQ(image->Canvas().BrushStyle(), bsClear);
  // White is what bsClear itself left as the colour, not a leftover of the fill.
  EXPECT_EQ(image->Canvas().BrushColor(), clWhite);
}

// Saving the brush, filling and restoring colour first and style second
// gives back every brush exactly, under the canvas's brush rules.
TEST_F(PlanePlotter, FillWithLeavesEveryBrushAsItWas) {
  for (const TBrushStyle style : {bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal,
                                  bsBDiagonal, bsCross, bsDiagCross}) {
    image->SetBrushColor(0x00123456);
    image->SetBrushStyle(style);
    // Read back after the style is set, because a clear style replaces the colour just given;
    // comparing with the constant would fail for bsClear.
    const TColor color = image->Canvas().BrushColor();
    image->FillWith(clAqua);
    EXPECT_EQ(image->Canvas().BrushColor(), color) << "style " << int(style);
    EXPECT_EQ(image->Canvas().BrushStyle(), style);
    EXPECT_EQ(At(0, 0), clAqua);
  }
}

TEST_F(PlanePlotter, ClearMakesEveryPixelWhite) {
  // Blackening first makes sure that the white counted below comes from Clear and was not there
  // already.
  image->FillWith(clBlack);
  EXPECT_EQ(Count(clBlack), Area());
  image->SetBrushColor(clYellow);
  image->Clear();
  EXPECT_EQ(Count(clWhite), Area());
  EXPECT_EQ(image->Canvas().BrushColor(), clYellow);
  EXPECT_EQ(image->Canvas().BrushStyle(), bsSolid);
}

TEST_F(PlanePlotter, LinesGoThroughTheTransform) {
  image->Clear();
  image->SetPenColor(clBlue);
  image->MoveTo2(0, 0);
  image->LineTo2(1, 0);  // pixels (200, 150) .. (259, 150), the end pixel not drawn
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{260, 150}));
  for (int x = 200; x < 260; ++x) EXPECT_EQ(At(x, 150), clBlue) << x;
  EXPECT_EQ(At(260, 150), clWhite);
  EXPECT_EQ(At(199, 150), clWhite);
  EXPECT_EQ(Count(clBlue), 60);
}

// A border fill spreads until it meets the pen's present colour. The outline covers columns 140 to
// 260, so 141 to 259 remain inside, which is 119 pixels each way.
TEST_F(PlanePlotter, BorderFillStopsAtThePenColour) {
  image->Clear();
  image->SetPenColor(clBlue);
  Outline(-1, -1, 1, 1);  // pixels 140..260 x 90..210
  EXPECT_EQ(At(140, 150), clBlue);
  EXPECT_EQ(At(260, 150), clBlue);
  EXPECT_EQ(At(200, 90), clBlue);
  EXPECT_EQ(At(200, 210), clBlue);
  image->SetBrushColor(clLime);
  image->FloodFill2(0, 0, fsBorder);
  // The 119 x 119 pixels inside the outline, no more.
  EXPECT_EQ(Count(clLime), 119 * 119);
  EXPECT_EQ(At(141, 91), clLime);
  EXPECT_EQ(At(259, 209), clLime);
  EXPECT_EQ(At(140, 150), clBlue);
  EXPECT_EQ(At(139, 150), clWhite);
  EXPECT_EQ(At(0, 0), clWhite);
  // The full count shows that the fill overwrote none of its border.
  EXPECT_EQ(Count(clBlue), 4 * 120);
}

TEST_F(PlanePlotter, BorderFillWithARedPenSpreadsPastTheBlueOutline) {
  image->Clear();
  image->SetPenColor(clRed);
  Outline(-2, -2, 2, 2);  // pixels 80..320 x 30..270
  image->SetPenColor(clBlue);
  Outline(-1, -1, 1, 1);
  // The pen's colour at the moment of the fill decides the border. With red set again, the blue
  // square is no obstacle and is painted over, and the fill stops at the red one: columns 81 to
  // 319, 239 pixels each way, with the former blue pixels included.
  image->SetPenColor(clRed);
  image->SetBrushColor(clLime);
  image->FloodFill2(0, 0, fsBorder);
  EXPECT_EQ(At(200, 150), clLime);
  EXPECT_EQ(At(140, 150), clLime);  // was blue
  EXPECT_EQ(At(100, 150), clLime);
  EXPECT_EQ(At(80, 150), clRed);
  EXPECT_EQ(At(79, 150), clWhite);
  EXPECT_EQ(At(0, 0), clWhite);
  EXPECT_EQ(Count(clBlue), 0);
  EXPECT_EQ(Count(clLime), 239 * 239);
}

// A surface fill replaces the connected area that has the seed's colour, and ends where that
// colour ends, whatever the pen.
TEST_F(PlanePlotter, SurfaceFillPaintsTheSeedsColour) {
  image->Clear();
  image->SetPenColor(clBlue);
  Outline(-1, -1, 1, 1);
  image->SetBrushColor(clRed);
  image->FloodFill2(0, 0, fsSurface);  // the white inside
  EXPECT_EQ(Count(clRed), 119 * 119);
  EXPECT_EQ(At(0, 0), clWhite);
  image->SetBrushColor(clLime);
  // World (1, 0) is pixel (260, 150), on the right side of the outline. The blue pixels all
  // connect, so one seed recolours the four sides.
  image->FloodFill2(1, 0, fsSurface);  // the blue outline itself
  EXPECT_EQ(Count(clBlue), 0);
  EXPECT_EQ(Count(clLime), 4 * 120);
  EXPECT_EQ(Count(clRed), 119 * 119);
}

// A seed that converts to a pixel off the bitmap is quietly ignored, unlike one that cannot be
// converted, which throws. Rounding comes before that test: -3.35 gives 200 - 201 = -1 and is
// outside, while -3.34 gives -0.4 and so column 0.
TEST_F(PlanePlotter, SeedOutsideTheBitmapChangesNothing) {
  image->Clear();
  image->SetPenColor(clBlue);
  Outline(-1, -1, 1, 1);
  image->SetBrushColor(clRed);
  const QImage before = SharedImage(*image).copy();
  image->FloodFill2(10, 0, fsSurface);  // px = 800
  image->FloodFill2(10, 0, fsBorder);
  image->FloodFill2(0, -3, fsBorder);      // py = 330
  image->FloodFill2(-3.35, 0, fsSurface);  // px = -1
  image->FloodFill2(0, 2.51, fsBorder);    // py = -0.6, rounded to -1
  EXPECT_EQ(SharedImage(*image), before);
  // Just inside: -0.4 rounds to column 0, and the white outside gets filled.
  image->FloodFill2(-3.34, 0, fsSurface);
  // What is left out is the blue outline, 480 pixels, and the white it shuts in, 14161 pixels,
  // which the fill from outside cannot reach.
  EXPECT_EQ(Count(clRed), Area() - 4 * 120 - 119 * 119);
}

struct TResolutionCase {
  double Ratio;
  QSize Bitmap;   // the 400 x 300 control times the ratio, rounded
  QPoint Origin;  // its middle pixel (200, 150) times the ratio, rounded
  // The width in bitmap pixels, rounded: 3 * 1.25 = 3.75 gives 4, and 3 * 0.5 = 1.5 gives 2.
  int FrontPen;   // a pen of width 3
  THatchScale Hatch;
};

class PlotterResolution : public PlanePlotter,
                          public testing::WithParamInterface<TResolutionCase> {};

// The surface at a pixel ratio: its bitmap, origin, scale, pens and hatch
// all grow with it, and a world point lands where the zoomed scale puts it.
TEST_P(PlotterResolution, EverySizeInPixelsGrows) {
  const TResolutionCase &c = GetParam();
  image->SetResolution(c.Ratio);
  EXPECT_EQ(SharedImage(*image).size(), c.Bitmap);
  EXPECT_EQ(SharedImage(*image).devicePixelRatio(), c.Ratio);
  EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(400, 300))
      << "the control keeps its size";
  // At 1.25 the origin's y is 150 * 1.25 = 187.5, rounded to 188.
  EXPECT_EQ(image->Origin(), (TPoint{c.Origin.x(), c.Origin.y()}));
  // Scale stays the nominal value; the ratio enters only PixelScale, which is 75 at a ratio of
  // 1.25.
  EXPECT_EQ(image->Scale(), 60);
  EXPECT_EQ(image->PixelScale(), 60 * c.Ratio);
  image->SetPenWidth(3);
  EXPECT_EQ(image->Canvas().PenWidth(), c.FrontPen);
  EXPECT_EQ(image->Canvas().HatchScale(), c.Hatch);

  int px = 0;
  int py = 0;
  // World y is -1, so the point lies below the origin and both coordinates grow. The rounded
  // origin counts: at 1.25 y is 188 + 75 = 263, while 187.5 + 75 would round to 262.
  image->WorldToScreen(1, -1, px, py);
  EXPECT_EQ(px, static_cast<int>(std::nearbyint(c.Origin.x() + 60 * c.Ratio)));
  EXPECT_EQ(py, static_cast<int>(std::nearbyint(c.Origin.y() + 60 * c.Ratio)));
}

// Ratio 1 is the unchanged surface, 2 grows without fractions, 1.25 brings the rounding into play,
// and 0.5 shrinks; there the second hatch number stays 1 and does not fall to 0.
INSTANTIATE_TEST_SUITE_P(Table, PlotterResolution,
                         testing::Values(TResolutionCase{1, {400, 300}, {200, 150}, 3, {8, 1}},
                                         TResolutionCase{2, {800, 600}, {400, 300}, 6, {16, 2}},
                                         TResolutionCase{1.25, {500, 375}, {250, 188}, 4, {10, 1}},
                                         TResolutionCase{0.5, {200, 150}, {100, 75}, 2, {4, 1}}));

// A zoom alone leaves the bitmap and the origin as they are.
TEST_F(PlanePlotter, ZoomAloneKeepsTheBitmapAndOrigin) {
  image->SetZoom(3);
  EXPECT_EQ(SharedImage(*image).size(), QSize(400, 300));
  EXPECT_EQ(image->Origin(), (TPoint{200, 150}));
  // The zoom multiplies the scale alone, 60 * 3 = 180, whereas SetResolution makes the bitmap and
  // origin grow too.
  EXPECT_EQ(image->PixelScale(), 180);
  image->SetZoom(0);
  image->SetZoom(-1);
  EXPECT_EQ(image->Zoom(), 3) << "a zoom not above zero is ignored";
}

}  // namespace
