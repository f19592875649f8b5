#include "platform/Image.h"

#include <cmath>

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
constexpr std::uint32_t WhitePixel = ColorToPixel(clWhite);
// The system colours as the page shows them: black text on a light grey face.
constexpr TColor PageWindowText = clBlack;
constexpr TColor PageButtonFace = 0x00F0F0F0;

int ScaledSide(int side, double ratio) {
  return static_cast<int>(std::lround(side * ratio));
}

}  // namespace

TWinControl::TWinControl(int width, int height, double devicePixelRatio)
    : FWidth(width), FHeight(height), FDevicePixelRatio(devicePixelRatio) {}

TWinControl::~TWinControl() = default;

void TWinControl::InsertControl(std::unique_ptr<TImage> control) {
  FControls.push_back(std::move(control));
}

TImage::TImage(TWinControl *owner) : FOwner(owner), FWidth(DefaultSize), FHeight(DefaultSize) {
  owner->InsertControl(std::unique_ptr<TImage>(this));
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas() {
  if (!FCanvas) {
    FPixelRatio = FOwner->devicePixelRatioF();
    MakeBitmap();
    TCanvasHost *const host = this;
    FCanvas = std::make_unique<TCanvas>(FBitmap, host);
  }
  return *FCanvas;
}

void TImage::SetPixelRatio(double ratio) {
  if (!(ratio > 0)) return;
  Canvas();  // the first bitmap, if there is none yet
  if (ratio == FPixelRatio) return;
  FPixelRatio = ratio;
  MakeBitmap();
}

// The canvas refers to FBitmap itself, which takes the new pixels in place.
void TImage::MakeBitmap() {
  FBitmap = TBitmap(ScaledSide(FWidth, FPixelRatio), ScaledSide(FHeight, FPixelRatio), WhitePixel);
}

void TImage::resize(int width, int height) {
  FWidth = width;
  FHeight = height;
}

TColor TImage::SystemColor(TColor color) const {
  return color == clWindowText ? PageWindowText : PageButtonFace;
}
