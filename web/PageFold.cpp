#include "web/PageFold.h"

#include "drawing/MyImage.h"

TPageFold::TPageFold(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom) {
  FScene.ComputeRadii();
  TMyImage &surface = FScene.MakeSurface({surfaceWidth, surfaceHeight, devicePixelRatio});
  FCanvas.Show(surface);
  surface.SetZoom(zoom);
  surface.Clear();
}

void TPageFold::Follow(const TNet &net, const TControlChoices &view) {
  FView = FScene.ChooseView(view);
  FNet = &net;
  FScene.ShowFold(FNet, FScene.FoldFraction());
  Draw();
}

void TPageFold::SetFraction(double fraction) {
  if (!FNet) return;
  FScene.SetFoldFraction(fraction);
  Draw();
}

void TPageFold::MouseDown(int x, int y) {
  FDragTurn.Start({x, y}, {FView.Longitude, FView.Latitude});
}

void TPageFold::MouseMove(int x, int y) {
  if (!FDragTurn.Active()) return;
  const TBarPositions bars = FDragTurn.Follow({x, y});
  if (bars.Longitude == FView.Longitude && bars.Latitude == FView.Latitude) return;
  FView.Longitude = bars.Longitude;
  FView.Latitude = bars.Latitude;
  FView = FScene.ChooseView(FView);
  Draw();
}

void TPageFold::MouseUp(int x, int y) {
  MouseMove(x, y);
  FDragTurn.Finish();
}

void TPageFold::Draw() {
  if (FNet) FScene.DrawScene();
}
