#include "support/ProgramRun.h"

#include <QProcess>

TProgramRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs) {
  QProcess process;
  process.start(program, arguments);
  TProgramRun run;
  const bool finished = process.waitForFinished(timeoutMs);
  if (!finished) {
    process.kill();
    process.waitForFinished();
  }
  run.Out = QString::fromUtf8(process.readAllStandardOutput());
  run.Err = QString::fromUtf8(process.readAllStandardError());
  if (finished && process.exitStatus() == QProcess::NormalExit) run.ExitCode = process.exitCode();
  return run;
}
