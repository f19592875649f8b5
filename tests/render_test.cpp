#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/CheckListBox.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "tools/RenderOptions.h"

namespace {

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
const QString GoldenFolder = QStringLiteral(VORLANE_GOLDEN_DIR);
const QString GoldenStatesFile = GoldenFolder + QStringLiteral("/states.txt");
// Where a golden test that fails leaves the new picture and the difference.
const QString FailureFolder = QStringLiteral("golden-failures");

constexpr int ProcessTimeoutMs = 120000;
constexpr int BadInputStatus = 2;
// Bytes 24 and 25 of a PNG file: the bit depth and the colour type of its
// header chunk; colour type 2 is RGB without alpha.
constexpr int PngBitDepthOffset = 24;
constexpr int PngColourTypeOffset = 25;
constexpr char PngBitsPerChannel = 8;
constexpr char PngColourTypeRgb = 2;

const QRgb Background = qRgb(192, 255, 255);

struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs the built program as a user would, without a display and without a
// chosen platform, so that it has to pick the offscreen one itself.
TRun RunRender(const QStringList &arguments, const QString &workingFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workingFolder);
  process.start(RenderProgram, arguments);
  TRun run;
  if (!process.waitForFinished(ProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    run.Err = QStringLiteral("did not finish normally");
    return run;
  }
  run.ExitCode = process.exitCode();
  run.Out = QString::fromUtf8(process.readAllStandardOutput());
  run.Err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

QImage LoadRgb(const QString &fileName) {
  return QImage(fileName).convertToFormat(QImage::Format_RGB888);
}

QStringList Entries(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The window as the user has it: the stored size, the surface created by the
// creation timer's own tick, then the controls set and their handlers run,
// deliberately in another order than vorlane-render uses.
QImage ViewerSurface(const TRenderOptions &state) {
  TFormMain form;
  harness::ShowAndAwaitFirstPicture(form);

  form.TrackBarKdo->SetPosition(state.Longitude);
  form.TrackBarIdoChange(form.TrackBarKdo);
  form.TrackBarIdo->SetPosition(state.Latitude);
  form.TrackBarIdoChange(form.TrackBarIdo);
  form.RadioGroupOption->SetItemIndex(state.Option);
  form.CheckListBoxDrawClick(form.RadioGroupOption);
  form.CheckListBoxDraw->SetChecked(0, state.BodyEdges || form.CheckListBoxDraw->Checked(0));
  form.CheckListBoxDraw->SetChecked(1, state.PaintCommon);
  form.CheckListBoxDrawClick(form.CheckListBoxDraw);
  form.RadioGroupN->SetItemIndex(state.Solid - 1);
  form.RadioGroupNClick(form.RadioGroupN);
  return form.Image()->Bitmap().convertToFormat(QImage::Format_RGB888);
}

int FigurePixels(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != Background;
  return count;
}

class RenderProcess : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FFolder.isValid()); }

  QString Path(const QString &name) const { return FFolder.filePath(name); }
  TRun Run(const QStringList &arguments) const { return RunRender(arguments, FFolder.path()); }

  QTemporaryDir FFolder;
};

TEST_F(RenderProcess, HelpGoesToStandardOutput) {
  const TRun run = Run({QStringLiteral("--help")});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.startsWith(QLatin1String("Usage: vorlane-render"))) << run.Out.toStdString();
  EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

