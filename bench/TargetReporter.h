#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Passes every report on to the reporter chosen for display, and after the
// figures prints the drawing path's costs as multiples of RawFill (the memory
// floor) and judges the targets on the CPU times of the same run:
// FillWith at most MaxFillToRawFill raw fills, the worst DrawScene at most
// MaxSceneToRawFill, and the median BarStep at most MaxBarStepSeconds. The
// summary goes where the figures go when they are the console's text, else to
// the error stream, so that JSON or CSV output stays well-formed.
class TTargetReporter : public benchmark::BenchmarkReporter {
 public:
  static constexpr double MaxFillToRawFill = 1.5;
  static constexpr double MaxSceneToRawFill = 8.0;
  static constexpr double MaxBarStepSeconds = 0.3e-3;

  TTargetReporter(std::unique_ptr<benchmark::BenchmarkReporter> display, bool displayIsText);

  bool ReportContext(const Context &context) override;
  void ReportRuns(const std::vector<Run> &reports) override;
  void Finalize() override;

  // Whether every target was measured and met.
  bool TargetsMet() const { return FTargetsMet; }

 private:
  // CPU seconds per iteration of each benchmark, by name.
  std::map<std::string, double> FSeconds;
  std::unique_ptr<benchmark::BenchmarkReporter> FDisplay;
  bool FDisplayIsText;
  bool FTargetsMet = false;
};
