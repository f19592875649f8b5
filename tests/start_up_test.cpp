#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The viewer's command line and start-up, run as the user runs it: a process
// of the built program with an environment of the test's own.
namespace {

constexpr int FinishTimeoutMs = 10000;
// How long a viewer whose window should open is left running before it counts
// as started; it would have refused its arguments or its display by then.
constexpr int RunningCheckMs = 1500;

struct TOutcome {
  int ExitCode = -1;
  QString Stdout;
  QStringList StderrLines;
};

// No display, no platform chosen: what the viewer sees on a console.
QProcessEnvironment ConsoleEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(QString::fromLatin1(name));
  return environment;
}

// Our own lines on stderr; the toolkit may add notes of its own
// ("QStandardPaths: …"), which are not the viewer's to judge.
QStringList ViewerLines(const QByteArray &stderrBytes) {
  QStringList lines;
  for (const QString &line : QString::fromLocal8Bit(stderrBytes).split(u'\n', Qt::SkipEmptyParts))
    if (line.startsWith(QStringLiteral("vorlane: "))) lines << line;
  return lines;
}

void Start(QProcess &process, const QStringList &arguments,
           const QProcessEnvironment &environment) {
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VORLANE_PATH), arguments);
  ASSERT_TRUE(process.waitForStarted());
}

TOutcome RunToEnd(const QStringList &arguments,
                  const QProcessEnvironment &environment = ConsoleEnvironment()) {
  QProcess process;
  Start(process, arguments, environment);
  EXPECT_TRUE(process.waitForFinished(FinishTimeoutMs)) << "the viewer did not end";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the viewer crashed";
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          ViewerLines(process.readAllStandardError())};
}

// Starts a viewer that should open its window, waits for a line it should
// say (a cold font cache and the sanitizers make that slow), checks that it
// is still running a while later, and ends it.
TOutcome RunAWhile(const QStringList &arguments, const QProcessEnvironment &environment,
                   const QString &awaitedLine = {}) {
  QProcess process;
  Start(process, arguments, environment);
  QByteArray stderrBytes;
  const auto said = [&] {
    stderrBytes += process.readAllStandardError();
    return ViewerLines(stderrBytes).join(u'\n').contains(awaitedLine);
  };
  if (!awaitedLine.isEmpty()) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return said() || process.state() == QProcess::NotRunning; },
                                FinishTimeoutMs));
  }
  const bool ended = process.waitForFinished(RunningCheckMs);
  stderrBytes += process.readAllStandardError();
  EXPECT_FALSE(ended) << "the viewer ended with " << process.exitCode() << ": "
                      << stderrBytes.toStdString();
  if (!ended) {
    process.terminate();
    if (!process.waitForFinished(FinishTimeoutMs)) process.kill();
    process.waitForFinished(FinishTimeoutMs);
  }
  stderrBytes += process.readAllStandardError();
  return {-1, {}, ViewerLines(stderrBytes)};
}

struct TRefusalCase {
  const char *Name;
  QStringList Arguments;
  const char *Said;  // what the one line on stderr mentions
};

class RefusedArguments : public testing::TestWithParam<TRefusalCase> {};