TEST_F(RenderProcess, WritesTheSurfaceAsA24BitPngAndNothingElse) {
  const TRun run = Run({QStringLiteral("-o"), QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // Qt may warn about the environment (no runtime folder, say); the program
  // itself has nothing to say when all went well.
  EXPECT_FALSE(run.Err.contains(QLatin1String("vorlane-render"))) << run.Err.toStdString();
  EXPECT_EQ(Entries(FFolder.path()), QStringList{QStringLiteral("out.png")});

  QFile file(Path(QStringLiteral("out.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GT(bytes.size(), PngColourTypeOffset);
  EXPECT_EQ(bytes[PngBitDepthOffset], PngBitsPerChannel);
  EXPECT_EQ(bytes[PngColourTypeOffset], PngColourTypeRgb);

  const QImage picture = LoadRgb(file.fileName());
  ASSERT_EQ(picture.size(), QSize(681, 509));
  EXPECT_EQ(picture.pixel(0, 0), Background);
}

TEST_F(RenderProcess, ReplacesAnExistingFileWhole) {
  QFile old(Path(QStringLiteral("out.png")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("not a picture, and longer than nothing");
  old.close();

  const TRun run = Run({QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("-o"),
                        QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(LoadRgb(old.fileName()).size(), QSize(64, 48));
  EXPECT_EQ(Entries(FFolder.path()), QStringList{QStringLiteral("out.png")});
}

struct TBadRun {
  const char *Arguments;
  // A piece of the one line on stderr that names the problem.
  const char *Names;
};

void PrintTo(const TBadRun &run, std::ostream *out) {
  *out << '"' << run.Arguments << '"';
}

class RenderBadInput : public RenderProcess, public testing::WithParamInterface<TBadRun> {};

TEST_P(RenderBadInput, ExitsWithStatus2OneLineAndNoFile) {
  // A folder named like a picture, and a file where a folder is expected.
  ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("folder.png")));
  QFile plain(Path(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QStringList before = Entries(FFolder.path());

  const QStringList arguments =
      QString::fromUtf8(GetParam().Arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const TRun run = Run(arguments);
  EXPECT_EQ(run.ExitCode, BadInputStatus) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.startsWith(QLatin1String("vorlane-render: "))) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains(QString::fromUtf8(GetParam().Names))) << run.Err.toStdString();
  EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty());
  EXPECT_EQ(Entries(FFolder.path()), before);
  EXPECT_TRUE(QDir(Path(QStringLiteral("folder.png"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RenderBadInput,
    testing::Values(
        TBadRun{"", "no output file"}, TBadRun{"--frobnicate -o out.png", "--frobnicate"},
        TBadRun{"--solid 6 -o out.png", "--solid"}, TBadRun{"--option five -o out.png", "--option"},
        TBadRun{"--latitude north -o out.png", "--latitude"},
        TBadRun{"--longitude 181 -o out.png", "--longitude"},
        TBadRun{"--size 10x10 -o out.png", "--size"}, TBadRun{"--size 640 -o out.png", "--size"},
        TBadRun{"-o out.gif", "out.gif"}, TBadRun{"-o missing/out.png", "does not exist"},
        TBadRun{"-o plain/out.png", "does not exist"}, TBadRun{"-o folder.png", "is a folder"},
        // Nobody may create files in /proc, not even the superuser.
        TBadRun{"-o /proc/out.png", "cannot write"}));

struct TViewState {
  const char *Name;
  TRenderOptions State;
};

TRenderOptions State(int solid, int option, bool bodyEdges, bool paintCommon, int latitude,
                     int longitude) {
  TRenderOptions state;
  state.Solid = solid;
  state.Option = option;
  state.BodyEdges = bodyEdges;
  state.PaintCommon = paintCommon;
  state.Latitude = latitude;
  state.Longitude = longitude;
  return state;
}

QStringList ArgumentsFor(const TRenderOptions &state, const QString &output) {
  QStringList arguments = {
      QStringLiteral("--solid"),     QString::number(state.Solid),
      QStringLiteral("--option"),    QString::number(state.Option),
      QStringLiteral("--latitude"),  QString::number(state.Latitude),
      QStringLiteral("--longitude"), QString::number(state.Longitude),
      QStringLiteral("-o"),          output,
  };
  if (state.BodyEdges) arguments << QStringLiteral("--body-edges");
  if (!state.PaintCommon) arguments << QStringLiteral("--no-paint-common");
  return arguments;
}

void PrintTo(const TViewState &state, std::ostream *out) {
  *out << state.Name;
}

class RenderMatchesViewer : public RenderProcess, public testing::WithParamInterface<TViewState> {};

TEST_P(RenderMatchesViewer, PixelForPixel) {
  const TRenderOptions &state = GetParam().State;
  const TRun run = Run(ArgumentsFor(state, QStringLiteral("out.png")));
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage rendered = LoadRgb(Path(QStringLiteral("out.png")));

  const QImage viewer = ViewerSurface(state);
  ASSERT_FALSE(viewer.isNull()) << "the window created no surface";
  ASSERT_EQ(rendered.size(), viewer.size());
  EXPECT_TRUE(rendered == viewer);
  EXPECT_GT(FigurePixels(viewer), 0) << "both pictures are blank";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RenderMatchesViewer,
    testing::Values(TViewState{"FirstPicture", State(5, 3, false, true, -15, 75)},
                    TViewState{"TetrahedronBodyFromAbove", State(1, 0, false, true, -90, -180)},
                    TViewState{"DodecahedronDualFromBelow", State(4, 1, true, false, 90, 180)},
                    TViewState{"HexahedronMidpoint", State(2, 2, false, true, 33, -120)}),
    [](const testing::TestParamInfo<TViewState> &info) { return std::string(info.param.Name); });

// The scale is fixed in pixels and the origin is the surface's centre, so
// a larger surface shows the very same figure, only with more background
// around it. (Hatched faces are left out: the hatch pattern is anchored at
// the bitmap's corner, so it lies differently under a shifted figure, as it
// would in the window.)
TEST_F(RenderProcess, LargePictureHoldsTheSameFigureAtItsCentre) {
  const TRenderOptions defaults;
  const QSize large(4000, 3000);
  const QStringList state = {QStringLiteral("--body-edges"), QStringLiteral("--no-paint-common")};
  const TRun small = Run(state + QStringList{QStringLiteral("-o"), QStringLiteral("small.png")});
  ASSERT_EQ(small.ExitCode, 0) << small.Err.toStdString();
  const TRun big = Run(state + QStringList{QStringLiteral("--size"), QStringLiteral("4000x3000"),
                                           QStringLiteral("-o"), QStringLiteral("large.png")});
  ASSERT_EQ(big.ExitCode, 0) << big.Err.toStdString();

  const QImage window = LoadRgb(Path(QStringLiteral("small.png")));
  const QImage picture = LoadRgb(Path(QStringLiteral("large.png")));
  ASSERT_EQ(picture.size(), large);
  ASSERT_EQ(window.size(), defaults.Size);
  const QPoint shift(large.width() / 2 - defaults.Size.width() / 2,
                     large.height() / 2 - defaults.Size.height() / 2);
  EXPECT_TRUE(picture.copy(QRect(shift, defaults.Size)) == window);
  EXPECT_GT(FigurePixels(window), 0);
  EXPECT_EQ(FigurePixels(picture), FigurePixels(window)) << "figure pixels outside the middle";
}

TEST_F(RenderProcess, SmallestPicture) {
  const TRun run = Run({QStringLiteral("--size"), QStringLiteral("16x16"), QStringLiteral("-o"),
                        QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(LoadRgb(Path(QStringLiteral("out.png"))).size(), QSize(16, 16));
}

// One golden picture: its name and the arguments that draw it.
struct TGolden {
  std::string Name;
  QStringList Arguments;
};

std::vector<TGolden> ReadGoldenStates() {
  std::vector<TGolden> states;
  QFile file(GoldenStatesFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return states;
  QTextStream lines(&file);
  while (!lines.atEnd()) {
    const QString line = lines.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = words.takeFirst();
    states.push_back({name.toStdString(), words});
  }
  return states;
}

// Unchanged pixels faded, changed ones in full magenta.
QImage Difference(const QImage &expected, const QImage &actual) {
  constexpr int FadeNumerator = 1;
  constexpr int FadeDenominator = 4;
  constexpr int White = 255;
  const QRgb changed = qRgb(255, 0, 255);
  QImage difference(expected.size(), QImage::Format_RGB888);
  const auto fade = [](int channel) {
    return White - (White - channel) * FadeNumerator / FadeDenominator;
  };
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb was = expected.pixel(x, y);
      difference.setPixel(x, y,
                          was == actual.pixel(x, y)
                              ? qRgb(fade(qRed(was)), fade(qGreen(was)), fade(qBlue(was)))
                              : changed);
    }
  }
  return difference;
}

int DifferingPixels(const QImage &expected, const QImage &actual) {
  int count = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) count += expected.pixel(x, y) != actual.pixel(x, y);
  return count;
}

void PrintTo(const TGolden &golden, std::ostream *out) {
  *out << golden.Name;
}

class GoldenPicture : public RenderProcess, public testing::WithParamInterface<TGolden> {};

TEST_P(GoldenPicture, IsUnchanged) {
  const QString name = QString::fromStdString(GetParam().Name);
  const TRun run = Run(GetParam().Arguments + QStringList{QStringLiteral("-o"), name + ".png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage actual = LoadRgb(Path(name + ".png"));
  const QImage expected = LoadRgb(GoldenFolder + '/' + name + ".png");
  ASSERT_FALSE(expected.isNull()) << "no golden picture " << name.toStdString()
                                  << ".png; tools/update-golden draws it";
  const QString actualFile = QDir(FailureFolder).absoluteFilePath(name + ".actual.png");
  const QString differenceFile = QDir(FailureFolder).absoluteFilePath(name + ".diff.png");
  if (actual == expected) {
    // Pictures of an earlier failure would only mislead now.
    QFile::remove(actualFile);
    QFile::remove(differenceFile);
    return;
  }

  QDir().mkpath(FailureFolder);
  actual.save(actualFile);
  if (actual.size() != expected.size()) {
    FAIL() << name.toStdString() << " is " << actual.width() << "x" << actual.height()
           << " instead of " << expected.width() << "x" << expected.height()
           << "; new picture: " << actualFile.toStdString();
  }
  Difference(expected, actual).save(differenceFile);
  FAIL() << name.toStdString() << ": " << DifferingPixels(expected, actual)
         << " pixels differ from the golden picture.\n  new picture: " << actualFile.toStdString()
         << "\n  difference (changed pixels magenta): " << differenceFile.toStdString()
         << "\n  If the change is intended, run tools/update-golden and commit.";
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenPicture, testing::ValuesIn(ReadGoldenStates()),
                         [](const testing::TestParamInfo<TGolden> &info) {
                           std::string name = info.param.Name;
                           for (char &c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The golden set is worth only what it covers: every solid and option, both
// checks in both states and both bars at both ends.
TEST(GoldenStates, CoverEveryControlAndBothEndsOfTheBars) {
  const std::vector<TGolden> states = ReadGoldenStates();
  ASSERT_FALSE(states.empty()) << "cannot read " << GoldenStatesFile.toStdString();
  std::set<int> solids, options, latitudes, longitudes;
  std::set<bool> bodyEdges, paintCommon;
  for (const TGolden &golden : states) {
    const TParsedArguments parsed =
        ParseRenderArguments(golden.Arguments + QStringList{"-o", "x.png"});
    ASSERT_EQ(parsed.Kind, TParsedArguments::Render)
        << golden.Name << ": " << parsed.ErrorMessage.toStdString();
    const TRenderOptions &o = parsed.Options;
    solids.insert(o.Solid);
    options.insert(o.Option);
    bodyEdges.insert(o.BodyEdges || o.Option == 0);
    paintCommon.insert(o.PaintCommon);
    latitudes.insert(o.Latitude);
    longitudes.insert(o.Longitude);
  }
  EXPECT_EQ(solids, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(options, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(bodyEdges, (std::set<bool>{false, true}));
  EXPECT_EQ(paintCommon, (std::set<bool>{false, true}));
  for (int end : {MinLatitude, MaxLatitude}) EXPECT_TRUE(latitudes.count(end)) << end;
  for (int end : {MinLongitude, MaxLongitude}) EXPECT_TRUE(longitudes.count(end)) << end;
}

}  // namespace
