#pragma once

#include <QtCore/QTemporaryDir>

// What the benchmarks run in, set before the application starts:
// - settings of their own, in a folder removed at the end, so that a run
//   neither takes the user's remembered zoom for the stored size nor leaves
//   its own zoom behind;
// - on the offscreen platform, a screen of a classroom's projector, large
//   enough for the window zoomed to twice its size at a pixel ratio of 1, as
//   a class sees it.
class TBenchEnvironment {
 public:
  TBenchEnvironment();

  // Whether the settings folder could be made; without it nothing is run.
  bool IsReady() const { return FFolder.isValid(); }

 private:
  bool WriteScreens(const QString &path) const;

  QTemporaryDir FFolder;
};
