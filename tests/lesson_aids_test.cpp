// What helps in front of a class: the figure turning by itself, the bars'
// degrees in a tooltip, and the figure's block beside the check list.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "app/AutoRotate.h"
#include "app/BarDegreesTip.h"
#include "app/FigureBlock.h"
#include "app/PictureMenu.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/Button.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "support/UserActions.h"

namespace {

class LessonAids : public testing::Test {
 protected:
  void SetUp() override {
    FForm = harness::OpenViewer();
    FRotate = FForm->AutoRotate();
  }

  static void SendToPicture(TFormMain &form, QEvent::Type type, QPoint at, Qt::MouseButton button,
                            Qt::MouseButtons held) {
    TImageView *surface = form.ImageView();
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &event);
  }

  // Drags the form's picture to the right by the given number of pixels.
  static void DragRight(TFormMain &form, int pixels) {
    const QPoint from(100, 100);
    const QPoint to = from + QPoint(pixels, 0);
    SendToPicture(form, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendToPicture(form, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendToPicture(form, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

  std::unique_ptr<TFormMain> FForm;
  TAutoRotate *FRotate = nullptr;
};

TEST_F(LessonAids, AutoRotateIsACheckItemWithItsKeyInThePicturesMenu) {
  QAction *action = FRotate->Action;
  EXPECT_EQ(action->text(), QStringLiteral("自動回転"));
  EXPECT_TRUE(action->isCheckable());
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_TRUE(FForm->actions().contains(action));
  EXPECT_TRUE(FForm->PictureMenu()->Menu()->actions().contains(action));
  EXPECT_FALSE(FRotate->Running());

  QTest::keyClick(FForm.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(FRotate->Running());
  EXPECT_TRUE(action->isChecked());
  QTest::keyClick(FForm.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(FRotate->Running());
  EXPECT_FALSE(action->isChecked());
}

// Each step moves the longitude bar one degree and draws one picture, the
// picture that a drag to the same degree draws; from 180 it goes on at −180.
TEST_F(LessonAids, AutoRotateStepsEqualADragsSteps) {
  const std::unique_ptr<TFormMain> dragged = harness::OpenViewer();
  QSignalSpy changes(FForm->TrackBarKdo, &TTrackBar::Change);
  constexpr int Steps = 7;
  for (int i = 0; i < Steps; ++i) FRotate->Step();
  EXPECT_EQ(changes.count(), Steps);
  EXPECT_EQ(FForm->TrackBarKdo->Position(), LongitudePosition + Steps);
  EXPECT_EQ(FForm->Scene().Longitude(), ToRadians(LongitudePosition + Steps));

  // A drag of three pixels per degree, as the picture turns under the mouse.
  DragRight(*dragged, Steps * TDragTurn::PixelsPerDegree);
  EXPECT_EQ(dragged->TrackBarKdo->Position(), FForm->TrackBarKdo->Position());
  EXPECT_EQ(dragged->ImageView()->Bitmap(), FForm->ImageView()->Bitmap());

  FForm->TrackBarKdo->SetPosition(LongitudeMax - 1);
  FRotate->Step();
  EXPECT_EQ(FForm->TrackBarKdo->Position(), LongitudeMax);
  FRotate->Step();
  EXPECT_EQ(FForm->TrackBarKdo->Position(), LongitudeMin);
  FRotate->Step();
  EXPECT_EQ(FForm->TrackBarKdo->Position(), LongitudeMin + 1);
  EXPECT_EQ(FForm->TrackBarIdo->Position(), LatitudePosition);
}

// Left running for a moment, it takes about thirty steps a second, one
// picture each.
TEST_F(LessonAids, AutoRotateRunsAtAboutThirtyStepsASecond) {
  QSignalSpy changes(FForm->TrackBarKdo, &TTrackBar::Change);
  QElapsedTimer clock;
  clock.start();
  FRotate->Start();
  QTest::qWait(500);
  FRotate->Stop();
  const double seconds = clock.elapsed() / 1000.0;
  const int steps = changes.count();
  EXPECT_EQ(FForm->TrackBarKdo->Position(), LongitudePosition + steps);
  // A busy machine delays ticks, never adds them.
  EXPECT_LE(steps, TAutoRotate::StepsPerSecond * seconds + 1);
  EXPECT_GE(steps, 5);
  const int stopped = FForm->TrackBarKdo->Position();
  QTest::qWait(100);
  EXPECT_EQ(FForm->TrackBarKdo->Position(), stopped);
}

// Any user action on a bar, and a drag on the picture, stops the turning;
// other controls do not.
TEST_F(LessonAids, UserActionsOnTheBarsOrThePictureStopIt) {
  const struct {
    const char *What;
    std::function<void(TFormMain &)> Act;
    bool Stops;
  } cases[] = {
      {"a key on the longitude bar",
       [](TFormMain &form) { QTest::keyClick(form.TrackBarKdo, Qt::Key_Left); }, true},
      {"a key on the latitude bar",
       [](TFormMain &form) { QTest::keyClick(form.TrackBarIdo, Qt::Key_Down); }, true},
      {"the wheel over a bar",
       [](TFormMain &form) {
         TTrackBar *bar = form.TrackBarIdo;
         QWheelEvent wheel(QPointF(5, 5), QPointF(bar->mapToGlobal(QPoint(5, 5))), {},
                           {0, QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(bar, &wheel);
       },
       true},
      {"the thumb dragged",
       [](TFormMain &form) { user_actions::DragThumb(*form.TrackBarKdo, 0, 3); }, true},
      {"a drag on the picture", [](TFormMain &form) { DragRight(form, 30); }, true},
      {"another solid", [](TFormMain &form) { user_actions::ClickRadioItem(*form.RadioGroupN, 1); },
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    FRotate->Start();
    c.Act(*FForm);
    EXPECT_EQ(FRotate->Running(), !c.Stops);
    EXPECT_EQ(FRotate->Action->isChecked(), !c.Stops);
    FRotate->Stop();
  }
}

// The tip shows the degrees while a bar has the focus or its thumb is held:
// the latitude as the eye sees it, positive above the equator.
TEST_F(LessonAids, BarsShowTheirDegreesInATooltip) {
  FForm->activateWindow();
  FForm->TrackBarKdo->setFocus();
  QTest::keyClick(FForm->TrackBarKdo, Qt::Key_Right);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("経度 76°"));

  FForm->TrackBarIdo->setFocus();
  QTest::keyClick(FForm->TrackBarIdo, Qt::Key_End);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("緯度 −90°"));
  QTest::keyClick(FForm->TrackBarIdo, Qt::Key_Home);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("緯度 90°"));
  FForm->TrackBarIdo->SetPosition(0);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("緯度 0°"));

  // No control's text changed.
  EXPECT_EQ(FForm->LabelKdo->Caption(), QStringLiteral("経度"));
  EXPECT_EQ(FForm->LabelIdo->Caption(), QStringLiteral("緯度"));
}

TEST_F(LessonAids, NoTooltipWhileTheBarIsNeitherHeldNorFocused) {
  FForm->ButtonClose->setFocus();
  QToolTip::hideText();
  FForm->TrackBarKdo->SetPosition(-40);
  EXPECT_FALSE(QToolTip::isVisible());
}

// The block follows every choice, lies in the free space between the check
// list's panel and 終了 without touching either, and moves nothing.
TEST_F(LessonAids, FigureBlockFollowsTheChoiceAndKeepsClearOfTheControls) {
  const TFigureBlock *block = FForm->FigureBlock();
  const QWidget *panel = FForm->PanelMain;
  const QRect buttonBefore = FForm->ButtonClose->geometry();
  const QRect listPanelBefore = FForm->PanelOption2->geometry();
  EXPECT_TRUE(block->isVisible());
  EXPECT_TRUE(block->text().startsWith(QStringLiteral("切頂二十面体\n頂点 60　辺 90　面 32")))
      << block->text().toStdString();

  user_actions::ClickRadioItem(*FForm->RadioGroupN, 1);
  user_actions::ClickRadioItem(*FForm->RadioGroupOption, 1);
  EXPECT_TRUE(block->text().startsWith(QStringLiteral("正八面体\n頂点 6")))
      << block->text().toStdString();
  user_actions::ClickListItemBox(*FForm->CheckListBoxDraw, 0);
  EXPECT_TRUE(block->text().startsWith(QStringLiteral("正八面体\n本体：正六面体\n")))
      << block->text().toStdString();

  // The longest text of all fits in the block at the stored size.
  harness::ChooseView(*FForm, {3, 2, true, true, -15, 75});
  const QRect inPanel(block->mapTo(panel, QPoint(0, 0)), block->size());
  EXPECT_TRUE(block->isVisible());
  EXPECT_GE(block->width(), block->sizeHint().width());
  EXPECT_GE(block->height(), block->sizeHint().height());
  EXPECT_FALSE(inPanel.intersects(FForm->PanelOption2->geometry()));
  const QRect button(FForm->ButtonClose->mapTo(panel, QPoint(0, 0)), FForm->ButtonClose->size());
  EXPECT_FALSE(inPanel.intersects(button));
  EXPECT_EQ(FForm->ButtonClose->geometry(), buttonBefore);
  EXPECT_EQ(FForm->PanelOption2->geometry(), listPanelBefore);
}

// Too short a window leaves no room: the block hides rather than cover a
// control, and comes back when there is room again.
TEST_F(LessonAids, FigureBlockHidesWhereThereIsNoRoom) {
  const QSize stored = FForm->size();
  const TFigureBlock *block = FForm->FigureBlock();
  for (const int height : {stored.height(), 420, 300, stored.height() + 200}) {
    SCOPED_TRACE(height);
    FForm->resize(stored.width(), height);
    QCoreApplication::processEvents();
    const QWidget *panel = FForm->PanelMain;
    const QRect inPanel(block->mapTo(panel, QPoint(0, 0)), block->size());
    const QRect button(FForm->ButtonClose->mapTo(panel, QPoint(0, 0)), FForm->ButtonClose->size());
    if (!block->isVisible()) continue;
    EXPECT_FALSE(inPanel.intersects(FForm->PanelOption2->geometry()));
    EXPECT_FALSE(inPanel.intersects(button));
    EXPECT_GE(block->height(), block->sizeHint().height());
  }
  FForm->resize(stored);
  QCoreApplication::processEvents();
  EXPECT_TRUE(block->isVisible());
}

}  // namespace
