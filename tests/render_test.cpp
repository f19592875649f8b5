/*
 * Runs the built vorlane-render as a process of its own and judges what it leaves behind: exit
 * status, both output streams, the files in its folder and their pixels. Pictures are held against
 * three references: the surface of the real window, built in this process and set to the same
 * state; golden pictures kept on disk; and, for SVG and PDF, the PNG of the same arguments. The
 * process tests share a fixture that gives each test a temporary folder, used as the program's
 * working folder, so relative output names land there. Refused runs must leave that folder as it
 * was.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramIdentity.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "support/ProgramRun.h"
#include "support/VectorRaster.h"
#include "tools/RenderOptions.h"

namespace {

// The program and the golden folder come in as macros from the build, so the tests do not depend
// on the folder they are started in to find them.
const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
const QString GoldenFolder = QStringLiteral(VORLANE_GOLDEN_DIR);
const QString GoldenStatesFile = GoldenFolder + QStringLiteral("/states.txt");
// Where a golden test that fails leaves the new picture and the difference.
const QString FailureFolder = QStringLiteral("golden-failures");

// Two minutes, for a run of the program as well as for ImageMagick's convert.
constexpr int ProcessTimeoutMs = 120000;
constexpr int BadInputStatus = 2;
// Bytes 24 and 25 of a PNG file: the bit depth and the colour type of its
// header chunk; colour type 3 is a palette of up to 2^8 colours.
constexpr int PngBitDepthOffset = 24;
constexpr int PngColourTypeOffset = 25;
constexpr char PngBitsPerIndex = 8;
constexpr char PngColourTypePalette = 3;

// The stored background colour, opaque. Pixels of an RGB888 image also read back with full alpha,
// so the two can be compared directly as QRgb values.
const QRgb Background = qRgb(192, 255, 255);

using TRun = TProgramRun;

// Runs the built program as a user would, without a display and without a
// chosen platform, so that it has to pick the offscreen one itself; a
// display may be named in display. program may be a shell that runs it.
TRun RunRender(const QStringList &arguments, const QString &workingFolder,
               const QString &display = {}, const QString &program = RenderProgram) {
  // Starts from the caller's environment and takes away what would lead Qt to a desktop session or
  // a preset platform; otherwise the outcome would depend on where the tests are run.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  // Put in after the removal above, so the child sees the display named by the test and never the
  // one of the session.
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  return RunProgramIn(program, arguments, ProcessTimeoutMs, environment, workingFolder);
}

// Brings palette, RGB and alpha pictures to one format, because QImage's == does not match
// pictures of different formats. A file that is missing or cannot be decoded gives a null image,
// which callers notice by its size. Alpha is lost, so tests about transparency load the file
// themselves.
QImage LoadRgb(const QString &fileName) {
  return QImage(fileName).convertToFormat(QImage::Format_RGB888);
}

// Hidden entries are included, so a temporary file with a leading dot is noticed, and the list is
// sorted by name, so it can be compared with a literal list.
QStringList Entries(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The window as the user has it: the stored size, the surface created by the
// creation timer's own tick (then at the zoom's pixel ratio, as on a screen of
// that ratio), then the controls set and their handlers run, deliberately in
// another order than vorlane-render uses.
QImage ViewerSurface(const TRenderOptions &state) {
  TFormMain form;
  // Has to come first: the surface that the handlers below draw on is created during this call.
  harness::ShowAndAwaitFirstPicture(form);
  // Set before the handlers run, so that they draw at the zoomed ratio; at zoom 2 the surface of
  // 681x509 measures 1362x1018 pixels.
  form.Image()->SetResolution(state.Zoom);

  const TControlChoices &view = state.View;
  form.TrackBarKdo->SetPosition(view.Longitude);
  // One handler serves both bars and is told by its argument which of them moved.
  form.TrackBarIdoChange(form.TrackBarKdo);
  form.TrackBarIdo->SetPosition(view.Latitude);
  form.TrackBarIdoChange(form.TrackBarIdo);
  form.RadioGroupOption->SetItemIndex(view.OptionItem);
  form.CheckListBoxDrawClick(form.RadioGroupOption);
  // An entry 0 that is already checked stays checked even if the state has BodyEdges false, as
  // with option 0 in TetrahedronBodyFromAbove. The coverage test for the golden states counts
  // option 0 as showing the body edges for the same reason. Hence the option's handler must run
  // before this line.
  form.CheckListBoxDraw->SetChecked(0, view.BodyEdges || form.CheckListBoxDraw->Checked(0));
  form.CheckListBoxDraw->SetChecked(1, view.PaintCommon);
  form.CheckListBoxDrawClick(form.CheckListBoxDraw);
  form.RadioGroupN->SetItemIndex(view.SolidItem);
  form.RadioGroupNClick(form.RadioGroupN);
  // The same format as LoadRgb gives, so the result can be compared with a loaded picture by ==.
  return SharedImage(*form.Image()).convertToFormat(QImage::Format_RGB888);
}

// Counts what is not stored background, which makes sense just for pictures drawn without
// --background. Tests use it to make sure that two equal pictures are not merely both blank; a
// null image gives 0.
int FigurePixels(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != Background;
  return count;
}

class RenderProcess : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works in a folder that
  // could not be made.
  void SetUp() override { ASSERT_TRUE(FFolder.isValid()); }

  QString Path(const QString &name) const { return FFolder.filePath(name); }
  TRun Run(const QStringList &arguments) const { return RunRender(arguments, FFolder.path()); }

  // Made anew for each test, as GoogleTest builds a fixture per test, and deleted with its
  // contents when the fixture is destroyed.
  QTemporaryDir FFolder;
};

TEST_F(RenderProcess, HelpGoesToStandardOutput) {
  const TRun run = Run({QStringLiteral("--help")});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.startsWith(QLatin1String("Usage: vorlane-render"))) << run.Out.toStdString();
  // Nothing at all may be on stderr here, not even a warning from Qt, which the picture runs below
  // tolerate.
  EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

// The picture's few colours make a palette PNG, which ImageMagick, not the
// toolkit that wrote it, decodes to the window's own surface.
TEST_F(RenderProcess, WritesTheSurfaceAsAPalettePngAndNothingElse) {
  const TRun run = Run({QStringLiteral("-o"), QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // Qt may warn about the environment (no runtime folder, say); the program
  // itself has nothing to say when all went well.
  EXPECT_FALSE(run.Err.contains(QLatin1String("vorlane-render"))) << run.Err.toStdString();
  // Also shows that no temporary file used while writing stays behind.
  EXPECT_EQ(Entries(FFolder.path()), QStringList{QStringLiteral("out.png")});

  QFile file(Path(QStringLiteral("out.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Guards the two reads below: an array with more than 25 bytes has valid indices 24 and 25.
  ASSERT_GT(bytes.size(), PngColourTypeOffset);
  EXPECT_EQ(bytes[PngBitDepthOffset], PngBitsPerIndex);
  EXPECT_EQ(bytes[PngColourTypeOffset], PngColourTypePalette);

  const QImage window = ViewerSurface(TRenderOptions{});
  // Pins the reference itself before it is used, so that a window of the wrong size is not
  // mistaken for a fault of the PNG.
  ASSERT_EQ(window.size(), QSize(681, 509));
  QProcess convert;
  // "-depth 8" and "rgb:-" make convert write bare red, green and blue bytes to its output, with
  // no header and no padding: 681·509·3 = 1039887 bytes are expected.
  convert.start(QStringLiteral("convert"), {file.fileName(), QStringLiteral("-depth"),
                                            QStringLiteral("8"), QStringLiteral("rgb:-")});
  // Also false if convert is not installed and so never started.
  ASSERT_TRUE(convert.waitForFinished(ProcessTimeoutMs));
  ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  const QByteArray decoded = convert.readAllStandardOutput();
  // The window's rows without the padding that aligns each to four bytes.
  QByteArray expected;
  // A row has 681·3 = 2043 bytes of pixels but takes 2044 in the QImage. Appending whole scan
  // lines would shift the rows against convert's output by one byte more each time.
  const qsizetype rowBytes = qsizetype{window.width()} * 3;
  for (int y = 0; y < window.height(); ++y)
    expected.append(reinterpret_cast<const char *>(window.constScanLine(y)), rowBytes);
  ASSERT_EQ(decoded.size(), expected.size());
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both arrays, a million bytes each, on
  // a failure.
  EXPECT_TRUE(decoded == expected) << "ImageMagick decodes other pixels than the window shows";
  EXPECT_GT(FigurePixels(window), 0);
}

// The old content is no picture, so a file that decodes to 64x48 afterwards can have come just
// from this run, and nothing but that file may be in the folder.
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

// Arguments split at spaces like the lines in the parser's tests, and a part of the message they
// must lead to.
struct TBadRun {
  const char *Arguments;
  // A piece of the one line on stderr that names the problem.
  const char *Names;
};

// GoogleTest finds this by the type's namespace and uses it to show a failing row by its arguments
// instead of raw bytes.
void PrintTo(const TBadRun &run, std::ostream *out) {
  *out << '"' << run.Arguments << '"';
}

// Joins the temporary folder of RenderProcess with a table row; WithParamInterface is how
// GoogleTest adds a parameter to an existing fixture.
class RenderBadInput : public RenderProcess, public testing::WithParamInterface<TBadRun> {};

TEST_P(RenderBadInput, ExitsWithStatus2OneLineAndNoFile) {
  // A folder named like a picture, and a file where a folder is expected;
  // a FIFO, which must not even be opened (the writer would wait for a
  // reader), and symbolic links to a device, the FIFO, the folder and
  // nothing.
  ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("folder.png")));
  QFile plain(Path(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // mkfifo takes the file system's bytes, not a QString, hence encodeName. A program that opened
  // this FIFO for writing would block until the run's time limit.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.png"))).constData(), 0644), 0);
  // Apart from /dev/null the targets are relative, so the links resolve inside the test's own
  // folder; missing.png is never made.
  for (const auto &[link, target] :
       {std::pair{"device.png", "/dev/null"}, std::pair{"to-fifo.png", "fifo.png"},
        std::pair{"to-folder.png", "folder.png"}, std::pair{"nowhere.png", "missing.png"}})
    ASSERT_TRUE(QFile::link(QString::fromLatin1(target), Path(QString::fromLatin1(link))));
  // Taken after the props are in place, so the comparison after the run shows what the run itself
  // added or removed.
  const QStringList before = Entries(FFolder.path());

  const QStringList arguments =
      QString::fromUtf8(GetParam().Arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const TRun run = Run(arguments);
  EXPECT_EQ(run.ExitCode, BadInputStatus) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.startsWith(QLatin1String("vorlane-render: "))) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains(QString::fromUtf8(GetParam().Names))) << run.Err.toStdString();
  // Counts newlines over the whole of stderr, so a warning from Qt would fail the row too: a
  // refused line has to end without one.
  EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty());
  EXPECT_EQ(Entries(FFolder.path()), before);
  // Looked at separately because Entries does not go into subfolders, and a file written inside
  // folder.png would not show in the list.
  EXPECT_TRUE(QDir(Path(QStringLiteral("folder.png"))).isEmpty());
}

// The rows up to "--background nocolour" fail by their arguments alone. From "-o fifo.png" on the
// arguments are valid and the place to write to is refused, each with its own reason.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderBadInput,
    testing::Values(
        TBadRun{"", "no output file"}, TBadRun{"--frobnicate -o out.png", "--frobnicate"},
        TBadRun{"--solid 6 -o out.png", "--solid"}, TBadRun{"--option five -o out.png", "--option"},
        TBadRun{"--latitude north -o out.png", "--latitude"},
        TBadRun{"--longitude 181 -o out.png", "--longitude"},
        TBadRun{"--size 10x10 -o out.png", "--size"}, TBadRun{"--size 640 -o out.png", "--size"},
        TBadRun{"-o out.gif", "out.gif"}, TBadRun{"--zoom 20 -o out.png", "--zoom"},
        TBadRun{"--fit --zoom 2 -o out.png", "--fit"},
        TBadRun{"--background nocolour -o out.png", "--background"},
        TBadRun{"-o fifo.png", "is a FIFO"},
        TBadRun{"-o device.png", "a symbolic link to a device"},
        TBadRun{"-o to-fifo.png", "a symbolic link to a FIFO"},
        TBadRun{"-o to-folder.png", "a symbolic link to a folder"},
        TBadRun{"-o nowhere.png", "leads nowhere"}, TBadRun{"-o missing/out.png", "does not exist"},
        TBadRun{"-o plain/out.png", "does not exist"}, TBadRun{"-o folder.png", "is a folder"},
        // Nobody may create files in /proc, not even the superuser.
        TBadRun{"-o /proc/out.png", "cannot write"}));

struct TViewState {
  const char *Name;
  TRenderOptions State;
};

// Takes the solid as the command line counts it, from 1, and stores the item from 0: solid 5
// becomes SolidItem 4. Size follows from the zoom as it does in the parser without --size, so at
// zoom 2 it is 1362x1018.
TRenderOptions State(int solid, int option, bool bodyEdges, bool paintCommon, int latitude,
                     int longitude, double zoom = 1) {
  TRenderOptions state;
  state.Zoom = zoom;
  state.Size = StoredSurfaceBounds.size() * zoom;
  state.View = {.SolidItem = solid - 1,
                .OptionItem = option,
                .BodyEdges = bodyEdges,
                .PaintCommon = paintCommon,
                .Latitude = latitude,
                .Longitude = longitude};
  return state;
}

// The way back from a state to a command line, so SolidItem gets its 1 added again. The two flags
// and --zoom are added just where they differ from the defaults. Size and Background are not
// passed on: a state that changes one of them by itself would not reach the program.
QStringList ArgumentsFor(const TRenderOptions &state, const QString &output) {
  QStringList arguments = {
      QStringLiteral("--solid"),     QString::number(state.View.SolidItem + 1),
      QStringLiteral("--option"),    QString::number(state.View.OptionItem),
      QStringLiteral("--latitude"),  QString::number(state.View.Latitude),
      QStringLiteral("--longitude"), QString::number(state.View.Longitude),
      QStringLiteral("-o"),          output,
  };
  if (state.View.BodyEdges) arguments << QStringLiteral("--body-edges");
  if (!state.View.PaintCommon) arguments << QStringLiteral("--no-paint-common");
  if (state.Zoom != 1) arguments << QStringLiteral("--zoom") << QString::number(state.Zoom);
  return arguments;
}

void PrintTo(const TViewState &state, std::ostream *out) {
  *out << state.Name;
}

class RenderMatchesViewer : public RenderProcess, public testing::WithParamInterface<TViewState> {};

// The same state goes two ways, through the program's arguments and PNG file and through the
// window's controls and handlers, and has to meet in equal pixels.
TEST_P(RenderMatchesViewer, PixelForPixel) {
  const TRenderOptions &state = GetParam().State;
  const TRun run = Run(ArgumentsFor(state, QStringLiteral("out.png")));
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage rendered = LoadRgb(Path(QStringLiteral("out.png")));

  const QImage viewer = ViewerSurface(state);
  // Two null images have equal sizes and compare equal, so a missing surface must be caught before
  // the comparison.
  ASSERT_FALSE(viewer.isNull()) << "the window created no surface";
  ASSERT_EQ(rendered.size(), viewer.size());
  EXPECT_TRUE(rendered == viewer);
  EXPECT_GT(FigurePixels(viewer), 0) << "both pictures are blank";
}

// Both ends of both bars appear, and three of the states return at zoom 2. The names become test
// names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderMatchesViewer,
    testing::Values(
        TViewState{"FirstPicture", State(5, 3, false, true, -15, 75)},
        TViewState{"TetrahedronBodyFromAbove", State(1, 0, false, true, -90, -180)},
        TViewState{"DodecahedronDualFromBelow", State(4, 1, true, false, 90, 180)},
        TViewState{"HexahedronMidpoint", State(2, 2, false, true, 33, -120)},
        TViewState{"FirstPictureZoom2", State(5, 3, false, true, -15, 75, 2)},
        TViewState{"TetrahedronBodyFromAboveZoom2", State(1, 0, false, true, -90, -180, 2)},
        TViewState{"DodecahedronDualFromBelowZoom2", State(4, 1, true, false, 90, 180, 2)},
        TViewState{"OctahedronTruncatedZoom2", State(3, 3, true, true, 47, 12, 2)},
        TViewState{"IcosahedronMidpointZoom2", State(5, 2, false, true, -61, -99, 2)}),
    [](const testing::TestParamInfo<TViewState> &info) { return std::string(info.param.Name); });

// The scale is fixed in pixels and the origin is the surface's centre, so
// a larger surface shows the very same figure, only with more background
// around it. (Hatched faces are left out: the hatch pattern is anchored at
// the bitmap's corner, so it lies differently under a shifted figure, as it
// would in the window.)
TEST_F(RenderProcess, LargePictureHoldsTheSameFigureAtItsCentre) {
  const TRenderOptions defaults;
  const QSize large(4000, 3000);
  // Draws the body's edges and leaves out the painting of the common faces, and with it the hatch
  // that would differ.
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
  // Each size is halved by itself in whole pixels, as the centres are: 2000 - 340 = 1660 and 1500
  // - 254 = 1246. Halving the difference of the sizes instead would give 1659 and 1245, one pixel
  // off.
  const QPoint shift(large.width() / 2 - defaults.Size.width() / 2,
                     large.height() / 2 - defaults.Size.height() / 2);
  EXPECT_TRUE(picture.copy(QRect(shift, defaults.Size)) == window);
  EXPECT_GT(FigurePixels(window), 0);
  // The middle already matches, so equal counts mean that no figure pixel lies outside it.
  EXPECT_EQ(FigurePixels(picture), FigurePixels(window)) << "figure pixels outside the middle";
}

// 16 is the lowest side the parser takes; 15 is refused in its tests. Just the size is checked, as
// the scale stays fixed and so small a picture holds no more than a piece of the middle.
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

// Reads one state per line, its name first and then the arguments without -o, which the users of
// the list add themselves. If the file cannot be opened the list is empty and no golden picture
// test exists; the coverage test below turns that into a failure.
std::vector<TGolden> ReadGoldenStates() {
  std::vector<TGolden> states;
  QFile file(GoldenStatesFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return states;
  QTextStream lines(&file);
  while (!lines.atEnd()) {
    const QString line = lines.readLine().trimmed();
    // After this line the text has at least one word, which takeFirst below needs.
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
  // Keeps a quarter of the distance from white, in whole numbers: channel 0 becomes 255 - 63 = 192
  // and 192 becomes 255 - 15 = 240. No faded channel falls below 192, so full magenta with its
  // green of 0 stands out.
  const auto fade = [](int channel) {
    return White - (White - channel) * FadeNumerator / FadeDenominator;
  };
  // Walks the size of expected and reads actual at the same places, so both must have equal sizes;
  // the golden test checks that before it calls this.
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

// Needs pictures of equal size, as Difference does.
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
  // The picture is first written to the temporary folder; it is copied to the failure folder just
  // when it differs.
  const TRun run = Run(GetParam().Arguments + QStringList{QStringLiteral("-o"), name + ".png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage actual = LoadRgb(Path(name + ".png"));
  const QImage expected = LoadRgb(GoldenFolder + '/' + name + ".png");
  // Tells a golden picture that is missing from one that differs, before any comparison.
  ASSERT_FALSE(expected.isNull()) << "no golden picture " << name.toStdString()
                                  << ".png; tools/update-golden draws it";
  // FailureFolder is relative to the folder the tests are started in, not to the temporary one, so
  // the pictures outlive the test. The absolute path is what the failure message shows.
  const QString actualFile = QDir(FailureFolder).absoluteFilePath(name + ".actual.png");
  const QString differenceFile = QDir(FailureFolder).absoluteFilePath(name + ".diff.png");
  if (actual == expected) {
    // Pictures of an earlier failure would only mislead now.
    QFile::remove(actualFile);
    QFile::remove(differenceFile);
    return;
  }

  // Succeeds as well if the folder is already there from an earlier failure.
  QDir().mkpath(FailureFolder);
  actual.save(actualFile);
  // Pictures of different sizes cannot be compared pixel by pixel. FAIL returns from the test, so
  // Difference and DifferingPixels below are not reached in this case.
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
                           // GoogleTest takes just letters, digits and underscores in a test name,
                           // so other characters become underscores. Names in the states file must
                           // still differ after that: "a-b" and "a_b" would clash.
                           std::string name = info.param.Name;
                           // The cast matters for bytes above 127, since std::isalnum is undefined
                           // for negative values.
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
    // The parser refuses a line without an output file, so one is added; nothing is drawn or
    // written here.
    const TParsedArguments parsed =
        ParseRenderArguments(golden.Arguments + QStringList{"-o", "x.png"});
    ASSERT_EQ(parsed.Kind, TParsedArguments::Render)
        << golden.Name << ": " << parsed.ErrorMessage.toStdString();
    const TControlChoices &o = parsed.Options.View;
    // Counted from 1 again, so that a failure lists the solids by the numbers the states file
    // uses.
    solids.insert(o.SolidItem + 1);
    options.insert(o.OptionItem);
    // Option 0 counts as showing the body edges, with or without --body-edges. The value false
    // therefore needs a state with another option and without that flag.
    bodyEdges.insert(o.BodyEdges || o.OptionItem == 0);
    paintCommon.insert(o.PaintCommon);
    latitudes.insert(o.Latitude);
    longitudes.insert(o.Longitude);
  }
  EXPECT_EQ(solids, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(options, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(bodyEdges, (std::set<bool>{false, true}));
  EXPECT_EQ(paintCommon, (std::set<bool>{false, true}));
  // The ends come from the constants of the options' header, so a changed range asks for new
  // golden states.
  for (int end : {MinLatitude, MaxLatitude}) EXPECT_TRUE(latitudes.count(end)) << end;
  for (int end : {MinLongitude, MaxLongitude}) EXPECT_TRUE(longitudes.count(end)) << end;
}

// The program's own lines on stderr; Qt may add warnings about the
// environment once the window exists (no runtime folder, say).
qsizetype OwnLines(const QString &err) {
  return err.count(QLatin1String("vorlane-render: "));
}

// Checks the version through the real program, with its output stream and exit status; the
// parser's tests check just the text.
TEST_F(RenderProcess, VersionIsTheProjects) {
  const TRun run = Run({QStringLiteral("--version")});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, QStringLiteral("vorlane-render ") + ProgramVersion() + '\n');
}

// SVG and PDF pictures of the same options as a PNG: turned back into pixels
// by rsvg-convert and pdftoppm (72 dots per inch, a point per pixel), they
// have the PNG's size, background and, within a pixel, its lines and hatch
// (a few pixels aside, where the bitmap's square pen of 3 and the round
// vector pen differ).
struct TVectorRenderCase {
  const char *Name;
  QStringList Arguments;
  QRgb Corner;  // the rasterised picture's top-left pixel
  // Picks both the output's extension, by which the program chooses the format, and the tool that
  // turns the file back into pixels.
  bool Pdf;
};

// How many pixels a line may lie away from its counterpart and still count as the same line.
constexpr int VectorInkDistance = 1;
// The share of the PNG's inked pixels that may have no counterpart: with 10000 of them, 150 may
// stray and another 150 may be missing.
constexpr double VectorStrayInkFraction = 0.015;

class VectorRender : public RenderProcess, public testing::WithParamInterface<TVectorRenderCase> {};

TEST_P(VectorRender, HasThePngsFigure) {
  const TVectorRenderCase &vector = GetParam();
  const QString file = vector.Pdf ? QStringLiteral("out.pdf") : QStringLiteral("out.svg");
  // The PNG comes from the same arguments in the same folder, so each row carries its own
  // reference and needs no stored file.
  const TRun png =
      Run(vector.Arguments + QStringList{QStringLiteral("-o"), QStringLiteral("out.png")});
  ASSERT_EQ(png.ExitCode, 0) << png.Err.toStdString();
  const TRun run = Run(vector.Arguments + QStringList{QStringLiteral("-o"), file});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(OwnLines(run.Err), 0) << run.Err.toStdString();

  QString error;
  const QImage picture = vector.Pdf ? vector_raster::RasterisePdf(Path(file), 72, error)
                                    : vector_raster::RasteriseSvg(Path(file), error);
  ASSERT_FALSE(picture.isNull()) << error.toStdString();
  // ARGB32 keeps the alpha that LoadRgb would drop, which matters for the rows with --background
  // none.
  const QImage bitmap =
      QImage(Path(QStringLiteral("out.png"))).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(picture.size(), bitmap.size());
  EXPECT_EQ(picture.pixel(0, 0), vector.Corner);
  const vector_raster::TInkComparison ink =
      vector_raster::CompareInk(bitmap, picture, VectorInkDistance);
  // With a blank PNG both limits below would be 0, and a blank vector picture would meet them.
  EXPECT_GT(ink.InkedInFirst, 0);
  // Both directions are needed: ink in the vector picture that the PNG lacks, and then ink of the
  // PNG that the vector picture lacks. One alone would miss a picture with lines left out, or one
  // with lines too many.
  EXPECT_LE(ink.StrayInSecond, ink.InkedInFirst * VectorStrayInkFraction);
  EXPECT_LE(ink.MissingFromSecond, ink.InkedInFirst * VectorStrayInkFraction);
}

const QRgb Transparent = qRgba(0, 0, 0, 0);
// What a PDF with --background none gives in its corner: the rasterised page is white paper, while
// the SVG of the same arguments stays transparent.
const QRgb White = qRgb(255, 255, 255);
// The same colour as #ffffe0 in the table below, as 0xe0 is 224.
const QRgb PaleYellow = qRgb(255, 255, 224);

INSTANTIATE_TEST_SUITE_P(
    FormatsZoomsBackgrounds, VectorRender,
    testing::Values(TVectorRenderCase{"Svg", {}, Background, false},
                    TVectorRenderCase{"Pdf", {}, Background, true},
                    TVectorRenderCase{"SvgZoom2Transparent",
                                      {QStringLiteral("--zoom"), QStringLiteral("2"),
                                       QStringLiteral("--background"), QStringLiteral("none")},
                                      Transparent,
                                      false},
                    TVectorRenderCase{"PdfZoom2Transparent",
                                      {QStringLiteral("--zoom"), QStringLiteral("2"),
                                       QStringLiteral("--background"), QStringLiteral("none")},
                                      White,
                                      true},
                    TVectorRenderCase{"SvgFitDodecahedronMidpoint",
                                      {QStringLiteral("--fit"), QStringLiteral("--size"),
                                       QStringLiteral("1000x700"), QStringLiteral("--solid"),
                                       QStringLiteral("dodecahedron"), QStringLiteral("--option"),
                                       QStringLiteral("midpoint"), QStringLiteral("--background"),
                                       QStringLiteral("#ffffe0")},
                                      PaleYellow,
                                      false},
                    TVectorRenderCase{"PdfZoom0.5TetrahedronFromBelow",
                                      {QStringLiteral("--zoom"), QStringLiteral("0.5"),
                                       QStringLiteral("--solid"), QStringLiteral("tetrahedron"),
                                       QStringLiteral("--latitude"), QStringLiteral("60")},
                                      Background,
                                      true}),
    [](const testing::TestParamInfo<TVectorRenderCase> &info) {
      // Drops the dot that GoogleTest does not allow in a test name:
      // "PdfZoom0.5TetrahedronFromBelow" is listed with "Zoom05".
      return QString::fromLatin1(info.param.Name).remove(QLatin1Char('.')).toStdString();
    });

// Vector files are small: paths, never a bitmap inside.
TEST_F(RenderProcess, VectorFilesAreSmallPathsWithoutABitmap) {
  // 153600 bytes, for a picture that would have 2724x2036 pixels at zoom 4. Paths do not grow with
  // the zoom as a bitmap does.
  constexpr qint64 MaxBytes = 150 * 1024;
  // The mark is the text with which the format brings in a bitmap: an image element in SVG, an
  // image object in PDF.
  for (const auto &[name, bitmapMark] :
       {std::pair{QStringLiteral("out.svg"), QByteArrayLiteral("<image")},
        std::pair{QStringLiteral("out.pdf"), QByteArrayLiteral("/Subtype /Image")}}) {
    const TRun run =
        Run({QStringLiteral("--zoom"), QStringLiteral("4"), QStringLiteral("-o"), name});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_LT(bytes.size(), MaxBytes) << name.toStdString();
    EXPECT_FALSE(bytes.contains(bitmapMark)) << name.toStdString();
  }
}

// A symbolic link to a picture is followed, as an editor's save follows it:
// the file it names gets the new picture and the link stays a link.
TEST_F(RenderProcess, SymbolicLinkToAFileUpdatesItsTarget) {
  // The target lies in another folder than the link, so a new file that replaced the link itself
  // could not be mistaken for an updated target.
  ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("pictures")));
  QFile real(Path(QStringLiteral("pictures/real.png")));
  ASSERT_TRUE(real.open(QIODevice::WriteOnly));
  real.write("an older picture");
  real.close();
  // Differs from the mode a new file usually gets, so the check below notices permissions that
  // were not carried over to the new picture.
  constexpr mode_t OwnerOnly = 0600;
  ASSERT_EQ(::chmod(QFile::encodeName(real.fileName()).constData(), OwnerOnly), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("pictures/real.png"), Path(QStringLiteral("link.png"))));

  const TRun run = Run({QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("-o"),
                        QStringLiteral("link.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("link.png"))).isSymLink());
  // Reads the target under its own name and not through the link, which shows where the picture
  // was really written.
  EXPECT_EQ(LoadRgb(real.fileName()).size(), QSize(64, 48));
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(real.fileName()).constData(), &status), 0);
  // The mask leaves the nine permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(status.st_mode & 0777, OwnerOnly) << "the permissions of the file replaced";
  EXPECT_EQ(Entries(Path(QStringLiteral("pictures"))), QStringList{QStringLiteral("real.png")});
}

// The names in a folder as the file system's bytes.
std::vector<QByteArray> NameBytes(const QString &folder) {
  std::vector<QByteArray> names;
  DIR *directory = ::opendir(QFile::encodeName(folder).constData());
  if (directory == nullptr) return names;
  while (const dirent *entry = ::readdir(directory)) {
    // Copies the name at once, as the next readdir may overwrite the entry.
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(directory);
  return names;
}

// A name whose bytes are not UTF-8 (Latin-1 "café.png") is written under
// exactly those bytes, given alone or after --output=.
TEST_F(RenderProcess, NameBytesThatAreNotUtf8AreKept) {
  // \xe9 is the byte that the script below writes as octal 351. The hexadecimal escape ends at the
  // dot, which is no hexadecimal digit.
  const QByteArray name = QByteArrayLiteral("caf\xe9.png");
  for (const char *form : {"-o \"$name\"", "--output=\"$name\""}) {
    // The shell makes the name itself, since an argument passed as a QString could not carry the
    // lone byte. After "-c" and the script, the next argument becomes $0, here the program's path,
    // and exec puts the program in the shell's place, so the exit status is the program's own.
    const QString script =
        QStringLiteral("name=$(printf 'caf\\351.png'); exec \"$0\" --size 32x32 %1")
            .arg(QString::fromLatin1(form));
    const TRun run = RunRender({QStringLiteral("-c"), script, RenderProgram}, FFolder.path(), {},
                               QStringLiteral("/bin/sh"));
    ASSERT_EQ(run.ExitCode, 0) << form << ": " << run.Err.toStdString();
    EXPECT_EQ(NameBytes(FFolder.path()), std::vector<QByteArray>{name}) << form;

    const QByteArray path = QFile::encodeName(FFolder.path()) + '/' + name;
    // Opened by its raw bytes for the same reason; AutoCloseHandle then leaves the closing of the
    // descriptor to the reader.
    const int file = ::open(path.constData(), O_RDONLY);
    ASSERT_GE(file, 0);
    QFile reader;
    ASSERT_TRUE(reader.open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(QImage::fromData(reader.readAll()).size(), QSize(32, 32));
    // Removed so that the second form starts in an empty folder and cannot be satisfied by the
    // picture of the first.
    ASSERT_EQ(::unlink(path.constData()), 0);
  }
}

// A folder the program may not write in: one line with the system's reason.
// The superuser writes anywhere, so the test needs another user.
TEST_F(RenderProcess, FolderWithoutPermissionGivesTheSystemsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "run as the superuser, who may write in any folder";
  ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("locked")));
  // Read and search without write: the folder can still be entered and listed, but no file can be
  // created in it.
  QFile::setPermissions(Path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
  const TRun run = Run({QStringLiteral("-o"), QStringLiteral("locked/out.png")});
  // Write access returns before the checks, so that the clean-up of the temporary folder can also
  // delete whatever the run may have left in there.
  QFile::setPermissions(Path(QStringLiteral("locked")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(run.ExitCode, BadInputStatus);
  EXPECT_TRUE(run.Err.contains(QLatin1String("Permission denied"))) << run.Err.toStdString();
  EXPECT_EQ(OwnLines(run.Err), 1) << run.Err.toStdString();
  EXPECT_TRUE(Entries(Path(QStringLiteral("locked"))).isEmpty());
}

// A full disk, on a small file system of its own: one line with the
// system's reason, the existing picture untouched and nothing left behind.
TEST_F(RenderProcess, FullDiskLeavesTheOldFileAndSaysWhy) {
  const QString disk = Path(QStringLiteral("disk"));
  ASSERT_TRUE(QDir().mkdir(disk));
  const QByteArray mountPoint = QFile::encodeName(disk);
  // Mounting needs rights that an ordinary user lacks, so the test is skipped with the system's
  // reason instead of failing.
  if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                 << "); a full disk needs one";
  // Runs on every way out, including a failed ASSERT, and before the fixture deletes the temporary
  // folder, which could not remove a mount point in use. MNT_DETACH lets go of the mount even if
  // something still holds a file on it.
  const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
  const QByteArray old = "the picture of yesterday";
  QFile existing(disk + QStringLiteral("/out.png"));
  // Written while there is still room; the filler takes the rest afterwards.
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write(old);
  existing.close();
  QFile filler(disk + QStringLiteral("/filler"));
  // Unbuffered, so that each write reaches the file system and its result tells whether the block
  // fitted. A buffer would take the bytes first and report the full disk later.
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(4096, 'x');
  // Ends at the first short or failed write. The disk holds 256 KiB, so at most 64 blocks of 4096
  // bytes fit.
  while (filler.write(block) == block.size()) {
  }
  filler.close();

  const TRun run = Run({QStringLiteral("-o"), QStringLiteral("disk/out.png")});
  EXPECT_EQ(run.ExitCode, BadInputStatus);
  EXPECT_TRUE(run.Err.contains(QLatin1String("No space left on device"))) << run.Err.toStdString();
  // Counts the program's own prefix and not the lines, since Qt may add warnings once a picture
  // has been started.
  EXPECT_EQ(OwnLines(run.Err), 1) << run.Err.toStdString();
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), old);
  EXPECT_EQ(Entries(disk), (QStringList{QStringLiteral("filler"), QStringLiteral("out.png")}));
}

// A display that is named but does not answer: the picture needs none.
TEST_F(RenderProcess, UnreachableDisplayFallsBackToOffscreen) {
  // The one run here that names a display. A program that trusted the variable would end with Qt's
  // connection failure instead of a picture.
  const TRun run = RunRender({QStringLiteral("-o"), QStringLiteral("out.png")}, FFolder.path(),
                             QStringLiteral(":97"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(LoadRgb(Path(QStringLiteral("out.png"))).size(), QSize(681, 509));
}

// Arguments without -o, and the size in pixels that the file must have.
struct TZoomedSize {
  const char *Arguments;
  QSize Size;
};

void PrintTo(const TZoomedSize &c, std::ostream *out) {
  *out << '"' << c.Arguments << '"';
}

class RenderZoomedSize : public RenderProcess, public testing::WithParamInterface<TZoomedSize> {};

// Checks the size in the file that was written, where the parser's table checks just the options.
// The figure is counted against the stored background, so a row must not change the background.
TEST_P(RenderZoomedSize, IsTheSizeAsked) {
  const QStringList arguments =
      QString::fromUtf8(GetParam().Arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const TRun run = Run(arguments + QStringList{QStringLiteral("-o"), QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage picture = LoadRgb(Path(QStringLiteral("out.png")));
  EXPECT_EQ(picture.size(), GetParam().Size);
  EXPECT_GT(FigurePixels(picture), 0);
}

// The surface of 681x509 at 1.25 is 851.25x636.25 and becomes 851x636. With both --zoom and --size
// the size wins, and zoom 3 changes just the scale of the figure inside 300x200.
INSTANTIATE_TEST_SUITE_P(Table, RenderZoomedSize,
                         testing::Values(TZoomedSize{"--zoom 2", {1362, 1018}},
                                         TZoomedSize{"--zoom 1.25", {851, 636}},
                                         TZoomedSize{"--zoom 0.25", {170, 127}},
                                         TZoomedSize{"--zoom 3 --size 300x200", {300, 200}},
                                         TZoomedSize{"--fit --size 100x400", {100, 400}}));

// The bounds of the figure: every pixel that is not background.
QRect FigureBounds(const QImage &picture) {
  // Starts as a null rectangle, which a union ignores, so the first figure pixel sets the bounds
  // and later ones widen them. A picture without a figure gives a null rectangle. right() and
  // bottom() of a QRect are the last pixel inside, not one past it.
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != Background) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// --fit makes the window's whole picture fill the size: the figure is as
// large in it as in the window, by the smaller of the two ratios, and
// centred. Its bounds may differ by the pens' rounding.
TEST_F(RenderProcess, FitMakesTheFigureFillThePictureAsItFillsTheWindow) {
  // Pixels by which an edge may be off at zoom 1 or below; it grows with the zoom further down.
  constexpr int PenSlack = 3;
  const TRun window = Run({QStringLiteral("-o"), QStringLiteral("window.png")});
  ASSERT_EQ(window.ExitCode, 0) << window.Err.toStdString();
  const QRect stored = FigureBounds(LoadRgb(Path(QStringLiteral("window.png"))));
  const QSize storedSize(681, 509);

  // 1600x1200 and 800x1600 are limited by their width, at zooms of about 2.35 and 1.17, and
  // 400x150 by its height, at about 0.29. So either ratio gets to decide, and the figure is both
  // enlarged and reduced.
  for (const QSize size : {QSize(1600, 1200), QSize(800, 1600), QSize(400, 150)}) {
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const TRun run = Run({QStringLiteral("--fit"), QStringLiteral("--size"), sizeText,
                          QStringLiteral("-o"), QStringLiteral("fit.png")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QImage picture = LoadRgb(Path(QStringLiteral("fit.png")));
    ASSERT_EQ(picture.size(), size);
    // Worked out here from the sizes and not taken from the program, so the test has its own idea
    // of the right scale.
    const double zoom = std::min(double(size.width()) / storedSize.width(),
                                 double(size.height()) / storedSize.height());
    const QRect bounds = FigureBounds(picture);
    // Whole-number halves, 340 and 254, because the drawing's origin is a whole pixel; 340.5 would
    // shift the expected edges.
    const QPointF storedCentre(storedSize.width() / 2, storedSize.height() / 2);
    const QPointF centre(size.width() / 2, size.height() / 2);
    // Distances from the centre grow with the zoom: an edge 100 pixels left of 340 in the window
    // belongs about 235 pixels left of 800 in the picture of 1600x1200.
    const QPointF expectedTopLeft = centre + (QPointF(stored.topLeft()) - storedCentre) * zoom;
    const QPointF expectedBottomRight =
        centre + (QPointF(stored.bottomRight()) - storedCentre) * zoom;
    // A pen's width and rounding scale with the picture: about 7 pixels at zoom 2.35, and never
    // less than 3.
    const double slack = PenSlack * std::max(1.0, zoom);
    EXPECT_NEAR(bounds.left(), expectedTopLeft.x(), slack) << sizeText.toStdString();
    EXPECT_NEAR(bounds.top(), expectedTopLeft.y(), slack) << sizeText.toStdString();
    EXPECT_NEAR(bounds.right(), expectedBottomRight.x(), slack) << sizeText.toStdString();
    EXPECT_NEAR(bounds.bottom(), expectedBottomRight.y(), slack) << sizeText.toStdString();
  }
}

struct TBackgroundCase {
  // Used as the last part of the test's name.
  const char *Name;
  // The text after --background, in one of the forms the option takes: none, a colour's name or
  // #rrggbb.
  const char *Colour;
  QRgb Replacement;  // what stands for the stored background
  // Whether the PNG must come without an alpha channel; just a transparent background may bring
  // one in.
  bool Opaque;
};

void PrintTo(const TBackgroundCase &c, std::ostream *out) {
  *out << c.Name;
}

class RenderBackground : public RenderProcess,
                         public testing::WithParamInterface<TBackgroundCase> {};

// Only the background changes: every line and hatch pixel keeps its place
// and colour, fully opaque, even on a background of the lines' own red
// (the hatch is found by the face outlines, not by the background).
TEST_P(RenderBackground, ReplacesOnlyTheBackground) {
  const QStringList view = {QStringLiteral("--solid"), QStringLiteral("dodecahedron"),
                            QStringLiteral("--body-edges")};
  // The same view without --background is the reference, and it tells for each pixel whether it is
  // background or figure.
  const TRun stored = Run(view + QStringList{QStringLiteral("-o"), QStringLiteral("stored.png")});
  ASSERT_EQ(stored.ExitCode, 0) << stored.Err.toStdString();
  const TRun run =
      Run(view + QStringList{QStringLiteral("--background"), QString::fromUtf8(GetParam().Colour),
                             QStringLiteral("-o"), QStringLiteral("out.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

  const QImage reference = LoadRgb(Path(QStringLiteral("stored.png")));
  // Loaded without LoadRgb, which would drop the alpha that is tested here.
  const QImage picture(Path(QStringLiteral("out.png")));
  ASSERT_EQ(picture.size(), reference.size());
  EXPECT_EQ(picture.hasAlphaChannel(), !GetParam().Opaque);
  // In ARGB32 a pixel reads back with its alpha, so the comparison with the opaque reference
  // colour also demands that the figure stays fully opaque.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  int lines = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb was = reference.pixel(x, y);
      const QRgb now = argb.pixel(x, y);
      // The reference decides what a pixel is, not the new picture, where with a red background
      // the red lines could no longer be told apart from it.
      if (was == Background) {
        // ASSERT stops at the first wrong pixel and names its place; a wrong background would
        // otherwise report several hundred thousand failures.
        ASSERT_EQ(now, GetParam().Replacement) << x << "," << y;
      } else {
        ++lines;
        ASSERT_EQ(now, was) << x << "," << y;
      }
    }
  }
  // Without this a reference with no figure would satisfy the loop by its background alone.
  EXPECT_GT(lines, 0);
}

// "RedAsTheEdges" has a background of the edges' own colour. "Stored" asks for #c0ffff, which is
// the stored 192, 255, 255, so that picture must equal the reference pixel for pixel.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderBackground,
    testing::Values(TBackgroundCase{"None", "none", qRgba(0, 0, 0, 0), false},
                    TBackgroundCase{"White", "white", qRgb(255, 255, 255), true},
                    TBackgroundCase{"Hex", "#203040", qRgb(0x20, 0x30, 0x40), true},
                    TBackgroundCase{"RedAsTheEdges", "red", qRgb(255, 0, 0), true},
                    TBackgroundCase{"Stored", "#c0ffff", qRgb(192, 255, 255), true}),
    [](const testing::TestParamInfo<TBackgroundCase> &info) {
      return std::string(info.param.Name);
    });

}  // namespace
