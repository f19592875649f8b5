#include "web/CanvasView.h"

#include <algorithm>

namespace {

// The system colours as the page shows them: black text on a light grey face.
constexpr TColor PageWindowText = clBlack;
constexpr TColor PageButtonFace = 0x00F0F0F0;

// The bitmap's 0xFFRRGGBB as the bytes red, green, blue, alpha of a
// little-endian word: red and blue change places.
constexpr std::uint32_t CanvasPixel(std::uint32_t pixel) {
  return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

}  // namespace

TCanvasView::~TCanvasView() {
  if (FImage) FImage->SetHost(nullptr);
}

void TCanvasView::Show(TImage &image) {
  if (FImage) FImage->SetHost(nullptr);
  FImage = &image;
  image.SetHost(this);
}

TColor TCanvasView::SystemColor(TColor color) const {
  return color == clWindowText ? PageWindowText : PageButtonFace;
}

const std::uint8_t *TCanvasView::Pixels() {
  FPixels.clear();
  if (FImage) {
    const TBitmap &bitmap = FImage->Bitmap();
    FPixels.resize(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    auto out = FPixels.begin();
    for (int y = 0; y < bitmap.Height(); ++y)
      out = std::transform(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), out, CanvasPixel);
  }
  return reinterpret_cast<const std::uint8_t *>(FPixels.data());
}

int TCanvasView::PictureWidth() const {
  return FImage ? FImage->Bitmap().Width() : 0;
}

int TCanvasView::PictureHeight() const {
  return FImage ? FImage->Bitmap().Height() : 0;
}
