// The zoom rule: pen widths, the hatch's spacing and line width at several
// zooms, and the hatch as the canvas paints it at any scale, against the
// brush patterns' table at the stored one and against the rule's own
// definition of a line at others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>

#include "platform/paint/BrushPattern.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/PaintSpan.h"
#include "platform/paint/ZoomRule.h"

namespace {

struct TZoomCase {
  double Zoom;
  int FrontPen;  // a pen of width 3
  int BackPen;   // a pen of width 1
  THatchScale Hatch;
};

void PrintTo(const TZoomCase &c, std::ostream *out) {
  *out << "zoom " << c.Zoom;
}

class ZoomRule : public testing::TestWithParam<TZoomCase> {};

TEST_P(ZoomRule, PensAndHatch) {
  const TZoomCase &c = GetParam();
  EXPECT_EQ(ZoomedPenWidth(3, c.Zoom), c.FrontPen);
  EXPECT_EQ(ZoomedPenWidth(1, c.Zoom), c.BackPen);
  EXPECT_EQ(ZoomedPenWidth(0, c.Zoom), 0) << "the thinnest pen stays the thinnest";
  EXPECT_EQ(HatchScaleAt(c.Zoom), c.Hatch);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZoomRule,
    testing::Values(TZoomCase{0.25, 1, 1, {2, 1}},   // 0.75 and 0.25 round up to 1
                    TZoomCase{0.5, 2, 1, {4, 1}},    // 1.5 rounds away from zero
                    TZoomCase{1, 3, 1, {8, 1}},      // the stored picture
                    TZoomCase{1.25, 4, 1, {10, 1}},  // 3.75, 1.25
                    TZoomCase{1.5, 5, 2, {12, 1}},   // last zoom of thin hatch
                    TZoomCase{2, 6, 2, {16, 2}},     //
                    TZoomCase{2.35, 7, 2, {19, 2}},  // a --fit zoom
                    TZoomCase{4, 12, 4, {32, 4}},    //
                    TZoomCase{16, 48, 16, {128, 16}}));

TEST(ZoomRule, TheStoredZoomIsTheStoredPicture) {
  EXPECT_EQ(HatchScaleAt(1), StoredHatchScale);
  for (int width = 0; width <= 10; ++width) EXPECT_EQ(ZoomedPenWidth(width, 1), width);
}

constexpr std::uint32_t Paper = 0xFFFFFFFF;
constexpr std::uint32_t Ink = 0xFFFF0000;
constexpr int Side = 40;
constexpr TBrushStyle Styles[] = {bsSolid,     bsClear,     bsHorizontal, bsVertical,
                                  bsFDiagonal, bsBDiagonal, bsCross,      bsDiagCross};

// At the stored scale the rule paints exactly the table's pixels, over spans
// that start and end at every phase.
TEST(ScaledBrushSpan, AtTheStoredScalePaintsTheTablesPixels) {
  for (const TBrushStyle style : Styles) {
    for (int y = -9; y < 9; ++y) {
      for (int left = 0; left < 9; ++left) {
        std::uint32_t byRule[Side], byTable[Side];
        std::fill(std::begin(byRule), std::end(byRule), Paper);
        std::fill(std::begin(byTable), std::end(byTable), Paper);
        const int right = Side - 1 - left / 2;
        TScaledBrushSpan(Ink, style, StoredHatchScale).Paint(byRule, y, left, right);
        PaintBrushSpan(byTable, y, left, right, Ink, TBrushPattern::Of(style));
        EXPECT_TRUE(std::equal(std::begin(byRule), std::end(byRule), std::begin(byTable)))
            << "style " << int(style) << " row " << y << " from " << left;
      }
    }
  }
}

// Whether the hatch style's lines hold pixel (x, y) at the scale: the rule's
// own definition, line by line.
bool OnHatch(TBrushStyle style, THatchScale scale, int x, int y) {
  const auto on = [&](int value) {
    return ((value % scale.Spacing) + scale.Spacing) % scale.Spacing < scale.LineWidth;
  };
  switch (style) {
    case bsHorizontal:
      return on(y);
    case bsVertical:
      return on(x);
    case bsFDiagonal:
      return on(x - y);
    case bsBDiagonal:
      return on(x + y);
    case bsCross:
      return on(x) || on(y);
    case bsDiagCross:
      return on(x - y) || on(x + y);
    default:
      return true;
  }
}

// A hatch at another scale, as the canvas fills a rectangle with it: a pixel
// is painted exactly when the rule's definition of its lines holds. Every
// style of lines; the scales of zooms 2, 3 and 4, odd ones and lines wider
// than any zoom's, over rectangles whose sides fall at every phase of the
// lines.
TEST(ScaledBrushSpan, TheCanvasPaintsTheRulesLines) {
  constexpr TBrushStyle LineStyles[] = {bsHorizontal, bsVertical, bsFDiagonal,
                                        bsBDiagonal,  bsCross,    bsDiagCross};
  for (const THatchScale scale :
       {THatchScale{16, 2}, THatchScale{19, 2}, THatchScale{4, 1}, THatchScale{24, 3},
        THatchScale{32, 4}, THatchScale{3, 2}, THatchScale{12, 5}, THatchScale{7, 6}}) {
    for (const TBrushStyle style : LineStyles) {
      for (int left = 0; left < 6; ++left) {
        for (int right = Side - 6; right <= Side; ++right) {
          TBitmap bitmap(Side, Side, Paper);
          TCanvas canvas(bitmap);
          canvas.SetHatchScale(scale);
          canvas.SetBrushColor(clBlue);
          canvas.SetBrushStyle(style);
          canvas.FillRect(TRect{left, 2, right, Side - 5});
          for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
              const bool inside = x >= left && x < right && y >= 2 && y < Side - 5;
              const bool painted = bitmap.Row(y)[x] != Paper;
              ASSERT_EQ(painted, inside && OnHatch(style, scale, x, y))
                  << "style " << int(style) << ", spacing " << scale.Spacing << " width "
                  << scale.LineWidth << ", columns " << left << " to " << right << " at " << x
                  << "," << y;
            }
          }
        }
      }
    }
  }
}

}  // namespace
