#pragma once

#include <string>

// The benchmarks of the drawing path. Each runs on the one main window
// FormMain, shown offscreen and past its first picture.
void RegisterRawFillBenchmark();
void RegisterFillWithBenchmark();
void RegisterDrawSceneBenchmarks();
void RegisterBarStepBenchmark();
// RawFill and the costliest pictures again on the surfaces of 2x, 3x and 4x
// screens, and the bar's step on the window zoomed twice.
void RegisterZoomedBenchmarks();
// Every figure's net half folded, and closed (the main picture of the
// figure alone), on the window's surface.
void RegisterFoldBenchmarks();

// RawFill's loop, on the surface as it is.
namespace benchmark {
class State;
}
void RawFillOfSurface(benchmark::State &state);
// One step of the longitude bar, picture and repaint, on the surface as it is.
void BarStepOfWindow(benchmark::State &state);

// Names by which the targets find the figures.
inline constexpr char RawFillName[] = "RawFill";
inline constexpr char FillWithName[] = "FillWith";
inline constexpr char DrawScenePrefix[] = "DrawScene/";
inline constexpr char BarStepName[] = "BarStep";
// On a zoomed surface each name has the prefix "Zoom<ratio>/".
inline constexpr int ZoomedRatios[] = {2, 3, 4};
inline constexpr int BarStepZoom = 2;  // the common size of a shown window
inline std::string ZoomedName(int ratio, const std::string &name) {
  return "Zoom" + std::to_string(ratio) + "/" + name;
}
inline constexpr char FoldPrefix[] = "Fold/";
inline constexpr char FoldClosedPrefix[] = "FoldClosed/";

// Every benchmark runs this many times, and the median of the runs stands for
// it: RawFill and the pictures alike, so that a ratio compares figures taken
// the same way, and the worst of many pictures is not merely the one run that
// another process happened to slow down.
inline constexpr int Repetitions = 5;
