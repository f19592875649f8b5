#include "app/FoldMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "net/Fold.h"
#include "net/Net.h"

namespace {

using TMatrix = double[3][3];

TVector3 Minus(TVector3 a, TVector3 b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

TVector3 Times(double k, TVector3 a) {
  return {k * a.X, k * a.Y, k * a.Z};
}

TVector3 Cross(TVector3 a, TVector3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double Length(TVector3 a) {
  return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

TVector3 Unit(TVector3 a) {
  return Times(1 / Length(a), a);
}

// Columns a, b, c.
void SetColumns(TMatrix &m, TVector3 a, TVector3 b, TVector3 c) {
  const TVector3 columns[3] = {a, b, c};
  for (int j = 0; j < 3; ++j) {
    m[0][j] = columns[j].X;
    m[1][j] = columns[j].Y;
    m[2][j] = columns[j].Z;
  }
}

// a times b transposed.
void TimesTransposed(const TMatrix &a, const TMatrix &b, TMatrix &result) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      result[i][j] = 0;
      for (int k = 0; k < 3; ++k) result[i][j] += a[i][k] * b[j][k];
    }
}

void Multiply(const TMatrix &a, const TMatrix &b, TMatrix &result) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      result[i][j] = 0;
      for (int k = 0; k < 3; ++k) result[i][j] += a[i][k] * b[k][j];
    }
}

TVector3 Apply(const TMatrix &m, TVector3 p) {
  return {m[0][0] * p.X + m[0][1] * p.Y + m[0][2] * p.Z,
          m[1][0] * p.X + m[1][1] * p.Y + m[1][2] * p.Z,
          m[2][0] * p.X + m[2][1] * p.Y + m[2][2] * p.Z};
}

// The right-handed frame of a triangle: along its first side, then across
// it in its plane, then its normal.
void TriangleFrame(TVector3 a, TVector3 b, TVector3 c, TMatrix &frame) {
  const TVector3 along = Unit(Minus(b, a));
  const TVector3 normal = Unit(Cross(along, Minus(c, a)));
  SetColumns(frame, along, Cross(normal, along), normal);
}

// The first three corners of the figure's first face in the catalogue's
// coordinates: the face of the body (or the dual) itself, or the polygon
// that the midpoint and truncated figures draw in it.
void FirstFaceCorners(int solid, TFigure figure, TVector3 (&corners)[3]) {
  const int drawn = figure == fgDual ? DualOf[solid] : solid;
  const TFace &face = Faces[FirstFace[drawn]];
  if (figure == fgBody || figure == fgDual) {
    for (int k = 0; k < 3; ++k) corners[k] = Vertices[face[k + 1]];
    return;
  }
  // The polygon starts with its closing point; the corners follow it.
  const TFacePolygon polygon = FacePolygon(face, FaceSize[drawn], figure);
  for (int k = 0; k < 3; ++k) corners[k] = polygon.Points[static_cast<std::size_t>(k + 1)];
}

// The turn by angle about the unit axis (Rodrigues' formula).
void TurnAbout(TVector3 axis, double angle, TMatrix &turn) {
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  const double x = axis.X, y = axis.Y, z = axis.Z;
  const TMatrix m = {{c + t * x * x, t * x * y - s * z, t * x * z + s * y},
                     {t * x * y + s * z, c + t * y * y, t * y * z - s * x},
                     {t * x * z - s * y, t * y * z + s * x, c + t * z * z}};
  std::copy(&m[0][0], &m[0][0] + 9, &turn[0][0]);
}

