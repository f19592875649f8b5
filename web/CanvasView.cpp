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
  FWhole = true;
  image.SetHost(this);
}

TColor TCanvasView::SystemColor(TColor color) const {
  return color == clWindowText ? PageWindowText : PageButtonFace;
}

void TCanvasView::ShowColorAs(TColor shown, TColor as) {
  FSwap = TColorSwap{ColorToPixel(shown), CanvasPixel(ColorToPixel(as))};
  FWhole = true;
}

const std::uint8_t *TCanvasView::Pixels() {
  if (!FImage) return nullptr;
  const TBitmap &bitmap = FImage->Bitmap();
  const TRect whole{0, 0, bitmap.Width(), bitmap.Height()};
  if (bitmap.Width() != FWidth || bitmap.Height() != FHeight) {
    FWidth = bitmap.Width();
    FHeight = bitmap.Height();
    FPixels.assign(static_cast<std::size_t>(FWidth) * FHeight, 0);
    FWhole = true;
  }
  const TRect box = FWhole ? whole : Intersected(FPending, whole);
  Convert(bitmap, box);
  FUntaken = United(FUntaken, box);
  FPending = TRect{};
  FWhole = false;
  return reinterpret_cast<const std::uint8_t *>(FPixels.data());
}

// The swap is chosen once a row: the screen's pixels, converted at every
// step of a drag, pass no test of their own.
void TCanvasView::Convert(const TBitmap &bitmap, const TRect &box) {
  for (int y = box.Top; y < box.Bottom; ++y) {
    const std::uint32_t *row = bitmap.Row(y);
    const auto out = FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth + box.Left;
    if (FSwap) {
      std::transform(row + box.Left, row + box.Right, out, [swap = *FSwap](std::uint32_t pixel) {
        return pixel == swap.Shown ? swap.As : CanvasPixel(pixel);
      });
    } else {
      std::transform(row + box.Left, row + box.Right, out, CanvasPixel);
    }
  }
}

TRect TCanvasView::TakeChange() {
  const TRect change = FUntaken;
  FUntaken = TRect{};
  return change;
}

int TCanvasView::PictureWidth() const {
  return FImage ? FImage->Bitmap().Width() : 0;
}

int TCanvasView::PictureHeight() const {
  return FImage ? FImage->Bitmap().Height() : 0;
}
