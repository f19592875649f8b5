#include <QTextStream>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/ProgramIdentity.h"
#include "app/VorlaneU.h"
#include "platform/Application.h"
#include "platform/DisplayCheck.h"
#include "platform/Fonts.h"
#include "platform/RuntimeFolderNotice.h"

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitNoDisplay = 1;
constexpr int ExitBadArguments = 2;

// The Debian package with the Japanese face the window asks for.
const char JapaneseFontPackage[] = "fonts-ipafont-gothic";
// The Debian package with Qt's own Japanese texts.
const char ToolkitTranslationPackage[] = "qt6-translations-l10n";

QStringList CommandLineOf(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void SayOnStderr(const QString &line) {
  QTextStream(stderr) << ProgramName() << ": " << line << Qt::endl;
}

// The window still opens; its texts are empty boxes until a face is installed.
void WarnWithoutJapaneseFont() {
  if (TFonts::JapaneseFaceInstalled()) return;
  SayOnStderr(QStringLiteral("no Japanese font is installed, so the window's texts show as empty "
                             "boxes; install one, e.g. the package %1")
                  .arg(QLatin1String(JapaneseFontPackage)));
}

// Japanese unless asked for English: the locale does not choose. Without
// Qt's Japanese texts the window is Japanese all the same; only the
// toolkit's dialogs are not.
void UseLanguageOfRun(const TCommandLine &commandLine) {
  const TLanguage language = commandLine.Language.value_or(RememberedLanguage());
  if (UseLanguage(language) || language != TLanguage::Japanese) return;
  SayOnStderr(QStringLiteral("Qt's Japanese translation is not installed, so the save and print "
                             "dialogs speak English; install the package %1")
                  .arg(QLatin1String(ToolkitTranslationPackage)));
}

}  // namespace

// Answers --help and --version without a display; otherwise opens the main
// window, once a display is known to be there, and runs until it closes.
int main(int argc, char **argv) {
  const QStringList arguments = CommandLineOf(argc, argv);
  const TCommandLine commandLine = ParseCommandLine(arguments);
  switch (commandLine.Request) {
    case TCommandLine::ShowHelp:
    case TCommandLine::ShowVersion:
      QTextStream(stdout) << commandLine.Text;
      return ExitSuccess;
    case TCommandLine::Refuse:
      SayOnStderr(commandLine.Text + QStringLiteral(" (see --help)"));
      return ExitBadArguments;
    case TCommandLine::OpenWindow:
      break;
  }

  const TDisplayCheck display = CheckDisplay(arguments);
  if (!display.PlatformKnown) {
    SayOnStderr(QStringLiteral("cannot open the window: %1").arg(display.Problem));
    return ExitNoDisplay;
  }
  if (!display.Reachable) {
    SayOnStderr(QStringLiteral("no display to open the window on (%1); run it under a virtual "
                               "one: xvfb-run -a %2")
                    .arg(display.Problem, ProgramName()));
    return ExitNoDisplay;
  }

  HideRuntimeFolderNotice();
  TApplication Application(argc, argv);
  TApplication::setApplicationName(ProgramName());
  TApplication::setApplicationVersion(ProgramVersion());
  TApplication::setDesktopFileName(ProgramDesktopId());
  UseLanguageOfRun(commandLine);
  WarnWithoutJapaneseFont();
  Application.CreateForm(FormMain);
  return Application.Run();
}
