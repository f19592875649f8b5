#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The DrawScene figures in CPU seconds: at the stored angles by solid (1..5)
// and option (0..3), the worst of each solid, and the worst of all.
struct TSceneSummary {
  static constexpr int Solids = 5;
  static constexpr int Options = 4;
  double Stored[Solids + 1][Options] = {};
  double WorstOfSolid[Solids + 1] = {};
  std::string WorstNameOfSolid[Solids + 1];
  double Worst = 0;
  std::string WorstName;
};

// Passes every report on to the reporter chosen for display, and after the
// figures prints the drawing path's costs as multiples of RawFill (the memory
// floor) and judges the targets on the CPU times of the same run:
// FillWith at most MaxFillToRawFill raw fills, the worst DrawScene at most
// MaxSceneToRawFill, and the median BarStep at most MaxBarStepSeconds; on the
// surfaces of 2x, 3x and 4x screens the worst picture at most
// MaxSceneToRawFill of that surface's own RawFill, and on the 2x one the bar's
// step (picture and repaint) at most MaxBarStepToRawFill of it; a frame of
// the fold at most MaxFoldToPicture of the closed fold's (the main picture of
// the same figure) for every figure. The summary goes where the figures go
// when they are the console's text, else to
// the error stream, so that JSON or CSV output stays well-formed.
class TTargetReporter : public benchmark::BenchmarkReporter {
 public:
  static constexpr double MaxFillToRawFill = 1.5;
  static constexpr double MaxSceneToRawFill = 4.0;
  static constexpr double MaxBarStepToRawFill = 4.0;
  static constexpr double MaxBarStepSeconds = 0.3e-3;
  // A frame of the fold against the picture of the same figure.
  static constexpr double MaxFoldToPicture = 2.0;

  TTargetReporter(std::unique_ptr<benchmark::BenchmarkReporter> display, bool displayIsText);

  bool ReportContext(const Context &context) override;
  void ReportRuns(const std::vector<Run> &reports) override;
  void Finalize() override;

  // Whether every target was measured and met.
  bool TargetsMet() const { return FTargetsMet; }

 private:
  // The CPU seconds of one benchmark's figure; 0 when it did not run.
  double Figure(const std::string &name) const;
  // ", N GB/s" for a benchmark that counted the bytes it wrote; empty else.
  std::string RateText(const std::string &name) const;
  void PrintRatios(std::ostream &out, double raw, const TSceneSummary &scenes) const;
  bool JudgeTargets(std::ostream &out, double raw, const TSceneSummary &scenes) const;
  bool JudgeZoomedTargets(std::ostream &out, int ratio) const;
  bool JudgeFoldTarget(std::ostream &out) const;

  // CPU seconds per iteration of each benchmark, by name.
  std::map<std::string, double> FSeconds;
  // The rate of each benchmark that counted its bytes, by name.
  std::map<std::string, double> FBytesPerSecond;
  std::unique_ptr<benchmark::BenchmarkReporter> FDisplay;
  bool FDisplayIsText;
  bool FTargetsMet = false;
};
