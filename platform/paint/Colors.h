#pragma once

#include <cstdint>

// A colour as the canvas takes it: 0x00BBGGRR, red in the low byte. Values with
// the high bit set name a system colour, which the control showing the canvas
// resolves (from its palette, on the desktop).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clWhite = 0x00FFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

inline constexpr bool IsSystemColor(TColor color) {
  return (color & clSystemColor) != 0;
}

// The bitmap stores 0xFFRRGGBB; these convert between the two byte orders.
inline constexpr std::uint32_t ColorToPixel(TColor color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

inline constexpr TColor PixelToColor(std::uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}
