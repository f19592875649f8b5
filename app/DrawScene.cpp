#include <cmath>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "app/ScenePens.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"

namespace {

constexpr double CameraDistance = 10.0;
constexpr double FitSize = 3.0;  // plane size of the body's circumradius

}  // namespace

double TScene::FigureRadius() const {
  if (!FImage) return 0;
  // The cone from the eye that touches the circumsphere meets the picture's
  // plane, through the sphere's centre, in a circle of radius r d / √(d² −
  // r²); the plane's matrix makes the body's circumradius FitSize units.
  const double r = FOuterR[FSolid];
  const double d = CameraDistance;
  const double planeRadius = FitSize * d / std::sqrt(d * d - r * r);
  return planeRadius * FImage->Scale() + FrontPenWidth;
}

void TScene::AimCamera() {
  FImage->ResetMatrix();
  FImage->SetSpherical(-FLatitude, FLongitude, CameraDistance);
  FImage->SetPerspective();
  const double scale = FitSize / FOuterR[FSolid];
  FImage->ScaleMatrix(scale, scale);
}

double TScene::AimAtDual() {
  const double c = FOuterR[DualOf[FSolid]] / FInnerR[FSolid];
  FImage->ScaleMatrix(1 / c, 1 / c);
  FImage->SetSpherical(-FLatitude, PlusQuarterTurn(FLongitude), CameraDistance);
  return c;
}

void TScene::DrawScene() {
  if (!FImage) return;  // before the first tick there is nothing to draw on
  if (FFoldNet && FFoldFraction < 1) {
    DrawFold();
    return;
  }
  FImage->FillWith(BackgroundColor);
  if (FRecording) FRecording->Background(BackgroundColor);
  AimCamera();

  switch (FigureOf(FMode)) {
    case fgDual: {
      // The dual's circumsphere shrunk onto the body's insphere, turned a
      // quarter turn about Z so that each of its vertices stands over a face
      // centre.
      const int dual = DualOf[FSolid];
      const double c = AimAtDual();
      DrawSolid(dual, OutlineMode, FigureColor);
      FImage->ScaleMatrix(c, c);
      FImage->SetSpherical(-FLatitude, FLongitude, CameraDistance);
      break;
    }
    case fgMidpoints:
    case fgTruncated:
      DrawSolid(FSolid, FMode, FigureColor);
      break;
    case fgBody:
      break;
  }
  // A net folded closed stands for the figure alone: the body's edges only
  // where the body is the figure.
  const bool bodyEdges = FFoldNet ? FigureOf(FMode) == fgBody : HasBodyEdges(FMode);
  if (bodyEdges) DrawSolid(FSolid, OutlineMode, BodyColor);
}
