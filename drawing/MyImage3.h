#pragma once

#include "drawing/MyImage2.h"
#include "drawing/RecentSines.h"
#include "drawing/Vector3.h"

// The spatial view: the plane plotter with a camera and a parallel or central
// projection of model space onto its plane. Every setter rebuilds the derived
// rotation and projection coefficients before it returns, so projecting a
// point costs a few multiplications. Also the vector helpers, the plotting of
// model points and the facing test.
class TMyImage3 : public TMyImage2 {
 public:
  explicit TMyImage3(const TWinControl &owner);

  void InitView();
  void SetDirection(double X, double Y, double Z);
  void SetUp(double X, double Y, double Z);
  void SetUpV(TVector3 up);
  void SetTarget(double X, double Y, double Z);
  void SetEye(double X, double Y, double Z);
  void SetEyeV(TVector3 eye);
  void SetSpherical(double latitude, double longitude, double distance);
  void SetParallel();
  void SetPerspective();

  void ToView(double X, double Y, double Z, double &x, double &y, double &z) const;
  void Project(double X, double Y, double Z, double &U, double &V) const;

  void UpdateRotation();
  void UpdateProjection();

  // Value operations on vectors; they use no state of the surface.
  static TVector3 MakeVector(double X, double Y, double Z);
  static TVector3 AddVector(TVector3 A, TVector3 B);
  static TVector3 ScaleVector(TVector3 V, double K);
  static TVector3 DividePoint(TVector3 A, TVector3 B, double M, double N);
  static TVector3 MidPoint(TVector3 A, TVector3 B);
  static double Distance(TVector3 A, TVector3 B);
  static TVector3 FaceNormal(TVector3 A, TVector3 B, TVector3 C, TVector3 D);

  bool FacesEye(TVector3 N) const;
  bool IsFrontFace(TVector3 A, TVector3 B, TVector3 C) const;

  void MoveTo3(TVector3 P);
  void LineTo3(TVector3 P);
  void FloodFill3(TVector3 P, TFillStyle style);

  TVector3 Target() const { return FTarget; }
  TVector3 Eye() const { return FEye; }
  TVector3 EyeView() const { return FEyeView; }
  TVector3 Dir() const { return FDir; }
  TVector3 Up() const { return FUp; }
  bool Parallel() const { return FParallel; }
  // Rows and columns 1..3.
  double Rot(int row, int column) const { return FRot[row - 1][column - 1]; }
  // The U (uv = 0) or V (uv = 1) coefficient of model axis 0 (X), 1 (Y) or 2 (Z).
  double Proj(int axis, int uv) const { return FProj[axis][uv]; }

 private:
  inline TVector3 ViewPoint(double X, double Y, double Z) const;
  void TurnRows(int first, int second, double c, double s);
  void TurnAboutX(double c, double s);
  void TurnAboutY(double c, double s);
  void TurnAboutZ(double c, double s);

  double FProj[3][2] = {};
  double FRot[3][3] = {};
  TVector3 FTarget;
  TVector3 FEye;
  TVector3 FEyeView;
  TVector3 FDir;
  TVector3 FUp;
  bool FParallel = false;
  TRecentSines FRecentSines;
};
