#pragma once

#include <string_view>
#include <vector>

#include "app/ModeByte.h"

// One of the figures that the option group shows, as faces of vertex
// numbers: every face lists its corners counter-clockwise as seen from
// outside. Every edge of a figure has the same length.
struct TNetFigure {
  std::vector<std::vector<int>> Faces;
  // Whether the face lies in a face plane of the body, hatched as the
  // picture hatches it.
  std::vector<bool> Common;
  int VertexCount = 0;
};

// The figure of a solid (1 to 5, numbered as in the catalogue) for one option:
// the body, its dual, the figure through the edge midpoints or the truncated
// figure. Its faces are the catalogue's, in the order in which the solid
// renderer draws them, followed, for the last two, by one face per vertex of
// the body, where the body's corner was cut off.
TNetFigure MakeNetFigure(int solid, TFigure figure);

// The figure's name as the window's caption shows it.
std::string_view FigureName(int solid, TFigure figure);
