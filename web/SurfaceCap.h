#pragma once

// The largest bitmap the page draws: no side longer than MaxSurfaceSide and
// no more pixels than a 4K screen has (3840 x 2160). A canvas larger in
// device pixels (a 4K screen at a device pixel ratio of 2 asks for some
// 7000 x 4200) is drawn at the largest size within both, the stored picture
// fitted into it, and the browser scales it up: each redraw while a bar is
// dragged then costs no more than a 4K screen's.
inline constexpr double MaxPagePixels = 3840.0 * 2160.0;

// The factor, at most 1, by which a bitmap of width x height pixels is
// drawn smaller to keep within both limits; 1 for an empty one.
double SurfaceCapScale(double width, double height);
