#pragma once

#include <cstdint>

// A checksum of a picture's colours (FNV-1a, taking each pixel's red, green
// and blue as one word, row by row), by which the browser's pictures are compared with
// the desktop's for many views at once without moving the pictures.
class TPictureChecksum {
 public:
  void AddPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    FValue = (FValue ^ (std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue)) * Prime;
  }
  std::uint32_t Value() const { return FValue; }

 private:
  static constexpr std::uint32_t OffsetBasis = 2166136261U;
  static constexpr std::uint32_t Prime = 16777619U;

  std::uint32_t FValue = OffsetBasis;
};
