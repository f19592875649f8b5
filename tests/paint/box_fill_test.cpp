// The fill of a box of rows that clears the last picture's box, with the
// widest stores, AVX2's and the portable ones, against a plain loop: boxes of
// every width up to four of the widest blocks and beyond, at every column of
// a row, set their pixels and no other.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/paint/BoxFill.h"

namespace {

constexpr int Stride = 80;
constexpr int Rows = 5;
constexpr std::uint32_t Before = 0xFF102030u;
constexpr std::uint32_t Value = 0xFFC0FFEEu;

std::string FirstDifference(const std::vector<std::uint32_t> &got,
                            const std::vector<std::uint32_t> &expected) {
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != expected[i])
      return "pixel " + std::to_string(i % Stride) + ", " + std::to_string(i / Stride);
  return {};
}

const char *StoresName(TBoxStores stores) {
  switch (stores) {
    case TBoxStores::Widest:
      return "widest";
    case TBoxStores::EightPixels:
      return "eight-pixel";
    case TBoxStores::Portable:
      return "portable";
  }
  return "";
}

TEST(BoxFill, SetsTheBoxAndNothingElse) {
  for (const TBoxStores stores :
       {TBoxStores::Widest, TBoxStores::EightPixels, TBoxStores::Portable}) {
    for (int width = 0; width <= 70; ++width) {
      for (int left = 0; left + width <= Stride; ++left) {
        for (const int rows : {0, 1, 3}) {
          std::vector<std::uint32_t> pixels(Stride * Rows, Before);
          std::vector<std::uint32_t> expected = pixels;
          constexpr int Top = 1;
          for (int y = Top; y < Top + rows; ++y)
            for (int x = left; x < left + width; ++x) expected[y * Stride + x] = Value;
          FillBox(pixels.data() + Top * Stride + left, Stride, rows, width, Value, stores);
          ASSERT_EQ(FirstDifference(pixels, expected), "")
              << StoresName(stores) << " stores, " << width << " wide from column " << left << ", "
              << rows << " rows";
        }
      }
    }
  }
}

// A box as wide as a picture's (hundreds of pixels, not a whole number of
// blocks), each way.
TEST(BoxFill, SetsAWideBox) {
  for (const TBoxStores stores :
       {TBoxStores::Widest, TBoxStores::EightPixels, TBoxStores::Portable}) {
    constexpr int WideStride = 700;
    constexpr int Left = 13;
    constexpr int Width = 643;
    std::vector<std::uint32_t> pixels(WideStride * 4, Before);
    FillBox(pixels.data() + WideStride + Left, WideStride, 2, Width, Value, stores);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < WideStride; ++x) {
        const bool inside = y >= 1 && y < 3 && x >= Left && x < Left + Width;
        ASSERT_EQ(pixels[y * WideStride + x], inside ? Value : Before) << x << ", " << y;
      }
  }
}

}  // namespace
