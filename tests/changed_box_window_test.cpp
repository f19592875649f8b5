// The window repaints only the box a picture changed: after bar steps,
// solids, options and a drag, what the window's screen holds where the
// picture is shown (the window's backing store, the platform's own copy of
// it that the screen shows) is the surface's bitmap pixel for pixel, and the last view is
// vorlane-render's picture of it. CTest runs the program on screens of
// device pixel ratio 1, 1.5 and 2 (QT_SCALE_FACTOR), where a bitmap pixel
// is not a unit of the widget.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/TrackBar.h"

namespace {

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
constexpr int ProcessTimeoutMs = 120000;

class ChangedBoxWindow : public testing::Test {
 protected:
  void SetUp() override { FWindow = harness::OpenViewer(); }
  void TearDown() override { FWindow.reset(); }

  double Ratio() const { return FWindow->devicePixelRatioF(); }

  // Lets the toolkit paint what it was asked to.
  static void Settle() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  }

  // The surface's bitmap, in device pixels.
  QImage Bitmap() const {
    QImage bitmap = SharedImage(*FWindow->Image()).convertToFormat(QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(1);
    return bitmap;
  }

  // What the window's backing store (the platform's copy of the window,
  // which the screen shows) holds where the picture is shown, in device
  // pixels; null when the platform keeps no image.
  QImage Shown() const {
    QPaintDevice *device = FWindow->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    QImage store = static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    store.setDevicePixelRatio(1);
    const QPoint origin = FWindow->ImageView()->mapTo(FWindow.get(), QPoint(0, 0));
    const QPoint corner(static_cast<int>(std::lround(origin.x() * Ratio())),
                        static_cast<int>(std::lround(origin.y() * Ratio())));
    // At a fractional ratio the widget's last device row and column may be
    // the bitmap's last but one: the bitmap's side is rounded, a half up,
    // the widget's cut off.
    const QSize visible(
        std::min(Bitmap().width(),
                 static_cast<int>(std::floor(FWindow->ImageView()->width() * Ratio()))),
        std::min(Bitmap().height(),
                 static_cast<int>(std::floor(FWindow->ImageView()->height() * Ratio()))));
    return store.copy(QRect(corner, visible));
  }

  void ExpectShownIsTheBitmap(const char *after) const {
    const QImage shown = Shown();
    const QImage bitmap = Bitmap();
    ASSERT_FALSE(shown.isNull()) << "the platform keeps no image of the window";
    ASSERT_GE(shown.width(), bitmap.width() - 1) << after;
    ASSERT_GE(shown.height(), bitmap.height() - 1) << after;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == bitmap.pixel(x, y)) continue;
        FAIL() << "after " << after << ", at ratio " << Ratio() << ": the screen shows 0x"
               << std::hex << shown.pixel(x, y) << " at " << std::dec << x << ", " << y
               << " where the picture has 0x" << std::hex << bitmap.pixel(x, y);
      }
    }
  }

  std::unique_ptr<TFormMain> FWindow;
};

TEST_F(ChangedBoxWindow, TheScreenShowsTheBitmapAfterEveryChange) {
  Settle();
  ExpectShownIsTheBitmap("the first picture");
  TTrackBar &longitude = *FWindow->TrackBarKdo;
  TTrackBar &latitude = *FWindow->TrackBarIdo;
  for (int step = 0; step < 5; ++step) {
    longitude.SetPosition(longitude.Position() + 7);
    latitude.SetPosition(latitude.Position() - 3);
    Settle();
    ExpectShownIsTheBitmap("a step of both bars");
  }
  // A large figure, then a small one: the large one's pixels must go.
  harness::ChooseView(*FWindow, {3, 3, true, true, -90, 0});
  Settle();
  ExpectShownIsTheBitmap("the truncated dodecahedron with its body's edges");
  harness::ChooseView(*FWindow, {0, 0, false, false, 60, 100});
  Settle();
  ExpectShownIsTheBitmap("the tetrahedron alone");
  // Steps drawn before any paint: the screen takes them all at once.
  for (int step = 0; step < 4; ++step) longitude.SetPosition(longitude.Position() + 20);
  harness::ChooseView(*FWindow, {1, 2, true, true, 30, -135});
  Settle();
  ExpectShownIsTheBitmap("steps and a new figure with no paint between");
  // A drag of the picture turns it as the bars do.
  TImageView &view = *FWindow->ImageView();
  const QPoint centre = view.rect().center();
  QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, centre);
  for (int step = 1; step <= 6; ++step) {
    QMouseEvent move(QEvent::MouseMove, centre + QPoint(9 * step, -6 * step),
                     view.mapToGlobal(centre + QPoint(9 * step, -6 * step)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    Settle();
    ExpectShownIsTheBitmap("a step of a drag");
  }
  QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(54, -36));
  Settle();

  // The last view as vorlane-render draws it at the screen's ratio.
  ASSERT_NE(latitude.Position(), 30) << "the drag turned the figure";
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("out.png"));
  QProcess render;
  render.start(RenderProgram,
               {QStringLiteral("--solid"), QStringLiteral("2"), QStringLiteral("--option"),
                QStringLiteral("2"), QStringLiteral("--body-edges"), QStringLiteral("--latitude"),
                QString::number(latitude.Position()), QStringLiteral("--longitude"),
                QString::number(longitude.Position()), QStringLiteral("--zoom"),
                QString::number(Ratio()), QStringLiteral("-o"), file});
  ASSERT_TRUE(render.waitForFinished(ProcessTimeoutMs) && render.exitCode() == 0)
      << render.readAllStandardError().toStdString();
  const QImage rendered = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(rendered.size(), Bitmap().size());
  const QImage screen = Shown();
  EXPECT_TRUE(rendered.copy(screen.rect()) == screen)
      << "the screen after the drag is vorlane-render's picture";
}

}  // namespace
