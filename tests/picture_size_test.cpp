// How large the picture is, on a real X display large enough for every zoom
// step: the steps and the window's size at each, the fit at three window
// sizes, full screen, and what is remembered. Every picture is compared with
// vorlane-render's for the same zoom or fit.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/PictureSize.h"
#include "app/PictureZoom.h"
#include "app/Scene.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/ImageView.h"
#include "tools/RenderOptions.h"
#include "tools/RenderView.h"

namespace {

constexpr int SettleMs = 50;
constexpr int WindowManagerMs = 3000;
constexpr int WindowManagerSettleMs = 300;

// vorlane-render's picture for its arguments, drawn by its own code.
QImage RenderedPicture(const QStringList &arguments) {
  const TParsedArguments parsed = ParseRenderArguments(
      arguments + QStringList{QStringLiteral("-o"), QStringLiteral("unused.png")});
  EXPECT_EQ(parsed.Kind, TParsedArguments::Render) << parsed.ErrorMessage.toStdString();
  TScene scene;
  EXPECT_FALSE(RenderView(scene, parsed.Options).has_value());
  return scene.Image() ? SharedImage(*scene.Image()).copy() : QImage();
}

// The client area that shows the stored picture at zoom.
QSize ZoomedClient(double zoom) {
  const QSize stored = StoredSurfaceBounds.size();
  return QSize(ZoomedSide(stored.width(), zoom), ZoomedSide(stored.height(), zoom)) +
         (StoredClientSize - stored);
}

class PictureSize : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FConfig.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    FForm = harness::OpenViewer();
    FSize = FForm->PictureSize();
    // The window manager places a new window in its own time; a resize
    // asked for before it has done so would be undone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    QTest::qWait(WindowManagerSettleMs);
    FStoredPicture = FForm->ImageView()->Bitmap().copy();
  }

  // The window manager answers a resize in its own time.
  void Settle() { QTest::qWait(SettleMs); }
  bool AwaitClient(QSize size) {
    return QTest::qWaitFor([&] { return Client() == size; }, WindowManagerMs) && (Settle(), true);
  }
  QSize Client() const { return FForm->size(); }

  QTemporaryDir FConfig;
  std::unique_ptr<TFormMain> FForm;
  TPictureSize *FSize = nullptr;
  QImage FStoredPicture;
};

TEST_F(PictureSize, ZoomStepsGrowAndShrinkTheWindowAroundThePicture) {
  const auto expectStep = [&](double zoom) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(FSize->Zoom(), zoom);
    EXPECT_EQ(Client(), ZoomedClient(zoom));
    EXPECT_EQ(FForm->ImageView()->Bitmap(),
              RenderedPicture({QStringLiteral("--zoom=%1").arg(zoom)}));
  };
  for (const double zoom : {1.25, 1.5, 2.0, 2.5, 3.0, 4.0}) {
    FSize->ZoomInAction->trigger();
    AwaitClient(ZoomedClient(zoom));
    expectStep(zoom);
  }
  FSize->ZoomInAction->trigger();  // the largest step stays
  Settle();
  EXPECT_EQ(FSize->Zoom(), 4);
  FSize->ActualSizeAction->trigger();
  EXPECT_TRUE(AwaitClient(StoredClientSize));
  EXPECT_EQ(FForm->ImageView()->Bitmap(), FStoredPicture);
  for (const double zoom : {0.75, 0.5, 0.5}) {
    FSize->ZoomOutAction->trigger();
    AwaitClient(ZoomedClient(zoom));
    expectStep(zoom);
  }
}

// A new window takes the remembered zoom; a value that is no step is
// ignored.
TEST_F(PictureSize, TheZoomIsRemembered) {
  FSize->ZoomInAction->trigger();
  FSize->ZoomInAction->trigger();
  Settle();
  FForm.reset();
  FForm = harness::OpenViewer();
  Settle();
  EXPECT_EQ(FForm->PictureSize()->Zoom(), 1.5);
  FForm->PictureSize()->SetZoom(1.5);
  QSettings(QStringLiteral("vorlane"), QStringLiteral("vorlane"))
      .setValue(QStringLiteral("picture/zoom"), 1.7);
  FForm.reset();
  FForm = harness::OpenViewer();
  Settle();
  EXPECT_EQ(FForm->PictureSize()->Zoom(), 1);
  EXPECT_EQ(Client(), StoredClientSize);
}

// Fitted, the picture fills the surface at every window size, as
// vorlane-render --fit --size draws it, redrawn once per size change.
TEST_F(PictureSize, FitFollowsTheWindowsSize) {
  FSize->FitAction->trigger();
  Settle();
  EXPECT_TRUE(FSize->Fitting());
  const QSize around = StoredClientSize - StoredSurfaceBounds.size();
  for (const QSize surface : {QSize(1200, 500), QSize(500, 800), QSize(1000, 750)}) {
    SCOPED_TRACE(surface.width());
    const int refits = FSize->Refits();
    FForm->SetClientSize(surface.width() + around.width(), surface.height() + around.height());
    EXPECT_TRUE(AwaitClient(surface + around));
    EXPECT_EQ(FSize->Refits(), refits + 1);
    EXPECT_EQ(FForm->ImageView()->Bitmap(),
              RenderedPicture(
                  {QStringLiteral("--fit"),
                   QStringLiteral("--size=%1x%2").arg(surface.width()).arg(surface.height())}));
  }
  FSize->FitAction->trigger();
  EXPECT_TRUE(AwaitClient(StoredClientSize));
  EXPECT_FALSE(FSize->Fitting());
  EXPECT_EQ(FForm->ImageView()->Bitmap(), FStoredPicture);
}

// Full screen fits the picture to the whole screen; Esc leaves it.
TEST_F(PictureSize, FullScreenFitsAndEscapeLeaves) {
  FSize->FullScreenAction->trigger();
  const QSize screen = FForm->screen()->geometry().size();
  EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->isFullScreen() && Client() == screen; },
                              WindowManagerMs));
  Settle();
  EXPECT_TRUE(FSize->Fitting());
  const QSize surface = FForm->ImageView()->Bitmap().size();
  EXPECT_EQ(FForm->ImageView()->size(), surface);
  EXPECT_EQ(surface, screen - (StoredClientSize - StoredSurfaceBounds.size()));
  EXPECT_EQ(
      FForm->ImageView()->Bitmap(),
      RenderedPicture({QStringLiteral("--fit"),
                       QStringLiteral("--size=%1x%2").arg(surface.width()).arg(surface.height())}));
  EXPECT_TRUE(FSize->LeaveFullScreenAction->isEnabled());
  FSize->LeaveFullScreenAction->trigger();
  EXPECT_TRUE(AwaitClient(StoredClientSize));
  EXPECT_FALSE(FForm->isFullScreen());
  EXPECT_FALSE(FSize->Fitting());
  EXPECT_FALSE(FSize->LeaveFullScreenAction->isEnabled());
  EXPECT_EQ(FForm->ImageView()->Bitmap(), FStoredPicture);
}

}  // namespace
