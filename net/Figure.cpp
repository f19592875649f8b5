#include "net/Figure.h"

#include <array>
#include <map>
#include <utility>

#include "app/Catalogue.h"

namespace {

// The corners of the body's faces, numbered from 0 within the solid.
std::vector<std::vector<int>> BodyFaces(int solid) {
  std::vector<std::vector<int>> faces;
  const int n = FaceSize[solid];
  for (int f = FirstFace[solid]; f <= LastFace[solid]; ++f) {
    std::vector<int> corners;
    for (int k = 1; k <= n; ++k) corners.push_back(Faces[f][k] - FirstVertex[solid]);
    faces.push_back(std::move(corners));
  }
  return faces;
}

int VertexCountOf(int solid) {
  return LastVertex(solid) - FirstVertex[solid] + 1;
}

// A point on an edge of the body, as the midpoint and truncated figures take
// them: (a, b) is the point on edge ab nearer to a, or for the midpoint
// figure the edge's midpoint, with a < b.
using TEdgePoint = std::pair<int, int>;

class TDerivedFigure {
 public:
  TDerivedFigure(int solid, TFigure figure) : FFigure(figure), FBody(BodyFaces(solid)) {
    FBodyVertexCount = VertexCountOf(solid);
  }

  TNetFigure Make() {
    for (const std::vector<int> &face : FBody) AddFaceOfBodyFace(face);
    for (int v = 0; v < FBodyVertexCount; ++v) AddFaceAtBodyVertex(v);
    FResult.VertexCount = static_cast<int>(FNumbers.size());
    return std::move(FResult);
  }

 private:
  int Number(int nearVertex, int farVertex) {
    TEdgePoint key{nearVertex, farVertex};
    if (FFigure == fgMidpoints && key.first > key.second) std::swap(key.first, key.second);
    const auto [place, added] = FNumbers.try_emplace(key, static_cast<int>(FNumbers.size()));
    return place->second;
  }

  // The face's own polygon, in the order in which the solid renderer draws
  // it: the midpoints of its sides, or the two cut points of each side.
  void AddFaceOfBodyFace(const std::vector<int> &face) {
    const std::size_t n = face.size();
    std::vector<int> corners;
    for (std::size_t j = 0; j < n; ++j) {
      const int a = face[j], b = face[(j + 1) % n];
      if (FFigure == fgMidpoints) {
        corners.push_back(Number(a, b));
      } else {
        corners.push_back(Number(a, b));
        corners.push_back(Number(b, a));
      }
    }
    FResult.Faces.push_back(std::move(corners));
    FResult.Common.push_back(true);
  }

  // The face that replaces the body's corner v. A body face running
  // p -> v -> q holds the side from the point toward p to the point toward
  // q; the new face runs along that side the other way, so from the point
  // toward q it goes on to the point toward p.
  void AddFaceAtBodyVertex(int v) {
    std::map<int, int> nextNeighbour;
    for (const std::vector<int> &face : FBody) {
      const std::size_t n = face.size();
      for (std::size_t j = 0; j < n; ++j)
        if (face[j] == v) nextNeighbour[face[(j + 1) % n]] = face[(j + n - 1) % n];
    }
    std::vector<int> corners;
    const int first = nextNeighbour.begin()->first;
    int w = first;
    do {
      corners.push_back(Number(v, w));
      w = nextNeighbour.at(w);
    } while (w != first && corners.size() <= nextNeighbour.size());
    FResult.Faces.push_back(std::move(corners));
    FResult.Common.push_back(false);
  }

  TFigure FFigure;
  std::vector<std::vector<int>> FBody;
  int FBodyVertexCount = 0;
  std::map<TEdgePoint, int> FNumbers;
  TNetFigure FResult;
};

TNetFigure RegularFigure(int solid) {
  TNetFigure figure;
  figure.Faces = BodyFaces(solid);
  figure.Common.assign(figure.Faces.size(), false);
  figure.VertexCount = VertexCountOf(solid);
  return figure;
}

// The names are marked for the translation tools as Qt marks them; this
// layer links no Qt, so the mark is only a name for them to find. A window
// shows them in its language through the context "FigureFacts".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

constexpr std::array<std::string_view, SolidCount> RegularNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "正四面体"), QT_TRANSLATE_NOOP("FigureFacts", "正六面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "正八面体"), QT_TRANSLATE_NOOP("FigureFacts", "正十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "正二十面体")};
constexpr std::array<std::string_view, SolidCount> MidpointNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "正八面体"), QT_TRANSLATE_NOOP("FigureFacts", "立方八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "立方八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "二十・十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "二十・十二面体")};
constexpr std::array<std::string_view, SolidCount> TruncatedNames = {
    QT_TRANSLATE_NOOP("FigureFacts", "切頂四面体"), QT_TRANSLATE_NOOP("FigureFacts", "切頂六面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂八面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂十二面体"),
    QT_TRANSLATE_NOOP("FigureFacts", "切頂二十面体")};

std::size_t Row(int solid) {
  return static_cast<std::size_t>(solid - 1);
}

}  // namespace

TNetFigure MakeNetFigure(int solid, TFigure figure) {
  switch (figure) {
    case fgBody:
      return RegularFigure(solid);
    case fgDual:
      return RegularFigure(DualOf[solid]);
    case fgMidpoints:
    case fgTruncated:
      break;
  }
  return TDerivedFigure(solid, figure).Make();
}

std::string_view FigureName(int solid, TFigure figure) {
  switch (figure) {
    case fgBody:
      return RegularNames[Row(solid)];
    case fgDual:
      return RegularNames[Row(DualOf[solid])];
    case fgMidpoints:
      return MidpointNames[Row(solid)];
    case fgTruncated:
      break;
  }
  return TruncatedNames[Row(solid)];
}
