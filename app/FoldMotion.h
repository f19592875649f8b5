#pragma once

#include "app/ModeByte.h"
#include "drawing/Vector3.h"
#include "net/RigidMotion.h"

struct TNet;

// A turn, a scale and a shift in space.
using TFoldMotion = TRigidMotion;

// Where a net stands in the figure's own coordinates (those of the solid
// whose catalogue corners the picture draws: the body's, or the dual's for
// the dual), found once per net: the net closed by its fold is the figure
// itself, moved and scaled.
struct TNetPlacement {
  TFoldMotion Closed;   // the net's frame onto the figure
  TVector3 FlatCentre;  // the middle of the flat net's box, in the figure's coordinates
  double FlatFit = 1;   // shrinks the flat net into the figure's circumsphere
};

// The placement of the net of solid's figure; radius is the circumradius of
// the solid whose corners the figure's are given in.
TNetPlacement PlaceNet(const TNet &net, int solid, TFigure figure, double radius);

// The motion that a stage of the fold (0 flat, 1 closed) puts the net's
// folded corners through for the picture: at 1 onto the figure where the
// main picture stands it; at 0 the flat net seen straight from the eye, its
// x to the picture's right and its y up, shrunk into the figure's
// circumsphere; in between a smooth turn, shrink and shift. eye points from
// the picture's middle to the eye, up is the picture's up, both unit.
TFoldMotion FoldMotion(const TNetPlacement &placement, TVector3 eye, TVector3 up, double fraction);
