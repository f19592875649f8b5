// Pen strokes of the canvas: thin lines, wide lines, pen modes, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/paint/Canvas.h"

namespace {

TBitmap WhiteBitmap(int width, int height) {
  return TBitmap(width, height, ColorToPixel(clWhite));
}

// The part of the bitmap from (left, top), width x height pixels.
TBitmap Crop(const TBitmap &bitmap, int left, int top, int width, int height) {
  TBitmap part(width, height, 0);
  for (int y = 0; y < height; ++y) {
    std::copy_n(bitmap.Row(top + y) + left, width, part.Row(y));
  }
  return part;
}

using TPixels = std::set<std::pair<int, int>>;

// The pixels of the bitmap that are not white.
TPixels Marked(const TBitmap &bitmap) {
  TPixels pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if ((bitmap.Row(y)[x] & 0xFFFFFFu) != 0xFFFFFFu) pixels.insert({x, y});
    }
  }
  return pixels;
}

TPixels DrawLine(int width, int height, TPoint from, TPoint to, int penWidth = 1) {
  TBitmap bitmap = WhiteBitmap(width, height);
  TCanvas canvas(bitmap);
  canvas.SetPenWidth(penWidth);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
  return Marked(bitmap);
}

// The pixel at step k of a line: the minor axis rounded to the nearest, a half
// away from the start.
std::pair<int, int> IdealPixel(TPoint from, TPoint to, std::int64_t k) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t offset = major == 0 ? 0 : (2 * k * minor + major) / (2 * major);
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  if (xMajor) {
    return {static_cast<int>(from.X + majorSign * k),
            static_cast<int>(from.Y + minorSign * offset)};
  }
  return {static_cast<int>(from.X + minorSign * offset), static_cast<int>(from.Y + majorSign * k)};
}

// The pixels of a wide pen stroke by definition: every pixel within the disc of
// the pen's width around a pixel of the line, end pixel included.
TPixels IdealWide(int width, int height, TPoint from, TPoint to, int penWidth) {
  const std::int64_t steps =
      std::max(std::llabs(std::int64_t{to.X} - from.X), std::llabs(std::int64_t{to.Y} - from.Y));
  TPixels pixels;
  for (std::int64_t k = 0; k <= steps; ++k) {
    const auto [cx, cy] = IdealPixel(from, to, k);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::int64_t dx = x - cx;
        const std::int64_t dy = y - cy;
        if (4 * (dx * dx + dy * dy) <= std::int64_t{penWidth} * penWidth) pixels.insert({x, y});
      }
    }
  }
  return pixels;
}

// ---------------------------------------------------------------- thin lines

struct TThinCase {
  const char *Name;
  TPoint To;
};

class ThinLineOctants : public testing::TestWithParam<TThinCase> {};

// Every octant, the axes and the diagonals, from the centre of the bitmap.
TEST_P(ThinLineOctants, OnePixelPerStepWithoutTheEndPixel) {
  const TPoint from{20, 20};
  const TPoint to = GetParam().To;
  const TPixels pixels = DrawLine(41, 41, from, to);
  const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));

  EXPECT_EQ(pixels.size(), static_cast<std::size_t>(steps));
  EXPECT_TRUE(pixels.count({from.X, from.Y})) << "the start pixel is drawn";
  EXPECT_FALSE(pixels.count({to.X, to.Y})) << "the end pixel is not drawn";
  std::pair<int, int> previous{from.X, from.Y};
  for (int k = 0; k < steps; ++k) {
    const auto pixel = IdealPixel(from, to, k);
    EXPECT_TRUE(pixels.count(pixel)) << "step " << k;
    // Within half a pixel of the exact line on the minor axis.
    const double t = static_cast<double>(k) / steps;
    EXPECT_LE(std::abs(pixel.first - (from.X + t * (to.X - from.X))), 0.5 + 1e-9);
    EXPECT_LE(std::abs(pixel.second - (from.Y + t * (to.Y - from.Y))), 0.5 + 1e-9);
    // 8-connected: each pixel touches the one before it.
    EXPECT_LE(std::abs(pixel.first - previous.first), 1);
    EXPECT_LE(std::abs(pixel.second - previous.second), 1);
    previous = pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ThinLineOctants,
    testing::Values(
        TThinCase{"East", {35, 20}}, TThinCase{"ENE", {35, 14}}, TThinCase{"NorthEast", {32, 8}},
        TThinCase{"NNE", {26, 3}}, TThinCase{"North", {20, 2}}, TThinCase{"NNW", {13, 4}},
        TThinCase{"NorthWest", {9, 9}}, TThinCase{"WNW", {3, 12}}, TThinCase{"West", {1, 20}},
        TThinCase{"WSW", {4, 27}}, TThinCase{"SouthWest", {8, 32}}, TThinCase{"SSW", {15, 38}},
        TThinCase{"South", {20, 39}}, TThinCase{"SSE", {24, 37}}, TThinCase{"SouthEast", {33, 33}},
        TThinCase{"ESE", {38, 29}}, TThinCase{"Short", {21, 21}}, TThinCase{"Knight", {22, 21}}),
    [](const testing::TestParamInfo<TThinCase> &info) { return std::string(info.param.Name); });

