#pragma once

#include <QImage>
#include <QRgb>
#include <optional>

class TBitmap;

// The bitmap as an image of at most 256 colours, one byte a pixel, its
// colour table holding the bitmap's own pixels (opaque) in the order they
// first appear, except that the pixel stored becomes put (which may be
// transparent): what a PNG writer turns into a palette image, a few times
// faster to encode and smaller than 32 bits a pixel, and decoded to the very
// same pixels. Nothing when the bitmap holds more than 256 colours, is
// empty, or its image finds no memory.
std::optional<QImage> PaletteImage(const TBitmap &bitmap, QRgb stored, QRgb put);
