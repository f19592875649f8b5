/*
 * Computes pen modes as bitwise operations on whole pixels, and tells which of them reduce to one
 * fill value known before painting.
 */
#pragma once

#include <cstdint>

#include "platform/paint/CanvasEnums.h"

// Combines a pen pixel with the pixel below it (both 0xFFRRGGBB) by the pen mode.
constexpr std::uint32_t ApplyPenMode(TPenMode mode, std::uint32_t pen, std::uint32_t below) {
  // A mode outside the cases below acts as pmCopy.
  std::uint32_t result = pen;
  switch (mode) {
    case pmBlack:
      result = 0;
      break;
    case pmWhite:
      result = 0xFFFFFF;
      break;
    case pmNop:
      result = below;
      break;
    case pmNot:
      result = ~below;
      break;
    case pmCopy:
      result = pen;
      break;
    case pmNotCopy:
      result = ~pen;
      break;
    case pmMergePenNot:
      result = pen | ~below;
      break;
    case pmMaskPenNot:
      result = pen & ~below;
      break;
    case pmMergeNotPen:
      result = ~pen | below;
      break;
    case pmMaskNotPen:
      result = ~pen & below;
      break;
    case pmMerge:
      result = pen | below;
      break;
    case pmNotMerge:
      result = ~(pen | below);
      break;
    case pmMask:
      result = pen & below;
      break;
    case pmNotMask:
      result = ~(pen & below);
      break;
    case pmXor:
      result = pen ^ below;
      break;
    case pmNotXor:
      result = ~(pen ^ below);
      break;
  }
  // Complements and xor also alter the top byte, so it is set back to opaque: pmNot of 0xFF123456
  // gives 0x00EDCBA9, returned as 0xFFEDCBA9.
  return 0xFF000000u | (result & 0x00FFFFFFu);
}

// Whether the mode's result is the same whatever the pixel below.
constexpr bool IgnoresPixelBelow(TPenMode mode) {
  // TPenSpan computes the fill once with 0 as the pixel below, so a mode that reads below must not
  // be listed.
  return mode == pmCopy || mode == pmNotCopy || mode == pmBlack || mode == pmWhite;
}
