#pragma once

#include "net/Net.h"

// Gives every pair of cut sides one numbered glue tab, on one of its two
// sides, as high as a quarter of the edge where there is room and lower
// where the net leaves less, never over a face or another tab. The pairs are
// numbered 1, 2, 3 … in the order in which the faces are laid out. Fills
// Tabs and Labels; returns false, leaving them empty, where some pair has
// room for no tab on either side.
bool AddGlueTabs(TNet &net);

// The two numbers of every tab, placed from the tabs and the faces: called
// again whenever the net is turned, so that they stay upright.
void PlaceLabels(TNet &net);
