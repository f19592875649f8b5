#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "app/DragTurn.h"
#include "app/PictureMenu.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/TrackBar.h"

// Turning the view with the mouse: a drag on the picture moves both bars, the
// wheel over a bar moves its thumb.
namespace {

constexpr int StoredLatitude = LatitudePosition;
constexpr int StoredLongitude = LongitudePosition;
constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;

class MouseTurnTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(Form->Image(), nullptr); }

  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    TImageView *surface = Form->ImageView();
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &event);
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, at, button, button);
  }
  void MoveHeld(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    Send(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }

  int Longitude() const { return Form->TrackBarKdo->Position(); }
  int Latitude() const { return Form->TrackBarIdo->Position(); }
  void ExpectBarsAndAngles(int longitude, int latitude) {
    EXPECT_EQ(Longitude(), longitude);
    EXPECT_EQ(Latitude(), latitude);
    EXPECT_EQ(Form->Scene().Longitude(), ToRadians(longitude));
    EXPECT_EQ(Form->Scene().Latitude(), ToRadians(latitude));
  }

  // The picture a fresh window draws for the view the bars now show.
  void ExpectPictureOfAFreshWindow() {
    const std::unique_ptr<TFormMain> fresh = harness::OpenViewer();
    harness::TViewChoice choice;
    choice.Latitude = Latitude();
    choice.Longitude = Longitude();
    harness::ChooseView(*fresh, choice);
    EXPECT_EQ(SharedImage(*Form->Image()), SharedImage(*fresh->Image()));
  }

  QPoint Centre() const { return Form->ImageView()->rect().center(); }

  std::unique_ptr<TFormMain> Form = harness::OpenViewer();
};

TEST(DragTurn, FollowsThePointerFromThePressAboutOneDegreePerThreePixels) {
  struct TCase {
    TPoint At;
    TBarPositions Expected;
  };
  TDragTurn drag;
  drag.Start({100, 100}, {StoredLongitude, StoredLatitude});
  for (const TCase &step :
       {TCase{{100, 100}, {75, -15}}, TCase{{102, 98}, {75, -15}}, TCase{{103, 100}, {76, -15}},
        TCase{{130, 100}, {85, -15}}, TCase{{70, 100}, {65, -15}}, TCase{{100, 40}, {75, -35}},
        TCase{{100, 160}, {75, 5}}, TCase{{-500, -900}, {-125, -348}}}) {
    const TBarPositions bars = drag.Follow(step.At);
    EXPECT_EQ(bars.Longitude, step.Expected.Longitude) << step.At.X << "," << step.At.Y;
    EXPECT_EQ(bars.Latitude, step.Expected.Latitude) << step.At.X << "," << step.At.Y;
  }
  EXPECT_TRUE(drag.Active());
  drag.Finish();
  EXPECT_FALSE(drag.Active());
}

// Right: the longitude bar's thumb goes right; up: the latitude bar's thumb
// goes up, toward its minimum, and the eye rises.
TEST_F(MouseTurnTest, DragMovesBothBarsAndThePictureIsAFreshWindows) {
  const QPoint start = Centre();
  Press(start);
  MoveHeld(start + QPoint(15, 0));
  ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);
  MoveHeld(start + QPoint(30, -45));
  ExpectBarsAndAngles(StoredLongitude + 10, StoredLatitude - 15);
  Release(start + QPoint(30, -45));
  ExpectBarsAndAngles(StoredLongitude + 10, StoredLatitude - 15);
  ExpectPictureOfAFreshWindow();
}

// Stands in for the window's view of the surface for a while, counting the
// surface's drawing operations; the window's view takes the surface back.
class TCountingHost : public TImageHost {
 public:
  explicit TCountingHost(TFormMain &form) : FForm(form) { form.Image()->SetHost(this); }
  ~TCountingHost() { FForm.ImageView()->Show(*FForm.Image()); }
  TCountingHost(const TCountingHost &) = delete;
  TCountingHost &operator=(const TCountingHost &) = delete;

  int Operations = 0;

 private:
  TColor SystemColor(TColor color) const override { return color; }
  void BitmapReplaced() override {}
  void BitmapChanged(const TRect &) override { ++Operations; }
  void ImageGone() override {}

  TFormMain &FForm;
};

// A move that turns both bars draws one picture, as many operations as the
// picture of the view it reaches takes, not one picture for each bar.
TEST_F(MouseTurnTest, DiagonalMoveDrawsOnePicture) {
  const QPoint start = Centre();
  Press(start);
  int moved = 0;
  {
    TCountingHost host(*Form);
    MoveHeld(start + QPoint(30, -45));
    moved = host.Operations;
  }
  ExpectBarsAndAngles(StoredLongitude + 10, StoredLatitude - 15);
  Release(start + QPoint(30, -45));
  TCountingHost host(*Form);
  Form->ButtonDrawClick(Form.get());
  EXPECT_GT(host.Operations, 0);
  EXPECT_EQ(moved, host.Operations);
}

