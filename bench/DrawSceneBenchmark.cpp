/*
 * Registers one benchmark of the main window's DrawScene for each solid, option and set of angles.
 * Registration only stores the name and arguments; DrawScene runs later, when the library runs the
 * benchmarks, and FormMain must exist by then.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "DrawingBenchmarks.h"
#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "harness/ViewChoice.h"

namespace {

struct TAngles {
  int Latitude;
  int Longitude;
};
// The stored angles first; then a steep view, the pole and an oblique one.
constexpr TAngles StoredAngles = {LatitudePosition, LongitudePosition};
constexpr TAngles OtherAngles[] = {{-60, 10}, {-90, 0}, {30, -135}};

// Every picture with the body's edges on and the common faces painted.
void DrawScene(benchmark::State &state, int solid, int option, TAngles angles) {
  // The view counts solids from 0, the benchmark names from 1. The view is chosen before the loop,
  // so its cost is not timed.
  harness::ChooseView(*FormMain,
                      {solid - 1, option, true, true, angles.Latitude, angles.Longitude});
  for (auto _ : state) FormMain->DrawScene();
}

void Register(int solid, int option, TAngles angles, const std::string &suffix) {
  // Solid 4, option 3 gives "DrawScene/4/3" at the stored angles and "DrawScene/4/3/angles:-90,0"
  // at the pole. The target reporter parses these names by position, so solid and option must stay
  // single digits.
  const std::string name =
      DrawScenePrefix + std::to_string(solid) + "/" + std::to_string(option) + suffix;
  benchmark::RegisterBenchmark(name.c_str(), DrawScene, solid, option, angles)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

}  // namespace

void RegisterDrawSceneBenchmarks() {
  for (int solid = 1; solid <= SolidCount; ++solid) {
    for (int option = 0; option < OptionCount; ++option) {
      Register(solid, option, StoredAngles, "");
      for (const TAngles &angles : OtherAngles) {
        Register(
            solid, option, angles,
            "/angles:" + std::to_string(angles.Latitude) + "," + std::to_string(angles.Longitude));
      }
    }
  }
}
