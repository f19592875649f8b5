// The canvas's lines, flood fills and rectangle fills against a reference
// model written for clarity rather than speed: every stroke pixel found by
// its definition, every fill region by a plain breadth-first search. Random
// sessions of operations on one canvas each (far end points, every pen width
// and mode, speckled regions, every brush) must give the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paint/Canvas.h"

namespace {

// ---------------------------------------------------------------- the model

// Pixels as the bitmap stores them, 0xAARRGGBB, row after row.
struct TGrid {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;

  TGrid(int width, int height, std::uint32_t pixel)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, pixel) {}

  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height;
  }
  std::uint32_t &At(std::int64_t x, std::int64_t y) {
    return Pixels[static_cast<std::size_t>(y * Width + x)];
  }
  std::uint32_t At(std::int64_t x, std::int64_t y) const {
    return Pixels[static_cast<std::size_t>(y * Width + x)];
  }
};

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t RgbBits = 0x00FFFFFFu;

// A TColor (0x00BBGGRR, the high byte ignored) as a pixel's RGB bits.
std::uint32_t RgbOf(TColor color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// The pen modes by their truth tables: bit (2 * pen + below) of the table is
// the result for one bit of the pen over one bit of the pixel below.
constexpr std::uint8_t PenModeTable[] = {
    0b0000,  // pmBlack
    0b1111,  // pmWhite
    0b1010,  // pmNop: below
    0b0101,  // pmNot: not below
    0b1100,  // pmCopy: pen
    0b0011,  // pmNotCopy
    0b1101,  // pmMergePenNot: pen or not below
    0b0100,  // pmMaskPenNot: pen and not below
    0b1011,  // pmMergeNotPen: not pen or below
    0b0010,  // pmMaskNotPen: not pen and below
    0b1110,  // pmMerge
    0b0001,  // pmNotMerge
    0b1000,  // pmMask
    0b0111,  // pmNotMask
    0b0110,  // pmXor
    0b1001,  // pmNotXor
};

std::uint32_t Combine(TPenMode mode, std::uint32_t pen, std::uint32_t below) {
  const std::uint8_t table = PenModeTable[mode];
  std::uint32_t result = 0;
  if (table & 0b0001) result |= ~pen & ~below;
  if (table & 0b0010) result |= ~pen & below;
  if (table & 0b0100) result |= pen & ~below;
  if (table & 0b1000) result |= pen & below;
  return Opaque | (result & RgbBits);
}

bool BrushPaints(TBrushStyle style, std::int64_t x, std::int64_t y) {
  const std::int64_t column = x & 7;
  const std::int64_t row = y & 7;
  const bool horizontal = row == 0;
  const bool vertical = column == 0;
  const bool forward = column == row;             // "\"
  const bool backward = (column + row) % 8 == 0;  // "/"
  switch (style) {
    case bsSolid:
      return true;
    case bsClear:
      return false;
    case bsHorizontal:
      return horizontal;
    case bsVertical:
      return vertical;
    case bsFDiagonal:
      return forward;
    case bsBDiagonal:
      return backward;
    case bsCross:
      return horizontal || vertical;
    case bsDiagCross:
      return forward || backward;
  }
  return false;
}

std::int64_t Abs(std::int64_t value) {
  return value < 0 ? -value : value;
}

// The pixel at step k of the line from `from` to `to`: one pixel per step
// along the major axis; on the minor axis k * minor / major rounded to the
// nearest, a half away from the start, that is floor((2*k*minor + major) /
// (2*major)). With k*minor = q*major + r this is q + (2r >= major), which
// needs no more than 64 unsigned bits for any 32-bit end points.
struct TCell {
  std::int64_t X;
  std::int64_t Y;
};

TCell StepPixel(TPoint from, TPoint to, std::int64_t k) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const bool xMajor = Abs(dx) >= Abs(dy);
  const std::uint64_t major = static_cast<std::uint64_t>(xMajor ? Abs(dx) : Abs(dy));
  const std::uint64_t minor = static_cast<std::uint64_t>(xMajor ? Abs(dy) : Abs(dx));
  std::int64_t offset = 0;
  if (major != 0) {
    const std::uint64_t product = static_cast<std::uint64_t>(k) * minor;
    offset = static_cast<std::int64_t>(product / major + (2 * (product % major) >= major ? 1 : 0));
  }
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  if (xMajor) return {from.X + majorSign * k, from.Y + minorSign * offset};
  return {from.X + minorSign * offset, from.Y + majorSign * k};
}

