#include "app/FoldView.h"

#include <QResizeEvent>

#include "drawing/MyImage.h"
#include "platform/ImageView.h"

TFoldView::TFoldView(QSize size, QWidget *parent) : QWidget(parent) {
  FImageView = new TImageView(this);
  // The picture keeps the main picture's size, centred: it lies in no
  // layout, since the image control aligns its view itself.
  FImageView->resize(size);
  setMinimumSize(size);
  FScene.ComputeRadii();
  TMyImage &surface = FScene.MakeSurface(FImageView->ClientArea());
  FImageView->Show(surface);
  surface.OnMouseDown = [this](TMouseButton button, int x, int y) {
    if (button == mbLeft) FDragTurn.Start({x, y}, {FView.Longitude, FView.Latitude});
  };
  surface.OnMouseMove = [this](TShiftState shift, int x, int y) {
    if (!FDragTurn.Active()) return;
    if (!(shift & ssLeft)) {
      FDragTurn.Finish();
      return;
    }
    FollowDrag({x, y});
  };
  surface.OnMouseUp = [this](TMouseButton button, int x, int y) {
    if (button != mbLeft || !FDragTurn.Active()) return;
    FollowDrag({x, y});
    FDragTurn.Finish();
  };
  surface.OnMouseLost = [this] { FDragTurn.Finish(); };
}

void TFoldView::Follow(const TControlChoices &view, const TNet &net) {
  FView = FScene.ChooseView(view);
  FNet = &net;
  FScene.ShowFold(FNet, FScene.FoldFraction());
  Draw();
}

void TFoldView::SetFraction(double fraction) {
  FScene.SetFoldFraction(fraction);
  Draw();
}

void TFoldView::FollowDrag(TPoint at) {
  const TBarPositions bars = FDragTurn.Follow(at);
  if (bars.Longitude == FView.Longitude && bars.Latitude == FView.Latitude) return;
  FView.Longitude = bars.Longitude;
  FView.Latitude = bars.Latitude;
  FView = FScene.ChooseView(FView);
  Draw();
}

void TFoldView::Draw() {
  if (FNet) FScene.DrawScene();
}

void TFoldView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  FImageView->move((width() - FImageView->width()) / 2, (height() - FImageView->height()) / 2);
}
