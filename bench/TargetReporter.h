#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The console report, followed by the targets of the drawing path judged on
// the figures of the same run: the worst DrawScene at most
// MaxSceneToFillRatio fills of the surface, and the median BarStep at most
// MaxBarStepSeconds.
class TTargetReporter : public benchmark::ConsoleReporter {
 public:
  static constexpr double MaxSceneToFillRatio = 8.0;
  static constexpr double MaxBarStepSeconds = 1e-3;

  void ReportRuns(const std::vector<Run> &reports) override;
  void Finalize() override;

  // Whether every target was measured and met.
  bool TargetsMet() const { return FTargetsMet; }

 private:
  double FFillSeconds = 0;
  double FBarStepSeconds = 0;
  double FWorstSceneSeconds = 0;
  std::string FWorstScene;
  bool FTargetsMet = false;
};
