/*
 * Pairs the sides of a figure's faces into shared edges by matching each side with the one that
 * joins the same corners the other way. One pass fills both tables, and Across then goes from a
 * side to its edge and on to the other side there.
 */
#include "net/Adjacency.h"

#include <map>
#include <stdexcept>
#include <utility>

TFaceSide TAdjacency::Across(TFaceSide side) const {
  const TFigureEdge &edge = Edges[static_cast<std::size_t>(
      EdgeOfSide[static_cast<std::size_t>(side.Face)][static_cast<std::size_t>(side.Side)])];
  return edge.A.Face == side.Face && edge.A.Side == side.Side ? edge.B : edge.A;
}

TAdjacency MakeAdjacency(const TNetFigure &figure) {
  TAdjacency adjacency;
  std::map<std::pair<int, int>, TFaceSide> open;  // by (from, to) corner
  for (std::size_t f = 0; f < figure.Faces.size(); ++f) {
    const std::vector<int> &face = figure.Faces[f];
    // -1 marks a side not yet paired; none is left once the function returns.
    adjacency.EdgeOfSide.emplace_back(face.size(), -1);
    for (std::size_t k = 0; k < face.size(); ++k) {
      const int from = face[k], to = face[(k + 1) % face.size()];
      const TFaceSide side{static_cast<int>(f), static_cast<int>(k)};
      // A side from corner 2 to 5 looks for an open one from 5 to 2.
      const auto partner = open.find({to, from});
      if (partner == open.end()) {
        open.emplace(std::pair{from, to}, side);
        continue;
      }
      const int edge = static_cast<int>(adjacency.Edges.size());
      adjacency.Edges.push_back({partner->second, side});
      adjacency.EdgeOfSide[static_cast<std::size_t>(partner->second.Face)]
                          [static_cast<std::size_t>(partner->second.Side)] = edge;
      adjacency.EdgeOfSide[f][k] = edge;
      open.erase(partner);
    }
  }
  // Sides still open here were never met from the other direction.
  if (!open.empty()) throw std::logic_error("a face's side has no neighbour");
  return adjacency;
}
