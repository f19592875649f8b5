#pragma once

#include <cstdint>

#include "drawing/ExtendedRounding.h"

// Angles as the view takes them. The bars give whole degrees; the view state
// holds radians, formed at x86-64's extended precision and stored as a
// double. Every build forms them alike through ExtendedRounding, so that a
// browser's pictures are the desktop's to the last pixel.

// π/180 and π/2 as the nearest values of 64 significant bits.
inline constexpr extended_rounding::TExactValue RadiansPerDegree{false, 0x8efa351294e9c8aeULL, -69};
inline constexpr extended_rounding::TExactValue QuarterTurn{false, 0xc90fdaa22168c235ULL, -63};

inline constexpr double ToRadians(int degrees) {
  // Exact: a degree count of 31 bits by a 64-bit significand.
  extended_rounding::TExactValue product = RadiansPerDegree;
  product.Negative = degrees < 0;
  product.Significand *=
      static_cast<std::uint32_t>(degrees < 0 ? -static_cast<std::int64_t>(degrees) : degrees);
  if (product.Significand == 0) product.Negative = false;
  return extended_rounding::RoundedTwice(product);
}

// The angle a quarter turn ahead, as radians + π/2 at extended precision.
inline constexpr double PlusQuarterTurn(double radians) {
  if (radians - radians != 0) return radians;  // an infinity or NaN stays what it is
  return extended_rounding::RoundedTwice(
      extended_rounding::Add(extended_rounding::FromDouble(radians), QuarterTurn));
}
