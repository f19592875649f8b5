/*
 * Draws one solid face by face in catalogue order, back faces included, and passes each polygon to
 * the listener and the recording where these are set.
 */
#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/FaceStrokes.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "drawing/MyImage.h"

// The hatch follows every mode but the plain outline's, the body-edge bit
// included: modes 0, 4 and 5 hatch the faces themselves.
void TScene::DrawSolid(TSolidNumber Solid, TModeByte Mode, TColor Color) {
  const TFigure figure = FigureOf(Mode);
  const bool hatch = FPaintCommon && Mode != OutlineMode;
  for (int f = FirstFace[Solid]; f <= LastFace[Solid]; ++f) {
    const TFace &face = Faces[f];
    // Judged by the body's own face, whatever polygon the figure draws on it; three corners fix
    // its plane.
    const bool front = FImage->IsFrontFace(Vertices[face[1]], Vertices[face[2]], Vertices[face[3]]);
    SetFacePen(*FImage, front, Color);
    const TFacePolygon &polygon = CatalogueFacePolygon(f, figure);
    DrawFacePolygon(*FImage, polygon);
    if (FFaceListener) FFaceListener->Face(polygon, Color);
    const TVector3 centre = CatalogueFaceCentroid(f);
    // Settled before recording, which needs the answer, while the hatch itself is drawn last.
    const bool hatched = hatch && HatchFits(*FImage, polygon, centre, front);
    if (FRecording) RecordFacePolygon(*FRecording, *FImage, polygon, hatched, front);
    if (hatched) HatchFace(*FImage, centre, front);
  }
}
