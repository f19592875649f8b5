#pragma once

#include <cstdint>

#include "platform/paint/Rect.h"

// What a canvas knows of its bitmap since it last filled the whole of it with
// one colour: every pixel outside the box drawn in since then still has that
// colour. A fill of the whole bitmap with the same colour then sets only
// that box, and gives exactly the picture a fill of every pixel gives. The
// record is four numbers widened once per drawing operation (a flood fill
// widens its own box once per run): nothing per pixel, no allocation.
class TDrawnBox {
 public:
  // A drawing operation may have changed the pixels of box.
  void Drew(const TRect &box) { FDrawn = United(FDrawn, box); }
  // Nothing is known of the pixels any more: they were made anew, or handed
  // out to be written where the canvas cannot see.
  void Forget() { FKnown = false; }

  // What a fill of the whole width x height bitmap with pixel must set: the
  // box drawn since the last such fill when that fill had the same pixel
  // and size, else the whole bitmap.
  TRect ToClear(std::uint32_t pixel, int width, int height) const {
    const bool same = FKnown && FPixel == pixel && FWidth == width && FHeight == height;
    return same ? FDrawn : TRect{0, 0, width, height};
  }
  // The whole width x height bitmap now has pixel.
  void Cleared(std::uint32_t pixel, int width, int height) {
    FKnown = true;
    FPixel = pixel;
    FWidth = width;
    FHeight = height;
    FDrawn = TRect{};
  }

 private:
  bool FKnown = false;
  std::uint32_t FPixel = 0;
  int FWidth = 0;
  int FHeight = 0;
  TRect FDrawn;
};
