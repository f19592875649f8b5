// The spatial view's camera and projection.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <numbers>

#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "harness/SurfaceOwner.h"

namespace {

// Checks how a TMyImage turns its camera settings into a rotation, an eye in view coordinates,
// projection coefficients and finally projected points. Tests set the direction, up hint, target,
// eye or spherical angles, then compare the derived values with hand-worked ones through the
// fixture's Expect helpers. Rot counts rows and columns from 1, while Proj counts from 0, with the
// space axis first and u or v second. Exact comparisons are used where a result must be reproduced
// bit for bit, and tolerances where trigonometry or division rounds.
constexpr double Pi = std::numbers::pi;
constexpr double Sqrt2 = std::numbers::sqrt2;
constexpr double Sqrt3 = std::numbers::sqrt3;
// The standard constants stop short of this root; it appears in cos(30°) * cos(45°) = Sqrt6 / 4.
constexpr double Sqrt6 = 2.4494897427831781;

class SpatialView : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts from the default camera.
  // This is unrelated to image->SetUp(x, y, z), which sets the up hint.
  void SetUp() override { image = parent.MakeSurface<TMyImage>(); }

  void ExpectProject(double X, double Y, double Z, double U, double V, double tolerance = 1e-14) {
    // Starting at 99 makes a Project that leaves an output unwritten fail, even where the expected
    // value is 0.
    double u = 99;
    double v = 99;
    image->Project(X, Y, Z, u, v);
    EXPECT_NEAR(u, U, tolerance) << "U of (" << X << ", " << Y << ", " << Z << ")";
    EXPECT_NEAR(v, V, tolerance) << "V of (" << X << ", " << Y << ", " << Z << ")";
  }

  void ExpectRow(int row, double a, double b, double c, double tolerance = 1e-15) {
    EXPECT_NEAR(image->Rot(row, 1), a, tolerance) << "row " << row;
    EXPECT_NEAR(image->Rot(row, 2), b, tolerance) << "row " << row;
    EXPECT_NEAR(image->Rot(row, 3), c, tolerance) << "row " << row;
  }

  // A tolerance of 0 demands exact equality.
  void ExpectVector(TVector3 actual, double X, double Y, double Z, double tolerance = 1e-14) {
    EXPECT_NEAR(actual.X, X, tolerance);
    EXPECT_NEAR(actual.Y, Y, tolerance);
    EXPECT_NEAR(actual.Z, Z, tolerance);
  }

  // Checks that the rows are orthonormal and right-handed, so neither scaling nor a mirror image
  // passes. The last check also ties row 3 to Dir, which catches a rotation left stale after the
  // direction changed.
  void ExpectRotationProper() {
    double r[3][3];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) r[i][j] = image->Rot(i + 1, j + 1);
    }
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k) {
        // Rows of unit length, perpendicular to one another, give 1 for i == k and 0 otherwise.
        const double dot = r[i][0] * r[k][0] + r[i][1] * r[k][1] + r[i][2] * r[k][2];
        EXPECT_NEAR(dot, i == k ? 1.0 : 0.0, 1e-14) << i << " " << k;
      }
    }
    // Row1 = Row2 x Row3, hence determinant +1.
    EXPECT_NEAR(r[0][0], r[1][1] * r[2][2] - r[1][2] * r[2][1], 1e-14);
    EXPECT_NEAR(r[0][1], r[1][2] * r[2][0] - r[1][0] * r[2][2], 1e-14);
    EXPECT_NEAR(r[0][2], r[1][0] * r[2][1] - r[1][1] * r[2][0], 1e-14);
    // Row3 is the direction.
    ExpectRow(3, image->Dir().X, image->Dir().Y, image->Dir().Z, 1e-10);
  }

  harness::TSurfaceOwner parent;
  TMyImage *image = nullptr;  // owned by parent
};

TEST_F(SpatialView, DefaultCamera) {
  EXPECT_EQ(image->Dir(), (TVector3{0, 0, 1}));
  EXPECT_EQ(image->Up(), (TVector3{0, 1, 0}));
  EXPECT_EQ(image->Target(), (TVector3{0, 0, 0}));
  EXPECT_EQ(image->Eye(), (TVector3{Sqrt3, 1, 6}));
  EXPECT_TRUE(image->Parallel());
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(image->Rot(row, column), row == column ? 1.0 : 0.0);
    }
  }
  EXPECT_EQ(image->EyeView(), (TVector3{Sqrt3, 1, 6}));
  EXPECT_EQ(image->Proj(0, 0), 1.0);
  EXPECT_EQ(image->Proj(0, 1), 0.0);
  EXPECT_EQ(image->Proj(1, 0), 0.0);
  EXPECT_EQ(image->Proj(1, 1), 1.0);
  // The parallel projection runs along the line from the eye to the origin, so a step in Z shifts
  // the picture by minus the eye's x / z and y / z: here -Sqrt3 / 6 and -1 / 6.
  EXPECT_DOUBLE_EQ(image->Proj(2, 0), -Sqrt3 / 6);
  EXPECT_DOUBLE_EQ(image->Proj(2, 1), -1.0 / 6);
  // The plane plotter's construction ran first.
  EXPECT_EQ(image->Origin(), (TPoint{200, 150}));
  EXPECT_EQ(image->Scale(), 60);
}

