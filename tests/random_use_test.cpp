// The whole program under thousands of random user actions: clicks on every
// radio item and on the check list's items and boxes, bar moves by key and by
// drag, window resizes, and actions before the first timer tick. After every
// action the view state must be what the controls say; every hundred actions
// the picture must equal, pixel for pixel, the one a fresh window draws for
// the same state, so nothing carries over from one picture to the next.
//
// The run is reproducible from its seed, which every failure reports. The
// suite uses a fixed seed so that every build sees the same actions; set
// VORLANE_SEED to replay another, VORLANE_SEED=random to explore new ground,
// and VORLANE_ACTIONS to change the length.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "support/UserActions.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make every action several times slower.
constexpr int DefaultActions = 600;
#else
constexpr int DefaultActions = 3000;
#endif
constexpr int ActionsPerPictureCheck = 100;
// Fewer actions than this may leave some view unreached by chance.
constexpr int MinActionsForCoverage = 500;
constexpr int ActionsPerEventLoopRun = 10;
constexpr int WindowsBeforeTheirFirstTick = 8;
constexpr int ActionsBeforeTheFirstTick = 25;
constexpr int RecentActionsShown = 15;

constexpr int ListItems = 2;
constexpr int MaxDragSteps = 12;
constexpr int SmallestWidth = 300;
constexpr int LargestWidth = 1500;
constexpr int SmallestHeight = 200;
constexpr int LargestHeight = 1000;

constexpr std::array<Qt::Key, 8> BarKeys = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                            Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                            Qt::Key_Home, Qt::Key_End};

constexpr std::uint64_t SuiteSeed = 20261215;

std::uint64_t SeedOfThisRun() {
  const char *chosen = std::getenv("VORLANE_SEED");
  if (!chosen) return SuiteSeed;
  if (std::string_view(chosen) == "random") return std::random_device{}();
  return std::strtoull(chosen, nullptr, 10);
}

int ActionsOfThisRun() {
  if (const char *chosen = std::getenv("VORLANE_ACTIONS")) return std::atoi(chosen);
  return DefaultActions;
}

// Drives one window with random actions and keeps the last few for the
// failure report.
class TRandomUser {
 public:
  TRandomUser(TFormMain &form, std::mt19937_64 &random) : FForm(form), FRandom(random) {}

  void Act(bool mayResize) {
    switch (Pick(mayResize ? 7 : 6)) {
      case 0: {
        const int item = Pick(SolidCount);
        Log("solid item " + std::to_string(item));
        user_actions::ClickRadioItem(*FForm.RadioGroupN, item);
        break;
      }
      case 1: {
        const int item = Pick(OptionCount);
        Log("option item " + std::to_string(item));
        user_actions::ClickRadioItem(*FForm.RadioGroupOption, item);
        break;
      }
      case 2: {
        const int item = Pick(ListItems);
        Log("text of list item " + std::to_string(item));
        user_actions::ClickListItemText(*FForm.CheckListBoxDraw, item);
        break;
      }
      case 3: {
        const int item = Pick(ListItems);
        Log("box of list item " + std::to_string(item));
        // Clearing item 0 under "本体のみ": the handler must check it again.
        if (item == BodyEdgesItem && FForm.RadioGroupOption->ItemIndex() == fgBody)
          ++FBodyEdgesClearedUnderBodyOnly;
        user_actions::ClickListItemBox(*FForm.CheckListBoxDraw, item);
        break;
      }
      case 4: {
        TTrackBar &bar = PickBar();
        const Qt::Key key = BarKeys[static_cast<std::size_t>(Pick(BarKeys.size()))];
        Log(BarName(bar) + " key " + QKeySequence(key).toString().toStdString());
        user_actions::PressKey(bar, key);
        break;
      }
      case 5: {
        TTrackBar &bar = PickBar();
        const int toward = bar.Min() + Pick(bar.Max() - bar.Min() + 1);
        const int steps = 1 + Pick(MaxDragSteps);
        Log(BarName(bar) + " drag toward " + std::to_string(toward) + " in " +
            std::to_string(steps));
        user_actions::DragThumb(bar, toward, steps);
        break;
      }
      default: {
        const int width = SmallestWidth + Pick(LargestWidth - SmallestWidth);
        const int height = SmallestHeight + Pick(LargestHeight - SmallestHeight);
        Log("resize to " + std::to_string(width) + " x " + std::to_string(height));
        FForm.resize(width, height);
        break;
      }
    }
  }

