#pragma once

#include "app/FacePolygon.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/Colors.h"
#include "platform/paint/Point.h"

class TMyImage;
class TPictureRecording;

// The brush of a face's hatch.
struct THatchBrush {
  TColor Color;
  TBrushStyle Style;
};

// How every picture strokes and hatches one face: the same pens, colours and
// brushes for the main picture's solids and for a net folding into one, so
// that a closed net draws what the main picture draws.

// The hatch's brush on a face turned toward the eye, or away (clear).
THatchBrush FaceHatch(bool front);
// A face turned toward the eye gets the thick pen in the colour, one turned
// away the thin pen, darker.
void SetFacePen(TMyImage &image, bool front, TColor color);
// The outline, from the first point through every further one.
void DrawFacePolygon(TMyImage &image, const TFacePolygon &polygon);
// Whether the face just outlined gets its hatch, seeded at its centre: a
// face too thin for its outline to enclose the seed gets none, since the
// fill would run out over the picture, and neither does a face turned away,
// whose clear brush would paint nothing.
bool HatchFits(TMyImage &image, const TFacePolygon &polygon, TVector3 centre, bool front);
// Hatches the polygon just drawn: a border fill from the centre up to the
// face's own outline colour, so it stays inside that outline. A face turned
// away gets a clear brush.
void HatchFace(TMyImage &image, TVector3 centre, bool front);
// Tells the recording of the polygon just drawn: its corners where the
// canvas put them, the pen it drew with, and its hatch when hatched.
void RecordFacePolygon(TPictureRecording &recording, TMyImage &image, const TFacePolygon &polygon,
                       bool hatched, bool front);