TEST_P(RefusedArguments, OneLineAndStatus2) {
  const TOutcome outcome = RunToEnd(GetParam().Arguments);
  EXPECT_EQ(outcome.ExitCode, 2);
  EXPECT_TRUE(outcome.Stdout.isEmpty());
  ASSERT_EQ(outcome.StderrLines.size(), 1) << outcome.StderrLines.join(u'\n').toStdString();
  EXPECT_TRUE(outcome.StderrLines[0].contains(QLatin1String(GetParam().Said)))
      << outcome.StderrLines[0].toStdString();
  EXPECT_TRUE(outcome.StderrLines[0].contains(QStringLiteral("--help")));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedArguments,
    testing::Values(
        TRefusalCase{"UnknownLongOption", {QStringLiteral("--bogus")}, "bogus"},
        TRefusalCase{"UnknownShortOption", {QStringLiteral("-x")}, "'x'"},
        TRefusalCase{"Argument", {QStringLiteral("picture.png")}, "picture.png"},
        TRefusalCase{"ToolkitOptionWithoutValue", {QStringLiteral("-platform")}, "platform"},
        // The toolkit would pass over these without a word.
        TRefusalCase{"ToolkitOptionWithEquals",
                     {QStringLiteral("--platform=offscreen")},
                     "'--platform=offscreen'"},
        TRefusalCase{"SingleDashToolkitOptionWithEquals",
                     {QStringLiteral("-style=fusion")},
                     "as in -style fusion"},
        TRefusalCase{"ControlCharacters", {QStringLiteral("a\n\x1b[31mb")}, "'a\\n\\e[31mb'"},
        TRefusalCase{"UnknownLanguage", {QStringLiteral("--lang"), QStringLiteral("fr")}, "'fr'"},
        TRefusalCase{"LanguageMissing", {QStringLiteral("--lang")}, "lang"},
        TRefusalCase{"LanguageWithControlCharacters",
                     {QStringLiteral("--lang=e\n\x1b[31mn")},
                     "'e\\n\\e[31mn'"},
        TRefusalCase{
            "HelpAmongUnknown", {QStringLiteral("--help"), QStringLiteral("--bogus")}, "bogus"}),
    [](const testing::TestParamInfo<TRefusalCase> &info) { return info.param.Name; });

TEST(CommandLine, HelpNeedsNoDisplay) {
  for (const char *option : {"--help", "-h"}) {
    const TOutcome outcome = RunToEnd({QString::fromLatin1(option)});
    EXPECT_EQ(outcome.ExitCode, 0) << option;
    EXPECT_TRUE(outcome.Stdout.startsWith(QStringLiteral("Usage: vorlane [OPTION]...\n")))
        << outcome.Stdout.toStdString();
    EXPECT_TRUE(outcome.Stdout.contains(QStringLiteral("xvfb-run -a vorlane")));
    EXPECT_TRUE(outcome.Stdout.contains(QStringLiteral("-platform")));
    EXPECT_TRUE(outcome.StderrLines.isEmpty());
  }
}

TEST(CommandLine, VersionNeedsNoDisplay) {
  const QRegularExpression versionLine(QStringLiteral("^vorlane \\d+\\.\\d+\\.\\d+\\n$"));
  for (const char *option : {"--version", "-v"}) {
    const TOutcome outcome = RunToEnd({QString::fromLatin1(option)});
    EXPECT_EQ(outcome.ExitCode, 0) << option;
    EXPECT_TRUE(versionLine.match(outcome.Stdout).hasMatch()) << outcome.Stdout.toStdString();
  }
}

struct TNoDisplayCase {
  const char *Name;
  QStringList Arguments;
  std::vector<std::pair<const char *, const char *>> Environment;
  const char *Problem;
};

class NoDisplay : public testing::TestWithParam<TNoDisplayCase> {};

// Instead of the toolkit's abort: one line that says how to run the viewer
// anyway, and status 1.
TEST_P(NoDisplay, OneLineNamingXvfbRunAndStatus1) {
  QProcessEnvironment environment = ConsoleEnvironment();
  for (const auto &[name, value] : GetParam().Environment)
    environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  const TOutcome outcome = RunToEnd(GetParam().Arguments, environment);
  EXPECT_EQ(outcome.ExitCode, 1);
  ASSERT_EQ(outcome.StderrLines.size(), 1) << outcome.StderrLines.join(u'\n').toStdString();
  const QString &line = outcome.StderrLines[0];
  EXPECT_TRUE(line.contains(QLatin1String(GetParam().Problem))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("xvfb-run -a vorlane"))) << line.toStdString();
}

