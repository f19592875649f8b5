#include <benchmark/benchmark.h>

#include "DrawingBenchmarks.h"
#include "app/SceneColors.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

// One fill of every pixel of the surface through the canvas. A fill of the
// colour of the fill before sets only what was drawn since, so the fills
// take turns between two colours, each setting the whole surface: what a
// picture pays after a resize or a new background.
void FillWith(benchmark::State &state) {
  TMyImage &image = *FormMain->Image();
  bool background = false;
  for (auto _ : state) {
    background = !background;
    image.FillWith(background ? BackgroundColor : clWhite);
  }
  state.SetLabel(std::to_string(image.Bitmap().Width()) + " x " +
                 std::to_string(image.Bitmap().Height()));
  FormMain->DrawScene();  // the surface shows a picture again
}

}  // namespace

void RegisterFillWithBenchmark() {
  benchmark::RegisterBenchmark(FillWithName, FillWith)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