// A line by definition: a pen of width 1 or less draws the pixels of steps
// 0 .. n-1 (the end pixel left out); a wider one the union of the discs of its
// width (4 * (dx^2 + dy^2) <= width^2) around the pixels of steps 0 .. n, the
// end included. The pen mode acts on each pixel of the stroke once. Only the
// steps whose pixel can reach the grid are visited, so far end points cost
// nothing.
void ReferenceLine(TGrid &grid, TPoint from, TPoint to, int width, TColor color, TPenMode mode) {
  const bool wide = width > 1;
  const std::int64_t reach = wide ? width / 2 : 0;
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const bool xMajor = Abs(dx) >= Abs(dy);
  const std::int64_t steps = xMajor ? Abs(dx) : Abs(dy);
  const std::int64_t lastStep = wide ? steps : steps - 1;
  const std::int64_t majorStart = xMajor ? from.X : from.Y;
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t extent = xMajor ? grid.Width : grid.Height;

  std::vector<bool> inStroke(grid.Pixels.size(), false);
  for (std::int64_t major = -reach; major < extent + reach; ++major) {
    const std::int64_t k = (major - majorStart) * majorSign;
    if (k < 0 || k > lastStep) continue;
    const TCell centre = StepPixel(from, to, k);
    for (std::int64_t y = centre.Y - reach; y <= centre.Y + reach; ++y) {
      for (std::int64_t x = centre.X - reach; x <= centre.X + reach; ++x) {
        const std::int64_t rx = x - centre.X;
        const std::int64_t ry = y - centre.Y;
        if (wide && 4 * (rx * rx + ry * ry) > std::int64_t{width} * width) continue;
        if (grid.Contains(x, y)) inStroke[static_cast<std::size_t>(y * grid.Width + x)] = true;
      }
    }
  }
  const std::uint32_t pen = RgbOf(color);
  for (std::size_t i = 0; i < inStroke.size(); ++i) {
    if (inStroke[i]) grid.Pixels[i] = Combine(mode, pen, grid.Pixels[i]);
  }
}

// A flood fill by definition: the 4-connected area around the seed of the
// pixels that, before the fill, have the colour (surface) or have not
// (border), RGB compared; the brush paints its pattern's pixels of it.
void ReferenceFill(TGrid &grid, int seedX, int seedY, TColor color, TFillStyle style,
                   TColor brushColor, TBrushStyle brushStyle) {
  if (!grid.Contains(seedX, seedY)) return;
  const std::uint32_t key = RgbOf(color);
  const TGrid before = grid;
  auto fits = [&](std::int64_t x, std::int64_t y) {
    const bool same = (before.At(x, y) & RgbBits) == key;
    return style == fsSurface ? same : !same;
  };
  if (!fits(seedX, seedY)) return;
  std::vector<bool> seen(grid.Pixels.size(), false);
  std::vector<TCell> queue{{seedX, seedY}};
  seen[static_cast<std::size_t>(seedY * grid.Width + seedX)] = true;
  const std::uint32_t brush = Opaque | RgbOf(brushColor);
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const TCell cell = queue[next];
    if (BrushPaints(brushStyle, cell.X, cell.Y)) grid.At(cell.X, cell.Y) = brush;
    const TCell neighbours[] = {
        {cell.X - 1, cell.Y}, {cell.X + 1, cell.Y}, {cell.X, cell.Y - 1}, {cell.X, cell.Y + 1}};
    for (const TCell &n : neighbours) {
      if (!grid.Contains(n.X, n.Y)) continue;
      const auto index = static_cast<std::size_t>(n.Y * grid.Width + n.X);
      if (seen[index] || !fits(n.X, n.Y)) continue;
      seen[index] = true;
      queue.push_back(n);
    }
  }
}

// A rectangle fill by definition: the brush's pattern pixels of the
// rectangle (right and bottom edges excluded) that lie in the grid.
void ReferenceRect(TGrid &grid, int left, int top, int right, int bottom, TColor brushColor,
                   TBrushStyle brushStyle) {
  const std::uint32_t brush = Opaque | RgbOf(brushColor);
  for (std::int64_t y = 0; y < grid.Height; ++y) {
    for (std::int64_t x = 0; x < grid.Width; ++x) {
      const bool inside = x >= left && x < right && y >= top && y < bottom;
      if (inside && BrushPaints(brushStyle, x, y)) grid.At(x, y) = brush;
    }
  }
}

