#pragma once

#include <cstdint>

#include "app/ControlChoices.h"
#include "app/DragTurn.h"
#include "app/Scene.h"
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
  void Follow(const TNet &net, const TControlChoices &view);
  // The fraction folded, 0 flat to 1 closed; draws again.
  void SetFraction(double fraction);

  // Dragging the picture, in the surface's pixels.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);

  const TControlChoices &View() const { return FView; }
  const std::uint8_t *Pixels() { return FCanvas.Pixels(); }
  int PictureWidth() const { return FCanvas.PictureWidth(); }
  int PictureHeight() const { return FCanvas.PictureHeight(); }

 private:
  void Draw();

  TScene FScene;
  TCanvasView FCanvas;
  TControlChoices FView;
  const TNet *FNet = nullptr;
  TDragTurn FDragTurn;
};
