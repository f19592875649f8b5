// A short session of the viewer, as a teacher would run it, from the first
// picture to the close button. In the sanitizer build every access is
// checked while it runs, and once the window is gone LeakSanitizer looks for
// memory that nothing refers to any more; Qt's and fontconfig's own caches
// are suppressed in tests/lsan.supp.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "support/UserActions.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include <array>
#include <string_view>

namespace {

// The suppressions file beside this source, named at compile time so that the
// leak check finds it however the program is started.
constexpr std::string_view SourceFile = __FILE__;
constexpr std::string_view SourceDirectory = SourceFile.substr(0, SourceFile.rfind('/') + 1);
constexpr std::string_view OptionName = "suppressions=";
constexpr std::string_view SuppressionsFile = "lsan.supp";
constexpr std::size_t OptionsLength =
    OptionName.size() + SourceDirectory.size() + SuppressionsFile.size();

constexpr auto LeakOptions = [] {
  std::array<char, OptionsLength + 1> text{};
  std::size_t at = 0;
  for (std::string_view part : {OptionName, SourceDirectory, SuppressionsFile})
    for (char c : part) text[at++] = c;
  return text;
}();

}  // namespace

// Read by LeakSanitizer before the program starts.
extern "C" const char *__lsan_default_options() {
  return LeakOptions.data();
}
#endif

namespace {

constexpr int DragSteps = 20;
constexpr QSize SmallWindow(640, 420);
constexpr QSize LargeWindow(1200, 800);

void RunEvents() {
  QCoreApplication::processEvents();
}

// Every solid with every option, both checks toggled, the bars moved by key
// and by drag, the window resized; the picture is repainted in between.
void UseEveryControl(TFormMain &form) {
  using namespace user_actions;
  for (int solid = 0; solid < SolidCount; ++solid) {
    ClickRadioItem(*form.RadioGroupN, solid);
    for (int option = 0; option < OptionCount; ++option) {
      ClickRadioItem(*form.RadioGroupOption, option);
      ClickListItemBox(*form.CheckListBoxDraw, BodyEdgesItem);
      ClickListItemText(*form.CheckListBoxDraw, PaintCommonItem);
      RunEvents();
    }
  }
  for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
    PressKey(*form.TrackBarKdo, key);
    PressKey(*form.TrackBarIdo, key);
    RunEvents();
  }
  DragThumb(*form.TrackBarIdo, LatitudeMin, DragSteps);
  DragThumb(*form.TrackBarKdo, LongitudeMax, DragSteps);
  EXPECT_EQ(form.Scene().Latitude(), ToRadians(LatitudeMin));
  EXPECT_EQ(form.Scene().Longitude(), ToRadians(LongitudeMax));
  form.resize(SmallWindow);
  RunEvents();
  form.resize(LargeWindow);
  RunEvents();
  form.ButtonEraseClick(&form);
  form.ButtonDrawClick(&form);
  RunEvents();
}

TEST(LeakSession, SessionFromFirstPictureToCloseLeavesNothingBehind) {
  QPointer<TFormMain> form = new TFormMain();
  harness::ShowAndAwaitFirstPicture(*form);
  UseEveryControl(*form);

  QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
  RunEvents();
  EXPECT_FALSE(form->isVisible()) << "the close button left the window open";

  // The program frees its window with the application object; the surface
  // and every control go with it.
  QPointer<TImageView> surface = form->ImageView();
  delete form;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(surface.isNull()) << "the surface's view outlived its window";

#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks are listed above";
#endif
}

TEST(LeakSession, WindowClosedBeforeItsFirstTickLeavesNothingBehind) {
  auto *form = new TFormMain();
  form->ShowCentred();
  user_actions::ClickRadioItem(*form->RadioGroupN, 0);
  user_actions::ClickListItemBox(*form->CheckListBoxDraw, BodyEdgesItem);
  EXPECT_EQ(form->Image(), nullptr);
  form->close();
  delete form;
  // The timer went with the window: nothing ticks on a freed window.
  RunEvents();

#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks are listed above";
#endif
}

}  // namespace