TEST(ThinLine, ZeroLengthDrawsNothingAndMovesThePen) {
  TBitmap bitmap = WhiteBitmap(10, 10);
  TCanvas canvas(bitmap);
  canvas.MoveTo(4, 5);
  canvas.LineTo(4, 5);
  EXPECT_TRUE(Marked(bitmap).empty());
  EXPECT_EQ(canvas.PenPos(), (TPoint{4, 5}));
}

TEST(ThinLine, PenPositionFollowsTheLines) {
  TBitmap bitmap = WhiteBitmap(10, 10);
  TCanvas canvas(bitmap);
  canvas.MoveTo(1, 1);
  EXPECT_EQ(canvas.PenPos(), (TPoint{1, 1}));
  canvas.LineTo(8, 1);
  EXPECT_EQ(canvas.PenPos(), (TPoint{8, 1}));
  canvas.LineTo(8, 8);
  EXPECT_EQ(canvas.PenPos(), (TPoint{8, 8}));
  // The corner pixel (8, 1) is drawn by the second line, the last end is not.
  const TPixels pixels = Marked(bitmap);
  EXPECT_TRUE(pixels.count({8, 1}));
  EXPECT_FALSE(pixels.count({8, 8}));
  EXPECT_EQ(pixels.size(), 14u);
}

// A line clipped to a small bitmap has exactly the pixels of the same line on a
// bitmap large enough to hold it, whatever the octant and the clipping.
TEST(ThinLine, ClippingKeepsEveryPixelWhereItWas) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(-120, 160);
  constexpr int Shift = 130;
  TBitmap small = WhiteBitmap(40, 30);
  TBitmap large = WhiteBitmap(300, 300);
  TCanvas smallCanvas(small);
  TCanvas largeCanvas(large);
  for (int round = 0; round < 400; ++round) {
    const TPoint from{coordinate(random), coordinate(random)};
    const TPoint to{coordinate(random), coordinate(random)};
    small = WhiteBitmap(40, 30);
    large = WhiteBitmap(300, 300);
    smallCanvas.MoveTo(from.X, from.Y);
    smallCanvas.LineTo(to.X, to.Y);
    largeCanvas.MoveTo(from.X + Shift, from.Y + Shift);
    largeCanvas.LineTo(to.X + Shift, to.Y + Shift);
    ASSERT_EQ(small, Crop(large, Shift, Shift, 40, 30))
        << "line (" << from.X << ", " << from.Y << ") to (" << to.X << ", " << to.Y << ")";
  }
}

struct TFarCase {
  const char *Name;
  TPoint From;
  TPoint To;
};

class ThinLineFarAway : public testing::TestWithParam<TFarCase> {};

// End points anywhere in the 32-bit range: only the visible pixels are walked,
// each where the exact line puts it.
TEST_P(ThinLineFarAway, DrawsTheVisiblePiecesQuickly) {
  const TFarCase &param = GetParam();
  constexpr int Width = 100;
  constexpr int Height = 20;
  const auto start = std::chrono::steady_clock::now();
  const TPixels pixels = DrawLine(Width, Height, param.From, param.To);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  // The expected pixels: step through the visible part of the major axis.
  TPixels expected;
  const std::int64_t dx = std::int64_t{param.To.X} - param.From.X;
  const std::int64_t dy = std::int64_t{param.To.Y} - param.From.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t sign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t origin = xMajor ? param.From.X : param.From.Y;
  const int extent = xMajor ? Width : Height;
  for (int visible = 0; visible < extent; ++visible) {
    const std::int64_t k = (visible - origin) * sign;
    if (k < 0 || k >= steps) continue;
    // k * minor overflows 64 bits only for lines we do not list here.
    const auto pixel = IdealPixel(param.From, param.To, k);
    if (pixel.first >= 0 && pixel.first < Width && pixel.second >= 0 && pixel.second < Height) {
      expected.insert(pixel);
    }
  }
  EXPECT_EQ(pixels, expected);
  EXPECT_FALSE(pixels.empty() && param.Name[0] != 'M') << "the line crosses the bitmap";
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ThinLineFarAway,
    testing::Values(TFarCase{"LeftToRight", {-2000000000, 0}, {2000000000, 5}},
                    TFarCase{"RightToLeft", {2000000000, 5}, {-2000000000, 0}},
                    TFarCase{"Steep", {50, -2000000000}, {40, 2000000000}},
                    TFarCase{"EndInside", {-2000000000, 3}, {60, 10}},
                    TFarCase{"StartInside", {60, 10}, {2000000000, -7}},
                    TFarCase{"Extremes", {INT_MIN, 10}, {INT_MAX, 10}},
                    TFarCase{"MissesAbove", {-2000000000, -5}, {2000000000, -1}},
                    TFarCase{"MissesFarLeft", {INT_MIN, INT_MIN}, {INT_MIN + 5, INT_MAX}}),
    [](const testing::TestParamInfo<TFarCase> &info) { return std::string(info.param.Name); });

