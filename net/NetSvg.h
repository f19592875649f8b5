#pragma once

#include <string>
#include <string_view>

#include "net/Sheet.h"

// The sheet as an SVG document at true scale: its width and height are the
// paper's in millimetres, one user unit a millimetre. Each kind of line has
// its own group, named by id and class, so that a cutting machine's program
// can take the cut layer alone: "face" (every face one closed path),
// "hatch", "tab", "fold", "cut" (the outline, tabs included, as closed
// paths) and "label" (the tabs' numbers).
//
// Written here rather than by QSvgGenerator, which names no groups, and so
// that the page writes the very same file. It keeps to SVG Tiny 1.2 (no
// patterns or clipping: the hatch is lines cut to each face), which Qt's
// SVG renderer draws whole for the PDF, the PNG and the printer.
std::string NetSvg(const TSheet &sheet, std::string_view title);

// The lines' widths and dashes in millimetres: the cut line a fine pen's,
// the fold line the picture's thin pen, dashed.
inline constexpr double CutWidth = 0.35;
inline constexpr double FoldWidth = MillimetresPerPixel;
inline constexpr double FoldDash = 2;
inline constexpr double FoldGap = 1;
