// The depth of a point in a face's polygon, by which a hatch is kept inside
// its face: a few depths worked by hand, and the quick answer to "within the
// outline's reach" against the depth itself over grids of points around
// polygons of every shape a projected face takes, edge-on slivers and
// corners a rounding apart included.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "app/FaceDepth.h"

namespace {

TPixelPolygon PolygonOf(std::initializer_list<TPixelPoint> corners) {
  TPixelPolygon polygon;
  for (const TPixelPoint &corner : corners)
    polygon.Points[static_cast<std::size_t>(polygon.Count++)] = corner;
  return polygon;
}

// A regular polygon about (cx, cy), squeezed vertically by squeeze; turned
// clockwise on the screen when clockwise.
TPixelPolygon RegularPolygon(int corners, double radius, double squeeze, bool clockwise) {
  constexpr double cx = 300.25;
  constexpr double cy = 200.75;
  TPixelPolygon polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = (clockwise ? -1 : 1) * 2 * std::numbers::pi * i / corners + 0.3;
    polygon.Points[static_cast<std::size_t>(polygon.Count++)] = {
        cx + radius * std::cos(angle), cy + squeeze * radius * std::sin(angle)};
  }
  return polygon;
}

TEST(FaceDepth, DepthsWorkedByHand) {
  // A 40 x 20 rectangle, corners (10, 10) and (50, 30), both ways round.
  for (const bool reversed : {false, true}) {
    const TPixelPolygon rectangle = reversed ? PolygonOf({{10, 10}, {10, 30}, {50, 30}, {50, 10}})
                                             : PolygonOf({{10, 10}, {50, 10}, {50, 30}, {10, 30}});
    const TFaceEdges edges(rectangle);
    struct TCase {
      TPixelPoint Point;
      double Depth;
    };
    for (const TCase &c :
         std::initializer_list<TCase>{{{30, 20}, 10},  // the centre: 10 from the long edges
                                      {{12, 20}, 2},   // near the left edge
                                      {{30, 10}, 0},   // on an edge
                                      {{30, 7}, -3},   // above the top edge
                                      {{53, 34}, -5},  // beyond a corner: 3-4-5 from it
                                      {{10 - 6, 30 + 8}, -10}}) {  // beyond the other: 6-8-10
      SCOPED_TRACE(std::to_string(c.Point.X) + "," + std::to_string(c.Point.Y));
      EXPECT_NEAR(Depth(edges, c.Point), c.Depth, 1e-12);
    }
  }
}

struct TShape {
  const char *Name;
  TPixelPolygon Polygon;
};

std::vector<TShape> Shapes() {
  return {
      {"hexagon", RegularPolygon(6, 60, 1, false)},
      {"hexagon clockwise", RegularPolygon(6, 60, 1, true)},
      {"triangle", RegularPolygon(3, 25, 1, false)},
      {"pentagon seen steeply", RegularPolygon(5, 80, 0.05, false)},
      {"hexagon almost edge-on", RegularPolygon(6, 80, 1e-3, true)},
      {"hexagon edge-on but for rounding", RegularPolygon(6, 80, 1e-12, false)},
      {"square a pixel wide", PolygonOf({{100, 100}, {140, 100}, {140, 101}, {100, 101}})},
      {"collinear corners", PolygonOf({{100, 50}, {130, 80}, {160, 110}, {190, 140}})},
      {"one corner twice", PolygonOf({{100, 50}, {160, 50}, {160, 50}, {130, 90}})},
      {"corners a rounding apart",
       PolygonOf({{100, 50}, {160, 50}, {160 + 1e-10, 50 + 3e-11}, {130, 90}})},
      {"corners a rounding apart, turning back",
       PolygonOf({{100, 50}, {160, 50}, {160 - 1e-10, 50 + 3e-11}, {130, 90}})},
      {"an edge shorter than a pixel", PolygonOf({{100, 50}, {160, 50}, {160.4, 50.3}, {130, 90}})},
      {"all corners on one point", PolygonOf({{70, 70}, {70, 70}, {70, 70}})},
  };
}

// Every point of a grid over the polygon's box, grown by twice the reach, at
// a quarter pixel, and random points near its corners: the quick answer
// equals the depth's.
TEST(FaceDepth, WithinReachAnswersAsTheDepth) {
  constexpr double Reach = 2.0;
  std::mt19937 random(20261216);
  for (const TShape &shape : Shapes()) {
    SCOPED_TRACE(shape.Name);
    const TFaceEdges edges(shape.Polygon);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int i = 0; i < shape.Polygon.Count; ++i) {
      const TPixelPoint p = shape.Polygon.Points[static_cast<std::size_t>(i)];
      left = std::min(left, p.X), right = std::max(right, p.X);
      top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
    }
    std::vector<TPixelPoint> points;
    for (double y = top - 2 * Reach; y <= bottom + 2 * Reach; y += 0.25)
      for (double x = left - 2 * Reach; x <= right + 2 * Reach; x += 0.25) points.push_back({x, y});
    std::uniform_real_distribution<double> near(-2 * Reach, 2 * Reach);
    for (int i = 0; i < shape.Polygon.Count; ++i)
      for (int k = 0; k < 2000; ++k) {
        const TPixelPoint corner = shape.Polygon.Points[static_cast<std::size_t>(i)];
        points.push_back({corner.X + near(random), corner.Y + near(random)});
      }
    int disagreements = 0;
    int within = 0;
    for (const TPixelPoint &p : points) {
      const bool expected = Depth(edges, p) >= -Reach;
      within += expected;
      if (WithinReach(edges, p, Reach) != expected && ++disagreements <= 3)
        ADD_FAILURE() << "at " << p.X << "," << p.Y << " the depth is " << Depth(edges, p);
    }
    EXPECT_EQ(disagreements, 0);
    // The grid reaches both answers: points within the reach and beyond it.
    EXPECT_GT(within, 0);
    EXPECT_LT(within, static_cast<int>(points.size()));
  }
}

}  // namespace