// Display numbers far above any that a test or a desktop uses.
INSTANTIATE_TEST_SUITE_P(
    StartUp, NoDisplay,
    testing::Values(
        TNoDisplayCase{"NothingSet", {}, {}, "DISPLAY is not set"},
        TNoDisplayCase{"XDisplayNotThere", {}, {{"DISPLAY", ":1999"}}, "X display :1999"},
        TNoDisplayCase{"DisplayArgumentNotThere",
                       {QStringLiteral("-display"), QStringLiteral(":1998")},
                       {},
                       "X display :1998"},
        TNoDisplayCase{"WaylandNotThere",
                       {},
                       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wl"}},
                       "Wayland display /nonexistent/wl"},
        TNoDisplayCase{"NoPlatformInTheListReachable",
                       {QStringLiteral("-platform"), QStringLiteral("wayland;xcb")},
                       {{"WAYLAND_DISPLAY", "/nonexistent/wl"}},
                       "Wayland display"}),
    [](const testing::TestParamInfo<TNoDisplayCase> &info) { return info.param.Name; });

// A platform this Qt has no plugin for: one line naming it and those there
// are, and status 1, instead of the toolkit's abort.
TEST(StartUp, UnknownPlatformSaysSoInOneLine) {
  QProcessEnvironment environment = ConsoleEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus"));
  const TOutcome outcome = RunToEnd({}, environment);
  EXPECT_EQ(outcome.ExitCode, 1);
  ASSERT_EQ(outcome.StderrLines.size(), 1) << outcome.StderrLines.join(u'\n').toStdString();
  EXPECT_TRUE(outcome.StderrLines[0].contains(QStringLiteral("no platform 'bogus'")))
      << outcome.StderrLines[0].toStdString();
  EXPECT_TRUE(outcome.StderrLines[0].contains(QStringLiteral("offscreen")));
}

// The toolkit's own options reach the toolkit: without a display, -platform
// offscreen is what lets the window open.
TEST(StartUp, ToolkitOptionsStillWork) {
  for (const QStringList &arguments :
       {QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")},
        QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen"),
                    QStringLiteral("-style"), QStringLiteral("fusion"),
                    QStringLiteral("-reverse")}}) {
    const TOutcome outcome = RunAWhile(arguments, ConsoleEnvironment());
    EXPECT_TRUE(outcome.StderrLines.isEmpty()) << outcome.StderrLines.join(u'\n').toStdString();
  }
}

// A fontconfig setup of the test's own: every installed face but those that
// write Japanese.
QString WriteFontsHidingJapanese(const QTemporaryDir &directory) {
  const QString path = directory.filePath(QStringLiteral("fonts.conf"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
  file.write(
      QStringLiteral("<?xml version=\"1.0\"?>\n"
                     "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                     "<fontconfig>\n"
                     "  <dir>/usr/share/fonts</dir>\n"
                     "  <cachedir>%1</cachedir>\n"
                     "  <selectfont><rejectfont>\n"
                     "    <pattern><patelt name=\"lang\"><string>ja</string></patelt></pattern>\n"
                     "  </rejectfont></selectfont>\n"
                     "</fontconfig>\n")
          .arg(directory.filePath(QStringLiteral("cache")))
          .toUtf8());
  return path;
}

const QStringList Offscreen = {QStringLiteral("-platform"), QStringLiteral("offscreen")};

TEST(StartUp, WithoutAJapaneseFontSaysSoOnceAndStillStarts) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  QProcessEnvironment environment = ConsoleEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), WriteFontsHidingJapanese(directory));
  const TOutcome outcome =
      RunAWhile(Offscreen, environment, QStringLiteral("fonts-ipafont-gothic"));
  ASSERT_EQ(outcome.StderrLines.size(), 1) << outcome.StderrLines.join(u'\n').toStdString();
  EXPECT_TRUE(outcome.StderrLines[0].contains(QStringLiteral("fonts-ipafont-gothic")));
  EXPECT_TRUE(outcome.StderrLines[0].contains(QStringLiteral("Japanese font")));
}

TEST(StartUp, WithAJapaneseFontSaysNothing) {
  const TOutcome outcome = RunAWhile(Offscreen, ConsoleEnvironment());
  EXPECT_TRUE(outcome.StderrLines.isEmpty()) << outcome.StderrLines.join(u'\n').toStdString();
}

}  // namespace