TEST_F(SpatialView, DefaultCameraProjectsInBothModes) {
  ExpectProject(1, 0, 0, 1, 0);
  ExpectProject(0, 1, 0, 0, 1);
  ExpectProject(0, 0, 1, -Sqrt3 / 6, -1.0 / 6);
  ExpectProject(0, 0, 0, 0, 0);
  image->SetPerspective();
  EXPECT_FALSE(image->Parallel());
  ExpectProject(1, 0, 0, 1, 0);
  ExpectProject(0, 1, 0, 0, 1);
  // The central projection divides by k, the eye's depth less the point's, 6 - 1 = 5. Points at
  // depth 0 have k = 6 and land where the parallel projection puts them.
  ExpectProject(0, 0, 1, -Sqrt3 / 5, -1.0 / 5);  // k = 5
  ExpectProject(0, 0, 0, 0, 0);
}

TEST_F(SpatialView, SphericalOnTheXAxis) {
  image->SetSpherical(0, 0, 10);
  ExpectVector(image->Eye(), 10, 0, 0, 0);
  EXPECT_EQ(image->Dir(), (TVector3{1, 0, 0}));
  // Pi / 2 has no exact double, so its cosine comes out near 6.12e-17; the bounds require that
  // residue to be kept and not rounded to zero.
  EXPECT_GT(image->Up().X, 6e-17);  // cos(pi/2) as a Double
  EXPECT_LT(image->Up().X, 6.2e-17);
  EXPECT_EQ(image->Up().Y, 0.0);
  EXPECT_EQ(image->Up().Z, 1.0);
  ExpectRow(1, 0, 1, 0, 1e-16);
  ExpectRow(2, 0, 0, 1, 1e-16);
  ExpectRow(3, 1, 0, 0, 1e-16);
  // The eye lies straight along the direction, so its view x and y vanish and depth no longer
  // shifts the parallel picture.
  ExpectVector(image->EyeView(), 0, 0, 10, 1e-14);
  EXPECT_NEAR(image->Proj(0, 0), 0, 1e-15);
  EXPECT_NEAR(image->Proj(0, 1), 0, 1e-15);
  EXPECT_NEAR(image->Proj(1, 0), 1, 1e-15);
  EXPECT_NEAR(image->Proj(1, 1), 0, 1e-15);
  EXPECT_NEAR(image->Proj(2, 0), 0, 1e-15);
  EXPECT_NEAR(image->Proj(2, 1), 1, 1e-15);
  ExpectRotationProper();

  // Parallel: (X, Y, Z) -> (Y, Z).
  EXPECT_TRUE(image->Parallel());
  ExpectProject(1, 0, 0, 0, 0);
  ExpectProject(0, 1, 0, 1, 0);
  ExpectProject(0, 0, 1, 0, 1);
  ExpectProject(5, 1, 1, 1, 1);
  ExpectProject(-3, 2, -1.5, 2, -1.5);

  image->SetPerspective();
  ExpectProject(1, 0, 0, 0, 0);
  ExpectProject(0, 1, 0, 1, 0);
  ExpectProject(0, 0, 1, 0, 1);
  // View depth is X here, so k = 10 - X and u = 10 * Y / k. X = 1 gives 10 / 9, X = -1 gives 10 /
  // 11, and X = 5 doubles both coordinates.
  ExpectProject(1, 1, 0, 10.0 / 9, 0);
  ExpectProject(-1, 1, 0, 10.0 / 11, 0);
  ExpectProject(5, 1, 1, 2, 2);
}