// The turn's axis and angle, by its quaternion (the largest of the four
// components is taken from the diagonal, the others from it, so that no
// turn near a half loses its axis).
void AxisAndAngle(const TMatrix &m, TVector3 &axis, double &angle) {
  const double trace = m[0][0] + m[1][1] + m[2][2];
  double w = 0, x = 0, y = 0, z = 0;
  if (trace > m[0][0] && trace > m[1][1] && trace > m[2][2]) {
    w = std::sqrt(1 + trace) / 2;
    x = (m[2][1] - m[1][2]) / (4 * w);
    y = (m[0][2] - m[2][0]) / (4 * w);
    z = (m[1][0] - m[0][1]) / (4 * w);
  } else if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
    x = std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]) / 2;
    w = (m[2][1] - m[1][2]) / (4 * x);
    y = (m[0][1] + m[1][0]) / (4 * x);
    z = (m[0][2] + m[2][0]) / (4 * x);
  } else if (m[1][1] >= m[2][2]) {
    y = std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]) / 2;
    w = (m[0][2] - m[2][0]) / (4 * y);
    x = (m[0][1] + m[1][0]) / (4 * y);
    z = (m[1][2] + m[2][1]) / (4 * y);
  } else {
    z = std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]) / 2;
    w = (m[1][0] - m[0][1]) / (4 * z);
    x = (m[0][2] + m[2][0]) / (4 * z);
    y = (m[1][2] + m[2][1]) / (4 * z);
  }
  if (w < 0) {  // the shorter way round
    w = -w;
    x = -x;
    y = -y;
    z = -z;
  }
  const double sine = std::sqrt(x * x + y * y + z * z);
  angle = 2 * std::atan2(sine, w);
  axis = sine > 0 ? TVector3{x / sine, y / sine, z / sine} : TVector3{0, 0, 1};
}

}  // namespace

TNetPlacement PlaceNet(const TNet &net, int solid, TFigure figure, double radius) {
  TNetPlacement placement;
  // The net's first face, closed, onto the figure's first face: the same
  // corners in the same order, so the same turn and scale move every face.
  const std::vector<std::vector<TVector3>> closed = FoldedCorners(net, 1);
  TVector3 target[3];
  FirstFaceCorners(solid, figure, target);
  const std::vector<TVector3> &source = closed[0];
  const double scale = Length(Minus(target[1], target[0])) / Length(Minus(source[1], source[0]));
  TMatrix from, to, turn;
  TriangleFrame(source[0], source[1], source[2], from);
  TriangleFrame(target[0], target[1], target[2], to);
  TimesTransposed(to, from, turn);
  TFoldMotion &motion = placement.Closed;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) motion.Turn[i][j] = scale * turn[i][j];
  motion.Shift = Minus(target[0], Apply(motion.Turn, source[0]));

  // The flat net's box and the circle about its middle that holds it.
  double left = std::numeric_limits<double>::max(), bottom = left;
  double right = -left, top = -left;
  for (const std::vector<TPlanePoint> &face : net.Corners)
    for (TPlanePoint p : face) {
      left = std::min(left, p.X);
      right = std::max(right, p.X);
      bottom = std::min(bottom, p.Y);
      top = std::max(top, p.Y);
    }
  const TPlanePoint middle{(left + right) / 2, (bottom + top) / 2};
  double reach = 0;
  for (const std::vector<TPlanePoint> &face : net.Corners)
    for (TPlanePoint p : face) reach = std::max(reach, Length({p.X - middle.X, p.Y - middle.Y, 0}));
  placement.FlatCentre = motion({middle.X, middle.Y, 0});
  placement.FlatFit = radius / (scale * reach);
  return placement;
}

TFoldMotion FoldMotion(const TNetPlacement &placement, TVector3 eye, TVector3 up, double fraction) {
  const double t = std::clamp(fraction, 0.0, 1.0);
  const TFoldMotion &closed = placement.Closed;
  // The net's own axes in the figure's coordinates; the flat net's x goes to
  // the picture's right, its y up, its outside (z) toward the eye.
  const double scale = Length({closed.Turn[0][0], closed.Turn[1][0], closed.Turn[2][0]});
  TMatrix netAxes, screenAxes, flatTurn;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) netAxes[i][j] = closed.Turn[i][j] / scale;
  SetColumns(screenAxes, Cross(up, eye), up, eye);
  TimesTransposed(screenAxes, netAxes, flatTurn);
  // The turn from the flat view to the closed one, undone by what is left.
  TVector3 axis;
  double angle = 0;
  AxisAndAngle(flatTurn, axis, angle);
  TMatrix turn;
  TurnAbout(axis, (1 - t) * angle, turn);
  const double shrink = std::pow(placement.FlatFit, 1 - t);
  const TVector3 centre = Times(1 - t, placement.FlatCentre);

  // p goes to shrink turn (closed(p) - centre).
  TFoldMotion motion;
  TMatrix closedTurn, whole;
  std::copy(&closed.Turn[0][0], &closed.Turn[0][0] + 9, &closedTurn[0][0]);
  Multiply(turn, closedTurn, whole);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) motion.Turn[i][j] = shrink * whole[i][j];
  motion.Shift = Times(shrink, Apply(turn, Minus(closed.Shift, centre)));
  return motion;
}
