// Properties of the spatial view over many random cameras and points: the
// rotation is a proper rotation whatever the camera, and the central
// projection is the pinhole projection onto the view plane. The pinhole
// formula below is worked out from the eye, the target and the view axes
// alone; it shares nothing with the view's own coefficients.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "drawing/MyImage3.h"
#include "support/OracleGeometry.h"

namespace {

using namespace oracle;

constexpr int Cameras = 10000;
constexpr int PointsPerCamera = 4;
constexpr double RotationTolerance = 1e-12;
constexpr double ProjectionTolerance = 1e-9;
constexpr std::uint32_t Seed = 20240611;
// Eyes between these distances from the target; points no further from the
// target than this fraction of the eye's distance, so each lies well in
// front of the eye and its picture stays within a few units.
constexpr double NearestEye = 2.0;
constexpr double FarthestEye = 50.0;
constexpr double PointReach = 0.8;
constexpr double TargetReach = 5.0;
constexpr int SurfaceSide = 200;

// The view's orthonormal frame: right and up on the picture, and the axis
// toward the viewer.
struct Frame {
  Vec Right;
  Vec Up;
  Vec Back;
};

// The frame of a camera that looks along -direction with the given up hint:
// the up axis is the hint's part perpendicular to the direction.
Frame FrameOf(const Vec &direction, const Vec &upHint) {
  Frame frame;
  frame.Back = Unit(direction);
  frame.Up = Unit(Minus(upHint, Times(frame.Back, Dot(upHint, frame.Back))));
  frame.Right = Cross(frame.Up, frame.Back);
  return frame;
}

// The point with the given coordinates in the frame.
Vec InFrame(const Frame &frame, double right, double up, double back) {
  return Plus(Plus(Times(frame.Right, right), Times(frame.Up, up)), Times(frame.Back, back));
}

// Where the ray from the eye through the point meets the plane through the
// target perpendicular to frame.Back, in the frame's right and up axes.
std::array<double, 2> Pinhole(const Vec &eye, const Vec &target, const Frame &frame,
                              const Vec &point) {
  const Vec ray = Minus(point, eye);
  const double t = Dot(Minus(target, eye), frame.Back) / Dot(ray, frame.Back);
  const Vec hit = Minus(Plus(eye, Times(ray, t)), target);
  return {Dot(hit, frame.Right), Dot(hit, frame.Up)};
}

class GeometryProperties : public testing::Test {
 protected:
  GeometryProperties() : FView(TWinControl{SurfaceSide, SurfaceSide, 1}) {}

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(FRandom);
  }
  Vec RandomDirection() {
    Vec v;
    do {
      v = {Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    } while (Dot(v, v) > 1 || Dot(v, v) < 1e-6);
    return Unit(v);
  }
  Vec RandomPointWithin(double radius) { return Times(RandomDirection(), Uniform(0, radius)); }

  Vec Row(int row) const { return {FView.Rot(row, 1), FView.Rot(row, 2), FView.Rot(row, 3)}; }

  // FRot is orthonormal with determinant +1.
  void ExpectProperRotation(const char *camera) {
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const double expected = i == j ? 1.0 : 0.0;
        ASSERT_NEAR(Dot(Row(i), Row(j)), expected, RotationTolerance)
            << camera << ": rows " << i << " and " << j;
      }
    }
    ASSERT_NEAR(Dot(Cross(Row(1), Row(2)), Row(3)), 1.0, RotationTolerance) << camera;
  }

  void ExpectRowsAre(const Frame &frame, const char *camera) {
    const std::array<Vec, 3> expected = {frame.Right, frame.Up, frame.Back};
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec row = Row(static_cast<int>(i) + 1);
      for (std::size_t j = 0; j < 3; ++j)
        ASSERT_NEAR(row[j], expected[i][j], RotationTolerance) << camera << ": row " << i + 1;
    }
  }

  void ExpectPinhole(const Vec &eye, const Vec &target, const Frame &frame, const Vec &point) {
    double u = 0;
    double v = 0;
    FView.Project(point[0], point[1], point[2], u, v);
    const auto expected = Pinhole(eye, target, frame, point);
    ASSERT_NEAR(u, expected[0], ProjectionTolerance)
        << "point (" << point[0] << ", " << point[1] << ", " << point[2] << ")";
    ASSERT_NEAR(v, expected[1], ProjectionTolerance)
        << "point (" << point[0] << ", " << point[1] << ", " << point[2] << ")";
  }

  TMyImage3 FView;
  std::mt19937_64 FRandom{Seed};
};

