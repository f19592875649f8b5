#include <cmath>
#include <vector>

#include "app/FacePolygon.h"
#include "app/FaceStrokes.h"
#include "app/FoldMotion.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "drawing/MyImage.h"
#include "net/Fold.h"
#include "net/Net.h"

namespace {

// A folded face as the picture draws it: closed on its first corner.
TFacePolygon FacePolygonOf(const std::vector<TVector3> &corners, const TFoldMotion &motion,
                           TVector3 &centre) {
  TFacePolygon polygon;
  TVector3 sum;
  for (TVector3 corner : corners) {
    const TVector3 p = motion(corner);
    polygon.Points[static_cast<std::size_t>(polygon.Count++)] = p;
    sum = {sum.X + p.X, sum.Y + p.Y, sum.Z + p.Z};
  }
  polygon.Points[static_cast<std::size_t>(polygon.Count++)] = polygon.Points[0];
  const double n = static_cast<double>(corners.size());
  centre = {sum.X / n, sum.Y / n, sum.Z / n};
  return polygon;
}

}  // namespace

// The placement is not kept by the net's address: a net made again for the
// same figure may lie where the one before it lay.
void TScene::ShowFold(const TNet *net, double fraction) {
  FFoldPlaced = false;
  FFoldNet = net;
  SetFoldFraction(fraction);
}

void TScene::SetFoldFraction(double fraction) {
  FFoldFraction = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
}

// The faces the main picture draws only as sides of the body's faces (where
// the midpoint and truncated figures cut the body's corners) go first, so
// that the body's faces' pens lie on top as the closed figure has them.
void TScene::DrawFold() {
  const TFigure figure = FigureOf(FMode);
  FImage->FillWith(BackgroundColor);
  if (FRecording) FRecording->Background(BackgroundColor);
  AimCamera();
  double radius = FOuterR[FSolid];
  if (figure == fgDual) {
    radius *= AimAtDual();
  }
  if (!FFoldPlaced || FFoldSolid != FSolid || FFoldFigure != figure) {
    FFoldPlacement = PlaceNet(*FFoldNet, FSolid, figure, radius);
    FFoldPlaced = true;
    FFoldSolid = FSolid;
    FFoldFigure = figure;
  }
  const TVector3 target = FImage->Target();
  const TVector3 eye = FImage->Eye();
  const TVector3 toEye{eye.X - target.X, eye.Y - target.Y, eye.Z - target.Z};
  const double distance = std::sqrt(toEye.X * toEye.X + toEye.Y * toEye.Y + toEye.Z * toEye.Z);
  const TFoldMotion motion =
      FoldMotion(FFoldPlacement, {toEye.X / distance, toEye.Y / distance, toEye.Z / distance},
                 FImage->Up(), FFoldFraction);

  // The body alone is drawn in the body's colour and never hatched, as its
  // edges are; the figures through the midpoints and the cut corners hatch
  // the faces they share with the body.
  const TColor color = figure == fgBody ? BodyColor : FigureColor;
  const bool hatch = FPaintCommon && (figure == fgMidpoints || figure == fgTruncated);
  FFolded.Fold(*FFoldNet, FFoldFraction);
  const std::vector<std::vector<TVector3>> &folded = FFolded.Corners();
  const std::vector<bool> &common = FFoldNet->Figure.Common;
  for (const bool bodyFaces : {false, true})
    for (std::size_t f = 0; f < folded.size(); ++f) {
      if (common[f] != bodyFaces) continue;
      TVector3 centre;
      const TFacePolygon polygon = FacePolygonOf(folded[f], motion, centre);
      const bool front =
          FImage->IsFrontFace(polygon.Points[0], polygon.Points[1], polygon.Points[2]);
      SetFacePen(*FImage, front, color);
      DrawFacePolygon(*FImage, polygon);
      const bool hatched = hatch && common[f] && HatchFits(*FImage, polygon, centre, front);
      if (FRecording) RecordFacePolygon(*FRecording, *FImage, polygon, hatched, front);
      if (hatched) HatchFace(*FImage, centre, front);
    }
}
