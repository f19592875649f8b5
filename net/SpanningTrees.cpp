/*
 * Counts the spanning trees of a face adjacency and lists them if they are few enough.
 * SpanningTrees takes the count from a determinant first and starts TTreeEnumerator only when it
 * is within the limit. The enumerator then decides edge by edge, keeping a part number for each
 * face to tell which faces are already joined.
 */
#include "net/SpanningTrees.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace {

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

std::size_t FaceCount(const TAdjacency &adjacency) {
  return adjacency.EdgeOfSide.size();
}

// Grows the trees edge by edge: each edge in or out, an edge in only where
// it joins two parts of the forest so far.
class TTreeEnumerator {
 public:
  // Needs at least one face, or FNeeded would wrap round; SpanningTrees turns an empty adjacency
  // away first. The adjacency is held by reference and must outlive the enumerator.
  TTreeEnumerator(const TAdjacency &adjacency, std::size_t limit)
      : FAdjacency(adjacency), FLimit(limit), FNeeded(FaceCount(adjacency) - 1) {}

  bool Run() {
    std::vector<int> part(FaceCount(FAdjacency));
    std::iota(part.begin(), part.end(), 0);
    return Extend(0, part);
  }

  std::vector<std::vector<int>> Trees;

 private:
  // False once there are more trees than the limit.
  bool Extend(std::size_t edge, const std::vector<int> &part) {
    if (FChosen.size() == FNeeded) {
      if (Trees.size() == FLimit) return false;
      Trees.push_back(FChosen);
      return true;
    }
    // Gives up a branch with too few edges left to finish a tree. This also keeps edge within
    // Edges on the next line.
    if (FChosen.size() + (FAdjacency.Edges.size() - edge) < FNeeded) return true;
    const TFigureEdge &e = FAdjacency.Edges[edge];
    const int a = part[At(e.A.Face)], b = part[At(e.B.Face)];
    if (a != b) {
      std::vector<int> joined = part;
      for (int &p : joined)
        if (p == b) p = a;
      // Taking the edge before leaving it out gives the lexicographic order: a triangle yields {0,
      // 1}, {0, 2}, {1, 2}.
      FChosen.push_back(static_cast<int>(edge));
      const bool within = Extend(edge + 1, joined);
      FChosen.pop_back();
      if (!within) return false;
    }
    return Extend(edge + 1, part);
  }

  const TAdjacency &FAdjacency;
  const std::size_t FLimit;
  const std::size_t FNeeded;
  std::vector<int> FChosen;
};

}  // namespace

double SpanningTreeCount(const TAdjacency &adjacency) {
  const std::size_t n = FaceCount(adjacency);
  if (n < 2) return 1;
  // The Laplacian without its last row and column.
  const std::size_t m = n - 1;
  // For a triangle of faces the minor is 2, -1, -1, 2, and its determinant 3 is the number of
  // trees.
  std::vector<double> minor(m * m, 0.0);
  for (const TFigureEdge &e : adjacency.Edges) {
    const std::size_t a = At(e.A.Face), b = At(e.B.Face);
    if (a < m) minor[a * m + a] += 1;
    if (b < m) minor[b * m + b] += 1;
    if (a < m && b < m) {
      minor[a * m + b] -= 1;
      minor[b * m + a] -= 1;
    }
  }
  // Its determinant, by elimination with the largest pivot.
  double determinant = 1;
  for (std::size_t k = 0; k < m; ++k) {
    std::size_t pivot = k;
    for (std::size_t r = k + 1; r < m; ++r)
      if (std::abs(minor[r * m + k]) > std::abs(minor[pivot * m + k])) pivot = r;
    // No pivot in this column means a zero determinant: the faces do not all hang together.
    if (minor[pivot * m + k] == 0) return 0;
    if (pivot != k) {
      for (std::size_t c = 0; c < m; ++c) std::swap(minor[k * m + c], minor[pivot * m + c]);
      determinant = -determinant;
    }
    determinant *= minor[k * m + k];
    for (std::size_t r = k + 1; r < m; ++r) {
      const double factor = minor[r * m + k] / minor[k * m + k];
      for (std::size_t c = k; c < m; ++c) minor[r * m + c] -= factor * minor[k * m + c];
    }
  }
  // The true count is whole; elimination in floating point may leave it slightly off.
  return std::round(determinant);
}

std::optional<std::vector<std::vector<int>>> SpanningTrees(const TAdjacency &adjacency,
                                                           std::size_t limit) {
  // Faces that do not hang together count 0 trees and give an empty list, not nullopt.
  if (FaceCount(adjacency) == 0 || SpanningTreeCount(adjacency) > static_cast<double>(limit))
    return std::nullopt;
  TTreeEnumerator enumerator(adjacency, limit);
  if (!enumerator.Run()) return std::nullopt;
  return std::move(enumerator.Trees);
}