TEST_F(SpatialView, EyeDepthGuardInCentralMode) {
  image->SetSpherical(0, 0, 10);
  image->SetPerspective();
  double u = 0;
  double v = 0;
  image->Project(10, 1, 0, u, v);  // at the eye's depth, k = 0
  EXPECT_DOUBLE_EQ(u, 1e20);
  // A rounding residue in the view y is multiplied by 1e20 as well, so a tolerance of 1e5 allows a
  // residue of only 1e-15.
  EXPECT_NEAR(v, 0, 1e5);
  image->Project(11, 1, 0, u, v);  // behind the eye, k = -1
  EXPECT_DOUBLE_EQ(u, 1e20);
  EXPECT_NEAR(v, 0, 1e5);
  image->Project(10, -2, 3, u, v);  // along the line from (ex, ey) through (x, y)
  EXPECT_DOUBLE_EQ(u, -2e20);
  // The offset from the eye's (0, 0) is (-2, 3), and each part is scaled by 1e20, which keeps the
  // signs and the ratio.
  EXPECT_DOUBLE_EQ(v, 3e20);
  // Just in front of the eye the ordinary formula applies: about 1e9 * 10.
  image->Project(10 - 1e-9, 1, 0, u, v);
  EXPECT_GT(u, 1e9);
  EXPECT_LT(u, 1e11);
}

TEST_F(SpatialView, SphericalAtLatitudeThirtyLongitudeFortyFive) {
  image->SetSpherical(Pi / 6, Pi / 4, 10);
  // Row 1 points toward increasing longitude, row 2 toward increasing latitude and row 3 toward
  // the eye. For instance, row 2 begins with -sin(30°) * cos(45°) = -Sqrt2 / 4.
  ExpectRow(1, -Sqrt2 / 2, Sqrt2 / 2, 0);
  ExpectRow(2, -Sqrt2 / 4, -Sqrt2 / 4, Sqrt3 / 2);
  ExpectRow(3, Sqrt6 / 4, Sqrt6 / 4, 0.5);
  ExpectVector(image->EyeView(), 0, 0, 10, 1e-14);
  ExpectVector(image->Eye(), 10 * Sqrt6 / 4, 10 * Sqrt6 / 4, 5, 1e-14);
  ExpectRotationProper();
  ExpectProject(0, 0, 1, 0, Sqrt3 / 2);
  image->SetPerspective();
  // The point's view y is Sqrt3 / 2 and its depth 0.5, so v = 10 * (Sqrt3 / 2) / 9.5.
  ExpectProject(0, 0, 1, 0, 10 * Sqrt3 / 19);  // k = 9.5
}

TEST_F(SpatialView, PictureUpIsIncreasingLatitude) {
  // The latitudes stay strictly between -Pi / 2 and Pi / 2, where the cosine is positive; the
  // checks on Rot(2, 3) and v depend on that.
  const double angles[][2] = {{0.1, 0.2}, {-1.2, 3.0}, {1.5, -2.5}, {-0.7, -1.0}, {0, Pi}};
  for (const auto &a : angles) {
    image->SetSpherical(a[0], a[1], 10);
    SCOPED_TRACE(testing::Message() << a[0] << ", " << a[1]);
    ExpectRotationProper();
    ExpectVector(image->EyeView(), 0, 0, 10, 1e-13);
    EXPECT_GT(image->Rot(2, 3), 0);  // +Z shows upward
    double u = 0;
    double v = 0;
    image->Project(0, 0, 1, u, v);
    EXPECT_NEAR(u, 0, 1e-14);
    EXPECT_NEAR(v, std::cos(a[0]), 1e-14);
  }
}

TEST_F(SpatialView, UpParallelToTheDirectionSkipsTheThirdTurn) {
  // An up hint along the direction has no part in the view plane, so it gives no angle to turn by.
  // The rotation must then stay exactly the identity.
  image->SetUp(0, 0, 1);
  EXPECT_EQ(image->Up(), (TVector3{0, 0, 1}));
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(image->Rot(row, column), row == column ? 1.0 : 0.0);
    }
  }
  image->SetUp(0, 0, 0);  // a zero hint too
  ExpectRow(1, 1, 0, 0, 0);
  ExpectRow(2, 0, 1, 0, 0);
  ExpectRow(3, 0, 0, 1, 0);
}

TEST_F(SpatialView, DirectionAlongXSkipsTheFirstTurn) {
  image->SetDirection(1, 0, 0);
  EXPECT_EQ(image->Dir(), (TVector3{1, 0, 0}));
  // With the up hint still (0, 1, 0), Y stays upward and the picture's horizontal axis becomes -Z.
  ExpectRow(1, 0, 0, -1, 0);
  ExpectRow(2, 0, 1, 0, 0);
  ExpectRow(3, 1, 0, 0, 0);
  // SetDirection leaves the eye in place, so (Sqrt3, 1, 6) is only re-expressed: x = -Z = -6, y =
  // Y = 1, z = X = Sqrt3.
  ExpectVector(image->EyeView(), -6, 1, Sqrt3, 1e-15);
  ExpectRotationProper();
}

