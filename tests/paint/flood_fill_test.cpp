// Flood fills of the canvas: border and surface fills, hatches, large areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/paint/Canvas.h"
#include "platform/paint/FloodFill.h"

namespace {

TBitmap Bitmap(int width, int height, TColor color = clWhite) {
  return TBitmap(width, height, ColorToPixel(color));
}

// Draws the closed outline of the rectangle with the canvas's pen.
void Outline(TCanvas &canvas, int left, int top, int right, int bottom) {
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
}

// Checks every pixel against expected(x, y).
void ExpectPixels(const TCanvas &canvas, int width, int height,
                  const std::function<TColor(int, int)> &expected) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(canvas.Pixel(x, y), expected(x, y)) << "at " << x << ", " << y;
    }
  }
}

bool OnOutline(int x, int y, int left, int top, int right, int bottom) {
  const bool inX = x >= left && x <= right;
  const bool inY = y >= top && y <= bottom;
  return (inX && (y == top || y == bottom)) || (inY && (x == left || x == right));
}

TEST(FloodFill, BorderFillStopsAtTheBlueOutline) {
  TBitmap bitmap = Bitmap(40, 30);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlue);
  Outline(canvas, 5, 4, 30, 20);
  canvas.SetBrushColor(clYellow);
  canvas.FloodFill(12, 10, canvas.PenColor(), fsBorder);
  ExpectPixels(canvas, 40, 30, [](int x, int y) {
    if (OnOutline(x, y, 5, 4, 30, 20)) return clBlue;
    return x > 5 && x < 30 && y > 4 && y < 20 ? clYellow : clWhite;
  });
}

TEST(FloodFill, BorderFillSpreadsPastBlueWhenTheBorderIsRed) {
  TBitmap bitmap = Bitmap(40, 30);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlue);
  Outline(canvas, 5, 4, 30, 20);
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clYellow);
  canvas.FloodFill(12, 10, canvas.PenColor(), fsBorder);
  // No red anywhere: everything is filled, the blue outline included.
  ExpectPixels(canvas, 40, 30, [](int, int) { return clYellow; });
}

TEST(FloodFill, BorderFillIsFourConnected) {
  // A thin diagonal line is 8-connected; a 4-connected fill cannot cross it.
  TBitmap bitmap = Bitmap(20, 20);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clRed);
  canvas.MoveTo(0, 19);
  canvas.LineTo(20, -1);  // the anti-diagonal x + y = 19
  canvas.SetBrushColor(clGreen);
  canvas.FloodFill(2, 2, clRed, fsBorder);
  ExpectPixels(canvas, 20, 20, [](int x, int y) {
    if (x + y == 19) return clRed;
    return x + y < 19 ? clGreen : clWhite;
  });
}

TEST(FloodFill, SurfaceFillPaintsTheConnectedAreaOfTheColour) {
  TBitmap bitmap = Bitmap(30, 20);
  TCanvas canvas(bitmap);
  // Two white areas split by a black column, plus a white pocket inside a
  // black frame in the left area.
  canvas.SetPenColor(clBlack);
  canvas.MoveTo(15, 0);
  canvas.LineTo(15, 20);
  Outline(canvas, 2, 2, 8, 8);
  canvas.SetBrushColor(clAqua);
  canvas.FloodFill(12, 15, clWhite, fsSurface);
  ExpectPixels(canvas, 30, 20, [](int x, int y) {
    if (x == 15 || OnOutline(x, y, 2, 2, 8, 8)) return clBlack;
    if (x > 15) return clWhite;
    if (x > 2 && x < 8 && y > 2 && y < 8) return clWhite;
    return clAqua;
  });
}

TEST(FloodFill, ColoursAreComparedAsPlainRgb) {
  TBitmap bitmap = Bitmap(10, 10);
  // A pixel whose alpha byte is not opaque but whose RGB is blue still borders.
  bitmap.Row(5)[5] = 0x000000FFu;
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clRed);
  canvas.FloodFill(5, 5, clBlue, fsSurface);
  EXPECT_EQ(canvas.Pixel(5, 5), clRed);
  EXPECT_EQ(canvas.Pixel(4, 5), clWhite);
}

