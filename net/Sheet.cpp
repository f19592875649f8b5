/*
 * Lays a flat net on a sheet of paper, in millimetres. LaySheet asks BestPlacement whether the net
 * lies straight or a quarter turned and how large an edge that allows, turns a copy of the net if
 * needed, then builds one TPageMapping from that copy. Faces, hatch, folds, cuts, tabs and numbers
 * all get their places through this mapping, so they stay in register. The bounds behind both the
 * size and the centre follow options.Tabs.
 */
#include "net/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "net/Bounds.h"
#include "net/LayFlat.h"

namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;
// The numbers no taller than this however large the net is printed.
constexpr double LargestLabel = 6;
// Where two boundary pieces are taken to join, in millimetres.
constexpr double Joined = 1e-6;

struct TPaperArea {
  double Width;
  double Height;
};

// options.Paper must be an index into Papers. Landscape only swaps the sides: 210 by 297 becomes
// 297 by 210.
TPaperArea PaperOf(const TSheetOptions &options) {
  const TPaper &paper = Papers[options.Paper];
  return options.Landscape ? TPaperArea{paper.Height, paper.Width}
                           : TPaperArea{paper.Width, paper.Height};
}

struct TPlacement {
  double Turn;
  double Edge;
};

// The turn, none or a quarter, at which the net fits the larger edge.
TPlacement BestPlacement(const TNet &net, const TSheetOptions &options) {
  const TPaperArea paper = PaperOf(options);
  const double width = paper.Width - 2 * SheetMargin, height = paper.Height - 2 * SheetMargin;
  const double straight = LargestEdgeIn(NetBounds(net, options.Tabs, 0), width, height);
  const double turned = LargestEdgeIn(NetBounds(net, options.Tabs, QuarterTurn), width, height);
  // The turned net must win by more than a rounding error, so a net that fits equally well both
  // ways stays straight.
  return turned > straight * (1 + 1e-9) ? TPlacement{QuarterTurn, turned} : TPlacement{0, straight};
}

// From the net's plane, in edge lengths with y up, to the page.
class TPageMapping {
 public:
  // The net must already have its final turn, as its centre is taken here once.
  TPageMapping(const TNet &net, const TSheetOptions &options, double edge, TPaperArea paper)
      : FEdge(edge),
        FNetCentre(NetBounds(net, options.Tabs).Centre()),
        FPageCentre{paper.Width / 2, paper.Height / 2} {}

  TPlanePoint operator()(TPlanePoint p) const {
    const TPlanePoint q = p - FNetCentre;
    // The page's y runs down, so the net's y changes sign: with an edge of 40 on 210 by 297 paper,
    // a point (1, 1) from the net's centre lands at (145, 108.5).
    return {FPageCentre.X + FEdge * q.X, FPageCentre.Y - FEdge * q.Y};
  }

 private:
  double FEdge;
  TPlanePoint FNetCentre;
  TPlanePoint FPageCentre;
};

std::vector<TPlanePoint> Mapped(const TPageMapping &page, std::span<const TPlanePoint> points) {
  std::vector<TPlanePoint> result;
  for (TPlanePoint p : points) result.push_back(page(p));
  return result;
}

// The hatch's lines x + y = k * spacing (through the page's corner, as the
// picture's pattern runs through the surface's), cut to a convex face.
void AddHatch(const std::vector<TPlanePoint> &face, std::vector<TSheetSegment> &hatch) {
  double low = face[0].X + face[0].Y, high = low;
  for (TPlanePoint p : face) {
    low = std::min(low, p.X + p.Y);
    high = std::max(high, p.X + p.Y);
  }
  // Both bounds are strict, so a line that only touches the face's lowest or highest corner is
  // left out. With a spacing of about 2.117, a face whose x + y runs from 10 to 20 gets k = 5 to
  // 9.
  for (double k = std::floor(low / HatchSpacing) + 1; k * HatchSpacing < high; ++k) {
    const double level = k * HatchSpacing;
    std::vector<TPlanePoint> crossings;
    for (std::size_t i = 0; i < face.size(); ++i) {
      const TPlanePoint a = face[i], b = face[(i + 1) % face.size()];
      const double sa = a.X + a.Y - level, sb = b.X + b.Y - level;
      // A corner on the line counts as not below it, so a line through a corner is crossed once
      // there, not twice. The signs differ, so sa - sb is not zero.
      if ((sa < 0) != (sb < 0)) crossings.push_back(a + (sa / (sa - sb)) * (b - a));
    }
    if (crossings.size() == 2) hatch.push_back({crossings[0], crossings[1]});
  }
}

