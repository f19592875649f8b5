#include <benchmark/benchmark.h>

#include "DrawingBenchmarks.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

constexpr TColor Background = 0x00FFFFC0;

// One fill of the whole surface: the floor that every picture pays.
void FillWith(benchmark::State &state) {
  TMyImage &image = *FormMain->Image();
  for (auto _ : state) image.FillWith(Background);
  state.SetLabel(std::to_string(image.Bitmap().width()) + " x " +
                 std::to_string(image.Bitmap().height()));
}

}  // namespace

void RegisterFillWithBenchmark() {
  benchmark::RegisterBenchmark(FillWithName, FillWith)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
