/*
 * Throws errors inside event handlers and checks that they reach the application's OnException
 * callback as message text, while the event loop goes on and the window keeps its state. The
 * fixture swaps that callback for one that fills a list, which the tests read, and puts the old
 * one back afterwards. The last test needs no events: it checks the limits of the range-checked
 * integers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/VorlaneU.h"
#include "platform/Application.h"
#include "platform/RadioGroup.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Subrange.h"

namespace {

// The application object must exist and be a TApplication, since the cast's result is dereferenced
// without a check.
TApplication &Application() {
  return *qobject_cast<TApplication *>(QCoreApplication::instance());
}

// Collects what the application reports instead of showing message boxes.
class EscapedErrors : public testing::Test {
 protected:
  void SetUp() override {
    saved = Application().OnException;
    Application().OnException = [this](const QString &message) { reports.append(message); };
  }
  // The callback captures this fixture, so it must be replaced before the fixture is destroyed;
  // gtest calls TearDown after a failed ASSERT too.
  void TearDown() override { Application().OnException = saved; }

  QStringList reports;
  std::function<void(const QString &)> saved;
};

TEST_F(EscapedErrors, HandlerErrorIsReportedAndTheLoopGoesOn) {
  QPushButton button;
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&clicks] {
    RunHandler([&clicks] {
      if (++clicks == 1) throw ERangeError();
    });
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports.front(), "Range check error");

  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2) << "the next event is handled as usual";
  EXPECT_EQ(reports.size(), 1);
}

TEST_F(EscapedErrors, WindowHandlerErrorIsReportedAndTheStateKept) {
  TFormMain form;
  form.RadioGroupN->SetItemIndex(-1);  // no solid chosen: solid number 0
  emit form.RadioGroupN->Click();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports.front(), "Range check error");
  // Number 0 lies outside 1..5, so the error has to come before the new form's solid, 5, is
  // replaced.
  EXPECT_EQ(form.Scene().Solid(), 5);
}

// Backstop for an error raised outside the window's handlers.
TEST_F(EscapedErrors, TimerHandlerErrorIsReported) {
  QTimer::singleShot(0, [] { throw EInvalidOp(); });
  ASSERT_TRUE(QTest::qWaitFor([this] { return !reports.isEmpty(); }));
  EXPECT_EQ(reports.front(), "Invalid floating point operation");
}

TEST(Subrange, ValuesOutsideTheRangeRaiseTheRangeError) {
  struct TCase {
    int Value;
    bool SolidFits;
    bool ModeFits;
  };
  // The values step over both ends of 1..5 and 0..7; 256 cut to a byte would be 0, which the mode
  // range accepts.
  const TCase cases[] = {{-1, false, false}, {0, false, true},   {1, true, true},
                         {5, true, true},    {6, false, true},   {7, false, true},
                         {8, false, false},  {256, false, false}};
  for (const TCase &c : cases) {
    if (c.SolidFits)
      EXPECT_EQ(TSolidNumber(c.Value), c.Value);
    else
      EXPECT_THROW(TSolidNumber{c.Value}, ERangeError) << c.Value;
    if (c.ModeFits)
      EXPECT_EQ(TModeByte(c.Value), c.Value);
    else
      EXPECT_THROW(TModeByte{c.Value}, ERangeError) << c.Value;
  }
  TModeByte mode = 3;
  EXPECT_THROW(mode = mode + 5, ERangeError);
  EXPECT_EQ(mode, 3) << "a failed assignment leaves the value as it was";
}

}  // namespace
