#include "platform/PaletteImage.h"

#include <array>
#include <cstdint>

#include "platform/paint/Bitmap.h"

namespace {

// The most colours a palette image holds: its pixels are one byte each.
constexpr int PaletteColours = 256;

// The colours met so far and each one's index, found by a hash in a table
// four times the palette's size, so that a lookup stays short even when
// every colour is used. The picture's colours come in long runs, so the last
// colour is tried first.
class TPalette {
 public:
  // The index of pixel, given one if it is new; -1 once the palette is full.
  int IndexOf(std::uint32_t pixel) {
    if (pixel == FLastPixel && FLastIndex >= 0) return FLastIndex;
    std::size_t slot = Hash(pixel);
    while (FSlots[slot].Used && FSlots[slot].Pixel != pixel) slot = (slot + 1) % SlotCount;
    if (!FSlots[slot].Used) {
      if (FColours.size() == PaletteColours) return -1;
      FSlots[slot] = {pixel, static_cast<int>(FColours.size()), true};
      FColours.append(pixel);
    }
    FLastPixel = pixel;
    FLastIndex = FSlots[slot].Index;
    return FLastIndex;
  }

  QList<QRgb> Colours() const { return FColours; }

 private:
  static constexpr std::size_t SlotCount = 4 * PaletteColours;
  struct TSlot {
    std::uint32_t Pixel = 0;
    int Index = 0;
    bool Used = false;
  };

  // Fibonacci hashing: the top bits of the pixel times 2^32 / phi.
  static std::size_t Hash(std::uint32_t pixel) {
    constexpr std::uint32_t GoldenRatioMultiplier = 2654435769U;
    constexpr int SlotBits = 10;
    static_assert(std::size_t{1} << SlotBits == SlotCount);
    return (pixel * GoldenRatioMultiplier) >> (32 - SlotBits);
  }

  std::array<TSlot, SlotCount> FSlots{};
  QList<QRgb> FColours;
  std::uint32_t FLastPixel = 0;
  int FLastIndex = -1;
};

}  // namespace

std::optional<QImage> PaletteImage(const TBitmap &bitmap, QRgb stored, QRgb put) {
  if (bitmap.IsEmpty()) return std::nullopt;
  // Without the memory for it the caller writes the bitmap as it is.
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_Indexed8);
  if (image.isNull()) return std::nullopt;
  TPalette palette;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t *pixels = bitmap.Row(y);
    uchar *indices = image.scanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const int index = palette.IndexOf(pixels[x]);
      if (index < 0) return std::nullopt;
      indices[x] = static_cast<uchar>(index);
    }
  }
  QList<QRgb> colours = palette.Colours();
  for (QRgb &colour : colours)
    if (colour == stored) colour = put;
  image.setColorTable(colours);
  return image;
}
