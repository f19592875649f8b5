/*
 * Turns the controls' values into the scene's solid, angles and mode. ChooseView clamps the bar
 * positions before using them and returns what the controls must then show.
 */
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "drawing/Angles.h"

void TScene::ChooseSolid(int solidItem) {
  // Items count from 0, solids from 1: item 4 is solid 5, the icosahedron.
  FSolid = solidItem + 1;
}

void TScene::ChooseAngles(int latitudePosition, int longitudePosition) {
  FLatitude = ToRadians(latitudePosition);
  FLongitude = ToRadians(longitudePosition);
}

bool TScene::ChooseFigure(int optionItem, bool bodyEdges, bool paintCommon) {
  FMode = optionItem;
  // The body alone without its edges would leave the picture empty.
  if (FMode == fgBody) bodyEdges = true;
  if (bodyEdges) FMode = FMode + BodyEdgesBit;
  FPaintCommon = paintCommon;
  return bodyEdges;
}

TControlChoices TScene::ChooseView(const TControlChoices &choices) {
  TControlChoices shown = choices;
  shown.Latitude = LatitudeOnBar(choices.Latitude);
  shown.Longitude = LongitudeOnBar(choices.Longitude);
  ChooseSolid(shown.SolidItem);
  ChooseAngles(shown.Latitude, shown.Longitude);
  shown.BodyEdges = ChooseFigure(shown.OptionItem, shown.BodyEdges, shown.PaintCommon);
  return shown;
}
