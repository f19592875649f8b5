#pragma once

#include "platform/core/Subrange.h"

// The mode byte of the view state, which DrawSolid reads too: bits 0 and 1
// select the figure, bit 2 asks for the body's edges as well.
using TModeByte = TSubrange<0, 7>;

// The figure of bits 0 and 1. Its value is also the item of the option group
// that chooses it.
enum TFigure : int { fgBody = 0, fgDual = 1, fgMidpoints = 2, fgTruncated = 3 };

inline constexpr int OptionCount = fgTruncated + 1;
inline constexpr int FigureBits = 3;    // bits 0 and 1
inline constexpr int BodyEdgesBit = 4;  // bit 2

// The mode with which DrawSolid draws a plain solid in outline, never
// hatched: the dual, and the body's own edges.
inline constexpr int OutlineMode = fgDual;

inline constexpr TFigure FigureOf(int mode) {
  return static_cast<TFigure>(mode & FigureBits);
}

inline constexpr bool HasBodyEdges(int mode) {
  return (mode & BodyEdgesBit) != 0;
}
