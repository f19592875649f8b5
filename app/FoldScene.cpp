/*
 * Keeps a view and a borrowed net for one scene and redraws after each change, drawing nothing
 * until Follow has supplied a net.
 */
#include "app/FoldScene.h"

TFoldScene::TFoldScene() {
  FScene.ComputeRadii();
}

void TFoldScene::Follow(const TControlChoices &view, const TNet &net) {
  FView = FScene.ChooseView(view);
  FNet = &net;
  FScene.ShowFold(FNet, FScene.FoldFraction());
  Draw();
}

void TFoldScene::SetFraction(double fraction) {
  FScene.SetFoldFraction(fraction);
  Draw();
}

void TFoldScene::StartDrag(TPoint at) {
  FDragTurn.Start(at, {FView.Longitude, FView.Latitude});
}

void TFoldScene::FollowDrag(TPoint at) {
  if (!FDragTurn.Active()) return;
  const TBarPositions bars = FDragTurn.Follow(at);
  // Bars that have not moved mean the same picture, so a drag held still costs no drawing.
  if (bars.Longitude == FView.Longitude && bars.Latitude == FView.Latitude) return;
  FView.Longitude = bars.Longitude;
  FView.Latitude = bars.Latitude;
  FView = FScene.ChooseView(FView);
  Draw();
}

void TFoldScene::Draw() {
  if (FNet) FScene.DrawScene();
}
