#pragma once

#include <array>
#include <vector>

#include "net/Adjacency.h"
#include "net/Figure.h"
#include "net/Plane.h"

// A glue tab (のりしろ) on one of the two cut sides that meet when the net is
// folded: a trapezoid on the side, outside its face, narrowing away from
// it. Both sides carry the tab's number.
struct TGlueTab {
  int Number = 0;
  TFaceSide On;                        // the side that carries the tab
  TFaceSide Other;                     // the side it is glued to
  std::array<TPlanePoint, 4> Corners;  // along the side, then back along the free edge
};

// A number written next to a cut side, inside its face, along the side and
// turned so that it reads upright or lying on its side, never upside down.
struct TSideLabel {
  int Number = 0;
  TPlanePoint Centre;
  double Angle = 0;  // of the text's baseline, radians counter-clockwise
};

// A net: a spanning tree of the figure's faces laid flat, seen from outside,
// one unit per edge. Every face but the base hangs from its parent along a
// fold edge; folding turns each face about that edge by its fold angle
// (times the fraction folded), carrying the faces that hang from it.
struct TNet {
  TNetFigure Figure;
  TAdjacency Adjacency;
  std::vector<double> FoldAngles;                 // by edge
  int Base = 0;                                   // the face that stays in place
  std::vector<int> Parent;                        // by face; -1 for the base
  std::vector<int> ParentEdge;                    // the fold edge to the parent; -1 for the base
  std::vector<int> Order;                         // faces, each after its parent
  std::vector<std::vector<TPlanePoint>> Corners;  // by face, in the figure's corner order
  std::vector<TGlueTab> Tabs;
  std::vector<TSideLabel> Labels;  // two per tab

  bool IsFoldEdge(int edge) const;
  // The corners of the two ends of a face's side.
  TPlanePoint SideStart(TFaceSide side) const;
  TPlanePoint SideEnd(TFaceSide side) const;
};

// The unit text height of a side's number, in edge lengths: small enough
// that three fit inside a triangle.
inline constexpr double LabelHeight = 0.13;
