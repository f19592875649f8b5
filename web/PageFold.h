#pragma once

#include <cstdint>

#include "app/ControlChoices.h"
#include "app/FoldScene.h"
#include "web/CanvasView.h"

struct TNet;

// The page's folding net (折る): a scene of its own on a surface made as
// the page's picture's, so that closed it is the page's picture of the
// figure; dragging it turns its view as a drag turns the picture.
class TPageFold {
 public:
  // The surface as the page's picture has it: the canvas's size in the
  // page's pixels, the screen's device pixel ratio and the zoom.
  TPageFold(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom);

  // The view to fold into (the body's edges unused) and the net of its
  // figure, which must outlive the showing; draws again.
  void Follow(const TNet &net, const TControlChoices &view) { FFold.Follow(view, net); }
  // The fraction folded, 0 flat to 1 closed; draws again.
  void SetFraction(double fraction) { FFold.SetFraction(fraction); }

  // Dragging the picture, in the surface's pixels.
  void MouseDown(int x, int y) { FFold.StartDrag({x, y}); }
  void MouseMove(int x, int y) { FFold.FollowDrag({x, y}); }
  void MouseUp(int x, int y);

  const TControlChoices &View() const { return FFold.View(); }
  const std::uint8_t *Pixels() { return FCanvas.Pixels(); }
  int PictureWidth() const { return FCanvas.PictureWidth(); }
  int PictureHeight() const { return FCanvas.PictureHeight(); }

 private:
  TFoldScene FFold;
  TCanvasView FCanvas;
};
