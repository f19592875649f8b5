#pragma once

// The pens' widths of every picture at zoom 1, in pixels: the edges of a
// face turned toward the eye, and of one turned away.
inline constexpr int FrontPenWidth = 3;
inline constexpr int BackPenWidth = 1;