// The surface keeps the mouse from the press on, so its events carry points
// outside the picture; the bars stop at their ends.
TEST_F(MouseTurnTest, DragGoesOnOutsideThePictureUntilRelease) {
  const QPoint start = Centre();
  Press(start);
  const QPoint outside(-200, Form->ImageView()->height() + 60);
  ASSERT_FALSE(Form->ImageView()->rect().contains(outside));
  MoveHeld(outside);
  const int longitude = StoredLongitude + (outside.x() - start.x()) / TDragTurn::PixelsPerDegree;
  const int latitude = StoredLatitude + (outside.y() - start.y()) / TDragTurn::PixelsPerDegree;
  ExpectBarsAndAngles(longitude, latitude);
  MoveHeld({-3000, 3000});
  ExpectBarsAndAngles(Form->TrackBarKdo->Min(), Form->TrackBarIdo->Max());
  Release({-3000, 3000});
  ExpectPictureOfAFreshWindow();

  // After the release, moves turn nothing.
  MoveHeld(start, Qt::NoButton);
  ExpectBarsAndAngles(Form->TrackBarKdo->Min(), Form->TrackBarIdo->Max());
}

// The release came while something else had the mouse, so the picture never
// heard it: the first move without the left button held ends the drag, and a
// later move with it held, never pressed on the picture, turns nothing.
TEST_F(MouseTurnTest, AMoveWithoutTheButtonEndsADragWhoseReleaseWasLost) {
  const QPoint start = Centre();
  Press(start);
  MoveHeld(start + QPoint(15, 0));
  ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);
  for (Qt::MouseButtons held : {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton),
                                Qt::MouseButtons(Qt::LeftButton)}) {
    SCOPED_TRACE(held.toInt());
    MoveHeld(start + QPoint(90, 60), held);
    ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);
  }
  ExpectPictureOfAFreshWindow();
}

// Whatever takes the mouse from the picture during a drag ends the drag
// there: moves after it, even with the left button held, turn nothing, and
// the next press on the picture drags again.
TEST_F(MouseTurnTest, WhatTakesTheMouseEndsTheDrag) {
  QTemporaryDir settings;  // the save dialog's own settings stay in the test
  ASSERT_TRUE(settings.isValid());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  TImageView *surface = Form->ImageView();
  TPictureMenu *menu = Form->PictureMenu();
  QWidget otherWindow;
  const auto sendPlain = [surface](QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(surface, &event);
  };
  struct TCase {
    const char *Name;
    std::function<void()> Take;
  };
  for (const TCase &taker : {
           TCase{"the picture's menu, opened and closed",
                 [&] {
                   menu->Popup(surface->mapToGlobal(Centre()));
                   ASSERT_TRUE(menu->Menu()->isVisible());
                   menu->Menu()->close();
                 }},
           TCase{"the save dialog of Ctrl+S, opened and cancelled",
                 [&] {
                   bool opened = false;
                   QTimer::singleShot(0, [&] {
                     if (auto *dialog =
                             qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                       opened = true;
                       dialog->reject();
                     }
                   });
                   menu->SaveAction->trigger();
                   ASSERT_TRUE(opened);
                 }},
           TCase{"the pointer leaving the picture", [&] { sendPlain(QEvent::Leave); }},
           TCase{"the mouse grab lost", [&] { sendPlain(QEvent::UngrabMouse); }},
           TCase{"another window made active",
                 [&] {
                   Form->activateWindow();
                   ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
                   otherWindow.show();
                   otherWindow.activateWindow();
                   ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
                   otherWindow.hide();
                 }},
       }) {
    SCOPED_TRACE(taker.Name);
    Form->TrackBarKdo->SetPosition(StoredLongitude);
    Form->TrackBarIdo->SetPosition(StoredLatitude);
    const QPoint start = Centre();
    Press(start);
    MoveHeld(start + QPoint(15, 0));
    ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);
    taker.Take();
    MoveHeld(start + QPoint(60, 60));
    ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);
    Release(start + QPoint(60, 60));
    ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude);

    Press(start);
    MoveHeld(start + QPoint(0, 30));
    Release(start + QPoint(0, 30));
    ExpectBarsAndAngles(StoredLongitude + 5, StoredLatitude + 10);
  }
}

TEST_F(MouseTurnTest, ReturningToThePressPointRestoresTheView) {
  const QImage before = SharedImage(*Form->Image()).copy();
  const QPoint start = Centre();
  Press(start);
  MoveHeld(start + QPoint(-61, 47));
  MoveHeld(start);
  Release(start);
  ExpectBarsAndAngles(StoredLongitude, StoredLatitude);
  EXPECT_EQ(SharedImage(*Form->Image()), before);
}

