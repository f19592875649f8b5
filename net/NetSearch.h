#pragma once

#include "app/ModeByte.h"
#include "net/Net.h"

// The default net of a figure: among the spanning trees that the search
// tries (breadth first from every face, and randomly grown ones from a fixed
// seed), the one whose faces overlap nowhere, whose tabs all find room, and
// which prints the largest edge on the printable area of A4, upright or
// across, whichever is larger; turned so that it lies across (wider than
// high) in the way that fits best. The same net every time, on every build.
TNet MakeDefaultNet(int solid, TFigure figure);
