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

// Lays the net's tree flat, gives it its tabs and turns it across as the
// default net is turned. Returns the largest edge at which it prints on A4
// with its tabs, upright or across; 0 where some pair of sides has no room
// for a tab.
double LayOutForPaper(TNet &net);