TEST_F(MouseTurnTest, ClicksAndMovesWithoutADragChangeNothing) {
  const QImage before = SharedImage(*Form->Image()).copy();
  const QPoint at = Centre();
  Press(at);
  Release(at);
  MoveHeld(at + QPoint(90, 90), Qt::NoButton);  // no button held: the pointer only passes
  Press(at + QPoint(1, -2));                    // a jitter of under three pixels
  MoveHeld(at + QPoint(2, 0));
  Release(at + QPoint(2, 0));
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Press(at, button);
    MoveHeld(at + QPoint(60, 60), button);
    Release(at + QPoint(60, 60), button);
  }
  ExpectBarsAndAngles(StoredLongitude, StoredLatitude);
  EXPECT_EQ(SharedImage(*Form->Image()), before);
}

// A second drag starts from where the first left the bars.
TEST_F(MouseTurnTest, SecondDragStartsFromTheBarsPositions) {
  const QPoint start = Centre();
  Press(start);
  MoveHeld(start + QPoint(30, 0));
  Release(start + QPoint(30, 0));
  Form->TrackBarIdo->SetPosition(40);  // moved by key or thumb in between
  Press(start);
  MoveHeld(start + QPoint(0, 30));
  Release(start + QPoint(0, 30));
  ExpectBarsAndAngles(StoredLongitude + 10, 50);
  ExpectPictureOfAFreshWindow();
}

void Wheel(TTrackBar &bar, QPoint angleDelta, bool inverted = false) {
  const QPointF at = QPointF(bar.rect().center());
  QWheelEvent event(at, bar.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, inverted);
  QCoreApplication::sendEvent(&bar, &event);
}

// Forward (up) moves the vertical bar's thumb up, toward its minimum at the
// top, and the horizontal bar's to the right; one line per notch.
TEST_F(MouseTurnTest, WheelMovesTheThumbInTheWheelsDirection) {
  struct TCase {
    const char *Name;
    TTrackBar *Bar;
    QPoint AngleDelta;
    bool Inverted;
    int Expected;
  };
  TTrackBar *latitude = Form->TrackBarIdo;
  TTrackBar *longitude = Form->TrackBarKdo;
  for (const TCase &wheel : {
           TCase{"up on the latitude bar", latitude, {0, Notch}, false, StoredLatitude - 1},
           TCase{"down on the latitude bar", latitude, {0, -Notch}, false, StoredLatitude + 1},
           TCase{"two notches up at once", latitude, {0, 2 * Notch}, false, StoredLatitude - 2},
           TCase{"up, natural scrolling", latitude, {0, -Notch}, true, StoredLatitude - 1},
           TCase{"up on the longitude bar", longitude, {0, Notch}, false, StoredLongitude + 1},
           TCase{"down on the longitude bar", longitude, {0, -Notch}, false, StoredLongitude - 1},
           TCase{"tilt right on the longitude bar",
                 longitude,
                 {-Notch, 0},
                 false,
                 StoredLongitude + 1},
           TCase{
               "tilt left on the longitude bar", longitude, {Notch, 0}, false, StoredLongitude - 1},
           TCase{"tilt on the latitude bar", latitude, {Notch, 0}, false, StoredLatitude},
       }) {
    Form->TrackBarIdo->SetPosition(StoredLatitude);
    Form->TrackBarKdo->SetPosition(StoredLongitude);
    Wheel(*wheel.Bar, wheel.AngleDelta, wheel.Inverted);
    EXPECT_EQ(wheel.Bar->Position(), wheel.Expected) << wheel.Name;
  }
}

// Fine wheels and touch pads report parts of a notch; they add up to a line.
TEST_F(MouseTurnTest, PartsOfANotchAddUp) {
  for (int part = 0; part < 3; ++part) Wheel(*Form->TrackBarIdo, {0, Notch / 4});
  EXPECT_EQ(Latitude(), StoredLatitude);
  Wheel(*Form->TrackBarIdo, {0, Notch / 4});
  EXPECT_EQ(Latitude(), StoredLatitude - 1);
  ExpectBarsAndAngles(StoredLongitude, StoredLatitude - 1);
  ExpectPictureOfAFreshWindow();
}

TEST_F(MouseTurnTest, WheelStopsAtTheBarsEnds) {
  Form->TrackBarIdo->SetPosition(Form->TrackBarIdo->Min());
  Wheel(*Form->TrackBarIdo, {0, Notch});
  EXPECT_EQ(Latitude(), Form->TrackBarIdo->Min());
  Form->TrackBarKdo->SetPosition(Form->TrackBarKdo->Max());
  Wheel(*Form->TrackBarKdo, {0, Notch});
  EXPECT_EQ(Longitude(), Form->TrackBarKdo->Max());
}

}  // namespace
