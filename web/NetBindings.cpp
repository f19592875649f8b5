// The functions the page's net view (net-view.js) calls: the figure to
// follow, the paper and the edge chosen, and what to show: the sheet's SVG
// and its facts, and the net folding into its figure. Strings stay valid until the next call that
// changes the net.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "net/Paper.h"
#include "web/PageFold.h"
#include "web/PageNet.h"

namespace {

TPageNet Net;
// The folding net, made when the view first folds, and again for a
// picture of a new size.
std::unique_ptr<TPageFold> Fold;
// Per cent folded, the slider's values.
constexpr double FoldPercent = 100;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void NetFollow(int solidItem, int optionItem, int paintCommon) {
  Net.Follow(solidItem, optionItem, paintCommon != 0);
}

EMSCRIPTEN_KEEPALIVE void NetChoosePaper(int paper, int landscape, int tabs) {
  Net.ChoosePaper(paper, landscape != 0, tabs != 0);
}

EMSCRIPTEN_KEEPALIVE void NetChooseEdge(int millimetres) {
  Net.ChooseEdge(millimetres);
}

// The next (1) or the previous (-1) of the figure's nets.
EMSCRIPTEN_KEEPALIVE void NetStep(int step) {
  Net.StepNet(step);
}
// The net shown, from 1, and how many the figure has ("k / n").
EMSCRIPTEN_KEEPALIVE int NetNumber() {
  return Net.NetNumber();
}
EMSCRIPTEN_KEEPALIVE int NetCount() {
  return Net.NetCount();
}

// 1 when the figure's net is made, and following it is quick.
EMSCRIPTEN_KEEPALIVE int NetMade(int solidItem, int optionItem) {
  return Net.Made(solidItem, optionItem) ? 1 : 0;
}

// The papers, in the order of the desktop's paper box.
EMSCRIPTEN_KEEPALIVE int NetPaperCount() {
  return static_cast<int>(Papers.size());
}
// The table's names are string literals, so their ends are there.
EMSCRIPTEN_KEEPALIVE const char *NetPaperName(int paper) {
  if (paper < 0 || paper >= NetPaperCount()) return "";
  return Papers[static_cast<std::size_t>(paper)].Name.data();
}

EMSCRIPTEN_KEEPALIVE int NetSmallestEdge() {
  return SmallestNetEdge;
}
EMSCRIPTEN_KEEPALIVE int NetLargestEdgeBox() {
  return LargestNetEdge;
}

// The sheet shown: 0 until a figure has been followed.
EMSCRIPTEN_KEEPALIVE int NetShown() {
  return Net.Shown() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int NetEdge() {
  return Net.Edge();
}
// The largest edge in millimetres at which the net fits inside the margins.
EMSCRIPTEN_KEEPALIVE double NetLargestEdge() {
  return Net.Sheet().LargestEdge;
}
EMSCRIPTEN_KEEPALIVE int NetFits() {
  return Net.Sheet().Fits ? 1 : 0;
}
// The sheet's size in millimetres: the paper's, laid the chosen way.
EMSCRIPTEN_KEEPALIVE double NetSheetWidth() {
  return Net.Sheet().Width;
}
EMSCRIPTEN_KEEPALIVE double NetSheetHeight() {
  return Net.Sheet().Height;
}
EMSCRIPTEN_KEEPALIVE const char *NetTitle() {
  return Net.Title().c_str();
}
// The figure's name alone, for the downloaded file's name.
EMSCRIPTEN_KEEPALIVE const char *NetFigureName() {
  static std::string name;
  name = Net.Name();
  return name.c_str();
}
EMSCRIPTEN_KEEPALIVE const char *NetSvgDocument() {
  return Net.Svg().c_str();
}

// The fold (折る), on a surface made as the page's picture's.
EMSCRIPTEN_KEEPALIVE void NetFoldOpen(int width, int height, double devicePixelRatio, double zoom) {
  Fold = std::make_unique<TPageFold>(width, height, devicePixelRatio, zoom);
}
// The net shown, folded into its figure seen at the page's angles.
EMSCRIPTEN_KEEPALIVE void NetFoldFollow(int latitude, int longitude) {
  if (!Fold || !Net.Net()) return;
  Fold->Follow(*Net.Net(), {.SolidItem = Net.SolidItem(),
                            .OptionItem = Net.OptionItem(),
                            .BodyEdges = false,
                            .PaintCommon = Net.PaintCommon(),
                            .Latitude = latitude,
                            .Longitude = longitude});
}
EMSCRIPTEN_KEEPALIVE void NetFoldShow(int percent) {
  if (Fold) Fold->SetFraction(percent / FoldPercent);
}
EMSCRIPTEN_KEEPALIVE void NetFoldMouseDown(int x, int y) {
  if (Fold) Fold->MouseDown(x, y);
}
EMSCRIPTEN_KEEPALIVE void NetFoldMouseMove(int x, int y) {
  if (Fold) Fold->MouseMove(x, y);
}
EMSCRIPTEN_KEEPALIVE void NetFoldMouseUp(int x, int y) {
  if (Fold) Fold->MouseUp(x, y);
}
EMSCRIPTEN_KEEPALIVE const unsigned char *NetFoldPixels() {
  return Fold ? Fold->Pixels() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int NetFoldWidth() {
  return Fold ? Fold->PictureWidth() : 0;
}
EMSCRIPTEN_KEEPALIVE int NetFoldHeight() {
  return Fold ? Fold->PictureHeight() : 0;
}

}  // extern "C"
