#pragma once

#include <vector>

#include "net/Figure.h"

// Side k of a face runs from its corner k to corner k + 1 (the last side
// back to corner 0).
struct TFaceSide {
  int Face = 0;
  int Side = 0;
};

// An edge of a figure: the two faces that meet along it. A runs along the
// edge one way and B the other, as faces seen from outside do.
struct TFigureEdge {
  TFaceSide A;
  TFaceSide B;
};

// The face adjacency of a figure: its edges, and for each face side the
// edge it lies on.
struct TAdjacency {
  std::vector<TFigureEdge> Edges;
  std::vector<std::vector<int>> EdgeOfSide;

  // The other face's side along the same edge.
  TFaceSide Across(TFaceSide side) const;
};

// Fails (throws std::logic_error) where a side has no partner: the figure
// would not be a closed surface.
TAdjacency MakeAdjacency(const TNetFigure &figure);
