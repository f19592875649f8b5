#pragma once

#include <array>

// How large the picture is drawn: the steps a user moves through, and the
// zoom that makes the stored picture fill an area, which the window's fit
// and vorlane-render's --fit share. Sizes are in pixels.
struct TPictureExtent {
  int Width = 0;
  int Height = 0;
};

inline constexpr std::array<double, 9> ZoomSteps = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
inline constexpr double UnitZoom = 1;

// The next step above zoom, or the largest step; the next below, or the
// smallest.
double ZoomStepAbove(double zoom);
double ZoomStepBelow(double zoom);

// The zoom at which the stored picture fills area whole, keeping its
// proportions: the smaller of the two sides' ratios.
double FitZoom(TPictureExtent area, TPictureExtent stored);

// The largest step not above wanted at which the stored picture, with around
// added on each axis (the controls beside it), fits into available; the
// smallest step when none does.
double LargestStepWithin(double wanted, TPictureExtent available, TPictureExtent stored,
                         TPictureExtent around);

// A side of the stored picture at zoom, rounded to the nearest pixel, a half
// up.
int ZoomedSide(int side, double zoom);
