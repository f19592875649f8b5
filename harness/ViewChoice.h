#pragma once

#include "app/StoredSettings.h"

class TFormMain;

namespace harness {

// A view as the window's controls express it: items counted from 0, bar
// positions in whole degrees. By default the view of the first picture.
struct TViewChoice {
  int SolidItem = SolidItemIndex;
  int OptionItem = OptionItemIndex;
  bool BodyEdges = false;
  bool PaintCommon = true;
  int Latitude = LatitudePosition;
  int Longitude = LongitudePosition;
};

// Sets every control to the choice and runs the handlers that read them, as
// the user's clicks would; each handler reads its controls afresh and redraws
// the whole picture, so the last one leaves the picture of the choice.
void ChooseView(TFormMain &form, const TViewChoice &choice);

}  // namespace harness
