#include "platform/Image.h"

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
// The system colours as the page shows them: black text on a light grey face.
constexpr TColor PageWindowText = clBlack;
constexpr TColor PageButtonFace = 0x00F0F0F0;

}  // namespace

TWinControl::TWinControl(int width, int height, double devicePixelRatio)
    : FWidth(width), FHeight(height), FDevicePixelRatio(devicePixelRatio) {}

TWinControl::~TWinControl() = default;

void TWinControl::InsertControl(std::unique_ptr<TImage> control) {
  FControls.push_back(std::move(control));
}

TImage::TImage(TWinControl *owner)
    : FOwner(owner), FWidth(DefaultSize), FHeight(DefaultSize), FBitmap(*this) {
  owner->InsertControl(std::unique_ptr<TImage>(this));
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas() {
  return FBitmap.Canvas(FWidth, FHeight, FOwner->devicePixelRatioF());
}

void TImage::SetPixelRatio(double ratio) {
  FBitmap.SetPixelRatio(FWidth, FHeight, ratio);
}

void TImage::resize(int width, int height) {
  FWidth = width;
  FHeight = height;
}

TColor TImage::SystemColor(TColor color) const {
  return color == clWindowText ? PageWindowText : PageButtonFace;
}
