#include "web/PageMain.h"

#include <algorithm>

#include "drawing/MyImage.h"

namespace {

// The bitmap's 0xFFRRGGBB as the bytes red, green, blue, alpha of a
// little-endian word: red and blue change places.
constexpr std::uint32_t CanvasPixel(std::uint32_t pixel) {
  return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

// Where a key moves a bar's thumb from position, or nothing for a key that a
// bar does not take.
std::optional<int> BarPositionForKey(std::string_view key, int position, int min, int max) {
  if (key == "ArrowLeft" || key == "ArrowUp") return position - 1;
  if (key == "ArrowRight" || key == "ArrowDown") return position + 1;
  if (key == "PageUp") return position - BarPageSize;
  if (key == "PageDown") return position + BarPageSize;
  if (key == "Home") return min;
  if (key == "End") return max;
  return std::nullopt;
}

}  // namespace

TPageMain::TPageMain(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom,
                     const TControlChoices &choices)
    : PanelImage(surfaceWidth, surfaceHeight, devicePixelRatio) {
  ComputeRadii();
  FImage = new TMyImage(&PanelImage);  // the panel owns it
  FImage->SetZoom(zoom);
  FImage->Clear();
  ChooseView(choices);
}

void TPageMain::SetZoom(double zoom) {
  FImage->SetZoom(zoom);
  DrawScene();
}

void TPageMain::ChooseView(const TControlChoices &choices) {
  FControls = choices;
  FControls.Latitude = LatitudeOnBar(choices.Latitude);
  FControls.Longitude = LongitudeOnBar(choices.Longitude);
  ChooseSolid(FControls.SolidItem);
  ChooseAngles(FControls.Latitude, FControls.Longitude);
  FControls.BodyEdges =
      ChooseFigure(FControls.OptionItem, FControls.BodyEdges, FControls.PaintCommon);
  DrawScene();
}

void TPageMain::RadioGroupNClick(int item) {
  FControls.SolidItem = item;
  ChooseSolid(item);
  DrawScene();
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
  FControls.BodyEdges =
      ChooseFigure(FControls.OptionItem, FControls.BodyEdges, FControls.PaintCommon);
  DrawScene();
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
  ChooseAngles(FControls.Latitude, FControls.Longitude);
  DrawScene();
}

void TPageMain::ButtonCloseClick() {
  ChooseView(TControlChoices());
}

void TPageMain::ImageMouseDown(int x, int y) {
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
  if (FControls != before) BarsChanged();
}

void TPageMain::ImageMouseUp(int x, int y) {
  ImageMouseMove(x, y);
  FDragTurn.Finish();
}

const std::uint8_t *TPageMain::Pixels() {
  const TBitmap &bitmap = FImage->Bitmap();
  FPixels.resize(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  auto out = FPixels.begin();
  for (int y = 0; y < bitmap.Height(); ++y)
    out = std::transform(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), out, CanvasPixel);
  return reinterpret_cast<const std::uint8_t *>(FPixels.data());
}

int TPageMain::PictureWidth() const {
  return FImage->Bitmap().Width();
}

int TPageMain::PictureHeight() const {
  return FImage->Bitmap().Height();
}