TEST(ThinLine, CornerToCornerOfTheIntegerRange) {
  const TPixels pixels = DrawLine(30, 30, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  TPixels expected;
  for (int i = 0; i < 30; ++i) expected.insert({i, i});
  EXPECT_EQ(pixels, expected);
}

// ---------------------------------------------------------------- wide lines

TEST(WideLine, HorizontalStrokeOfWidthThree) {
  const TPixels pixels = DrawLine(30, 20, {10, 10}, {20, 10}, 3);
  TPixels expected;
  for (int y = 9; y <= 11; ++y) {
    for (int x = 9; x <= 21; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(pixels, expected) << "a band three pixels high, one pixel past both ends";
}

TEST(WideLine, DiagonalStrokeOfWidthThree) {
  const TPixels pixels = DrawLine(30, 30, {10, 10}, {20, 20}, 3);
  TPixels expected;
  for (int k = 10; k <= 20; ++k) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) expected.insert({k + dx, k + dy});
    }
  }
  EXPECT_EQ(pixels, expected);
  // Rows in the middle are five pixels wide, the end rows three.
  EXPECT_TRUE(pixels.count({13, 15}) && pixels.count({17, 15}));
  EXPECT_FALSE(pixels.count({12, 15}) || pixels.count({18, 15}));
  EXPECT_FALSE(pixels.count({8, 9}) || pixels.count({12, 9}));
}

TEST(WideLine, EndsAreRound) {
  // Width 5: the disc of radius 2.5 leaves out the corners of its 5 x 5 box.
  const TPixels pixels = DrawLine(40, 20, {10, 10}, {25, 10}, 5);
  EXPECT_TRUE(pixels.count({8, 10}));  // two pixels before the start
  EXPECT_TRUE(pixels.count({8, 9}) && pixels.count({8, 11}));
  EXPECT_FALSE(pixels.count({8, 8}) || pixels.count({8, 12}));  // corners cut
  EXPECT_TRUE(pixels.count({9, 8}) && pixels.count({9, 12}));
  EXPECT_FALSE(pixels.count({27, 8}) || pixels.count({27, 12}));
  EXPECT_TRUE(pixels.count({27, 10}));
  EXPECT_FALSE(pixels.count({28, 10}));
  EXPECT_FALSE(pixels.count({15, 7}) || pixels.count({15, 13}));  // five rows high
}

