#pragma once

// The longest side of a picture any front end draws, in pixels: a bitmap
// this long is one that every browser's canvas and every image writer take,
// and at four bytes a pixel a square of it is 64 MiB.
inline constexpr int MaxSurfaceSide = 4096;
