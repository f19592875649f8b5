/*
 * Keeps one net of the chosen figure laid on a sheet and written as SVG. A new figure or a step
 * goes through ShowNet, a new paper through ResetEdge, and a new edge or hatch straight to
 * LayAgain, which remakes FSheet and FSvg together.
 */
#include "web/PageNet.h"

#include <algorithm>

#include "net/Figure.h"
#include "net/NetSvg.h"
#include "net/Paper.h"

namespace {

constexpr int SolidItems = 5;
constexpr int OptionItems = 4;

}  // namespace

void TPageNet::Follow(int solidItem, int optionItem, bool paintCommon) {
  if (solidItem < 0 || solidItem >= SolidItems || optionItem < 0 || optionItem >= OptionItems)
    return;
  const std::pair figure{solidItem + 1, optionItem};
  if (FNet && figure == FFigure && paintCommon == FOptions.PaintCommon) return;
  FOptions.PaintCommon = paintCommon;
  if (FNet && figure == FFigure) {
    LayAgain();
    return;
  }
  FFigure = figure;
  FTitle = "展開図 — " + std::string(Name());
  ShowNet(0);
}

void TPageNet::StepNet(int step) {
  if (!FNet || FCount < 2) return;
  // A remainder keeps its sign in C++, so FCount is added: of 3 nets, step -1 from index 0 gives
  // -1, then 2, the last.
  ShowNet(((FIndex + step) % FCount + FCount) % FCount);
}

void TPageNet::ShowNet(int index) {
  const std::vector<TNet> &nets = FNets.Of(FFigure.first, static_cast<TFigure>(FFigure.second));
  FIndex = index;
  FCount = static_cast<int>(nets.size());
  // Points into the vector that FNets holds, which must stay in place while the net is shown.
  FNet = &nets[static_cast<std::size_t>(index)];
  ResetEdge();
}

bool TPageNet::Made(int solidItem, int optionItem) const {
  return FNets.Made(solidItem + 1, static_cast<TFigure>(optionItem));
}

std::string_view TPageNet::Name() const {
  return FigureName(FFigure.first, static_cast<TFigure>(FFigure.second));
}

void TPageNet::ChoosePaper(int paper, bool landscape, bool tabs) {
  if (paper < 0 || static_cast<std::size_t>(paper) >= Papers.size()) paper = DefaultPaper;
  FOptions.Paper = static_cast<std::size_t>(paper);
  FOptions.Landscape = landscape;
  FOptions.Tabs = tabs;
  ResetEdge();
}

void TPageNet::ChooseEdge(int millimetres) {
  FOptions.Edge = std::clamp(millimetres, SmallestNetEdge, LargestNetEdge);
  LayAgain();
}

void TPageNet::ResetEdge() {
  if (!FNet) return;
  // Cleared so that DefaultEdge is not handed the previous edge; the cast then drops the fraction,
  // 57.8 becoming 57.
  FOptions.Edge = 0;
  FOptions.Edge =
      std::clamp(static_cast<int>(DefaultEdge(*FNet, FOptions)), SmallestNetEdge, LargestNetEdge);
  LayAgain();
}

void TPageNet::LayAgain() {
  if (!FNet) return;
  FSheet = LaySheet(*FNet, FOptions);
  FSvg = NetSvg(FSheet, FTitle);
}
