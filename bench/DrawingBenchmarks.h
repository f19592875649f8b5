#pragma once

// The benchmarks of the drawing path. Each runs on the one main window
// FormMain, shown offscreen and past its first picture.
void RegisterRawFillBenchmark();
void RegisterFillWithBenchmark();
void RegisterDrawSceneBenchmarks();
void RegisterBarStepBenchmark();
// RawFill and the costliest pictures again on the surface of a 4x screen.
void RegisterZoomedBenchmarks();
// Every figure's net half folded, and closed (the main picture of the
// figure alone), on the window's surface.
void RegisterFoldBenchmarks();

// RawFill's loop, on the surface as it is.
namespace benchmark {
class State;
}
void RawFillOfSurface(benchmark::State &state);

// Names by which the targets find the figures.
inline constexpr char RawFillName[] = "RawFill";
inline constexpr char FillWithName[] = "FillWith";
inline constexpr char DrawScenePrefix[] = "DrawScene/";
inline constexpr char BarStepName[] = "BarStep";
inline constexpr char ZoomedRawFillName[] = "Zoom4/RawFill";
inline constexpr char ZoomedDrawScenePrefix[] = "Zoom4/DrawScene/";
inline constexpr double ZoomedRatio = 4;
inline constexpr char FoldPrefix[] = "Fold/";
inline constexpr char FoldClosedPrefix[] = "FoldClosed/";

// Every benchmark runs this many times, and the median of the runs stands for
// it: RawFill and the pictures alike, so that a ratio compares figures taken
// the same way, and the worst of many pictures is not merely the one run that
// another process happened to slow down.
inline constexpr int Repetitions = 5;
