// Alignment: the align layout places a parent's aligned controls by their kind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

#include "platform/Align.h"
#include "platform/AlignLayout.h"

namespace {

constexpr int Margin = 1;

// A parent of 300 x 200 pixels with a one-pixel margin, as a raised panel
// has, and children made with their own sizes before they are aligned.
class AlignLayout : public testing::Test {
 protected:
  AlignLayout() {
    parent.setContentsMargins(Margin, Margin, Margin, Margin);
    parent.resize(300, 200);
  }

  QWidget *Child(QRect bounds) {
    auto *child = new QWidget(&parent);
    child->setGeometry(bounds);
    return child;
  }

  QWidget parent;
};

TEST_F(AlignLayout, PlacesTopBottomLeftRightThenClientWhateverTheOrderOfMaking) {
  QWidget *client = Child({5, 5, 10, 10});
  QWidget *right = Child({0, 0, 30, 10});
  QWidget *left = Child({0, 0, 20, 10});
  QWidget *bottom = Child({0, 0, 10, 40});
  QWidget *top = Child({0, 0, 10, 25});
  SetAlign(client, alClient);
  SetAlign(right, alRight);
  SetAlign(left, alLeft);
  SetAlign(bottom, alBottom);
  SetAlign(top, alTop);

  EXPECT_EQ(top->geometry(), QRect(1, 1, 298, 25));
  EXPECT_EQ(bottom->geometry(), QRect(1, 159, 298, 40));
  EXPECT_EQ(left->geometry(), QRect(1, 26, 20, 133));
  EXPECT_EQ(right->geometry(), QRect(269, 26, 30, 133));
  EXPECT_EQ(client->geometry(), QRect(21, 26, 248, 133));
  EXPECT_EQ(Align(top), alTop);
  EXPECT_EQ(Align(client), alClient);
}

TEST_F(AlignLayout, ControlsOfOneKindStackInTheOrderTheyWereAligned) {
  QWidget *first = Child({0, 0, 10, 30});
  QWidget *second = Child({0, 0, 10, 20});
  SetAlign(first, alTop);
  SetAlign(second, alTop);
  EXPECT_EQ(first->geometry(), QRect(1, 1, 298, 30));
  EXPECT_EQ(second->geometry(), QRect(1, 31, 298, 20));
}

// The window's surface is made hidden inside a showing panel and must have
// its aligned size before it first shows.
TEST_F(AlignLayout, HiddenControlTakesItsAlignedSizeAtOnce) {
  parent.show();
  QWidget *control = Child({0, 0, 105, 105});
  ASSERT_FALSE(control->isVisible());
  SetAlign(control, alClient);
  EXPECT_EQ(control->geometry(), QRect(1, 1, 298, 198));
}

// A hidden parent's new size reaches its controls when it shows, as its
// resize events do; a showing parent's at once.
TEST_F(AlignLayout, ResizingTheParentPlacesTheControlsAgain) {
  QWidget *bottom = Child({0, 0, 10, 40});
  QWidget *client = Child({0, 0, 10, 10});
  SetAlign(bottom, alBottom);
  SetAlign(client, alClient);
  parent.resize(400, 250);
  parent.show();
  EXPECT_EQ(bottom->geometry(), QRect(1, 209, 398, 40));
  EXPECT_EQ(client->geometry(), QRect(1, 1, 398, 208));
  parent.resize(300, 200);
  EXPECT_EQ(bottom->geometry(), QRect(1, 159, 298, 40));
  EXPECT_EQ(client->geometry(), QRect(1, 1, 298, 158));
}

TEST_F(AlignLayout, ControlWithoutAlignmentKeepsItsBounds) {
  QWidget *free = Child({56, 16, 65, 25});
  QWidget *client = Child({0, 0, 10, 10});
  SetAlign(free, alNone);
  SetAlign(client, alClient);
  parent.show();
  parent.resize(500, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(free->geometry(), QRect(56, 16, 65, 25));
  EXPECT_EQ(Align(free), alNone);

  // Taken out of the layout, a control stays where it was last placed.
  SetAlign(client, alNone);
  parent.resize(300, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(client->geometry(), QRect(1, 1, 498, 398));
  EXPECT_EQ(Align(client), alNone);
}

TEST_F(AlignLayout, ChangedMarginsTakeEffectWhenTheControlsAreAlignedAgain) {
  QWidget *client = Child({0, 0, 10, 10});
  SetAlign(client, alClient);
  parent.setContentsMargins(0, 0, 0, 0);
  AlignControls(&parent);
  EXPECT_EQ(client->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(AlignLayout, WindowGetsNoSizeLimitsFromIt) {
  QWidget *client = Child({0, 0, 10, 10});
  SetAlign(client, alClient);
  parent.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(parent.minimumSize(), QSize(0, 0));
  parent.resize(20, 10);
  QCoreApplication::processEvents();
  EXPECT_EQ(parent.size(), QSize(20, 10));
}

TEST_F(AlignLayout, DeletedControlLeavesTheLayout) {
  QWidget *gone = Child({0, 0, 10, 30});
  QWidget *client = Child({0, 0, 10, 10});
  SetAlign(gone, alTop);
  SetAlign(client, alClient);
  auto *layout = qobject_cast<TAlignLayout *>(parent.layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->count(), 2);
  delete gone;
  EXPECT_EQ(layout->count(), 1);
  AlignControls(&parent);
  EXPECT_EQ(client->geometry(), QRect(1, 1, 298, 198));
}

TEST_F(AlignLayout, ParentLaidOutAnotherWayIsRefused) {
  auto *other = new QVBoxLayout(&parent);
  QWidget *child = Child({0, 0, 10, 10});
  EXPECT_THROW(SetAlign(child, alTop), std::logic_error);
  EXPECT_EQ(parent.layout(), other);
}

}  // namespace
