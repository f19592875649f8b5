/*
 * Sizes and fills the pixel store, leaving both sides 0 when either is not positive.
 */
#include "platform/paint/Bitmap.h"

TBitmap::TBitmap(int width, int height, std::uint32_t pixel) {
  if (width <= 0 || height <= 0) return;
  FWidth = width;
  FHeight = height;
  FPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel);
}
