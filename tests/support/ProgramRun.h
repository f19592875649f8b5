#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program run to its end by a test: its exit code and its output.
struct TProgramRun {
  int ExitCode = -1;  // -1 when it did not exit of itself
  QString Out;
  QString Err;
};

// Runs the program with the arguments and waits for it at most timeoutMs. A
// run that does not end in time is killed, and one that does not exit of
// itself (a crash, a signal) keeps the exit code -1, so that neither passes
// for a run that succeeded.
TProgramRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs);

// As RunProgram, in the environment and the working folder given.
TProgramRun RunProgramIn(const QString &program, const QStringList &arguments, int timeoutMs,
                         const QProcessEnvironment &environment, const QString &workingFolder);
