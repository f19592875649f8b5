#pragma once

#include <QByteArray>

// While one of these lives, SIGINT, SIGTERM and SIGHUP first remove the
// named file and then do what they did before (end the process, as a rule):
// an interrupted writer leaves no temporary file. One file at a time; the
// name is copied to storage that the signal handler may read.
class TRemoveOnSignal {
 public:
  explicit TRemoveOnSignal(const QByteArray &path);
  ~TRemoveOnSignal();
  TRemoveOnSignal(const TRemoveOnSignal &) = delete;
  TRemoveOnSignal &operator=(const TRemoveOnSignal &) = delete;

 private:
  bool FArmed = false;
};
