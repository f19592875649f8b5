// The window on a high-density screen, as the toolkit makes one with
// QT_SCALE_FACTOR (CTest runs this program at 2 and at 1.5): the surface's
// bitmap has the screen's pixels, the picture is drawn at that zoom, and it
// equals vorlane-render --zoom of the same ratio, pixel for pixel; the
// layout keeps its logical sizes. At a ratio of 1 the program checks that
// much and skips the comparison.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"

namespace {

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
constexpr int ProcessTimeoutMs = 120000;

struct TState {
  const char *Name;
  harness::TViewChoice Choice;
  const char *Arguments;
};

void PrintTo(const TState &state, std::ostream *out) {
  *out << state.Name;
}

class HighDensityWindow : public testing::TestWithParam<TState> {
 protected:
  static void SetUpTestSuite() { Window = harness::OpenViewer(); }
  static void TearDownTestSuite() { Window.reset(); }

  static double Ratio() { return Window->devicePixelRatioF(); }

  // vorlane-render's picture of the state at the window's ratio, as 32-bit
  // pixels; null when it failed.
  static QImage Rendered(const char *arguments) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.png"));
    QStringList list = QString::fromUtf8(arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    list << QStringLiteral("--zoom") << QString::number(Ratio()) << QStringLiteral("-o") << file;
    QProcess process;
    process.start(RenderProgram, list);
    if (!process.waitForFinished(ProcessTimeoutMs) || process.exitCode() != 0) {
      ADD_FAILURE() << "vorlane-render: " << process.readAllStandardError().toStdString();
      return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

  static inline std::unique_ptr<TFormMain> Window;
};

class HighDensityShown : public testing::Test {
 protected:
  static void SetUpTestSuite() { Window = harness::OpenViewer(); }
  static void TearDownTestSuite() { Window.reset(); }
  static inline std::unique_ptr<TFormMain> Window;
};

TEST_P(HighDensityWindow, BitmapHasTheScreensPixelsAndEqualsRenderAtThatZoom) {
  const double ratio = Ratio();
  TMyImage &surface = *Window->Image();
  EXPECT_EQ(Window->ImageView()->size(), StoredSurfaceBounds.size())
      << "the layout keeps its logical sizes";
  EXPECT_EQ(QSize(surface.Width(), surface.Height()), StoredSurfaceBounds.size());
  EXPECT_EQ(surface.PixelRatio(), ratio);
  EXPECT_EQ(surface.Zoom(), ratio);
  // Each side times the ratio, rounded, a half up.
  const QSize pixels(static_cast<int>(std::lround(StoredSurfaceBounds.width() * ratio)),
                     static_cast<int>(std::lround(StoredSurfaceBounds.height() * ratio)));
  EXPECT_EQ(SharedImage(surface).size(), pixels);
  EXPECT_EQ(SharedImage(surface).devicePixelRatio(), ratio) << "shown sharp, not as doubled blocks";
  if (ratio == 1) GTEST_SKIP() << "run at a device pixel ratio of 1: set QT_SCALE_FACTOR";

  harness::ChooseView(*Window, GetParam().Choice);
  QImage window = SharedImage(surface).copy();
  window.setDevicePixelRatio(1);
  const QImage rendered = Rendered(GetParam().Arguments);
  ASSERT_EQ(rendered.size(), window.size());
  EXPECT_TRUE(rendered == window) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HighDensityWindow,
    testing::Values(TState{"Stored", {4, 3, false, true, -15, 75}, ""},
                    TState{"CubeDualWithEdges",
                           {1, 1, true, true, -90, 0},
                           "--solid 2 --option 1 --body-edges --latitude -90 --longitude 0"},
                    TState{"DodecahedronMidpointHatched",
                           {3, 2, false, true, 30, -135},
                           "--solid 4 --option 2 --latitude 30 --longitude -135"},
                    TState{"TetrahedronTruncatedWithEdges",
                           {0, 3, true, true, 60, 100},
                           "--solid 1 --option 3 --body-edges --latitude 60 --longitude 100"}),
    [](const testing::TestParamInfo<TState> &info) { return std::string(info.param.Name); });

// What the control shows on the screen is its bitmap pixel for pixel: sharp,
// not blocks of a smaller picture.
TEST_F(HighDensityShown, ScreenPixelsAreTheBitmaps) {
  TMyImage &surface = *Window->Image();
  if (surface.PixelRatio() == 1) GTEST_SKIP() << "run at a device pixel ratio of 1";
  QImage shown = Window->ImageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  QImage bitmap = SharedImage(surface).convertToFormat(QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(1);
  // The toolkit may round the control's device size the other way by a pixel.
  const QRect common = shown.rect() & bitmap.rect();
  EXPECT_GE(common.width(), bitmap.width() - 1);
  EXPECT_GE(common.height(), bitmap.height() - 1);
  EXPECT_TRUE(shown.copy(common) == bitmap.copy(common));
}

}  // namespace
