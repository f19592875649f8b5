// The picture's zoom steps and the fit rule that the window and
// vorlane-render share.
#include <gtest/gtest.h>

#include "app/PictureZoom.h"

namespace {

constexpr TPictureExtent Stored{681, 509};
// What the window keeps around the surface: the latitude panel and the
// right-hand panel beside it, the longitude panel below, the frame.
constexpr TPictureExtent Around{909 - 681, 552 - 509};

TEST(PictureZoom, StepsGoUpAndDownThroughTheTableAndStopAtItsEnds) {
  const struct {
    double From, Above, Below;
  } cases[] = {
      {1, 1.25, 0.75},
      {1.25, 1.5, 1},
      {1.5, 2, 1.25},
      {2, 2.5, 1.5},
      {2.5, 3, 2},
      {3, 4, 2.5},
      {4, 4, 3},
      {0.5, 0.75, 0.5},
      // A zoom between steps, as a fit leaves it, goes to its neighbours.
      {1.7, 2, 1.5},
      {0.3, 0.5, 0.5},
      {9, 4, 4},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ZoomStepAbove(c.From), c.Above) << c.From;
    EXPECT_EQ(ZoomStepBelow(c.From), c.Below) << c.From;
  }
}

// The fit keeps the picture's proportions: the smaller side's ratio.
TEST(PictureZoom, FitTakesTheSmallerRatio) {
  EXPECT_EQ(FitZoom({681, 509}, Stored), 1);
  EXPECT_EQ(FitZoom({1362, 2000}, Stored), 2);
  EXPECT_EQ(FitZoom({3000, 1018}, Stored), 2);
  EXPECT_DOUBLE_EQ(FitZoom({1920 - 228, 1080 - 43}, Stored), 1037.0 / 509);
}

// A wanted step that would make the window larger than the screen's
// available area gives way to the largest step that fits.
TEST(PictureZoom, TheLargestStepThatFitsTheScreen) {
  const struct {
    double Wanted;
    TPictureExtent Available;
    double Chosen;
  } cases[] = {
      {2, {1920, 1040}, 1.5},  // 1018 + 43 > 1040 at 2
      {1.5, {1920, 1040}, 1.5}, {4, {3840, 2120}, 4},
      {4, {1280, 720}, 1.25},   {1, {640, 480}, 0.5},  // nothing fits: the smallest step
  };
  for (const auto &c : cases)
    EXPECT_EQ(LargestStepWithin(c.Wanted, c.Available, Stored, Around), c.Chosen) << c.Wanted;
}

TEST(PictureZoom, ZoomedSidesRoundAHalfUp) {
  EXPECT_EQ(ZoomedSide(681, 1.25), 851);
  EXPECT_EQ(ZoomedSide(509, 1.5), 764);  // 763.5
  EXPECT_EQ(ZoomedSide(681, 0.5), 341);  // 340.5
}

}  // namespace
