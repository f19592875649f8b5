// A surface that keeps its pictures clears only the box the previous picture
// drew in, and tells its view only the box that changed. Sequences of views,
// zooms, resizes and fills of other colours are drawn on one kept surface
// and each picture compared with the same view drawn on a fresh surface:
// the two must be equal pixel for pixel, and every pixel that differs from
// the kept surface's previous picture must lie in the boxes its view heard
// of (found by comparing the two pictures here, not by the canvas's record).
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/Catalogue.h"
#include "app/ControlChoices.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"

namespace {

// Records what the surface tells its view: the union of the changed boxes,
// and whether the bitmap was made anew.
class TBoxRecorder : public TImageHost {
 public:
  void Reset() {
    Box = TRect{};
    Replaced = false;
  }
  TRect Box;
  bool Replaced = false;

 private:
  // The system colours of a surface no view shows: black text on a light
  // grey face (the scene draws with neither).
  TColor SystemColor(TColor color) const override {
    return color == clWindowText ? clBlack : 0x00F0F0F0;
  }
  void BitmapReplaced() override { Replaced = true; }
  void BitmapChanged(const TRect &box) override { Box = United(Box, box); }
  void ImageGone() override {}
};

// One step of a sequence: a view drawn, the surface at a new zoom (its
// bitmap made at that ratio), or the whole surface filled with a colour.
struct TZoomTo {
  int Zoom;
};
struct TFill {
  TColor Color;
};
using TStep = std::variant<TControlChoices, TZoomTo, TFill>;

struct TSequence {
  const char *Name;
  std::vector<TStep> Steps;
};

void PrintTo(const TSequence &sequence, std::ostream *out) {
  *out << sequence.Name;
}

// A scene on a surface of the stored size, drawn at a zoom, and what the
// surface tells its view.
class TSurface {
 public:
  explicit TSurface(int zoom) {
    FScene.ComputeRadii();
    TMyImage &image =
        FScene.MakeSurface({StoredSurfaceBounds.width(), StoredSurfaceBounds.height(), 1});
    image.SetHost(&FRecorder);
    image.Clear();
    SetZoom(zoom);
  }
  ~TSurface() { Image().SetHost(nullptr); }
  TSurface(const TSurface &) = delete;
  TSurface &operator=(const TSurface &) = delete;

  TScene &Scene() { return FScene; }
  TMyImage &Image() { return *FScene.Image(); }
  const TBitmap &Bitmap() { return FScene.Image()->Bitmap(); }
  TBoxRecorder &Recorder() { return FRecorder; }
  void SetZoom(int zoom) { Image().SetResolution(zoom); }

 private:
  TBoxRecorder FRecorder;
  TScene FScene;
};

// Where two bitmaps of one size differ: the first pixel, and whether every
// differing pixel lies in box.
struct TDifference {
  std::optional<TPoint> First;
  std::optional<TPoint> OutsideBox;
  int Pixels = 0;
};

TDifference Compare(const TBitmap &a, const TBitmap &b, const TRect &box) {
  TDifference difference;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Row(y)[x] == b.Row(y)[x]) continue;
      ++difference.Pixels;
      if (!difference.First) difference.First = TPoint{x, y};
      const bool inside = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
      if (!inside && !difference.OutsideBox) difference.OutsideBox = TPoint{x, y};
    }
  }
  return difference;
}

std::string Where(const std::optional<TPoint> &point) {
  std::ostringstream text;
  if (point) text << point->X << ", " << point->Y;
  return text.str();
}

std::string BoxText(const TRect &box) {
  std::ostringstream text;
  text << box.Left << ", " << box.Top << " .. " << box.Right << ", " << box.Bottom;
  return text.str();
}

constexpr TControlChoices View(int solid, int option, bool edges, bool hatch, int latitude,
                               int longitude) {
  return TControlChoices{solid, option, edges, hatch, latitude, longitude};
}

const TSequence Sequences[] = {
    {"bar steps of the stored view",
     {View(4, 3, false, true, -15, 75), View(4, 3, false, true, -15, 76),
      View(4, 3, false, true, -15, 77), View(4, 3, false, true, -14, 77)}},
    {"every solid and option, edges and hatch on and off",
     {View(0, 0, false, false, -15, 75), View(1, 1, true, false, -15, 75),
      View(2, 2, false, true, -15, 75), View(3, 3, true, true, -15, 75),
      View(4, 1, true, true, 30, -135), View(3, 2, false, false, -90, 0),
      View(0, 3, true, true, 90, 180)}},
    {"a large figure, then a small one at another angle",
     {View(4, 3, true, true, -90, 0), View(0, 0, false, false, 60, 100),
      View(0, 0, false, false, 60, 101)}},
    {"zooms 1 to 4 and back, the bitmap made anew at each",
     {View(3, 3, true, true, 30, -135), TZoomTo{2}, View(3, 3, true, true, 30, -134), TZoomTo{3},
      View(4, 2, true, true, -60, 10), View(4, 2, true, true, -60, 11), TZoomTo{4},
      View(1, 3, true, true, -15, 75), View(2, 1, false, true, -15, 75), TZoomTo{1},
      View(2, 1, false, true, -15, 76)}},
    {"a fill of another colour between pictures",
     {View(4, 3, true, true, -15, 75), TFill{clRed}, View(4, 3, true, true, -15, 76),
      View(1, 0, false, false, -15, 76), TFill{BackgroundColor}, View(2, 3, true, true, 0, 0),
      TFill{clWhite}, TFill{clWhite}, View(2, 3, true, true, 0, 1)}},
};