// ---------------------------------------------------------------- the canvas

// A bitmap holding the grid's pixels and the canvas that draws on it.
class TSurface {
 public:
  explicit TSurface(const TGrid &grid) : FBitmap(grid.Width, grid.Height, 0), FCanvas(FBitmap) {
    for (int y = 0; y < grid.Height; ++y) {
      for (int x = 0; x < grid.Width; ++x) FBitmap.Row(y)[x] = grid.At(x, y);
    }
  }

  TCanvas &Canvas() { return FCanvas; }
  TBitmap &Bitmap() { return FBitmap; }

  TGrid Pixels() const {
    TGrid grid(FBitmap.Width(), FBitmap.Height(), 0);
    for (int y = 0; y < grid.Height; ++y) {
      for (int x = 0; x < grid.Width; ++x) grid.At(x, y) = FBitmap.Row(y)[x];
    }
    return grid;
  }

  void FillRect(int left, int top, int right, int bottom) {
    FCanvas.FillRect(TRect{left, top, right, bottom});
  }

 private:
  TBitmap FBitmap;
  TCanvas FCanvas;
};

// ---------------------------------------------------------------- random use

// The bitmap's format keeps no alpha: pixels are compared by their RGB bits
// (the grids' speckles carry stray alpha bytes on purpose).
bool SameColour(std::uint32_t a, std::uint32_t b) {
  return ((a ^ b) & RgbBits) == 0;
}

// The first pixel where the two grids differ; empty when they agree.
std::string FirstDifference(const TGrid &expected, const TGrid &actual) {
  std::ostringstream text;
  for (int y = 0; y < expected.Height; ++y) {
    for (int x = 0; x < expected.Width; ++x) {
      if (SameColour(expected.At(x, y), actual.At(x, y))) continue;
      text << std::hex << "first difference at " << std::dec << x << ", " << y << ": expected 0x"
           << std::hex << expected.At(x, y) << ", drawn 0x" << actual.At(x, y);
      return text.str();
    }
  }
  return {};
}

