#include <benchmark/benchmark.h>

#include "DrawingBenchmarks.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/TrackBar.h"

// One step of the longitude bar as a drag makes it, end to end: the bar's
// position changes, its Change signal runs the handler, DrawScene redraws,
// and what changed on the surface is repainted at once rather than at the
// next idle moment.
// The view is the first picture with the body's edges added, the most lines
// that the stored view draws.
void BarStepOfWindow(benchmark::State &state) {
  harness::TViewChoice view;
  view.BodyEdges = true;
  harness::ChooseView(*FormMain, view);
  TTrackBar &bar = *FormMain->TrackBarKdo;
  int position = bar.Position();
  for (auto _ : state) {
    position = position < bar.Max() ? position + 1 : bar.Min();
    bar.SetPosition(position);
    FormMain->ImageView()->RepaintChangedNow();
  }
  if (FormMain->Scene().Longitude() != ToRadians(position))
    state.SkipWithError("the bar's change did not reach the handler");
}

namespace {

void BarStep(benchmark::State &state) {
  BarStepOfWindow(state);
}

}  // namespace

void RegisterBarStepBenchmark() {
  benchmark::RegisterBenchmark(BarStepName, BarStep)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
