#include <benchmark/benchmark.h>

#include <QtCore/qtestsupport_core.h>

#include <string>

#include "DrawingBenchmarks.h"
#include "app/PictureSize.h"
#include "app/PictureZoom.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"

namespace {

// The window's surface as on a screen of the ratio while a benchmark runs;
// the stored surface and its picture again afterwards.
class TZoomedSurface {
 public:
  explicit TZoomedSurface(int ratio) { FormMain->Image()->SetResolution(ratio); }
  ~TZoomedSurface() {
    FormMain->Image()->SetResolution(1);
    FormMain->DrawScene();
  }
  TZoomedSurface(const TZoomedSurface &) = delete;
  TZoomedSurface &operator=(const TZoomedSurface &) = delete;
};

// The window zoomed to the ratio on a screen of ratio 1, as a projector shows
// it: the surface has the ratio's pixels, and so has the window's backing
// store that a repaint copies them to. The stored size again afterwards.
class TZoomedWindow {
 public:
  explicit TZoomedWindow(int ratio) : FRatio(ratio) {
    FormMain->PictureSize()->SetZoom(ratio);
    // The view takes its new size from the layout, at the next turn of the
    // message loop.
    FZoomed = QTest::qWaitFor([this] { return HasZoomedSize(); }, LayoutTimeoutMs);
  }
  ~TZoomedWindow() { FormMain->PictureSize()->SetZoom(UnitZoom); }
  TZoomedWindow(const TZoomedWindow &) = delete;
  TZoomedWindow &operator=(const TZoomedWindow &) = delete;

  // Whether the surface took the zoomed size; a screen too small for it
  // leaves the window at a smaller step.
  bool IsZoomed() const { return FZoomed; }

 private:
  static constexpr int LayoutTimeoutMs = 5000;

  bool HasZoomedSize() const {
    const TBitmap &bitmap = FormMain->Image()->Bitmap();
    return bitmap.Width() == ZoomedSide(StoredSurfaceBounds.width(), FRatio) &&
           bitmap.Height() == ZoomedSide(StoredSurfaceBounds.height(), FRatio);
  }

  const int FRatio;
  bool FZoomed = false;
};

struct TZoomedView {
  int Solid;
  int Option;
  int Latitude;
  int Longitude;
};
// The costliest pictures at the stored size: the most hatched faces and the
// longest outlines.
constexpr TZoomedView ZoomedViews[] = {{4, 3, -90, 0}, {5, 3, 30, -135}};

void ZoomedRawFill(benchmark::State &state, int ratio) {
  const TZoomedSurface zoomed(ratio);
  RawFillOfSurface(state);
}

void ZoomedDrawScene(benchmark::State &state, int ratio, TZoomedView view) {
  const TZoomedSurface zoomed(ratio);
  harness::ChooseView(*FormMain,
                      {view.Solid - 1, view.Option, true, true, view.Latitude, view.Longitude});
  for (auto _ : state) FormMain->DrawScene();
  const QSize size = SharedImage(*FormMain->Image()).size();
  state.SetLabel(std::to_string(size.width()) + " x " + std::to_string(size.height()));
}

void ZoomedBarStep(benchmark::State &state, int ratio) {
  const TZoomedWindow zoomed(ratio);
  if (!zoomed.IsZoomed()) {
    state.SkipWithError("the screen has no room for the zoomed window");
    return;
  }
  BarStepOfWindow(state);
}

template <typename... TArguments>
void Register(const std::string &name, void (*run)(benchmark::State &, TArguments...),
              TArguments... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), run, arguments...)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

}  // namespace

void RegisterZoomedBenchmarks() {
  for (const int ratio : ZoomedRatios) {
    Register(ZoomedName(ratio, RawFillName), ZoomedRawFill, ratio);
    for (const TZoomedView &view : ZoomedViews) {
      const std::string name =
          DrawScenePrefix + std::to_string(view.Solid) + "/" + std::to_string(view.Option) +
          "/angles:" + std::to_string(view.Latitude) + "," + std::to_string(view.Longitude);
      Register(ZoomedName(ratio, name), ZoomedDrawScene, ratio, view);
    }
    if (ratio == BarStepZoom) Register(ZoomedName(ratio, BarStepName), ZoomedBarStep, ratio);
  }
}
