#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "DrawingBenchmarks.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

constexpr int FillByte = 0xC0;

void RawFill(benchmark::State &state) {
  RawFillOfSurface(state);
}

}  // namespace

// The memory floor: the C library's own fill of the surface's bitmap, byte
// for byte, with no canvas, brush or pixel format in between. Every other
// figure is judged as a multiple of it.
void RawFillOfSurface(benchmark::State &state) {
  TBitmap &bitmap = FormMain->Image()->Canvas().Bitmap();
  std::uint32_t *const pixels = bitmap.Row(0);
  const std::size_t bytes =
      static_cast<std::size_t>(bitmap.Stride()) * bitmap.Height() * sizeof *pixels;
  for (auto _ : state) {
    std::memset(pixels, FillByte, bytes);
    benchmark::ClobberMemory();
  }
  // The rate tells a fill that stayed in the processor's cache from one that
  // went out to memory: a surface of a few megabytes may do either, as the
  // cache the machine leaves it varies, and every ratio to it moves with it.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
  state.SetLabel(std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()));
  FormMain->DrawScene();  // the surface shows a picture again
}

void RegisterRawFillBenchmark() {
  benchmark::RegisterBenchmark(RawFillName, RawFill)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
