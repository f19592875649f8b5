// vorlane-render: writes the picture that the viewer's window shows for one
// view state to a file. It draws with the window's scene alone: no window is
// made, and no display is needed.

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/PictureExport.h"
#include "app/Scene.h"
#include "platform/RuntimeFolderNotice.h"
#include "platform/SafeFile.h"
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

QList<QByteArray> ArgumentBytes(int argc, char **argv) {
  QList<QByteArray> arguments;
  for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
  return arguments;
}

QStringList Decoded(const QList<QByteArray> &arguments) {
  QStringList decoded;
  for (const QByteArray &argument : arguments) decoded << QFile::decodeName(argument);
  return decoded;
}

// The bytes that the command line gave for a value the parser read: a name
// whose bytes the locale cannot decode is written under those very bytes.
// The value is a whole argument, or the end of one after its option's
// name (--output=NAME, -oNAME), which is plain ASCII.
QByteArray ValueBytes(const QString &value, const QList<QByteArray> &arguments) {
  for (auto argument = arguments.crbegin(); argument != arguments.crend(); ++argument) {
    const QString decoded = QFile::decodeName(*argument);
    if (!decoded.endsWith(value)) continue;
    const QString prefix = decoded.left(decoded.size() - value.size());
    if (prefix.isEmpty()) return *argument;
    if (prefix.startsWith(QLatin1Char('-')) && prefix.toLatin1() == prefix.toUtf8())
      return argument->mid(prefix.size());
  }
  return QFile::encodeName(value);
}

// The line that says why the picture could not be encoded.
QString NotEncoded(TPictureFormat format, const QString &reason) {
  if (format == TPictureFormat::Png) return QStringLiteral("cannot encode the PNG: %1").arg(reason);
  return QStringLiteral("cannot write the picture: %1").arg(reason);
}

int Render(const TRenderOptions &options, TSafeFile &file) {
  TScene scene;
  TPictureSaveResult saved;
  try {
    if (const std::optional<QString> problem = RenderView(scene, options))
      return Report(ExitNotDrawn, *problem);
    saved = SavePicture(scene, {options.Format, options.Background}, file);
  } catch (const std::exception &error) {
    return Report(ExitNotDrawn, QStringLiteral("drawing failed: %1").arg(error.what()));
  }
  switch (saved.Step) {
    case TPictureSaveResult::Saved:
      return ExitSuccess;
    case TPictureSaveResult::NotEncoded:
      return Report(ExitNotDrawn, NotEncoded(options.Format, saved.Reason));
    case TPictureSaveResult::NotStored:
      return Report(ExitBadInput, saved.Reason);
  }
  return ExitNotDrawn;
}

}  // namespace

int main(int argc, char **argv) {
  const QList<QByteArray> arguments = ArgumentBytes(argc, argv);
  const TParsedArguments parsed = ParseRenderArguments(Decoded(arguments));
  switch (parsed.Kind) {
    case TParsedArguments::Help:
      QTextStream(stdout) << RenderUsage();
      return ExitSuccess;
    case TParsedArguments::Version:
      QTextStream(stdout) << RenderVersion();
      return ExitSuccess;
    case TParsedArguments::Error:
      return Report(ExitBadInput, parsed.ErrorMessage + QStringLiteral(" (see --help)"));
    case TParsedArguments::Render:
      break;
  }

  // The file is checked before anything is drawn, so that a wrong name costs
  // no drawing and its message stands alone.
  TSafeFile file(ValueBytes(parsed.Options.Output, arguments));
  if (!file.Open()) return Report(ExitBadInput, file.ErrorMessage());

  // The painters of the vector formats need the application's fonts and
  // colours; the platform without a screen gives them, whatever display is
  // set, since nothing is shown.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  HideRuntimeFolderNotice();
  QGuiApplication application(argc, argv);
  return Render(parsed.Options, file);
}
