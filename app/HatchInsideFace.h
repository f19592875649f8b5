#pragma once

#include "app/FacePolygon.h"
#include "platform/paint/Point.h"

class TMyImage;

// Whether a border fill from seed, up to the pen's colour, stays inside the
// face's polygon as drawn (its outline may lie a pixel or so outside the
// true edges). A face seen almost edge-on projects to a sliver whose
// one-pixel outline need not enclose the seed; a fill from there would
// hatch the picture around the face. Asked after the outline is drawn.
//
// The seed a few pixels inside every edge is answered from the geometry
// alone: the drawn outline then closes around it. Only a seed near an edge,
// or outside, costs a walk of the region, which paints nothing.
bool HatchStaysInFace(TMyImage &image, const TFacePolygon &polygon, TPoint seed);
