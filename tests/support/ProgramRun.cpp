/*
 * Runs a program as a child process and gathers its exit code and both outputs. Each entry point
 * sets up and starts its own process, then leaves the waiting and the verdict to one shared
 * function.
 */
#include "support/ProgramRun.h"

#include <QProcess>

namespace {

TProgramRun WaitFor(QProcess &process, int timeoutMs) {
  TProgramRun run;
  const bool finished = process.waitForFinished(timeoutMs);
  // A program that could not be started also comes here. The second wait lets the killed one end
  // before its output is read.
  if (!finished) {
    process.kill();
    process.waitForFinished();
  }
  run.Out = QString::fromUtf8(process.readAllStandardOutput());
  run.Err = QString::fromUtf8(process.readAllStandardError());
  if (finished && process.exitStatus() == QProcess::NormalExit) run.ExitCode = process.exitCode();
  return run;
}

}  // namespace

TProgramRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs) {
  QProcess process;
  process.start(program, arguments);
  return WaitFor(process, timeoutMs);
}

TProgramRun RunProgramIn(const QString &program, const QStringList &arguments, int timeoutMs,
                         const QProcessEnvironment &environment, const QString &workingFolder) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workingFolder);
  process.start(program, arguments);
  return WaitFor(process, timeoutMs);
}