// A face's hatch: a red "/" hatch inside a red outline, with pmMerge set
// (which must not act on the fill) over a picture that already has lines of
// another colour inside the outline.
TEST(FloodFill, HatchPaintsItsLinesAnchoredAtTheOriginAndLeavesTheGaps) {
  TBitmap bitmap = Bitmap(50, 40, 0x00FFFFCC);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlue);
  canvas.MoveTo(10, 20);
  canvas.LineTo(41, 20);  // a blue line across the inside
  canvas.SetPenColor(clRed);
  Outline(canvas, 5, 6, 40, 33);
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(bsBDiagonal);
  canvas.SetPenMode(pmMerge);
  canvas.FloodFill(20, 12, canvas.PenColor(), fsBorder);
  constexpr TColor background = 0x00FFFFCC;
  ExpectPixels(canvas, 50, 40, [](int x, int y) {
    if (OnOutline(x, y, 5, 6, 40, 33)) return clRed;
    const bool inside = x > 5 && x < 40 && y > 6 && y < 33;
    if (inside && (x + y) % 8 == 0) return clRed;
    if (y == 20 && x >= 10 && x < 41) return clBlue;
    return background;
  });
  // The hatch rises from left to right: the pixel right of a hatch pixel,
  // one row up, is also hatched.
  EXPECT_EQ(canvas.Pixel(14, 18), clRed);
  EXPECT_EQ(canvas.Pixel(15, 17), clRed);
  EXPECT_EQ(canvas.Pixel(15, 19), background);
}

// The region is judged on the bitmap before the fill: a solid brush of the
// border colour still fills the whole region.
TEST(FloodFill, BrushOfTheBorderColourStillFillsTheWholeRegion) {
  TBitmap bitmap = Bitmap(30, 30);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clRed);
  Outline(canvas, 3, 3, 25, 25);
  canvas.SetBrushColor(clRed);
  canvas.FloodFill(10, 10, clRed, fsBorder);
  ExpectPixels(canvas, 30, 30, [](int x, int y) {
    return x >= 3 && x <= 25 && y >= 3 && y <= 25 ? clRed : clWhite;
  });
}

TEST(FloodFill, SurfaceFillWithItsOwnColourEnds) {
  TBitmap bitmap = Bitmap(30, 30);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clWhite);
  canvas.FloodFill(10, 10, clWhite, fsSurface);
  EXPECT_EQ(bitmap, Bitmap(30, 30));
}

struct TNoFillCase {
  const char *Name;
  int X;
  int Y;
  TColor Color;
  TFillStyle Style;
  TBrushStyle Brush;
};

class FillThatCannotStart : public testing::TestWithParam<TNoFillCase> {};

TEST_P(FillThatCannotStart, ChangesNothing) {
  const TNoFillCase &param = GetParam();
  TBitmap bitmap = Bitmap(20, 20);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlue);
  Outline(canvas, 2, 2, 15, 15);
  const TBitmap before = bitmap;
  canvas.SetBrushColor(clRed);
  canvas.SetBrushStyle(param.Brush);
  canvas.FloodFill(param.X, param.Y, param.Color, param.Style);
  EXPECT_EQ(bitmap, before);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, FillThatCannotStart,
    testing::Values(TNoFillCase{"SeedLeft", -1, 5, clBlue, fsBorder, bsSolid},
                    TNoFillCase{"SeedBelow", 5, 20, clBlue, fsBorder, bsSolid},
                    TNoFillCase{"SeedFarAway", -2000000000, 2000000000, clWhite, fsSurface,
                                bsSolid},
                    TNoFillCase{"SeedOnTheBorderColour", 2, 5, clBlue, fsBorder, bsSolid},
                    TNoFillCase{"SeedNotOfTheSurfaceColour", 5, 5, clGreen, fsSurface, bsSolid},
                    TNoFillCase{"ClearBrush", 5, 5, clBlue, fsBorder, bsClear}),
    [](const testing::TestParamInfo<TNoFillCase> &info) { return std::string(info.param.Name); });

