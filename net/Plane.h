#pragma once

#include <cmath>

// A point or a direction in the plane of a net, measured in edge lengths
// while the net is built, in millimetres on a sheet. Y grows upward, as in
// the figure's own faces seen from outside.
struct TPlanePoint {
  double X = 0;
  double Y = 0;

  friend constexpr TPlanePoint operator+(TPlanePoint a, TPlanePoint b) {
    return {a.X + b.X, a.Y + b.Y};
  }
  friend constexpr TPlanePoint operator-(TPlanePoint a, TPlanePoint b) {
    return {a.X - b.X, a.Y - b.Y};
  }
  friend constexpr TPlanePoint operator*(double s, TPlanePoint a) { return {s * a.X, s * a.Y}; }
};

inline constexpr double Dot(TPlanePoint a, TPlanePoint b) {
  return a.X * b.X + a.Y * b.Y;
}
inline constexpr double Cross(TPlanePoint a, TPlanePoint b) {
  return a.X * b.Y - a.Y * b.X;
}
inline double Length(TPlanePoint a) {
  return std::hypot(a.X, a.Y);
}

// The point turned by angle (radians, counter-clockwise) about the origin.
inline TPlanePoint Turned(TPlanePoint a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * a.X - s * a.Y, s * a.X + c * a.Y};
}

// The direction a quarter turn clockwise from a: the outside of a side of a
// polygon whose corners run counter-clockwise.
inline constexpr TPlanePoint RightOf(TPlanePoint a) {
  return {a.Y, -a.X};
}
