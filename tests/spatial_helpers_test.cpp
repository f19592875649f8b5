// Vector helpers, plotting in space and the facing test.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <numbers>

#include "drawing/MyImage.h"
#include "harness/SurfaceOwner.h"
#include "platform/ImageView.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr double Sqrt3 = std::numbers::sqrt3;

using V3 = TVector3;

// The value operations need no surface: they are called before one exists.
TEST(VectorHelpers, MakeAddScale) {
  // Exact comparison works in this test because the inputs and results are represented exactly in
  // a double.
  EXPECT_EQ(TMyImage3::MakeVector(1, 2, 3), (V3{1, 2, 3}));
  EXPECT_EQ(TMyImage3::AddVector(V3{1, 2, 3}, V3{4, 5, 6}), (V3{5, 7, 9}));
  EXPECT_EQ(TMyImage3::ScaleVector(V3{1, 2, 3}, 0.5), (V3{0.5, 1, 1.5}));
  EXPECT_EQ(TMyImage3::ScaleVector(V3{1, -2, 3}, -2), (V3{-2, 4, -6}));
}

// The expected values follow (n * a + m * b) / (m + n) for weights m, n: a larger first weight
// moves the point toward b. Weights 2 and 1 on an edge of length 3 give (0 + 6) / 3 = 2.
TEST(VectorHelpers, MidPointAndDividePoint) {
  const V3 a{1, -2, 5};
  const V3 b{7, 4, -1};
  EXPECT_EQ(TMyImage3::MidPoint(V3{0, 0, 0}, V3{2, 4, 6}), (V3{1, 2, 3}));
  EXPECT_EQ(TMyImage3::MidPoint(a, b), (V3{4, 1, 2}));
  EXPECT_EQ(TMyImage3::DividePoint(V3{0, 0, 0}, V3{3, 0, 0}, 2, 1), (V3{2, 0, 0}));
  EXPECT_EQ(TMyImage3::DividePoint(a, b, 1, 0), b);
  EXPECT_EQ(TMyImage3::DividePoint(a, b, 0, 1), a);
  EXPECT_EQ(TMyImage3::DividePoint(a, b, 1, 1), TMyImage3::MidPoint(a, b));
  // A negative weight divides the edge externally: 2 * 1 / (2 - 1) = 2, beyond the end point at 1.
  EXPECT_EQ(TMyImage3::DividePoint(V3{0, 0, 0}, V3{1, 0, 0}, 2, -1), (V3{2, 0, 0}));
  // There is no quotient to form when the sum is 0, so the first point is expected back.
  EXPECT_EQ(TMyImage3::DividePoint(a, b, 1, -1), a);  // weights summing to 0
  EXPECT_EQ(TMyImage3::DividePoint(a, b, 0, 0), a);
  // Cut points of a truncation weight w at 1 / (1 + w) of the edge.
  const V3 cut = TMyImage3::DividePoint(V3{0, 0, 0}, V3{3, 0, 0}, 1, 2);
  EXPECT_EQ(cut, (V3{1, 0, 0}));
}

TEST(VectorHelpers, Distance) {
  EXPECT_EQ(TMyImage3::Distance(V3{0, 0, 0}, V3{1, 2, 2}), 3.0);
  EXPECT_EQ(TMyImage3::Distance(V3{1, 2, 2}, V3{0, 0, 0}), 3.0);
  const V3 a{0.3, -1.7, 2.9};
  EXPECT_EQ(TMyImage3::Distance(a, a), 0.0);
  // The difference is (2, 2, 2) and its length sqrt(12), which is irrational, hence the comparison
  // with a tolerance.
  EXPECT_DOUBLE_EQ(TMyImage3::Distance(V3{1, 1, 1}, V3{-1, -1, -1}), 2 * Sqrt3);
}

// The arguments form two pairs, and the result is (p1 - p2) x (p3 - p4). Swapping the pairs flips
// the sign, as the first two checks show.
TEST(VectorHelpers, FaceNormalIsTheCrossProductOfTwoDifferences) {
  const V3 o{0, 0, 0};
  EXPECT_EQ(TMyImage3::FaceNormal(V3{1, 0, 0}, o, V3{0, 1, 0}, o), (V3{0, 0, 1}));
  EXPECT_EQ(TMyImage3::FaceNormal(V3{0, 1, 0}, o, V3{1, 0, 0}, o), (V3{0, 0, -1}));
  EXPECT_EQ(TMyImage3::FaceNormal(V3{0, 1, 0}, o, V3{0, 0, 1}, o), (V3{1, 0, 0}));
  EXPECT_EQ(TMyImage3::FaceNormal(V3{0, 0, 1}, o, V3{1, 0, 0}, o), (V3{0, 1, 0}));
  // Differences, not the points themselves.
  EXPECT_EQ(TMyImage3::FaceNormal(V3{2, 1, 1}, V3{1, 1, 1}, V3{1, 3, 1}, V3{1, 1, 1}),
            (V3{0, 0, 2}));
}

