/*
 * Chooses among the fixed zoom steps and turns zooms into pixel sizes. The searches stop at the
 * first match, so ZoomSteps must be in rising order.
 */
#include "app/PictureZoom.h"

#include <algorithm>
#include <cmath>

double ZoomStepAbove(double zoom) {
  for (const double step : ZoomSteps)
    if (step > zoom) return step;
  return ZoomSteps.back();
}

double ZoomStepBelow(double zoom) {
  for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
    if (*step < zoom) return *step;
  return ZoomSteps.front();
}

double FitZoom(TPictureExtent area, TPictureExtent stored) {
  // The tighter side decides: an 800 by 300 area over a 400 by 300 picture gives min(2, 1) = 1.
  return std::min(static_cast<double>(area.Width) / stored.Width,
                  static_cast<double>(area.Height) / stored.Height);
}

int ZoomedSide(int side, double zoom) {
  return static_cast<int>(std::lround(side * zoom));
}

double LargestStepWithin(double wanted, TPictureExtent available, TPictureExtent stored,
                         TPictureExtent around) {
  for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
    if (*step > wanted) continue;
    const bool fits = ZoomedSide(stored.Width, *step) + around.Width <= available.Width &&
                      ZoomedSide(stored.Height, *step) + around.Height <= available.Height;
    if (fits) return *step;
  }
  // Returned even when this smallest step does not fit either.
  return ZoomSteps.front();
}
