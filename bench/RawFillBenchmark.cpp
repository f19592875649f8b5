#include <benchmark/benchmark.h>

#include <cstring>

#include "DrawingBenchmarks.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

constexpr int FillByte = 0xC0;

// The memory floor: the C library's own fill of the surface's bitmap, byte
// for byte, with no canvas, brush or pixel format in between. Every other
// figure is judged as a multiple of it.
void RawFill(benchmark::State &state) {
  QImage &bitmap = const_cast<QImage &>(FormMain->Image()->Bitmap());
  uchar *const bits = bitmap.bits();
  const auto bytes = static_cast<std::size_t>(bitmap.sizeInBytes());
  for (auto _ : state) {
    std::memset(bits, FillByte, bytes);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()));
  FormMain->DrawScene();  // the surface shows a picture again
}

}  // namespace

void RegisterRawFillBenchmark() {
  benchmark::RegisterBenchmark(RawFillName, RawFill)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}
