// The window repaints only the box a picture changed: after bar steps,
// solids, options and a drag, what the window's screen holds where the
// picture is shown (the window's backing store, the platform's own copy of
// it that the screen shows) is the surface's bitmap pixel for pixel, and the last view is
// vorlane-render's picture of it. A bar's step repaints its thumb alone, and
// what the screen then shows of the bar is what a repaint of the whole bar
// shows. CTest runs the program on screens of device pixel ratio 1, 1.5 and
// 2 (QT_SCALE_FACTOR), where a bitmap pixel is not a unit of the widget, and
// the bars' tests under both of the toolkit's styles that repaint a thumb
// alone.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/TrackBar.h"

namespace {

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
constexpr int ProcessTimeoutMs = 120000;

// The first pixel, row by row, of `shown`'s rectangle where the two images
// differ; `other` covers that rectangle.
std::optional<QPoint> FirstDifferingPixel(const QImage &shown, const QImage &other) {
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != other.pixel(x, y)) return QPoint(x, y);
  return std::nullopt;
}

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

  // The window's backing store in device pixels; null when the platform
  // keeps no image.
  QImage Store() const {
    QPaintDevice *device = FWindow->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    QImage store = static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    store.setDevicePixelRatio(1);
    return store;
  }

  // What the window's backing store (the platform's copy of the window,
  // which the screen shows) holds where the picture is shown, in device
  // pixels; null when the platform keeps no image.
  QImage Shown() const {
    const QImage store = Store();
    if (store.isNull()) return {};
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
    if (const std::optional<QPoint> at = FirstDifferingPixel(shown, bitmap)) {
      FAIL() << "after " << after << ", at ratio " << Ratio() << ": the screen shows 0x" << std::hex
             << shown.pixel(*at) << " at " << std::dec << at->x() << ", " << at->y()
             << " where the picture has 0x" << std::hex << bitmap.pixel(*at);
    }
  }

  // What the backing store holds where the widget is shown, in device
  // pixels.
  QImage ShownOf(const QWidget &widget) const {
    const QRect area = widget.rect().translated(widget.mapTo(FWindow.get(), QPoint(0, 0)));
    const QRect pixels(static_cast<int>(std::floor(area.left() * Ratio())),
                       static_cast<int>(std::floor(area.top() * Ratio())),
                       static_cast<int>(std::ceil(area.width() * Ratio())),
                       static_cast<int>(std::ceil(area.height() * Ratio())));
    return Store().copy(pixels);
  }

  // The bar as its position's repaints left it on the screen is the bar as a
  // repaint of the whole of it shows it.
  void ExpectBarIsWhole(TTrackBar &bar, const char *after) {
    Settle();
    const QImage stepped = ShownOf(bar);
    ASSERT_FALSE(stepped.isNull()) << "the platform keeps no image of the window";
    bar.update();
    Settle();
    const QImage whole = ShownOf(bar);
    if (const std::optional<QPoint> at = FirstDifferingPixel(stepped, whole)) {
      FAIL() << "after " << after << ", at ratio " << Ratio() << ": the bar shows 0x" << std::hex
             << stepped.pixel(*at) << " at " << std::dec << at->x() << ", " << at->y()
             << " where its whole repaint has 0x" << std::hex << whole.pixel(*at);
    }
  }

  // A move of the mouse to `at` with its left button held, as a drag makes it.
  static void DragTo(TTrackBar &bar, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
  }

  std::unique_ptr<TFormMain> FWindow;
};

// The rectangles of the paint events a widget gets.
class PaintedAreas : public QObject {
 public:
  explicit PaintedAreas(QWidget &widget) : FWidget(widget) { widget.installEventFilter(this); }
  ~PaintedAreas() override { FWidget.removeEventFilter(this); }

  const std::vector<QRect> &Areas() const { return FAreas; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &FWidget && event->type() == QEvent::Paint)
      FAreas.push_back(static_cast<QPaintEvent *>(event)->rect());
    return false;
  }

 private:
  QWidget &FWidget;
  std::vector<QRect> FAreas;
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

