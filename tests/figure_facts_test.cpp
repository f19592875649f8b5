// The figure's identity and counts as the block shows them, against the
// figure the solid renderer actually draws: its face polygons are recorded in
// the solids' own space, and the vertices, edges and faces of the drawn
// figure are found from them by geometry alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FacePolygon.h"
#include "app/FigureFacts.h"
#include "app/SceneColors.h"
#include "app/VorlaneU.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"

namespace {

constexpr double Tolerance = 1e-6;

double Dot(TVector3 a, TVector3 b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
TVector3 Minus(TVector3 a, TVector3 b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
TVector3 Cross(TVector3 a, TVector3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
bool Same(TVector3 a, TVector3 b) {
  const TVector3 d = Minus(a, b);
  return std::sqrt(Dot(d, d)) < Tolerance;
}

// The polygons of one colour, as the renderer hands them over.
class TFaceLog : public TFaceListener {
 public:
  void Face(const TFacePolygon &polygon, TColor color) override {
    std::vector<TVector3> points(polygon.Points.begin(), polygon.Points.begin() + polygon.Count);
    (color == FigureColor ? Figure : Body).push_back(std::move(points));
  }
  std::vector<std::vector<TVector3>> Figure, Body;
};

// The drawn figure: its distinct points, its distinct segments, and the faces
// of the solid they bound, each face a plane with every point on one side.
struct TDrawnFigure {
  std::vector<TVector3> Points;
  std::vector<std::pair<int, int>> Segments;
  std::vector<int> FaceCorners;  // per face: the points on its plane

  int IndexOf(TVector3 p) {
    for (std::size_t i = 0; i < Points.size(); ++i)
      if (Same(Points[i], p)) return static_cast<int>(i);
    Points.push_back(p);
    return static_cast<int>(Points.size() - 1);
  }

  void AddSegment(int a, int b) {
    if (a == b) return;
    const std::pair<int, int> s = std::minmax(a, b);
    for (const auto &known : Segments)
      if (known == s) return;
    Segments.push_back(s);
  }

  explicit TDrawnFigure(const std::vector<std::vector<TVector3>> &polygons) {
    for (const auto &polygon : polygons) {
      // The pen moves to the first point and draws to each further one.
      for (std::size_t k = 1; k < polygon.size(); ++k)
        AddSegment(IndexOf(polygon[k - 1]), IndexOf(polygon[k]));
    }
    FindFaces();
  }

  // Every plane through three points with no point outside is a face of
  // the convex figure; planes found twice are one face.
  void FindFaces() {
    std::vector<std::pair<TVector3, double>> planes;
    const int n = static_cast<int>(Points.size());
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
          TVector3 normal = Cross(Minus(Points[j], Points[i]), Minus(Points[k], Points[i]));
          const double length = std::sqrt(Dot(normal, normal));
          if (length < Tolerance) continue;
          normal = {normal.X / length, normal.Y / length, normal.Z / length};
          const double offset = Dot(normal, Points[i]);
          int above = 0, below = 0, on = 0;
          for (const TVector3 &p : Points) {
            const double side = Dot(normal, p) - offset;
            if (side > Tolerance)
              ++above;
            else if (side < -Tolerance)
              ++below;
            else
              ++on;
          }
          if (above > 0 && below > 0) continue;
          if (above > 0) normal = {-normal.X, -normal.Y, -normal.Z};
          bool known = false;
          for (const auto &plane : planes) known = known || Same(plane.first, normal);
          if (known) continue;
          planes.push_back({normal, above > 0 ? -offset : offset});
          FaceCorners.push_back(on);
        }
    Planes = planes;
  }

  // The segments that lie in a face's plane.
  int SegmentsOn(std::size_t face) const {
    int count = 0;
    for (const auto &[a, b] : Segments)
      if (OnPlane(face, Points[static_cast<std::size_t>(a)]) &&
          OnPlane(face, Points[static_cast<std::size_t>(b)]))
        ++count;
    return count;
  }
  bool OnPlane(std::size_t face, TVector3 p) const {
    return std::abs(Dot(Planes[face].first, p) - Planes[face].second) < Tolerance;
  }

  std::vector<std::pair<TVector3, double>> Planes;
};

std::string Untranslated(const char *, const char *source) {
  return source;
}

struct TCase {
  int Solid;
  TFigure Option;
  const char *Name;
  const char *Kinds;  // the faces line of the block
};

// The names a teacher expects; the counts come from the drawing.
constexpr std::array<TCase, 20> Cases = {{
    {1, fgBody, "正四面体", "三角形 4"},
    {1, fgDual, "正四面体", "三角形 4"},
    {1, fgMidpoints, "正八面体", "三角形 8"},
    {1, fgTruncated, "切頂四面体", "六角形 4・三角形 4"},
    {2, fgBody, "正六面体", "四角形 6"},
    {2, fgDual, "正八面体", "三角形 8"},
    {2, fgMidpoints, "立方八面体", "四角形 6・三角形 8"},
    {2, fgTruncated, "切頂六面体", "八角形 6・三角形 8"},
    {3, fgBody, "正八面体", "三角形 8"},
    {3, fgDual, "正六面体", "四角形 6"},
    {3, fgMidpoints, "立方八面体", "三角形 8・四角形 6"},
    {3, fgTruncated, "切頂八面体", "六角形 8・四角形 6"},
    {4, fgBody, "正十二面体", "五角形 12"},
    {4, fgDual, "正二十面体", "三角形 20"},
    {4, fgMidpoints, "二十・十二面体", "五角形 12・三角形 20"},
    {4, fgTruncated, "切頂十二面体", "十角形 12・三角形 20"},
    {5, fgBody, "正二十面体", "三角形 20"},
    {5, fgDual, "正十二面体", "五角形 12"},
    {5, fgMidpoints, "二十・十二面体", "三角形 20・五角形 12"},
    {5, fgTruncated, "切頂二十面体", "六角形 20・五角形 12"},
}};

class FigureFacts : public testing::Test {
 protected:
  static void SetUpTestSuite() { FForm = harness::OpenViewer().release(); }
  static void TearDownTestSuite() {
    delete FForm;
    FForm = nullptr;
  }

  // Sets the view through the controls, then records the faces of one
  // picture of it.
  static TFaceLog Draw(int solid, TFigure option, bool bodyEdges) {
    harness::TViewChoice choice;
    choice.SolidItem = solid - 1;
    choice.OptionItem = option;
    choice.BodyEdges = bodyEdges;
    harness::ChooseView(*FForm, choice);
    TFaceLog log;
    FForm->Scene().ListenToFaces(&log);
    FForm->DrawScene();
    FForm->Scene().ListenToFaces(nullptr);
    return log;
  }

  static TFormMain *FForm;
};

TFormMain *FigureFacts::FForm = nullptr;

TEST_F(FigureFacts, CountsAndNamesAreThoseOfTheDrawnFigure) {
  for (const TCase &c : Cases) {
    SCOPED_TRACE(std::string(c.Name) + " solid " + std::to_string(c.Solid) + " option " +
                 std::to_string(c.Option));
    const TFaceLog log = Draw(c.Solid, c.Option, false);
    // The body alone is drawn in the body's colour; every other figure in
    // the figure's.
    const auto &figurePolygons = c.Option == fgBody ? log.Body : log.Figure;
    const TDrawnFigure drawn(figurePolygons);

    const TFigureFacts facts = FigureFactsOf(FForm->Scene().Solid(), FForm->Scene().Mode());
    EXPECT_STREQ(facts.Name, c.Name);
    EXPECT_STREQ(facts.BodyName, "");
    EXPECT_EQ(facts.Vertices, static_cast<int>(drawn.Points.size()));
    EXPECT_EQ(facts.Edges, static_cast<int>(drawn.Segments.size()));
    EXPECT_EQ(facts.Faces, static_cast<int>(drawn.FaceCorners.size()));
    EXPECT_EQ(facts.Vertices - facts.Edges + facts.Faces, 2);

    // Every face of the drawn solid is bounded by drawn segments, as many as
    // its corners, and every drawn segment lies on exactly two faces.
    std::vector<TFaceKind> kinds;
    for (std::size_t f = 0; f < drawn.FaceCorners.size(); ++f) {
      EXPECT_EQ(drawn.SegmentsOn(f), drawn.FaceCorners[f]) << "face " << f;
      bool counted = false;
      for (TFaceKind &kind : kinds)
        if (kind.Corners == drawn.FaceCorners[f]) counted = (++kind.Count, true);
      if (!counted) kinds.push_back({drawn.FaceCorners[f], 1});
    }
    int segmentFaces = 0;
    for (std::size_t f = 0; f < drawn.FaceCorners.size(); ++f) segmentFaces += drawn.SegmentsOn(f);
    EXPECT_EQ(segmentFaces, 2 * static_cast<int>(drawn.Segments.size()));

    ASSERT_EQ(facts.KindCount, static_cast<int>(kinds.size()));
    for (const TFaceKind &kind : kinds) {
      bool found = false;
      for (int k = 0; k < facts.KindCount; ++k)
        found = found || (facts.Kinds[static_cast<std::size_t>(k)].Corners == kind.Corners &&
                          facts.Kinds[static_cast<std::size_t>(k)].Count == kind.Count);
      EXPECT_TRUE(found) << kind.Count << " faces of " << kind.Corners << " corners";
    }
    const std::string text = FigureFactsText(facts, Untranslated);
    EXPECT_NE(text.find(std::string("\n") + c.Kinds + "\n"), std::string::npos) << text;
  }
}

// With the body's edges drawn beside another figure, the block names both;
// the counts stay the figure's.
TEST_F(FigureFacts, NamesTheBodyWhenItsEdgesAreDrawnToo) {
  const struct {
    int Solid;
    TFigure Option;
    bool BodyEdges;
    const char *Text;
  } cases[] = {
      {5, fgTruncated, false,
       "切頂二十面体\n頂点 60　辺 90　面 32\n六角形 20・五角形 12\n60 − 90 + 32 = 2"},
      {2, fgDual, true, "正八面体\n本体：正六面体\n頂点 6　辺 12　面 8\n三角形 8\n6 − 12 + 8 = 2"},
      {4, fgMidpoints, true,
       "二十・十二面体\n本体：正十二面体\n頂点 30　辺 60　面 32\n五角形 12・三角形 20\n30 − 60 + "
       "32 = 2"},
      {3, fgBody, true, "正八面体\n頂点 6　辺 12　面 8\n三角形 8\n6 − 12 + 8 = 2"},
  };
  for (const auto &c : cases) {
    const TFaceLog log = Draw(c.Solid, c.Option, c.BodyEdges);
    const TFigureFacts facts = FigureFactsOf(FForm->Scene().Solid(), FForm->Scene().Mode());
    EXPECT_EQ(FigureFactsText(facts, Untranslated), c.Text);
    // The body is drawn exactly when the block names it, or is the figure.
    EXPECT_EQ(!log.Body.empty(), c.BodyEdges);
  }
}

}  // namespace
