// The palette image a PNG is written from: the same pixels as the bitmap,
// with the stored background put in its place, for any number of colours up
// to 256, and nothing beyond.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/PaletteImage.h"
#include "platform/paint/Bitmap.h"

namespace {

constexpr QRgb Stored = qRgb(192, 255, 255);
constexpr QRgb Transparent = qRgba(0, 0, 0, 0);

// A bitmap of the given number of colours: the stored one at the corners,
// the others (red 0 to colours - 1, green 40, blue 200) changing at every
// pixel, in an order of their own, so that no run helps.
TBitmap Colourful(int colours, int width = 37, int height = 29) {
  TBitmap bitmap(width, height, Stored);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.Row(y)[x] = qRgb((y * width + x) * 7 % colours, 40, 200);
  if (colours > 1) bitmap.Row(0)[0] = bitmap.Row(height - 1)[width - 1] = Stored;
  return bitmap;
}

// The pixel the bitmap's pixel is to read as.
QRgb Expected(std::uint32_t pixel, QRgb put) {
  return pixel == Stored ? put : pixel;
}

void ExpectSamePixels(const TBitmap &bitmap, const QImage &image, QRgb put) {
  ASSERT_EQ(image.size(), QSize(bitmap.Width(), bitmap.Height()));
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      ASSERT_EQ(argb.pixel(x, y), Expected(bitmap.Row(y)[x], put)) << x << "," << y;
}

struct TPaletteCase {
  const char *Name;
  int Colours;
  QRgb Put;
};

void PrintTo(const TPaletteCase &c, std::ostream *out) {
  *out << c.Name;
}

class PaletteOf : public testing::TestWithParam<TPaletteCase> {};

TEST_P(PaletteOf, HoldsTheSamePixelsAndSoDoesItsPng) {
  const TBitmap bitmap = Colourful(GetParam().Colours);
  const std::optional<QImage> image = PaletteImage(bitmap, Stored, GetParam().Put);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->format(), QImage::Format_Indexed8);
  EXPECT_LE(image->colorCount(), 256);
  ExpectSamePixels(bitmap, *image, GetParam().Put);

  QBuffer png;
  ASSERT_TRUE(png.open(QIODevice::WriteOnly));
  ASSERT_TRUE(image->save(&png, "PNG"));
  ExpectSamePixels(bitmap, QImage::fromData(png.data(), "PNG"), GetParam().Put);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaletteOf,
    testing::Values(TPaletteCase{"OneColour", 1, Stored},
                    TPaletteCase{"FewOnWhite", 5, qRgb(255, 255, 255)},
                    TPaletteCase{"FewOnTransparent", 5, Transparent},
                    // The background put is also a colour of the picture.
                    TPaletteCase{"FewOnTheirOwnColour", 5, qRgb(0, 40, 200)},
                    // 255 colours and the stored one: the most a palette holds.
                    TPaletteCase{"TheMostOnTransparent", 255, Transparent}),
    [](const testing::TestParamInfo<TPaletteCase> &info) { return std::string(info.param.Name); });

TEST(PaletteImage, IsNothingBeyond256Colours) {
  // 256 colours and the stored one.
  const TBitmap bitmap = Colourful(256);
  EXPECT_FALSE(PaletteImage(bitmap, Stored, Stored));
}

TEST(PaletteImage, IsNothingForAnEmptyBitmap) {
  EXPECT_FALSE(PaletteImage(TBitmap(), Stored, Stored));
}

}  // namespace