// The visited marks are kept between fills and cleared where the last fill
// went; each of many fills in a row must start with clean marks.
TEST(FloodFill, ManyFillsInARow) {
  TBitmap bitmap = Bitmap(16, 12);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlack);
  canvas.MoveTo(8, 0);
  canvas.LineTo(8, 12);
  for (int round = 0; round < 600; ++round) {
    const TColor from = round % 2 == 0 ? clWhite : clLime;
    const TColor to = round % 2 == 0 ? clLime : clWhite;
    canvas.SetBrushColor(to);
    canvas.FloodFill(2, 3, from, fsSurface);
    ASSERT_EQ(canvas.Pixel(0, 0), to) << "round " << round;
    ASSERT_EQ(canvas.Pixel(7, 11), to) << "round " << round;
    ASSERT_EQ(canvas.Pixel(8, 5), clBlack);
    ASSERT_EQ(canvas.Pixel(9, 5), clWhite) << "round " << round;
  }
}

// A painter that fills each run it is handed with one colour.
auto PaintRuns(TBitmap &bitmap, TColor color) {
  return [&bitmap, color](int y, int left, int right) {
    std::fill(bitmap.Row(y) + left, bitmap.Row(y) + right + 1, ColorToPixel(color));
  };
}

// The filler keeps its work stack and marks between fills; bitmaps of other
// sizes (rows of more or fewer marking words) must start with clean marks.
TEST(FloodFill, OneFillerServesBitmapsOfDifferentSizes) {
  TFloodFill fill;
  TBitmap wide = Bitmap(130, 5);
  TBitmap tall = Bitmap(5, 130);
  TBitmap again = Bitmap(130, 5);
  fill.Fill(wide, TPoint{1, 1}, clWhite, fsSurface, PaintRuns(wide, clRed));
  fill.Fill(tall, TPoint{1, 1}, clWhite, fsSurface, PaintRuns(tall, clBlue));
  fill.Fill(again, TPoint{129, 4}, clWhite, fsSurface, PaintRuns(again, clLime));
  EXPECT_EQ(wide, Bitmap(130, 5, clRed));
  EXPECT_EQ(tall, Bitmap(5, 130, clBlue));
  EXPECT_EQ(again, Bitmap(130, 5, clLime));
}

// The walk hands over every pixel of the region exactly once, in runs that
// lie within one row, and no pixel outside it; painting a run with the
// border's own colour does not change what the walk finds.
TEST(FloodFill, HandsOverEveryRegionPixelOnce) {
  TBitmap bitmap = Bitmap(40, 30);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clRed);
  Outline(canvas, 3, 2, 35, 26);
  Outline(canvas, 10, 8, 20, 14);  // a hole
  canvas.MoveTo(3, 20);
  canvas.LineTo(25, 2);  // a diagonal across the region
  const TBitmap before = bitmap;

  std::vector<int> handedOver(40 * 30, 0);
  TFloodFill fill;
  fill.Fill(bitmap, TPoint{30, 20}, clRed, fsBorder, [&](int y, int left, int right) {
    ASSERT_LE(left, right);
    for (int x = left; x <= right; ++x) {
      ++handedOver[static_cast<std::size_t>(y * 40 + x)];
      bitmap.Row(y)[x] = ColorToPixel(clRed);
    }
  });

  // The region: what a solid fill paints on the picture as it was (which
  // raster_reference_test holds to the definition).
  TBitmap copy = before;
  TCanvas original(copy);
  original.SetBrushColor(clLime);
  original.FloodFill(30, 20, clRed, fsBorder);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inRegion = original.Pixel(x, y) == clLime;
      EXPECT_EQ(handedOver[static_cast<std::size_t>(y * 40 + x)], inRegion ? 1 : 0)
          << x << ", " << y;
    }
  }
}

TEST(FloodFill, HandsOverNothingWhenItCannotStart) {
  TBitmap bitmap = Bitmap(10, 10);
  TFloodFill fill;
  int runs = 0;
  auto count = [&runs](int, int, int) { ++runs; };
  fill.Fill(bitmap, TPoint{-1, 3}, clRed, fsBorder, count);
  fill.Fill(bitmap, TPoint{3, 10}, clRed, fsBorder, count);
  fill.Fill(bitmap, TPoint{3, 3}, clWhite, fsBorder, count);
  fill.Fill(bitmap, TPoint{3, 3}, clRed, fsSurface, count);
  EXPECT_EQ(runs, 0);
}

// A border fill of a large empty bitmap runs on the explicit work stack and
// never deepens the call stack.
TEST(FloodFill, BorderFillOfAnEmpty4000By4000Bitmap) {
  TBitmap bitmap = Bitmap(4000, 4000);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(clNavy);
  canvas.FloodFill(1234, 3210, clRed, fsBorder);
  EXPECT_EQ(bitmap, Bitmap(4000, 4000, clNavy));
}

