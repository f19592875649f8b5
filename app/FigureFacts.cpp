#include "app/FigureFacts.h"

#include "app/Catalogue.h"

// The texts are marked for the translation tools as Qt marks them; this
// layer links no Qt, so the mark is only a name for them to find.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

constexpr char Context[] = "FigureFacts";

// The names of the regular solids, by catalogue number.
constexpr std::array<const char *, SolidCount> SolidNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "正四面体"), QT_TRANSLATE_NOOP("FigureFacts", "正六面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "正八面体"), QT_TRANSLATE_NOOP("FigureFacts", "正十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "正二十面体")};

// The figure through the edge midpoints: of the tetrahedron the octahedron,
// of a solid and its dual the same quasi-regular solid.
constexpr std::array<const char *, SolidCount> MidpointNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "正八面体"), QT_TRANSLATE_NOOP("FigureFacts", "立方八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "立方八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "二十・十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "二十・十二面体")};

constexpr std::array<const char *, SolidCount> TruncatedNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "切頂四面体"), QT_TRANSLATE_NOOP("FigureFacts", "切頂六面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂二十面体")};

// Polygons by their corners, 3 to 10.
constexpr int FewestCorners = 3;
constexpr std::array<const char *, 8> PolygonNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "三角形"), QT_TRANSLATE_NOOP("FigureFacts", "四角形"),
    QT_TRANSLATE_NOOP("FigureFacts", "五角形"), QT_TRANSLATE_NOOP("FigureFacts", "六角形"),
    QT_TRANSLATE_NOOP("FigureFacts", "七角形"), QT_TRANSLATE_NOOP("FigureFacts", "八角形"),
    QT_TRANSLATE_NOOP("FigureFacts", "九角形"), QT_TRANSLATE_NOOP("FigureFacts", "十角形")};

const char *NameOf(const std::array<const char *, SolidCount> &names, int solid) {
  return names[static_cast<std::size_t>(solid - 1)];
}

// A regular solid's counts: F faces of n corners, each edge on two faces,
// q faces at each vertex.
struct TSolidCounts {
  int V, E, F, n, q;
};

TSolidCounts CountsOf(int solid) {
  TSolidCounts c{};
  c.V = LastVertex(solid) - FirstVertex[solid] + 1;
  c.F = LastFace[solid] - FirstFace[solid] + 1;
  c.n = FaceSize[solid];
  c.E = c.F * c.n / 2;
  c.q = 2 * c.E / c.V;
  return c;
}

void AddKind(TFigureFacts &facts, int corners, int count) {
  for (int k = 0; k < facts.KindCount; ++k) {
    if (facts.Kinds[static_cast<std::size_t>(k)].Corners != corners) continue;
    facts.Kinds[static_cast<std::size_t>(k)].Count += count;
    return;
  }
  facts.Kinds[static_cast<std::size_t>(facts.KindCount++)] = {corners, count};
}

void SetCounts(TFigureFacts &facts, int v, int e, int f) {
  facts.Vertices = v;
  facts.Edges = e;
  facts.Faces = f;
}

// The midpoint figure keeps a smaller copy of every face and gains a face
// of q corners at every vertex; the truncated figure doubles every face's
// corners and gains the same vertex faces.
TFigureFacts FigureAlone(int solid, TFigure figure) {
  const TSolidCounts c = CountsOf(solid);
  TFigureFacts facts;
  switch (figure) {
    case fgBody:
    case fgDual: {
      const int shown = figure == fgDual ? DualOf[solid] : solid;
      const TSolidCounts d = CountsOf(shown);
      facts.Name = NameOf(SolidNames, shown);
      SetCounts(facts, d.V, d.E, d.F);
      AddKind(facts, d.n, d.F);
      break;
    }
    case fgMidpoints:
      facts.Name = NameOf(MidpointNames, solid);
      SetCounts(facts, c.E, 2 * c.E, c.F + c.V);
      AddKind(facts, c.n, c.F);
      AddKind(facts, c.q, c.V);
      break;
    case fgTruncated:
      facts.Name = NameOf(TruncatedNames, solid);
      SetCounts(facts, 2 * c.E, 3 * c.E, c.F + c.V);
      AddKind(facts, 2 * c.n, c.F);
      AddKind(facts, c.q, c.V);
      break;
  }
  return facts;
}

}  // namespace

TFigureFacts FigureFactsOf(TSolidNumber solid, TModeByte mode) {
  const TFigure figure = FigureOf(mode);
  TFigureFacts facts = FigureAlone(solid, figure);
  if (figure != fgBody && HasBodyEdges(mode)) facts.BodyName = NameOf(SolidNames, solid);
  return facts;
}

std::string FigureFactsText(const TFigureFacts &facts, TTranslate translate) {
  // Not named tr: lupdate would take its calls for Qt's own and miss the
  // marked texts inside them.
  const auto local = [translate](const char *source) { return translate(Context, source); };
  const auto number = [](int n) { return std::to_string(n); };
  std::string text = local(facts.Name);
  if (*facts.BodyName)
    text += "\n" + local(QT_TRANSLATE_NOOP("FigureFacts", "本体：")) + local(facts.BodyName);
  // The separators are a language's own too: an ideographic space between
  // the counts and a middle dot between the kinds in Japanese.
  const std::string gap = local(QT_TRANSLATE_NOOP("FigureFacts", "　"));
  text += "\n" + local(QT_TRANSLATE_NOOP("FigureFacts", "頂点")) + " " + number(facts.Vertices) +
          gap + local(QT_TRANSLATE_NOOP("FigureFacts", "辺")) + " " + number(facts.Edges) + gap +
          local(QT_TRANSLATE_NOOP("FigureFacts", "面")) + " " + number(facts.Faces);
  text += "\n";
  for (int k = 0; k < facts.KindCount; ++k) {
    const TFaceKind &kind = facts.Kinds[static_cast<std::size_t>(k)];
    if (k > 0) text += local(QT_TRANSLATE_NOOP("FigureFacts", "・"));
    text += local(PolygonNames[static_cast<std::size_t>(kind.Corners - FewestCorners)]) + " " +
            number(kind.Count);
  }
  // Euler's relation with the figure's own numbers; the minus sign is U+2212.
  text += "\n" + number(facts.Vertices) + " − " + number(facts.Edges) + " + " +
          number(facts.Faces) + " = " + number(facts.Vertices - facts.Edges + facts.Faces);
  return text;
}
