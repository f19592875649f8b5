#pragma once

// The benchmarks of the drawing path. Each runs on the one main window
// FormMain, shown offscreen and past its first picture.
void RegisterRawFillBenchmark();
void RegisterFillWithBenchmark();
void RegisterDrawSceneBenchmarks();
void RegisterBarStepBenchmark();

// Names by which the targets find the figures.
inline constexpr char RawFillName[] = "RawFill";
inline constexpr char FillWithName[] = "FillWith";
inline constexpr char DrawScenePrefix[] = "DrawScene/";
inline constexpr char BarStepName[] = "BarStep";

// Every figure that stands for a benchmark with repetitions is the median of
// this many runs.
inline constexpr int Repetitions = 5;
