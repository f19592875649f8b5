#pragma once

#include <vector>

#include "net/Adjacency.h"

// The angle by which the two faces along each edge turn against each other
// when the net is folded: pi minus the figure's dihedral angle there, in
// radians. It follows from the faces around the edge's end alone, since
// every edge of the figure has the same length and every corner lies on one
// sphere: the corner's neighbours lie on a circle, each face spanning a
// chord of it that its angle at the corner gives.
std::vector<double> FoldAngles(const TNetFigure &figure, const TAdjacency &adjacency);
