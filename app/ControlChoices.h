#pragma once

#include <algorithm>

#include "app/StoredChoices.h"

// The main window's controls as values, as any front end shows them: items
// counted from 0, bar positions in whole degrees. By default what the controls
// show as stored, the view of the first picture.
struct TControlChoices {
  int SolidItem = SolidItemIndex;
  int OptionItem = OptionItemIndex;
  bool BodyEdges = BodyEdgesChecked;
  bool PaintCommon = PaintCommonChecked;
  int Latitude = LatitudePosition;
  int Longitude = LongitudePosition;

  friend constexpr bool operator==(const TControlChoices &, const TControlChoices &) = default;
};

// Where a bar's thumb stops for a wanted position: at the bar's ends.
inline constexpr int LongitudeOnBar(int wanted) {
  return std::clamp(wanted, LongitudeMin, LongitudeMax);
}

inline constexpr int LatitudeOnBar(int wanted) {
  return std::clamp(wanted, LatitudeMin, LatitudeMax);
}

// One step of the figure turning by itself: the longitude bar's thumb one
// degree on, from the bar's maximum on at its minimum, the same meridian.
inline constexpr int LongitudeAfterTurnStep(int position) {
  return position >= LongitudeMax ? LongitudeMin : position + 1;
}