// Joins the boundary's pieces, each running with the net on its left, into
// closed loops.
std::vector<std::vector<TPlanePoint>> Loops(std::vector<TSheetSegment> pieces) {
  std::vector<std::vector<TPlanePoint>> loops;
  std::vector<bool> used(pieces.size(), false);
  for (std::size_t first = 0; first < pieces.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    std::vector<TPlanePoint> loop{pieces[first].Start};
    TPlanePoint end = pieces[first].End;
    for (;;) {
      std::size_t next = 0;
      // Ends that should meet are computed from different faces and may differ by rounding, so
      // they are matched within Joined.
      while (next < pieces.size() && (used[next] || Length(pieces[next].Start - end) > Joined))
        ++next;
      if (next == pieces.size()) break;
      used[next] = true;
      loop.push_back(pieces[next].Start);
      end = pieces[next].End;
    }
    // A closed loop ends where it began and does not repeat that point: A-B, B-C, C-A gives A, B,
    // C. A chain that stays open keeps its last end.
    if (Length(end - loop.front()) > Joined) loop.push_back(end);
    loops.push_back(std::move(loop));
  }
  return loops;
}

// Null for a side without a tab; otherwise a pointer into net.Tabs, good only while the net lives
// unchanged.
const TGlueTab *TabOn(const TNet &net, TFaceSide side) {
  for (const TGlueTab &tab : net.Tabs)
    if (tab.On.Face == side.Face && tab.On.Side == side.Side) return &tab;
  return nullptr;
}

void AddSides(const TNet &net, const TSheetOptions &options, const TPageMapping &page,
              TSheet &sheet) {
  std::vector<TSheetSegment> boundary;
  for (int face : net.Order) {
    const std::size_t corners = net.Corners[static_cast<std::size_t>(face)].size();
    for (std::size_t k = 0; k < corners; ++k) {
      const TFaceSide side{face, static_cast<int>(k)};
      const int edge = net.Adjacency.EdgeOfSide[static_cast<std::size_t>(face)][k];
      const TPlanePoint start = page(net.SideStart(side)), end = page(net.SideEnd(side));
      if (net.IsFoldEdge(edge)) {
        // Each fold edge once, from the face that hangs on it.
        if (net.ParentEdge[static_cast<std::size_t>(face)] == edge)
          sheet.Folds.push_back({start, end});
        continue;
      }
      const TGlueTab *tab = options.Tabs ? TabOn(net, side) : nullptr;
      if (!tab) {
        boundary.push_back({start, end});
        continue;
      }
      const TPlanePoint endTop = page(tab->Corners[2]), startTop = page(tab->Corners[3]);
      // A side with a tab is folded, and the cut goes round the tab from start to end, so the
      // pieces still join head to tail for Loops.
      sheet.Folds.push_back({start, end});
      boundary.push_back({start, startTop});
      boundary.push_back({startTop, endTop});
      boundary.push_back({endTop, end});
    }
  }
  sheet.Cuts = Loops(std::move(boundary));
}

void AddLabels(const TNet &net, const TPageMapping &page, TSheet &sheet) {
  // The sheet turns clockwise, the net counter-clockwise, hence the minus: pi / 2 becomes -90
  // degrees.
  for (const TSideLabel &label : net.Labels)
    sheet.Labels.push_back(
        {std::to_string(label.Number), page(label.Centre), -label.Angle * 180 / std::numbers::pi});
}

}  // namespace

double LargestEdgeOnPaper(const TNet &net, const TSheetOptions &options) {
  return BestPlacement(net, options).Edge;
}

double DefaultEdge(const TNet &net, const TSheetOptions &options) {
  // The small addend lets 39.9999999999 count as 40. A net that fits only at 0.4 still gets 1.
  return std::max(1.0, std::floor(LargestEdgeOnPaper(net, options) + 1e-9));
}

TSheet LaySheet(const TNet &net, const TSheetOptions &options) {
  const TPaperArea paper = PaperOf(options);
  const TPlacement placement = BestPlacement(net, options);
  TSheet sheet;
  sheet.Width = paper.Width;
  sheet.Height = paper.Height;
  sheet.LargestEdge = placement.Edge;
  sheet.Edge = options.Edge > 0 ? options.Edge : DefaultEdge(net, options);
  // The slack lets an edge that DefaultEdge took up to the next whole millimetre still count as
  // fitting.
  sheet.Fits = sheet.Edge <= sheet.LargestEdge * (1 + 1e-9);
  // Turned, the net places its numbers upright afresh.
  TNet placed = net;
  if (placement.Turn != 0) TurnNet(placed, placement.Turn);
  const TPageMapping page(placed, options, sheet.Edge, paper);

  for (const std::vector<TPlanePoint> &corners : placed.Corners)
    sheet.Faces.push_back({Mapped(page, corners), false});
  if (options.PaintCommon)
    for (std::size_t f = 0; f < sheet.Faces.size(); ++f)
      if (placed.Figure.Common[f]) {
        sheet.Faces[f].Hatched = true;
        AddHatch(sheet.Faces[f].Corners, sheet.Hatch);
      }
  AddSides(placed, options, page, sheet);
  sheet.LabelSize = std::min(LargestLabel, LabelHeight * sheet.Edge);
  if (options.Tabs) {
    for (const TGlueTab &tab : placed.Tabs) sheet.Tabs.push_back(Mapped(page, tab.Corners));
    AddLabels(placed, page, sheet);
  }
  return sheet;
}
