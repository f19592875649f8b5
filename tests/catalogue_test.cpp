/*
 * Checks the tables of the five regular solids, and the face polygons and radii derived from them,
 * against known geometry. A solid's number, 1 to 5, picks its range of faces and vertices in
 * tables that the solids share, and a face lists its vertices in slots counted from 1. Polygons
 * count their points from 0 and repeat the first point at the end, so a polygon with n sides has n
 * + 1 points. Most tests run once for each solid, with the expected numbers taken from one list of
 * facts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage3.h"

namespace {

TVector3 Minus(TVector3 a, TVector3 b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
double Dot(TVector3 a, TVector3 b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// Expected values kept apart from the catalogue's tables. They agree with Euler's formula: solid 4
// has 12 * 5 / 2 = 30 edges, and 20 - 30 + 12 = 2.
struct TSolidFacts {
  int Solid;
  int FaceCount;
  int VertexCount;
  int FacesPerVertex;
  double EdgeLength;
};

const TSolidFacts Solids[] = {
    {1, 4, 4, 3, 2 * std::sqrt(2.0)},
    {2, 6, 8, 3, 2.0},
    {3, 8, 6, 4, std::sqrt(2.0)},
    {4, 12, 20, 3, 2.0},
    {5, 20, 12, 5, 2.0},
};

class CatalogueSolid : public testing::TestWithParam<TSolidFacts> {};

TEST_P(CatalogueSolid, CountsAndUnusedSlots) {
  const TSolidFacts &facts = GetParam();
  const int s = facts.Solid;
  EXPECT_EQ(LastFace[s] - FirstFace[s] + 1, facts.FaceCount);
  EXPECT_EQ(LastVertex(s) - FirstVertex[s] + 1, facts.VertexCount);
  for (int f = FirstFace[s]; f <= LastFace[s]; ++f) {
    for (int k = 1; k <= FaceSize[s]; ++k) {
      EXPECT_GE(Faces[f][k], FirstVertex[s]) << "face " << f << " names another solid's vertex";
      EXPECT_LE(Faces[f][k], LastVertex(s)) << "face " << f << " names another solid's vertex";
    }
    // Unused slots hold 1, which is also a real vertex number and no end mark, so a loop over a
    // face has to stop at FaceSize.
    for (int k = FaceSize[s] + 1; k <= 5; ++k) EXPECT_EQ(Faces[f][k], 1) << "face " << f;
  }
}

TEST_P(CatalogueSolid, EveryFaceWindsOutward) {
  const int s = GetParam().Solid;
  for (int f = FirstFace[s]; f <= LastFace[s]; ++f) {
    const TFace &face = Faces[f];
    // Both edges start at the face's first vertex; exchanging them would turn the normal round.
    const TVector3 normal = TMyImage3::FaceNormal(Vertices[face[2]], Vertices[face[1]],
                                                  Vertices[face[3]], Vertices[face[1]]);
    // The solids are centred on the origin, so a face's centroid points outward, and a positive
    // product means that the normal does too.
    EXPECT_GT(Dot(normal, FaceCentroid(face, FaceSize[s])), 0) << "face " << f;
  }
}

TEST_P(CatalogueSolid, EveryEdgeInTwoFacesOnceEachWay) {
  const TSolidFacts &facts = GetParam();
  const int s = facts.Solid;
  const int n = FaceSize[s];
  // Counts each edge by direction. Two neighbouring faces that wind the same way run along their
  // common edge in opposite directions, so a face wound backwards would show up as a count of 2
  // and a missing reverse.
  std::map<std::pair<int, int>, int> directed;
  for (int f = FirstFace[s]; f <= LastFace[s]; ++f) {
    for (int k = 1; k <= n; ++k) {
      const int from = Faces[f][k];
      // The step wraps from the last slot to the first: with n = 4, k = 4 gives 4 % 4 + 1 = 1.
      const int to = Faces[f][k % n + 1];
      ++directed[{from, to}];
      EXPECT_NEAR(TMyImage3::Distance(Vertices[from], Vertices[to]), facts.EdgeLength, 1e-7);
    }
  }
  std::map<int, int> facesAtVertex;
  for (const auto &[edge, count] : directed) {
    EXPECT_EQ(count, 1) << edge.first << "->" << edge.second;
    EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << edge.first << "->" << edge.second;
    // A face leaves each of its vertices along one edge, so the edges going out of a vertex number
    // the faces that meet there.
    ++facesAtVertex[edge.first];
  }
  EXPECT_EQ(static_cast<int>(directed.size()), facts.FaceCount * n);
  for (const auto &[vertex, count] : facesAtVertex) EXPECT_EQ(count, facts.FacesPerVertex);
}

// The polygons and centres kept for every face are, to the last bit, those
// made from the face with its own solid's face size, for every figure.
TEST_P(CatalogueSolid, KeptPolygonsAreThoseOfTheFacesOwnSolid) {
  const int s = GetParam().Solid;
  const int n = FaceSize[s];
  for (int f = FirstFace[s]; f <= LastFace[s]; ++f) {
    for (const TFigure figure : {fgBody, fgDual, fgMidpoints, fgTruncated}) {
      const TFacePolygon made = FacePolygon(Faces[f], n, figure);
      const TFacePolygon &kept = CatalogueFacePolygon(f, figure);
      // The counts must agree before the loop below reads the kept points by the made polygon's
      // count.
      ASSERT_EQ(kept.Count, made.Count) << "face " << f << " figure " << figure;
      for (int i = 0; i < made.Count; ++i)
        EXPECT_EQ(Minus(kept.Points[i], made.Points[i]), (TVector3{0, 0, 0}))
            << "face " << f << " figure " << figure << " point " << i;
    }
    EXPECT_EQ(Minus(CatalogueFaceCentroid(f), FaceCentroid(Faces[f], n)), (TVector3{0, 0, 0}))
        << "face " << f;
  }
}

// Every side of the truncated figure's polygons has one length: the cut faces
// are regular. Squares need the weight 1 + sqrt 2 for it; the pentagons and
// triangles of the golden-ratio solids hold it to the eight places of phi.
TEST_P(CatalogueSolid, TruncatedPolygonsHaveEqualSides) {
  const int s = GetParam().Solid;
  const int n = FaceSize[s];
  const double tolerance = s == 4 || s == 5 ? 1e-7 : 1e-9;
  for (int f = FirstFace[s]; f <= LastFace[s]; ++f) {
    const TFacePolygon polygon = FacePolygon(Faces[f], n, fgTruncated);
    // Two cuts on each of the n edges, and the first point again to close: a pentagon gives 11
    // points and 10 sides.
    ASSERT_EQ(polygon.Count, 2 * n + 1);
    const double first = TMyImage3::Distance(polygon.Points[0], polygon.Points[1]);
    // Side 0 is the measure for the rest. For a square Count is 9, so i ends at 7 and the last
    // side joins points 7 and 8.
    for (int i = 1; i < polygon.Count - 1; ++i)
      EXPECT_NEAR(TMyImage3::Distance(polygon.Points[i], polygon.Points[i + 1]), first, tolerance)
          << "face " << f << " side " << i;
    EXPECT_EQ(Minus(polygon.Points[0], polygon.Points[2 * n]), (TVector3{0, 0, 0}));
  }
}

TEST_P(CatalogueSolid, MidpointPolygonsJoinEdgeMidpoints) {
  const int s = GetParam().Solid;
  const int n = FaceSize[s];
  const TFace &face = Faces[FirstFace[s]];
  const TFacePolygon polygon = FacePolygon(face, n, fgMidpoints);
  ASSERT_EQ(polygon.Count, n + 1);
  // The outline begins at the last slot, so the first midpoint is that of the edge which closes
  // the face, from slot n to slot 1.
  EXPECT_EQ(polygon.Points[0], TMyImage3::MidPoint(Vertices[face[n]], Vertices[face[1]]));
  EXPECT_EQ(polygon.Points[1], TMyImage3::MidPoint(Vertices[face[1]], Vertices[face[2]]));
  EXPECT_EQ(polygon.Points[n], polygon.Points[0]);
}

INSTANTIATE_TEST_SUITE_P(AllSolids, CatalogueSolid, testing::ValuesIn(Solids),
                         [](const testing::TestParamInfo<TSolidFacts> &info) {
                           return "Solid" + std::to_string(info.param.Solid);
                         });

TEST(Catalogue, DualOfTwiceGivesTheSolidBack) {
  for (int s = 1; s <= SolidCount; ++s) EXPECT_EQ(DualOf[DualOf[s]], s);
  EXPECT_EQ(DualOf[1], 1);
}

TEST(Catalogue, TruncationWeights) {
  // The index is the number of a face's sides and not a solid. A weight w cuts an edge at 1 / (1 +
  // w) from its end: 2 cuts a triangle's edge into thirds.
  EXPECT_EQ(TruncRatio[3], 2.0);
  EXPECT_DOUBLE_EQ(TruncRatio[4], 1 + std::sqrt(2.0));
  EXPECT_EQ(TruncRatio[5], 2.61803395);
  // The square's cut points lie at 1 / (2 + sqrt 2) of the edge from either end.
  const TFacePolygon octagon = FacePolygon(Faces[FirstFace[2]], 4, fgTruncated);
  const TVector3 p1 = Vertices[Faces[FirstFace[2]][1]];
  // The cube's edge is 2 long, so the cut lies 2 / (2 + sqrt 2), about 0.586, from the corner.
  EXPECT_NEAR(TMyImage3::Distance(p1, octagon.Points[1]), 2 / (2 + std::sqrt(2.0)), 1e-12);
}

TEST(Catalogue, FaceOutlineStartsAtTheLastSlot) {
  const TFace &face = Faces[FirstFace[2]];
  const TFacePolygon outline = FacePolygon(face, 4, fgBody);
  ASSERT_EQ(outline.Count, 5);
  // The points run through slots 4, 1, 2, 3, 4, so the outline closes without a further step.
  EXPECT_EQ(outline.Points[0], Vertices[face[4]]);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(outline.Points[k], Vertices[face[k]]);
}

TEST(Catalogue, Radii) {
  TFormMain form;
  const double sqrt3 = std::sqrt(3.0);
  struct TRadiiCase {
    int Solid;
    double Outer;
    double Inner;
  };
  // The outer radius reaches a vertex and the inner one a face's centre. The divisors 5 and 3 come
  // from averaging the face's vertices: for solid 4 the inner radius is about 11.135 / 5 = 2.227.
  const TRadiiCase cases[] = {
      {1, sqrt3, sqrt3 / 3},
      {2, sqrt3, 1},
      {3, 1, sqrt3 / 3},
      {4, std::sqrt(1 + PhiSquared * PhiSquared),
       std::hypot(2 * Phi + PhiSquared, 2 * PhiSquared + 2 * Phi + 1) / 5},
      {5, std::sqrt(1 + Phi * Phi), std::hypot(Phi, 2 * Phi + 1) / 3},
  };
  for (const TRadiiCase &c : cases) {
    EXPECT_DOUBLE_EQ(form.Scene().OuterR(c.Solid), c.Outer) << "solid " << c.Solid;
    EXPECT_DOUBLE_EQ(form.Scene().InnerR(c.Solid), c.Inner) << "solid " << c.Solid;
  }
  EXPECT_EQ(form.Scene().InnerR(2), 1.0);
  EXPECT_EQ(form.Scene().OuterR(3), 1.0);
  // Solids 4 and 5 are duals, and duals share the ratio of the two radii: 2.803 / 2.227 and 1.902
  // / 1.512 both give about 1.258.
  EXPECT_NEAR(form.Scene().OuterR(4) / form.Scene().InnerR(4), 1.258, 1e-3);
  EXPECT_NEAR(form.Scene().OuterR(5) / form.Scene().InnerR(5), 1.258, 1e-3);
}

}  // namespace
