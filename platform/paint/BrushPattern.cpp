#include "platform/paint/BrushPattern.h"

// Every hatch line passes through the bitmap's origin and repeats every 8
// pixels; rows grow downward, so bsBDiagonal ("/", rising from left to right)
// holds the pixels with x + y = 0 (mod 8) and bsFDiagonal ("\") those with
// x = y (mod 8).
TBrushPattern TBrushPattern::Of(TBrushStyle style) {
  TBrushPattern pattern{};
  for (int y = 0; y < 8; ++y) {
    const std::uint8_t forward = static_cast<std::uint8_t>(1u << y);               // x == y
    const std::uint8_t backward = static_cast<std::uint8_t>(1u << ((8 - y) & 7));  // x + y == 0
    const std::uint8_t horizontal = y == 0 ? 0xFF : 0x00;
    const std::uint8_t vertical = 0x01;
    std::uint8_t row = 0;
    switch (style) {
      case bsSolid:
        row = 0xFF;
        break;
      case bsClear:
        row = 0x00;
        break;
      case bsHorizontal:
        row = horizontal;
        break;
      case bsVertical:
        row = vertical;
        break;
      case bsFDiagonal:
        row = forward;
        break;
      case bsBDiagonal:
        row = backward;
        break;
      case bsCross:
        row = static_cast<std::uint8_t>(horizontal | vertical);
        break;
      case bsDiagCross:
        row = static_cast<std::uint8_t>(forward | backward);
        break;
    }
    pattern.Rows[y] = row;
  }
  return pattern;
}
