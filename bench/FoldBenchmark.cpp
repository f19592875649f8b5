#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

#include "DrawingBenchmarks.h"
#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "harness/ViewChoice.h"
#include "net/NetSearch.h"

namespace {

// Half folded, the faces overlap the most and the hatch fills the most
// pieces; closed, the picture is the main window's own.
constexpr double HalfFolded = 0.5;
constexpr double Closed = 1;

// Each figure's net, searched once, outside any timing.
const TNet &NetOf(int solid, int option) {
  static std::map<std::pair<int, int>, TNet> nets;
  auto found = nets.find({solid, option});
  if (found == nets.end())
    found =
        nets.emplace(std::pair{solid, option}, MakeDefaultNet(solid, static_cast<TFigure>(option)))
            .first;
  return found->second;
}

// The main window's scene shows the fold while a benchmark runs, and its
// picture again afterwards.
void DrawFold(benchmark::State &state, int solid, int option, double fraction) {
  harness::ChooseView(*FormMain,
                      {solid - 1, option, false, true, LatitudePosition, LongitudePosition});
  const TNet &net = NetOf(solid, option);
  FormMain->Scene().ShowFold(&net, fraction);
  for (auto _ : state) FormMain->DrawScene();
  FormMain->Scene().ShowFold(nullptr, Closed);
  FormMain->DrawScene();
}

void Register(const char *prefix, int solid, int option, double fraction) {
  const std::string name = prefix + std::to_string(solid) + "/" + std::to_string(option);
  benchmark::RegisterBenchmark(name.c_str(), DrawFold, solid, option, fraction)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

}  // namespace

void RegisterFoldBenchmarks() {
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (int option = 0; option < OptionCount; ++option) {
      Register(FoldPrefix, solid, option, HalfFolded);
      Register(FoldClosedPrefix, solid, option, Closed);
    }
}
