#include "net/AllNets.h"

#include <map>
#include <optional>
#include <queue>
#include <utility>

#include "net/LayFlat.h"
#include "net/NetSearch.h"
#include "net/NetShape.h"
#include "net/SpanningTrees.h"

namespace {

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

// The tree given by its edges, rooted at face 0 and laid out breadth first
// in side order.
void AdoptTree(TNet &net, const std::vector<int> &edges) {
  const std::size_t faces = net.Figure.Faces.size();
  std::vector<bool> inTree(net.Adjacency.Edges.size(), false);
  for (int edge : edges) inTree[At(edge)] = true;
  net.Base = 0;
  net.Parent.assign(faces, -1);
  net.ParentEdge.assign(faces, -1);
  net.Order.clear();
  std::vector<bool> reached(faces, false);
  std::queue<int> next;
  next.push(0);
  reached[0] = true;
  while (!next.empty()) {
    const int face = next.front();
    next.pop();
    net.Order.push_back(face);
    const std::vector<int> &sides = net.Adjacency.EdgeOfSide[At(face)];
    for (std::size_t k = 0; k < sides.size(); ++k) {
      const int across = net.Adjacency.Across({face, static_cast<int>(k)}).Face;
      if (!inTree[At(sides[k])] || reached[At(across)]) continue;
      reached[At(across)] = true;
      net.Parent[At(across)] = face;
      net.ParentEdge[At(across)] = sides[k];
      next.push(across);
    }
  }
}

struct TKept {
  bool Tabs = false;
  TNet Net;
};

}  // namespace

std::vector<TNet> MakeAllNets(int solid, TFigure figure) {
  std::vector<TNet> nets{MakeDefaultNet(solid, figure)};
  const std::optional<std::vector<std::vector<int>>> trees =
      SpanningTrees(nets.front().Adjacency, MostTreesTried);
  if (!trees) return nets;

  const TNetShape defaultShape = NetShape(nets.front());
  std::map<TNetShape, std::size_t> place;  // by shape, its place among the kept
  std::vector<TKept> kept;
  TNet net = nets.front();
  for (const std::vector<int> &tree : *trees) {
    AdoptTree(net, tree);
    LayFlat(net);
    if (FacesOverlap(net)) continue;
    const TNetShape shape = NetShape(net);
    if (shape == defaultShape) continue;
    const auto [found, added] = place.try_emplace(shape, kept.size());
    if (!added && kept[found->second].Tabs) continue;
    const bool tabs = LayOutForPaper(net) > 0;
    if (added)
      kept.push_back({tabs, net});
    else if (tabs)
      kept[found->second] = {tabs, net};
  }
  // A shape whose tabs find room in none of its trees stays, without tabs:
  // it still folds, and the set stays whole.
  for (TKept &one : kept) nets.push_back(std::move(one.Net));
  return nets;
}
