#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/Adjacency.h"

// How many spanning trees the face adjacency has, by the matrix-tree
// theorem (a minor of its Laplacian), so that a caller can tell before it
// enumerates whether there are few enough to try them all.
double SpanningTreeCount(const TAdjacency &adjacency);

// Every spanning tree of the face adjacency, each as its edges in
// ascending order, the trees in lexicographic order of their edges; none
// where there are more than limit trees, so that the enumeration stays
// bounded whatever the figure.
std::optional<std::vector<std::vector<int>>> SpanningTrees(const TAdjacency &adjacency,
                                                           std::size_t limit);
