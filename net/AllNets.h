#pragma once

#include <cstddef>
#include <vector>

#include "app/ModeByte.h"
#include "net/Net.h"

// The most spanning trees of a figure's faces that are tried one by one,
// so that a figure's nets are made in a blink on the desktop and the page:
// the tetrahedron has 16, the cube and the octahedron 384 each; the
// truncated tetrahedron's 6000 (261 nets) would take seconds, and the
// dodecahedron and the figures of fourteen faces or more have millions.
inline constexpr std::size_t MostTreesTried = 1000;

// Every net of a figure that differs from the others otherwise than by a
// turn or a mirror: each spanning tree of its faces laid flat, those whose
// faces overlap dropped, one of each shape kept (the first whose tabs
// find room), each with its tabs and turned to lie
// across like the default net. The default net comes first, as
// MakeDefaultNet makes it; the others follow in the order in which their
// trees are met. Where the figure has more trees than MostTreesTried, the
// default net alone.
std::vector<TNet> MakeAllNets(int solid, TFigure figure);
