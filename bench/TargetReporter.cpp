#include "TargetReporter.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <utility>

#include "DrawingBenchmarks.h"

namespace {

constexpr char MedianAggregate[] = "median";
constexpr double MillisecondsPerSecond = 1e3;
constexpr double MicrosecondsPerSecond = 1e6;
constexpr int Solids = 5;
constexpr int Options = 4;

double CpuSecondsPerIteration(const benchmark::BenchmarkReporter::Run &run) {
  return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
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

// One line of the summary, formatted as printf formats.
template <typename... TArguments>
void Print(std::ostream &out, const char *format, TArguments... arguments) {
  char line[256];
  std::snprintf(line, sizeof line, format, arguments...);
  out << line << '\n';
}

// A DrawScene benchmark's view: "DrawScene/<solid>/<option>" at the stored
// angles, with "/angles:<latitude>,<longitude>" at others.
struct TSceneName {
  int Solid = 0;
  int Option = 0;
  bool StoredAngles = false;
};

bool ParseSceneName(std::string_view name, TSceneName &scene) {
  if (!name.starts_with(DrawScenePrefix)) return false;
  name.remove_prefix(std::string_view(DrawScenePrefix).size());
  if (name.size() < 3 || name[1] != '/') return false;
  scene.Solid = name[0] - '0';
  scene.Option = name[2] - '0';
  scene.StoredAngles = name.size() == 3;
  return scene.Solid >= 1 && scene.Solid <= Solids && scene.Option >= 0 && scene.Option < Options;
}

const char *Verdict(bool met) {
  return met ? "met" : "MISSED";
}

}  // namespace

TTargetReporter::TTargetReporter(std::unique_ptr<benchmark::BenchmarkReporter> display,
                                 bool displayIsText)
    : FDisplay(std::move(display)), FDisplayIsText(displayIsText) {}

bool TTargetReporter::ReportContext(const Context &context) {
  return FDisplay->ReportContext(context);
}

void TTargetReporter::ReportRuns(const std::vector<Run> &reports) {
  FDisplay->ReportRuns(reports);
  for (const Run &run : reports) {
    if (IsRepresentative(run)) FSeconds[run.run_name.function_name] = CpuSecondsPerIteration(run);
  }
}

void TTargetReporter::Finalize() {
  FDisplay->Finalize();
  std::ostream &out = FDisplayIsText ? FDisplay->GetOutputStream() : FDisplay->GetErrorStream();
  const auto figure = [this](const std::string &name) {
    const auto found = FSeconds.find(name);
    return found == FSeconds.end() ? 0.0 : found->second;
  };
  const double raw = figure(RawFillName);
  const double fill = figure(FillWithName);
  const double step = figure(BarStepName);

  // The pictures at the stored angles, the worst picture of each solid, and
  // the worst of all.
  double storedSeconds[Solids + 1][Options] = {};
  double worstOfSolid[Solids + 1] = {};
  std::string worstNameOfSolid[Solids + 1];
  double worstScene = 0;
  std::string worstSceneName;
  for (const auto &[name, seconds] : FSeconds) {
    TSceneName scene;
    if (!ParseSceneName(name, scene)) continue;
    if (scene.StoredAngles) storedSeconds[scene.Solid][scene.Option] = seconds;
    if (seconds > worstOfSolid[scene.Solid]) {
      worstOfSolid[scene.Solid] = seconds;
      worstNameOfSolid[scene.Solid] = name;
    }
    if (seconds > worstScene) {
      worstScene = seconds;
      worstSceneName = name;
    }
  }

  if (raw <= 0 || fill <= 0 || step <= 0 || worstScene <= 0) {
    Print(out, "\nTargets: not judged; RawFill, FillWith, DrawScene and BarStep must all run.");
    FTargetsMet = false;
    return;
  }

  Print(out, "\nCPU time as a multiple of RawFill (%.1f us):", raw * MicrosecondsPerSecond);
  Print(out,
        "  DrawScene  option 0  option 1  option 2  option 3  worst of every option and angle");
  for (int solid = 1; solid <= Solids; ++solid) {
    std::string row = "  solid " + std::to_string(solid) + "  ";
    for (int option = 0; option < Options; ++option) {
      char cell[16];
      std::snprintf(cell, sizeof cell, "%10.2f", storedSeconds[solid][option] / raw);
      row += cell;
    }
    char worst[96];
    std::snprintf(worst, sizeof worst, "  %6.2f (%s)", worstOfSolid[solid] / raw,
                  worstNameOfSolid[solid].c_str());
    out << row << worst << '\n';
  }

  const double fillRatio = fill / raw;
  const double sceneRatio = worstScene / raw;
  const bool fillMet = fillRatio <= MaxFillToRawFill;
  const bool sceneMet = sceneRatio <= MaxSceneToRawFill;
  const bool stepMet = step <= MaxBarStepSeconds;
  Print(out, "\nTargets (CPU time):");
  Print(out, "  FillWith median: %.1f us = %.2f x RawFill; at most %.1f x: %s",
        fill * MicrosecondsPerSecond, fillRatio, MaxFillToRawFill, Verdict(fillMet));
  Print(out, "  worst DrawScene %s: %.1f us = %.2f x RawFill; at most %.0f x: %s",
        worstSceneName.c_str(), worstScene * MicrosecondsPerSecond, sceneRatio, MaxSceneToRawFill,
        Verdict(sceneMet));
  Print(out, "  BarStep median: %.3f ms = %.2f x RawFill; at most %.1f ms: %s",
        step * MillisecondsPerSecond, step / raw, MaxBarStepSeconds * MillisecondsPerSecond,
        Verdict(stepMet));
  FTargetsMet = fillMet && sceneMet && stepMet;
}
