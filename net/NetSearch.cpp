#include "net/NetSearch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <random>
#include <stdexcept>
#include <tuple>

#include "net/Bounds.h"
#include "net/FoldAngle.h"
#include "net/GlueTabs.h"
#include "net/LayFlat.h"
#include "net/Paper.h"

namespace {

constexpr double Pi = std::numbers::pi;
// Randomly grown trees tried from each face, and how far their growth may
// stray from breadth first (in layers of faces), in turn.
constexpr int RandomTreesPerFace = 24;
constexpr double Strays[] = {0.5, 1, 2, 4};
constexpr std::mt19937::result_type Seed = 19;
// The best nets by their faces alone that are then tried with their tabs.
constexpr std::size_t Finalists = 24;
// Turns of the net tried for its box, in whole degrees, besides its sides'
// own directions.
constexpr int TurnSteps = 90;
// A larger edge counts only by more than the rounding of different
// builds' sines and cosines, so that every build keeps the same net.
constexpr double BetterBy = 1e-9;

constexpr double PrintableWidth = Papers[DefaultPaper].Width - 2 * SheetMargin;
constexpr double PrintableHeight = Papers[DefaultPaper].Height - 2 * SheetMargin;

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

struct TTree {
  int Base = 0;
  std::vector<int> Parent;
  std::vector<int> ParentEdge;
  std::vector<int> Order;
};

void Adopt(TNet &net, const TTree &tree) {
  net.Base = tree.Base;
  net.Parent = tree.Parent;
  net.ParentEdge = tree.ParentEdge;
  net.Order = tree.Order;
}

// Grows a tree from the base, the face of lowest priority next: priority by
// layer plus a random stray; with no stray, breadth first in side order.
class TTreeGrower {
 public:
  explicit TTreeGrower(const TNet &net) : FNet(net) {}

  TTree Grow(int base, double stray, std::mt19937 *random) {
    const std::size_t faces = FNet.Figure.Faces.size();
    TTree tree{base, std::vector<int>(faces, -1), std::vector<int>(faces, -1), {}};
    std::vector<int> layer(faces, -1);
    // (priority, sequence, face, parent, edge): the sequence breaks ties in
    // the order the candidates were met.
    using TCandidate = std::tuple<double, int, int, int, int>;
    std::priority_queue<TCandidate, std::vector<TCandidate>, std::greater<>> frontier;
    int sequence = 0;
    frontier.emplace(0.0, sequence++, base, -1, -1);
    while (!frontier.empty()) {
      const auto [priority, ignored, face, parent, edge] = frontier.top();
      frontier.pop();
      if (layer[At(face)] >= 0) continue;
      layer[At(face)] = parent < 0 ? 0 : layer[At(parent)] + 1;
      tree.Parent[At(face)] = parent;
      tree.ParentEdge[At(face)] = edge;
      tree.Order.push_back(face);
      const std::vector<int> &edges = FNet.Adjacency.EdgeOfSide[At(face)];
      for (std::size_t k = 0; k < edges.size(); ++k) {
        const int next = FNet.Adjacency.Across({face, static_cast<int>(k)}).Face;
        if (layer[At(next)] >= 0) continue;
        const double wander = random ? stray * Uniform(*random) : 0;
        frontier.emplace(layer[At(face)] + 1 + wander, sequence++, next, face, edges[k]);
      }
    }
    return tree;
  }

 private:
  // A number in [0, 1) from the generator's bits alone, the same on every
  // build (the standard's distributions are not).
  static double Uniform(std::mt19937 &random) { return (random() >> 8) * 0x1p-24; }

  const TNet &FNet;
};

std::vector<double> TurnsToTry(const TNet &net) {
  std::vector<double> turns;
  for (int step = 0; step < TurnSteps; ++step) turns.push_back(step * (Pi / 2) / TurnSteps);
  for (int face : net.Order) {
    const std::vector<TPlanePoint> &corners = net.Corners[At(face)];
    const TPlanePoint side = corners[1] - corners[0];
    turns.push_back(std::fmod(std::atan2(side.Y, side.X) + 2 * Pi, Pi / 2));
  }
  return turns;
}

struct TFit {
  double Edge = 0;
  double Turn = 0;
};

// The largest edge at which the net fits A4's printable area upright or
// across, and the turn that reaches it.
TFit BestFit(const TNet &net, bool withTabs) {
  TFit best;
  for (double turn : TurnsToTry(net)) {
    const TBounds box = NetBounds(net, withTabs, turn);
    const double edge = std::max(LargestEdgeIn(box, PrintableWidth, PrintableHeight),
                                 LargestEdgeIn(box, PrintableHeight, PrintableWidth));
    if (edge > best.Edge * (1 + BetterBy)) best = {edge, turn};
  }
  return best;
}

struct TCandidate {
  double Edge;
  TTree Tree;
};

std::vector<TCandidate> FlatTreesLargestFirst(TNet &net) {
  std::vector<TCandidate> candidates;
  TTreeGrower grower(net);
  std::mt19937 random(Seed);
  auto consider = [&](const TTree &tree) {
    Adopt(net, tree);
    LayFlat(net);
    if (!FacesOverlap(net)) candidates.push_back({BestFit(net, false).Edge, tree});
  };
  const int faces = static_cast<int>(net.Figure.Faces.size());
  for (int base = 0; base < faces; ++base) {
    consider(grower.Grow(base, 0, nullptr));
    for (int i = 0; i < RandomTreesPerFace; ++i)
      consider(grower.Grow(base, Strays[At(i) % std::size(Strays)], &random));
  }
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const TCandidate &a, const TCandidate &b) { return a.Edge > b.Edge * (1 + BetterBy); });
  return candidates;
}

// Lays the net across: turned by its best turn, then a quarter more if it
// stands upright.
void LayAcross(TNet &net, double turn) {
  const TBounds box = NetBounds(net, true, turn);
  TurnNet(net, box.Height() > box.Width() ? turn + Pi / 2 : turn);
}

}  // namespace

TNet MakeDefaultNet(int solid, TFigure figure) {
  TNet net;
  net.Figure = MakeNetFigure(solid, figure);
  net.Adjacency = MakeAdjacency(net.Figure);
  net.FoldAngles = FoldAngles(net.Figure, net.Adjacency);

  const std::vector<TCandidate> candidates = FlatTreesLargestFirst(net);
  if (candidates.empty()) throw std::logic_error("no net of the figure lies flat");
  TFit best;
  const TTree *chosen = nullptr;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Past the finalists only while none of them had room for its tabs.
    if (i >= Finalists && chosen) break;
    Adopt(net, candidates[i].Tree);
    LayFlat(net);
    if (!AddGlueTabs(net)) continue;
    const TFit fit = BestFit(net, true);
    if (fit.Edge > best.Edge * (1 + BetterBy)) {
      best = fit;
      chosen = &candidates[i].Tree;
    }
  }
  if (!chosen) chosen = &candidates.front().Tree;  // every figure here finds one; see the tests
  Adopt(net, *chosen);
  LayFlat(net);
  AddGlueTabs(net);
  LayAcross(net, best.Turn);
  return net;
}

double LayOutForPaper(TNet &net) {
  LayFlat(net);
  if (!AddGlueTabs(net)) return 0;
  const TFit fit = BestFit(net, true);
  LayAcross(net, fit.Turn);
  return fit.Edge;
}
