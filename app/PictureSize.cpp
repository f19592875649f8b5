#include "app/PictureSize.h"

#include <QAction>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "app/PictureZoom.h"
#include "app/ProgramIdentity.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/ImageView.h"

namespace {

const QString ZoomKey = QStringLiteral("picture/zoom");
const QString FitKey = QStringLiteral("picture/fit");

constexpr TPictureExtent Extent(QSize size) {
  return {size.width(), size.height()};
}

constexpr TPictureExtent StoredPicture = Extent(StoredSurfaceBounds.size());
// What the window keeps beside and below the picture.
constexpr TPictureExtent AroundPicture = Extent(StoredClientSize - StoredSurfaceBounds.size());

// A remembered zoom counts only when it is one of the steps.
double StepOrUnit(double zoom) {
  return std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom) != ZoomSteps.end() ? zoom : UnitZoom;
}

}  // namespace

TPictureSize::TPictureSize(TFormMain &form) : QObject(&form), FForm(form) {
  ZoomInAction =
      AddAction({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ZoomOutAction = AddAction({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  ActualSizeAction = AddAction({QKeySequence(Qt::CTRL | Qt::Key_0)});
  FitAction = AddAction({});
  FitAction->setCheckable(true);
  FullScreenAction = AddAction({QKeySequence(Qt::Key_F11)});
  FullScreenAction->setCheckable(true);
  LeaveFullScreenAction = AddAction({QKeySequence(Qt::Key_Escape)});
  LeaveFullScreenAction->setEnabled(false);
  Retranslate();

  connect(ZoomInAction, &QAction::triggered, this, [this] { SetZoom(ZoomStepAbove(FZoom)); });
  connect(ZoomOutAction, &QAction::triggered, this, [this] { SetZoom(ZoomStepBelow(FZoom)); });
  connect(ActualSizeAction, &QAction::triggered, this, [this] { SetZoom(UnitZoom); });
  connect(FitAction, &QAction::toggled, this, &TPictureSize::SetFit);
  connect(FullScreenAction, &QAction::toggled, this, &TPictureSize::SetFullScreen);
  connect(LeaveFullScreenAction, &QAction::triggered, this, [this] { SetFullScreen(false); });
}

void TPictureSize::Retranslate() {
  ZoomInAction->setText(tr("拡大"));
  ZoomOutAction->setText(tr("縮小"));
  ActualSizeAction->setText(tr("元の大きさ"));
  FitAction->setText(tr("ウィンドウに合わせる"));
  FullScreenAction->setText(tr("全画面"));
}

QAction *TPictureSize::AddAction(const QList<QKeySequence> &keys) {
  auto *action = new QAction(this);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  FForm.addAction(action);
  return action;
}

void TPictureSize::SurfaceMade() {
  FForm.ImageView()->installEventFilter(this);
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (!settings) return;
  const double zoom = StepOrUnit(settings->value(ZoomKey, UnitZoom).toDouble());
  const bool fit = settings->value(FitKey, false).toBool();
  if (fit)
    FitAction->setChecked(true);  // fits, through SetFit
  else if (zoom != UnitZoom)
    SetZoom(zoom);
}

void TPictureSize::SetZoom(double zoom) {
  if (!FForm.Image()) return;
  FAsked = true;
  FZoom = zoom;
  if (FFit) FitAction->setChecked(false);  // a zoom step ends the fit
  ResizeWindow();
  Redraw();
  Remember();
}

void TPictureSize::SetFit(bool fit) {
  if (FFit == fit || !FForm.Image()) return;
  FAsked = true;
  FFit = fit;
  FitAction->setChecked(fit);
  if (!fit) ResizeWindow();
  Redraw();
  Remember();
}

void TPictureSize::SetFullScreen(bool on) {
  if (FFullScreen == on) return;
  FFullScreen = on;
  FAsked = FAsked || on;
  FullScreenAction->setChecked(on);
  LeaveFullScreenAction->setEnabled(on);
  if (on)
    FForm.showFullScreen();
  else
    FForm.showNormal();
}

// The largest step up to the zoom at which the window fits the screen's
// available area, frame included.
void TPictureSize::ResizeWindow() {
  if (Fitting()) return;
  const QScreen *screen = FForm.screen();
  const QSize frame = FForm.frameGeometry().size() - FForm.size();
  const QSize available = screen->availableGeometry().size() - frame;
  FZoom = LargestStepWithin(FZoom, Extent(available), StoredPicture, AroundPicture);
  const QSize client(ZoomedSide(StoredPicture.Width, FZoom) + AroundPicture.Width,
                     ZoomedSide(StoredPicture.Height, FZoom) + AroundPicture.Height);
  FForm.SetClientSize(client.width(), client.height());
  // Grown past the screen's edge, the window moves back onto it.
  const QRect area = screen->availableGeometry();
  QRect outer(FForm.pos(), client + frame);
  outer.moveRight(std::min(outer.right(), area.right()));
  outer.moveBottom(std::min(outer.bottom(), area.bottom()));
  outer.moveTopLeft({std::max(outer.left(), area.left()), std::max(outer.top(), area.top())});
  if (outer.topLeft() != FForm.pos()) FForm.move(outer.topLeft());
}

// The bitmap has the screen's pixels; the picture is drawn at the zoom times
// the screen's ratio. Fitted, its origin is the surface's middle, as
// vorlane-render --fit --size puts it; zoomed, the stored origin times the
// zoom, as vorlane-render --zoom puts it.
void TPictureSize::Redraw() {
  TMyImage *image = FForm.Image();
  if (!image || !FAsked) return;
  const double ratio = image->PixelRatio();
  image->SetResolution(ratio);
  if (Fitting()) {
    const TBitmap &bitmap = image->Bitmap();
    image->SetZoom(FitZoom({bitmap.Width(), bitmap.Height()}, StoredPicture));
  } else {
    const double zoom = FZoom * ratio;
    image->SetZoom(zoom);
    image->SetOrigin(ZoomedSide(StoredPicture.Width / 2, zoom),
                     ZoomedSide(StoredPicture.Height / 2, zoom));
  }
  FForm.DrawScene();
}

void TPictureSize::Remember() const {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (!settings) return;
  settings->setValue(ZoomKey, FZoom);
  settings->setValue(FitKey, FFit);
}

bool TPictureSize::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::Resize && FAsked) {
    ++FRefits;
    // The view tells the surface its size only after its filters have run.
    const QSize size = static_cast<QResizeEvent *>(event)->size();
    if (FForm.Image()) FForm.Image()->SetSize(size.width(), size.height());
    Redraw();
  }
  return false;
}
