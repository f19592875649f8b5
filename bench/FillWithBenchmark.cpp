#include <benchmark/benchmark.h>

#include "DrawingBenchmarks.h"
#include "app/SceneColors.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

// One fill of the whole surface: the floor that every picture pays.
void FillWith(benchmark::State &state) {
  TMyImage &image = *FormMain->Image();
  for (auto _ : state) image.FillWith(BackgroundColor);
  state.SetLabel(std::to_string(image.Bitmap().Width()) + " x " +
                 std::to_string(image.Bitmap().Height()));
}

}  // namespace

void RegisterFillWithBenchmark() {
  benchmark::RegisterBenchmark(FillWithName, FillWith)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
