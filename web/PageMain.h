#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ControlChoices.h"
#include "app/DragTurn.h"
#include "app/Scene.h"
#include "web/CanvasView.h"

// The page's main window: the scene with the drawing surface in an image
// panel of the page's size, shown by the canvas's view, the controls' values
// as the page's elements show them, and the handlers, named as the
// desktop's, that the page's script calls for its elements' events. Every
// rule is the scene's; the page only forwards events and shows the picture.
class TPageMain {
 public:
  // Makes the surface at once (the page has laid out its canvas) and draws
  // the view of choices at zoom.
  // On a screen of devicePixelRatio the bitmap has the screen's pixels, the
  // surface's size times the ratio; at the stored surface the zoom is the
  // ratio, as on the desktop, and on a larger canvas the zoom that fits the
  // stored picture into it.
  TPageMain(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom,
            const TControlChoices &choices);

  const TControlChoices &Controls() const { return FControls; }
  const TScene &Scene() const { return FScene; }

  // The user's actions, as the desktop's handlers take them; each redraws.
  void RadioGroupNClick(int item);
  void RadioGroupOptionClick(int item);
  void CheckListBoxDrawClick(int item, bool checked);
  void TrackBarIdoChange(int position);
  void TrackBarKdoChange(int position);
  // A key pressed on a bar moves its thumb as on the desktop: an arrow a
  // degree (left and up toward the minimum), Page Up and Page Down a page
  // the same ways, Home and End to the ends. False for a key that a bar does
  // not take (key is the browser's key name, such as "PageUp").
  bool TrackBarIdoKeyDown(std::string_view key);
  bool TrackBarKdoKeyDown(std::string_view key);
  // Returns the page to the stored view: the close button of a page that
  // cannot close its window.
  void ButtonCloseClick();
  // Every control at once, as a new address asks.
  void ChooseView(const TControlChoices &choices);
  // Draws the view again at zoom (> 0), about the same origin: a pinch.
  void SetZoom(double zoom);

  // Dragging the picture, with the mouse or a finger; the position is in the
  // surface's pixels (the page's, not the bitmap's).
  void ImageMouseDown(int x, int y);
  void ImageMouseMove(int x, int y);
  void ImageMouseUp(int x, int y);

  // From now on the picture has colour where the screen has its background;
  // the figure keeps its colours.
  void ShowBackgroundAs(TColor color);

  // The picture as the page's canvas takes it: the bitmap's own colours,
  // each pixel's bytes in the order red, green, blue, alpha.
  const std::uint8_t *Pixels() { return FView.Pixels(); }
  int PictureWidth() const { return FView.PictureWidth(); }
  int PictureHeight() const { return FView.PictureHeight(); }
  // The box of the picture that Pixels gave anew since the last call.
  TRect TakeChange() { return FView.TakeChange(); }

 private:
  void FigureChanged();
  void BarsChanged();

  TScene FScene;
  TCanvasView FView;
  TControlChoices FControls;
  TDragTurn FDragTurn;
};