// A whole repaint, the reference, is a whole paint too: the first step of
// each series below repaints the whole bar once more, the later ones its
// thumb alone, and what those leave behind shows at the series' end. The
// bar's first whole paint at a size or in a state is left out: the style
// draws its ticks then in another colour than in every later one, with the
// toolkit's own repaints too; the step after it shows the later.
TEST_F(ChangedBoxWindow, ABarShowsItselfWholeAfterItsPositionsRepaints) {
  Settle();
  TTrackBar &longitude = *FWindow->TrackBarKdo;
  TTrackBar &latitude = *FWindow->TrackBarIdo;  // vertical, its minimum at the top
  auto step = [](TTrackBar &bar, int by) {
    bar.SetPosition(bar.Position() + by);
    Settle();
  };
  for (TTrackBar *bar : {&longitude, &latitude}) {
    for (const int by : {1, -1, 4, -9, 2, 2, 13}) step(*bar, by);
    ExpectBarIsWhole(*bar, "steps of the bar, each painted");
    step(*bar, 1);
    for (int taken = 0; taken < 5; ++taken) bar->SetPosition(bar->Position() + 2);
    ExpectBarIsWhole(*bar, "steps taken at once");
    step(*bar, 1);
    step(*bar, bar->Max() - bar->Position());
    step(*bar, bar->Min() - bar->Position());
    ExpectBarIsWhole(*bar, "the bar's maximum and minimum");
    // With the keyboard's focus, which the bar shows, and its keys.
    bar->setFocus();
    Settle();
    for (const Qt::Key key :
         {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_PageUp}) {
      QTest::keyClick(bar, key);
      Settle();
    }
    ExpectBarIsWhole(*bar, "keys on the focused bar");
    bar->clearFocus();
    Settle();
    for (const int by : {-3, -3, -3}) step(*bar, by);
    ExpectBarIsWhole(*bar, "steps once the focus left");
    // The thumb dragged by the mouse, pressed and held as it moves.
    const QPoint thumb = bar->ThumbArea().center();
    const QPoint along = bar->orientation() == Qt::Horizontal ? QPoint(-1, 0) : QPoint(0, -1);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    Settle();
    const int before = bar->Position();
    for (int moved = 1; moved <= 6; ++moved) {
      DragTo(*bar, thumb + along * (7 * moved));
      Settle();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb + along * 42);
    ASSERT_NE(bar->Position(), before) << "the drag moved the thumb";
    ExpectBarIsWhole(*bar, "a drag of the thumb");
  }
  // At a new size.
  FWindow->resize(FWindow->width() + 40, FWindow->height() + 30);
  Settle();
  for (int at = 0; at < 4; ++at) {
    step(longitude, -5);
    step(latitude, -5);
  }
  ExpectBarIsWhole(longitude, "steps at a new size");
  ExpectBarIsWhole(latitude, "steps at a new size");
}

// The first step after the bar's first paint repaints the whole bar once
// more (see above); the next ones its thumb alone, under the styles known,
// whether the position is set or the thumb dragged.
TEST_F(ChangedBoxWindow, AStepOfABarRepaintsOnlyItsThumb) {
  Settle();
  TTrackBar &bar = *FWindow->TrackBarKdo;
  const QString style = bar.style()->name().toLower();
  const bool known = style == QLatin1String("fusion") || style == QLatin1String("windows");
  // What the step repainted of the bar, all its paints together.
  auto areaOf = [&](auto &&step) {
    PaintedAreas painted(bar);
    const int before = bar.Position();
    step();
    Settle();
    EXPECT_NE(bar.Position(), before) << "the step moved the thumb";
    QRect area;
    for (const QRect &rect : painted.Areas()) area |= rect;
    return area;
  };
  auto expectThumbAlone = [&](const QRect &area, const char *what) {
    ASSERT_FALSE(area.isEmpty()) << what << " repainted nothing of the bar";
    if (known) {
      EXPECT_LT(area.width(), bar.width() / 4)
          << what << " under " << style.toStdString() << " repainted " << area.width() << " of the "
          << bar.width() << " columns";
    } else {
      EXPECT_EQ(area, bar.rect()) << what << ": a style not known repaints the whole bar";
    }
  };
  auto setStep = [&] { bar.SetPosition(bar.Position() - 1); };
  EXPECT_EQ(areaOf(setStep), bar.rect()) << "the step after the first paint";
  for (int step = 0; step < 3; ++step) expectThumbAlone(areaOf(setStep), "a step");

  // The press gives the bar the keyboard's focus, a state the bar is then
  // painted in whole: the drag's first move repaints the whole bar once more.
  const QPoint thumb = bar.ThumbArea().center();
  QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
  Settle();
  ASSERT_TRUE(bar.hasFocus());
  EXPECT_EQ(areaOf([&] { DragTo(bar, thumb - QPoint(5, 0)); }), bar.rect())
      << "the first move of a drag";
  for (int moved = 2; moved <= 5; ++moved) {
    expectThumbAlone(areaOf([&] { DragTo(bar, thumb - QPoint(5 * moved, 0)); }),
                     "a move of a drag");
  }
  QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, thumb - QPoint(25, 0));
}

}  // namespace
