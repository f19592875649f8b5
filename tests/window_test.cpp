/*
 * Drives the main form with synthetic mouse and key events and checks what its controls, scene and
 * drawing surface hold afterwards. Input goes to a control, whose handler writes the solid, mode,
 * painting or angles into Scene(), where the tests read them back. One fixture holds a form that
 * is only constructed, so its creation timer has not ticked and there is no surface; the other
 * shows the form and waits for the first picture. The last two tests make their own window,
 * because they need the application's message loop or the moment before the first picture.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ThumbRect.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

namespace {

// Milliseconds the message loop may run in the close button test before the guard ends it; the
// fixtures' waits do not use it.
constexpr int TickTimeoutMs = 5000;

// The test's own degrees to radians, which checks the handlers' conversion
// rather than repeating it.
double Radians(int degrees) {
  // The product is already a double, so dividing by 180 loses nothing: 75 gives 5π/12, about
  // 1.309.
  return degrees * std::numbers::pi / 180;
}

// Where the bar's thumb stands now.
QRect ThumbRect(const TTrackBar *bar) {
  // The position is read at the call, so a rectangle taken earlier goes stale once the bar moves.
  return harness::ThumbRect(*bar, bar->Position());
}

// On the item's circle and the start of its text: the empty rest of the row
// takes no click.
void ClickItem(TRadioGroup *group, int index) {
  QRadioButton *button = group->Button(index);
  // The height serves as the x as well: a button 16 px high is clicked at (16, 8), just past a
  // circle about as wide as the row is high.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height(), button->height() / 2));
}

// Toggles the box rather than setting it, so a caller that needs a given state must look at
// Checked() first.
void ClickCheckBox(TCheckListBox *list, int index) {
  // The viewport takes the click because it is the widget that receives an item view's mouse
  // events, and the box's rectangle is used in its coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CheckBoxRect(index).center());
}

// A window that has not been shown: its timer has not ticked yet.
class WindowBeforeShowTest : public testing::Test {
 protected:
  // The test framework builds a new fixture object for each test, so each starts from a fresh form
  // and no choice leaks into the next test.
  std::unique_ptr<TFormMain> Form = std::make_unique<TFormMain>();
};

// A window shown and active, after the creation timer's tick.
class WindowTest : public testing::Test {
 protected:
  // The order matters: the form has to be shown before it can become active, and the focus and key
  // tests need an active window. A fatal failure here keeps the test's body from running, so the
  // bodies may use Image() without checking it.
  void SetUp() override {
    Form->ShowCentred();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_NO_THROW(harness::AwaitFirstPicture(*Form));
  }

  std::unique_ptr<TFormMain> Form = std::make_unique<TFormMain>();
};

TEST_F(WindowBeforeShowTest, StartsWithTheStoredViewState) {
  EXPECT_EQ(Form->Scene().Solid(), 5);
  EXPECT_EQ(Form->Scene().Mode(), 3);
  EXPECT_TRUE(Form->Scene().PaintCommon());
  // The bars' whole degrees in radians: -15π/180 is -π/12, and 75π/180 on the next line is 5π/12.
  EXPECT_DOUBLE_EQ(Form->Scene().Latitude(), -std::numbers::pi / 12);
  EXPECT_DOUBLE_EQ(Form->Scene().Longitude(), 5 * std::numbers::pi / 12);
  EXPECT_EQ(Form->Image(), nullptr);
  // Solids count from 1 to 5, one more than their item in the radio group. The radii of all five
  // must be there before anything is drawn, not just those of the chosen one.
  for (int solid = 1; solid <= 5; ++solid) {
    EXPECT_GT(Form->Scene().OuterR(solid), Form->Scene().InnerR(solid)) << "solid " << solid;
    EXPECT_GT(Form->Scene().InnerR(solid), 0) << "solid " << solid;
  }
}

TEST_F(WindowBeforeShowTest, ControlsShowTheStoredChoices) {
  // Item 4 is solid 5. The group's index and the button's own checked state are both looked at,
  // since one could be right without the other.
  EXPECT_EQ(Form->RadioGroupN->ItemIndex(), 4);
  EXPECT_TRUE(Form->RadioGroupN->Button(4)->isChecked());
  EXPECT_EQ(Form->RadioGroupOption->ItemIndex(), 3);
  EXPECT_TRUE(Form->RadioGroupOption->Button(3)->isChecked());
  EXPECT_FALSE(Form->CheckListBoxDraw->Checked(0));
  EXPECT_TRUE(Form->CheckListBoxDraw->Checked(1));
  EXPECT_EQ(Form->TrackBarIdo->Position(), -15);
  EXPECT_EQ(Form->TrackBarKdo->Position(), 75);
  // The timer is armed by construction alone, but even at 1 ms it cannot tick here, because this
  // test runs no event loop.
  EXPECT_TRUE(Form->TimerCreate->Enabled());
  EXPECT_EQ(Form->TimerCreate->Interval(), 1);
}

TEST_F(WindowBeforeShowTest, EveryTextIsTheWindowsOwn) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("正多面体"));
  EXPECT_EQ(Form->ButtonClose->Caption(), QStringLiteral("終了"));
  EXPECT_EQ(Form->RadioGroupN->Caption(), QStringLiteral("面の数"));
  EXPECT_EQ(Form->RadioGroupN->Items(),
            QStringList({QStringLiteral("正四面体"), QStringLiteral("正六面体"),
                         QStringLiteral("正八面体"), QStringLiteral("正十二面体"),
                         QStringLiteral("正二十面体")}));
  EXPECT_EQ(Form->RadioGroupOption->Caption(), QStringLiteral("オプション"));
  // The last text opens with a full-width parenthesis and closes with a half-width one. The
  // comparison is exact, so neither may change alone.
  EXPECT_EQ(
      Form->RadioGroupOption->Items(),
      QStringList({QStringLiteral("本体のみ"), QStringLiteral("双対多面体"),
                   QStringLiteral("準正多面体（中点）"), QStringLiteral("準正多面体（切頭)")}));
  EXPECT_EQ(Form->LabelOptio2->Caption(), QStringLiteral("準正多面体のとき"));
  EXPECT_EQ(Form->CheckListBoxDraw->Items(), QStringList({QStringLiteral("本体の辺も描く"),
                                                          QStringLiteral("本体と共通の面を塗る")}));
  // The two leading full-width spaces are part of the caption and count in the comparison.
  EXPECT_EQ(Form->PanelKdo->Caption(), QStringLiteral("　　経度"));
  EXPECT_EQ(Form->PanelKdo->Alignment(), taLeftJustify);
  EXPECT_EQ(Form->LabelKdo->Caption(), QStringLiteral("経度"));
  // This caption is the same as the member's name, unlike that of the longitude panel, and is
  // pinned as it stands.
  EXPECT_EQ(Form->PanelIdo->Caption(), QStringLiteral("PanelIdo"));
  EXPECT_EQ(Form->LabelIdo->Caption(), QStringLiteral("緯度"));
  EXPECT_TRUE(Form->LabelIdo->VerticalWriting());
  for (TPanel *panel : {Form->PanelMain, Form->PanelOption2, Form->PanelImage})
    EXPECT_TRUE(panel->Caption().isEmpty());
}

struct TBarSettings {
  const char *Name;
  // A pointer to member lets the table exist before any form does; each test applies it to its own
  // form.
  TTrackBar *TFormMain::*Bar;
  TTrackBarOrientation Orientation;
  int Min;
  int Max;
  int Position;
  QSlider::TickPosition Ticks;
};

const TBarSettings BarSettings[] = {
    {"longitude", &TFormMain::TrackBarKdo, trHorizontal, -180, 180, 75, QSlider::TicksAbove},
    {"latitude", &TFormMain::TrackBarIdo, trVertical, -90, 90, -15, QSlider::TicksLeft},
};

TEST_F(WindowBeforeShowTest, BarsHaveTheirRangesStepsAndTicks) {
  for (const TBarSettings &settings : BarSettings) {
    SCOPED_TRACE(settings.Name);
    // unique_ptr has no ->* operator, hence the plain pointer.
    const TTrackBar *bar = Form.get()->*settings.Bar;
    EXPECT_EQ(bar->Orientation(), settings.Orientation);
    EXPECT_EQ(bar->Min(), settings.Min);
    EXPECT_EQ(bar->Max(), settings.Max);
    EXPECT_EQ(bar->Position(), settings.Position);
    // The key table further down rests on these two steps: from 75, Page Down gives 78 and Right
    // gives 76.
    EXPECT_EQ(bar->PageSize(), 3);
    EXPECT_EQ(bar->LineSize(), 1);
    EXPECT_EQ(bar->Frequency(), 15);
    EXPECT_EQ(bar->tickPosition(), settings.Ticks);
  }
}

TEST_F(WindowBeforeShowTest, FontsAreJapanesePixelHeights) {
  struct {
    const char *Name;
    QWidget *Control;
    int PixelHeight;
  } const cases[] = {
      {"window", Form.get(), 12},
      {"longitude label", Form->LabelKdo, 12},
      {"latitude label", Form->LabelIdo, 12},
      {"right column", Form->PanelMain, 15},
      {"solid item", Form->RadioGroupN->Button(0), 15},
      {"option caption", Form->RadioGroupOption, 15},
      {"close button", Form->ButtonClose, 15},
      {"semi-regular label", Form->LabelOptio2, 15},
      {"check list", Form->CheckListBoxDraw, 16},
  };
  for (const auto &entry : cases) {
    SCOPED_TRACE(entry.Name);
    // QFontInfo tells which font the system really resolved to, not the one asked for, so a
    // substitute family or size shows up here.
    const QFontInfo info(entry.Control->font());
    EXPECT_EQ(info.pixelSize(), entry.PixelHeight);
    EXPECT_TRUE(info.family() == QStringLiteral("IPAPGothic") ||
                info.family() == QStringLiteral("Noto Sans CJK JP"))
        << info.family().toStdString();
  }
}

// The handlers must cope with a form that has no surface yet: they store the new state and leave
// the drawing to the first tick.
TEST_F(WindowBeforeShowTest, EventsBeforeTheFirstTickUpdateStateAndDrawNothing) {
  ClickItem(Form->RadioGroupN, 1);
  ClickItem(Form->RadioGroupOption, 0);
  Form->TrackBarKdo->SetPosition(0);
  EXPECT_EQ(Form->Scene().Solid(), 2);
  // Option 0 checks the body's edges by itself, and option 0 with edges is mode 4.
  EXPECT_EQ(Form->Scene().Mode(), 4);
  EXPECT_EQ(Form->Scene().Longitude(), 0.0);
  EXPECT_EQ(Form->Image(), nullptr);
  EXPECT_TRUE(Form->PanelImage->findChildren<TImageView *>().isEmpty());
  // A timer that is still armed shows that no tick slipped in between, so the missing surface
  // really belongs to the time before the first one.
  EXPECT_TRUE(Form->TimerCreate->Enabled());
}

// The controls never leave a group without a choice; should one be cleared
// all the same, the checked solid number refuses it and keeps its value.
TEST_F(WindowBeforeShowTest, SolidOutsideItsRangeIsRefused) {
  Form->RadioGroupN->SetItemIndex(-1);
  EXPECT_EQ(Form->RadioGroupN->ItemIndex(), -1);
  // The handler is called by hand because setting the index from code raises no Click. Item -1
  // would give solid 0, below the lowest solid 1, and the error must leave the old 5 in place.
  EXPECT_THROW(Form->RadioGroupNClick(Form->RadioGroupN), ERangeError);
  EXPECT_EQ(Form->Scene().Solid(), 5);
}

TEST_F(WindowTest, StoredLayoutGivesTheSurface681By509) {
  // Each rectangle is relative to the control's parent. The numbers hang together: the column
  // starts at 909 - 185 = 724, and the surface starts at 42, after a 1 px border and the 41 px
  // latitude panel, and takes 723 - 42 = 681 of the width and 510 - 1 = 509 of the height.
  struct {
    const char *Name;
    QWidget *Control;
    QRect Bounds;
  } const cases[] = {
      {"PanelMain", Form->PanelMain, {724, 0, 185, 552}},
      {"PanelBottom", Form->PanelBottom, {1, 295, 183, 256}},
      {"ButtonClose", Form->ButtonClose, {56, 216, 65, 25}},
      {"RadioGroupN", Form->RadioGroupN, {1, 1, 183, 116}},
      {"RadioGroupOption", Form->RadioGroupOption, {1, 117, 183, 96}},
      {"PanelOption2", Form->PanelOption2, {1, 213, 183, 72}},
      {"LabelOptio2", Form->LabelOptio2, {1, 1, 181, 24}},
      {"CheckListBoxDraw", Form->CheckListBoxDraw, {1, 28, 181, 43}},
      {"PanelImage", Form->PanelImage, {0, 0, 724, 552}},
      {"PanelKdo", Form->PanelKdo, {1, 510, 722, 41}},
      {"LabelKdo", Form->LabelKdo, {1, 1, 59, 39}},
      {"TrackBarKdo", Form->TrackBarKdo, {60, 1, 661, 39}},
      {"PanelIdo", Form->PanelIdo, {1, 1, 41, 509}},
      {"LabelIdo", Form->LabelIdo, {1, 1, 39, 33}},
      {"TrackBarIdo", Form->TrackBarIdo, {1, 34, 39, 474}},
      {"surface", Form->ImageView(), {42, 1, 681, 509}},
  };
  EXPECT_EQ(Form->size(), QSize(909, 552));
  for (const auto &entry : cases) EXPECT_EQ(entry.Control->geometry(), entry.Bounds) << entry.Name;
  // The origin is the surface's middle in whole pixels: 681 / 2 = 340 and 509 / 2 = 254.
  EXPECT_EQ(Form->Image()->Origin(), (TPoint{340, 254}));
  EXPECT_EQ(Form->ImageView()->parentWidget(), Form->PanelImage);
  EXPECT_TRUE(Form->ImageView()->isVisible());
}

// Within the few pixels of a frame that is only known once the window shows.
TEST_F(WindowTest, OpensCentredOnTheScreen) {
  constexpr int FrameSlack = 4;
  // The whole frame is compared with the part of the screen that windows may use, so a task bar
  // shifts both alike.
  const QPoint offset =
      Form->screen()->availableGeometry().center() - Form->frameGeometry().center();
  EXPECT_LE(std::abs(offset.x()), FrameSlack);
  EXPECT_LE(std::abs(offset.y()), FrameSlack);
}

TEST_F(WindowTest, ResizingKeepsTheColumnAndTheSurfacesOrigin) {
  Form->resize(1000, 600);
  // Lets the pending resize events run before the geometry is read.
  QTest::qWait(10);
  // The column keeps its 185 px and moves to 1000 - 185 = 815. The longitude panel keeps its 41 px
  // at the bottom, 600 - 1 - 41 = 558, and stretches to 815 - 2 = 813.
  EXPECT_EQ(Form->PanelMain->geometry(), QRect(815, 0, 185, 600));
  EXPECT_EQ(Form->PanelKdo->geometry(), QRect(1, 558, 813, 41));
  EXPECT_EQ(Form->ButtonClose->geometry(), QRect(56, 216, 65, 25));
  // Still half of the first 681 by 509: the origin does not follow the window's size.
  EXPECT_EQ(Form->Image()->Origin(), (TPoint{340, 254}));
}

TEST_F(WindowTest, TimerTicksOnceAndNeverMakesASecondSurface) {
  TMyImage *surface = Form->Image();
  TImageView *view = Form->ImageView();
  EXPECT_FALSE(Form->TimerCreate->Enabled());
  // Many times the 1 ms interval, so a timer left running would tick in this wait.
  QTest::qWait(20);
  Form->TimerCreateTimer(Form->TimerCreate);  // a second tick, were there one
  EXPECT_EQ(Form->Image(), surface);
  EXPECT_EQ(Form->ImageView(), view);
  // Equal pointers alone would miss a second view made and left beside the first; the count finds
  // it.
  EXPECT_EQ(Form->PanelImage->findChildren<TImageView *>().size(), 1);
  EXPECT_FALSE(Form->TimerCreate->Enabled());
}

TEST_F(WindowTest, ClickingASolidKeepsTheOption) {
  // Option 1 differs from the stored 3, so the mode checked below comes from this click and not
  // from the start.
  ClickItem(Form->RadioGroupOption, 1);
  for (int item = 0; item < 5; ++item) {
    ClickItem(Form->RadioGroupN, item);
    EXPECT_EQ(Form->Scene().Solid(), item + 1);
    EXPECT_EQ(Form->Scene().Mode(), 1);
  }
}

// Each row: the option clicked, whether item 0 ends up checked, the mode.
struct TModeCase {
  int Option;
  bool BodyEdges;
  int Mode;
};

// Options 1 to 3 give their own number as the mode, and checked edges add 4: option 2 gives 2 or
// 6. Option 0 has no row with clear edges, since choosing it checks them.
const TModeCase ModeCases[] = {
    {1, false, 1}, {2, false, 2}, {3, false, 3}, {1, true, 5},
    {2, true, 6},  {3, true, 7},  {0, true, 4},
};

TEST_F(WindowTest, OptionAndFirstCheckGiveTheMode) {
  for (const TModeCase &entry : ModeCases) {
    SCOPED_TRACE(testing::Message() << "option " << entry.Option << " edges " << entry.BodyEdges);
    ClickItem(Form->RadioGroupOption, entry.Option);
    // The box keeps its state from the row before, so it is clicked only where it differs; a click
    // on each row would undo the wanted state.
    if (Form->CheckListBoxDraw->Checked(0) != entry.BodyEdges)
      ClickCheckBox(Form->CheckListBoxDraw, 0);
    EXPECT_EQ(Form->RadioGroupOption->ItemIndex(), entry.Option);
    EXPECT_EQ(Form->CheckListBoxDraw->Checked(0), entry.BodyEdges);
    EXPECT_EQ(Form->Scene().Mode(), entry.Mode);
  }
}

TEST_F(WindowTest, BodyOnlyKeepsItsEdgesChecked) {
  TCheckListBox *checks = Form->CheckListBoxDraw;
  ClickItem(Form->RadioGroupOption, 0);
  EXPECT_TRUE(checks->Checked(0));
  EXPECT_EQ(Form->Scene().Mode(), 4);

  ClickCheckBox(checks, 0);  // the click clears it, the handler checks it again
  EXPECT_TRUE(checks->Checked(0));
  EXPECT_EQ(Form->Scene().Mode(), 4);

  // Leaving option 0 does not clear the box it checked, so option 1 gives mode 1 + 4 = 5, not 1.
  ClickItem(Form->RadioGroupOption, 1);
  EXPECT_TRUE(checks->Checked(0));
  EXPECT_EQ(Form->Scene().Mode(), 5);
}

TEST_F(WindowTest, SecondCheckChangesOnlyThePainting) {
  // This box starts checked, so the first click clears it and the second restores it; the mode
  // stays 3 because only the first box takes part in it.
  ClickCheckBox(Form->CheckListBoxDraw, 1);
  EXPECT_FALSE(Form->CheckListBoxDraw->Checked(1));
  EXPECT_FALSE(Form->Scene().PaintCommon());
  EXPECT_EQ(Form->Scene().Mode(), 3);
  ClickCheckBox(Form->CheckListBoxDraw, 1);
  EXPECT_TRUE(Form->Scene().PaintCommon());
  EXPECT_EQ(Form->Scene().Mode(), 3);
}

TEST_F(WindowTest, ClickOnAnItemsTextLeavesItsBoxAlone) {
  TCheckListBox *checks = Form->CheckListBoxDraw;
  QSignalSpy clicks(checks, &TCheckListBox::Click);
  // Moving the left edge 60 px to the right puts the centre well clear of the check box.
  const QRect text = checks->visualItemRect(checks->item(0)).adjusted(60, 0, 0, 0);
  QTest::mouseClick(checks->viewport(), Qt::LeftButton, {}, text.center());
  // The click is still reported, so the handler runs; it finds the box unchanged and the mode
  // stays 3.
  EXPECT_EQ(clicks.size(), 1);
  EXPECT_FALSE(checks->Checked(0));
  EXPECT_EQ(Form->Scene().Mode(), 3);
}

TEST_F(WindowTest, SpaceTogglesTheCurrentCheck) {
  TCheckListBox *checks = Form->CheckListBoxDraw;
  checks->setFocus();
  // Space acts on the current row, so the list needs both the focus and a current row before the
  // key is sent.
  checks->setCurrentRow(0);
  QTest::keyClick(checks, Qt::Key_Space);
  EXPECT_TRUE(checks->Checked(0));
  // Option 3 with the edges now checked: 3 + 4 = 7.
  EXPECT_EQ(Form->Scene().Mode(), 7);
  checks->setCurrentRow(1);
  QTest::keyClick(checks, Qt::Key_Space);
  EXPECT_FALSE(Form->Scene().PaintCommon());
}

TEST_F(WindowTest, ChecksSetFromCodeRaiseNoClick) {
  QSignalSpy clicks(Form->CheckListBoxDraw, &TCheckListBox::Click);
  QSignalSpy choices(Form->RadioGroupN, &TRadioGroup::Click);
  Form->CheckListBoxDraw->SetChecked(0, true);
  Form->RadioGroupN->SetItemIndex(0);
  // No signal means no handler, so the scene keeps mode 3 and solid 5 while the controls already
  // show other choices. Code that sets the controls this way has to bring the scene in line
  // itself.
  EXPECT_EQ(clicks.size(), 0);
  EXPECT_EQ(choices.size(), 0);
  EXPECT_EQ(Form->Scene().Mode(), 3);
  EXPECT_EQ(Form->Scene().Solid(), 5);
}

TEST_F(WindowTest, ArrowKeysMoveTheChoiceWithinAGroup) {
  QRadioButton *chosen = Form->RadioGroupN->Button(4);
  chosen->setFocus();
  ASSERT_TRUE(chosen->hasFocus());
  QTest::keyClick(chosen, Qt::Key_Up);
  EXPECT_EQ(Form->RadioGroupN->ItemIndex(), 3);
  EXPECT_EQ(Form->Scene().Solid(), 4);
  // The choice has moved to button 3, so the next key goes there: item 2, solid 3.
  QTest::keyClick(Form->RadioGroupN->Button(3), Qt::Key_Up);
  EXPECT_EQ(Form->Scene().Solid(), 3);

  Form->RadioGroupOption->Button(3)->setFocus();
  // From option 3 up to option 2, with the edges clear, hence mode 2.
  QTest::keyClick(Form->RadioGroupOption->Button(3), Qt::Key_Up);
  EXPECT_EQ(Form->Scene().Mode(), 2);
}

TEST_F(WindowTest, ClickingTheChosenItemAgainChangesNothing) {
  QSignalSpy choices(Form->RadioGroupN, &TRadioGroup::Click);
  ClickItem(Form->RadioGroupN, 4);
  // The group reports a change of choice, not every click, so clicking the chosen item does not
  // run the handler again.
  EXPECT_EQ(choices.size(), 0);
  EXPECT_EQ(Form->RadioGroupN->ItemIndex(), 4);
}

TEST_F(WindowTest, TabVisitsOneStopPerGroupInTheStoredOrder) {
  // A full round that ends where it began. A radio group is one stop, at its chosen button, so
  // items 4 and 3 appear because they are the stored choices.
  const QList<QWidget *> expected = {Form->ButtonClose,
                                     Form->RadioGroupN->Button(4),
                                     Form->RadioGroupOption->Button(3),
                                     Form->CheckListBoxDraw,
                                     Form->TrackBarKdo,
                                     Form->TrackBarIdo,
                                     Form->ButtonClose};
  Form->ButtonClose->setFocus();
  ASSERT_TRUE(Form->ButtonClose->hasFocus());
  // Entry 0 is where the focus starts, so the first Tab is expected to reach entry 1.
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "stop " << i;
  }
}

// Each row: the bar, the key pressed on it, the position that follows.
struct TKeyCase {
  const char *Name;
  TTrackBar *TFormMain::*Bar;
  Qt::Key Key;
  int Position;
};

// Positions follow from starting at 75 and -15. Up, Left and Page Up lower the position and their
// opposites raise it, so latitude Page Up gives -15 - 3 = -18; in a plain QSlider, Up and Page Up
// raise it.
const TKeyCase KeyCases[] = {
    {"longitude Home", &TFormMain::TrackBarKdo, Qt::Key_Home, -180},
    {"longitude End", &TFormMain::TrackBarKdo, Qt::Key_End, 180},
    {"longitude Page Up", &TFormMain::TrackBarKdo, Qt::Key_PageUp, 72},
    {"longitude Page Down", &TFormMain::TrackBarKdo, Qt::Key_PageDown, 78},
    {"longitude Left", &TFormMain::TrackBarKdo, Qt::Key_Left, 74},
    {"longitude Right", &TFormMain::TrackBarKdo, Qt::Key_Right, 76},
    {"longitude Up", &TFormMain::TrackBarKdo, Qt::Key_Up, 74},
    {"longitude Down", &TFormMain::TrackBarKdo, Qt::Key_Down, 76},
    {"latitude Home", &TFormMain::TrackBarIdo, Qt::Key_Home, -90},
    {"latitude End", &TFormMain::TrackBarIdo, Qt::Key_End, 90},
    {"latitude Page Up", &TFormMain::TrackBarIdo, Qt::Key_PageUp, -18},
    {"latitude Page Down", &TFormMain::TrackBarIdo, Qt::Key_PageDown, -12},
    {"latitude Up", &TFormMain::TrackBarIdo, Qt::Key_Up, -16},
    {"latitude Down", &TFormMain::TrackBarIdo, Qt::Key_Down, -14},
};

TEST_F(WindowTest, KeysMoveTheBarsAndBothAnglesAreReadAgain) {
  for (const TKeyCase &entry : KeyCases) {
    SCOPED_TRACE(entry.Name);
    // Both bars go back to the start in each row, so that no row depends on the one before it.
    Form->TrackBarKdo->SetPosition(75);
    Form->TrackBarIdo->SetPosition(-15);
    TTrackBar *bar = Form.get()->*entry.Bar;
    bar->setFocus();
    QTest::keyClick(bar, entry.Key);
    EXPECT_EQ(bar->Position(), entry.Position);
    // Both angles are compared although the key moved one bar, which would reveal a handler that
    // mixed them up or disturbed the other.
    EXPECT_DOUBLE_EQ(Form->Scene().Latitude(), Radians(Form->TrackBarIdo->Position()));
    EXPECT_DOUBLE_EQ(Form->Scene().Longitude(), Radians(Form->TrackBarKdo->Position()));
  }
}

TEST_F(WindowTest, LongitudeAtZeroLeavesTheLatitudeWithItsBar) {
  Form->TrackBarIdo->setFocus();
  QTest::keyClick(Form->TrackBarIdo, Qt::Key_Home);
  Form->TrackBarKdo->setFocus();
  // 25 pages of 3 degrees take the bar from 75 to exactly 0.
  for (int step = 0; step < 25; ++step) QTest::keyClick(Form->TrackBarKdo, Qt::Key_PageUp);
  EXPECT_EQ(Form->TrackBarKdo->Position(), 0);
  EXPECT_EQ(Form->Scene().Longitude(), 0.0);
  // The latitude still stands at its bar's -90, that is -π/2, after all the longitude changes.
  EXPECT_DOUBLE_EQ(Form->Scene().Latitude(), -std::numbers::pi / 2);
}

// A click on the groove pages toward it: above the thumb of the latitude bar
// lies the minimum.
TEST_F(WindowTest, LatitudeBarHasItsMinimumAtTheTop) {
  TTrackBar *bar = Form->TrackBarIdo;
  const QRect thumb = ThumbRect(bar);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(thumb.center().x(), thumb.top() - 20));
  EXPECT_EQ(bar->Position(), -18);
  // The thumb has moved a little since its rectangle was taken, so the click aims 40 px below the
  // old one to land on the groove; one page down leads from -18 back to -15.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(thumb.center().x(), thumb.bottom() + 40));
  EXPECT_EQ(bar->Position(), -15);

  bar->SetPosition(-90);
  const int topThumb = ThumbRect(bar).center().y();
  bar->SetPosition(90);
  // The bounds are loose quarters of the bar's height because the style decides the thumb's exact
  // place at either end.
  EXPECT_LT(topThumb, bar->height() / 4);
  EXPECT_GT(ThumbRect(bar).center().y(), bar->height() * 3 / 4);
}

TEST_F(WindowTest, DraggingTheThumbUpdatesTheAngleOnTheWay) {
  TTrackBar *bar = Form->TrackBarKdo;
  const QPoint start = ThumbRect(bar).center();
  QSignalSpy changes(bar, &TTrackBar::Change);
  QTest::mousePress(bar, Qt::LeftButton, {}, start);
  // A move presses nothing, so its own button is NoButton, while the left one is listed as held.
  // sendEvent delivers it at once, and the checks below see the drag before the release.
  QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(200, 0)),
                   bar->mapToGlobal(QPointF(start - QPoint(200, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  EXPECT_TRUE(bar->isSliderDown());
  // How many degrees 200 px make depends on the style and the groove's length, so only the
  // direction is checked here, and the angle is compared with whatever position came out.
  EXPECT_LT(bar->Position(), 75);
  EXPECT_GE(changes.size(), 1);
  EXPECT_DOUBLE_EQ(Form->Scene().Longitude(), Radians(bar->Position()));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, start - QPoint(200, 0));
}

// The bounding box of the pixels that differ from the control's background.
QRect InkBounds(QWidget *control) {
  const QImage picture = control->grab().toImage();
  const QRgb background = control->palette().color(QPalette::Window).rgb();
  // Starts empty, and uniting an empty rectangle with a pixel gives that pixel. A picture of
  // nothing but background therefore returns an empty rectangle, which callers must rule out
  // before using its centre.
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

// "緯度" stands as a column of two upright characters in the middle of its label.
TEST_F(WindowTest, LatitudeLabelIsWrittenDownward) {
  TLabel *label = Form->LabelIdo;
  const QRect ink = InkBounds(label);
  const int lineHeight = label->fontMetrics().height();
  ASSERT_FALSE(ink.isEmpty());
  // Two stacked characters are taller than one line and no wider than it; the same text written
  // across would fail both checks.
  EXPECT_GT(ink.height(), lineHeight);
  EXPECT_LE(ink.width(), lineHeight);
  EXPECT_LE(std::abs(ink.center().x() - label->width() / 2), 2);
  EXPECT_LE(std::abs(ink.center().y() - label->height() / 2), 2);

  const QRect across = InkBounds(Form->LabelKdo);  // "経度" on one line
  ASSERT_FALSE(across.isEmpty());
  EXPECT_GT(across.width(), across.height());
}

// Runs the real message loop with the window as the application's main form.
TEST(ProgramTest, CloseButtonEndsTheMessageLoop) {
  // The test program itself has to run on a TApplication; with any other application object the
  // cast gives null and the test stops here.
  auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  application->CreateForm(FormMain);
  bool clicked = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The loop may tick many times before the window and its picture are there, and again after
    // the click, so the flag makes sure the button is clicked once.
    if (clicked || !FormMain->isVisible() || !FormMain->Image()) return;
    clicked = true;
    QTest::mouseClick(FormMain->ButtonClose, Qt::LeftButton);
  });
  poll.start();
  QTimer guard;  // ends a loop that the button failed to end
  guard.setSingleShot(true);
  // Exit code 1 makes the check of Run() below fail, instead of leaving the test hanging.
  QObject::connect(&guard, &QTimer::timeout, [application] { application->exit(1); });
  guard.start(TickTimeoutMs);
  // Blocks until the loop ends, so both timers had to be started before it; 0 is the result of an
  // ordinary close.
  EXPECT_EQ(application->Run(), 0);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(FormMain->isVisible());
}

// The window shows the program's own icon, built in where the icon theme
// has none (as in the tests), at the sizes the theme installs. The first
// picture does not wait for it: the icon comes right after.
TEST(WindowIcon, IsTheProgramsOwnAtEverySizeOnceThePictureIsShown) {
  // Not the fixture's form, whose first picture has already been awaited when the test's body
  // begins.
  TFormMain form;
  EXPECT_TRUE(form.windowIcon().isNull()) << "the icon is looked up before the first picture";
  harness::ShowAndAwaitFirstPicture(form);
  // Runs the event loop until the icon is set, as it arrives some time after the picture.
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.windowIcon().isNull(); }));
  const QIcon icon = form.windowIcon();
  for (int size : {48, 128, 256}) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    // Corners transparent, the figure's red and blue lines inside.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    bool red = false;
    bool blue = false;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = image.pixel(x, y);
        // The 48 px icon's lines are smoothed: half covered counts.
        const bool inked = qAlpha(pixel) >= 128;
        // A lead of 100 over the other channel leaves out greys and faint tints: red 200 with blue
        // 60 counts, red 200 with blue 150 does not.
        red = red || (inked && qRed(pixel) > qBlue(pixel) + 100);
        blue = blue || (inked && qBlue(pixel) > qRed(pixel) + 100);
      }
    }
    EXPECT_TRUE(red && blue) << size;
  }
}

}  // namespace
