/*
 * Collects one CPU time per benchmark while the library runs them, then turns those times into
 * ratios and pass or fail lines. Each batch of runs goes first to the wrapped display reporter,
 * and its representative runs are then stored by name in FSeconds and FBytesPerSecond. Finalize
 * reads these maps, so it must come after the last batch. It prints the table of ratios, has the
 * stored, zoomed and fold targets judged, and leaves the joint result in FTargetsMet. Throughout,
 * a time of 0 means that a benchmark gave no figure, and a target that lacks a figure counts as
 * not met.
 */
#include "TargetReporter.h"

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <utility>

#include "DrawingBenchmarks.h"

namespace {

constexpr int Solids = TSceneSummary::Solids;
constexpr int Options = TSceneSummary::Options;
constexpr char MedianAggregate[] = "median";
constexpr double MillisecondsPerSecond = 1e3;
constexpr double MicrosecondsPerSecond = 1e6;
constexpr double BytesPerGigabyte = 1e9;
// The counter that a benchmark's bytes processed give its figures.
constexpr char BytesPerSecondCounter[] = "bytes_per_second";

// The library's adjusted time is per iteration but scaled to the run's display unit, so dividing
// by the unit's multiplier gives seconds again: 12.5 in microseconds becomes 12.5 / 1e6 =
// 0.0000125 s. Figures in different units can then be compared.
double CpuSecondsPerIteration(const benchmark::BenchmarkReporter::Run &run) {
  return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The figure that stands for a benchmark: the median of its repetitions where
// it has them, else its one run.
bool IsRepresentative(const benchmark::BenchmarkReporter::Run &run) {
  // A run that ended in an error leaves no entry, so its name later reads as 0 and its target is
  // not judged.
  if (run.error_occurred) return false;
  // Repeated benchmarks also report a mean and a deviation under the same function name; letting
  // those through would overwrite the median in the map.
  if (run.repetitions > 1)
    return run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate &&
           run.aggregate_name == MedianAggregate;
  return run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration;
}

// One line of the summary, formatted as printf formats.
template <typename TFirst, typename... TRest>
void Print(std::ostream &out, const char *format, TFirst first, TRest... rest) {
  // snprintf cuts a longer line to 255 characters rather than writing past the buffer.
  char line[256];
  std::snprintf(line, sizeof line, format, first, rest...);
  out << line << '\n';
}

// A DrawScene benchmark's view: "DrawScene/<solid>/<option>" at the stored
// angles, with "/angles:<latitude>,<longitude>" at others.
struct TSceneName {
  int Solid = 0;
  int Option = 0;
  bool StoredAngles = false;
};

// "DrawScene/4/3/angles:-90,0" loses its prefix and leaves "4/3/angles:-90,0": solid 4, option 3,
// not at the stored angles. "DrawScene/4/3" leaves just three characters, which marks the stored
// angles. Names starting with "Zoom2/" fail the prefix test and so stay out of the summary.
bool ParseSceneName(std::string_view name, TSceneName &scene) {
  if (!name.starts_with(DrawScenePrefix)) return false;
  name.remove_prefix(std::string_view(DrawScenePrefix).size());
  if (name.size() < 3 || name[1] != '/') return false;
  scene.Solid = name[0] - '0';
  scene.Option = name[2] - '0';
  scene.StoredAngles = name.size() == 3;
  // The caller indexes its arrays with these numbers, so the range check keeps it within bounds,
  // also when the characters were not digits.
  return scene.Solid >= 1 && scene.Solid <= Solids && scene.Option >= 0 && scene.Option < Options;
}

// A figure as a multiple of the raw fill, or "-" when it did not run.
std::string RatioText(double seconds, double rawSeconds) {
  if (seconds <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds / rawSeconds);
  return text;
}

// Only views at the stored angles fill the table, while views at any angle compete for the worst.
// On a tie the name that sorts first stays, as the comparison is strict.
TSceneSummary SummariseScenes(const std::map<std::string, double> &figures) {
  TSceneSummary summary;
  for (const auto &[name, seconds] : figures) {
    TSceneName scene;
    if (!ParseSceneName(name, scene)) continue;
    if (scene.StoredAngles) summary.Stored[scene.Solid][scene.Option] = seconds;
    if (seconds > summary.WorstOfSolid[scene.Solid]) {
      summary.WorstOfSolid[scene.Solid] = seconds;
      summary.WorstNameOfSolid[scene.Solid] = name;
    }
    if (seconds > summary.Worst) {
      summary.Worst = seconds;
      summary.WorstName = name;
    }
  }
  return summary;
}

const char *Verdict(bool met) {
  return met ? "met" : "MISSED";
}

}  // namespace

TTargetReporter::TTargetReporter(std::unique_ptr<benchmark::BenchmarkReporter> display,
                                 bool displayIsText)
    : FDisplay(std::move(display)), FDisplayIsText(displayIsText) {}

// The library runs the benchmarks only if this returns true, so the display reporter's answer is
// handed back unchanged.
bool TTargetReporter::ReportContext(const Context &context) {
  return FDisplay->ReportContext(context);
}

void TTargetReporter::ReportRuns(const std::vector<Run> &reports) {
  FDisplay->ReportRuns(reports);
  for (const Run &run : reports) {
    if (!IsRepresentative(run)) continue;
    // The function name is the name as registered, without the suffixes the library adds for
    // repetitions and aggregates, so it matches the constants used for lookup.
    FSeconds[run.run_name.function_name] = CpuSecondsPerIteration(run);
    const auto rate = run.counters.find(BytesPerSecondCounter);
    if (rate != run.counters.end()) FBytesPerSecond[run.run_name.function_name] = rate->second;
  }
}

double TTargetReporter::Figure(const std::string &name) const {
  const auto found = FSeconds.find(name);
  return found == FSeconds.end() ? 0.0 : found->second;
}

std::string TTargetReporter::RateText(const std::string &name) const {
  const auto found = FBytesPerSecond.find(name);
  if (found == FBytesPerSecond.end()) return "";
  char text[32];
  std::snprintf(text, sizeof text, ", %.0f GB/s", found->second / BytesPerGigabyte);
  return text;
}

void TTargetReporter::Finalize() {
  FDisplay->Finalize();
  std::ostream &out = FDisplayIsText ? FDisplay->GetOutputStream() : FDisplay->GetErrorStream();
  const double raw = Figure(RawFillName);
  // Later steps divide by this figure, so without it neither the ratios nor the zoomed and fold
  // targets are reached.
  if (raw <= 0) {
    out << "\nNo RawFill figure: nothing to compare with, no target judged.\n";
    FTargetsMet = false;
    return;
  }
  const TSceneSummary scenes = SummariseScenes(FSeconds);
  PrintRatios(out, raw, scenes);
  const bool storedMet = JudgeTargets(out, raw, scenes);
  bool zoomedMet = true;
  // The call stands before && so that a ratio is still judged and printed after an earlier one has
  // failed. The next line puts the fold's call first for the same reason.
  for (const int ratio : ZoomedRatios) zoomedMet = JudgeZoomedTargets(out, ratio) && zoomedMet;
  FTargetsMet = JudgeFoldTarget(out) && zoomedMet && storedMet;
}

void TTargetReporter::PrintRatios(std::ostream &out, double raw,
                                  const TSceneSummary &scenes) const {
  Print(out, "\nCPU time as a multiple of RawFill (%.1f us%s):", raw * MicrosecondsPerSecond,
        RateText(RawFillName).c_str());
  out << "  FillWith " << RatioText(Figure(FillWithName), raw) << ", BarStep "
      << RatioText(Figure(BarStepName), raw) << '\n';
  out << "  DrawScene  option 0  option 1  option 2  option 3  worst of every option and angle\n";
  for (int solid = 1; solid <= Solids; ++solid) {
    out << "  solid " << solid << "  ";
    for (int option = 0; option < Options; ++option) {
      // The width holds for one output only, so it is set again for each column; 10 matches the
      // header's "  option 0".
      out << std::setw(10) << RatioText(scenes.Stored[solid][option], raw);
    }
    out << "  " << std::setw(6) << RatioText(scenes.WorstOfSolid[solid], raw);
    if (!scenes.WorstNameOfSolid[solid].empty())
      out << " (" << scenes.WorstNameOfSolid[solid] << ')';
    out << '\n';
  }
}

bool TTargetReporter::JudgeTargets(std::ostream &out, double raw,
                                   const TSceneSummary &scenes) const {
  const double fill = Figure(FillWithName);
  const double step = Figure(BarStepName);
  if (fill <= 0 || step <= 0 || scenes.Worst <= 0) {
    out << "\nTargets: not judged; RawFill, FillWith, DrawScene and BarStep must all run.\n";
    return false;
  }
  // With a raw fill of 100 us, a fill of 140 us gives 1.40 and meets the limit of 1.5. The limits
  // themselves still count as met.
  const double fillRatio = fill / raw;
  const double sceneRatio = scenes.Worst / raw;
  const bool fillMet = fillRatio <= MaxFillToRawFill;
  const bool sceneMet = sceneRatio <= MaxSceneToRawFill;
  // This limit is a time, not a ratio, so the verdict does not move with the raw fill's speed.
  const bool stepMet = step <= MaxBarStepSeconds;
  out << "\nTargets (CPU time):\n";
  Print(out, "  FillWith median: %.1f us = %.2f x RawFill; at most %.1f x: %s",
        fill * MicrosecondsPerSecond, fillRatio, MaxFillToRawFill, Verdict(fillMet));
  Print(out, "  worst DrawScene %s: %.1f us = %.2f x RawFill; at most %.0f x: %s",
        scenes.WorstName.c_str(), scenes.Worst * MicrosecondsPerSecond, sceneRatio,
        MaxSceneToRawFill, Verdict(sceneMet));
  Print(out, "  BarStep median: %.3f ms = %.2f x RawFill; at most %.1f ms: %s",
        step * MillisecondsPerSecond, step / raw, MaxBarStepSeconds * MillisecondsPerSecond,
        Verdict(stepMet));
  return fillMet && sceneMet && stepMet;
}

bool TTargetReporter::JudgeZoomedTargets(std::ostream &out, int ratio) const {
  const std::string rawName = ZoomedName(ratio, RawFillName);
  const std::string scenePrefix = ZoomedName(ratio, DrawScenePrefix);
  const double raw = Figure(rawName);
  double worst = 0;
  std::string worstName;
  // Zoomed pictures are compared with the raw fill of the same ratio, so for ratio 2 only names
  // starting with "Zoom2/DrawScene/" are searched.
  for (const auto &[name, seconds] : FSeconds) {
    if (name.starts_with(scenePrefix) && seconds > worst) {
      worst = seconds;
      worstName = name;
    }
  }
  if (raw <= 0 || worst <= 0) {
    out << "  zoom " << ratio << ": not judged; " << rawName << " and " << scenePrefix
        << "* must both run.\n";
    return false;
  }
  const double sceneRatio = worst / raw;
  const bool sceneMet = sceneRatio <= MaxSceneToRawFill;
  Print(out, "  zoom %d, worst %s: %.1f us = %.2f x its RawFill (%.1f us%s); at most %.0f x: %s",
        ratio, worstName.c_str(), worst * MicrosecondsPerSecond, sceneRatio,
        raw * MicrosecondsPerSecond, RateText(rawName).c_str(), MaxSceneToRawFill,
        Verdict(sceneMet));
  // The bar's step is registered at this one ratio; at the others its absence must not count as a
  // miss.
  if (ratio != BarStepZoom) return sceneMet;
  const std::string stepName = ZoomedName(ratio, BarStepName);
  const double step = Figure(stepName);
  if (step <= 0) {
    out << "  zoom " << ratio << ": bar step not judged; " << stepName << " must run.\n";
    return false;
  }
  const bool stepMet = step / raw <= MaxBarStepToRawFill;
  Print(out, "  zoom %d, %s median: %.1f us = %.2f x its RawFill; at most %.0f x: %s", ratio,
        stepName.c_str(), step * MicrosecondsPerSecond, step / raw, MaxBarStepToRawFill,
        Verdict(stepMet));
  return sceneMet && stepMet;
}

// The worst ratio of a fold's frame to the closed fold of the same figure,
// both from this run.
bool TTargetReporter::JudgeFoldTarget(std::ostream &out) const {
  double worst = 0;
  std::string worstName;
  double worstClosed = 0;
  for (const auto &[name, seconds] : FSeconds) {
    // "FoldClosed/3/1" does not match "Fold/", as its fifth character is not a slash. "Fold/3/1"
    // is paired with "FoldClosed/3/1" by swapping the prefix.
    if (!name.starts_with(FoldPrefix)) continue;
    const double closed =
        Figure(FoldClosedPrefix + name.substr(std::string_view(FoldPrefix).size()));
    if (closed <= 0) continue;
    if (seconds / closed > worst) {
      // The worst is chosen by ratio, not by time: 60 us against 30 us (2.0) outranks 90 us
      // against 60 us (1.5). The closed time is kept so that the printed line can multiply back to
      // the frame's own time.
      worst = seconds / closed;
      worstName = name;
      worstClosed = closed;
    }
  }
  if (worst <= 0) {
    out << "  fold: not judged; " << FoldPrefix << "* and " << FoldClosedPrefix
        << "* must both run.\n";
    return false;
  }
  const bool met = worst <= MaxFoldToPicture;
  Print(
      out,
      "  fold, worst %s: %.1f us = %.2f x the picture of its figure (%.1f us); at most %.1f x: %s",
      worstName.c_str(), worst * worstClosed * MicrosecondsPerSecond, worst,
      worstClosed * MicrosecondsPerSecond, MaxFoldToPicture, Verdict(met));
  return met;
}
