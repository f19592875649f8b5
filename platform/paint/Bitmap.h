#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A bitmap of our own: Width x Height pixels, each a std::uint32_t holding
// 0xFFRRGGBB (the layout of QImage::Format_RGB32), rows Stride pixels apart.
// It owns its pixels and never moves them while it keeps its size, so a view
// such as the image control's QImage can share them without copying.
class TBitmap {
 public:
  TBitmap() = default;
  // Every pixel set to pixel; a size not above zero gives an empty bitmap.
  TBitmap(int width, int height, std::uint32_t pixel);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  std::ptrdiff_t Stride() const { return FWidth; }
  bool IsEmpty() const { return FPixels.empty(); }

  // Row y, for 0 <= y < Height.
  std::uint32_t *Row(int y) { return FPixels.data() + y * Stride(); }
  const std::uint32_t *Row(int y) const { return FPixels.data() + y * Stride(); }

  friend bool operator==(const TBitmap &, const TBitmap &) = default;

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t> FPixels;
};
