#pragma once

#include <array>
#include <vector>

#include "net/Net.h"

// The shape of a net laid flat, the same for every net congruent to it
// (turned, moved or mirrored in the plane) and different for every other:
// its faces' corner counts and centres, in millionths of an edge, taken in
// the frame of whichever side of whichever face, either way along and
// mirrored or not, gives the least list. Faces of unit sides that share
// sides are fixed by their centres, so the centres tell the shape.
using TNetShape = std::vector<std::array<long long, 3>>;
TNetShape NetShape(const TNet &net);