// A comb of walls makes one long winding region: every span leads to the next.
TEST(FloodFill, WindingRegion) {
  constexpr int Size = 1000;
  TBitmap bitmap = Bitmap(Size, Size);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(clBlack);
  for (int x = 2; x < Size; x += 2) {
    // Walls alternate between hanging from the top and standing on the bottom.
    if (x % 4 == 2) {
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, Size - 1);
    } else {
      canvas.MoveTo(x, 1);
      canvas.LineTo(x, Size);
    }
  }
  canvas.SetBrushColor(clYellow);
  canvas.FloodFill(0, 0, clBlack, fsBorder);
  int yellow = 0;
  int black = 0;
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const TColor color = canvas.Pixel(x, y);
      yellow += color == clYellow;
      black += color == clBlack;
    }
  }
  EXPECT_EQ(yellow + black, Size * Size);
}

// The walk by rows takes a region whose rows hold a run or a few, each
// touching the row before (from the seed's row): the inside of an outline
// with one of its pixels standing in at a corner, or with a speck of the
// border's colour, or a U seen from its foot. A region that reaches back to a
// row past its runs (the seed's row holds only the seed's run), or holds more
// runs on a row than the walk keeps, is left to the full walk. Either way the region handed over is
// the one a plain 4-connected search finds. '#' is the border's colour.
struct TRegionShape {
  const char *Name;
  std::vector<std::string> Rows;
  TPoint Seed;
  bool ByRows;
};

class RegionByRows : public ::testing::TestWithParam<TRegionShape> {};