// GoogleTest builds a new fixture for each test, so camera, matrix and pen changes do not carry
// over from one test to the next.
class SpatialHelpers : public testing::Test {
 protected:
  void SetUp() override { image = parent.MakeSurface<TMyImage>(); }

  harness::TSurfaceOwner parent;
  TMyImage *image = nullptr;  // owned by parent
};

// The sign of s, the dot product of the normal with the vector from target to eye, decides the
// facing. By default that vector is (sqrt3, 1, 6), and s >= 0 counts as facing.
TEST_F(SpatialHelpers, FacingTestWithTheDefaultCamera) {
  const V3 o{0, 0, 0};
  const V3 x{1, 0, 0};
  const V3 y{0, 1, 0};
  EXPECT_TRUE(image->IsFrontFace(o, x, y));   // normal (0, 0, 1), s = 6
  EXPECT_FALSE(image->IsFrontFace(o, y, x));  // s = -6
  EXPECT_TRUE(image->FacesEye(V3{0, 0, 1}));
  EXPECT_FALSE(image->FacesEye(V3{0, 0, -1}));
  // Perpendicular to (sqrt3, 1, 6): s = 0 counts as facing.
  EXPECT_TRUE(image->FacesEye(V3{1, -Sqrt3, 0}));
  // A zero normal, as a degenerate face would give, has s = 0 and therefore faces the eye.
  EXPECT_TRUE(image->FacesEye(V3{0, 0, 0}));
  // Here s = -6 * sqrt3 + 6 * sqrt3, which cancels exactly.
  EXPECT_TRUE(image->FacesEye(V3{-6, 0, Sqrt3}));
}

TEST_F(SpatialHelpers, FacingTestUsesTheDirectionFromTargetToEye) {
  // Target to eye becomes (sqrt3, 1, -4), so the normal (0, 0, 1) gives s = -4.
  image->SetTarget(0, 0, 10);  // eye (sqrt3, 1, 6) now lies below the target
  EXPECT_FALSE(image->FacesEye(V3{0, 0, 1}));
  EXPECT_TRUE(image->FacesEye(V3{0, 0, -1}));
}

TEST_F(SpatialHelpers, TetrahedronFacesSeenFromPlusX) {
  // The eye lies on the X axis, so the sign of the normal's X component alone decides the facing.
  image->SetSpherical(0, 0, 10);
  EXPECT_EQ(image->Eye(), (V3{10, 0, 0}));
  // Entry 0 is a filler in these tables, which keeps vertices and faces numbered from 1.
  const V3 vertex[5] = {{}, {-1, -1, -1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
  const int faces[5][3] = {{}, {1, 4, 3}, {1, 3, 2}, {1, 2, 4}, {2, 3, 4}};
  const V3 normals[5] = {{}, {4, -4, -4}, {-4, -4, 4}, {-4, 4, -4}, {4, 4, 4}};
  const bool front[5] = {false, true, false, false, true};
  for (int f = 1; f <= 4; ++f) {
    const V3 a = vertex[faces[f][0]];
    const V3 b = vertex[faces[f][1]];
    const V3 c = vertex[faces[f][2]];
    // Both differences start at a. For face 1 they are (2, 2, 0) and (2, 0, 2) up to a common
    // sign, which cancels in the product (4, -4, -4).
    EXPECT_EQ(TMyImage3::FaceNormal(a, b, a, c), normals[f]) << "face " << f;
    EXPECT_EQ(image->IsFrontFace(a, b, c), front[f]) << "face " << f;
  }
  // Seen from -X the other two.
  image->SetSpherical(0, std::numbers::pi, 10);
  // No normal here has a zero X component, so turning the eye to the opposite side inverts every
  // result.
  for (int f = 1; f <= 4; ++f) {
    const V3 a = vertex[faces[f][0]];
    EXPECT_EQ(image->IsFrontFace(a, vertex[faces[f][1]], vertex[faces[f][2]]), !front[f])
        << "face " << f;
  }
}

TEST_F(SpatialHelpers, MoveTo3HandsThePlanePointToThePlotter) {
  // The point slides along the view direction to Z = 0: (0, 0, 1) - (sqrt3, 1, 6) / 6 = (-sqrt3/6,
  // -1/6). At 60 pixels per unit around (200, 150), with Y upward, that is (182.68, 160).
  image->MoveTo3(V3{0, 0, 1});
  EXPECT_DOUBLE_EQ(image->LastX(), -Sqrt3 / 6);
  EXPECT_DOUBLE_EQ(image->LastY(), -1.0 / 6);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{183, 160}));  // 182.68, 160
  image->SetPerspective();
  // In perspective the line from the eye through the point meets Z = 0 at 6/5 of the way, which
  // gives sqrt3 * (1 - 6/5) = -sqrt3/5.
  image->MoveTo3(V3{0, 0, 1});
  EXPECT_DOUBLE_EQ(image->LastX(), -Sqrt3 / 5);
  EXPECT_DOUBLE_EQ(image->LastY(), -1.0 / 5);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{179, 162}));  // 179.22, 162
  // Exactly what Project gives, through the plane plotter's matrix.
  image->ScaleMatrix(2, 3);
  // LastX and LastY hold the plane point before the matrix is applied, so they equal u and v
  // despite the scaling; the pen position includes it.
  double u = 0;
  double v = 0;
  image->Project(0.5, -1, 2, u, v);
  image->MoveTo3(V3{0.5, -1, 2});
  EXPECT_EQ(image->LastX(), u);
  EXPECT_EQ(image->LastY(), v);
  int px = 0;
  int py = 0;
  image->WorldToScreen(u, v, px, py);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{px, py}));
}

