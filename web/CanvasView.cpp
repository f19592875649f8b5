#include "web/CanvasView.h"

#include <algorithm>

#include "platform/paint/Colors.h"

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

void TCanvasView::ShowColorAs(TColor shown, TColor as) {
  FSwap = TColorSwap{ColorToPixel(shown), CanvasPixel(ColorToPixel(as))};
}

const std::uint8_t *TCanvasView::Pixels() {
  FPixels.clear();
  if (!FImage) return nullptr;
  const TBitmap &bitmap = FImage->Bitmap();
  FPixels.resize(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  auto out = FPixels.begin();
  // The swap is chosen once a row: the screen's pixels, copied at every
  // step of a drag, pass no test of their own.
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t *row = bitmap.Row(y);
    if (FSwap) {
      out = std::transform(row, row + bitmap.Width(), out, [swap = *FSwap](std::uint32_t pixel) {
        return pixel == swap.Shown ? swap.As : CanvasPixel(pixel);
      });
    } else {
      out = std::transform(row, row + bitmap.Width(), out, CanvasPixel);
    }
  }
  return reinterpret_cast<const std::uint8_t *>(FPixels.data());
}

int TCanvasView::PictureWidth() const {
  return FImage ? FImage->Bitmap().Width() : 0;
}

int TCanvasView::PictureHeight() const {
  return FImage ? FImage->Bitmap().Height() : 0;
}
