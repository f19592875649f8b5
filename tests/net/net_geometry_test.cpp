// The nets, checked by geometry of the test's own: the flat faces are
// measured, their overlaps found by clipping, the tree found from the sides
// that faces share on the sheet, and the net folded by the figures'
// dihedral angles as the textbooks give them, until it closes; every net of
// a figure compared with the others by its outline, turned and mirrored.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "net/AllNets.h"
#include "net/Fold.h"
#include "net/NetSearch.h"
#include "net/Sheet.h"

namespace {

constexpr double Pi = std::numbers::pi;
const double Sqrt5 = std::sqrt(5.0);
const double Phi = (1 + Sqrt5) / 2;

using TPolygon = std::vector<TPlanePoint>;

struct TPoint3 {
  double X, Y, Z;
};
TPoint3 operator-(TPoint3 a, TPoint3 b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
TPoint3 operator+(TPoint3 a, TPoint3 b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
TPoint3 Scaled(double s, TPoint3 a) {
  return {s * a.X, s * a.Y, s * a.Z};
}
double Dot3(TPoint3 a, TPoint3 b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
TPoint3 Cross3(TPoint3 a, TPoint3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Norm3(TPoint3 a) {
  return std::sqrt(Dot3(a, a));
}

// The figures by (solid, option), with their faces by size, their dihedral
// angles by the sizes of the two faces and their circumradius per edge.
struct TFigureCase {
  int Solid;
  TFigure Option;
  const char *Name;
  std::map<int, int> FacesBySize;
  std::map<std::pair<int, int>, double> Dihedral;
  double Circumradius;
};

std::vector<TFigureCase> Figures() {
  const double tetra = std::acos(1.0 / 3), octa = std::acos(-1.0 / 3);
  const double dodeca = std::acos(-1 / Sqrt5), icosa = std::acos(-Sqrt5 / 3);
  const double cubocta = std::acos(-1 / std::sqrt(3.0));
  const double icosidodeca = std::acos(-std::sqrt((5 + 2 * Sqrt5) / 15));
  const double half = Pi / 2;
  const TFigureCase tetrahedron{
      0, fgBody, "正四面体", {{3, 4}}, {{{3, 3}, tetra}}, std::sqrt(6.0) / 4};
  const TFigureCase cube{0, fgBody, "正六面体", {{4, 6}}, {{{4, 4}, half}}, std::sqrt(3.0) / 2};
  const TFigureCase octahedron{0,        fgBody,           "正八面体",
                               {{3, 8}}, {{{3, 3}, octa}}, std::sqrt(2.0) / 2};
  const TFigureCase dodecahedron{
      0, fgBody, "正十二面体", {{5, 12}}, {{{5, 5}, dodeca}}, std::sqrt(3.0) / 4 * (1 + Sqrt5)};
  const TFigureCase icosahedron{
      0, fgBody, "正二十面体", {{3, 20}}, {{{3, 3}, icosa}}, std::sqrt(10 + 2 * Sqrt5) / 4};
  const TFigureCase cuboctahedron{0, fgBody, "立方八面体", {{3, 8}, {4, 6}}, {{{3, 4}, cubocta}},
                                  1};
  const TFigureCase icosidodecahedron{
      0, fgBody, "二十・十二面体", {{3, 20}, {5, 12}}, {{{3, 5}, icosidodeca}}, Phi};
  auto with = [](TFigureCase c, int solid, TFigure option) {
    c.Solid = solid;
    c.Option = option;
    return c;
  };
  return {
      with(tetrahedron, 1, fgBody),
      with(tetrahedron, 1, fgDual),
      with(octahedron, 1, fgMidpoints),
      {1,
       fgTruncated,
       "切頂四面体",
       {{3, 4}, {6, 4}},
       {{{3, 6}, octa}, {{6, 6}, tetra}},
       std::sqrt(22.0) / 4},
      with(cube, 2, fgBody),
      with(octahedron, 2, fgDual),
      with(cuboctahedron, 2, fgMidpoints),
      {2,
       fgTruncated,
       "切頂六面体",
       {{3, 8}, {8, 6}},
       {{{3, 8}, cubocta}, {{8, 8}, half}},
       std::sqrt(7 + 4 * std::sqrt(2.0)) / 2},
      with(octahedron, 3, fgBody),
      with(cube, 3, fgDual),
      with(cuboctahedron, 3, fgMidpoints),
      {3,
       fgTruncated,
       "切頂八面体",
       {{4, 6}, {6, 8}},
       {{{4, 6}, cubocta}, {{6, 6}, octa}},
       std::sqrt(10.0) / 2},
      with(dodecahedron, 4, fgBody),
      with(icosahedron, 4, fgDual),
      with(icosidodecahedron, 4, fgMidpoints),
      {4,
       fgTruncated,
       "切頂十二面体",
       {{3, 20}, {10, 12}},
       {{{3, 10}, icosidodeca}, {{10, 10}, dodeca}},
       std::sqrt(74 + 30 * Sqrt5) / 4},
      with(icosahedron, 5, fgBody),
      with(dodecahedron, 5, fgDual),
      with(icosidodecahedron, 5, fgMidpoints),
      {5,
       fgTruncated,
       "切頂二十面体",
       {{5, 12}, {6, 20}},
       {{{5, 6}, icosidodeca}, {{6, 6}, icosa}},
       std::sqrt(58 + 18 * Sqrt5) / 4},
  };
}

void PrintTo(const TFigureCase &figure, std::ostream *out) {
  *out << figure.Name << " (solid " << figure.Solid << ", option " << figure.Option << ")";
}

std::string CaseName(const testing::TestParamInfo<TFigureCase> &info) {
  return "solid" + std::to_string(info.param.Solid) + "_option" +
         std::to_string(static_cast<int>(info.param.Option));
}

// --- Flat geometry of the test's own ---

double SignedArea(const TPolygon &p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += Cross(p[i], p[(i + 1) % p.size()]);
  return sum / 2;
}

TPolygon CounterClockwise(TPolygon p) {
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

// The part of subject inside the convex clip polygon (Sutherland and Hodgman).
TPolygon Clipped(const TPolygon &subject, const TPolygon &clip) {
  TPolygon result = subject;
  for (std::size_t i = 0; i < clip.size() && !result.empty(); ++i) {
    const TPlanePoint a = clip[i], b = clip[(i + 1) % clip.size()];
    auto side = [&](TPlanePoint p) { return Cross(b - a, p - a); };
    TPolygon input = result;
    result.clear();
    for (std::size_t j = 0; j < input.size(); ++j) {
      const TPlanePoint p = input[j], q = input[(j + 1) % input.size()];
      const double sp = side(p), sq = side(q);
      // The crossing from the two sides' own values, whose signs differ.
      const TPlanePoint crossing = p + (sp / (sp - sq)) * (q - p);
      if (sq >= 0) {
        if (sp < 0) result.push_back(crossing);
        result.push_back(q);
      } else if (sp >= 0) {
        result.push_back(crossing);
      }
    }
  }
  return result;
}

double OverlapArea(const TPolygon &a, const TPolygon &b) {
  const TPolygon common = Clipped(CounterClockwise(a), CounterClockwise(b));
  return common.size() < 3 ? 0 : std::abs(SignedArea(common));
}

bool Near(TPlanePoint a, TPlanePoint b, double tolerance = 1e-9) {
  return Length(a - b) < tolerance;
}

bool Inside(const TPolygon &polygon, TPlanePoint p) {
  const TPolygon ccw = CounterClockwise(polygon);
  for (std::size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[(i + 1) % ccw.size()] - ccw[i], p - ccw[i]) <= 0) return false;
  return true;
}

// A side of a flat face, by its two corners.
struct TFlatSide {
  std::size_t Face;
  std::size_t Index;
  TPlanePoint Start, End;
};

std::vector<TFlatSide> SidesOf(const std::vector<TPolygon> &faces) {
  std::vector<TFlatSide> sides;
  for (std::size_t f = 0; f < faces.size(); ++f)
    for (std::size_t k = 0; k < faces[f].size(); ++k)
      sides.push_back({f, k, faces[f][k], faces[f][(k + 1) % faces[f].size()]});
  return sides;
}

bool SameSegment(const TFlatSide &a, TPlanePoint start, TPlanePoint end) {
  return (Near(a.Start, start) && Near(a.End, end)) || (Near(a.Start, end) && Near(a.End, start));
}

// --- The fold ---

// Where each face's flat corners go when the net is folded about the
// sides that faces share on the sheet, from face 0, each face turned
// toward the back of the sheet by pi minus the dihedral angle.
class TFolding {
 public:
  TFolding(const std::vector<TPolygon> &faces, const TFigureCase &figure) : FFaces(faces) {
    const std::vector<TFlatSide> sides = SidesOf(faces);
    for (std::size_t i = 0; i < sides.size(); ++i)
      for (std::size_t j = i + 1; j < sides.size(); ++j)
        if (sides[i].Face != sides[j].Face && SameSegment(sides[i], sides[j].Start, sides[j].End))
          FHinges.push_back({sides[i], sides[j]});
    FFolded.assign(faces.size(), {});
    std::vector<bool> placed(faces.size(), false);
    for (TPlanePoint p : faces[0]) FFolded[0].push_back({p.X, p.Y, 0});
    placed[0] = true;
    std::vector<std::size_t> queue{0};
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const std::size_t parent = queue[next];
      for (const auto &[a, b] : FHinges) {
        if (a.Face != parent && b.Face != parent) continue;
        const TFlatSide &own = a.Face == parent ? a : b;
        const TFlatSide &child = a.Face == parent ? b : a;
        if (placed[child.Face]) continue;
        placed[child.Face] = true;
        queue.push_back(child.Face);
        FoldChild(parent, own, child.Face, figure);
      }
    }
    FConnected = queue.size() == faces.size();
  }

  std::size_t HingeCount() const { return FHinges.size(); }
  bool Connected() const { return FConnected; }
  const std::vector<std::vector<TPoint3>> &Folded() const { return FFolded; }

 private:
  // Folds the child over the parent's side: the child's flat corners are
  // turned about the side on the sheet, then carried where the parent's
  // corners went.
  void FoldChild(std::size_t parent, const TFlatSide &side, std::size_t child,
                 const TFigureCase &figure) {
    const int p = static_cast<int>(FFaces[parent].size()),
              c = static_cast<int>(FFaces[child].size());
    const double dihedral = figure.Dihedral.at({std::min(p, c), std::max(p, c)});
    const double turn = Pi - dihedral;
    // The parent lies left of its side run counter-clockwise; the child right.
    const TPlanePoint a = side.Start, b = side.End;
    const TPlanePoint along = (1 / Length(b - a)) * (b - a);
    // The parent's frame: its folded side and its folded normal.
    const TPoint3 a3 = FFolded[parent][side.Index];
    const TPoint3 b3 = FFolded[parent][(side.Index + 1) % FFaces[parent].size()];
    const TPoint3 along3 = Scaled(1 / Norm3(b3 - a3), b3 - a3);
    const TPoint3 up3 = Normal(parent);
    const TPoint3 left3 = Cross3(up3, along3);
    for (TPlanePoint q : FFaces[child]) {
      const double u = Dot(q - a, along);
      const double v = Cross(along, q - a);  // negative: the child lies right
      // In the parent's plane v runs along left3; turned toward the back.
      const TPoint3 offset = Scaled(v * std::cos(turn), left3) + Scaled(v * std::sin(turn), up3);
      FFolded[child].push_back(a3 + Scaled(u, along3) + offset);
    }
  }

  TPoint3 Normal(std::size_t face) const {
    const std::vector<TPoint3> &p = FFolded[face];
    const TPoint3 n = Cross3(p[1] - p[0], p[2] - p[1]);
    return Scaled(1 / Norm3(n), n);
  }

  const std::vector<TPolygon> &FFaces;
  std::vector<std::pair<TFlatSide, TFlatSide>> FHinges;
  std::vector<std::vector<TPoint3>> FFolded;
  bool FConnected = false;
};

// The folded corners gathered into the figure's vertices: corners closer
// than a tenth of an edge are one vertex. Returns the largest distance of a
// corner from its vertex's mean.
struct TClosure {
  std::vector<TPoint3> Vertices;
  std::vector<int> Corners;  // by vertex, how many face corners met there
  double Spread = 0;
};

TClosure Close(const std::vector<std::vector<TPoint3>> &folded) {
  TClosure closure;
  std::vector<std::vector<TPoint3>> groups;
  for (const std::vector<TPoint3> &face : folded)
    for (TPoint3 p : face) {
      auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<TPoint3> &g) {
        return Norm3(g.front() - p) < 0.1;
      });
      if (group == groups.end())
        groups.push_back({p});
      else
        group->push_back(p);
    }
  for (const std::vector<TPoint3> &group : groups) {
    TPoint3 mean{0, 0, 0};
    for (TPoint3 p : group) mean = mean + p;
    mean = Scaled(1.0 / static_cast<double>(group.size()), mean);
    for (TPoint3 p : group) closure.Spread = std::max(closure.Spread, Norm3(p - mean));
    closure.Vertices.push_back(mean);
    closure.Corners.push_back(static_cast<int>(group.size()));
  }
  return closure;
}

class NetGeometryTest : public testing::TestWithParam<TFigureCase> {
 protected:
  static const TNet &NetOf(const TFigureCase &figure) {
    static std::map<std::pair<int, int>, TNet> nets;
    const std::pair key{figure.Solid, static_cast<int>(figure.Option)};
    auto found = nets.find(key);
    if (found == nets.end())
      found = nets.emplace(key, MakeDefaultNet(figure.Solid, figure.Option)).first;
    return found->second;
  }
};

TEST_P(NetGeometryTest, FacesAreTheFiguresRegularPolygonsOfUnitEdge) {
  const TFigureCase &figure = GetParam();
  const TNet &net = NetOf(figure);
  EXPECT_EQ(FigureName(figure.Solid, figure.Option), figure.Name);
  std::map<int, int> bySize;
  for (const TPolygon &face : net.Corners) {
    const int n = static_cast<int>(face.size());
    ++bySize[n];
    const double circumradius = 1 / (2 * std::sin(Pi / n));
    TPlanePoint centre{0, 0};
    for (TPlanePoint p : face) centre = centre + (1.0 / n) * p;
    for (std::size_t k = 0; k < face.size(); ++k) {
      EXPECT_NEAR(Length(face[(k + 1) % face.size()] - face[k]), 1, 1e-12);
      EXPECT_NEAR(Length(face[k] - centre), circumradius, 1e-12);
    }
    EXPECT_GT(SignedArea(face), 0) << "every face seen from outside, corners counter-clockwise";
  }
  EXPECT_EQ(bySize, figure.FacesBySize);
}

TEST_P(NetGeometryTest, NothingOverlapsTabsIncluded) {
  const TNet &net = NetOf(GetParam());
  std::vector<TPolygon> pieces = net.Corners;
  for (const TGlueTab &tab : net.Tabs) pieces.emplace_back(tab.Corners.begin(), tab.Corners.end());
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_LT(OverlapArea(pieces[i], pieces[j]), 1e-9)
          << "pieces " << i << " and " << j << " of " << net.Corners.size() << " faces";
}

// Folds the flat faces by the test's own fold and checks that they close
// onto the figure: one fewer join than faces, every corner on a vertex, the
// vertices on the circumsphere, convex, faces outward. Returns the vertices.
std::vector<TPoint3> ExpectFoldsShut(const std::vector<TPolygon> &corners,
                                     const TFigureCase &figure) {
  const TFolding folding(corners, figure);
  const std::size_t faces = corners.size();
  EXPECT_TRUE(folding.Connected());
  EXPECT_EQ(folding.HingeCount(), faces - 1) << "a connected net with one fewer joins than faces";

  const TClosure closure = Close(folding.Folded());
  std::size_t sides = 0;
  for (const TPolygon &face : corners) sides += face.size();
  const std::size_t edges = sides / 2, vertices = edges - faces + 2;  // Euler
  EXPECT_EQ(closure.Vertices.size(), vertices);
  EXPECT_LT(closure.Spread, 1e-9) << "corners meeting at one vertex of the figure";
  if (closure.Vertices.size() != vertices) return closure.Vertices;
  // Every vertex on the figure's circumsphere, with as many corners as faces
  // meet there (all the same).
  TPoint3 centre{0, 0, 0};
  for (TPoint3 v : closure.Vertices) centre = centre + v;
  centre = Scaled(1.0 / static_cast<double>(vertices), centre);
  for (std::size_t v = 0; v < vertices; ++v) {
    EXPECT_NEAR(Norm3(closure.Vertices[v] - centre), figure.Circumradius, 1e-9);
    EXPECT_EQ(closure.Corners[v], closure.Corners[0]);
  }
  // Convex, faces outward: every vertex behind or on each face's plane.
  for (const std::vector<TPoint3> &face : folding.Folded()) {
    const TPoint3 normal = Cross3(face[1] - face[0], face[2] - face[1]);
    EXPECT_GT(Dot3(normal, face[0] - centre), 0);
    for (TPoint3 v : closure.Vertices)
      EXPECT_LT(Dot3(Scaled(1 / Norm3(normal), normal), v - face[0]), 1e-9);
  }
  return closure.Vertices;
}

TEST_P(NetGeometryTest, IsATreeThatFoldsShutOntoTheFigure) {
  const TFigureCase &figure = GetParam();
  const TNet &net = NetOf(figure);
  ExpectFoldsShut(net.Corners, figure);
  const TClosure closure = Close(TFolding(net.Corners, figure).Folded());
  RecordProperty("closure", std::to_string(closure.Spread));
  std::cout << FigureName(figure.Solid, figure.Option) << ": folded corners meet within "
            << closure.Spread << " of the edge\n";
}

// The side of a face nearest a number.
TFlatSide SideNear(const std::vector<TPolygon> &faces, TPlanePoint p) {
  const std::vector<TFlatSide> sides = SidesOf(faces);
  return *std::min_element(sides.begin(), sides.end(), [&](const TFlatSide &a, const TFlatSide &b) {
    return Length(0.5 * (a.Start + a.End) - p) < Length(0.5 * (b.Start + b.End) - p);
  });
}

TEST_P(NetGeometryTest, OneNumberedTabPerPairOfCutSides) {
  const TFigureCase &figure = GetParam();
  const TNet &net = NetOf(figure);
  const std::size_t faces = net.Corners.size();
  std::size_t sides = 0;
  for (const TPolygon &face : net.Corners) sides += face.size();
  const std::size_t edges = sides / 2;
  ASSERT_EQ(net.Tabs.size(), edges - faces + 1);

  const TFolding folding(net.Corners, figure);
  const std::vector<TFlatSide> flatSides = SidesOf(net.Corners);
  std::map<int, std::vector<TFlatSide>> labelled;
  for (const TSideLabel &label : net.Labels) {
    const auto holder =
        std::find_if(net.Corners.begin(), net.Corners.end(),
                     [&](const TPolygon &face) { return Inside(face, label.Centre); });
    ASSERT_NE(holder, net.Corners.end()) << "number " << label.Number << " inside a face";
    // Upright, or on its side reading upward: never upside down.
    EXPECT_GT(std::cos(label.Angle), -1e-9) << "number " << label.Number << " upside down";
    labelled[label.Number].push_back(SideNear(net.Corners, label.Centre));
  }
  ASSERT_EQ(labelled.size(), net.Tabs.size());
  for (const TGlueTab &tab : net.Tabs) {
    const std::vector<TFlatSide> &pair = labelled[tab.Number];
    ASSERT_EQ(pair.size(), 2u) << "number " << tab.Number << " on both sides";
    // The two numbered sides are cut sides that fold onto one edge.
    for (const TFlatSide &side : pair)
      EXPECT_EQ(
          std::count_if(flatSides.begin(), flatSides.end(),
                        [&](const TFlatSide &s) { return SameSegment(s, side.Start, side.End); }),
          1);
    const auto &folded = folding.Folded();
    auto end3 = [&](const TFlatSide &s, std::size_t offset) {
      return folded[s.Face][(s.Index + offset) % net.Corners[s.Face].size()];
    };
    EXPECT_LT(Norm3(end3(pair[0], 0) - end3(pair[1], 1)), 1e-9);
    EXPECT_LT(Norm3(end3(pair[0], 1) - end3(pair[1], 0)), 1e-9);
    // The tab stands on one of the two, outside, no higher than a quarter.
    EXPECT_TRUE(SameSegment(pair[0], tab.Corners[0], tab.Corners[1]) ||
                SameSegment(pair[1], tab.Corners[0], tab.Corners[1]));
    const TPlanePoint base = tab.Corners[1] - tab.Corners[0];
    for (TPlanePoint top : {tab.Corners[2], tab.Corners[3]}) {
      const double height = -Cross(base, top - tab.Corners[0]) / Length(base);
      EXPECT_GT(height, 0.05);
      EXPECT_LE(height, 0.25 + 1e-12);
    }
  }
}

TEST_P(NetGeometryTest, LibraryFoldAnglesAreTheDihedralOnes) {
  const TFigureCase &figure = GetParam();
  const TNet &net = NetOf(figure);
  for (std::size_t e = 0; e < net.Adjacency.Edges.size(); ++e) {
    const TFigureEdge &edge = net.Adjacency.Edges[e];
    const int p = static_cast<int>(net.Figure.Faces[static_cast<std::size_t>(edge.A.Face)].size());
    const int q = static_cast<int>(net.Figure.Faces[static_cast<std::size_t>(edge.B.Face)].size());
    EXPECT_NEAR(net.FoldAngles[e], Pi - figure.Dihedral.at({std::min(p, q), std::max(p, q)}),
                1e-12);
  }
}

// The library's own fold, which the fold animation takes: flat at 0, rigid
// faces on the way, closed at 1 with every vertex's corners together.
TEST_P(NetGeometryTest, LibraryFoldStartsFlatAndCloses) {
  const TNet &net = NetOf(GetParam());
  const auto flat = FoldedCorners(net, 0);
  for (std::size_t f = 0; f < flat.size(); ++f)
    for (std::size_t k = 0; k < flat[f].size(); ++k) {
      EXPECT_EQ(flat[f][k].Z, 0);
      EXPECT_NEAR(flat[f][k].X, net.Corners[f][k].X, 1e-12);
      EXPECT_NEAR(flat[f][k].Y, net.Corners[f][k].Y, 1e-12);
    }
  for (const double fraction : {0.5, 1.0}) {
    const auto folded = FoldedCorners(net, fraction);
    std::map<int, TPoint3> vertexAt;
    double spread = 0;
    for (std::size_t f = 0; f < folded.size(); ++f)
      for (std::size_t k = 0; k < folded[f].size(); ++k) {
        const TVector3 p = folded[f][k], q = folded[f][(k + 1) % folded[f].size()];
        EXPECT_NEAR(Norm3(TPoint3{p.X - q.X, p.Y - q.Y, p.Z - q.Z}), 1, 1e-12);
        const auto [first, added] =
            vertexAt.try_emplace(net.Figure.Faces[f][k], TPoint3{p.X, p.Y, p.Z});
        if (!added) spread = std::max(spread, Norm3(first->second - TPoint3{p.X, p.Y, p.Z}));
      }
    if (fraction == 1.0) {
      EXPECT_LT(spread, 1e-9);
    } else {
      EXPECT_GT(spread, 0.01) << "half folded is still open";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, NetGeometryTest, testing::ValuesIn(Figures()), CaseName);

TEST(NetSearchTest, SameNetEveryTime) {
  const TNet first = MakeDefaultNet(5, fgTruncated), second = MakeDefaultNet(5, fgTruncated);
  ASSERT_EQ(first.Corners.size(), second.Corners.size());
  for (std::size_t f = 0; f < first.Corners.size(); ++f)
    for (std::size_t k = 0; k < first.Corners[f].size(); ++k)
      EXPECT_EQ(first.Corners[f][k].X, second.Corners[f][k].X);
}

// --- Every net of a figure ---

// How many nets a figure has, distinct up to turning and mirroring: the
// tetrahedron 2, the cube and the octahedron 11, as the geometry books count
// them; every other figure shows its default net only.
int KnownNetCount(const TFigureCase &figure) {
  const std::map<std::string, int> known{{"正四面体", 2}, {"正六面体", 11}, {"正八面体", 11}};
  const auto found = known.find(figure.Name);
  return found == known.end() ? 1 : found->second;
}

// The vertices of those three solids at unit edge, as the textbooks place
// them: the cube's corners, the tetrahedron's every other corner of a cube,
// the octahedron's on the axes. Empty for the others.
std::vector<TPoint3> TextbookVertices(const TFigureCase &figure) {
  const std::string name = figure.Name;
  const double t = std::sqrt(2.0) / 4, h = 0.5, o = std::sqrt(2.0) / 2;
  if (name == "正四面体") return {{t, t, t}, {t, -t, -t}, {-t, t, -t}, {-t, -t, t}};
  if (name == "正八面体")
    return {{o, 0, 0}, {-o, 0, 0}, {0, o, 0}, {0, -o, 0}, {0, 0, o}, {0, 0, -o}};
  if (name != "正六面体") return {};
  std::vector<TPoint3> corners;
  for (const double x : {-h, h})
    for (const double y : {-h, h})
      for (const double z : {-h, h}) corners.push_back({x, y, z});
  return corners;
}

// A frame from three points: the first, then unit directions towards the
// second, square to it towards the third, and square to both (or its
// mirror).
struct TFrame {
  TPoint3 Origin, U, V, W;
};
TFrame FrameOf(TPoint3 a, TPoint3 b, TPoint3 c, bool mirrored) {
  const TPoint3 u = Scaled(1 / Norm3(b - a), b - a);
  const TPoint3 across = (c - a) - Scaled(Dot3(c - a, u), u);
  const TPoint3 v = Scaled(1 / Norm3(across), across);
  const TPoint3 w = Cross3(u, v);
  return {a, u, v, mirrored ? Scaled(-1, w) : w};
}

// Whether one rigid motion (a turn, a move, perhaps a mirror) carries every
// point of `moved` onto a different point of `fixed`: the first three points
// are tried on every three of `fixed` as far apart, and the rest must follow.
bool SameUpToRigidMotion(const std::vector<TPoint3> &moved, const std::vector<TPoint3> &fixed) {
  if (moved.size() != fixed.size() || moved.size() < 3) return false;
  auto apart = [](TPoint3 a, TPoint3 b) { return Norm3(a - b); };
  auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  for (std::size_t i = 0; i < fixed.size(); ++i)
    for (std::size_t j = 0; j < fixed.size(); ++j)
      for (std::size_t k = 0; k < fixed.size(); ++k) {
        if (i == j || j == k || i == k) continue;
        if (!same(apart(fixed[i], fixed[j]), apart(moved[0], moved[1])) ||
            !same(apart(fixed[i], fixed[k]), apart(moved[0], moved[2])) ||
            !same(apart(fixed[j], fixed[k]), apart(moved[1], moved[2])))
          continue;
        for (const bool mirrored : {false, true}) {
          const TFrame from = FrameOf(moved[0], moved[1], moved[2], false);
          const TFrame to = FrameOf(fixed[i], fixed[j], fixed[k], mirrored);
          std::vector<bool> taken(fixed.size(), false);
          bool all = true;
          for (TPoint3 p : moved) {
            const TPoint3 d = p - from.Origin;
            const TPoint3 q = to.Origin + Scaled(Dot3(d, from.U), to.U) +
                              Scaled(Dot3(d, from.V), to.V) + Scaled(Dot3(d, from.W), to.W);
            const auto hit = std::find_if(fixed.begin(), fixed.end(),
                                          [&](TPoint3 f) { return Norm3(f - q) < 1e-9; });
            const auto at = static_cast<std::size_t>(hit - fixed.begin());
            if (hit == fixed.end() || taken[at]) {
              all = false;
              break;
            }
            taken[at] = true;
          }
          if (all) return true;
        }
      }
  return false;
}

// The outline of a net on the sheet: the sides that belong to one face.
std::vector<TFlatSide> Outline(const std::vector<TPolygon> &faces) {
  const std::vector<TFlatSide> sides = SidesOf(faces);
  std::vector<TFlatSide> outline;
  for (const TFlatSide &side : sides)
    if (std::count_if(sides.begin(), sides.end(), [&](const TFlatSide &other) {
          return SameSegment(other, side.Start, side.End);
        }) == 1)
      outline.push_back(side);
  return outline;
}

// A point in the frame of a side: along it from its start, and across it
// to the left (or to the right, mirrored).
TPlanePoint InFrame(TPlanePoint p, TPlanePoint start, TPlanePoint end, bool mirrored) {
  const TPlanePoint along = (1 / Length(end - start)) * (end - start);
  const double across = Cross(along, p - start);
  return {Dot(p - start, along), mirrored ? -across : across};
}

// Whether two outlines are congruent: b's, in the frame of any of its
// sides, either way along and mirrored or not, lies on a's in the frame of
// its first side.
bool CongruentOutlines(const std::vector<TFlatSide> &a, const std::vector<TFlatSide> &b) {
  if (a.size() != b.size() || a.empty()) return false;
  std::vector<TFlatSide> fixed;
  for (const TFlatSide &side : a)
    fixed.push_back({0, 0, InFrame(side.Start, a[0].Start, a[0].End, false),
                     InFrame(side.End, a[0].Start, a[0].End, false)});
  for (const TFlatSide &reference : b)
    for (const bool reversed : {false, true})
      for (const bool mirrored : {false, true}) {
        const TPlanePoint start = reversed ? reference.End : reference.Start;
        const TPlanePoint end = reversed ? reference.Start : reference.End;
        const bool all = std::all_of(b.begin(), b.end(), [&](const TFlatSide &side) {
          const TPlanePoint p = InFrame(side.Start, start, end, mirrored);
          const TPlanePoint q = InFrame(side.End, start, end, mirrored);
          return std::any_of(fixed.begin(), fixed.end(),
                             [&](const TFlatSide &f) { return SameSegment(f, p, q); });
        });
        if (all) return true;
      }
  return false;
}

class AllNetsTest : public testing::TestWithParam<TFigureCase> {
 protected:
  static const std::vector<TNet> &NetsOf(const TFigureCase &figure) {
    static std::map<std::pair<int, int>, std::vector<TNet>> nets;
    const std::pair key{figure.Solid, static_cast<int>(figure.Option)};
    auto found = nets.find(key);
    if (found == nets.end())
      found = nets.emplace(key, MakeAllNets(figure.Solid, figure.Option)).first;
    return found->second;
  }
};

TEST_P(AllNetsTest, AsManyAsTheBooksCountAndTheDefaultFirst) {
  const TFigureCase &figure = GetParam();
  const std::vector<TNet> &nets = NetsOf(figure);
  EXPECT_EQ(static_cast<int>(nets.size()), KnownNetCount(figure));
  ASSERT_FALSE(nets.empty());
  const TNet standard = MakeDefaultNet(figure.Solid, figure.Option);
  ASSERT_EQ(nets[0].Corners.size(), standard.Corners.size());
  for (std::size_t f = 0; f < standard.Corners.size(); ++f)
    for (std::size_t k = 0; k < standard.Corners[f].size(); ++k) {
      EXPECT_EQ(nets[0].Corners[f][k].X, standard.Corners[f][k].X);
      EXPECT_EQ(nets[0].Corners[f][k].Y, standard.Corners[f][k].Y);
    }
  EXPECT_EQ(nets[0].Tabs.size(), standard.Tabs.size());
}

TEST_P(AllNetsTest, EveryNetFoldsShutOntoTheSolid) {
  const TFigureCase &figure = GetParam();
  const std::vector<TPoint3> textbook = TextbookVertices(figure);
  const std::vector<TNet> &nets = NetsOf(figure);
  for (std::size_t n = 0; n < nets.size(); ++n) {
    SCOPED_TRACE("net " + std::to_string(n + 1));
    const std::vector<TPoint3> vertices = ExpectFoldsShut(nets[n].Corners, figure);
    if (!textbook.empty()) {
      EXPECT_TRUE(SameUpToRigidMotion(vertices, textbook))
          << "the folded corners lie on the textbook's vertices, moved as one";
    }
  }
}

TEST_P(AllNetsTest, NoTwoNetsAreCongruent) {
  const std::vector<TNet> &nets = NetsOf(GetParam());
  std::vector<std::vector<TFlatSide>> outlines;
  for (const TNet &net : nets) outlines.push_back(Outline(net.Corners));
  for (std::size_t i = 0; i < nets.size(); ++i) {
    EXPECT_TRUE(CongruentOutlines(outlines[i], outlines[i])) << "net " << i + 1 << " with itself";
    for (std::size_t j = i + 1; j < nets.size(); ++j)
      EXPECT_FALSE(CongruentOutlines(outlines[i], outlines[j]))
          << "nets " << i + 1 << " and " << j + 1 << " are the same shape";
  }
}

// Each net prints as the default does: a numbered tab for every pair of cut
// sides, nothing overlapping, lying across, and on A4 at its default edge.
TEST_P(AllNetsTest, EveryNetHasItsTabsLiesAcrossAndFitsItsPaper) {
  const std::vector<TNet> &nets = NetsOf(GetParam());
  for (std::size_t n = 0; n < nets.size(); ++n) {
    SCOPED_TRACE("net " + std::to_string(n + 1));
    const TNet &net = nets[n];
    std::size_t sides = 0;
    for (const TPolygon &face : net.Corners) sides += face.size();
    EXPECT_EQ(net.Tabs.size(), sides / 2 - net.Corners.size() + 1);
    EXPECT_EQ(net.Labels.size(), 2 * net.Tabs.size());
    std::vector<TPolygon> pieces = net.Corners;
    for (const TGlueTab &tab : net.Tabs)
      pieces.emplace_back(tab.Corners.begin(), tab.Corners.end());
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (TPlanePoint p : pieces[i]) {
        left = std::min(left, p.X), right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y), top = std::max(top, p.Y);
      }
      for (std::size_t j = i + 1; j < pieces.size(); ++j)
        EXPECT_LT(OverlapArea(pieces[i], pieces[j]), 1e-9) << "pieces " << i << " and " << j;
    }
    EXPECT_GE(right - left, top - bottom - 1e-9) << "lies across";
    const TSheet sheet = LaySheet(net, TSheetOptions{});
    EXPECT_TRUE(sheet.Fits);
    EXPECT_GE(DefaultEdge(net, TSheetOptions{}), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, AllNetsTest, testing::ValuesIn(Figures()), CaseName);

// The test's own comparisons can tell: a net is congruent to itself turned
// and mirrored, and a cube's cross is not its staircase.
TEST(AllNetsTest, OutlinesAreComparedUpToTurnsAndMirrors) {
  auto square = [](double x, double y) {
    return TPolygon{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
  };
  const std::vector<TPolygon> cross{square(1, 0), square(1, 1), square(0, 1),
                                    square(2, 1), square(1, 2), square(1, 3)};
  std::vector<TPolygon> turnedMirrored;
  for (const TPolygon &face : cross) {
    TPolygon moved;
    for (TPlanePoint p : face) moved.push_back(Turned({-p.X, p.Y}, 0.7) + TPlanePoint{3, -2});
    turnedMirrored.push_back(moved);
  }
  const std::vector<TPolygon> staircase{square(0, 0), square(1, 0), square(1, 1),
                                        square(2, 1), square(2, 2), square(3, 2)};
  EXPECT_TRUE(CongruentOutlines(Outline(cross), Outline(turnedMirrored)));
  EXPECT_FALSE(CongruentOutlines(Outline(cross), Outline(staircase)));
}

// And the rigid motion finds the solid wherever it stands, and no other.
TEST(AllNetsTest, RigidMotionFindsTheSolidAndNoOther) {
  const TFigureCase cube{2, fgBody, "正六面体", {}, {}, 0};
  const std::vector<TPoint3> corners = TextbookVertices(cube);
  std::vector<TPoint3> moved, stretched;
  for (TPoint3 p : corners) {
    const double c = std::cos(0.4), s = std::sin(0.4);
    moved.push_back({c * p.X - s * p.Z + 2, p.Y - 1, s * p.X + c * p.Z});
    stretched.push_back({p.X, p.Y, 1.01 * p.Z});
  }
  std::reverse(moved.begin(), moved.end());
  EXPECT_TRUE(SameUpToRigidMotion(moved, corners));
  EXPECT_FALSE(SameUpToRigidMotion(stretched, corners));
}

TEST(AllNetsTest, SameNetsInTheSameOrderEveryTime) {
  const std::vector<TNet> first = MakeAllNets(3, fgBody), second = MakeAllNets(3, fgBody);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t n = 0; n < first.size(); ++n)
    for (std::size_t f = 0; f < first[n].Corners.size(); ++f)
      for (std::size_t k = 0; k < first[n].Corners[f].size(); ++k)
        EXPECT_EQ(first[n].Corners[f][k].X, second[n].Corners[f][k].X);
}

}  // namespace
