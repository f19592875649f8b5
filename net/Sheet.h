#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "net/Net.h"
#include "net/Paper.h"

// How a net is printed: on which paper, which way round, at which edge, with
// or without its glue tabs and numbers, and with the hatch on the faces that
// the figure shares with the body's faces or without.
struct TSheetOptions {
  std::size_t Paper = DefaultPaper;
  bool Landscape = false;
  bool Tabs = true;
  bool PaintCommon = true;
  // The edge in millimetres; 0 asks for the largest whole millimetre that fits.
  double Edge = 0;
};

struct TSheetSegment {
  TPlanePoint Start;
  TPlanePoint End;
};

struct TSheetFace {
  std::vector<TPlanePoint> Corners;
  bool Hatched = false;
};

struct TSheetLabel {
  std::string Text;
  TPlanePoint Centre;
  double Turn = 0;  // degrees, clockwise on the page as SVG turns
};

// A net laid on a sheet of paper at true scale, centred: every length in
// millimetres, x to the right and y down from the paper's top left corner,
// as the SVG and the printers measure. What does not fit the paper is still
// laid, past its edge; Fits says whether it fits inside the margins.
struct TSheet {
  double Width = 0;
  double Height = 0;
  double Edge = 0;
  double LargestEdge = 0;  // at which the net fits inside the margins
  bool Fits = false;

  std::vector<TSheetFace> Faces;
  std::vector<std::vector<TPlanePoint>> Tabs;
  std::vector<TSheetSegment> Hatch;
  std::vector<TSheetSegment> Folds;
  // The net's outline, tabs included, as closed loops.
  std::vector<std::vector<TPlanePoint>> Cuts;
  std::vector<TSheetLabel> Labels;
  double LabelSize = 0;  // the numbers' height
};

// The largest edge in millimetres at which the net, with or without its
// tabs, fits inside the margins of the paper laid the given way round,
// turning the net a quarter if that fits a larger one.
double LargestEdgeOnPaper(const TNet &net, const TSheetOptions &options);

// The edge that options.Edge == 0 asks for: the largest whole millimetre
// that fits (never below 1).
double DefaultEdge(const TNet &net, const TSheetOptions &options);

TSheet LaySheet(const TNet &net, const TSheetOptions &options);

// The picture's hatch in millimetres: its 8-pixel brush at 96 pixels per
// inch, the pixel-wide line, rising from left to right.
inline constexpr double MillimetresPerPixel = 25.4 / 96;
inline constexpr double HatchSpacing = 8 * MillimetresPerPixel;
inline constexpr double HatchWidth = 1 * MillimetresPerPixel;