TEST_F(SpatialView, SetDirectionNormalises) {
  image->SetDirection(0, 3, 4);
  // The length of (0, 3, 4) is 5, hence 0.6 and 0.8.
  ExpectVector(image->Dir(), 0, 0.6, 0.8, 1e-16);
  ExpectRotationProper();
  image->SetDirection(-2, 0, 0);
  EXPECT_EQ(image->Dir(), (TVector3{-1, 0, 0}));
  ExpectRotationProper();
}

TEST_F(SpatialView, ZeroDirectionKeepsTheDirection) {
  image->SetSpherical(0.4, -2.1, 10);
  const TVector3 dir = image->Dir();
  // A zero vector has no length to divide by, so the earlier direction must survive and projected
  // points must stay finite.
  image->SetDirection(0, 0, 0);
  EXPECT_EQ(image->Dir(), dir);
  ExpectRotationProper();
  double u = 0;
  double v = 0;
  image->Project(1, 2, 3, u, v);
  EXPECT_TRUE(std::isfinite(u) && std::isfinite(v));
}

TEST_F(SpatialView, EyeInTheViewPlaneGivesHugeCoefficients) {
  image->SetEye(1, 0, 0);
  EXPECT_EQ(image->EyeView(), (TVector3{1, 0, 0}));
  EXPECT_EQ(image->Proj(0, 0), 1.0);
  EXPECT_EQ(image->Proj(0, 1), 0.0);
  EXPECT_EQ(image->Proj(1, 0), 0.0);
  EXPECT_EQ(image->Proj(1, 1), 1.0);
  // With the eye at depth 0 both coefficients become -1e20, even the one for y, where the eye's
  // coordinate is 0.
  EXPECT_EQ(image->Proj(2, 0), -1e20);
  EXPECT_EQ(image->Proj(2, 1), -1e20);
  // Just outside the guard the ratios are the plain quotients.
  image->SetEye(1, 0, 2e-10);
  // -1 / 2e-10 = -5e9, an ordinary quotient although the depth is tiny.
  EXPECT_DOUBLE_EQ(image->Proj(2, 0), -5e9);
  EXPECT_EQ(image->Proj(2, 1), 0.0);
  // The guard covers small negative depths too. The plain quotient would be +2e10, but the
  // coefficient stays at -1e20.
  image->SetEye(1, 0, -5e-11);
  EXPECT_EQ(image->Proj(2, 0), -1e20);
}