  int BodyEdgesClearedUnderBodyOnly() const { return FBodyEdgesClearedUnderBodyOnly; }

  std::string Recent() const {
    std::ostringstream text;
    for (const std::string &action : FRecent) text << "\n  " << action;
    return text.str();
  }

 private:
  int Pick(std::size_t count) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(FRandom));
  }
  int Pick(int count) { return Pick(static_cast<std::size_t>(count)); }
  TTrackBar &PickBar() { return Pick(2) == 0 ? *FForm.TrackBarKdo : *FForm.TrackBarIdo; }
  std::string BarName(const TTrackBar &bar) const {
    return &bar == FForm.TrackBarKdo ? "longitude bar" : "latitude bar";
  }
  void Log(std::string action) {
    FRecent.push_back(std::move(action));
    if (FRecent.size() > RecentActionsShown) FRecent.pop_front();
  }

  TFormMain &FForm;
  std::mt19937_64 &FRandom;
  std::deque<std::string> FRecent;
  int FBodyEdgesClearedUnderBodyOnly = 0;
};

// The view state follows the controls: the handlers' table of FMode, item 0
// kept checked under "本体のみ", the solid, the common faces and both angles.
void ExpectStateFollowsControls(const TFormMain &form) {
  const int option = form.RadioGroupOption->ItemIndex();
  const bool bodyEdges = form.CheckListBoxDraw->Checked(BodyEdgesItem);
  if (option == fgBody) {
    EXPECT_TRUE(bodyEdges) << "item 0 cleared under the body only";
  }
  EXPECT_EQ(form.Scene().Mode(), option + (bodyEdges ? BodyEdgesBit : 0));
  EXPECT_EQ(form.Scene().Solid(), form.RadioGroupN->ItemIndex() + 1);
  EXPECT_EQ(form.Scene().PaintCommon(), form.CheckListBoxDraw->Checked(PaintCommonItem));
  EXPECT_EQ(form.Scene().Latitude(), ToRadians(form.TrackBarIdo->Position()));
  EXPECT_EQ(form.Scene().Longitude(), ToRadians(form.TrackBarKdo->Position()));
}

// What the run has reached, so that a click that silently misses its
// control cannot pass for a quiet run.
class TCoverage {
 public:
  void Note(const TFormMain &form) {
    FSolids.insert(form.Scene().Solid());
    FModes.insert(form.Scene().Mode());
    FPaintCommon.insert(form.Scene().PaintCommon());
    FLatitudes.insert(form.TrackBarIdo->Position());
    FLongitudes.insert(form.TrackBarKdo->Position());
  }