TEST_P(RegionByRows, HandsOverTheRegionAPlainSearchFinds) {
  const TRegionShape &shape = GetParam();
  const int width = static_cast<int>(shape.Rows.front().size());
  const int height = static_cast<int>(shape.Rows.size());
  TBitmap bitmap = Bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (shape.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
        bitmap.Row(y)[x] = ColorToPixel(clBlue);

  // The region as a plain search of 4-neighbours finds it.
  std::vector<char> region(static_cast<std::size_t>(width * height), 0);
  std::vector<TPoint> pending{shape.Seed};
  while (!pending.empty()) {
    const TPoint p = pending.back();
    pending.pop_back();
    if (p.X < 0 || p.Y < 0 || p.X >= width || p.Y >= height) continue;
    char &in = region[static_cast<std::size_t>(p.Y * width + p.X)];
    if (in != 0 || bitmap.Row(p.Y)[p.X] == ColorToPixel(clBlue)) continue;
    in = 1;
    pending.insert(pending.end(), {{p.X + 1, p.Y}, {p.X - 1, p.Y}, {p.X, p.Y + 1}, {p.X, p.Y - 1}});
  }

  TFloodFill fill;
  std::vector<int> handedOver(static_cast<std::size_t>(width * height), 0);
  const bool byRows =
      fill.Visit(bitmap, shape.Seed, clBlue, fsBorder, [&](int y, int left, int right) {
        for (int x = left; x <= right; ++x) ++handedOver[static_cast<std::size_t>(y * width + x)];
      });
  EXPECT_EQ(byRows, shape.ByRows);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      EXPECT_EQ(handedOver[static_cast<std::size_t>(y * width + x)],
                region[static_cast<std::size_t>(y * width + x)])
          << "at " << x << ", " << y;

  // The fill that follows paints the kept runs, or walks again: the region.
  fill.Fill(bitmap, shape.Seed, clBlue, fsBorder, PaintRuns(bitmap, clLime));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      EXPECT_EQ(bitmap.Row(y)[x] == ColorToPixel(clLime),
                region[static_cast<std::size_t>(y * width + x)] != 0)
          << "at " << x << ", " << y;
}

// A wide face, as a zoomed picture's: 64 columns, the border's colour
// around the columns first .. last of rows 1 to 10, and the changes made to
// it; the walk by rows takes most of its rows by its quick step, from the
// groups of eight at the ends of the run before.
struct TWideFace {
  static constexpr int Width = 64;
  static constexpr int Height = 12;
  std::vector<std::string> Rows;

  TWideFace(int first, int last) : Rows(Height, std::string(Width, '#')) {
    for (int y = 1; y < Height - 1; ++y) Open(y, first, last);
  }
  TWideFace &Open(int y, int first, int last) {
    for (int x = first; x <= last; ++x)
      Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '.';
    return *this;
  }
  TWideFace &Close(int y, int first, int last) {
    for (int x = first; x <= last; ++x)
      Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    return *this;
  }
};

std::vector<TRegionShape> WideShapes() {
  return {
      {"AWideFace", TWideFace(10, 50).Rows, {30, 5}, true},
      // The run of row 7 ends inside the last group of row 6's run, and a
      // run of one pixel follows it there: two runs on that row.
      {"AOnePixelRunAfterTheEnd",
       TWideFace(10, 50).Close(7, 46, 46).Close(7, 48, 50).Rows,
       {30, 5},
       true},
      {"ASpeckInTheFirstGroup", TWideFace(10, 50).Close(3, 12, 12).Rows, {30, 5}, true},
      {"AOnePixelRunInTheFirstGroup", TWideFace(10, 50).Close(7, 11, 11).Rows, {30, 5}, true},
      {"ASpeckInside", TWideFace(10, 50).Close(8, 30, 30).Rows, {40, 5}, true},
      // Sides that step out by a group or more from one row to the next.
      {"SidesSteppingOut", TWideFace(20, 40).Open(6, 4, 60).Open(7, 4, 60).Rows, {30, 5}, true},
      // Row 6 reaches past the seed's run on row 5 to a pixel of the region
      // there, the only one, right at the run's end: the region reaches back.
      {"ReachingBackOnTheRight",
       TWideFace(10, 40)
           .Close(1, 10, 50)
           .Close(2, 10, 50)
           .Close(3, 10, 50)
           .Close(4, 10, 50)
           .Open(4, 20, 40)
           .Close(5, 41, 44)
           .Open(5, 45, 45)
           .Open(6, 10, 45)
           .Open(4, 45, 45)
           .Rows,
       {30, 5},
       false},
      {"ReachingBackOnTheLeft",
       TWideFace(20, 50).Close(5, 14, 19).Open(5, 13, 13).Open(6, 13, 50).Open(4, 13, 13).Rows,
       {30, 5},
       false},
      // Runs that start within a group of the bitmap's left edge.
      {"AtTheLeftEdge", TWideFace(2, 40).Rows, {20, 5}, true},
      {"AtTheRightEdge", TWideFace(20, 60).Rows, {40, 5}, true},
  };
}

INSTANTIATE_TEST_SUITE_P(FloodFillWide, RegionByRows, ::testing::ValuesIn(WideShapes()),
                         [](const ::testing::TestParamInfo<TRegionShape> &info) {
                           return std::string(info.param.Name);
                         });

INSTANTIATE_TEST_SUITE_P(
    FloodFill, RegionByRows,
    ::testing::Values(
        TRegionShape{"OneRunPerRow",
                     {"##########", "#........#", "#........#", "#........#", "##########"},
                     {4, 2},
                     true},
        TRegionShape{
            "APixelOfTheOutlineStandingIn",
            {"############", "#..........#", "#.#........#", "#..........#", "############"},
            {6, 1},
            true},
        TRegionShape{"ASpeck",
                     {"##########", "#........#", "#...#....#", "#........#", "##########"},
                     {7, 3},
                     true},
        TRegionShape{"ASpeckOnTheSeedsRow",
                     {"##########", "#........#", "#...#....#", "#........#", "##########"},
                     {7, 2},
                     false},
        TRegionShape{"AUFromItsFoot",
                     {"#########", "#...#...#", "#...#...#", "#.......#", "#########"},
                     {2, 3},
                     true},
        TRegionShape{"AUFromOneArm",
                     {"#########", "#...#...#", "#...#...#", "#.......#", "#########"},
                     {2, 1},
                     false},
        TRegionShape{"AUFromOneArmBelowTheSeed",
                     {"#########", "#.......#", "#...#...#", "#...#...#", "#########"},
                     {2, 3},
                     false},
        TRegionShape{"FiveTeethOfAComb",
                     {"###########", "#.#.#.#.#.#", "#.........#", "###########"},
                     {5, 2},
                     false},
        TRegionShape{"ASpiral",
                     {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#",
                      "#########"},
                     {3, 3},
                     false},
        TRegionShape{"ASecondRunOnTheSeedsRow",
                     {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#########"},
                     {1, 3},
                     false}),
    [](const ::testing::TestParamInfo<TRegionShape> &info) {
      return std::string(info.param.Name);
    });

// A look at a region (VisitFillRegion) keeps the runs it found for a fill
// that follows; whatever comes between, the fill paints what a fill without
// the look paints. The region is a rectangle's inside, one run per row,
// which is what the look keeps; a line across it splits it, so a fill from
// a region gone stale would paint both halves.
struct TLookThenFill {
  const char *Name;
  TPoint LookSeed;
  TColor LookColor;
  TFillStyle LookStyle;
  std::function<void(TCanvas &)> Between;
  TPoint FillSeed;
};

class FillAfterALook : public ::testing::TestWithParam<TLookThenFill> {};

TEST_P(FillAfterALook, PaintsWhatAFillAlonePaints) {
  const TLookThenFill &c = GetParam();
  auto draw = [&](bool look) {
    TBitmap bitmap = Bitmap(40, 30);
    TCanvas canvas(bitmap);
    canvas.SetPenColor(clBlue);
    Outline(canvas, 3, 4, 33, 25);
    if (look) {
      int runs = 0;
      canvas.VisitFillRegion(c.LookSeed.X, c.LookSeed.Y, c.LookColor, c.LookStyle,
                             [&](int, int, int) { ++runs; });
      EXPECT_GT(runs, 0) << "the look found no region";
    }
    c.Between(canvas);
    canvas.SetBrushColor(clRed);
    canvas.SetBrushStyle(bsBDiagonal);
    canvas.FloodFill(c.FillSeed.X, c.FillSeed.Y, clBlue, fsBorder);
    return bitmap;
  };
  const TBitmap looked = draw(true);
  const TBitmap alone = draw(false);
  EXPECT_EQ(looked, alone);
  EXPECT_NE(alone, [] {
    TBitmap outlined = Bitmap(40, 30);
    TCanvas canvas(outlined);
    canvas.SetPenColor(clBlue);
    Outline(canvas, 3, 4, 33, 25);
    return outlined;
  }()) << "the fill painted nothing: the case proves nothing";
}

void LineAcross(TCanvas &canvas) {
  canvas.SetPenColor(clBlue);
  canvas.MoveTo(18, 0);
  canvas.LineTo(18, 30);
}

INSTANTIATE_TEST_SUITE_P(
    FloodFill, FillAfterALook,
    ::testing::Values(
        TLookThenFill{"nothing between", {10, 10}, clBlue, fsBorder, [](TCanvas &) {}, {10, 10}},
        TLookThenFill{"a line across between", {10, 10}, clBlue, fsBorder, LineAcross, {10, 10}},
        TLookThenFill{
            "a line across, the fill beyond it", {10, 10}, clBlue, fsBorder, LineAcross, {25, 10}},
        TLookThenFill{"a fill with a clear brush between",
                      {10, 10},
                      clBlue,
                      fsBorder,
                      [](TCanvas &canvas) {
                        canvas.SetBrushStyle(bsClear);
                        canvas.FloodFill(10, 10, clBlue, fsBorder);
                      },
                      {10, 10}},
        TLookThenFill{"another seed", {10, 10}, clBlue, fsBorder, [](TCanvas &) {}, {20, 15}},
        TLookThenFill{
            "another border colour", {10, 10}, clRed, fsBorder, [](TCanvas &) {}, {10, 10}},
        TLookThenFill{
            "the surface's colour", {10, 10}, clWhite, fsSurface, [](TCanvas &) {}, {10, 10}},
        TLookThenFill{"the reference walk chosen between",
                      {10, 10},
                      clBlue,
                      fsBorder,
                      [](TCanvas &canvas) { canvas.SetFillByRows(false); },
                      {10, 10}},
        TLookThenFill{"a fill, then its own fill again",
                      {10, 10},
                      clBlue,
                      fsBorder,
                      [](TCanvas &canvas) {
                        canvas.SetBrushColor(clLime);
                        canvas.FloodFill(10, 10, clBlue, fsBorder);
                      },
                      {10, 10}}),
    [](const ::testing::TestParamInfo<TLookThenFill> &info) {
      std::string name;
      for (const char *c = info.param.Name; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