class TRandomUse {
 public:
  explicit TRandomUse(std::uint32_t seed) : FRandom(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(FRandom); }
  template <typename T>
  const T &OneOf(const std::vector<T> &items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

  // A colour with stray bits in its high byte now and then, which a canvas
  // ignores; never a system colour.
  TColor Colour(const std::vector<TColor> &palette) {
    const TColor color = OneOf(palette);
    return Chance(0.2) ? color | (static_cast<TColor>(Between(0, 0x7F)) << 24) : color;
  }

  // Near the grid mostly; anywhere in the 32-bit range sometimes, the
  // extremes included.
  int Coordinate(int extent) {
    if (Chance(0.7)) return Between(-40, extent + 40);
    if (Chance(0.2)) return Chance(0.5) ? INT_MIN : INT_MAX;
    return Between(INT_MIN, INT_MAX);
  }

  // Thin pens, the widths a picture uses, wider ones, and now and then one
  // around 128 pixels, where the stroke raster changes its way.
  int PenWidth() {
    if (Chance(0.35)) return Between(0, 1);
    if (Chance(0.7)) return Between(2, 7);
    if (Chance(0.95)) return Between(8, 41);
    return Between(120, 140);
  }

  // A grid of a base colour speckled with others (alpha bytes of every kind,
  // which the fills must ignore), with a few outlined boxes for enclosed
  // regions.
  TGrid Speckled(const std::vector<TColor> &palette) {
    TGrid grid(Between(1, 70), Between(1, 50), Opaque | RgbOf(OneOf(palette)));
    const double density = OneOf<double>({0.0, 0.02, 0.1, 0.3, 0.6});
    for (std::uint32_t &pixel : grid.Pixels) {
      if (!Chance(density)) continue;
      pixel = (static_cast<std::uint32_t>(Between(0, 255)) << 24) | RgbOf(OneOf(palette));
    }
    const int boxes = Between(0, 4);
    for (int box = 0; box < boxes; ++box) {
      const TPoint corners[] = {{Between(-5, grid.Width + 5), Between(-5, grid.Height + 5)},
                                {Between(-5, grid.Width + 5), Between(-5, grid.Height + 5)}};
      const TColor color = OneOf(palette);
      const TPoint path[] = {corners[0],
                             {corners[1].X, corners[0].Y},
                             corners[1],
                             {corners[0].X, corners[1].Y},
                             corners[0]};
      for (int side = 0; side < 4; ++side) {
        ReferenceLine(grid, path[side], path[side + 1], Between(1, 3), color, pmCopy);
      }
    }
    return grid;
  }

 private:
  std::mt19937 FRandom;
};

const std::vector<TColor> Palette = {clBlack, clWhite, clRed, clBlue, 0x00FFFFC0, 0x000000C0};
const std::vector<TBrushStyle> BrushStyles = {bsSolid,     bsClear,     bsHorizontal, bsVertical,
                                              bsFDiagonal, bsBDiagonal, bsCross,      bsDiagCross};

// One session: a speckled grid, one canvas on it, and `operations` random
// lines, flood fills and rectangle fills, each compared at once with the
// model.
void RunSession(TRandomUse &random, int session, int operations) {
  TGrid expected = random.Speckled(Palette);
  TSurface surface(expected);
  TCanvas &canvas = surface.Canvas();
  TPoint penPosition{0, 0};
  for (int operation = 0; operation < operations; ++operation) {
    std::ostringstream what;
    what << "session " << session << ", operation " << operation << " on a " << expected.Width
         << " x " << expected.Height << " grid: ";
    const int kind = random.Between(0, 9);
    if (kind < 5) {
      const TPoint to{random.Coordinate(expected.Width), random.Coordinate(expected.Height)};
      if (random.Chance(0.6)) {
        penPosition = {random.Coordinate(expected.Width), random.Coordinate(expected.Height)};
        canvas.MoveTo(penPosition.X, penPosition.Y);
      }
      const int width = random.PenWidth();
      const TColor color = random.Colour(Palette);
      const auto mode = static_cast<TPenMode>(random.Between(pmBlack, pmNotXor));
      canvas.SetPenWidth(width);
      canvas.SetPenColor(color);
      canvas.SetPenMode(mode);
      canvas.LineTo(to.X, to.Y);
      ReferenceLine(expected, penPosition, to, width, color, mode);
      what << "line (" << penPosition.X << ", " << penPosition.Y << ") to (" << to.X << ", " << to.Y
           << "), width " << width << ", mode " << int(mode) << ", colour 0x" << std::hex << color;
      penPosition = to;
    } else if (kind < 9) {
      const bool seedInside = expected.Width > 0 && random.Chance(0.95);
      const int x = seedInside ? random.Between(0, expected.Width - 1)
                               : random.Between(-3, expected.Width + 3);
      const int y = seedInside ? random.Between(0, expected.Height - 1)
                               : random.Between(-3, expected.Height + 3);
      const auto style = random.Chance(0.5) ? fsBorder : fsSurface;
      // A surface fill mostly starts from the seed's own colour, as the plane
      // plotter's does.
      TColor color = random.Colour(Palette);
      if (style == fsSurface && expected.Contains(x, y) && random.Chance(0.7)) {
        color = PixelToColor(expected.At(x, y));
      }
      const TColor brushColor = random.Colour(Palette);
      const TBrushStyle brushStyle = random.OneOf(BrushStyles);
      canvas.SetBrushColor(brushColor);
      canvas.SetBrushStyle(brushStyle);
      const TColor brushUsed = canvas.BrushColor();  // a clear brush has turned white
      canvas.FloodFill(x, y, color, style);
      ReferenceFill(expected, x, y, color, style, brushUsed, brushStyle);
      what << (style == fsBorder ? "border" : "surface") << " fill from (" << x << ", " << y
           << "), colour 0x" << std::hex << color << ", brush 0x" << brushUsed << " style "
           << std::dec << int(brushStyle);
    } else {
      const int left = random.Between(-20, expected.Width + 20);
      const int top = random.Between(-20, expected.Height + 20);
      const int right = random.Between(left - 3, expected.Width + 25);
      const int bottom = random.Between(top - 3, expected.Height + 25);
      const TColor brushColor = random.Colour(Palette);
      const TBrushStyle brushStyle = random.OneOf(BrushStyles);
      canvas.SetBrushColor(brushColor);
      canvas.SetBrushStyle(brushStyle);
      const TColor brushUsed = canvas.BrushColor();
      surface.FillRect(left, top, right, bottom);
      if (brushStyle != bsClear) {
        ReferenceRect(expected, left, top, right, bottom, brushUsed, brushStyle);
      }
      what << "rectangle (" << left << ", " << top << ") to (" << right << ", " << bottom
           << "), brush 0x" << std::hex << brushUsed << " style " << std::dec << int(brushStyle);
    }
    const std::string difference = FirstDifference(expected, surface.Pixels());
    ASSERT_TRUE(difference.empty()) << what.str() << "; " << difference;
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int Sessions = 400;
#else
constexpr int Sessions = 5000;
#endif

TEST(RasterReference, RandomSessionsOfLinesFillsAndRectangles) {
  TRandomUse random(20261215);
  for (int session = 0; session < Sessions; ++session) {
    RunSession(random, session, random.Between(1, 40));
    if (testing::Test::HasFatalFailure()) return;
  }
}

// One yellow line on a blue grid of the size, drawn by a fresh canvas and by
// the model: the line and the first pixel where they differ, or nothing
// when they agree.
std::string OneLineDifference(int gridWidth, int gridHeight, TPoint from, TPoint to, int width,
                              TPenMode mode) {
  TGrid expected(gridWidth, gridHeight, Opaque | RgbOf(clBlue));
  TSurface surface(expected);
  surface.Canvas().SetPenWidth(width);
  surface.Canvas().SetPenColor(clYellow);
  surface.Canvas().SetPenMode(mode);
  surface.Canvas().MoveTo(from.X, from.Y);
  surface.Canvas().LineTo(to.X, to.Y);
  ReferenceLine(expected, from, to, width, clYellow, mode);
  const std::string difference = FirstDifference(expected, surface.Pixels());
  if (difference.empty()) return {};
  std::ostringstream text;
  text << "line (" << from.X << ", " << from.Y << ") to (" << to.X << ", " << to.Y << "), width "
       << width << ", mode " << int(mode) << "; " << difference;
  return text.str();
}

// Strokes that lie wholly in the bitmap take a way without clipping: every
// direction between points at, next to and just past the pen's reach from the
// edges, for pens that paint and pens that combine with the pixel below
// (which shows a pixel painted twice).
TEST(RasterReference, WideLinesNearTheEdgesFromWithin) {
  // The pens of a picture at zooms 1 to 4 (the body's edges 3, 6, 9 and 12
  // pixels wide, the faces turned away 2 to 4) and those between.
  for (const int width : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13}) {
    const int reach = width / 2;
    const int gridWidth = 4 * reach + 10;
    const int gridHeight = 4 * reach + 6;
    std::vector<TPoint> points;
    for (const int x : {0, reach - 1, reach, reach + 1, gridWidth / 2, gridWidth - reach - 2,
                        gridWidth - reach - 1, gridWidth - reach, gridWidth - 1}) {
      for (const int y : {0, reach - 1, reach, reach + 1, gridHeight / 2, gridHeight - reach - 2,
                          gridHeight - reach - 1, gridHeight - reach, gridHeight - 1})
        points.push_back({x, y});
    }
    for (const TPenMode mode : {pmCopy, pmXor}) {
      for (const TPoint from : points) {
        for (const TPoint to : points) {
          ASSERT_EQ(OneLineDifference(gridWidth, gridHeight, from, to, width, mode), "");
        }
      }
    }
  }
}

// Lines that lie wholly in the bitmap, drawn by pens that fill, take a walk
// of their own for each direction: from a few starts (the middle, and next to
// the corners at the pen's reach) to every point of square rings around them,
// which gives every slope of an even and an odd major length in all eight
// directions, the horizontal, vertical and diagonal ones among them, and to
// points a step or two away. A pen that combines with the pixel below shows
// a pixel painted twice.
TEST(RasterReference, LinesWhollyInsideInEveryDirection) {
  constexpr int Width = 72;
  constexpr int Height = 60;
  const TPoint starts[] = {{36, 30}, {1, 1}, {Width - 2, Height - 2}, {Width - 2, 1}};
  for (const int width : {0, 1, 2, 3, 4, 6, 9, 12}) {
    for (const TPenMode mode : {pmCopy, pmNotCopy, pmWhite, pmXor}) {
      for (const TPoint from : starts) {
        for (const int radius : {0, 1, 2, 20, 21}) {
          for (int dx = -radius; dx <= radius; ++dx) {
            for (int dy = -radius; dy <= radius; ++dy) {
              if (std::max(Abs(dx), Abs(dy)) != radius) continue;
              const TPoint to{from.X + dx, from.Y + dy};
              ASSERT_EQ(OneLineDifference(Width, Height, from, to, width, mode), "");
            }
          }
        }
      }
    }
  }
}

// The wide pens of a zoomed picture (2 and 4 to 13 pixels wide) have walks of
// their own for strokes wholly in the bitmap; the general raster, kept as
// their reference, draws every other stroke. Every line from a few starts to
// every point of square rings around them (every octant and slope of short
// and longer lines, lengths 0 and 1 among them), some wholly inside and some
// reaching past the edges, drawn by both ways on surfaces of speckles (which
// show a pixel missed or one too many), must give the same surface, and the
// model's: with a pen that fills (the body's edges) and one that merges with
// the pixels below (the common faces), which the walks leave to the general
// raster.
struct TWideSweep {
  int Width;
  int RingStep;  // every ring out to 24 pixels for the pictures' pens
};

class WidePenWalks : public ::testing::TestWithParam<TWideSweep> {};

TEST_P(WidePenWalks, EqualTheGeneralRaster) {
  constexpr int GridWidth = 64;
  constexpr int GridHeight = 56;
  const TWideSweep sweep = GetParam();
  TRandomUse random(25);
  const TGrid speckled = [&] {
    TGrid grid(GridWidth, GridHeight, Opaque | RgbOf(clWhite));
    for (std::uint32_t &pixel : grid.Pixels) {
      if (random.Chance(0.3)) pixel = Opaque | RgbOf(random.OneOf(Palette));
    }
    return grid;
  }();
  const int reach = sweep.Width / 2;
  // The middle, at the pen's reach from a corner, and just short of it.
  const TPoint starts[] = {{GridWidth / 2, GridHeight / 2},
                           {reach, reach},
                           {GridWidth - 1 - reach, GridHeight - 2 - reach},
                           {reach - 1, GridHeight / 2}};
  for (const TPenMode mode : {pmCopy, pmMerge}) {
    for (const TPoint from : starts) {
      for (int ring = 0; ring <= 24; ring += ring < 3 ? 1 : sweep.RingStep) {
        for (int dx = -ring; dx <= ring; ++dx) {
          for (int dy = -ring; dy <= ring; ++dy) {
            if (std::max(Abs(dx), Abs(dy)) != ring) continue;
            const TPoint to{from.X + dx, from.Y + dy};
            TGrid expected = speckled;
            ReferenceLine(expected, from, to, sweep.Width, clBlue, mode);
            for (const bool walks : {true, false}) {
              TSurface surface(speckled);
              surface.Canvas().SetStrokeWalks(walks);
              surface.Canvas().SetPenWidth(sweep.Width);
              surface.Canvas().SetPenColor(clBlue);
              surface.Canvas().SetPenMode(mode);
              surface.Canvas().MoveTo(from.X, from.Y);
              surface.Canvas().LineTo(to.X, to.Y);
              const std::string difference = FirstDifference(expected, surface.Pixels());
              ASSERT_TRUE(difference.empty())
                  << (walks ? "walks" : "general raster") << ", width " << sweep.Width << ", mode "
                  << int(mode) << ", line (" << from.X << ", " << from.Y << ") to (" << to.X << ", "
                  << to.Y << "); " << difference;
            }
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RasterReference, WidePenWalks,
                         ::testing::Values(TWideSweep{2, 1}, TWideSweep{4, 1}, TWideSweep{5, 3},
                                           TWideSweep{6, 1}, TWideSweep{7, 3}, TWideSweep{8, 3},
                                           TWideSweep{9, 1}, TWideSweep{10, 3}, TWideSweep{11, 3},
                                           TWideSweep{12, 1}, TWideSweep{13, 1}),
                         [](const ::testing::TestParamInfo<TWideSweep> &info) {
                           return "Width" + std::to_string(info.param.Width);
                         });

// The fill finds the ends of its runs with the widest vector instructions the
// processor has, or with those of every x86-64 processor: each way on its
// own must give the reference's region (the sessions above take the first).
TEST(RasterReference, FillsWithEachRunSearch) {
  for (const bool wide : {true, false}) {
    TRandomUse random(wide ? 11 : 12);
    TFloodFill fill;
    fill.SetWideSearch(wide);
    for (int round = 0; round < 2000; ++round) {
      TGrid expected = random.Speckled(Palette);
      TSurface surface(expected);
      TBitmap &bitmap = surface.Bitmap();
      const TPoint seed{random.Between(0, expected.Width - 1),
                        random.Between(0, expected.Height - 1)};
      const auto style = random.Chance(0.5) ? fsBorder : fsSurface;
      const TColor color = style == fsSurface && random.Chance(0.7)
                               ? PixelToColor(expected.At(seed.X, seed.Y))
                               : random.Colour(Palette);
      const TColor brush = random.Colour(Palette);
      const std::uint32_t brushPixel = ColorToPixel(brush & RgbBits);
      fill.Fill(bitmap, seed, color, style, [&](int y, int left, int right) {
        std::fill(bitmap.Row(y) + left, bitmap.Row(y) + right + 1, brushPixel);
      });
      ReferenceFill(expected, seed.X, seed.Y, color, style, brush & RgbBits, bsSolid);
      const std::string difference = FirstDifference(expected, surface.Pixels());
      ASSERT_TRUE(difference.empty())
          << (wide ? "wide" : "portable") << " search, round " << round << ", "
          << (style == fsBorder ? "border" : "surface") << " fill from (" << seed.X << ", "
          << seed.Y << ") on a " << expected.Width << " x " << expected.Height << " grid; "
          << difference;
    }
  }
}

// A hatched face's fill: the inside of a closed convex outline, found row by
// row where it has one run on each row. Random convex polygons (3 to 7
// corners on an ellipse, pens of 1 to 7 pixels, some far larger than the
// grid), now and then with a gap in the outline, specks or a chord of the
// border colour inside, or a second polygon across it: each way of the fill
// (rows alone or the full walk, each run search) must give the reference's
// region from the polygon's centre. The rows' walk must have taken a good
// share of them, or the comparison would not prove it.
struct TFaceFill {
  TGrid Grid;
  TPoint Seed;
  TColor Border;
};

void OutlinePolygon(TRandomUse &random, TGrid &grid, TPoint centre, TColor color, bool open) {
  const int corners = random.Between(3, 7);
  const double radiusX = random.Between(2, grid.Width);
  const double radiusY = random.Between(2, grid.Height);
  const double turn = random.Between(0, 359) * std::numbers::pi / 180;
  std::vector<TPoint> points;
  for (int i = 0; i < corners; ++i) {
    const double angle =
        turn + 2 * std::numbers::pi * (i + random.Between(0, 60) / 100.0) / corners;
    points.push_back({centre.X + static_cast<int>(std::lround(radiusX * std::cos(angle))),
                      centre.Y + static_cast<int>(std::lround(radiusY * std::sin(angle)))});
  }
  const int width = random.Between(0, 7);
  const int gap = open ? random.Between(0, corners - 1) : -1;
  for (int i = 0; i < corners; ++i) {
    if (i != gap) ReferenceLine(grid, points[i], points[(i + 1) % corners], width, color, pmCopy);
  }
}

TFaceFill RandomFace(TRandomUse &random, int widest = 90, int highest = 70) {
  const std::uint32_t background = Opaque | RgbOf(random.OneOf(Palette));
  TFaceFill face{
      TGrid(random.Between(8, widest), random.Between(8, highest), background), {}, clBlue};
  TGrid &grid = face.Grid;
  face.Seed = {random.Between(2, grid.Width - 3), random.Between(2, grid.Height - 3)};
  face.Border = random.Colour(Palette);
  if (random.Chance(0.3))  // an earlier picture's outline of another colour across it
    OutlinePolygon(random, grid, {random.Between(0, grid.Width), random.Between(0, grid.Height)},
                   random.Colour(Palette), false);
  OutlinePolygon(random, grid, face.Seed, face.Border, random.Chance(0.1));
  if (random.Chance(0.1)) {
    for (int speck = random.Between(1, 3); speck > 0; --speck)
      grid.At(random.Between(0, grid.Width - 1), random.Between(0, grid.Height - 1)) =
          RgbOf(face.Border);
  }
  if (random.Chance(0.1))
    ReferenceLine(grid, {random.Between(0, grid.Width), 0},
                  {random.Between(0, grid.Width), grid.Height}, 1, face.Border, pmCopy);
  return face;
}

// Whether the reference region from the seed holds one run on every row.
bool OneRunPerRow(const TGrid &before, const TGrid &filled) {
  for (int y = 0; y < before.Height; ++y) {
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < before.Width; ++x) {
      const bool changed = !SameColour(before.At(x, y), filled.At(x, y));
      if (changed && !inRun) ++runs;
      inRun = changed;
    }
    if (runs > 1) return false;
  }
  return true;
}

// The face's region filled with a marker by fill and by the reference: the
// reference's grid, and where the fill's surface first differs from it.
struct TFilledFace {
  TGrid Expected;
  std::string Difference;
};

TFilledFace FillFace(TFloodFill &fill, const TFaceFill &face) {
  constexpr TColor Marker = 0x00123456;  // in no palette
  const std::uint32_t markerPixel = Opaque | RgbOf(Marker);
  TFilledFace filled{face.Grid, {}};
  TSurface surface(face.Grid);
  TBitmap &bitmap = surface.Bitmap();
  fill.Fill(bitmap, face.Seed, face.Border, fsBorder, [&](int y, int left, int right) {
    std::fill(bitmap.Row(y) + left, bitmap.Row(y) + right + 1, markerPixel);
  });
  ReferenceFill(filled.Expected, face.Seed.X, face.Seed.Y, face.Border, fsBorder, Marker, bsSolid);
  filled.Difference = FirstDifference(filled.Expected, surface.Pixels());
  return filled;
}

TEST(RasterReference, HatchedFacesRowByRow) {
  for (const bool rows : {true, false}) {
    for (const bool wide : {true, false}) {
      TRandomUse random(rows ? 21 : 22);
      TFloodFill fill;
      fill.SetRowSpans(rows);
      fill.SetWideSearch(wide);
      int oneRunRegions = 0;
      constexpr int Rounds = 3000;
      for (int round = 0; round < Rounds; ++round) {
        const TFaceFill face = RandomFace(random);
        const TFilledFace filled = FillFace(fill, face);
        if (OneRunPerRow(face.Grid, filled.Expected)) ++oneRunRegions;
        ASSERT_TRUE(filled.Difference.empty())
            << (rows ? "rows' walk" : "full walk") << ", " << (wide ? "wide" : "portable")
            << " search, round " << round << ", fill from (" << face.Seed.X << ", " << face.Seed.Y
            << ") on a " << face.Grid.Width << " x " << face.Grid.Height << " grid; "
            << filled.Difference;
      }
      EXPECT_GT(oneRunRegions, Rounds / 3) << "too few faces of one run per row";
      EXPECT_LT(oneRunRegions, Rounds) << "no face of any other shape";
    }
  }
}

// The rows of the reference region whose run is wider than two groups of
// eight, the width from which the walk by rows tries its quick step.
int WideRows(const TGrid &before, const TGrid &filled) {
  constexpr int QuickFrom = 2 * RegionGroup + 1;
  int wide = 0;
  for (int y = 0; y < before.Height; ++y) {
    int run = 0;
    int widest = 0;
    for (int x = 0; x < before.Width; ++x) {
      run = SameColour(before.At(x, y), filled.At(x, y)) ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    if (widest >= QuickFrom) ++wide;
  }
  return wide;
}

// Faces as wide as a zoomed picture's: most of their rows are found by the
// walk's quick step from the groups at the ends of the row before, the rest
// (a speck, a corner standing in, a side that steps out further than a
// group, a region that reaches back) by its general step or the full walk.
TEST(RasterReference, WideHatchedFacesRowByRow) {
  for (const bool wide : {true, false}) {
    TRandomUse random(wide ? 23 : 24);
    TFloodFill fill;
    fill.SetWideSearch(wide);
    int wideRows = 0;
    constexpr int Rounds = 600;
    for (int round = 0; round < Rounds; ++round) {
      const TFaceFill face = RandomFace(random, 260, 160);
      const TFilledFace filled = FillFace(fill, face);
      wideRows += WideRows(face.Grid, filled.Expected);
      ASSERT_TRUE(filled.Difference.empty())
          << (wide ? "wide" : "portable") << " search, round " << round << ", fill from ("
          << face.Seed.X << ", " << face.Seed.Y << ") on a " << face.Grid.Width << " x "
          << face.Grid.Height << " grid; " << filled.Difference;
    }
    EXPECT_GT(wideRows, Rounds * 20) << "too few wide rows to try the quick step";
  }
}

// More than 255 fills on one canvas: whatever the fill keeps between fills
// must be reused correctly many times over.
TEST(RasterReference, OneLongSession) {
  TRandomUse random(7);
  RunSession(random, 0, 3000);
}

}  // namespace
