#pragma once

#include <benchmark/benchmark.h>

#include <memory>

// The reporter that shows the figures as --benchmark_format asks (console,
// json or csv), in colour on a terminal unless --benchmark_color says
// otherwise, as the library's own choice would be.
struct TDisplayReporter {
  std::unique_ptr<benchmark::BenchmarkReporter> Reporter;
  bool IsText;  // the console's text, as opposed to JSON or CSV
};

// Reads the flags without taking them: the library checks them afterwards.
TDisplayReporter ChooseDisplayReporter(int argc, char **argv);