TEST_F(GeometryProperties, SphericalCameraIsAProperRotationAlongTheMeridian) {
  for (int n = 0; n < Cameras; ++n) {
    const double latitude = Uniform(-std::numbers::pi / 2, std::numbers::pi / 2);
    const double longitude = Uniform(-std::numbers::pi, std::numbers::pi);
    FView.SetSpherical(latitude, longitude, Uniform(NearestEye, FarthestEye));
    ExpectProperRotation("spherical camera");
    // Looking at the target from the eye, with the meridian's tangent (toward
    // growing latitude) up on the picture.
    const Vec toEye = {std::cos(latitude) * std::cos(longitude),
                       std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
    const Vec meridian = {-std::sin(latitude) * std::cos(longitude),
                          -std::sin(latitude) * std::sin(longitude), std::cos(latitude)};
    ExpectRowsAre(FrameOf(toEye, meridian), "spherical camera");
  }
}

TEST_F(GeometryProperties, DirectionAndUpHintGiveAProperRotation) {
  for (int n = 0; n < Cameras; ++n) {
    const Vec direction = Times(RandomDirection(), Uniform(0.1, 10));
    Vec up = Times(RandomDirection(), Uniform(0.1, 10));
    // Keep the hint clear of the direction, where the up axis is undefined.
    if (std::abs(Dot(Unit(up), Unit(direction))) > 0.999) up = Cross(up, direction);
    FView.SetDirection(direction[0], direction[1], direction[2]);
    FView.SetUp(up[0], up[1], up[2]);
    ExpectProperRotation("direction and up");
    ExpectRowsAre(FrameOf(direction, up), "direction and up");
  }
}

TEST_F(GeometryProperties, DegenerateUpHintsStillGiveAProperRotation) {
  const Vec noUp = {0, 0, 0};
  for (int n = 0; n < Cameras; ++n) {
    const Vec direction = RandomDirection();
    FView.SetDirection(direction[0], direction[1], direction[2]);
    const Vec along = Times(direction, Uniform(-5, 5));
    for (const Vec &up : {noUp, along}) {
      FView.SetUp(up[0], up[1], up[2]);
      ExpectProperRotation("up hint zero or along the direction");
      // The third axis still points along the direction.
      ASSERT_NEAR(Dot(Row(3), direction), 1.0, RotationTolerance);
    }
  }
}

TEST_F(GeometryProperties, CentralProjectionOfASphericalCameraIsThePinhole) {
  FView.SetPerspective();
  const Vec target = {0, 0, 0};
  for (int n = 0; n < Cameras; ++n) {
    const double latitude = Uniform(-std::numbers::pi / 2, std::numbers::pi / 2);
    const double longitude = Uniform(-std::numbers::pi, std::numbers::pi);
    const double distance = Uniform(NearestEye, FarthestEye);
    FView.SetSpherical(latitude, longitude, distance);
    const Vec toEye = {std::cos(latitude) * std::cos(longitude),
                       std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
    const Vec meridian = {-std::sin(latitude) * std::cos(longitude),
                          -std::sin(latitude) * std::sin(longitude), std::cos(latitude)};
    const Vec eye = Times(toEye, distance);
    const Frame frame = FrameOf(toEye, meridian);
    for (int p = 0; p < PointsPerCamera; ++p)
      ExpectPinhole(eye, target, frame, RandomPointWithin(PointReach * distance));
  }
}

TEST_F(GeometryProperties, CentralProjectionWithAnEyeOffTheAxisIsThePinhole) {
  // The view plane stays perpendicular to the direction while the eye stands
  // anywhere in front of it: an oblique central projection.
  FView.SetPerspective();
  for (int n = 0; n < Cameras; ++n) {
    const Vec target = RandomPointWithin(TargetReach);
    const Vec direction = RandomDirection();
    Vec up = RandomDirection();
    if (std::abs(Dot(up, direction)) > 0.999) up = Cross(up, direction);
    const Frame frame = FrameOf(direction, up);
    const double depth = Uniform(NearestEye, FarthestEye);
    // The eye at that depth in front of the view plane, shifted sideways.
    const Vec eye =
        Plus(target, InFrame(frame, Uniform(-depth, depth), Uniform(-depth, depth), depth));
    FView.SetTarget(target[0], target[1], target[2]);
    FView.SetDirection(direction[0], direction[1], direction[2]);
    FView.SetUp(up[0], up[1], up[2]);
    FView.SetEye(eye[0], eye[1], eye[2]);
    // Points from behind the view plane to halfway to the eye's depth.
    for (int p = 0; p < PointsPerCamera; ++p) {
      const Vec offset = InFrame(frame, Uniform(-depth, depth), Uniform(-depth, depth),
                                 Uniform(-depth, depth / 2));
      ExpectPinhole(eye, target, frame, Plus(target, offset));
    }
  }
}

}  // namespace