  void ExpectEverythingReached() const {
    EXPECT_EQ(FSolids, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(FModes, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(FPaintCommon, (std::set<bool>{false, true}));
    EXPECT_GE(FLatitudes.size(), MinBarPositionsReached);
    EXPECT_GE(FLongitudes.size(), MinBarPositionsReached);
  }

 private:
  static constexpr std::size_t MinBarPositionsReached = 10;
  std::set<int> FSolids;
  std::set<int> FModes;
  std::set<bool> FPaintCommon;
  std::set<int> FLatitudes;
  std::set<int> FLongitudes;
};

harness::TViewChoice ChoiceShownBy(const TFormMain &form) {
  harness::TViewChoice choice;
  choice.SolidItem = form.RadioGroupN->ItemIndex();
  choice.OptionItem = form.RadioGroupOption->ItemIndex();
  choice.BodyEdges = form.CheckListBoxDraw->Checked(BodyEdgesItem);
  choice.PaintCommon = form.CheckListBoxDraw->Checked(PaintCommonItem);
  choice.Latitude = form.TrackBarIdo->Position();
  choice.Longitude = form.TrackBarKdo->Position();
  return choice;
}

// Where two pictures first differ, and in how many pixels.
std::string Difference(const QImage &actual, const QImage &expected) {
  if (actual.size() != expected.size()) return "the bitmaps differ in size";
  long differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  std::ostringstream text;
  text << differing << " pixels differ, the first at (" << first.x() << ", " << first.y() << ")";
  return text.str();
}

// A fresh window of the same client size, set to the same state through its
// controls, draws exactly the picture that the used window shows.
void ExpectPictureOfAFreshWindow(const TFormMain &form, QSize clientSize) {
  TFormMain fresh;
  fresh.resize(clientSize);
  harness::ShowAndAwaitFirstPicture(fresh);
  harness::ChooseView(fresh, ChoiceShownBy(form));
  EXPECT_EQ(fresh.Scene().Mode(), form.Scene().Mode());
  EXPECT_EQ(fresh.Scene().PaintCommon(), form.Scene().PaintCommon());
  const QImage &expected = SharedImage(*fresh.Image());
  const QImage &actual = SharedImage(*form.Image());
  EXPECT_TRUE(actual == expected) << Difference(actual, expected);
}

class RandomUse : public testing::Test {
 protected:
  void SetUp() override {
    std::cout << "VORLANE_SEED=" << FSeed << '\n';
    RecordProperty("VORLANE_SEED", std::to_string(FSeed));
  }

  const std::uint64_t FSeed = SeedOfThisRun();
  std::mt19937_64 FRandom{FSeed};
};

TEST_F(RandomUse, ActionsBeforeTheFirstTickAreKeptAndDrawnByIt) {
  SCOPED_TRACE("replay with VORLANE_SEED=" + std::to_string(FSeed));
  for (int window = 0; window < WindowsBeforeTheirFirstTick; ++window) {
    TFormMain form;
    form.ShowCentred();
    TRandomUser user(form, FRandom);
    for (int action = 0; action < ActionsBeforeTheFirstTick; ++action) {
      user.Act(/*mayResize=*/true);
      ASSERT_EQ(form.Image(), nullptr) << "the timer ticked during the actions";
      ExpectStateFollowsControls(form);
      ASSERT_FALSE(HasFailure()) << "after the actions:" << user.Recent();
    }
    const QSize clientSize = form.size();
    harness::AwaitFirstPicture(form);
    ExpectPictureOfAFreshWindow(form, clientSize);
    ASSERT_FALSE(HasFailure()) << "first picture after the actions:" << user.Recent();
  }
}

TEST_F(RandomUse, ThousandsOfActionsKeepStateAndPictureInStep) {
  SCOPED_TRACE("replay with VORLANE_SEED=" + std::to_string(FSeed));
  const auto form = harness::OpenViewer();
  const QSize storedSize = form->size();
  TRandomUser user(*form, FRandom);
  TCoverage coverage;
  const int actions = ActionsOfThisRun();
  for (int action = 1; action <= actions; ++action) {
    user.Act(/*mayResize=*/true);
    ExpectStateFollowsControls(*form);
    coverage.Note(*form);
    ASSERT_FALSE(HasFailure()) << "action " << action << ", the last ones:" << user.Recent();
    if (action % ActionsPerEventLoopRun == 0) QCoreApplication::processEvents();
    if (action % ActionsPerPictureCheck == 0) {
      // The surface kept the size it took at the first tick, whatever the
      // window's size now.
      ExpectPictureOfAFreshWindow(*form, storedSize);
      ASSERT_FALSE(HasFailure()) << "picture after action " << action
                                 << ", the last ones:" << user.Recent();
    }
  }
  if (actions >= MinActionsForCoverage) {
    coverage.ExpectEverythingReached();
    EXPECT_GT(user.BodyEdgesClearedUnderBodyOnly(), 0);
  }
}

}  // namespace
