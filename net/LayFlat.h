#pragma once

#include "net/Net.h"

// Lays the net's faces flat, from its tree (Base, Parent, ParentEdge, Order):
// the base a regular polygon with its first side on the x axis, every other
// face a regular polygon on the far side of its fold edge, whose corners it
// shares with its parent. Fills Corners.
void LayFlat(TNet &net);

// Whether any two faces' insides overlap.
bool FacesOverlap(const TNet &net);

// Turns the whole net and its tabs about the origin, and places the numbers
// afresh, upright.
void TurnNet(TNet &net, double angle);
