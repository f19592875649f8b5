// Prints what the window's stored settings fix and the scripts that drive the
// real program need, one "name value" line each, in whole pixels of the
// client area and whole degrees: the client area's size, where the drawing
// surface lies, a point on each bar, the bars' stored positions, and how many
// pixels of a drag turn the view one degree.
#include <QPoint>
#include <QRect>
#include <cstdio>

#include "app/DragTurn.h"
#include "app/StoredSettings.h"

namespace {

void Print(const char *name, int value) {
  std::printf("%s %d\n", name, value);
}

// The middle of a bar, stored in a panel of the image panel.
QPoint BarCentre(const QRect &panel, const QRect &bar) {
  return PanelImageBounds.topLeft() + panel.topLeft() + bar.center();
}

}  // namespace

int main() {
  const QRect surface = StoredSurfaceBounds.translated(PanelImageBounds.topLeft());
  const QPoint latitudeBar = BarCentre(PanelIdoBounds, TrackBarIdoBounds);
  const QPoint longitudeBar = BarCentre(PanelKdoBounds, TrackBarKdoBounds);
  Print("client_width", StoredClientSize.width());
  Print("client_height", StoredClientSize.height());
  Print("surface_left", surface.left());
  Print("surface_top", surface.top());
  Print("surface_width", surface.width());
  Print("surface_height", surface.height());
  Print("latitude_bar_x", latitudeBar.x());
  Print("latitude_bar_y", latitudeBar.y());
  Print("longitude_bar_x", longitudeBar.x());
  Print("longitude_bar_y", longitudeBar.y());
  Print("latitude", LatitudePosition);
  Print("longitude", LongitudePosition);
  Print("drag_pixels_per_degree", TDragTurn::PixelsPerDegree);
  return 0;
}
