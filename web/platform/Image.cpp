#include "platform/Image.h"

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
constexpr std::uint32_t WhitePixel = ColorToPixel(clWhite);
// The system colours as the page shows them: black text on a light grey face.
constexpr TColor PageWindowText = clBlack;
constexpr TColor PageButtonFace = 0x00F0F0F0;

}  // namespace

TWinControl::TWinControl(int width, int height) : FWidth(width), FHeight(height) {}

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
    FBitmap = TBitmap(FWidth, FHeight, WhitePixel);
    TCanvasHost *const host = this;
    FCanvas = std::make_unique<TCanvas>(FBitmap, host);
  }
  return *FCanvas;
}

void TImage::resize(int width, int height) {
  FWidth = width;
  FHeight = height;
}

TColor TImage::SystemColor(TColor color) const {
  return color == clWindowText ? PageWindowText : PageButtonFace;
}