TEST_F(SpatialHelpers, PolygonThroughLineTo3AndFillThroughFloodFill3) {
  image->Clear();
  // With this camera the square from -1 to 1 covers pixels 140 to 260 across and 90 to 210 down.
  image->SetSpherical(0, 0, 10);  // parallel: (X, Y, Z) -> (Y, Z)
  image->SetPenColor(clBlue);
  image->MoveTo3(V3{0, -1, -1});
  image->LineTo3(V3{0, 1, -1});
  image->LineTo3(V3{0, 1, 1});
  image->LineTo3(V3{0, -1, 1});
  image->LineTo3(V3{0, -1, -1});
  EXPECT_DOUBLE_EQ(image->LastX(), -1.0);
  EXPECT_DOUBLE_EQ(image->LastY(), -1.0);
  TCanvas &canvas = image->Canvas();
  // These four pixels are the midpoints of the sides.
  EXPECT_EQ(canvas.Pixel(140, 150), clBlue);
  EXPECT_EQ(canvas.Pixel(260, 150), clBlue);
  EXPECT_EQ(canvas.Pixel(200, 90), clBlue);
  EXPECT_EQ(canvas.Pixel(200, 210), clBlue);
  image->SetBrushColor(clRed);
  // X is dropped by the projection, so the seed lands at the centre, pixel (200, 150).
  image->FloodFill3(V3{5, 0, 0}, fsBorder);
  EXPECT_EQ(canvas.Pixel(200, 150), clRed);
  // One pixel inside the corner is filled, while the next check, one pixel outside the left side,
  // finds white: the outline held the fill.
  EXPECT_EQ(canvas.Pixel(141, 91), clRed);
  EXPECT_EQ(canvas.Pixel(139, 150), clWhite);
  image->SetBrushColor(clLime);
  // The seed projects to (3, 0), pixel (380, 150), outside the square. The surface fill spreads
  // over white and leaves the outline and the red interior alone.
  image->FloodFill3(V3{0, 3, 0}, fsSurface);  // the white outside
  EXPECT_EQ(canvas.Pixel(0, 0), clLime);
  EXPECT_EQ(canvas.Pixel(200, 150), clRed);
  EXPECT_EQ(canvas.Pixel(140, 150), clBlue);
}

// A failed line still updates the last plane point, but leaves both the bitmap and the canvas pen
// untouched.
TEST_F(SpatialHelpers, PlottingFailsLikeThePlanePlotter) {
  image->Clear();
  image->MoveTo3(V3{0, 0, 0});
  const QImage before = SharedImage(*image).copy();
  // At 60 pixels per unit, 40e6 becomes about 2.4e9, beyond the 32-bit limit of 2147483647.
  EXPECT_THROW(image->LineTo3(V3{40e6, 0, 0}), ERangeError);
  EXPECT_EQ(image->LastX(), 40e6);
  EXPECT_EQ(SharedImage(*image), before);
  EXPECT_EQ(image->Canvas().PenPos(), (TPoint{200, 150}));
}

}  // namespace