TEST_F(SpatialView, ParallelAndPerspectiveChangeNoDerivedData) {
  image->SetSpherical(0.4, -2.1, 10);
  double rot[9];
  double proj[6];
  // Flattens the matrix by rows: i = 5 reads row 2, column 3. The next loop does likewise for
  // Proj, where i = 5 reads (2, 1).
  for (int i = 0; i < 9; ++i) rot[i] = image->Rot(i / 3 + 1, i % 3 + 1);
  for (int i = 0; i < 6; ++i) proj[i] = image->Proj(i / 2, i % 2);
  const TVector3 eye = image->Eye();
  const TVector3 eyeView = image->EyeView();
  const TVector3 dir = image->Dir();
  const TVector3 up = image->Up();
  const TVector3 target = image->Target();
  const double points[][3] = {{1, 2, 3}, {-2.5, 0.5, 1}, {0, 0, -3}};
  double parallel[3][2];
  double central[3][2];
  for (int p = 0; p < 3; ++p) {
    image->SetParallel();
    image->Project(points[p][0], points[p][1], points[p][2], parallel[p][0], parallel[p][1]);
    image->SetPerspective();
    image->Project(points[p][0], points[p][1], points[p][2], central[p][0], central[p][1]);
  }
  // Switching back and forth must reproduce the first results exactly, which holds only if a
  // switch alters nothing that the projection reads.
  for (int round = 0; round < 3; ++round) {
    image->SetParallel();
    image->SetPerspective();
    image->SetParallel();
    for (int p = 0; p < 3; ++p) {
      double u = 0;
      double v = 0;
      image->Project(points[p][0], points[p][1], points[p][2], u, v);
      EXPECT_EQ(u, parallel[p][0]);
      EXPECT_EQ(v, parallel[p][1]);
    }
    image->SetPerspective();
    for (int p = 0; p < 3; ++p) {
      double u = 0;
      double v = 0;
      image->Project(points[p][0], points[p][1], points[p][2], u, v);
      EXPECT_EQ(u, central[p][0]);
      EXPECT_EQ(v, central[p][1]);
    }
  }
  for (int i = 0; i < 9; ++i) EXPECT_EQ(image->Rot(i / 3 + 1, i % 3 + 1), rot[i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image->Proj(i / 2, i % 2), proj[i]);
  EXPECT_EQ(image->Eye(), eye);
  EXPECT_EQ(image->EyeView(), eyeView);
  EXPECT_EQ(image->Dir(), dir);
  EXPECT_EQ(image->Up(), up);
  EXPECT_EQ(image->Target(), target);
}

TEST_F(SpatialView, RepeatedCameraChangesAccumulateNoError) {
  image->SetSpherical(0.3, 1.1, 10);
  double rot[9];
  for (int i = 0; i < 9; ++i) rot[i] = image->Rot(i / 3 + 1, i % 3 + 1);
  // Sweeps latitude from -1 to 0.99 and longitude from 0 to 5.97. The exact comparison afterwards
  // requires the rotation to follow from the angles alone, not from the previous rotation.
  for (int step = 0; step < 200; ++step) image->SetSpherical(0.01 * step - 1, 0.03 * step, 10);
  image->SetSpherical(0.3, 1.1, 10);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(image->Rot(i / 3 + 1, i % 3 + 1), rot[i]);
}

// A view that remembers its last angles' sines is, after each step of a drag
// (a bar's degree at a time, with the dual's quarter turn drawn in between),
// the camera of a view turned there at once.
TEST_F(SpatialView, ADraggedViewIsTheFreshViewOfItsAngles) {
  // Sets the quarter-turned longitude first and the plain one last, so the camera left behind is
  // the plain one, while any remembered angle has just been replaced.
  const auto turn = [](TMyImage &view, int latitude, int longitude) {
    view.SetSpherical(-ToRadians(latitude), PlusQuarterTurn(ToRadians(longitude)), 10);
    view.SetSpherical(-ToRadians(latitude), ToRadians(longitude), 10);
  };
  struct TStep {
    int Latitude;
    int Longitude;
  };
  // The steps change one angle at a time, then both at once on returning to the first pair, and
  // end with a far jump that flips both signs.
  for (const TStep step : {TStep{-15, 75}, TStep{-15, 76}, TStep{-15, 77}, TStep{-16, 77},
                           TStep{-17, 77}, TStep{-17, 76}, TStep{-15, 75}, TStep{30, -135}}) {
    turn(*image, step.Latitude, step.Longitude);
    // Made anew for each step, so the reference view has seen no angles but the ones being
    // compared.
    harness::TSurfaceOwner freshOwner;
    TMyImage &fresh = *freshOwner.MakeSurface<TMyImage>();
    fresh.SetSpherical(-ToRadians(step.Latitude), ToRadians(step.Longitude), 10);
    SCOPED_TRACE(testing::Message() << step.Latitude << ", " << step.Longitude);
    EXPECT_EQ(image->Eye(), fresh.Eye());
    EXPECT_EQ(image->Up(), fresh.Up());
    for (int axis = 0; axis < 3; ++axis) {
      for (int uv = 0; uv < 2; ++uv) EXPECT_EQ(image->Proj(axis, uv), fresh.Proj(axis, uv));
    }
  }
}

TEST_F(SpatialView, ViewCoordinatesAreRelativeToTheTarget) {
  image->SetTarget(1, 2, 3);
  double x = 0;
  double y = 0;
  double z = 0;
  image->ToView(1, 2, 3, x, y, z);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  image->ToView(2, 4, 6, x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(z, 3.0);
  // The target is subtracted before rotating: (Sqrt3 - 1, 1 - 2, 6 - 3). The rotation is still the
  // identity, as SetTarget leaves the direction alone.
  ExpectVector(image->EyeView(), Sqrt3 - 1, -1, 3, 1e-15);
  ExpectProject(1, 2, 3, 0, 0);
  // SetSpherical takes the direction from the eye's own coordinates.
  image->SetSpherical(0, 0, 10);
  // The eye is placed at distance 10 from the target, so (1, 2, 3) moves to (11, 2, 3). Its
  // squared length, 121 + 4 + 9 = 134, gives the divisor for the direction.
  ExpectVector(image->Eye(), 11, 2, 3, 0);
  ExpectVector(image->Dir(), 11 / std::sqrt(134.0), 2 / std::sqrt(134.0), 3 / std::sqrt(134.0),
               1e-15);
}

}  // namespace
