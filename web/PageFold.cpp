/*
 * Puts the fold scene's surface on the canvas view, and ends a drag only after following it to the
 * release point.
 */
#include "web/PageFold.h"

#include "drawing/MyImage.h"

TPageFold::TPageFold(int surfaceWidth, int surfaceHeight, double devicePixelRatio, double zoom) {
  TMyImage &surface = FFold.Scene().MakeSurface({surfaceWidth, surfaceHeight, devicePixelRatio});
  FCanvas.Show(surface);
  surface.SetZoom(zoom);
  surface.Clear();
}

void TPageFold::MouseUp(int x, int y) {
  FFold.FollowDrag({x, y});
  FFold.FinishDrag();
}
