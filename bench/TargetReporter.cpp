#include "TargetReporter.h"

#include <cstdio>
#include <string_view>

#include "DrawingBenchmarks.h"

namespace {

constexpr char MedianAggregate[] = "median";
constexpr double MillisecondsPerSecond = 1e3;
constexpr double MicrosecondsPerSecond = 1e6;

double SecondsPerIteration(const benchmark::BenchmarkReporter::Run &run) {
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The figure that stands for a benchmark: the median of its repetitions where
// it has them, else its one run.
bool IsRepresentative(const benchmark::BenchmarkReporter::Run &run) {
  if (run.error_occurred) return false;
  if (run.repetitions > 1)
    return run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate &&
           run.aggregate_name == MedianAggregate;
  return run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration;
}

}  // namespace

void TTargetReporter::ReportRuns(const std::vector<Run> &reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run &run : reports) {
    if (!IsRepresentative(run)) continue;
    const std::string &name = run.run_name.function_name;
    const double seconds = SecondsPerIteration(run);
    if (name == FillWithName) {
      FFillSeconds = seconds;
    } else if (name == BarStepName) {
      FBarStepSeconds = seconds;
    } else if (std::string_view(name).starts_with(DrawScenePrefix) &&
               seconds > FWorstSceneSeconds) {
      FWorstSceneSeconds = seconds;
      FWorstScene = name;
    }
  }
}

void TTargetReporter::Finalize() {
  ConsoleReporter::Finalize();
  const bool measured = FFillSeconds > 0 && FBarStepSeconds > 0 && FWorstSceneSeconds > 0;
  if (!measured) {
    std::printf("\nTargets: not judged, FillWith, DrawScene and BarStep must all run.\n");
    FTargetsMet = false;
    return;
  }
  const double ratio = FWorstSceneSeconds / FFillSeconds;
  const bool sceneMet = ratio <= MaxSceneToFillRatio;
  const bool stepMet = FBarStepSeconds <= MaxBarStepSeconds;
  std::printf("\nTargets:\n");
  std::printf("  worst DrawScene %s: %.1f us = %.2f x FillWith (%.1f us); at most %.0f x: %s\n",
              FWorstScene.c_str(), FWorstSceneSeconds * MicrosecondsPerSecond, ratio,
              FFillSeconds * MicrosecondsPerSecond, MaxSceneToFillRatio,
              sceneMet ? "met" : "MISSED");
  std::printf("  BarStep median: %.3f ms; at most %.0f ms: %s\n",
              FBarStepSeconds * MillisecondsPerSecond, MaxBarStepSeconds * MillisecondsPerSecond,
              stepMet ? "met" : "MISSED");
  FTargetsMet = sceneMet && stepMet;
}
