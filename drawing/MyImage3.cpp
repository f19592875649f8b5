// The spatial view's camera and projection.
#include <cmath>
#include <numbers>

#include "drawing/Angles.h"
#include "drawing/MyImage3.h"

namespace {

constexpr double Epsilon = 1e-10;  // a length or depth this close to 0 counts as 0
constexpr double Huge = 1e20;      // replaces a quotient by such a quantity

constexpr double UnitMatrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

}  // namespace

TMyImage3::TMyImage3(const TWinControl &owner) : TMyImage2(owner) {
  InitView();
}

void TMyImage3::InitView() {
  SetDirection(0, 0, 1);
  SetUp(0, 1, 0);
  SetTarget(0, 0, 0);
  SetEye(std::numbers::sqrt3, 1, 6);
  SetParallel();
}

void TMyImage3::SetDirection(double X, double Y, double Z) {
  const double length = std::sqrt(X * X + Y * Y + Z * Z);
  // A zero vector names no direction: keep the current one rather than fill
  // the camera with NaNs.
  if (length > 0) {
    FDir.X = X / length;
    FDir.Y = Y / length;
    FDir.Z = Z / length;
  }
  UpdateRotation();
}

void TMyImage3::SetUp(double X, double Y, double Z) {
  FUp = {X, Y, Z};
  UpdateRotation();
}

void TMyImage3::SetUpV(TVector3 up) {
  SetUp(up.X, up.Y, up.Z);
}

void TMyImage3::SetTarget(double X, double Y, double Z) {
  FTarget = {X, Y, Z};
  UpdateProjection();
}

void TMyImage3::SetEye(double X, double Y, double Z) {
  FEye = {X, Y, Z};
  UpdateProjection();
}

void TMyImage3::SetEyeV(TVector3 eye) {
  SetEye(eye.X, eye.Y, eye.Z);
}

void TMyImage3::SetSpherical(double latitude, double longitude, double distance) {
  // Sine and cosine of our own: the C libraries of the desktop and of the
  // browser differ in the last bit for some angles, and so would the pictures.
  const TSineCosine longitudeSines = FRecentSines.Of(longitude);
  const TSineCosine latitudeSines = FRecentSines.Of(latitude);
  const double k = distance * latitudeSines.Cosine;
  TVector3 eye;
  eye.X = FTarget.X + k * longitudeSines.Cosine;
  eye.Y = FTarget.Y + k * longitudeSines.Sine;
  eye.Z = FTarget.Z + distance * latitudeSines.Sine;
  SetEyeV(eye);
  SetDirection(eye.X, eye.Y, eye.Z);
  // The picture's up: the meridian's tangent, a quarter turn ahead of the eye.
  const TSineCosine phiSines = FRecentSines.Of(PlusQuarterTurn(latitude));
  TVector3 up;
  up.X = longitudeSines.Cosine * phiSines.Cosine;
  up.Y = longitudeSines.Sine * phiSines.Cosine;
  up.Z = phiSines.Sine;
  SetUpV(up);
}

void TMyImage3::SetParallel() {
  FParallel = true;
}

void TMyImage3::SetPerspective() {
  FParallel = false;
}

// ToView's arithmetic, returned by value so that the projection of every
// point keeps it in registers rather than passing it through memory.
TVector3 TMyImage3::ViewPoint(double X, double Y, double Z) const {
  const double dx = X - FTarget.X;
  const double dy = Y - FTarget.Y;
  const double dz = Z - FTarget.Z;
  return {FRot[0][0] * dx + FRot[0][1] * dy + FRot[0][2] * dz,
          FRot[1][0] * dx + FRot[1][1] * dy + FRot[1][2] * dz,
          FRot[2][0] * dx + FRot[2][1] * dy + FRot[2][2] * dz};
}

void TMyImage3::ToView(double X, double Y, double Z, double &x, double &y, double &z) const {
  const TVector3 view = ViewPoint(X, Y, Z);
  x = view.X;
  y = view.Y;
  z = view.Z;
}

void TMyImage3::Project(double X, double Y, double Z, double &U, double &V) const {
  if (FParallel) {
    const double dx = X - FTarget.X;
    const double dy = Y - FTarget.Y;
    const double dz = Z - FTarget.Z;
    U = dx * FProj[0][0] + dy * FProj[1][0] + dz * FProj[2][0];
    V = dx * FProj[0][1] + dy * FProj[1][1] + dz * FProj[2][1];
    return;
  }
  const auto [x, y, z] = ViewPoint(X, Y, Z);
  const double ex = FEyeView.X;
  const double ey = FEyeView.Y;
  const double ez = FEyeView.Z;
  const double k = ez - z;
  if (k <= Epsilon) {
    // At the eye's depth or beyond it: far out on the line from (ex, ey).
    U = ex + (x - ex) * Huge;
    V = ey + (y - ey) * Huge;
  } else {
    U = (ez * x - z * ex) / k;
    V = (ez * y - z * ey) / k;
  }
}

// The three plane rotations combine two rows of the rotation column by
// column, each from the values before the step.
void TMyImage3::TurnRows(int first, int second, double c, double s) {
  for (int j = 0; j < 3; ++j) {
    const double a = FRot[first][j];
    const double b = FRot[second][j];
    FRot[first][j] = c * a - s * b;
    FRot[second][j] = s * a + c * b;
  }
}

void TMyImage3::TurnAboutX(double c, double s) {
  TurnRows(1, 2, c, s);
}

void TMyImage3::TurnAboutY(double c, double s) {
  TurnRows(2, 0, c, s);
}

void TMyImage3::TurnAboutZ(double c, double s) {
  TurnRows(0, 1, c, s);
}

void TMyImage3::UpdateRotation() {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) FRot[i][j] = UnitMatrix[i][j];
  }
  const double s1 = std::sqrt(FDir.Y * FDir.Y + FDir.Z * FDir.Z);
  if (s1 > Epsilon) TurnAboutX(FDir.Z / s1, FDir.Y / s1);
  TurnAboutY(s1, -FDir.X);
  const double ux = FRot[0][0] * FUp.X + FRot[0][1] * FUp.Y + FRot[0][2] * FUp.Z;
  const double uy = FRot[1][0] * FUp.X + FRot[1][1] * FUp.Y + FRot[1][2] * FUp.Z;
  const double s2 = std::sqrt(ux * ux + uy * uy);
  if (s2 > Epsilon) TurnAboutZ(uy / s2, ux / s2);
  UpdateProjection();
}

void TMyImage3::UpdateProjection() {
  double ex = 0;
  double ey = 0;
  double ez = 0;
  ToView(FEye.X, FEye.Y, FEye.Z, ex, ey, ez);
  FEyeView.X = ex;
  FEyeView.Y = ey;
  FEyeView.Z = ez;
  double a = Huge;
  double b = Huge;
  if (!(std::fabs(ez) < Epsilon)) {
    a = ex / ez;
    b = ey / ez;
  }
  for (int j = 0; j < 3; ++j) {
    FProj[j][0] = FRot[0][j] - a * FRot[2][j];
    FProj[j][1] = FRot[1][j] - b * FRot[2][j];
  }
}
