// The spatial view's vector helpers, plotting in space and facing test.
#include <cmath>

#include "drawing/MyImage3.h"

TVector3 TMyImage3::MakeVector(double X, double Y, double Z) {
  TVector3 result;
  result.X = X;
  result.Y = Y;
  result.Z = Z;
  return result;
}

TVector3 TMyImage3::AddVector(TVector3 A, TVector3 B) {
  return MakeVector(A.X + B.X, A.Y + B.Y, A.Z + B.Z);
}

TVector3 TMyImage3::ScaleVector(TVector3 V, double K) {
  return MakeVector(V.X * K, V.Y * K, V.Z * K);
}

// The weights cross over: M goes with B and N with A, so the point lies M / (M + N) of the way
// from A to B. With M = 1 and N = 3 it is (3A + B) / 4, a quarter of the way.
TVector3 TMyImage3::DividePoint(TVector3 A, TVector3 B, double M, double N) {
  const double sum = M + N;
  // Weights that cancel would divide by zero; A stands in for the point.
  if (sum == 0) return A;
  return MakeVector((N * A.X + M * B.X) / sum, (N * A.Y + M * B.Y) / sum,
                    (N * A.Z + M * B.Z) / sum);
}

TVector3 TMyImage3::MidPoint(TVector3 A, TVector3 B) {
  return DividePoint(A, B, 1, 1);
}

double TMyImage3::Distance(TVector3 A, TVector3 B) {
  const double dx = A.X - B.X;
  const double dy = A.Y - B.Y;
  const double dz = A.Z - B.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The cross product (A - B) x (C - D), not scaled to unit length, so only its direction and sign
// suit a facing test.
TVector3 TMyImage3::FaceNormal(TVector3 A, TVector3 B, TVector3 C, TVector3 D) {
  const double px = A.X - B.X;
  const double py = A.Y - B.Y;
  const double pz = A.Z - B.Z;
  const double qx = C.X - D.X;
  const double qy = C.Y - D.Y;
  const double qz = C.Z - D.Z;
  return MakeVector(py * qz - pz * qy, pz * qx - px * qz, px * qy - py * qx);
}

// The dot product with the direction from target to eye, one direction for the whole view wherever
// the face lies. A face seen exactly edge-on gives 0 and counts as facing.
bool TMyImage3::FacesEye(TVector3 N) const {
  const double s =
      (FEye.X - FTarget.X) * N.X + (FEye.Y - FTarget.Y) * N.Y + (FEye.Z - FTarget.Z) * N.Z;
  return s >= 0;
}

// Corner order decides the sign: (0,0,0), (1,0,0), (0,1,0) give the normal (0,0,1), toward whoever
// sees them run counter-clockwise.
bool TMyImage3::IsFrontFace(TVector3 A, TVector3 B, TVector3 C) const {
  return FacesEye(FaceNormal(A, B, A, C));
}

void TMyImage3::MoveTo3(TVector3 P) {
  double U = 0;
  double V = 0;
  Project(P.X, P.Y, P.Z, U, V);
  MoveTo2(U, V);
}

void TMyImage3::LineTo3(TVector3 P) {
  double U = 0;
  double V = 0;
  Project(P.X, P.Y, P.Z, U, V);
  LineTo2(U, V);
}

void TMyImage3::FloodFill3(TVector3 P, TFillStyle style) {
  double U = 0;
  double V = 0;
  Project(P.X, P.Y, P.Z, U, V);
  FloodFill2(U, V, style);
}
