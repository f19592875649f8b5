#pragma once

#include <numbers>

// Angles as the view takes them. The bars give whole degrees; the view state
// holds radians, formed at extended precision and stored as a double.
inline constexpr long double RadiansPerDegree = std::numbers::pi_v<long double> / 180;
inline constexpr long double QuarterTurn = std::numbers::pi_v<long double> / 2;

inline constexpr double ToRadians(int degrees) {
  return static_cast<double>(degrees * RadiansPerDegree);
}
