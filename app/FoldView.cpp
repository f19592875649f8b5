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
  TMyImage &surface = FFold.Scene().MakeSurface(FImageView->ClientArea());
  FImageView->Show(surface);
  surface.OnMouseDown = [this](TMouseButton button, int x, int y) {
    if (button == mbLeft) FFold.StartDrag({x, y});
  };
  surface.OnMouseMove = [this](TShiftState shift, int x, int y) {
    if (!(shift & ssLeft)) return FFold.FinishDrag();
    FFold.FollowDrag({x, y});
  };
  surface.OnMouseUp = [this](TMouseButton button, int x, int y) {
    if (button != mbLeft) return;
    FFold.FollowDrag({x, y});
    FFold.FinishDrag();
  };
  surface.OnMouseLost = [this] { FFold.FinishDrag(); };
}

void TFoldView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  FImageView->move((width() - FImageView->width()) / 2, (height() - FImageView->height()) / 2);
}
