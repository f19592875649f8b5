// vorlane-render: writes the picture that the viewer's window shows for one
// view state to a PNG file, without a display.

#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/VorlaneU.h"
#include "platform/Application.h"
#include "tools/PictureFile.h"
#include "tools/RenderOptions.h"
#include "tools/RenderView.h"

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitNotDrawn = 1;
constexpr int ExitBadInput = 2;

const char ProgramName[] = "vorlane-render";

int Report(int status, const QString &message) {
  QTextStream(stderr) << ProgramName << ": " << message << Qt::endl;
  return status;
}

// Without a display the window is built offscreen, unless the caller has
// chosen a platform.
void ChooseOffscreenWithoutDisplay() {
  const bool hasDisplay =
      qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!hasDisplay && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

QStringList ArgumentsAfterProgramName(int argc, char **argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Render(TApplication &application, const TRenderOptions &options, TPictureFile &file) {
  application.CreateForm(FormMain);
  TRenderedView view;
  try {
    view = RenderView(*FormMain, options);
  } catch (const std::exception &error) {
    return Report(ExitNotDrawn, QStringLiteral("drawing failed: %1").arg(error.what()));
  }
  if (view.Picture.isNull()) return Report(ExitNotDrawn, view.ErrorMessage);

  if (!file.Commit(view.Picture)) return Report(ExitBadInput, file.ErrorMessage());
  return ExitSuccess;
}

}  // namespace

int main(int argc, char **argv) {
  const TParsedArguments parsed = ParseRenderArguments(ArgumentsAfterProgramName(argc, argv));
  if (parsed.Kind == TParsedArguments::Help) {
    QTextStream(stdout) << RenderUsage();
    return ExitSuccess;
  }
  if (parsed.Kind == TParsedArguments::Error)
    return Report(ExitBadInput, parsed.ErrorMessage + QStringLiteral(" (see --help)"));

  // The file is checked before the window exists, so that a wrong name costs
  // no drawing and its message stands alone.
  TPictureFile file(parsed.Options.Output);
  if (!file.Open()) return Report(ExitBadInput, file.ErrorMessage());

  ChooseOffscreenWithoutDisplay();
  TApplication application(argc, argv);
  application.OnException = [](const QString &message) {
    Report(ExitNotDrawn, QStringLiteral("drawing failed: %1").arg(message));
  };
  return Render(application, parsed.Options, file);
}
