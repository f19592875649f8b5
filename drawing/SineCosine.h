#pragma once

// Sine and cosine computed the same way in every build, so that the camera,
// and with it every picture, is the same in the browser as on the desktop:
// C libraries differ in the last bit of sin and cos for some arguments.
//
// The results are the exact values correctly rounded (to nearest) for
// arguments up to SineCosineExactLimit in magnitude, which is what the
// desktop's C library gives for nearly every argument, and for every angle
// the view forms from the bars' whole degrees. Beyond the limit, and for
// infinities and NaN, they are the C library's.
inline constexpr double SineCosineExactLimit = 1 << 20;

double Sine(double x);
double Cosine(double x);
