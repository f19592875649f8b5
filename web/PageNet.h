#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "net/FigureNets.h"
#include "net/Net.h"
#include "net/Sheet.h"

// The page's net view (展開図): the net of the figure that the page shows,
// on a chosen paper at a chosen edge, laid as the desktop's net window lays
// it, and its SVG, the very file that vorlane-render --net writes. Each
// figure's nets are made once, when it is first shown.
class TPageNet {
 public:
  // The figure of the page's controls (面の数's item 0..4, オプション's
  // item 0..3) and whether its common faces are hatched; a new figure starts
  // at its default net (1 / n) and its default edge. Items out of range
  // leave the net as it was.
  void Follow(int solidItem, int optionItem, bool paintCommon);
  // Steps through the figure's nets by step (1 the next, -1 the previous),
  // from the last round to the first and back; a net starts at its default
  // edge. Where the figure has one net, nothing changes.
  void StepNet(int step);
  // The net shown, from 1, and how many the figure has.
  int NetNumber() const { return FIndex + 1; }
  int NetCount() const { return FCount; }
  // A paper (its index in the table of papers), upright or across, with or
  // without the tabs: the edge starts again at the largest that fits.
  void ChoosePaper(int paper, bool landscape, bool tabs);
  // The edge in whole millimetres, kept within the edge box's range.
  void ChooseEdge(int millimetres);

  // Whether the figure's net has been made (its search is over).
  bool Made(int solidItem, int optionItem) const;
  bool Shown() const { return FNet != nullptr; }
  const TSheet &Sheet() const { return FSheet; }
  int Edge() const { return static_cast<int>(FOptions.Edge); }
  // "展開図 — " and the figure's name, the desktop's window caption.
  const std::string &Title() const { return FTitle; }
  std::string_view Name() const;
  const std::string &Svg() const { return FSvg; }
  // The net shown (null before the first figure), its figure's items and
  // its hatch.
  const TNet *Net() const { return FNet; }
  int SolidItem() const { return FFigure.first - 1; }
  int OptionItem() const { return FFigure.second; }
  bool PaintCommon() const { return FOptions.PaintCommon; }

 private:
  void ResetEdge();
  void LayAgain();
  void ShowNet(int index);

  TFigureNets FNets;
  const TNet *FNet = nullptr;
  int FIndex = 0;
  int FCount = 1;
  std::pair<int, int> FFigure{0, 0};
  TSheetOptions FOptions;
  TSheet FSheet;
  std::string FTitle;
  std::string FSvg;
};

// The edge box's range in millimetres, as on the desktop.
inline constexpr int SmallestNetEdge = 1;
inline constexpr int LargestNetEdge = 1000;