class ChangedBox : public testing::TestWithParam<TSequence> {};

TEST_P(ChangedBox, KeptSurfaceEqualsAFreshOneAndTheBoxHoldsEveryChange) {
  int zoom = 1;
  TSurface kept(zoom);
  TBoxRecorder &recorder = kept.Recorder();
  int step = 0;
  for (const TStep &each : GetParam().Steps) {
    ++step;
    const TBitmap previous = kept.Bitmap();
    recorder.Reset();
    std::optional<TSurface> fresh;
    if (const auto *view = std::get_if<TControlChoices>(&each)) {
      kept.Scene().ChooseView(*view);
      kept.Scene().DrawScene();
      fresh.emplace(zoom);
      fresh->Scene().ChooseView(*view);
      fresh->Scene().DrawScene();
    } else if (const auto *zoomTo = std::get_if<TZoomTo>(&each)) {
      zoom = zoomTo->Zoom;
      kept.SetZoom(zoom);
      EXPECT_TRUE(recorder.Replaced) << "step " << step << ": a new bitmap is shown whole";
      continue;
    } else {
      const TColor color = std::get<TFill>(each).Color;
      kept.Image().FillWith(color);
      fresh.emplace(zoom);
      fresh->Image().FillWith(color);
    }
    const TBitmap &now = kept.Bitmap();
    ASSERT_EQ(now.Width(), fresh->Bitmap().Width());
    ASSERT_EQ(now.Height(), fresh->Bitmap().Height());
    const TDifference fromFresh = Compare(now, fresh->Bitmap(), TRect{});
    ASSERT_FALSE(fromFresh.First) << GetParam().Name << ", step " << step << " at zoom " << zoom
                                  << ": the kept surface differs from a fresh one first at "
                                  << Where(fromFresh.First);
    if (previous.Width() != now.Width() || previous.Height() != now.Height()) continue;
    const TDifference fromPrevious = Compare(previous, now, recorder.Box);
    EXPECT_FALSE(fromPrevious.OutsideBox)
        << GetParam().Name << ", step " << step << " at zoom " << zoom << ": pixel "
        << Where(fromPrevious.OutsideBox) << " changed outside the box " << BoxText(recorder.Box);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ChangedBox, testing::ValuesIn(Sequences),
                         [](const testing::TestParamInfo<TSequence> &info) {
                           std::string name;
                           for (const char c : std::string(info.param.Name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// The point of the box: a bar's step at the stored size clears and reports
// far less than the whole surface, both the previous figure and the new.
TEST(ChangedBoxSize, ABarStepReportsLittleMoreThanTheTwoFigures) {
  TSurface kept(1);
  TBoxRecorder &recorder = kept.Recorder();
  kept.Scene().ChooseView(View(0, 0, false, false, -15, 75));
  kept.Scene().DrawScene();
  const TBitmap previous = kept.Bitmap();
  recorder.Reset();
  kept.Scene().ChooseView(View(0, 0, false, false, -15, 76));
  kept.Scene().DrawScene();
  const TBitmap &now = kept.Bitmap();
  // The figures' own box: every pixel of either picture other than the
  // background's.
  const std::uint32_t background = ColorToPixel(BackgroundColor);
  TRect figures;
  for (int y = 0; y < now.Height(); ++y) {
    for (int x = 0; x < now.Width(); ++x) {
      if (now.Row(y)[x] != background || previous.Row(y)[x] != background)
        figures = United(figures, TRect{x, y, x + 1, y + 1});
    }
  }
  ASSERT_FALSE(figures.IsEmpty());
  EXPECT_TRUE(Contains(recorder.Box, figures)) << BoxText(recorder.Box);
  // A thin pen reaches no further than the line's own pixels: the box is
  // the figures' box, give or take the end pixels a thin line leaves out.
  constexpr int Slack = 1;
  const TRect grown{figures.Left - Slack, figures.Top - Slack, figures.Right + Slack,
                    figures.Bottom + Slack};
  EXPECT_TRUE(Contains(grown, recorder.Box))
      << "reported " << BoxText(recorder.Box) << ", figures " << BoxText(figures);
  EXPECT_LT(recorder.Box.Width() * recorder.Box.Height(), now.Width() * now.Height() / 4);
}

}  // namespace
