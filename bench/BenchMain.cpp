// Runs the drawing benchmarks on the real main window, offscreen on a
// projector's screen unless a platform is chosen. With --check-targets the
// exit status tells whether the targets were met.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>
#include <vector>

#include "BenchEnvironment.h"
#include "DisplayReporter.h"
#include "DrawingBenchmarks.h"
#include "TargetReporter.h"
#include "app/VorlaneU.h"
#include "harness/FirstPicture.h"
#include "platform/Application.h"

namespace {

constexpr char CheckTargetsFlag[] = "--check-targets";
// Each of a benchmark's repetitions runs this long unless the command line
// says otherwise: five repetitions of every picture then take about as long
// as one run of the library's default half second.
constexpr char DefaultMinTimeFlag[] = "--benchmark_min_time=0.1";

// Takes our own flag out of the arguments, which the library would reject.
bool TakeFlag(int &argc, char **argv, const char *flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    for (int j = i; j < argc - 1; ++j) argv[j] = argv[j + 1];
    --argc;
    return true;
  }
  return false;
}

// The arguments with DefaultMinTimeFlag first: a --benchmark_min_time of the
// caller's comes later and so wins.
std::vector<char *> WithDefaultMinTime(int argc, char **argv) {
  std::vector<char *> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, const_cast<char *>(DefaultMinTimeFlag));
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

int main(int argc, char **argv) {
  const TBenchEnvironment environment;
  if (!environment.IsReady()) {
    std::cerr << "vorlane-bench: no temporary folder for the benchmarks' settings\n";
    return EXIT_FAILURE;
  }
  const bool checkTargets = TakeFlag(argc, argv, CheckTargetsFlag);
  TDisplayReporter display = ChooseDisplayReporter(argc, argv);
  std::vector<char *> arguments = WithDefaultMinTime(argc, argv);
  argc = static_cast<int>(arguments.size()) - 1;
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  TApplication Application(argc, argv);
  Application.CreateForm(FormMain);
  harness::ShowAndAwaitFirstPicture(*FormMain);

  RegisterRawFillBenchmark();
  RegisterFillWithBenchmark();
  RegisterDrawSceneBenchmarks();
  RegisterBarStepBenchmark();
  RegisterZoomedBenchmarks();
  RegisterFoldBenchmarks();
  TTargetReporter reporter(std::move(display.Reporter), display.IsText);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return checkTargets && !reporter.TargetsMet() ? EXIT_FAILURE : EXIT_SUCCESS;
}
