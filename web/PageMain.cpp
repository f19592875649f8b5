/*
 * Turns the page's events into changes of FControls and the scene, then draws again. The figure
 * and bar handlers store the new value in FControls first, and FigureChanged or BarsChanged passes
 * the stored values on to the scene. Keys reach the bars through the same handlers as a moved
 * thumb, while a drag sets both bars and calls BarsChanged once.
 */
#include "web/PageMain.h"

#include "app/SceneColors.h"
#include "drawing/MyImage.h"
#include "platform/core/BarKeys.h"

namespace {

// Where a key moves a bar's thumb from position, as the window's bars move,
// or nothing for a key that a bar does not take.
std::optional<int> BarPositionForKey(std::string_view key, int position, int min, int max) {
  const std::optional<TBarKey> barKey = BarKeyNamed(key);
  if (!barKey) return std::nullopt;
  return BarPositionAfter(*barKey, position, {min, max, 1, BarPageSize});
}

}  // namespace

TPageMain::TPageMain(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom,
                     const TControlChoices &choices) {
  FScene.ComputeRadii();
  TMyImage &surface = FScene.MakeSurface({surfaceWidth, surfaceHeight, devicePixelRatio});
  FView.Show(surface);
  surface.SetZoom(zoom);
  surface.Clear();
  // Comes last because it draws the first picture, onto the surface set up above and at its zoom.
  ChooseView(choices);
}

void TPageMain::ShowBackgroundAs(TColor color) {
  FView.ShowColorAs(BackgroundColor, color);
}

void TPageMain::SetZoom(double zoom) {
  FScene.Image()->SetZoom(zoom);
  FScene.DrawScene();
}

void TPageMain::ChooseView(const TControlChoices &choices) {
  FControls = FScene.ChooseView(choices);
  FScene.DrawScene();
}

void TPageMain::RadioGroupNClick(int item) {
  FControls.SolidItem = item;
  FScene.ChooseSolid(item);
  FScene.DrawScene();
}

void TPageMain::RadioGroupOptionClick(int item) {
  FControls.OptionItem = item;
  FigureChanged();
}

void TPageMain::CheckListBoxDrawClick(int item, bool checked) {
  (item == 0 ? FControls.BodyEdges : FControls.PaintCommon) = checked;
  FigureChanged();
}

void TPageMain::FigureChanged() {
  // The scene answers with the body edges' value to keep, which replaces the one passed in.
  FControls.BodyEdges =
      FScene.ChooseFigure(FControls.OptionItem, FControls.BodyEdges, FControls.PaintCommon);
  FScene.DrawScene();
}

void TPageMain::TrackBarIdoChange(int position) {
  FControls.Latitude = LatitudeOnBar(position);
  BarsChanged();
}

void TPageMain::TrackBarKdoChange(int position) {
  FControls.Longitude = LongitudeOnBar(position);
  BarsChanged();
}

bool TPageMain::TrackBarIdoKeyDown(std::string_view key) {
  const auto position = BarPositionForKey(key, FControls.Latitude, LatitudeMin, LatitudeMax);
  if (!position) return false;
  // A key that leaves the bar's value as it was, such as Home at the minimum, draws nothing but
  // still counts as taken.
  if (LatitudeOnBar(*position) != FControls.Latitude) TrackBarIdoChange(*position);
  return true;
}

bool TPageMain::TrackBarKdoKeyDown(std::string_view key) {
  const auto position = BarPositionForKey(key, FControls.Longitude, LongitudeMin, LongitudeMax);
  if (!position) return false;
  if (LongitudeOnBar(*position) != FControls.Longitude) TrackBarKdoChange(*position);
  return true;
}

void TPageMain::BarsChanged() {
  FScene.ChooseAngles(FControls.Latitude, FControls.Longitude);
  FScene.DrawScene();
}

void TPageMain::ButtonCloseClick() {
  ChooseView(TControlChoices());
}

void TPageMain::ImageMouseDown(int x, int y) {
  // The longitude comes first in this pair, while ChooseAngles takes the latitude first.
  FDragTurn.Start({x, y}, {FControls.Longitude, FControls.Latitude});
}

// Both bars move first, then one picture is drawn, as the desktop's second
// bar change draws the picture that the user sees.
void TPageMain::ImageMouseMove(int x, int y) {
  if (!FDragTurn.Active()) return;
  const TBarPositions bars = FDragTurn.Follow({x, y});
  const TControlChoices before = FControls;
  FControls.Longitude = LongitudeOnBar(bars.Longitude);
  FControls.Latitude = LatitudeOnBar(bars.Latitude);
  // A move that leaves both bars' values as they were draws nothing.
  if (FControls != before) BarsChanged();
}

void TPageMain::ImageMouseUp(int x, int y) {
  // The release may be at a point that no move reported, so it is followed as a last move; after
  // Finish it would be ignored.
  ImageMouseMove(x, y);
  FDragTurn.Finish();
}
