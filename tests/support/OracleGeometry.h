#pragma once

// Geometry that the tests work out for themselves, to check the drawing's
// own against: vectors of three numbers and convex polygons in the picture.
// Nothing here comes from the code under test.
#include <QPointF>
#include <array>
#include <cmath>
#include <vector>

namespace oracle {

using Vec = std::array<double, 3>;

inline double Dot(const Vec &a, const Vec &b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Vec Minus(const Vec &a, const Vec &b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Vec Plus(const Vec &a, const Vec &b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline Vec Times(const Vec &a, double k) {
  return {a[0] * k, a[1] * k, a[2] * k};
}
inline Vec Cross(const Vec &a, const Vec &b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Length(const Vec &a) {
  return std::sqrt(Dot(a, a));
}
inline Vec Unit(const Vec &a) {
  return Times(a, 1 / Length(a));
}

// The signed distance of p from the line through a and b, positive on the
// left of the direction from a to b (in a frame whose y grows downward, on
// the right as the eye sees it); zero when a and b coincide.
inline double SideOf(QPointF a, QPointF b, QPointF p) {
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  if (length == 0) return 0;
  return (along.x() * (p.y() - a.y()) - along.y() * (p.x() - a.x())) / length;
}

// Whether p lies inside the convex polygon, or within slack of one of its
// sides' lines.
inline bool InsideConvex(const std::vector<QPointF> &polygon, QPointF p, double slack) {
  int sign = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const double side = SideOf(polygon[i], polygon[(i + 1) % polygon.size()], p);
    if (std::abs(side) <= slack) continue;
    const int s = side > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

}  // namespace oracle
