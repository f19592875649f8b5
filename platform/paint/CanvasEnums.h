#pragma once

#include <cstdint>

// How a pen stroke combines with the pixels below it; the ordinals are part of
// the canvas's contract.
enum TPenMode : std::uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor,
};

enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross,
};

// Surface fill: the connected area of the given colour. Border fill: outward
// from the seed until pixels of the given colour.
enum TFillStyle : std::uint8_t {
  fsSurface = 0,
  fsBorder = 1,
};