TEST(WideLine, ZeroLengthStrokeIsOneDisc) {
  const TPixels pixels = DrawLine(20, 20, {10, 10}, {10, 10}, 3);
  TPixels expected;
  for (int y = 9; y <= 11; ++y) {
    for (int x = 9; x <= 11; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(pixels, expected);
}

// Random strokes of several widths, partly outside the bitmap, against the
// definition: the union of discs around the line's pixels.
TEST(WideLine, MatchesTheUnionOfDiscs) {
  std::mt19937 random(777);
  std::uniform_int_distribution<int> coordinate(-15, 45);
  std::uniform_int_distribution<int> penWidth(2, 12);
  for (int round = 0; round < 120; ++round) {
    const TPoint from{coordinate(random), coordinate(random)};
    const TPoint to{coordinate(random), coordinate(random)};
    const int width = penWidth(random);
    ASSERT_EQ(DrawLine(32, 24, from, to, width), IdealWide(32, 24, from, to, width))
        << "width " << width << " from (" << from.X << ", " << from.Y << ") to (" << to.X << ", "
        << to.Y << ")";
  }
}

TEST(WideLine, FarAwayEndPointsAndHugeWidths) {
  // A thick line from far away covers exactly a band around y = 10.
  const TPixels band = DrawLine(50, 20, {-2000000000, 10}, {2000000000, 10}, 5);
  TPixels expected;
  for (int y = 8; y <= 12; ++y) {
    for (int x = 0; x < 50; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(band, expected);
  // A pen wider than the bitmap, centred outside it, still reaches into it.
  const TPixels disc = DrawLine(20, 20, {-100, 10}, {-100, 10}, 230);
  EXPECT_EQ(disc, IdealWide(20, 20, {-100, 10}, {-100, 10}, 230));
  // A gigantic pen covers everything and finishes.
  const TPixels all = DrawLine(20, 20, {0, 0}, {5, 5}, 2000000000);
  EXPECT_EQ(all.size(), 400u);
}

// Each pixel of a wide stroke gets the pen mode exactly once: XOR with white
// over white inverts the stroke's pixels once, so it equals a black stroke.
TEST(WideLine, EachPixelIsPaintedOnce) {
  const TPoint lines[][2] = {
      {{3, 4}, {40, 17}}, {{5, 30}, {30, 2}}, {{20, 3}, {21, 35}}, {{10, 10}, {30, 30}}};
  for (const auto &line : lines) {
    for (int width : {2, 3, 4, 7}) {
      TBitmap xored = WhiteBitmap(45, 40);
      TCanvas canvas(xored);
      canvas.SetPenWidth(width);
      canvas.SetPenColor(clWhite);
      canvas.SetPenMode(pmXor);
      canvas.MoveTo(line[0].X, line[0].Y);
      canvas.LineTo(line[1].X, line[1].Y);
      const TPixels copied = DrawLine(45, 40, line[0], line[1], width);
      TPixels black;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 45; ++x) {
          const TColor color = canvas.Pixel(x, y);
          ASSERT_TRUE(color == clBlack || color == clWhite);
          if (color == clBlack) black.insert({x, y});
        }
      }
      EXPECT_EQ(black, copied) << "width " << width;
    }
  }
}

// ---------------------------------------------------------------- pen modes

struct TModeCase {
  const char *Name;
  TPenMode Mode;
  TColor Expected;
};

class PenModes : public testing::TestWithParam<std::tuple<TModeCase, int>> {};

// Pen 0x000F0FF0 (red F0, green 0F, blue 0F) over the pixel 0x003C3C3C.
TEST_P(PenModes, CombineThePenWithThePixelBelow) {
  const auto [param, width] = GetParam();
  TBitmap bitmap(9, 9, ColorToPixel(0x003C3C3C));
  TCanvas canvas(bitmap);
  canvas.SetPenColor(0x000F0FF0);
  canvas.SetPenMode(param.Mode);
  canvas.SetPenWidth(width);
  canvas.MoveTo(4, 4);
  canvas.LineTo(width <= 1 ? 5 : 4, 4);  // one pixel, or one disc
  EXPECT_EQ(canvas.Pixel(4, 4), param.Expected) << "mode " << int(param.Mode);
  EXPECT_EQ(canvas.Pixel(0, 0), 0x003C3C3Cu) << "pixels off the stroke stay";
  EXPECT_EQ(bitmap.Row(4)[4] >> 24, 0xFFu) << "the bitmap stays opaque";
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, PenModes,
    testing::Combine(
        testing::Values(
            TModeCase{"Copy", pmCopy, 0x000F0FF0}, TModeCase{"Merge", pmMerge, 0x003F3FFC},
            TModeCase{"Xor", pmXor, 0x003333CC}, TModeCase{"NotXor", pmNotXor, 0x00CCCC33},
            TModeCase{"Mask", pmMask, 0x000C0C30}, TModeCase{"Not", pmNot, 0x00C3C3C3},
            TModeCase{"NotCopy", pmNotCopy, 0x00F0F00F}, TModeCase{"Black", pmBlack, clBlack},
            TModeCase{"White", pmWhite, clWhite}, TModeCase{"Nop", pmNop, 0x003C3C3C},
            TModeCase{"NotMerge", pmNotMerge, 0x00C0C003},
            TModeCase{"MergePenNot", pmMergePenNot, 0x00CFCFF3}),
        testing::Values(1, 3)),
    [](const testing::TestParamInfo<std::tuple<TModeCase, int>> &info) {
      return std::string(std::get<0>(info.param).Name) + "Width" +
             std::to_string(std::get<1>(info.param));
    });

}  // namespace
